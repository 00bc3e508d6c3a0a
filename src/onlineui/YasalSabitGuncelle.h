#pragma once

#include "common/Sonuc.h"
#include "online/CurlIstemci.h"

#include <QObject>
#include <QString>

class QWidget;
class TBellekTablo;
class TNvStorage;
class TPanelFiltreA;

// What the web update needs of the window that runs it, and nothing more: the update never sees the window's
// widgets, so the window can change its layout without touching the update.
class TYasalSabitGuncellemeHedefi {
public:
    virtual ~TYasalSabitGuncellemeHedefi() = default;
    // 1 or 2: the period whose tab is shown.
    virtual int GosterilenDonem() const = 0;
    // The busy state: the window disabled, its commands off, the window still repainting. The busy panel it
    // shows, on which the update puts its progress line and its "Vazgeç" button; null when it shows none.
    virtual TPanelFiltreA* MesgulBasla() = 0;
    virtual void MesgulBitir() = 0;
    virtual TBellekTablo& YasalSabitTablosu() = 0;
    virtual TNvStorage& AyarDeposu() = 0;
    virtual QString VeriDizini() const = 0;
    virtual QString ProgramDizini() const = 0;
    // The window whose close box and Esc key stop the transfer instead while it runs.
    virtual QWidget* Pencere() = 0;
    // Where the balloon of a successful update points.
    virtual QWidget* BalonHedefi() = 0;
};

// "WEB den Güncelle": fetches the current legal constants from the FTP server, checks them with the base file's
// own reader, makes them the base file "YasalSabit.Ini", merges them into the period of the selected tab and
// stores the date of the update. Until the check has passed nothing in the data folder changes. The main window
// owns one for the whole run, because the developer marker's switch to the local machine outlives the update
// that saw it.
class TYasalSabitGuncelle : public QObject {
    Q_OBJECT

public:
    static inline const QString UzakDosya = QStringLiteral("YasalSabit_Zendor.Ini");
    static inline const QString GelistiriciIsareti = QStringLiteral("programci_dil_dosyasi.txt");
    static inline const QString YerelSunucu = QStringLiteral("127.0.0.1");

    TYasalSabitGuncelle(TYasalSabitGuncellemeHedefi& hedef, QObject* ebeveyn);

    static inline const QString IptalMesaji = QStringLiteral("Güncelleme iptal edildi.");
    static inline const QString GecersizDosya =
        QStringLiteral("İndirilen dosya geçerli bir yasal sabit dosyası değil: %1.");
    // The base file's reader reads no more than this.
    static constexpr qint64 EnBuyukDosya = YanitSinirlari::YasalSabitDosyasi;

    // The whole update, from the question to the balloon or the error message.
    void Calistir();
    // Stops the transfer in flight at once; the update then ends as cancelled. Nothing when none runs.
    void Vazgec();
    bool Calisiyor() const { return FIstemci != nullptr; }

    // Limits of the transfer: the FTP read time-out is 60 s, the whole transfer 120 s.
    TCurlSureleri Sureler;

Q_SIGNALS:
    // The shown period's constants and the stored update date changed: the window shows them again.
    void SabitlerGuncellendi();

private:
    // The transfer, run on a thread of its own while the window stays disabled and keeps repainting; the file
    // comes into memory and is checked there.
    TSonuc Indir(TPanelFiltreA* panel, QByteArray& icerik);
    TSonuc Aktar(int donem);

    TYasalSabitGuncellemeHedefi& FHedef;
    bool FGelistirici = false;        // the marker was seen once in this run
    TCurlIstemci* FIstemci = nullptr; // while a transfer runs
    bool FVazgecildi = false;
};
