#pragma once

#include "online/CurlIstemci.h"

#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <mutex>
#include <thread>

// What a successful fetch hands to the window thread: the reply's BANNERSURUM and KONTROLSURE as they came.
struct TBannerSonucu {
    QString BannerSurum;
    QString KontrolSure;
};

// The background side of the banner service: one run asks the service, downloads the banner and replaces the
// banner file when the download looks complete. It knows only the data folder and the service URL it is given;
// it never touches windows, tables or the settings store. The HTTP client of the request in flight is the one
// thing the window thread reaches, and only under FKilit.
class TBannerIsci {
public:
    static inline const QString BannerDosyasi = QStringLiteral("KelvarinBn");
    static inline const QString IndirmeDosyasi = QStringLiteral("KelvarinBn_");
    // A download of this size or less is taken for a broken one.
    static constexpr qint64 EnKucukBanner = 1000;

    // Called on the worker thread; it must not wait for the window thread.
    using TTeslim = std::function<void(const TBannerSonucu&)>;

    // The service reply is a few lines; the banner a small image.
    static constexpr qint64 EnBuyukYanit = YanitSinirlari::ServisYaniti;
    static constexpr qint64 EnBuyukBanner = YanitSinirlari::BannerDosyasi;

    explicit TBannerIsci(const QString& veriDizini);
    ~TBannerIsci(); // stops and waits, like Durdur
    TBannerIsci(const TBannerIsci&) = delete;
    TBannerIsci& operator=(const TBannerIsci&) = delete;

    // Starts the one run of this program run with those network settings. False when a run was started before or
    // the worker was stopped; the settings of the run stay as they were then.
    bool Baslat(const QString& servisUrl, const TAgAyarlari& ag, TTeslim teslim);
    bool Basladi() const { return FBasladi; }
    bool Calisiyor() const { return FCalisiyor; }

    // Cuts off the request in flight (and any later one), then waits for the run to end.
    void Durdur();

    // Posts the fields, each "name=value", as multipart/form-data; the reply with every "<br>" turned into
    // CR LF, or "ERROR" when anything fails (a reply over EnBuyukYanit too).
    QString WebFormGonder(const QString& url, const QStringList& alanlar);
    // Downloads url into the data-folder file of that name; a failed download (one over EnBuyukBanner too)
    // deletes the file.
    void DosyaIndir(const QString& url, const QString& dosyaAdi);

private:
    class TYayin;
    void Calis(const QString& servisUrl, const TTeslim& teslim);

    QString FVeriDizini;
    TAgAyarlari FAg; // set by Baslat before the worker starts, read by the worker only
    std::mutex FKilit;
    TCurlIstemci* FIstemci = nullptr; // guarded by FKilit
    bool FDurduruldu = false;         // guarded by FKilit
    std::atomic<bool> FBasladi = false;
    std::atomic<bool> FCalisiyor = false;
    std::jthread FIs; // last member: it is joined before the others go
};
