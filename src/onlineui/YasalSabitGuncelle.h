#pragma once

#include "common/Sonuc.h"
#include "online/CurlIstemci.h"

#include <QObject>
#include <QString>

class QWidget;
class TBellekTablo;
class TNvStorage;

// What the web update needs of the window that runs it, and nothing more: the update never sees the window's
// widgets, so the window can change its layout without touching the update.
class TYasalSabitGuncellemeHedefi {
public:
    virtual ~TYasalSabitGuncellemeHedefi() = default;
    // 1 or 2: the period whose tab is shown.
    virtual int GosterilenDonem() const = 0;
    // The busy state: the window disabled, its commands off, the window still repainting.
    virtual void MesgulBasla() = 0;
    virtual void MesgulBitir() = 0;
    virtual TBellekTablo& YasalSabitTablosu() = 0;
    virtual TNvStorage& AyarDeposu() = 0;
    virtual QString VeriDizini() const = 0;
    virtual QString ProgramDizini() const = 0;
    // The window the update guards against closing while the transfer runs.
    virtual QWidget* Pencere() = 0;
    // Where the balloon of a successful update points.
    virtual QWidget* BalonHedefi() = 0;
};

// "WEB den Güncelle": fetches the current legal constants from the FTP server into the base file
// "YasalSabit.Ini", merges them into the period of the selected tab and stores the date of the update. The main
// window owns one for the whole run, because the developer marker's switch to the local machine outlives the
// update that saw it.
class TYasalSabitGuncelle : public QObject {
    Q_OBJECT

public:
    static inline const QString UzakDosya = QStringLiteral("YasalSabit_Zendor.Ini");
    static inline const QString GelistiriciIsareti = QStringLiteral("programci_dil_dosyasi.txt");
    static inline const QString YerelSunucu = QStringLiteral("127.0.0.1");

    TYasalSabitGuncelle(TYasalSabitGuncellemeHedefi& hedef, QObject* ebeveyn);

    // The whole update, from the question to the balloon or the error message.
    void Calistir();

    // Limits of the transfer; the FTP read time-out is 60 s.
    TCurlSureleri Sureler;

Q_SIGNALS:
    // The shown period's constants and the stored update date changed: the window shows them again.
    void SabitlerGuncellendi();

private:
    // The transfer, run on a thread of its own while the window stays disabled and keeps repainting.
    TSonuc Indir();
    TSonuc Aktar(int donem);

    TYasalSabitGuncellemeHedefi& FHedef;
    bool FGelistirici = false; // the marker was seen once in this run
};
