#include "online/YerelSunucu.h"

#include "app/PencereFixture.h"
#include "common/KelvarinTestYardim.h"
#include "common/Kodlama.h"
#include "common/Saat.h"
#include "onlineui/YasalSabitGuncelle.h"
#include "widgets/ActionList.h"
#include "widgets/BalonIpucu.h"
#include "widgets/DBEdit.h"
#include "widgets/NvZendorGenelU.h"
#include "widgets/PanelFiltreA.h"

#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTimer>

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString Kullanici = u"bordro"_s;
const QString Parola = u"Gizli-Parola-77"_s;
const QString Soru1 = u"1.Dönem yasal sabitleri güncellensin mi?"_s;
const QString HataBasi = u"Güncelleme sırasında hata meydana geldi.\r\n"_s;
// The maker's file: Windows-1254 with CR LF, and only some of the values.
const QByteArray SunucuDosyasi = Kodlama::Win1254Kodla(u"; 2026 yılı yasal sabitleri\r\nMATRAH_TABAN=9.999,99\r\n"
                                                       u"MATRAH_TAVAN=77.777,77\r\nDMVR_ORANI=9,48\r\n"_s);

// The shipped base file's values, which a period keeps until it is updated.
constexpr double EskiTaban = 3577.5;
constexpr double EskiDamga = 7.59;
constexpr double EskiTehlike = 2;

// Counts the paint events of the widgets it watches.
class TBoyamaSayaci : public QObject {
public:
    int Sayi = 0;

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override {
        Sayi += olay->type() == QEvent::Paint ? 1 : 0;
        return QObject::eventFilter(nesne, olay);
    }
};

class YasalSabitGuncelleTest : public PencereFixture {
protected:
    void SetUp() override {
        PencereFixture::SetUp();
        Saat::SaatAyarla([] { return QDateTime(QDate(2026, 5, 14), QTime(9, 41, 27)); });
        const TSonuc basladi = Ftp.Baslat(Kullanici, Parola);
        ASSERT_TRUE(basladi) << basladi.Hata.toStdString();
        Ftp.DosyaKoy(TYasalSabitGuncelle::UzakDosya, SunucuDosyasi);
        SunuculariYaz(u"127.0.0.1"_s, Parola);
    }
    void TearDown() override {
        Saat::SaatAyarla({});
        PencereFixture::TearDown();
    }

    void SunuculariYaz(const QString& sunucu, const QString& sifre) {
        QDir().mkpath(VeriDizini());
        const QString metin =
            u"[Sunucular]\r\nFTP_SUNUCU=%1\r\nFTP_PORT=%2\r\nFTP_KULLANICI=%3\r\nFTP_SIFRE=%4\r\n\r\n"_s.arg(sunucu)
                .arg(Ftp.Port())
                .arg(Kullanici, sifre);
        ASSERT_TRUE(DosyaYaziBaytlari(VeriDizini() + u"Settings.Ini"_s, Kodlama::Utf8BomKodla(metin)));
    }

    // The window on the constants page with the given period tab (0 or 1), the FTP read time-out cut to 1 s.
    TAnaFormF& SabitlerSayfasi(int sekme) {
        TAnaFormF& w = Ac();
        w.UcretHesapExecute(Bul<QAction>("YasalSabitler"));
        Bul<QTabBar>("sTabControl1")->setCurrentIndex(sekme);
        w.YasalSabitGuncelleyici().Sureler.FtpOkumaMs = 1000;
        return w;
    }

    void Guncelle(int cevap = IDYES) {
        Diyalog::SonrakiCevap(cevap);
        QTest::mouseClick(Bul<QPushButton>("BtnGUNCELLE"), Qt::LeftButton);
    }

    // The value of a field in the period record with that code; NaN when there is no such record.
    double Sabit(int aykodu, const TAlan& alan) const {
        const TBellekTablo& t = Pencere->Tablolar().YsAyar_T;
        for (int k = 0; k < t.RecordCount(); ++k) {
            if (t.Deger(k, Pencere->Tablolar().YsAyar_TAYKODU.Index()).Sayi == aykodu) {
                return t.Deger(k, alan.Index()).Sayi;
            }
        }
        return std::nan("");
    }
    int KayitSayisi(int aykodu) const {
        const TBellekTablo& t = Pencere->Tablolar().YsAyar_T;
        int n = 0;
        for (int k = 0; k < t.RecordCount(); ++k) {
            n += t.Deger(k, Pencere->Tablolar().YsAyar_TAYKODU.Index()).Sayi == aykodu ? 1 : 0;
        }
        return n;
    }
    QString KayitliTarih() const {
        return TIniBelge::Ayristir(Kodlama::Utf8Coz(DosyaBaytlari(VeriDizini() + u"Settings.Ini"_s)))
            .Deger(u"NvStored"_s, u"INI_GUNCELLEME_TARIHI"_s);
    }

    TYerelFtpSunucu Ftp;
};

TEST_F(YasalSabitGuncelleTest, UpdatesTheFirstPeriodFromTheServerAndTellsSoInABalloon) {
    TAnaFormF& w = SabitlerSayfasi(0);
    Guncelle();

    EXPECT_EQ(Ftp.BaglantiSayisi(), 1);
    EXPECT_EQ(Sabit(1, w.Tablolar().YsAyar_TMATRAH_TABAN), 9999.99);
    EXPECT_EQ(Sabit(1, w.Tablolar().YsAyar_TMATRAH_TAVAN), 77777.77);
    EXPECT_EQ(Sabit(1, w.Tablolar().YsAyar_TDMVR_ORANI), 9.48);
    // What the file does not carry stays, and the other period is not touched.
    EXPECT_EQ(Sabit(1, w.Tablolar().YsAyar_TISYERI_KES_ORANI), EskiTehlike);
    EXPECT_EQ(Sabit(7, w.Tablolar().YsAyar_TMATRAH_TABAN), EskiTaban);
    EXPECT_EQ(Sabit(7, w.Tablolar().YsAyar_TDMVR_ORANI), EskiDamga);
    EXPECT_EQ(w.Tablolar().YsAyar_TAYKODU.AsInteger(), 1);
    EXPECT_EQ(w.findChild<TDBEdit*>(u"EditMATRAH_TABAN"_s)->text(), u"9.999,99"_s);

    // The download is the base file from now on, with this system's line ends.
    EXPECT_EQ(DosyaBaytlari(VeriDizini() + u"YasalSabit.Ini"_s), QByteArray(SunucuDosyasi).replace("\r\n", "\n"));
    EXPECT_EQ(KayitliTarih(), u"2026-05-14 09:41:27"_s);
    EXPECT_EQ(Bul<QLabel>("LabelGUNCTRH")->text(), u"Bugün - 09:41"_s);

    const Diyalog::TGosterilen balon = Diyalog::SonGosterilen();
    EXPECT_TRUE(balon.Balon);
    EXPECT_EQ(balon.Baslik, u"Bilgi"_s);
    EXPECT_EQ(balon.Metin, u"Yasal sabitler WEB den güncellendi."_s);
    ASSERT_NE(TBalonIpucu::Varsayilan(), nullptr);
    EXPECT_TRUE(TBalonIpucu::Varsayilan()->isVisible());
    EXPECT_EQ(TBalonIpucu::Varsayilan()->Metin(), u"Yasal sabitler WEB den güncellendi."_s);

    EXPECT_TRUE(w.isEnabled());
    EXPECT_TRUE(Bul<QAction>("DetayliGoster")->isEnabled());
    EXPECT_EQ(w.findChild<TPanelFiltreA*>(TPanelFiltreA::Ad), nullptr);
    EXPECT_EQ(QDir(VeriDizini()).entryList(QDir::Files | QDir::Hidden).filter(u"YasalSabit.Ini."_s), QStringList());
}

TEST_F(YasalSabitGuncelleTest, TheSecondTabAsksForPeriod2AndChangesOnlyItsRecord) {
    TAnaFormF& w = SabitlerSayfasi(1);
    Diyalog::SonrakiCevap(IDYES);
    QString soru;
    // The question is the first box shown; the balloon comes after it.
    QTimer::singleShot(0, &w, [&soru] { soru = Diyalog::SonGosterilen().Metin; });
    w.BtnGUNCELLEClick();
    EXPECT_EQ(Sabit(7, w.Tablolar().YsAyar_TMATRAH_TABAN), 9999.99);
    EXPECT_EQ(Sabit(1, w.Tablolar().YsAyar_TMATRAH_TABAN), EskiTaban);
    EXPECT_EQ(w.Tablolar().YsAyar_TAYKODU.AsInteger(), 7);
    EXPECT_EQ(soru, u"2.Dönem yasal sabitleri güncellensin mi?"_s);
}

struct TBosTablo {
    const char* Ad;
    int Sekme;
    int Kayit1;
    int Kayit7;
};

class BosTabloGuncelleTest : public YasalSabitGuncelleTest, public ::testing::WithParamInterface<TBosTablo> {};

TEST_P(BosTabloGuncelleTest, BuildsTheMissingPeriodsFromTheDownload) {
    ASSERT_TRUE(QFile::remove(VeriDizini() + u"YasalSabit.Ini"_s));
    TAnaFormF& w = SabitlerSayfasi(GetParam().Sekme);
    ASSERT_EQ(w.Tablolar().YsAyar_T.RecordCount(), 0);
    Guncelle();
    EXPECT_EQ(KayitSayisi(1), GetParam().Kayit1);
    EXPECT_EQ(KayitSayisi(7), GetParam().Kayit7);
    EXPECT_EQ(Sabit(7, w.Tablolar().YsAyar_TMATRAH_TABAN), 9999.99);
}

INSTANTIATE_TEST_SUITE_P(Durumlar, BosTabloGuncelleTest,
                         ::testing::Values(TBosTablo{"FirstTabBuildsBoth", 0, 1, 1},
                                           TBosTablo{"SecondTabBuildsOnlyItsOwn", 1, 0, 1}),
                         [](const auto& bilgi) { return std::string(bilgi.param.Ad); });

TEST_F(YasalSabitGuncelleTest, NoToTheQuestionMakesNoConnectionAndShowsNothingMore) {
    TAnaFormF& w = SabitlerSayfasi(0);
    const QByteArray eski = DosyaBaytlari(VeriDizini() + u"YasalSabit.Ini"_s);
    Guncelle(IDNO);
    EXPECT_EQ(Ftp.BaglantiSayisi(), 0);
    EXPECT_EQ(Diyalog::SonGosterilen().Metin, Soru1);
    EXPECT_EQ(DosyaBaytlari(VeriDizini() + u"YasalSabit.Ini"_s), eski);
    EXPECT_EQ(Sabit(1, w.Tablolar().YsAyar_TMATRAH_TABAN), EskiTaban);
    EXPECT_EQ(Bul<QLabel>("LabelGUNCTRH")->text(), u"Bilinmiyor"_s);

    // The same server counts the connection of a Yes.
    Guncelle(IDYES);
    EXPECT_EQ(Ftp.BaglantiSayisi(), 1);
}

struct TGuncellemeHatasi {
    const char* Ad;
    std::function<void(TYerelFtpSunucu&)> Sunucuda;
    QString FtpSunucu;
    QString FtpSifre;
    QString Neden; // the client's text after the line break
    int Baglanti = 1;
};

class GuncellemeHatasiTest : public YasalSabitGuncelleTest, public ::testing::WithParamInterface<TGuncellemeHatasi> {};

TEST_P(GuncellemeHatasiTest, TellsWhyAndLeavesTheConstantsTheBaseFileAndTheDateAsTheyWere) {
    Ftp.DosyaKoy(TYasalSabitGuncelle::UzakDosya, SunucuDosyasi + QByteArray("; dolgu\r\n").repeated(20000));
    GetParam().Sunucuda(Ftp);
    SunuculariYaz(GetParam().FtpSunucu, GetParam().FtpSifre);
    TAnaFormF& w = SabitlerSayfasi(0);
    const QByteArray eski = DosyaBaytlari(VeriDizini() + u"YasalSabit.Ini"_s);
    const QStringList dosyalar = QDir(VeriDizini()).entryList(QDir::Files | QDir::Hidden);
    Guncelle();

    EXPECT_EQ(Ftp.BaglantiSayisi(), GetParam().Baglanti);
    const Diyalog::TGosterilen mesaj = Diyalog::SonGosterilen();
    EXPECT_FALSE(mesaj.Balon);
    EXPECT_EQ(mesaj.Baslik, u"MIRALTEK Kelvarin - Bilgi"_s);
    EXPECT_TRUE(mesaj.Metin.startsWith(HataBasi + GetParam().Neden)) << mesaj.Metin.toStdString();
    EXPECT_FALSE(mesaj.Metin.contains(GetParam().FtpSifre, Qt::CaseInsensitive)) << mesaj.Metin.toStdString();

    EXPECT_EQ(DosyaBaytlari(VeriDizini() + u"YasalSabit.Ini"_s), eski);
    EXPECT_EQ(QDir(VeriDizini()).entryList(QDir::Files | QDir::Hidden), dosyalar);
    EXPECT_EQ(Sabit(1, w.Tablolar().YsAyar_TMATRAH_TABAN), EskiTaban);
    EXPECT_EQ(KayitliTarih(), u"0"_s);
    EXPECT_EQ(Bul<QLabel>("LabelGUNCTRH")->text(), u"Bilinmiyor"_s);
    EXPECT_TRUE(w.isEnabled());
    EXPECT_TRUE(Bul<QAction>("Hesapla")->isEnabled());
    EXPECT_TRUE(Bul<QAction>("DetayliGoster")->isEnabled());
    EXPECT_EQ(w.findChild<TPanelFiltreA*>(TPanelFiltreA::Ad), nullptr);
}

const QString Yerel = u"127.0.0.1"_s;

INSTANTIATE_TEST_SUITE_P(
    Durumlar, GuncellemeHatasiTest,
    ::testing::Values(TGuncellemeHatasi{"LoginRefused", [](TYerelFtpSunucu&) {}, Yerel, u"Yanlis-Parola-1"_s,
                                        u"Login denied: 530 "_s},
                      TGuncellemeHatasi{"FileMissing",
                                        [](TYerelFtpSunucu& s) { s.DosyaSil(TYasalSabitGuncelle::UzakDosya); }, Yerel,
                                        Parola, u"Remote file not found: 550 "_s},
                      TGuncellemeHatasi{"NoDataForTheReadTimeOut",
                                        [](TYerelFtpSunucu& s) { s.Beklet(TYasalSabitGuncelle::UzakDosya, 100); },
                                        Yerel, Parola, u"Timeout was reached"_s},
                      TGuncellemeHatasi{"DroppedHalfWay",
                                        [](TYerelFtpSunucu& s) { s.YaridaKes(TYasalSabitGuncelle::UzakDosya, 50000); },
                                        Yerel, Parola, u"Failure when receiving data from the peer"_s},
                      TGuncellemeHatasi{"NoServerConfigured", [](TYerelFtpSunucu&) {}, u""_s, Parola,
                                        u"FTP sunucusu tanımlı değil."_s, 0}),
    [](const auto& bilgi) { return std::string(bilgi.param.Ad); });

TEST_F(YasalSabitGuncelleTest, TheDeveloperMarkerPointsAtThisMachineForTheRestOfTheRun) {
    SunuculariYaz(u""_s, Parola);
    const QString isaret = Klasor.path() + u"/"_s + TYasalSabitGuncelle::GelistiriciIsareti;
    ASSERT_TRUE(DosyaYaziBaytlari(isaret, ""));
    TAnaFormF& w = SabitlerSayfasi(0);
    Guncelle();
    EXPECT_EQ(Ftp.BaglantiSayisi(), 1);
    EXPECT_EQ(Sabit(1, w.Tablolar().YsAyar_TMATRAH_TABAN), 9999.99);

    ASSERT_TRUE(QFile::remove(isaret));
    Guncelle();
    EXPECT_EQ(Ftp.BaglantiSayisi(), 2);
    EXPECT_EQ(Diyalog::SonGosterilen().Metin, u"Yasal sabitler WEB den güncellendi."_s);
}

TEST_F(YasalSabitGuncelleTest, WhileTheTransferRunsTheWindowPaintsButTakesNoCommandAndDoesNotClose) {
    Ftp.DosyaKoy(TYasalSabitGuncelle::UzakDosya, SunucuDosyasi + QByteArray("; dolgu\r\n").repeated(20000));
    Ftp.Beklet(TYasalSabitGuncelle::UzakDosya, 100);
    TAnaFormF& w = SabitlerSayfasi(0);
    TBoyamaSayaci boyama;
    bool bakildi = false;
    bool panelGorundu = false;
    bool pencereKapali = false;
    bool komutlarKapali = false;
    bool acikKaldi = false;
    // The transfer stalls for the whole read time-out, so this runs in the middle of it.
    QTimer::singleShot(200, &w, [&] {
        auto* panel = w.findChild<TPanelFiltreA*>(TPanelFiltreA::Ad);
        if (panel == nullptr) {
            return;
        }
        bakildi = true;
        panelGorundu = panel->isVisible() && panel->Mesaj() == u"Lütfen Bekleyiniz..."_s;
        pencereKapali = !w.isEnabled();
        komutlarKapali = !Bul<QAction>("Hesapla")->isEnabled() && !Bul<QAction>("SurumKontrol")->isEnabled();
        panel->installEventFilter(&boyama);
        panel->update();
        w.close();
        acikKaldi = w.isVisible();
    });
    Guncelle();

    ASSERT_TRUE(bakildi);
    EXPECT_TRUE(panelGorundu);
    EXPECT_TRUE(pencereKapali);
    EXPECT_TRUE(komutlarKapali);
    EXPECT_GT(boyama.Sayi, 0);
    EXPECT_TRUE(acikKaldi);
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(Diyalog::SonGosterilen().Metin, HataBasi + u"Timeout was reached"_s);
}

} // namespace
