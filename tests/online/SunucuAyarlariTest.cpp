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
    EXPECT_EQ(a.FtpPort, u"2121"_s);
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
    EXPECT_EQ(yok.Proxy, u""_s);
    TFtpHesabi hesap;
    ASSERT_TRUE(yok.FtpHesabi(hesap));
    EXPECT_EQ(hesap.Port, 21);
    EXPECT_FALSE(hesap.Tls);

    const TSunucuAyarlari baskaBolum =
        TSunucuAyarlari::Oku(TIniBelge::Ayristir(u"[NvStored]\r\nFTP_SUNUCU=x\r\nFTP_PORT=2121\r\n"_s));
    EXPECT_EQ(baskaBolum.FtpSunucu, u""_s);
    EXPECT_EQ(baskaBolum.FtpPort, u""_s);
}

struct TFtpAyari {
    const char* Ad;
    QString Satirlar;
    QString Hata; // empty: valid
    QString Sunucu = u"127.0.0.1"_s;
    int Port = 21;
    bool Tls = false;
};

class FtpAyariTest : public ::testing::TestWithParam<TFtpAyari> {};

TEST_P(FtpAyariTest, AWrongValueIsNamedAndNeverReplacedByADefault) {
    const TSunucuAyarlari a = TSunucuAyarlari::Oku(
        TIniBelge::Ayristir(u"[Sunucular]\n"_s + GetParam().Satirlar + u"\nFTP_SUNUCU=127.0.0.1"_s));
    TFtpHesabi hesap;
    const TSonuc sonuc = a.FtpHesabi(hesap);
    if (!GetParam().Hata.isEmpty()) {
        EXPECT_EQ(sonuc.Hata, GetParam().Hata);
        return;
    }
    ASSERT_TRUE(sonuc) << sonuc.Hata.toStdString();
    EXPECT_EQ(hesap.Sunucu, GetParam().Sunucu);
    EXPECT_EQ(hesap.Port, GetParam().Port);
    EXPECT_EQ(hesap.Tls, GetParam().Tls);
}

const QString PortHatasi = u"Settings.Ini [Sunucular] FTP_PORT geçersiz: '%1'."_s;

INSTANTIATE_TEST_SUITE_P(
    Durumlar, FtpAyariTest,
    ::testing::Values(TFtpAyari{"PortLetters", u"FTP_PORT=abc"_s, PortHatasi.arg(u"abc"_s)},
                      TFtpAyari{"PortNegative", u"FTP_PORT=-5"_s, PortHatasi.arg(u"-5"_s)},
                      TFtpAyari{"PortZero", u"FTP_PORT=0"_s, PortHatasi.arg(u"0"_s)},
                      TFtpAyari{"PortTooLarge", u"FTP_PORT=99999"_s, PortHatasi.arg(u"99999"_s)},
                      TFtpAyari{"PortWithATail", u"FTP_PORT=38085abc"_s, PortHatasi.arg(u"38085abc"_s)},
                      TFtpAyari{"PortHighest", u"FTP_PORT=65535"_s, {}, u"127.0.0.1"_s, 65535},
                      TFtpAyari{"PortEmptyIs21", u"FTP_PORT="_s, {}, u"127.0.0.1"_s, 21},
                      TFtpAyari{"TlsOn", u"FTP_TLS=1"_s, {}, u"127.0.0.1"_s, 21, true},
                      TFtpAyari{"TlsOff", u"FTP_TLS=0"_s, {}, u"127.0.0.1"_s, 21, false},
                      TFtpAyari{"TlsWord", u"FTP_TLS=evet"_s, u"Settings.Ini [Sunucular] FTP_TLS geçersiz: 'evet'."_s},
                      TFtpAyari{"AnFtpUrlNamesTheHostAndPort",
                                u"FTP_SUNUCU=ftp://ftp.ornek.com.tr:2121/"_s,
                                {},
                                u"ftp.ornek.com.tr"_s,
                                2121},
                      TFtpAyari{"AnHttpUrlIsNoFtpServer", u"FTP_SUNUCU=http://ornek.com.tr/"_s,
                                u"Settings.Ini [Sunucular] FTP_SUNUCU geçersiz: 'http://ornek.com.tr/'."_s},
                      TFtpAyari{"AHostWithBlanks", u"FTP_SUNUCU=ornek sunucu"_s,
                                u"Settings.Ini [Sunucular] FTP_SUNUCU geçersiz: 'ornek sunucu'."_s}),
    [](const auto& bilgi) { return std::string(bilgi.param.Ad); });

struct TAdresAyari {
    const char* Ad;
    QString Deger;
    bool Gecerli;
};

class WebAdresiTest : public ::testing::TestWithParam<TAdresAyari> {};

TEST_P(WebAdresiTest, OnlyHttpAndHttpsWithAHostAreServiceAddresses) {
    const TSonuc sonuc = TSunucuAyarlari::WebAdresi(u"SURUM_URL"_s, GetParam().Deger);
    EXPECT_EQ(bool(sonuc), GetParam().Gecerli);
    if (!GetParam().Gecerli) {
        EXPECT_EQ(sonuc.Hata, u"Settings.Ini [Sunucular] SURUM_URL geçersiz: '%1'."_s.arg(GetParam().Deger));
    }
}

INSTANTIATE_TEST_SUITE_P(Durumlar, WebAdresiTest,
                         ::testing::Values(TAdresAyari{"Http", u"http://127.0.0.1:3/versiyonkontrol.php"_s, true},
                                           TAdresAyari{"Https", u"https://ornek.com.tr/versiyonkontrol.php"_s, true},
                                           TAdresAyari{"EmptyIsLeftToTheService", u""_s, true},
                                           TAdresAyari{"Ftp", u"ftp://ornek.com.tr/x"_s, false},
                                           TAdresAyari{"File", u"file:///etc/passwd"_s, false},
                                           TAdresAyari{"NoScheme", u"ornek.com.tr/x.php"_s, false},
                                           TAdresAyari{"NoHost", u"http:///x.php"_s, false}),
                         [](const auto& bilgi) { return std::string(bilgi.param.Ad); });

TEST(SunucuAyarlari, TheProxyIsEmptyYokOrAProxyUrlAndTheCaFileMustBeReadable) {
    QTemporaryDir klasor;
    const QString ca = klasor.path() + u"/ca.pem"_s;
    ASSERT_TRUE(DosyaYaziBaytlari(ca, "-----BEGIN CERTIFICATE-----\n"));
    const auto ag = [](const QString& satirlar, TAgAyarlari& sonuc) {
        return TSunucuAyarlari::Oku(TIniBelge::Ayristir(u"[Sunucular]\n"_s + satirlar)).AgAyarlari(sonuc);
    };
    TAgAyarlari a;
    ASSERT_TRUE(ag(u"PROXY=http://vekil.ofis:3128\nCA_DOSYASI="_s + ca, a));
    EXPECT_EQ(a.Proxy, u"http://vekil.ofis:3128"_s);
    EXPECT_EQ(a.CaDosyasi, ca);
    ASSERT_TRUE(ag(u"PROXY=yok"_s, a));
    EXPECT_EQ(a.Proxy, u"yok"_s);
    ASSERT_TRUE(ag(u"PROXY=socks5h://127.0.0.1:1080"_s, a));
    EXPECT_EQ(ag(u"PROXY=vekil.ofis:3128"_s, a).Hata, u"Settings.Ini [Sunucular] PROXY geçersiz: 'vekil.ofis:3128'."_s);
    EXPECT_EQ(ag(u"PROXY=ftp://vekil.ofis"_s, a).Hata,
              u"Settings.Ini [Sunucular] PROXY geçersiz: 'ftp://vekil.ofis'."_s);
    EXPECT_EQ(ag(u"CA_DOSYASI="_s + klasor.path(), a).Hata,
              u"Settings.Ini [Sunucular] CA_DOSYASI geçersiz: '%1'."_s.arg(klasor.path()));
}

} // namespace
