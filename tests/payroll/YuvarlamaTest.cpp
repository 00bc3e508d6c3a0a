#include "payroll/Yuvarlama.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

namespace {

struct YuvarlamaDurumu {
    const char* Ad;
    double Deger;
    int Basamak;
    int Mod;
    double Beklenen;
};

void PrintTo(const YuvarlamaDurumu& d, std::ostream* os) {
    *os << d.Ad << " " << d.Deger;
}

class YuvarlamaTest : public ::testing::TestWithParam<YuvarlamaDurumu> {};

TEST_P(YuvarlamaTest, RoundsAsThePayrollRuleSays) {
    const YuvarlamaDurumu& d = GetParam();
    EXPECT_EQ(Yuvarla(d.Deger, d.Basamak, d.Mod), d.Beklenen);
}

// Halves are judged on the 64-bit product: 1.005 × 100 is 100.49999999999999 and so rounds down.
INSTANTIATE_TEST_SUITE_P(Durumlar, YuvarlamaTest,
                         ::testing::Values(YuvarlamaDurumu{"BelowTheHalf", 2.344, 2, 0, 2.34},
                                           YuvarlamaDurumu{"TheHalfGoesUp", 2.345, 2, 0, 2.35},
                                           YuvarlamaDurumu{"NegativeHalfGoesAwayFromZero", -2.345, 2, 0, -2.35},
                                           YuvarlamaDurumu{"AnExactBinaryHalf", 0.125, 2, 0, 0.13},
                                           YuvarlamaDurumu{"OnePointZeroZeroFiveRoundsDown", 1.005, 2, 0, 1.00},
                                           YuvarlamaDurumu{"OnePointZeroOneFiveRoundsDown", 1.015, 2, 0, 1.01},
                                           YuvarlamaDurumu{"ZeroStaysZero", 0, 2, 0, 0},
                                           YuvarlamaDurumu{"TwoDecimalsComeBackUnchanged", 1234.56, 2, 0, 1234.56},
                                           YuvarlamaDurumu{"WholeNumberHalfAwayFromZero", -234.5, 0, 0, -235},
                                           YuvarlamaDurumu{"NegativeModeCountsAsNearest", 2.345, 2, -1, 2.35},
                                           YuvarlamaDurumu{"ModeOneCutsTowardZero", 2.349, 2, 1, 2.34},
                                           YuvarlamaDurumu{"ModeOneCutsNegativeTowardZero", -2.349, 2, 1, -2.34},
                                           YuvarlamaDurumu{"ModeTwoRoundsUp", 2.341, 2, 2, 2.35},
                                           YuvarlamaDurumu{"ModeTwoRoundsNegativeUp", -2.349, 2, 2, -2.34}),
                         [](const ::testing::TestParamInfo<YuvarlamaDurumu>& bilgi) {
                             return std::string(bilgi.param.Ad);
                         });

TEST(Yuvarlama, ShortFormUsesTwoPlacesToNearest) {
    EXPECT_EQ(OndalikHane, 2);
    EXPECT_EQ(Yuvarla(35.775), 35.78);
    EXPECT_EQ(Yuvarla(456.1305), 456.13);
}

// The rule as written, with the library's trunc: the engine's form must give the same bits, the sign of a zero
// included, for every kind of value.
double KuralaGore(double deger) {
    if (deger == 0) {
        return 0;
    }
    const double e = deger * 100;
    const double tamKisim = std::trunc(e);
    return (tamKisim + std::trunc(2 * (e - tamKisim))) / 100;
}

TEST(Yuvarlama, TheEngineFormGivesTheBitsOfTheWrittenRule) {
    std::vector<double> degerler = {-0.0,
                                    -0.003,
                                    0.003,
                                    -0.005,
                                    0.005,
                                    -0.0049999999999999,
                                    1.005,
                                    -1.005,
                                    35.775,
                                    7185.764999999999,
                                    4503599627370495.5 / 100,
                                    1e15,
                                    -1e15,
                                    4.5e13,
                                    1e300,
                                    -1e300,
                                    std::numeric_limits<double>::max(),
                                    std::numeric_limits<double>::denorm_min(),
                                    std::numeric_limits<double>::infinity(),
                                    -std::numeric_limits<double>::infinity()};
    std::mt19937_64 uretec(2026);
    std::uniform_real_distribution<double> us(-4, 14);
    for (int i = 0; i < 200000; ++i) {
        const double d = std::pow(10.0, us(uretec));
        degerler.push_back(i % 2 == 0 ? d : -d);
        // Amounts with a half cent or just around it.
        const double kurus = std::floor(d * 100) / 100 + 0.005;
        degerler.push_back(i % 2 == 0 ? kurus : -kurus);
    }
    for (const double d : degerler) {
        ASSERT_EQ(std::bit_cast<std::uint64_t>(Yuvarla(d)), std::bit_cast<std::uint64_t>(KuralaGore(d))) << d;
        ASSERT_EQ(std::bit_cast<std::uint64_t>(Yuvarla(d, 2, 0)), std::bit_cast<std::uint64_t>(KuralaGore(d))) << d;
    }
    EXPECT_TRUE(std::isnan(Yuvarla(std::numeric_limits<double>::quiet_NaN())));
}

} // namespace
