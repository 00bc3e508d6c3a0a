#include "app/AnaFormU.h"
#include "app/Gorunum.h"
#include "app/QtCevirisi.h"
#include "common/ProgramKimligi.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[]) {
    QApplication uygulama(argc, argv);
    QApplication::setApplicationName(ProgramKimligi::UygulamaBasligi);
    // No display name: on X11 Qt would append it to every window title.
    QApplication::setDesktopFileName(QStringLiteral("com.miraltek.kelvarin"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("com.miraltek.kelvarin")));
    QtCevirisiYukle(uygulama);
    GorunumUygula(uygulama);
    TAnaFormF anaForm;
    anaForm.show();
    return QApplication::exec();
}
