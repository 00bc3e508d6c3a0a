#pragma once

#include "common/Sonuc.h"
#include "online/CurlIstemci.h"

#include <QObject>
#include <QString>

class TAnaFormF;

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

    explicit TYasalSabitGuncelle(TAnaFormF* form);

    // The whole update, from the question to the balloon or the error message.
    void Calistir();

    // Limits of the transfer; the FTP read time-out is 60 s.
    TCurlSureleri Sureler;

private:
    // The transfer, run on a thread of its own while the window stays disabled and keeps repainting.
    TSonuc Indir();
    TSonuc Aktar(int donem);

    TAnaFormF* FForm;
    bool FGelistirici = false; // the marker was seen once in this run
};
