#include "onlineui/BannerServisi.h"

#include "common/Saat.h"
#include "data/NvGenelU.h"
#include "data/NvStorage.h"
#include "data/VeriDosyalari.h"
#include "online/SunucuAyarlari.h"
#include "onlineui/BannerOynatici.h"

#include <QFileInfo>

namespace {

const QString SurumAdi = QStringLiteral("BANNER_SURUM");
const QString SureAdi = QStringLiteral("BANNER_GUNC_SURESI");
const QString TarihAdi = QStringLiteral("BANNER_SON_GUNCTRH");

QString BugununTarihi() {
    return Saat::TarihYaz(QDateTime(Saat::Simdi().date(), QTime(0, 0)));
}

} // namespace

TBannerServisi::TBannerServisi(TNvStorage& depo, const QString& programDizini, const QString& veriDizini,
                               TBannerOynatici* oynatici, QObject* sahip)
    : QObject(sahip), FDepo(depo), FProgramDizini(programDizini.endsWith(u'/') ? programDizini : programDizini + u'/'),
      FVeriDizini(veriDizini.endsWith(u'/') ? veriDizini : veriDizini + u'/'), FOynatici(oynatici), FIsci(FVeriDizini) {
}

TBannerServisi::~TBannerServisi() {
    // Before the hand-over lock goes: the worker may still be handing over.
    FIsci.Durdur();
}

void TBannerServisi::BannerGoster() {
    if (FOynatici == nullptr) {
        return;
    }
    FOynatici->SetBGColor(QStringLiteral("Blue"));
    // The dummy movie first, so the same path loads again after the file was replaced.
    FOynatici->SetMovie(QStringLiteral("abc"));
    FOynatici->SetMovie(FVeriDizini + TBannerIsci::BannerDosyasi);
}

bool TBannerServisi::KontrolZamaniGeldi() const {
    bool sayi = false;
    const double surum = FDepo.Deger(SurumAdi).toString().toDouble(&sayi);
    if (!sayi || surum == 0) {
        return true;
    }
    bool gecersiz = false;
    const std::optional<QDateTime> sonTarih = Saat::TarihOku(FDepo.Deger(TarihAdi).toString(), &gecersiz);
    const double sure = FDepo.Deger(SureAdi).toString().toDouble(&sayi);
    if (!sonTarih || gecersiz || !sayi) {
        return true;
    }
    if (sonTarih->date().daysTo(Saat::Simdi().date()) >= sure) {
        return true;
    }
    const QFileInfo banner(FVeriDizini + TBannerIsci::BannerDosyasi);
    return !banner.exists() || banner.size() < TBannerIsci::EnKucukBanner;
}

void TBannerServisi::BannerKontrol() {
    if (FOynatici == nullptr) {
        return;
    }
    // In memory only; it reaches the file with the next save of the stored values.
    if (FDepo.Deger(TarihAdi).toString().isEmpty()) {
        FDepo.DegerAyarla(TarihAdi, BugununTarihi());
    }
    if (!KontrolZamaniGeldi()) {
        return;
    }
    // The worker gets its endpoint ready-made, so it never reads the settings file the window writes.
    const TSunucuAyarlari sunucular = TSunucuAyarlari::Oku(FVeriDizini + VeriDosyalari::AyarDosyasi);
    const bool gelistirici = QFileInfo::exists(FProgramDizini + GelistiriciIsareti);
    const QString url = gelistirici ? sunucular.BannerUrlGelistirici : sunucular.BannerUrl;
    TAgAyarlari ag;
    // A wrong setting ends the check like any other failure of this service: quietly, to be tried next start.
    const TSonuc adres = TSunucuAyarlari::WebAdresi(
        gelistirici ? QStringLiteral("BANNER_URL_GELISTIRICI") : QStringLiteral("BANNER_URL"), url);
    if (url.trimmed().isEmpty() || !adres || !sunucular.AgAyarlari(ag)) {
        return;
    }
    FIsci.Baslat(url.trimmed(), ag, [this](const TBannerSonucu& sonuc) { Teslim(sonuc); });
}

void TBannerServisi::KapanistaDurdur() {
    FIsci.Durdur();
    BekleyeniUygula(false);
}

void TBannerServisi::Teslim(const TBannerSonucu& sonuc) {
    {
        std::lock_guard kilit(FBekleyenKilidi);
        FBekleyen = sonuc;
    }
    // Queued, never blocking: the window thread may be waiting for this worker to end right now.
    QMetaObject::invokeMethod(
        this, [this] { BekleyeniUygula(true); }, Qt::QueuedConnection);
}

void TBannerServisi::BekleyeniUygula(bool goster) {
    std::optional<TBannerSonucu> sonuc;
    {
        std::lock_guard kilit(FBekleyenKilidi);
        sonuc.swap(FBekleyen);
    }
    if (!sonuc) {
        return;
    }
    FDepo.DegerAyarla(SurumAdi, sonuc->BannerSurum);
    FDepo.DegerAyarla(SureAdi, sonuc->KontrolSure);
    FDepo.DegerAyarla(TarihAdi, BugununTarihi());
    FDepo.SaveValues();
    if (goster) {
        BannerGoster();
    }
}
