#include "HesapKomutuTestYardim.h"

#include "data/BordroTablolari.h"

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int Ocak = 0;
constexpr int ToplamSatiri = 12;

// The data the program ships now (2026), copied once so a wrong write could not touch the source tree.
QString GuncelVeri() {
    static QTemporaryDir klasor;
    static const bool kopyalandi =
        klasor.isValid() && KlasorKopyala(QString::fromUtf8(KELVARIN_DIST_DATA), klasor.path());
    EXPECT_TRUE(kopyalandi);
    return klasor.path() + u'/';
}

TKomutSonucu GuncelCalistir(const QStringList& argumanlar) {
    return HesapCalistir(QStringList{u"--veri-dizini"_s, GuncelVeri()} << argumanlar);
}

QString Kurus(const QJsonValue& deger) {
    return QString::number(deger.toDouble(), 'f', 2);
}

// The stamp duty the employee pays: the rounded duty less its exemption.
QString OdenecekDamga(const QJsonObject& satir) {
    const double damga = std::round(satir[u"DMVR_KESINTISI"].toDouble() * 100) / 100;
    return QString::number(damga - satir[u"DMVR_ISTISNASI"].toDouble(), 'f', 2);
}

struct TYayinlanan {
    const char* Ad;
    QStringList Argumanlar;
    std::vector<std::pair<const char*, const char*>> Ocak; // field, January's value to the cent
    const char* OdenecekDamga;
};

class GuncelVeriYayinlanan : public testing::TestWithParam<TYayinlanan> {};

TEST_P(GuncelVeriYayinlanan, JanuaryHasThePublishedFigures) {
    const TYayinlanan& d = GetParam();
    const TKomutSonucu sonuc = GuncelCalistir(QStringList{u"--json"_s} << d.Argumanlar);
    ASSERT_EQ(sonuc.Kod, 0) << sonuc.Hata.toStdString();
    EXPECT_EQ(sonuc.Hata, QString());
    const QJsonObject ocak = JsonSatirlari(sonuc.Cikti)[Ocak].toObject();
    for (const auto& [alan, beklenen] : d.Ocak) {
        EXPECT_EQ(Kurus(ocak[QLatin1String(alan)]), QString::fromLatin1(beklenen)) << alan;
    }
    EXPECT_EQ(OdenecekDamga(ocak), QString::fromLatin1(d.OdenecekDamga));
}

INSTANTIATE_TEST_SUITE_P(Ocak2026, GuncelVeriYayinlanan,
                         testing::Values(TYayinlanan{"MinimumWageByDefaultPaysNoTax",
                                                     {},
                                                     {{"BRUT_UCRET", "33030.00"},
                                                      {"SSK_PRIMI", "4624.20"},
                                                      {"SSK_ISSIZLIK_PRIMI", "330.30"},
                                                      {"GV_KESINTISI_2", "0.00"},
                                                      {"AGI_TUTARI", "0.00"},
                                                      {"NET_ODENEN", "28075.50"}},
                                                     "0.00"},
                                         TYayinlanan{"Gross50000WithTheIncentive",
                                                     {u"--maas1"_s, u"50000,00"_s, u"--isv-indirimi"_s, u"1"_s},
                                                     {{"GV_KESINTISI", "6375.00"},
                                                      {"GV_ISTISNASI", "4211.33"},
                                                      {"GV_KESINTISI_2", "2163.67"},
                                                      {"NET_ODENEN", "40207.53"},
                                                      {"ISV_5510_INDIRIMI", "1000.00"},
                                                      {"ISVERENE_MALIYET", "60875.00"}},
                                                     "128.80"},
                                         TYayinlanan{"Gross50000WithoutTheIncentiveCostsTheFullEmployerShare",
                                                     {u"--maas1"_s, u"50000"_s, u"--isv-indirimi"_s, u"0"_s},
                                                     {{"NET_ODENEN", "40207.53"},
                                                      {"ISV_5510_INDIRIMI", "0.00"},
                                                      {"ISVERENE_MALIYET", "61875.00"}},
                                                     "128.80"}),
                         [](const testing::TestParamInfo<TYayinlanan>& bilgi) { return std::string(bilgi.param.Ad); });

TEST(GuncelVeri, TheTotalsRowSumsTheExemptionsAndTheIncentive) {
    const TKomutSonucu sonuc = GuncelCalistir({u"--json"_s, u"--maas1"_s, u"50000"_s, u"--isv-indirimi"_s, u"1"_s});
    ASSERT_EQ(sonuc.Kod, 0) << sonuc.Hata.toStdString();
    const QJsonArray satirlar = JsonSatirlari(sonuc.Cikti);
    ASSERT_EQ(satirlar.size(), 13);
    for (const char* alan : {"GV_ISTISNASI", "DMVR_ISTISNASI", "ISV_5510_INDIRIMI"}) {
        SCOPED_TRACE(alan);
        double toplam = 0;
        for (int ay = 0; ay < ToplamSatiri; ++ay) {
            toplam += satirlar[ay].toObject()[QLatin1String(alan)].toDouble();
        }
        EXPECT_GT(toplam, 0);
        EXPECT_EQ(Kurus(satirlar[ToplamSatiri].toObject()[QLatin1String(alan)]), QString::number(toplam, 'f', 2));
    }
}

TEST(GuncelVeri, EveryOutputEndsWithTheExemptionsAndTheIncentive) {
    const TKomutSonucu csv = GuncelCalistir({u"--csv"_s});
    ASSERT_EQ(csv.Kod, 0) << csv.Hata.toStdString();
    EXPECT_TRUE(csv.Cikti.section(u'\n', 0, 0)
                    .endsWith(u",ISVERENE_MALIYET,GV_ISTISNASI,DMVR_ISTISNASI,ISV_5510_INDIRIMI,AU_DESTEK"))
        << csv.Cikti.section(u'\n', 0, 0).toStdString();

    const TKomutSonucu tablo = GuncelCalistir({});
    ASSERT_EQ(tablo.Kod, 0) << tablo.Hata.toStdString();
    const QString basliklar = tablo.Cikti.section(u'\n', 0, 0);
    const qsizetype gv = basliklar.indexOf(u"GV İstisnası");
    const qsizetype damga = basliklar.indexOf(u"Damga Vr.İst.");
    const qsizetype tesvik = basliklar.indexOf(u"İşv.İndirimi");
    EXPECT_GT(gv, basliklar.indexOf(u"İşverene Maliyet")) << basliklar.toStdString();
    EXPECT_GT(damga, gv);
    EXPECT_GT(tesvik, damga);
    EXPECT_TRUE(basliklar.endsWith(u"İşv.İndirimi  AÜ Desteği")) << basliklar.toStdString();

    const TKomutSonucu json = GuncelCalistir({u"--json"_s});
    ASSERT_EQ(json.Kod, 0) << json.Hata.toStdString();
    const qsizetype ilkSatirSonu = json.Cikti.indexOf(u'}');
    const QString ilkSatir = json.Cikti.left(ilkSatirSonu);
    EXPECT_GT(ilkSatir.indexOf(u"\"GV_ISTISNASI\""), ilkSatir.indexOf(u"\"ISVERENE_MALIYET\""));
    EXPECT_GT(ilkSatir.indexOf(u"\"ISV_5510_INDIRIMI\""), ilkSatir.indexOf(u"\"DMVR_ISTISNASI\""));
}

TEST(GuncelVeri, IsvIndirimiAcceptsOnlyZeroOrOne) {
    for (const char* deger : {"2", "evet", ""}) {
        SCOPED_TRACE(deger);
        const TKomutSonucu sonuc = GuncelCalistir({u"--isv-indirimi"_s, QString::fromUtf8(deger)});
        TekHataSatiri(sonuc);
        EXPECT_TRUE(sonuc.Hata.contains(u"--isv-indirimi")) << sonuc.Hata.toStdString();
        EXPECT_EQ(sonuc.Cikti, QString());
    }
    TekHataSatiri(GuncelCalistir({u"--isv-indirimi"_s}));
}

TEST(GuncelVeri, TheBatchTakesTheIncentiveColumnAsTheOptionDoes) {
    QTemporaryDir klasor;
    ASSERT_TRUE(klasor.isValid());
    const QString girdi = klasor.filePath(u"girdi.csv"_s);
    ASSERT_TRUE(DosyaYaziBaytlari(girdi, "AD,MAAS_1,ISV_INDIRIMI\nA,50000,1\nB,50000,0\nC,50000,\n"));
    const TKomutSonucu sonuc = GuncelCalistir({u"--toplu"_s, girdi, u"--json"_s});
    ASSERT_EQ(sonuc.Kod, 0) << sonuc.Hata.toStdString();
    const QStringList satirlar = sonuc.Cikti.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(satirlar.size(), 3);
    const struct {
        QStringList Argumanlar;
        const char* Maliyet;
    } beklenen[] = {
        {{u"--isv-indirimi"_s, u"1"_s}, "60875.00"}, {{u"--isv-indirimi"_s, u"0"_s}, "61875.00"}, {{}, "61875.00"}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        QJsonObject nesne = JsonOku(satirlar[i]).object();
        nesne.remove(u"AD"_s);
        EXPECT_EQ(Kurus(nesne[u"ozet"].toObject()[u"HES_ISV_MALIYETI"]), QString::fromLatin1(beklenen[i].Maliyet));
        const TKomutSonucu tek =
            GuncelCalistir(QStringList{u"--json"_s, u"--maas1"_s, u"50000"_s} << beklenen[i].Argumanlar);
        EXPECT_EQ(nesne, JsonOku(tek.Cikti).object());
    }
}

TEST(GuncelVeri, HelpNamesTheIncentiveOptionAndColumn) {
    const TKomutSonucu sonuc = GuncelCalistir({u"--help"_s});
    EXPECT_EQ(sonuc.Kod, 0);
    EXPECT_TRUE(sonuc.Cikti.contains(u"--isv-indirimi 0|1")) << sonuc.Cikti.toStdString();
    EXPECT_TRUE(sonuc.Cikti.contains(u"ISV_INDIRIMI")) << sonuc.Cikti.toStdString();
}

} // namespace
