#include "payroll/TutarGosterimi.h"

#include "common/SayiBicim.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

struct TGosterimDurumu {
    const char* Ad;
    double Deger;
    QString Bicim;
    QString Beklenen;
};

class TutarMetniTest : public testing::TestWithParam<TGosterimDurumu> {};

TEST_P(TutarMetniTest, RoundsOnlyInTheAmountFormat) {
    EXPECT_EQ(TutarMetni(GetParam().Deger, GetParam().Bicim, SayiBicim::TurkceYerel()).toStdString(),
              GetParam().Beklenen.toStdString());
}

INSTANTIATE_TEST_SUITE_P(
    TutarGosterimi, TutarMetniTest,
    testing::Values(
        TGosterimDurumu{"HalfCentStoredBelow", 35.775, SayiBicim::GosterimBicimi, u"35,78"_s},
        TGosterimDurumu{"PremiumJustBelowTheHalf", 7185.764999999999, SayiBicim::GosterimBicimi, u"7.185,77"_s},
        TGosterimDurumu{"ProductBelowTheHalfStaysDown", 1.005, SayiBicim::GosterimBicimi, u"1,00"_s},
        TGosterimDurumu{"NegativeHalfCent", -35.775, SayiBicim::GosterimBicimi, u"-35,78"_s},
        TGosterimDurumu{"LargestAmount", 999999999999.99, SayiBicim::GosterimBicimi, u"999.999.999.999,99"_s},
        TGosterimDurumu{"OtherFormatsAreNotRounded", 35.775, u",0.000"_s, u"35,775"_s},
        TGosterimDurumu{"EditFormatIsNotRounded", 35.775, SayiBicim::DuzenlemeBicimi, u"35,77"_s}),
    [](const testing::TestParamInfo<TGosterimDurumu>& bilgi) { return std::string(bilgi.param.Ad); });

} // namespace
