#include "online/YasalSabitGuncelle.h"

#include "app/AnaFormU.h"
#include "app/GenelU.h"
#include "app/NvZendorGenelU.h"
#include "common/Saat.h"
#include "data/VeriDosyalari.h"
#include "online/SunucuAyarlari.h"

#include <QEvent>
#include <QEventLoop>
#include <QFileInfo>
#include <QPushButton>
#include <QTabBar>

#include <thread>

namespace {

const QString TarihAdi = QStringLiteral("INI_GUNCELLEME_TARIHI");

// While the transfer runs the window is disabled, but the window manager can still ask it to close; the update
// has to finish first, as it did when the whole exchange blocked the window.
class TKapatmaEngeli : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override {
        if (olay->type() == QEvent::Close) {
            olay->ignore();
            return true;
        }
        return QObject::eventFilter(nesne, olay);
    }
};

} // namespace

TYasalSabitGuncelle::TYasalSabitGuncelle(TAnaFormF* form) : QObject(form), FForm(form) {}

void TYasalSabitGuncelle::Calistir() {
    TAnaFormF& f = *FForm;
    const int donem = f.sTabControl1->currentIndex() == 0 ? 1 : 2;
    if (SoruKutusu(QStringLiteral("%1.Dönem yasal sabitleri güncellensin mi?").arg(donem), MB_ICONQUESTION) == IDNO) {
        return;
    }
    f.NvGenelCmp->FFormFiltreBasla(&f, f.ActionKS, {});
    TSonuc sonuc = Indir();
    f.NvGenelCmp->FFormFiltreBitir(&f, f.ActionKS);
    if (sonuc) {
        sonuc = Aktar(donem);
    }
    if (!sonuc) {
        BilgiVer(QStringLiteral("Güncelleme sırasında hata meydana geldi.\r\n") + sonuc.Hata, 1);
    }
}

TSonuc TYasalSabitGuncelle::Indir() {
    TAnaFormF& f = *FForm;
    const QString veriDizini = f.NvGenelCmp->VeriDizini();
    if (QFileInfo::exists(f.NvGenelCmp->ProgramDizini() + GelistiriciIsareti)) {
        FGelistirici = true;
    }
    const TSunucuAyarlari ayarlar = TSunucuAyarlari::Oku(veriDizini + VeriDosyalari::AyarDosyasi);
    const TFtpHesabi hesap{FGelistirici ? YerelSunucu : ayarlar.FtpSunucu, ayarlar.FtpPort, ayarlar.FtpKullanici,
                           ayarlar.FtpSifre};
    const QString hedef = veriDizini + VeriDosyalari::YasalSabitDosyasi;
    const TCurlSureleri sureler = Sureler;

    TKapatmaEngeli engel;
    f.installEventFilter(&engel);
    TSonuc sonuc;
    QEventLoop dongu;
    std::thread is([&] {
        TCurlIstemci istemci(sureler);
        sonuc = istemci.FtpIndir(hesap, UzakDosya, hedef);
        // Queued: should the transfer end before the loop runs, the loop still sees the call.
        QMetaObject::invokeMethod(
            &dongu, [&dongu] { dongu.quit(); }, Qt::QueuedConnection);
    });
    dongu.exec();
    is.join();
    f.removeEventFilter(&engel);
    return sonuc;
}

TSonuc TYasalSabitGuncelle::Aktar(int donem) {
    TAnaFormF& f = *FForm;
    TSonuc sonuc =
        VeriDosyalari::YasalSabitAktar(f.T.YsAyar_T, donem == 1 ? 1 : 7, f.NvGenelCmp->VeriDizini(), f.NvStorage1);
    if (!sonuc) {
        return sonuc;
    }
    f.sTabControl1Change();
    const QVariant onceki = f.NvStorage1.Deger(TarihAdi);
    f.NvStorage1.DegerAyarla(TarihAdi, Saat::Simdi());
    sonuc = f.NvStorage1.SaveValues();
    if (!sonuc) {
        // The stored date stays the one of the last update that was written.
        f.NvStorage1.DegerAyarla(TarihAdi, onceki);
        return sonuc;
    }
    f.GuncellemeTarihiGoster();
    BilgiVer(QStringLiteral("Yasal sabitler WEB den güncellendi."), 2, f.BtnGUNCELLE);
    return TSonuc::Tamam();
}
