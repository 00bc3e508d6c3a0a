#include "common/ProgramKimligi.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[]) {
    QApplication uygulama(argc, argv);
    QApplication::setApplicationName(ProgramKimligi::UygulamaBasligi);
    QLabel pencere(ProgramKimligi::UygulamaBasligi);
    pencere.setWindowTitle(ProgramKimligi::UygulamaBasligi);
    pencere.resize(637, 500);
    pencere.show();
    return QApplication::exec();
}
