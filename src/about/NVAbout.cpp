#include "about/NVAbout.h"

#include "about/AboutU.h"

#include <QLabel>
#include <QPointer>

TNVAbout::TNVAbout(QObject* parent) : QObject(parent) {}

void TNVAbout::Execute() {
    // Owned by the main window while shown; the guard covers the window being freed with its owner meanwhile.
    QPointer<TAboutF> pencere = new TAboutF(qobject_cast<QWidget*>(parent()));
    pencere->LabelTitle->setText(ProgramName);
    pencere->LabelVersion->setText(ProgramVersion);
    if (!UyariMetni.isEmpty()) {
        pencere->PanelUyari->setText(UyariMetni);
    }
    pencere->setWindowTitle(Caption);
    pencere->TeamEkle(Team);
    if (PencereAcildi) {
        PencereAcildi(*pencere);
    }
    if (pencere) {
        pencere->exec();
    }
    delete pencere.data();
}
