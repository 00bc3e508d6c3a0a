#include "online/SunucuAyarlari.h"
#include "common/IniBelge.h"
#include "common/KelvarinTestYardim.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

TEST(SunucuAyarlari, ReadsTheSectionOfTheSettingsFileWithKeysInAnyCase) {
    QTemporaryDir klasor;
    const QString yol = klasor.path() + u"/Settings.Ini"_s;
    ASSERT_TRUE(DosyaYaziBaytlari(yol, "\xEF\xBB\xBF[NvStored]\r\nINI_GUNCELLEME_TARIHI=0\r\n\r\n"
                                       "[Sunucular]\r\nftp_sunucu=127.0.0.1\r\nFTP_PORT=2121\r\n"
                                       "FTP_KULLANICI=bordro\r\nFTP_SIFRE=gizli\xC3\x9F\r\n"
                                       "BANNER_URL=http://127.0.0.1:1/kelvarinservice/kelvarinkontrol.php\r\n"
                                       "BANNER_URL_GELISTIRICI=http://127.0.0.1:2/bordro/kelvarinkontrol.php\r\n"
                                       "SURUM_URL=http://127.0.0.1:3/versiyonkontrol.php\r\n"
                                       "SURUM_URL_TEST=http://127.0.0.1:4/versiyonkontrol.php\r\n"
                                       "HABER_SUNUCU=http://127.0.0.1:5\r\n\r\n"));
    const TSunucuAyarlari a = TSunucuAyarlari::Oku(yol);
    EXPECT_EQ(a.FtpSunucu, u"127.0.0.1"_s);
    EXPECT_EQ(a.FtpPort, 2121);
    EXPECT_EQ(a.FtpKullanici, u"bordro"_s);
    EXPECT_EQ(a.FtpSifre, u"gizliß"_s);
    EXPECT_EQ(a.BannerUrl, u"http://127.0.0.1:1/kelvarinservice/kelvarinkontrol.php"_s);
    EXPECT_EQ(a.BannerUrlGelistirici, u"http://127.0.0.1:2/bordro/kelvarinkontrol.php"_s);
    EXPECT_EQ(a.SurumUrl, u"http://127.0.0.1:3/versiyonkontrol.php"_s);
    EXPECT_EQ(a.SurumUrlTest, u"http://127.0.0.1:4/versiyonkontrol.php"_s);
    EXPECT_EQ(a.HaberSunucu, u"http://127.0.0.1:5"_s);
}

TEST(SunucuAyarlari, WithoutFileSectionOrKeyEverythingIsEmptyAndThePortIs21) {
    QTemporaryDir klasor;
    const TSunucuAyarlari yok = TSunucuAyarlari::Oku(klasor.path() + u"/Settings.Ini"_s);
    EXPECT_EQ(yok.FtpSunucu, u""_s);
    EXPECT_EQ(yok.FtpSifre, u""_s);
    EXPECT_EQ(yok.SurumUrl, u""_s);
    EXPECT_EQ(yok.FtpPort, 21);

    const TSunucuAyarlari baskaBolum =
        TSunucuAyarlari::Oku(TIniBelge::Ayristir(u"[NvStored]\r\nFTP_SUNUCU=x\r\nFTP_PORT=2121\r\n"_s));
    EXPECT_EQ(baskaBolum.FtpSunucu, u""_s);
    EXPECT_EQ(baskaBolum.FtpPort, 21);
}

TEST(SunucuAyarlari, APortThatIsNoPortNumberIs21) {
    for (const QString& port : {u"yirmi"_s, u"0"_s, u"65536"_s, u"-1"_s, u""_s}) {
        const TSunucuAyarlari a = TSunucuAyarlari::Oku(TIniBelge::Ayristir(u"[Sunucular]\nFTP_PORT="_s + port));
        EXPECT_EQ(a.FtpPort, 21) << port.toStdString();
    }
    EXPECT_EQ(TSunucuAyarlari::Oku(TIniBelge::Ayristir(u"[Sunucular]\nFTP_PORT=65535"_s)).FtpPort, 65535);
}

} // namespace
