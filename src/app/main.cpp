#include "app/AnaFormU.h"
#include "app/Gorunum.h"
#include "common/ProgramKimligi.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication uygulama(argc, argv);
    QApplication::setApplicationName(ProgramKimligi::UygulamaBasligi);
    QApplication::setApplicationDisplayName(ProgramKimligi::UygulamaBasligi);
    GorunumUygula(uygulama);
    TAnaFormF anaForm;
    anaForm.show();
    return QApplication::exec();
}
