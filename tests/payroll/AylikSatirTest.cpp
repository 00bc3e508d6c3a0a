#include "MotorFixture.h"

namespace {

using AylikSatirTest = MotorFixture;

TEST_F(AylikSatirTest, AllowanceGrowsWithSpouseAndChildrenUpToTheFirstBracketTaxOfTheMinimumWage) {
    const struct {
        const char* Ad;
        bool Es;
        int Cocuk;
        double Agi;
    } durumlar[] = {{"single", false, 0, 75},
                    {"one child", false, 1, 86.25},
                    {"spouse and two children", true, 2, 112.5},
                    {"spouse and six children", true, 6, 127.5}};
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.Ad);
        T.Pers_T.Edit();
        T.Pers_TES_AGI.SetAsBoolean(d.Es);
        T.Pers_TCOCUK_AGI.SetAsInteger(d.Cocuk);
        T.Pers_T.Post();
        EXPECT_DOUBLE_EQ(Motor.AgiHesapla(), d.Agi);
    }
    T.Pers_T.Edit();
    T.Pers_TAGI.SetAsBoolean(false);
    T.Pers_T.Post();
    EXPECT_EQ(Motor.AgiHesapla(), 0);
}

struct SatirBeklentisi {
    double SskPrimi, Issizlik, GvMatrahi, GvKesintisi, Odenecek, Damga, Kesintiler, Net, IsvPrimi, Maliyet;
};

class AylikSatirDurumTest : public MotorFixture {
protected:
    void Hesapla() {
        Motor.AylikSatirHesapla();
        Motor.OzelSigortaBesHesapla();
        Motor.AylikSatirHesapla();
        Motor.IsverenPayiHesapla();
        Motor.IsvereneMaliyetHesapla();
    }

    void Kontrol(const SatirBeklentisi& b) {
        EXPECT_DOUBLE_EQ(T.Bordro_TSSK_PRIMI.AsFloat(), b.SskPrimi);
        EXPECT_DOUBLE_EQ(T.Bordro_TSSK_ISSIZLIK_PRIMI.AsFloat(), b.Issizlik);
        EXPECT_DOUBLE_EQ(T.Bordro_TGV_MATRAHI.AsFloat(), b.GvMatrahi);
        EXPECT_DOUBLE_EQ(T.Bordro_TGV_KESINTISI.AsFloat(), b.GvKesintisi);
        EXPECT_DOUBLE_EQ(T.Bordro_TGV_KESINTISI_2.AsFloat(), b.Odenecek);
        EXPECT_DOUBLE_EQ(T.Bordro_TDMVR_KESINTISI.AsFloat(), b.Damga);
        EXPECT_DOUBLE_EQ(T.Bordro_TKESINTILER_TOPLAMI.AsFloat(), b.Kesintiler);
        EXPECT_DOUBLE_EQ(T.Bordro_TNET_ODENEN.AsFloat(), b.Net);
        EXPECT_DOUBLE_EQ(T.Bordro_TSSK_PRIMI_ISVEREN.AsFloat(), b.IsvPrimi);
        EXPECT_DOUBLE_EQ(T.Bordro_TISVERENE_MALIYET.AsFloat(), b.Maliyet);
    }
};

TEST_F(AylikSatirDurumTest, MonthRowsOfTheIllustratedWages) {
    const struct {
        const char* Ad;
        double Brut;
        SatirBeklentisi B;
    } durumlar[] = {
        {"2,000.00", 2000, {280, 20, 1700, 255, 180, 13.2, 493.2, 1506.8, 410, 2450}},
        // Premiums and stamp duty are stored unrounded and rounded where they are used.
        {"2,345.67",
         2345.67,
         {328.3938, 23.4567, 1993.82, 299.07, 224.07, 15.481422, 591.40, 1754.27, 480.86615, 2873.45}},
        {"900.00 raised to the floor", 900, {140, 10, 750, 112.5, 37.5, 5.94, 193.44, 706.56, 205, 1125}},
        {"7,000.00 stopped at the ceiling",
         7000,
         {910, 65, 6025, 903.75, 828.75, 46.2, 1849.95, 5150.05, 1332.5, 8462.5}},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.Ad);
        Satir(d.Brut, 75);
        Hesapla();
        Kontrol(d.B);
    }
}

TEST_F(AylikSatirDurumTest, TheFloorAppliesToApprenticeGroupsToo) {
    T.Pers_T.Edit();
    T.Pers_TPERSONEL_GRUBU.SetAsString(QStringLiteral("ÇIRAK"));
    T.Pers_T.Post();
    Satir(900, 75);
    Hesapla();
    EXPECT_DOUBLE_EQ(T.Bordro_TSSK_PRIM_MATRAHI.AsFloat(), 1000);
    EXPECT_DOUBLE_EQ(T.Bordro_TNET_ODENEN.AsFloat(), 706.56);
}

TEST_F(AylikSatirDurumTest, InsuranceAndPensionLowerTheTaxBaseUnderTheirMonthlyCaps) {
    Personel({{T.Pers_THAYAT_SIGORTASI, 150}, {T.Pers_TBIREYSEL_EMEKLILIK, 300}});
    Satir(2000, 75);
    Hesapla();
    EXPECT_DOUBLE_EQ(T.Bordro_TOZEL_SIGORTA.AsFloat(), 100);
    EXPECT_DOUBLE_EQ(T.Bordro_TBIREYSEL_EMEKLILIK.AsFloat(), 100);
    EXPECT_DOUBLE_EQ(T.Bordro_TGV_INDIRIMI.AsFloat(), 200);
    EXPECT_DOUBLE_EQ(T.Bordro_TGV_MATRAHI.AsFloat(), 1500);
    EXPECT_DOUBLE_EQ(T.Bordro_TGV_KESINTISI.AsFloat(), 225);
    EXPECT_DOUBLE_EQ(T.Bordro_TGV_KESINTISI_2.AsFloat(), 150);
    EXPECT_DOUBLE_EQ(T.Bordro_TNET_ODENEN.AsFloat(), 1536.8);
    EXPECT_DOUBLE_EQ(T.Bordro_TISVERENE_MALIYET.AsFloat(), 2450);
}

TEST_F(AylikSatirDurumTest, AnAllowanceAboveTheTaxLeavesNothingPayableNeverLess) {
    Satir(900, 500);
    Hesapla();
    EXPECT_EQ(T.Bordro_TGV_KESINTISI_2.AsFloat(), 0);
}

TEST_F(AylikSatirDurumTest, GroupsWithoutTaxOrStampLeaveThoseFieldsEmpty) {
    GrupAyarla(T.SigGrup_TKES_GLVR, QStringLiteral("0"));
    GrupAyarla(T.SigGrup_TKES_DM, QStringLiteral("0"));
    Satir(2000, 75);
    Hesapla();
    EXPECT_TRUE(T.Bordro_TGV_KESINTISI.IsNull());
    EXPECT_TRUE(T.Bordro_TGV_KESINTISI_2.IsNull());
    EXPECT_TRUE(T.Bordro_TDMVR_MATRAHI.IsNull());
    EXPECT_TRUE(T.Bordro_TDMVR_KESINTISI.IsNull());
    EXPECT_DOUBLE_EQ(T.Bordro_TNET_ODENEN.AsFloat(), 1700);
}

TEST_F(AylikSatirDurumTest, ExtrasRaiseGrossAndStampBaseButTravelAllowanceNotThePremiumOrTaxBase) {
    Satir(2000, 75);
    T.Bordro_TPRIM_TUTARI.SetAsFloat(100);
    T.Bordro_TIKRAMIYE_TUTARI.SetAsFloat(200);
    T.Bordro_THARCIRAH_TUTARI.SetAsFloat(300);
    Hesapla();
    EXPECT_DOUBLE_EQ(T.Bordro_TBRUT_UCRET.AsFloat(), 2600);
    EXPECT_DOUBLE_EQ(T.Bordro_TDMVR_MATRAHI.AsFloat(), 2600);
    EXPECT_DOUBLE_EQ(T.Bordro_TSSK_PRIM_MATRAHI.AsFloat(), 2300);
    EXPECT_DOUBLE_EQ(T.Bordro_TGV_MATRAHI.AsFloat(), 2300 - 322 - 23);
}

} // namespace
