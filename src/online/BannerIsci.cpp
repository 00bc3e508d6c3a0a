#include "online/BannerIsci.h"

#include "online/CurlIstemci.h"
#include "online/ServisYaniti.h"

#include <QFile>
#include <QFileInfo>

// Makes a client reachable to Durdur for the life of one request. A client published after Durdur is cut at
// once, so a request can never start behind the close's back.
class TBannerIsci::TYayin {
public:
    TYayin(TBannerIsci& isci, TCurlIstemci& istemci) : FIsci(isci) {
        std::lock_guard kilit(FIsci.FKilit);
        FIsci.FIstemci = &istemci;
        if (FIsci.FDurduruldu) {
            istemci.Iptal();
        }
    }
    ~TYayin() {
        std::lock_guard kilit(FIsci.FKilit);
        FIsci.FIstemci = nullptr;
    }
    TYayin(const TYayin&) = delete;
    TYayin& operator=(const TYayin&) = delete;

private:
    TBannerIsci& FIsci;
};

TBannerIsci::TBannerIsci(const QString& veriDizini) : FVeriDizini(veriDizini) {}

TBannerIsci::~TBannerIsci() {
    Durdur();
}

bool TBannerIsci::Baslat(const QString& servisUrl, const TAgAyarlari& ag, TTeslim teslim) {
    {
        std::lock_guard kilit(FKilit);
        if (FBasladi || FDurduruldu) {
            return false;
        }
        FBasladi = true;
    }
    FAg = ag;
    FCalisiyor = true;
    FIs = std::jthread([this, servisUrl, teslim = std::move(teslim)] {
        Calis(servisUrl, teslim);
        FCalisiyor = false;
    });
    return true;
}

void TBannerIsci::Durdur() {
    {
        std::lock_guard kilit(FKilit);
        FDurduruldu = true;
        if (FIstemci != nullptr) {
            FIstemci->Iptal();
        }
    }
    if (FIs.joinable()) {
        FIs.join();
    }
}

void TBannerIsci::Calis(const QString& servisUrl, const TTeslim& teslim) {
    const TServisYaniti yanit(WebFormGonder(servisUrl, {QStringLiteral("komut=no")}));
    if (yanit.Metin().isEmpty() || yanit.Metin().startsWith(QStringLiteral("ERROR"))) {
        return;
    }
    DosyaIndir(yanit.Deger(QStringLiteral("BANNERLINK")), IndirmeDosyasi);
    const QFileInfo yeni(FVeriDizini + IndirmeDosyasi);
    if (!yeni.exists() || yeni.size() <= EnKucukBanner) {
        return;
    }
    // Failures here do not matter: the values are handed over all the same.
    QFile::remove(FVeriDizini + BannerDosyasi);
    QFile::rename(FVeriDizini + IndirmeDosyasi, FVeriDizini + BannerDosyasi);
    teslim({yanit.Deger(QStringLiteral("BANNERSURUM")), yanit.Deger(QStringLiteral("KONTROLSURE"))});
}

QString TBannerIsci::WebFormGonder(const QString& url, const QStringList& alanlar) {
    QList<TFormAlani> form;
    for (const QString& alan : alanlar) {
        const qsizetype esittir = alan.indexOf(u'=');
        form.append(esittir < 0 ? TFormAlani{QString(), alan} : TFormAlani{alan.left(esittir), alan.mid(esittir + 1)});
    }
    TCurlIstemci istemci({}, FAg);
    const TYayin yayin(*this, istemci);
    QByteArray govde;
    if (!istemci.Post(url, form, govde, EnBuyukYanit, true)) {
        return QStringLiteral("ERROR");
    }
    return TServisYaniti(TServisYaniti::GovdeCoz(govde)).Metin();
}

void TBannerIsci::DosyaIndir(const QString& url, const QString& dosyaAdi) {
    const QString yol = FVeriDizini + dosyaAdi;
    TCurlIstemci istemci({}, FAg);
    const TYayin yayin(*this, istemci);
    // The client takes http and https only, so the service cannot make this copy a local file.
    if (!istemci.GetDosyaya(url, yol, EnBuyukBanner, false)) {
        QFile::remove(yol);
    }
}
