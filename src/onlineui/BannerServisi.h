#pragma once

#include "online/BannerIsci.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <mutex>
#include <optional>

class TBannerOynatici;
class TNvStorage;

// The window side of the banner service: shows the banner file, decides at start whether a check is due,
// starts the worker, applies what a successful fetch hands back, and stops the worker when the window closes.
// Everything here runs on the window thread except Teslim, which the worker calls.
class TBannerServisi : public QObject {
    Q_OBJECT

public:
    static inline const QString GelistiriciIsareti = QStringLiteral("programci_dil_dosyasi.txt");

    // Without a player the service does nothing at all: no banner and no check in this run. The program folder
    // holds the developer marker, the data folder the banner and the settings.
    TBannerServisi(TNvStorage& depo, const QString& programDizini, const QString& veriDizini, TBannerOynatici* oynatici,
                   QObject* sahip = nullptr);
    ~TBannerServisi() override;

    void BannerGoster();
    void BannerKontrol();
    // The rules of a due check, on the stored values as they stand and the banner file.
    bool KontrolZamaniGeldi() const;
    // Cuts the request in flight, waits for the worker and applies a hand-over it left behind (the values are
    // stored and saved, the banner is not shown). Called by the window's close before the tables are saved.
    void KapanistaDurdur();

    bool IsciBasladi() const { return FIsci.Basladi(); }
    bool IsciCalisiyor() const { return FIsci.Calisiyor(); }

private:
    void Teslim(const TBannerSonucu& sonuc);
    void BekleyeniUygula(bool goster);

    TNvStorage& FDepo;
    QString FProgramDizini;
    QString FVeriDizini;
    QPointer<TBannerOynatici> FOynatici;
    TBannerIsci FIsci;
    std::mutex FBekleyenKilidi;
    std::optional<TBannerSonucu> FBekleyen; // guarded by FBekleyenKilidi
};
