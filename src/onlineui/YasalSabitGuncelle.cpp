#include "onlineui/YasalSabitGuncelle.h"

#include "common/Saat.h"
#include "data/NvStorage.h"
#include "data/VeriDosyalari.h"
#include "online/SunucuAyarlari.h"
#include "widgets/GenelU.h"

#include <QEvent>
#include <QEventLoop>
#include <QFileInfo>
#include <QPushButton>
#include <QTabBar>

#include <thread>

namespace {

const QString TarihAdi = QStringLiteral("INI_GUNCELLEME_TARIHI");

// While the transfer runs the window is disabled, but the window manager can still ask it to close; the update
// has to finish first, because closing saves the constants the update is still replacing.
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

TYasalSabitGuncelle::TYasalSabitGuncelle(TYasalSabitGuncellemeHedefi& hedef, QObject* ebeveyn)
    : QObject(ebeveyn), FHedef(hedef) {}

void TYasalSabitGuncelle::Calistir() {
    const int donem = FHedef.GosterilenDonem();
    if (SoruKutusu(QStringLiteral("%1.Dönem yasal sabitleri güncellensin mi?").arg(donem), MB_ICONQUESTION) == IDNO) {
        return;
    }
    FHedef.MesgulBasla();
    TSonuc sonuc = Indir();
    FHedef.MesgulBitir();
    if (sonuc) {
        sonuc = Aktar(donem);
    }
    if (!sonuc) {
        BilgiVer(QStringLiteral("Güncelleme sırasında hata meydana geldi.\r\n") + sonuc.Hata, 1);
    }
}

TSonuc TYasalSabitGuncelle::Indir() {
    const QString veriDizini = FHedef.VeriDizini();
    if (QFileInfo::exists(FHedef.ProgramDizini() + GelistiriciIsareti)) {
        FGelistirici = true;
    }
    const TSunucuAyarlari ayarlar = TSunucuAyarlari::Oku(veriDizini + VeriDosyalari::AyarDosyasi);
    const TFtpHesabi hesap{FGelistirici ? YerelSunucu : ayarlar.FtpSunucu, ayarlar.FtpPort, ayarlar.FtpKullanici,
                           ayarlar.FtpSifre};
    const QString hedef = veriDizini + VeriDosyalari::YasalSabitDosyasi;
    const TCurlSureleri sureler = Sureler;

    TKapatmaEngeli engel;
    QWidget* pencere = FHedef.Pencere();
    pencere->installEventFilter(&engel);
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
    pencere->removeEventFilter(&engel);
    return sonuc;
}

TSonuc TYasalSabitGuncelle::Aktar(int donem) {
    TNvStorage& depo = FHedef.AyarDeposu();
    TSonuc sonuc =
        VeriDosyalari::YasalSabitAktar(FHedef.YasalSabitTablosu(), donem == 1 ? 1 : 7, FHedef.VeriDizini(), depo);
    if (!sonuc) {
        return sonuc;
    }
    const QVariant onceki = depo.Deger(TarihAdi);
    depo.DegerAyarla(TarihAdi, Saat::Simdi());
    sonuc = depo.SaveValues();
    if (!sonuc) {
        // The stored date stays the one of the last update that was written.
        depo.DegerAyarla(TarihAdi, onceki);
        Q_EMIT SabitlerGuncellendi();
        return sonuc;
    }
    Q_EMIT SabitlerGuncellendi();
    BilgiVer(QStringLiteral("Yasal sabitler WEB den güncellendi."), 2, FHedef.BalonHedefi());
    return TSonuc::Tamam();
}
