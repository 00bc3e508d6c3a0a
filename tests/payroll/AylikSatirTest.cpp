#include "HesapFixture.h"

namespace {

using AylikSatirTest = HesapFixture;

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
        Pers.ES_AGI = d.Es;
        Pers.COCUK_AGI = d.Cocuk;
        Yukle();
        EXPECT_DOUBLE_EQ(Motor.AgiHesapla(), d.Agi);
    }
    Pers.AGI = false;
    Yukle();
    EXPECT_EQ(Motor.AgiHesapla(), 0);
}

struct SatirBeklentisi {
    double SskPrimi, Issizlik, GvMatrahi, GvKesintisi, Odenecek, Damga, Kesintiler, Net, IsvPrimi, Maliyet;
};

class AylikSatirDurumTest : public HesapFixture {
protected:
    void Hesapla() {
        Motor.AylikSatirHesapla();
        Motor.OzelSigortaBesHesapla();
        Motor.AylikSatirHesapla();
        Motor.IsverenPayiHesapla();
        Motor.IsvereneMaliyetHesapla();
    }

    void Kontrol(const SatirBeklentisi& b) {
        EXPECT_DOUBLE_EQ(Motor.Satir.SSK_PRIMI.Deger, b.SskPrimi);
        EXPECT_DOUBLE_EQ(Motor.Satir.SSK_ISSIZLIK_PRIMI.Deger, b.Issizlik);
        EXPECT_DOUBLE_EQ(Motor.Satir.GV_MATRAHI.Deger, b.GvMatrahi);
        EXPECT_DOUBLE_EQ(Motor.Satir.GV_KESINTISI.Deger, b.GvKesintisi);
        EXPECT_DOUBLE_EQ(Motor.Satir.GV_KESINTISI_2.Deger, b.Odenecek);
        EXPECT_DOUBLE_EQ(Motor.Satir.DMVR_KESINTISI.Deger, b.Damga);
        EXPECT_DOUBLE_EQ(Motor.Satir.KESINTILER_TOPLAMI.Deger, b.Kesintiler);
        EXPECT_DOUBLE_EQ(Motor.Satir.NET_ODENEN.Deger, b.Net);
        EXPECT_DOUBLE_EQ(Motor.Satir.SSK_PRIMI_ISVEREN.Deger, b.IsvPrimi);
        EXPECT_DOUBLE_EQ(Motor.Satir.ISVERENE_MALIYET.Deger, b.Maliyet);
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
    Pers.PERSONEL_GRUBU = QStringLiteral("ÇIRAK");
    Yukle();
    Satir(900, 75);
    Hesapla();
    EXPECT_DOUBLE_EQ(Motor.Satir.SSK_PRIM_MATRAHI.Deger, 1000);
    EXPECT_DOUBLE_EQ(Motor.Satir.NET_ODENEN.Deger, 706.56);
}

TEST_F(AylikSatirDurumTest, InsuranceAndPensionLowerTheTaxBaseUnderTheirMonthlyCaps) {
    Pers.HAYAT_SIGORTASI = 150;
    Pers.BIREYSEL_EMEKLILIK = 300;
    Yukle();
    Satir(2000, 75);
    Hesapla();
    EXPECT_DOUBLE_EQ(Motor.Satir.OZEL_SIGORTA.Deger, 100);
    EXPECT_DOUBLE_EQ(Motor.Satir.BIREYSEL_EMEKLILIK.Deger, 100);
    EXPECT_DOUBLE_EQ(Motor.Satir.GV_INDIRIMI.Deger, 200);
    EXPECT_DOUBLE_EQ(Motor.Satir.GV_MATRAHI.Deger, 1500);
    EXPECT_DOUBLE_EQ(Motor.Satir.GV_KESINTISI.Deger, 225);
    EXPECT_DOUBLE_EQ(Motor.Satir.GV_KESINTISI_2.Deger, 150);
    EXPECT_DOUBLE_EQ(Motor.Satir.NET_ODENEN.Deger, 1536.8);
    EXPECT_DOUBLE_EQ(Motor.Satir.ISVERENE_MALIYET.Deger, 2450);
}

TEST_F(AylikSatirDurumTest, AnAllowanceAboveTheTaxLeavesNothingPayableNeverLess) {
    Satir(900, 500);
    Hesapla();
    EXPECT_EQ(Motor.Satir.GV_KESINTISI_2.Deger, 0);
}

TEST_F(AylikSatirDurumTest, GroupsWithoutTaxOrStampLeaveThoseFieldsEmpty) {
    Grup.KES_GLVR = QStringLiteral("0");
    Grup.KES_DM = QStringLiteral("0");
    Yukle();
    Satir(2000, 75);
    Hesapla();
    EXPECT_TRUE(Motor.Satir.GV_KESINTISI.Bos);
    EXPECT_TRUE(Motor.Satir.GV_KESINTISI_2.Bos);
    EXPECT_TRUE(Motor.Satir.DMVR_MATRAHI.Bos);
    EXPECT_TRUE(Motor.Satir.DMVR_KESINTISI.Bos);
    EXPECT_DOUBLE_EQ(Motor.Satir.NET_ODENEN.Deger, 1700);
}

TEST_F(AylikSatirDurumTest, ExtrasRaiseGrossAndStampBaseButTravelAllowanceNotThePremiumOrTaxBase) {
    Satir(2000, 75);
    Motor.Satir.PRIM_TUTARI = 100;
    Motor.Satir.IKRAMIYE_TUTARI = 200;
    Motor.Satir.HARCIRAH_TUTARI = 300;
    Hesapla();
    EXPECT_DOUBLE_EQ(Motor.Satir.BRUT_UCRET.Deger, 2600);
    EXPECT_DOUBLE_EQ(Motor.Satir.DMVR_MATRAHI.Deger, 2600);
    EXPECT_DOUBLE_EQ(Motor.Satir.SSK_PRIM_MATRAHI.Deger, 2300);
    EXPECT_DOUBLE_EQ(Motor.Satir.GV_MATRAHI.Deger, 2300 - 322 - 23);
}

} // namespace
