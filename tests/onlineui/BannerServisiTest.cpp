#include "BannerTestYardim.h"
#include "online/YerelSunucu.h"

#include "app/PencereFixture.h"
#include "common/KelvarinTestYardim.h"
#include "common/Saat.h"
#include "data/NvStorage.h"
#include "onlineui/BannerOynatici.h"
#include "onlineui/BannerServisi.h"

#include <QElapsedTimer>
#include <QFrame>

#include <memory>
#include <thread>

using namespace Qt::Literals::StringLiterals;

namespace {

const QDateTime Simdi(QDate(2026, 3, 14), QTime(10, 30));
const QString Bugun = u"2026-03-14"_s;
const QString GenelYol = u"/kelvarinservice/kelvarinkontrol.php"_s;
const QString GelistiriciYol = u"/bordro/kelvarinkontrol.php"_s;
const QByteArray EskiBanner =
    BannerTestYardim::Png(BannerTestYardim::DuzRenk({468, 62}, Qt::red)) + QByteArray(3000, 0);
const QByteArray YarimKalan = "YARIM";

// A green banner of exactly boyut bytes: the decoder stops at the image's end and ignores the padding.
QByteArray YeniBanner(qsizetype boyut) {
    QByteArray bayt = BannerTestYardim::Png(BannerTestYardim::DuzRenk({468, 62}, Qt::green));
    bayt.append(QByteArray(boyut - bayt.size(), 0));
    return bayt;
}

// What the window puts around the service: the settings store on the folder's Settings.Ini, the banner strip,
// and the one clock.
class BannerServisiTest : public ::testing::Test {
protected:
    void SetUp() override {
        Uygulama();
        Saat::SaatAyarla([] { return Simdi; });
        ASSERT_TRUE(Klasor.isValid());
        QDir().mkpath(VeriDizini());
        Panel = std::make_unique<QFrame>();
        Panel->resize(637, 62);
        Oynatici = qobject_cast<TBannerOynatici*>(BannerOynaticiOlustur(Panel.get()));
    }

    void TearDown() override {
        Servis.reset();
        Saat::SaatAyarla({});
    }

    QString ProgramDizini() const { return Klasor.path() + u"/"_s; }
    QString VeriDizini() const { return ProgramDizini() + u"Data/"_s; }
    QString AyarDosyasi() const { return VeriDizini() + u"Settings.Ini"_s; }

    // Settings.Ini as the user left it, then the store reads it as at start.
    void Ayarlar(const QString& metin) {
        ASSERT_TRUE(DosyaYaziBaytlari(AyarDosyasi(), "\xEF\xBB\xBF" + metin.toUtf8()));
    }
    TBannerServisi& ServisAc(TBannerOynatici* oynatici) {
        Depo.SetFileName(AyarDosyasi());
        Servis = std::make_unique<TBannerServisi>(Depo, ProgramDizini(), VeriDizini(), oynatici);
        return *Servis;
    }
    TBannerServisi& ServisAc() { return ServisAc(Oynatici); }

    void Depola(const QString& surum, const QString& sure, const QString& tarih) {
        Depo.DegerAyarla(u"BANNER_SURUM"_s, surum);
        Depo.DegerAyarla(u"BANNER_GUNC_SURESI"_s, sure);
        Depo.DegerAyarla(u"BANNER_SON_GUNCTRH"_s, tarih);
    }
    QString Deger(const char* ad) const { return Depo.Deger(QString::fromLatin1(ad)).toString(); }

    QTemporaryDir Klasor;
    TNvStorage Depo;
    std::unique_ptr<QFrame> Panel;
    TBannerOynatici* Oynatici = nullptr;
    std::unique_ptr<TBannerServisi> Servis;
};

struct TZamanDurumu {
    const char* Ad;
    QString Surum;
    QString Sure;
    QString Tarih;
    qsizetype BannerBoyutu; // -1: no banner file
    bool Gerekli;
};

class KontrolZamani : public BannerServisiTest, public ::testing::WithParamInterface<TZamanDurumu> {};

TEST_P(KontrolZamani, FollowsTheStoredValuesAndTheBannerFile) {
    const TZamanDurumu& d = GetParam();
    if (d.BannerBoyutu >= 0) {
        ASSERT_TRUE(DosyaYaziBaytlari(VeriDizini() + u"KelvarinBn"_s, QByteArray(d.BannerBoyutu, 'x')));
    }
    TBannerServisi& servis = ServisAc();
    Depola(d.Surum, d.Sure, d.Tarih);
    EXPECT_EQ(servis.KontrolZamaniGeldi(), d.Gerekli);
}

INSTANTIATE_TEST_SUITE_P(
    BannerServisi, KontrolZamani,
    ::testing::Values(TZamanDurumu{"RecentFetchWithABigBannerIsNotDue", u"5"_s, u"7"_s, u"2026-03-08"_s, 20000, false},
                      TZamanDurumu{"VersionZeroIsDueHoweverRecent", u"0"_s, u"7"_s, Bugun, 20000, true},
                      TZamanDurumu{"SevenDaysAfterTheLastFetchIsDue", u"5"_s, u"7"_s, u"2026-03-07"_s, 20000, true},
                      TZamanDurumu{"TheDayOfTheFetchWithIntervalZeroIsDue", u"5"_s, u"0"_s, Bugun, 20000, true},
                      TZamanDurumu{"ABannerOf999BytesIsDue", u"5"_s, u"7"_s, u"2026-03-08"_s, 999, true},
                      TZamanDurumu{"ABannerOfExactly1000BytesIsEnough", u"5"_s, u"7"_s, u"2026-03-08"_s, 1000, false},
                      TZamanDurumu{"NoBannerFileIsDue", u"5"_s, u"7"_s, u"2026-03-08"_s, -1, true},
                      TZamanDurumu{"AVersionThatIsNoNumberIsDue", u"beş"_s, u"7"_s, u"2026-03-08"_s, 20000, true},
                      TZamanDurumu{"AnIntervalThatIsNoNumberIsDue", u"5"_s, u"7 gün"_s, u"2026-03-08"_s, 20000, true},
                      TZamanDurumu{"ADateThatIsNoDateIsDue", u"5"_s, u"7"_s, u"geçen hafta"_s, 20000, true},
                      TZamanDurumu{"TheNoDateTextZeroIsDue", u"5"_s, u"7"_s, u"0"_s, 20000, true}),
    [](const auto& bilgi) { return std::string(bilgi.param.Ad); });

TEST_F(BannerServisiTest, FirstStartDatesTheCheckTodayInMemoryAndWithoutAnEndpointMakesNoCheck) {
    TBannerServisi& servis = ServisAc();
    ASSERT_EQ(Deger("BANNER_SON_GUNCTRH"), QString());
    servis.BannerKontrol();
    EXPECT_EQ(Deger("BANNER_SON_GUNCTRH"), Bugun);
    EXPECT_TRUE(servis.KontrolZamaniGeldi());
    EXPECT_FALSE(servis.IsciBasladi());
    EXPECT_FALSE(QFile::exists(AyarDosyasi()));
}

TEST_F(BannerServisiTest, ShowingSetsTheBlueBackgroundAndTheBannerFileEvenWhenItIsMissing) {
    TBannerServisi& servis = ServisAc();
    servis.BannerGoster();
    EXPECT_EQ(Oynatici->BGColor(), u"Blue"_s);
    EXPECT_EQ(Oynatici->Movie(), VeriDizini() + u"KelvarinBn"_s);
    EXPECT_TRUE(Oynatici->Bos());
    ASSERT_TRUE(DosyaYaziBaytlari(VeriDizini() + u"KelvarinBn"_s, EskiBanner));
    servis.BannerGoster();
    EXPECT_FALSE(Oynatici->Bos());
}

// Against the banner service of a local server. The stored values make the check due, as at a first start.
class BannerAgTest : public BannerServisiTest {
protected:
    void SetUp() override {
        BannerServisiTest::SetUp();
        const TSonuc basladi = Sunucu.Baslat();
        ASSERT_TRUE(basladi) << basladi.Hata.toStdString();
        Ayarlar(u"[Sunucular]\r\nBANNER_URL=%1\r\nBANNER_URL_GELISTIRICI=%2\r\n\r\n"_s.arg(
            Sunucu.Adres(GenelYol), Sunucu.Adres(GelistiriciYol)));
        ASSERT_TRUE(DosyaYaziBaytlari(VeriDizini() + u"KelvarinBn"_s, EskiBanner));
        ASSERT_TRUE(DosyaYaziBaytlari(VeriDizini() + u"KelvarinBn_"_s, YarimKalan));
    }

    void ServisYaniti(const QString& metin, int durum = 200) {
        Sunucu.Yanitla(
            GenelYol, TYerelHttpSunucu::Metin(QString(metin).replace(u"{sunucu}"_s, Sunucu.Adres({})).toUtf8(), durum));
    }

    // Runs the start steps and waits for the worker; a hand-over it made has been applied when this returns.
    void Calistir() {
        TBannerServisi& servis = ServisAc();
        servis.BannerGoster();
        servis.BannerKontrol();
        ASSERT_TRUE(servis.IsciBasladi());
        ASSERT_TRUE(QTest::qWaitFor([&] { return !servis.IsciCalisiyor(); }, 10000));
        QCoreApplication::processEvents();
    }

    QList<TYerelHttpSunucu::TIstek> Istekler(const QString& yontem) const {
        QList<TYerelHttpSunucu::TIstek> secilen;
        for (const auto& istek : Sunucu.Istekler()) {
            if (istek.Yontem == yontem) {
                secilen << istek;
            }
        }
        return secilen;
    }

    // The values as the next start reads them from the file.
    QStringList Kaydedilen() const {
        TNvStorage okunan;
        okunan.SetFileName(AyarDosyasi());
        return {okunan.Deger(u"BANNER_SURUM"_s).toString(), okunan.Deger(u"BANNER_GUNC_SURESI"_s).toString(),
                okunan.Deger(u"BANNER_SON_GUNCTRH"_s).toString()};
    }

    TYerelHttpSunucu Sunucu;
};

enum class TKalan { Yok, YarimKalan, Indirilen };

struct TYanitDurumu {
    const char* Ad;
    QString Yanit; // {sunucu} stands for the server's address
    int Durum;
    qsizetype BannerBoyutu;
    bool Guncellenir;
    QStringList Degerler; // stored after the run: BANNER_SURUM, BANNER_GUNC_SURESI, BANNER_SON_GUNCTRH
    TKalan Kalan;         // what is left under "KelvarinBn_"
    int IndirmeIstegi;    // GET requests the server saw
};

class BannerYaniti : public BannerAgTest, public ::testing::WithParamInterface<TYanitDurumu> {};

TEST_P(BannerYaniti, DecidesWhatIsFetchedReplacedAndStored) {
    const TYanitDurumu& d = GetParam();
    ServisYaniti(d.Yanit, d.Durum);
    const QByteArray yeni = YeniBanner(d.BannerBoyutu);
    Sunucu.Yanitla(u"/banner"_s, TYerelHttpSunucu::Metin(yeni));
    Sunucu.Yanitla(u"/tasindi"_s, TYerelHttpSunucu::Yonlendir(Sunucu.Adres(u"/banner"_s)));
    const QByteArray eskiAyarlar = DosyaBaytlari(AyarDosyasi());

    Calistir();

    EXPECT_EQ(Istekler(u"GET"_s).size(), d.IndirmeIstegi);
    EXPECT_EQ(DosyaBaytlari(VeriDizini() + u"KelvarinBn"_s), d.Guncellenir ? yeni : EskiBanner);
    switch (d.Kalan) {
    case TKalan::Yok:
        EXPECT_FALSE(QFile::exists(VeriDizini() + u"KelvarinBn_"_s));
        break;
    case TKalan::YarimKalan:
        EXPECT_EQ(DosyaBaytlari(VeriDizini() + u"KelvarinBn_"_s), YarimKalan);
        break;
    case TKalan::Indirilen:
        EXPECT_EQ(DosyaBaytlari(VeriDizini() + u"KelvarinBn_"_s), yeni);
        break;
    }
    const QStringList bellekte = {Deger("BANNER_SURUM"), Deger("BANNER_GUNC_SURESI"), Deger("BANNER_SON_GUNCTRH")};
    EXPECT_EQ(bellekte, d.Degerler);
    if (d.Guncellenir) {
        EXPECT_EQ(Kaydedilen(), d.Degerler);
        // The new banner is in the strip at once.
        EXPECT_EQ(Oynatici->grab().toImage().pixelColor(10, 10), QColor(Qt::green));
    } else {
        EXPECT_EQ(DosyaBaytlari(AyarDosyasi()), eskiAyarlar);
        EXPECT_EQ(Oynatici->grab().toImage().pixelColor(10, 10), QColor(Qt::red));
    }
}

// Without a fetch the values stay the defaults, with today's date from the start in memory.
const QStringList Degismedi = {u"1"_s, u"0"_s, Bugun};

INSTANTIATE_TEST_SUITE_P(
    BannerServisi, BannerYaniti,
    ::testing::Values(TYanitDurumu{"ThreeLinesJoinedByBr",
                                   u"BANNERSURUM=5<br>BANNERLINK={sunucu}/banner<br>KONTROLSURE=7"_s,
                                   200,
                                   1001,
                                   true,
                                   {u"5"_s, u"7"_s, Bugun},
                                   TKalan::Yok,
                                   1},
                      TYanitDurumu{"LowerCaseKeysAndPlainLineBreaks",
                                   u"bannersurum=6\r\nBannerLink={sunucu}/banner\nkontrolsure=3\r\n"_s,
                                   200,
                                   5000,
                                   true,
                                   {u"6"_s, u"3"_s, Bugun},
                                   TKalan::Yok,
                                   1},
                      TYanitDurumu{"ValuesTheReplyLeavesOutAreStoredEmpty",
                                   u"BANNERSURUM=<br>BANNERLINK={sunucu}/banner"_s,
                                   200,
                                   2000,
                                   true,
                                   {QString(), QString(), Bugun},
                                   TKalan::Yok,
                                   1},
                      TYanitDurumu{"ADownloadOfExactly1000BytesIsLeftAsItIs",
                                   u"BANNERSURUM=5<br>BANNERLINK={sunucu}/banner<br>KONTROLSURE=7"_s, 200, 1000, false,
                                   Degismedi, TKalan::Indirilen, 1},
                      TYanitDurumu{"AnErrorReplyEndsBeforeAnyDownload",
                                   u"ERROR: servis bakımda<br>BANNERSURUM=5<br>BANNERLINK={sunucu}/banner"_s, 200, 5000,
                                   false, Degismedi, TKalan::YarimKalan, 0},
                      TYanitDurumu{"ALowerCaseErrorIsNoErrorButCarriesNoLink", u"error: servis bakımda"_s, 200, 5000,
                                   false, Degismedi, TKalan::Yok, 0},
                      TYanitDurumu{"AMissingBannerLinkDeletesTheDownloadTarget", u"BANNERSURUM=5<br>KONTROLSURE=7"_s,
                                   200, 5000, false, Degismedi, TKalan::Yok, 0},
                      TYanitDurumu{"AnEmptyReplyEndsBeforeAnyDownload", QString(), 200, 5000, false, Degismedi,
                                   TKalan::YarimKalan, 0},
                      TYanitDurumu{"AServiceErrorStatusCountsAsError",
                                   u"BANNERSURUM=5<br>BANNERLINK={sunucu}/banner<br>KONTROLSURE=7"_s, 500, 5000, false,
                                   Degismedi, TKalan::YarimKalan, 0},
                      TYanitDurumu{"ADownloadThatFailsDeletesTheTarget",
                                   u"BANNERSURUM=5<br>BANNERLINK={sunucu}/yok<br>KONTROLSURE=7"_s, 200, 5000, false,
                                   Degismedi, TKalan::Yok, 1},
                      TYanitDurumu{"TheDownloadDoesNotFollowARedirect",
                                   u"BANNERSURUM=5<br>BANNERLINK={sunucu}/tasindi<br>KONTROLSURE=7"_s, 200, 5000, false,
                                   Degismedi, TKalan::Yok, 1},
                      TYanitDurumu{"ALinkToALocalFileIsNotCopied",
                                   u"BANNERSURUM=5<br>BANNERLINK=file:///etc/hostname"_s, 200, 5000, false, Degismedi,
                                   TKalan::Yok, 0}),
    [](const auto& bilgi) { return std::string(bilgi.param.Ad); });

// A service or a banner that never ends: the worker stops reading at the limit and ends as after any failure.
struct TSonsuzBanner {
    const char* Ad;
    bool Servis;  // the service reply itself never ends; else the banner file
    qint64 Beyan; // Content-Length announced; 0: none
};

class SonsuzBannerTest : public BannerAgTest, public ::testing::WithParamInterface<TSonsuzBanner> {};

TEST_P(SonsuzBannerTest, StopsAtTheLimitChangesNothingAndStoresNothing) {
    if (GetParam().Servis) {
        Sunucu.Yanitla(GenelYol, TYerelHttpSunucu::Sonsuz(GetParam().Beyan));
    } else {
        ServisYaniti(u"BANNERSURUM=5<br>BANNERLINK={sunucu}/sonsuz<br>KONTROLSURE=7"_s);
        Sunucu.Yanitla(u"/sonsuz"_s, TYerelHttpSunucu::Sonsuz(GetParam().Beyan));
    }
    const QByteArray eskiAyarlar = DosyaBaytlari(AyarDosyasi());
    QElapsedTimer sure;
    sure.start();
    Calistir();
    // Well before the 30 s of a request: the limit ended it.
    EXPECT_LT(sure.elapsed(), 10000);
    EXPECT_EQ(DosyaBaytlari(VeriDizini() + u"KelvarinBn"_s), EskiBanner);
    // A failed download takes its target with it; a failed request never reaches the download.
    EXPECT_EQ(QFile::exists(VeriDizini() + u"KelvarinBn_"_s), GetParam().Servis);
    EXPECT_EQ(DosyaBaytlari(AyarDosyasi()), eskiAyarlar);
    EXPECT_EQ(Deger("BANNER_SURUM"), u"1"_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Sunucu.Gonderilenler().isEmpty(); }, 5000));
    EXPECT_LT(Sunucu.Gonderilenler().first(), TBannerIsci::EnBuyukBanner + 64 * 1024 * 1024);
}

INSTANTIATE_TEST_SUITE_P(BannerServisi, SonsuzBannerTest,
                         ::testing::Values(TSonsuzBanner{"AServiceReplyWithoutEnd", true, 0},
                                           TSonsuzBanner{"ABannerWithoutEnd", false, 0},
                                           TSonsuzBanner{"ABannerAnnouncing200MB", false, 200'000'000}),
                         [](const auto& bilgi) { return std::string(bilgi.param.Ad); });

TEST_F(BannerAgTest, AServiceAddressThatIsNoWebAddressMakesNoRequest) {
    Ayarlar(u"[Sunucular]\r\nBANNER_URL=ftp://127.0.0.1:%1/kelvarinkontrol.php\r\n\r\n"_s.arg(Sunucu.Port()));
    TBannerServisi& servis = ServisAc();
    servis.BannerKontrol();
    EXPECT_FALSE(servis.IsciBasladi());
    EXPECT_TRUE(Sunucu.Istekler().isEmpty());
}

TEST_F(BannerAgTest, TheServiceGoesThroughTheProxyOfTheSettings) {
    TYerelVekilSunucu vekil;
    ASSERT_TRUE(vekil.Baslat());
    Ayarlar(u"[Sunucular]\r\nBANNER_URL=%1\r\nPROXY=%2\r\n\r\n"_s.arg(Sunucu.Adres(GenelYol), vekil.Adres()));
    ServisYaniti(u"BANNERSURUM=5<br>BANNERLINK={sunucu}/banner<br>KONTROLSURE=7"_s);
    Sunucu.Yanitla(u"/banner"_s, TYerelHttpSunucu::Metin(YeniBanner(2000)));
    Calistir();
    EXPECT_EQ(vekil.Istekler(),
              (QStringList{u"POST "_s + Sunucu.Adres(GenelYol), u"GET "_s + Sunucu.Adres(u"/banner"_s)}));
    EXPECT_EQ(Kaydedilen(), (QStringList{u"5"_s, u"7"_s, Bugun}));
}

TEST_F(BannerAgTest, TheRequestIsOneMultipartFieldKomutAndFollowsARedirectAsAPost) {
    Sunucu.Yanitla(GenelYol, TYerelHttpSunucu::Yonlendir(Sunucu.Adres(u"/yeni/kontrol.php"_s)));
    Sunucu.Yanitla(u"/yeni/kontrol.php"_s,
                   TYerelHttpSunucu::Metin(
                       u"BANNERSURUM=5<br>BANNERLINK=%1<br>KONTROLSURE=7"_s.arg(Sunucu.Adres(u"/banner"_s)).toUtf8()));
    Sunucu.Yanitla(u"/banner"_s, TYerelHttpSunucu::Metin(YeniBanner(1500)));
    Calistir();
    const QList<TYerelHttpSunucu::TIstek> postlar = Istekler(u"POST"_s);
    ASSERT_EQ(postlar.size(), 2);
    EXPECT_EQ(postlar[0].Yol, GenelYol);
    EXPECT_EQ(postlar[1].Yol, u"/yeni/kontrol.php"_s);
    for (const auto& istek : postlar) {
        EXPECT_TRUE(istek.Tur.startsWith(u"multipart/form-data; boundary="_s)) << istek.Tur.toStdString();
        EXPECT_TRUE(istek.Govde.contains("Content-Disposition: form-data; name=\"komut\"\r\n\r\nno\r\n"))
            << istek.Govde.toStdString();
        EXPECT_EQ(istek.Govde.count("Content-Disposition"), 1);
    }
    EXPECT_EQ(Deger("BANNER_SURUM"), u"5"_s);
}

TEST_F(BannerAgTest, TheDeveloperMarkerSendsTheRequestToTheDeveloperService) {
    ASSERT_TRUE(DosyaYaziBaytlari(ProgramDizini() + u"programci_dil_dosyasi.txt"_s, {}));
    Sunucu.Yanitla(GelistiriciYol, TYerelHttpSunucu::Metin("ERROR"));
    Calistir();
    const QList<TYerelHttpSunucu::TIstek> istekler = Sunucu.Istekler();
    ASSERT_EQ(istekler.size(), 1);
    EXPECT_EQ(istekler[0].Yol, GelistiriciYol);
}

TEST_F(BannerAgTest, WithoutAPlayerThereIsNoBannerAndNoRequest) {
    TBannerServisi& servis = ServisAc(nullptr);
    servis.BannerGoster();
    servis.BannerKontrol();
    EXPECT_FALSE(servis.IsciBasladi());
    EXPECT_EQ(Deger("BANNER_SON_GUNCTRH"), QString());
    EXPECT_EQ(Sunucu.Istekler().size(), 0);
}

TEST_F(BannerAgTest, ACheckThatIsNotDueMakesNoRequest) {
    Ayarlar(u"[NvStored]\r\nBANNER_SURUM=5\r\nBANNER_GUNC_SURESI=7\r\nBANNER_SON_GUNCTRH=2026-03-10\r\n\r\n"
            "[Sunucular]\r\nBANNER_URL=%1\r\n\r\n"_s.arg(Sunucu.Adres(GenelYol)));
    TBannerServisi& servis = ServisAc();
    servis.BannerKontrol();
    EXPECT_FALSE(servis.IsciBasladi());
    EXPECT_EQ(Sunucu.Istekler().size(), 0);
}

TEST_F(BannerAgTest, AHandOverStillPendingAtCloseIsStoredByTheCloseButNotShown) {
    ServisYaniti(u"BANNERSURUM=5<br>BANNERLINK={sunucu}/banner<br>KONTROLSURE=7"_s);
    Sunucu.Yanitla(u"/banner"_s, TYerelHttpSunucu::Metin(YeniBanner(1500)));
    TBannerServisi& servis = ServisAc();
    servis.BannerGoster();
    servis.BannerKontrol();
    // The window thread takes no events meanwhile, as when it is busy: the worker must end all the same.
    QElapsedTimer zaman;
    zaman.start();
    while (servis.IsciCalisiyor() && zaman.elapsed() < 10000) {
        std::this_thread::yield();
    }
    ASSERT_FALSE(servis.IsciCalisiyor());
    EXPECT_EQ(Deger("BANNER_SURUM"), u"1"_s);

    servis.KapanistaDurdur();
    const QStringList beklenen = {u"5"_s, u"7"_s, Bugun};
    EXPECT_EQ(Kaydedilen(), beklenen);
    QCoreApplication::processEvents();
    EXPECT_EQ(Oynatici->grab().toImage().pixelColor(10, 10), QColor(Qt::red));
}

struct TKapanis {
    const char* Ad;
    bool IndirmeBekler; // the service answers and the download hangs; otherwise the service request hangs
};

class KapanistaDurdurma : public BannerAgTest, public ::testing::WithParamInterface<TKapanis> {};

TEST_P(KapanistaDurdurma, CutsTheRequestInFlightAndWaitsForTheWorker) {
    if (GetParam().IndirmeBekler) {
        ServisYaniti(u"BANNERSURUM=5<br>BANNERLINK={sunucu}/banner<br>KONTROLSURE=7"_s);
        Sunucu.Yanitla(u"/banner"_s, TYerelHttpSunucu::Bekleyen());
    } else {
        Sunucu.Yanitla(GenelYol, TYerelHttpSunucu::Bekleyen());
    }
    const int istekler = GetParam().IndirmeBekler ? 2 : 1;
    TBannerServisi& servis = ServisAc();
    servis.BannerKontrol();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Sunucu.Istekler().size() == istekler; }, 5000));

    QElapsedTimer zaman;
    zaman.start();
    servis.KapanistaDurdur();
    EXPECT_LT(zaman.elapsed(), 2000);
    EXPECT_FALSE(servis.IsciCalisiyor());
    EXPECT_EQ(DosyaBaytlari(VeriDizini() + u"KelvarinBn"_s), EskiBanner);
    EXPECT_EQ(QFile::exists(VeriDizini() + u"KelvarinBn_"_s), !GetParam().IndirmeBekler);
    EXPECT_EQ(Deger("BANNER_SURUM"), u"1"_s);
    // Stopped for good: the one run of this program run is over.
    servis.BannerKontrol();
    EXPECT_EQ(Sunucu.Istekler().size(), istekler);
}

INSTANTIATE_TEST_SUITE_P(BannerServisi, KapanistaDurdurma,
                         ::testing::Values(TKapanis{"WhileTheServiceIsAsked", false},
                                           TKapanis{"WhileTheBannerDownloads", true}),
                         [](const auto& bilgi) { return std::string(bilgi.param.Ad); });

} // namespace
