#include "payroll/Yuvarlama.h"

#include <gtest/gtest.h>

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

} // namespace
