#include "data/HazirYillar.h"
#include "common/KelvarinTestYardim.h"
#include "data/BordroTablolari.h"
#include "data/TabloDosyasi.h"
#include "data/TarihliDegerler.h"
#include "data/VeriDosyalari.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString Dagitim = QStringLiteral(KELVARIN_DIST_DATA "/../");

// The shipped sets are dist/Data2021 ... ; the program finds them as Yillar/2021 ... .
bool YilKopyala(const QString& yillar, int yil) {
    const QString hedef = yillar + QString::number(yil) + u'/';
    QDir().mkpath(hedef);
    for (const QString& ad : {VeriDosyalari::YasalSabitDosyasi, VeriDosyalari::SigortaGrupDosyasi}) {
        if (!QFile::copy(Dagitim + u"Data%1/"_s.arg(yil) + ad, hedef + ad)) {
            return false;
        }
    }
    return true;
}

QStringList GrupAdlari(const TBordroTablolari& t) {
    QStringList adlar;
    for (int k = 0; k < t.SigGrup_T.RecordCount(); ++k)
        adlar << t.SigGrup_T.Deger(k, t.SigGrup_TADI.Index()).Metin;
    return adlar;
}

class HazirYillarTest : public testing::Test {
protected:
    QString Program() const { return FKlasor.path() + u"/bin/"_s; }
    QString Yillar() const { return Program() + u"Yillar/"_s; }

    QTemporaryDir FKlasor;
};

TEST_F(HazirYillarTest, YearsAreTheFourDigitFoldersWithBothFilesInAscendingOrder) {
    for (int yil : {2026, 2021, 2024})
        ASSERT_TRUE(YilKopyala(Yillar(), yil));
    QDir().mkpath(Yillar() + u"Data"_s);
    QDir().mkpath(Yillar() + u"20251"_s);
    QDir().mkpath(Yillar() + u"2023"_s);
    ASSERT_TRUE(QFile::copy(Dagitim + u"Data2023/YasalSabit.Ini"_s, Yillar() + u"2023/YasalSabit.Ini"_s));

    EXPECT_EQ(HazirYillar::Dizin(Program()), Yillar());
    QStringList bulunan;
    for (const HazirYillar::TYil& y : HazirYillar::Listele(HazirYillar::Dizin(Program())))
        bulunan << u"%1:%2"_s.arg(y.Yil).arg(y.Dizin == Yillar() + QString::number(y.Yil) + u'/' ? u"yes"_s : u"no"_s);
    EXPECT_EQ(bulunan, (QStringList{u"2021:yes"_s, u"2024:yes"_s, u"2026:yes"_s}));
    EXPECT_EQ(HazirYillar::YilMetni(HazirYillar::Listele(Yillar())), u"2021, 2024 ve 2026"_s);
    EXPECT_EQ(HazirYillar::YilMetni({}), u"yok"_s);
}

TEST_F(HazirYillarTest, AnInstalledProgramFindsTheYearsInItsShareFolder) {
    const QString kurulu = FKlasor.path() + u"/usr/"_s;
    ASSERT_TRUE(YilKopyala(kurulu + u"share/kelvarin/Yillar/"_s, 2022));
    QDir().mkpath(kurulu + u"bin"_s);
    EXPECT_EQ(HazirYillar::Dizin(kurulu + u"bin"_s), kurulu + u"share/kelvarin/Yillar/"_s);
    ASSERT_EQ(HazirYillar::Listele(HazirYillar::Dizin(kurulu + u"bin/"_s)).size(), 1);
    EXPECT_TRUE(HazirYillar::Dizin(FKlasor.path() + u"/yok/bin"_s).isEmpty());
    EXPECT_TRUE(HazirYillar::Listele({}).isEmpty());
}

// The build puts every year beside the programs; dist/Data is the current year and must not drift from it.
TEST(HazirYillarDagitim, TheBuildShipsEveryYearAndTheCurrentSetIsTheNewestYear) {
    const QList<HazirYillar::TYil> yillar = HazirYillar::Listele(HazirYillar::Dizin(QStringLiteral(KELVARIN_BIN_DIR)));
    QList<int> bulunan;
    for (const HazirYillar::TYil& y : yillar)
        bulunan << y.Yil;
    EXPECT_EQ(bulunan, (QList<int>{2021, 2022, 2023, 2024, 2025, 2026}));
    for (const QString& ad : {VeriDosyalari::YasalSabitDosyasi, VeriDosyalari::SigortaGrupDosyasi}) {
        EXPECT_EQ(DosyaBaytlari(Dagitim + u"Data/"_s + ad), DosyaBaytlari(Dagitim + u"Data2026/"_s + ad))
            << ad.toStdString();
        EXPECT_EQ(DosyaBaytlari(yillar.last().Dizin + ad), DosyaBaytlari(Dagitim + u"Data2026/"_s + ad))
            << ad.toStdString();
    }
}

TEST_F(HazirYillarTest, LoadingAYearReplacesBothPeriodsAndTheRatesOfItsGroupsAndKeepsTheOthers) {
    ASSERT_TRUE(YilKopyala(Yillar(), 2022));
    TBordroTablolari t;
    t.YsAyar_T.Open();
    t.YsAyar_T.Append();
    t.YsAyar_TAYKODU.SetAsInteger(1);
    t.YsAyar_TMATRAH_TABAN.SetAsFloat(1);
    t.YsAyar_TSAKATLIK_TUT3.SetAsFloat(123);
    t.YsAyar_T.Post();
    ASSERT_TRUE(TabloDosyasi::Yukle(t.SigGrup_T, Dagitim + u"Data/SigortaGrup.Ini"_s).Basarili);
    // The user's own rate and a group the year does not have.
    ASSERT_TRUE(t.SigGrup_T.Locate(t.SigGrup_TADI, u"EMEKLİ"_s));
    t.SigGrup_T.Edit();
    t.SigGrup_TISV_SGDP_ORANI.SetAsFloat(99);
    t.SigGrup_T.Post();

    HazirYillar::TYuklemeOzeti ozet;
    ASSERT_TRUE(HazirYillar::Yukle(t, Yillar() + u"2022"_s, ozet).Basarili);
    EXPECT_EQ(ozet.DonemSayisi, 2);
    EXPECT_EQ(ozet.GrupSayisi, 5);
    EXPECT_TRUE(ozet.YeniGruplar.isEmpty());
    EXPECT_EQ(ozet.DokunulmayanGruplar, QStringList{u"İMALAT"_s});
    EXPECT_EQ(t.SigGrup_TADI.AsString(), u"EMEKLİ"_s) << "the current group stays current";
    EXPECT_EQ(t.SigGrup_TISV_SGDP_ORANI.AsFloat(), 22.5);

    ASSERT_TRUE(t.YsAyar_T.Locate(u"AYKODU"_s, 1));
    EXPECT_EQ(t.YsAyar_TMATRAH_TABAN.AsFloat(), 5004);
    EXPECT_EQ(t.YsAyar_TSAKATLIK_TUT3.AsFloat(), 500);
    EXPECT_EQ(t.YsAyar_TAU_DESTEK_TUTARI.AsFloat(), 0);
    ASSERT_TRUE(t.YsAyar_T.Locate(u"AYKODU"_s, 7));
    EXPECT_EQ(t.YsAyar_TMATRAH_TABAN.AsFloat(), 6471);
    EXPECT_EQ(t.YsAyar_TMATRAH_TAVAN.AsFloat(), 48532.5);
    EXPECT_EQ(t.YsAyar_TMATRAH_TABAN_OCAK.AsFloat(), 5004);
    EXPECT_EQ(t.YsAyar_TAU_DESTEK_TUTARI.AsFloat(), 100);
    EXPECT_EQ(t.YsAyar_TBES_INDIRIMI.AsInteger(), 0);
    EXPECT_EQ(t.YsAyar_TOZEL_SIGORTA_ORANI.AsFloat(), 15);
}

TEST_F(HazirYillarTest, AYearThatAddsAGroupAppendsItAndDatedRatesComeWithTheGroups) {
    ASSERT_TRUE(YilKopyala(Yillar(), 2025));
    TBordroTablolari t;
    ASSERT_TRUE(TabloDosyasi::Yukle(t.SigGrup_T, Dagitim + u"Data2021/SigortaGrup.Ini"_s).Basarili);
    HazirYillar::TYuklemeOzeti ozet;
    ASSERT_TRUE(HazirYillar::Yukle(t, Yillar() + u"2025/"_s, ozet).Basarili);
    EXPECT_EQ(ozet.YeniGruplar, QStringList{u"İMALAT"_s});
    EXPECT_EQ(GrupAdlari(t),
              (QStringList{u"NORMAL"_s, u"EMEKLİ"_s, u"ÇIRAK"_s, u"16 YŞ.KÇ.İŞÇİ"_s, u"16 YŞ.KÇ.ÇRK."_s, u"İMALAT"_s}));
    ASSERT_TRUE(t.SigGrup_T.Locate(t.SigGrup_TADI, u"NORMAL"_s));
    EXPECT_EQ(TarihliDegerler::Oku(t.SigGrup_TISV_5510IND_ORANI), (TTarihliListe{{2, 4}}));
    ASSERT_TRUE(t.SigGrup_T.Locate(t.SigGrup_TADI, u"İMALAT"_s));
    EXPECT_TRUE(TarihliDegerler::Oku(t.SigGrup_TISV_5510IND_ORANI).isEmpty());
    EXPECT_EQ(t.SigGrup_TISV_5510IND_ORANI.AsFloat(), 5);
}

TEST_F(HazirYillarTest, AYearWhoseFilesCannotBeReadChangesNothing) {
    ASSERT_TRUE(YilKopyala(Yillar(), 2024));
    TBordroTablolari t;
    t.YsAyar_T.Open();
    t.YsAyar_T.Append();
    t.YsAyar_TAYKODU.SetAsInteger(1);
    t.YsAyar_TMATRAH_TABAN.SetAsFloat(1);
    t.YsAyar_T.Post();
    const TBellekTablo::TKayitlar sabitler = t.YsAyar_T.KayitlariAl();
    const struct {
        const char* Ad;
        std::function<void()> Boz;
    } durumlar[] = {
        {"no groups file", [&] { QFile::remove(Yillar() + u"2024/SigortaGrup.Ini"_s); }},
        {"a group without a name",
         [&] { DosyaYaziBaytlari(Yillar() + u"2024/SigortaGrup.Ini"_s, "[RecNo1]\r\nKES_DM=1\r\n"); }},
        {"an empty base file", [&] { DosyaYaziBaytlari(Yillar() + u"2024/YasalSabit.Ini"_s, "\r\n"); }},
        {"no folder", [&] { QDir(Yillar() + u"2024"_s).removeRecursively(); }},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.Ad);
        d.Boz();
        HazirYillar::TYuklemeOzeti ozet;
        const TSonuc sonuc = HazirYillar::Yukle(t, Yillar() + u"2024"_s, ozet);
        EXPECT_FALSE(sonuc.Basarili);
        EXPECT_TRUE(sonuc.Hata.contains(u"değiştirilmedi"_s)) << sonuc.Hata.toStdString();
        EXPECT_EQ(t.YsAyar_T.KayitlariAl(), sabitler);
        EXPECT_EQ(t.SigGrup_T.RecordCount(), 0);
    }
}

} // namespace
