#include "MotorFixture.h"

#include "payroll/Yuvarlama.h"

#include <bit>
#include <cmath>
#include <random>
#include <vector>

namespace {

using BrutAramaTest = MotorFixture;

struct Deneme {
    double Brut;
    double Net;
};

// The trials of the plain search, recorded through its estimate.
std::vector<Deneme> Denemeler(double hedef, const std::function<double(double)>& tahmin) {
    std::vector<Deneme> denemeler;
    BrutArama::Ara(
        hedef,
        [&](double brut) {
            const double net = tahmin(brut);
            denemeler.push_back({brut, net});
            return net;
        },
        false, 1'000'000);
    return denemeler;
}

TEST_F(BrutAramaTest, SalarySearchTakesTheStepsOfTheGapAndEndsOnTheFirstTrialThatReachesTheTarget) {
    const TBordroMotoru::TMaasParametreleri p{30, 0, 0};
    const std::vector<Deneme> d = Denemeler(1500, [&](double brut) { return Motor.BruttenNete(brut, p); });

    ASSERT_GT(d.size(), 20u);
    EXPECT_EQ(d[0].Brut, 1500);
    EXPECT_DOUBLE_EQ(d[0].Net, 1073.85);
    for (int i = 1; i <= 11; ++i) {
        EXPECT_EQ(d[size_t(i)].Brut, 1500 + 50 * i);
    }
    EXPECT_DOUBLE_EQ(d[11].Net, 1467.59);
    const double sonra[] = {2080, 2090, 2093, 2094, 2094.5, 2095};
    const double netler[] = {1489.07, 1496.23, 1498.38, 1499.09, 1499.45, 1499.81};
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(d[12 + i].Brut, sonra[i]);
        EXPECT_DOUBLE_EQ(d[12 + i].Net, netler[i]);
    }
    for (size_t i = 18; i < d.size(); ++i) {
        EXPECT_NEAR(d[i].Brut - d[i - 1].Brut, 0.01, 1e-9);
        EXPECT_LT(d[i - 1].Net, 1500);
    }
    EXPECT_GE(d.back().Net, 1500);
    EXPECT_EQ(Motor.NettenBrute(1500, 30, 0, 0), d.back().Brut);
    EXPECT_GT(d.back().Brut, 2095);
    EXPECT_LT(d.back().Brut, 2096);
}

TEST_F(BrutAramaTest, TravelAllowanceSearchStepsByOneThenByCents) {
    const TBordroMotoru::TEkOdemeParametreleri p{30, false, false, false, true, 0, 0};
    const std::vector<Deneme> d = Denemeler(200, [&](double brut) { return Motor.EkOdemeBruttenNete(brut, p); });
    ASSERT_GE(d.size(), 3u);
    EXPECT_DOUBLE_EQ(d[0].Net, 198.68);
    EXPECT_EQ(d[1].Brut, 201);
    EXPECT_DOUBLE_EQ(d[1].Net, 199.67);
    EXPECT_EQ(d[2].Brut, 201.01);
    EXPECT_GE(d.back().Net, 200);
    EXPECT_LT(d[d.size() - 2].Net, 200);
    EXPECT_EQ(Motor.EkOdemeNettenBrute(200, 30, false, false, false, true, 0, 0), d.back().Brut);
}

TEST_F(BrutAramaTest, ZeroTargetOrZeroDaysGiveZeroWithoutAnEstimate) {
    EXPECT_EQ(Motor.NettenBrute(0, 30, 0, 0), 0);
    EXPECT_EQ(Motor.NettenBrute(1500, 0, 0, 0), 0);
    EXPECT_EQ(Motor.EkOdemeNettenBrute(0, 30, true, true, true, true, 0, 0), 0);
    EXPECT_EQ(Motor.SonDeneme, 0);
}

TEST_F(BrutAramaTest, ATargetTheFirstEstimateReachesIsItsOwnGross) {
    GrupEkle(QStringLiteral("MUAF"), 0, 0, 0, 0, 0, 0, "0", "0");
    EXPECT_EQ(Motor.EkOdemeNettenBrute(1234.56, 30, false, false, false, false, 0, 0), 1234.56);
    EXPECT_EQ(Motor.SonDeneme, 1);
}

// The fast search must land on the plain search's trial, bit for bit, with the same count of trials.
class HizliAramaTest : public MotorFixture {
protected:
    void Karsilastir(const std::function<double()>& arama, const char* ad, double hedef) {
        Motor.HizliArama = false;
        const double duz = arama();
        const auto duzDeneme = Motor.SonDeneme;
        Motor.HizliArama = true;
        const double hizli = arama();
        SCOPED_TRACE(testing::Message() << ad << " " << hedef);
        EXPECT_EQ(std::bit_cast<std::uint64_t>(hizli), std::bit_cast<std::uint64_t>(duz));
        EXPECT_EQ(Motor.SonDeneme, duzDeneme);
    }

    std::vector<double> Tutarlar() const {
        std::vector<double> tutarlar = {0.01, 0.5, 1, 49.99, 50, 100.005, 999.99, 1000, 1500, 6500, 10000};
        std::mt19937_64 uretec(20261230);
        std::uniform_real_distribution<double> us(0, 6.2); // up to about 1.6 million
        for (int i = 0; i < 300; ++i) {
            tutarlar.push_back(Yuvarla(std::pow(10.0, us(uretec))));
        }
        return tutarlar;
    }
};

TEST_F(HizliAramaTest, SalarySearchGivesThePlainResultOverManyAmounts) {
    const QString gruplar[] = {QStringLiteral("NORMAL"), QStringLiteral("ÇIRAK")};
    const double kumulatifler[] = {0, 9000, 70000};
    for (const QString& grup : gruplar) {
        T.Pers_T.Edit();
        T.Pers_TPERSONEL_GRUBU.SetAsString(grup);
        T.Pers_T.Post();
        for (double kumulatif : kumulatifler) {
            for (double hedef : Tutarlar()) {
                Karsilastir([&] { return Motor.NettenBrute(hedef, 30, 500, kumulatif); }, "maaş", hedef);
            }
        }
    }
}

TEST_F(HizliAramaTest, ExtraPaymentSearchGivesThePlainResultOverManyAmounts) {
    for (double hedef : Tutarlar()) {
        Karsilastir([&] { return Motor.EkOdemeNettenBrute(hedef, 30, true, true, true, true, 3000, 20000); },
                    "ek ödeme", hedef);
        Karsilastir([&] { return Motor.EkOdemeNettenBrute(hedef, 30, false, false, false, true, 6500, 0); }, "harcırah",
                    hedef);
    }
}

TEST_F(HizliAramaTest, TheFastSearchMakesFarFewerEstimates) {
    int tahmin = 0;
    const TBordroMotoru::TMaasParametreleri p{30, 0, 0};
    const TAramaSonucu sonuc = BrutArama::Ara(
        1'000'000, [&](double brut) { return ++tahmin, Motor.BruttenNete(brut, p); }, true, 100'000'000);
    EXPECT_GT(sonuc.Deneme, 10000);
    EXPECT_LT(tahmin, 500);
}

TEST_F(HizliAramaTest, RatesOutsideTheGuaranteeStillGiveThePlainResult) {
    // A negative stamp rate lets the net grow faster than the gross, a tax rate above 100 % makes it fall, a
    // floor above the ceiling makes the premium base drop: the fast form must not be used for any of them.
    const std::pair<TAlan, double> bozuk[] = {
        {T.YsAyar_TDMVR_ORANI, -6.6}, {T.YsAyar_TMTS_ORAN3, 120}, {T.YsAyar_TMATRAH_TABAN, 8000}};
    for (const auto& [alan, deger] : bozuk) {
        SabitAyarla(alan, deger);
        for (double hedef : {800.0, 5000.0, 31000.0}) {
            Karsilastir([&] { return Motor.NettenBrute(hedef, 30, 0, 0); }, "bozuk", hedef);
        }
    }
}

TEST_F(BrutAramaTest, ASearchThatCannotEndStopsAtItsBound) {
    int tahmin = 0;
    const TAramaSonucu sonuc = BrutArama::Ara(
        1000, [&](double) { return ++tahmin, 0.0; }, false, 5000);
    EXPECT_TRUE(sonuc.SinirAsildi);
    EXPECT_EQ(tahmin, 5000);
    tahmin = 0;
    const TAramaSonucu hizli = BrutArama::Ara(
        1e9, [&](double) { return ++tahmin, 0.0; }, true, 5000);
    EXPECT_TRUE(hizli.SinirAsildi);
    EXPECT_LT(tahmin, 5000);
}

} // namespace
