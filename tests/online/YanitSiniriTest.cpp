#include "online/YerelSunucu.h"

#include "online/CurlIstemci.h"

#include <QElapsedTimer>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

using namespace YerelHesap;
const QString SinirNedeni = u"Sunucunun yanıtı izin verilen boyutu aştı (en çok %1 bayt)"_s;

// A server that never stops sending: the client keeps at most its limit, ends the transfer there, and fails
// through its usual path, long before any time-out.
struct TSonsuzYanit {
    const char* Ad;
    qint64 Beyan; // Content-Length announced; 0: none
    qint64 Sinir;
    bool Dosyaya;
};

class SonsuzHttpYanitiTest : public ::testing::TestWithParam<TSonsuzYanit> {};

TEST_P(SonsuzHttpYanitiTest, StopsAtTheLimitAndKeepsNoMoreThanIt) {
    TYerelHttpSunucu sunucu;
    ASSERT_TRUE(sunucu.Baslat());
    sunucu.Yanitla(u"/sonsuz"_s, TYerelHttpSunucu::Sonsuz(GetParam().Beyan));
    QTemporaryDir klasor;
    const QString dosya = klasor.path() + u"/KelvarinBn_"_s;
    TCurlIstemci istemci;
    QByteArray yanit;
    QElapsedTimer sure;
    sure.start();
    const TSonuc sonuc = GetParam().Dosyaya ? istemci.GetDosyaya(sunucu.Adres(u"/sonsuz"_s), dosya, GetParam().Sinir)
                                            : istemci.Get(sunucu.Adres(u"/sonsuz"_s), yanit, GetParam().Sinir);
    const qint64 gecen = sure.elapsed();

    EXPECT_FALSE(sonuc);
    EXPECT_EQ(sonuc.Hata, SinirNedeni.arg(GetParam().Sinir));
    EXPECT_LE(istemci.AlinanBayt(), GetParam().Sinir);
    EXPECT_TRUE(yanit.isEmpty());
    EXPECT_FALSE(QFile::exists(dosya));
    EXPECT_TRUE(QDir(klasor.path()).isEmpty());
    // Well within the 30 s the request may take: it was the limit that ended it.
    EXPECT_LT(gecen, 10000);
    // The server saw the connection go: it stopped sending at what the socket buffers hold, not gigabytes later.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !sunucu.Gonderilenler().isEmpty(); }, 5000));
    EXPECT_LT(sunucu.Gonderilenler().first(), GetParam().Sinir + 64 * 1024 * 1024);
}

INSTANTIATE_TEST_SUITE_P(
    Durumlar, SonsuzHttpYanitiTest,
    ::testing::Values(TSonsuzYanit{"ServiceReplyWithoutLength", 0, YanitSinirlari::ServisYaniti, false},
                      TSonsuzYanit{"ServiceReplyAnnouncing200MB", 200'000'000, YanitSinirlari::ServisYaniti, false},
                      TSonsuzYanit{"BannerFileWithoutLength", 0, YanitSinirlari::BannerDosyasi, true},
                      TSonsuzYanit{"BannerFileAnnouncing200MB", 200'000'000, YanitSinirlari::BannerDosyasi, true}),
    [](const auto& bilgi) { return std::string(bilgi.param.Ad); });

TEST(YanitSiniri, AReplyOfExactlyTheLimitPassesAndOneByteMoreFails) {
    TYerelHttpSunucu sunucu;
    ASSERT_TRUE(sunucu.Baslat());
    const qint64 sinir = YanitSinirlari::ServisYaniti;
    sunucu.Yanitla(u"/tam"_s, TYerelHttpSunucu::Metin(QByteArray(sinir, 'a')));
    sunucu.Yanitla(u"/fazla"_s, TYerelHttpSunucu::Metin(QByteArray(sinir + 1, 'a')));
    TCurlIstemci istemci;
    QByteArray yanit;
    const TSonuc tam = istemci.Get(sunucu.Adres(u"/tam"_s), yanit, sinir);
    ASSERT_TRUE(tam) << tam.Hata.toStdString();
    EXPECT_EQ(yanit.size(), sinir);
    const TSonuc fazla = istemci.Get(sunucu.Adres(u"/fazla"_s), yanit, sinir);
    EXPECT_EQ(fazla.Hata, SinirNedeni.arg(sinir));
    EXPECT_TRUE(yanit.isEmpty());
}

TEST(YanitSiniri, AnFtpFileThatNeverEndsStopsAtTheConstantsFilesLimit) {
    TYerelFtpSunucu sunucu;
    ASSERT_TRUE(sunucu.Baslat(Kullanici, Parola));
    sunucu.DosyaKoy(UzakDosya, "x");
    sunucu.Sonsuz(UzakDosya);
    TCurlIstemci istemci;
    QByteArray icerik;
    const TSonuc sonuc = istemci.FtpIndir({u"127.0.0.1"_s, sunucu.Port(), Kullanici, Parola}, UzakDosya, icerik,
                                          YanitSinirlari::YasalSabitDosyasi);
    EXPECT_EQ(sonuc.Hata, SinirNedeni.arg(YanitSinirlari::YasalSabitDosyasi));
    EXPECT_LE(istemci.AlinanBayt(), YanitSinirlari::YasalSabitDosyasi);
    EXPECT_GT(istemci.AlinanBayt(), YanitSinirlari::YasalSabitDosyasi - 64 * 1024);
    EXPECT_TRUE(icerik.isEmpty());
}

} // namespace
