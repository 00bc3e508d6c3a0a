#include "common/SayiBicim.h"
#include "common/KelvarinTestYardim.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <bit>
#include <cmath>
#include <limits>

using namespace Qt::Literals::StringLiterals;

namespace {

enum class TYerel { C, Turkce };

QLocale Yerel(TYerel y) {
    return y == TYerel::C ? QLocale::c() : SayiBicim::TurkceYerel();
}

struct TBicimDurumu {
    const char* Ad;
    double Deger;
    QString Bicim;
    TYerel Yerel;
    QString Beklenen;
};

class BicimliYazTest : public testing::TestWithParam<TBicimDurumu> {};

TEST_P(BicimliYazTest, FormatsBySectionsDigitPatternsAndTheLocalesSeparators) {
    const TBicimDurumu& d = GetParam();
    EXPECT_EQ(SayiBicim::BicimliYaz(d.Deger, d.Bicim, Yerel(d.Yerel)), d.Beklenen);
}

const QString Gosterim = SayiBicim::GosterimBicimi;
const QString Duzenleme = SayiBicim::DuzenlemeBicimi;

INSTANTIATE_TEST_SUITE_P(
    SayiBicim, BicimliYazTest,
    testing::Values(TBicimDurumu{"DisplayTurkish", 1234.56, Gosterim, TYerel::Turkce, u"1.234,56"_s},
                    TBicimDurumu{"DisplayC", 1234.56, Gosterim, TYerel::C, u"1,234.56"_s},
                    TBicimDurumu{"DisplayNegativeUsesSecondSection", -1234.5, Gosterim, TYerel::Turkce, u"-1.234,50"_s},
                    TBicimDurumu{"DisplayMillions", 12345678.9, Gosterim, TYerel::Turkce, u"12.345.678,90"_s},
                    TBicimDurumu{"DisplayThreeDigitsHasNoSeparator", 837, Gosterim, TYerel::Turkce, u"837,00"_s},
                    TBicimDurumu{"DisplaySmallFraction", 0.07, Gosterim, TYerel::Turkce, u"0,07"_s},
                    TBicimDurumu{"DisplayZero", 0, Gosterim, TYerel::Turkce, u"0,00"_s},
                    TBicimDurumu{"DisplayNegativeZero", -0.0, Gosterim, TYerel::Turkce, u"0,00"_s},
                    TBicimDurumu{"NegativeRoundingToZeroHasNoMinus", -0.004, Gosterim, TYerel::Turkce, u"0,00"_s},
                    // -0.005 is stored a little beyond the half, so it rounds to a cent.
                    TBicimDurumu{"NegativeHalfCentBeyondTheTie", -0.005, Gosterim, TYerel::Turkce, u"-0,01"_s},
                    TBicimDurumu{"ExactTieRoundsAwayFromZero", 0.125, Gosterim, TYerel::Turkce, u"0,13"_s},
                    TBicimDurumu{"StoredBelowTheTieRoundsDown", 2.675, Gosterim, TYerel::Turkce, u"2,67"_s},
                    TBicimDurumu{"CarryOpensAGroup", 999.995, Gosterim, TYerel::Turkce, u"1.000,00"_s},
                    TBicimDurumu{"EditTurkishHasNoGrouping", 1234567.5, Duzenleme, TYerel::Turkce, u"1234567,50"_s},
                    TBicimDurumu{"EditC", 1234567.5, Duzenleme, TYerel::C, u"1234567.50"_s},
                    TBicimDurumu{"EditNegative", -0.5, Duzenleme, TYerel::Turkce, u"-0,50"_s},
                    TBicimDurumu{"ThreeDecimals", 1234.5, u",0.000"_s, TYerel::Turkce, u"1.234,500"_s},
                    TBicimDurumu{"OneSectionNegativeGetsAMinus", -1234.5, u",0.000"_s, TYerel::Turkce, u"-1.234,500"_s},
                    TBicimDurumu{"NoDecimalsRoundsTheTieAway", 2.5, u"0"_s, TYerel::Turkce, u"3"_s},
                    TBicimDurumu{"NoDecimalsNegative", -2.5, u"0"_s, TYerel::Turkce, u"-3"_s},
                    TBicimDurumu{"NoDecimalsSmallNegativeIsZero", -0.4, u"0"_s, TYerel::Turkce, u"0"_s},
                    TBicimDurumu{"LiteralSuffix", 14, u"0.00 %"_s, TYerel::Turkce, u"14,00 %"_s},
                    TBicimDurumu{"ThirdSectionForZero", 0, u"0.00;-0.00;sıfır"_s, TYerel::Turkce, u"sıfır"_s}),
    [](const testing::TestParamInfo<TBicimDurumu>& bilgi) { return std::string(bilgi.param.Ad); });

struct TGenelDurumu {
    const char* Ad;
    double Deger;
    TYerel Yerel;
    QString Beklenen;
};

class GenelBicimTest : public testing::TestWithParam<TGenelDurumu> {};

TEST_P(GenelBicimTest, WritesTheFewestDigitsThatReadBack) {
    const TGenelDurumu& d = GetParam();
    EXPECT_EQ(SayiBicim::GenelBicim(d.Deger, Yerel(d.Yerel)), d.Beklenen);
}

INSTANTIATE_TEST_SUITE_P(
    SayiBicim, GenelBicimTest,
    testing::Values(TGenelDurumu{"Fraction", 2.5, TYerel::C, u"2.5"_s}, TGenelDurumu{"Whole", 837, TYerel::C, u"837"_s},
                    TGenelDurumu{"TrailingZerosOfAWholeStay", 7500, TYerel::C, u"7500"_s},
                    TGenelDurumu{"Rate", 0.14, TYerel::C, u"0.14"_s},
                    TGenelDurumu{"NineDigits", 999999999, TYerel::C, u"999999999"_s},
                    TGenelDurumu{"FifteenDigitsStayPlain", 999999999999999, TYerel::C, u"999999999999999"_s},
                    TGenelDurumu{"SixteenDigitsTakeAnExponent", 1e15, TYerel::C, u"1E15"_s},
                    TGenelDurumu{"SixteenDigitsBelowTheExponentStayPlain", 999999999999999.9, TYerel::C,
                                 u"999999999999999.9"_s},
                    TGenelDurumu{"LongMantissa", 123456789012345678.0, TYerel::C, u"1.2345678901234568E17"_s},
                    TGenelDurumu{"TenThousandthStaysPlain", 0.0001, TYerel::C, u"0.0001"_s},
                    TGenelDurumu{"HundredThousandthTakesAnExponent", 1e-5, TYerel::C, u"1E-5"_s},
                    TGenelDurumu{"SmallWithMantissa", -1.5e-7, TYerel::C, u"-1.5E-7"_s},
                    TGenelDurumu{"TypedTenthsStayShort", 0.3, TYerel::C, u"0.3"_s},
                    TGenelDurumu{"BinaryNoiseIsKept", 0.1 + 0.2, TYerel::C, u"0.30000000000000004"_s},
                    TGenelDurumu{"Third", 1.0 / 3, TYerel::C, u"0.3333333333333333"_s},
                    TGenelDurumu{"TwoThirds", 2.0 / 3, TYerel::C, u"0.6666666666666666"_s},
                    TGenelDurumu{"UnroundedPremium", 7185.764999999999, TYerel::C, u"7185.764999999999"_s},
                    TGenelDurumu{"LargestDouble", -1.7976931348623157e308, TYerel::C, u"-1.7976931348623157E308"_s},
                    TGenelDurumu{"Negative", -1000.5, TYerel::C, u"-1000.5"_s},
                    TGenelDurumu{"Zero", 0, TYerel::C, u"0"_s},
                    TGenelDurumu{"NegativeZeroKeepsItsSign", -0.0, TYerel::C, u"-0"_s},
                    TGenelDurumu{"TurkishDecimalComma", 837.5, TYerel::Turkce, u"837,5"_s},
                    TGenelDurumu{"TurkishHasNoGrouping", 1234567.25, TYerel::Turkce, u"1234567,25"_s},
                    TGenelDurumu{"TurkishExponent", 1.5e-7, TYerel::Turkce, u"1,5E-7"_s}),
    [](const testing::TestParamInfo<TGenelDurumu>& bilgi) { return std::string(bilgi.param.Ad); });

struct TGeriOkumaDurumu {
    const char* Ad;
    double Deger;
};

class GenelBicimGeriOkumaTest : public testing::TestWithParam<TGeriOkumaDurumu> {};

// Bits, not ==: negative zero equals zero.
TEST_P(GenelBicimGeriOkumaTest, WhatIsWrittenReadsBackToTheSameBits) {
    const double x = GetParam().Deger;
    const QString metin = SayiBicim::GenelBicim(x);
    double okunan = 12345;
    ASSERT_TRUE(SayiBicim::GenelBicimOku(metin, okunan)) << metin.toStdString();
    EXPECT_EQ(std::bit_cast<quint64>(okunan), std::bit_cast<quint64>(x)) << metin.toStdString();
    // Significant digits: those of the mantissa without the leading zeros.
    QString mantis = metin.first(metin.contains(u'E') ? metin.indexOf(u'E') : metin.size());
    mantis.remove(QRegularExpression(u"[^0-9]"_s)).remove(QRegularExpression(u"^0+"_s));
    EXPECT_LE(mantis.size(), 17) << metin.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    SayiBicim, GenelBicimGeriOkumaTest,
    testing::Values(TGeriOkumaDurumu{"Decimal", 837.5}, TGeriOkumaDurumu{"Rate", 0.14},
                    TGeriOkumaDurumu{"Negative", -12.34}, TGeriOkumaDurumu{"SmallWithExponent", 1.5e-7},
                    TGeriOkumaDurumu{"SixteenDigits", 1e15}, TGeriOkumaDurumu{"FifteenSignificant", 123456789.123456},
                    TGeriOkumaDurumu{"SeventeenSignificant", 0.1 + 0.2},
                    TGeriOkumaDurumu{"SeventeenSignificantLarge", 9007199254740993.0},
                    TGeriOkumaDurumu{"JustBelowAPowerOfTen", 0.09999999999999999},
                    TGeriOkumaDurumu{"UnroundedPremium", 7185.764999999999},
                    TGeriOkumaDurumu{"LargestDouble", std::numeric_limits<double>::max()},
                    TGeriOkumaDurumu{"MostNegativeDouble", std::numeric_limits<double>::lowest()},
                    TGeriOkumaDurumu{"SmallestNormal", std::numeric_limits<double>::min()},
                    TGeriOkumaDurumu{"SmallestSubnormal", std::numeric_limits<double>::denorm_min()},
                    TGeriOkumaDurumu{"NegativeSubnormal", -3 * std::numeric_limits<double>::denorm_min()},
                    TGeriOkumaDurumu{"LargestSubnormal",
                                     std::numeric_limits<double>::min() - std::numeric_limits<double>::denorm_min()},
                    TGeriOkumaDurumu{"Zero", 0.0}, TGeriOkumaDurumu{"NegativeZero", -0.0}),
    [](const testing::TestParamInfo<TGeriOkumaDurumu>& bilgi) { return std::string(bilgi.param.Ad); });

struct TOkumaDurumu {
    const char* Ad;
    QString Metin;
    bool Gecerli;
    double Deger;
};

class GenelBicimOkuTest : public testing::TestWithParam<TOkumaDurumu> {};

TEST_P(GenelBicimOkuTest, ReadsOnlyTheCLocaleForm) {
    const TOkumaDurumu& d = GetParam();
    double deger = -999;
    EXPECT_EQ(SayiBicim::GenelBicimOku(d.Metin, deger), d.Gecerli);
    EXPECT_EQ(deger, d.Gecerli ? d.Deger : -999) << "a rejected text leaves the value alone";
}

INSTANTIATE_TEST_SUITE_P(
    SayiBicim, GenelBicimOkuTest,
    testing::Values(
        TOkumaDurumu{"Decimal", u"2.5"_s, true, 2.5}, TOkumaDurumu{"BlanksAround", u"  837 "_s, true, 837},
        TOkumaDurumu{"Negative", u"-0.14"_s, true, -0.14}, TOkumaDurumu{"PlusSign", u"+3"_s, true, 3},
        TOkumaDurumu{"Exponent", u"1E15"_s, true, 1e15}, TOkumaDurumu{"NegativeExponent", u"1.5e-7"_s, true, 1.5e-7},
        TOkumaDurumu{"NoLeadingDigit", u".5"_s, true, 0.5}, TOkumaDurumu{"NoTrailingDigit", u"5."_s, true, 5},
        TOkumaDurumu{"Empty", QString(), false, 0}, TOkumaDurumu{"OnlyBlanks", u"   "_s, false, 0},
        TOkumaDurumu{"OnlyPoint", u"."_s, false, 0}, TOkumaDurumu{"DecimalComma", u"2,5"_s, false, 0},
        TOkumaDurumu{"CommaGrouping", u"1,000.5"_s, false, 0}, TOkumaDurumu{"PointGrouping", u"1.000.5"_s, false, 0},
        TOkumaDurumu{"BlankInside", u"1 000"_s, false, 0}, TOkumaDurumu{"Letters", u"abc"_s, false, 0},
        TOkumaDurumu{"TrailingLetter", u"1.5x"_s, false, 0}, TOkumaDurumu{"ExponentWithoutDigits", u"1e+"_s, false, 0},
        TOkumaDurumu{"DoubleSign", u"--1"_s, false, 0}, TOkumaDurumu{"Hexadecimal", u"0x10"_s, false, 0},
        TOkumaDurumu{"Infinity", u"inf"_s, false, 0}, TOkumaDurumu{"NotANumber", u"nan"_s, false, 0},
        TOkumaDurumu{"ArabicIndicDigit", u"٣"_s, false, 0}, TOkumaDurumu{"OutOfRange", u"1e999"_s, false, 0}),
    [](const testing::TestParamInfo<TOkumaDurumu>& bilgi) { return std::string(bilgi.param.Ad); });

struct TCevirDurumu {
    const char* Ad;
    QString Metin;
    double Deger;
};

class MetinSayiyaCevirTest : public testing::TestWithParam<TCevirDurumu> {};

TEST_P(MetinSayiyaCevirTest, KeepsDigitsAndTheDecimalComma) {
    EXPECT_EQ(SayiBicim::MetinSayiyaCevir(GetParam().Metin), GetParam().Deger);
}

INSTANTIATE_TEST_SUITE_P(
    SayiBicim, MetinSayiyaCevirTest,
    testing::Values(TCevirDurumu{"PointGroupsCommaDecimal", u"1.234,56"_s, 1234.56},
                    TCevirDurumu{"PointIsDropped", u"12.5"_s, 125}, TCevirDurumu{"MinusIsDropped", u"-3"_s, 3},
                    TCevirDurumu{"Letters", u"abc"_s, 0}, TCevirDurumu{"Empty", QString(), 0},
                    TCevirDurumu{"BlanksAndLettersAround", u" TL 12 500,5 "_s, 12500.5},
                    TCevirDurumu{"RateWithComma", u"0,15"_s, 0.15}, TCevirDurumu{"LeadingComma", u",5"_s, 0.5},
                    TCevirDurumu{"TwoCommasDoNotConvert", u"1,2,3"_s, 0}, TCevirDurumu{"OnlyAComma", u","_s, 0},
                    TCevirDurumu{"ExponentLetterIsDropped", u"1E5"_s, 15},
                    TCevirDurumu{"ArabicIndicDigitIsDropped", u"1٣2"_s, 12}),
    [](const testing::TestParamInfo<TCevirDurumu>& bilgi) { return std::string(bilgi.param.Ad); });

TEST(SayiBicim, TurkishLocaleHasCommaDecimalsAndPointGroups) {
    const QLocale tr = SayiBicim::TurkceYerel();
    EXPECT_EQ(tr.language(), QLocale::Turkish);
    EXPECT_EQ(tr.decimalPoint(), u","_s);
    EXPECT_EQ(tr.groupSeparator(), u"."_s);
}

TEST(SayiBicim, NotANumberAndInfinityReadNanAndInf) {
    const double sonsuz = std::numeric_limits<double>::infinity();
    EXPECT_EQ(SayiBicim::GenelBicim(std::nan("")), u"NAN"_s);
    EXPECT_EQ(SayiBicim::GenelBicim(-sonsuz), u"-INF"_s);
    EXPECT_EQ(SayiBicim::BicimliYaz(sonsuz, SayiBicim::GosterimBicimi, QLocale::c()), u"INF"_s);
}

} // namespace
