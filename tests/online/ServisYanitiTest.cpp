#include "online/ServisYaniti.h"
#include "common/KelvarinTestYardim.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

struct TYanitDurumu {
    const char* Ad;
    QString Yanit;
    QString Anahtar;
    QString Beklenen;
};

class ServisYanitiTest : public ::testing::TestWithParam<TYanitDurumu> {};

TEST_P(ServisYanitiTest, FindsTheValueOfTheFirstLineCarryingTheKey) {
    EXPECT_EQ(TServisYaniti(GetParam().Yanit).Deger(GetParam().Anahtar), GetParam().Beklenen);
}

INSTANTIATE_TEST_SUITE_P(
    Durumlar, ServisYanitiTest,
    ::testing::Values(TYanitDurumu{"BrBreaksLines", u"BANNERSURUM=5<br>BANNERLINK=http://h/b.gif<br>KONTROLSURE=7"_s,
                                   u"KONTROLSURE"_s, u"7"_s},
                      TYanitDurumu{"CrLfLfAndCrBreakLines", u"A=1\r\nB=2\nC=3\rD=4"_s, u"C"_s, u"3"_s},
                      TYanitDurumu{"KeysAreFoundWithoutRegardToCase", u"surum=1.02.04"_s, u"SURUM"_s, u"1.02.04"_s},
                      TYanitDurumu{"TheFirstLineWins", u"SURUM=1<br>SURUM=2"_s, u"SURUM"_s, u"1"_s},
                      TYanitDurumu{"TheValueIsEverythingAfterTheFirstEqualsUntrimmed",
                                   u"DOWNLOADLINK= http://h/?a=b "_s, u"DOWNLOADLINK"_s, u" http://h/?a=b "_s},
                      TYanitDurumu{"AnEmptyValueReadsEmpty", u"DOWNLOADLINK=<br>SURUM=2"_s, u"DOWNLOADLINK"_s, u""_s},
                      TYanitDurumu{"AMissingKeyReadsEmpty", u"SURUM=2"_s, u"DOWNLOADLINK"_s, u""_s},
                      TYanitDurumu{"TheBreakTagIsCaseSensitive", u"A=1<BR>B=2"_s, u"A"_s, u"1<BR>B=2"_s},
                      TYanitDurumu{"BlanksAroundTheKeyAreNoMatch", u" SURUM =2"_s, u"SURUM"_s, u""_s},
                      TYanitDurumu{"ALineWithoutEqualsCarriesNoKey", u"SURUM<br>SURUM=3"_s, u"SURUM"_s, u"3"_s},
                      TYanitDurumu{"AKeyIsNotAPrefix", u"SURUMLAR=1<br>SURUM=3"_s, u"SURUM"_s, u"3"_s}),
    [](const auto& bilgi) { return std::string(bilgi.param.Ad); });

TEST(ServisYaniti, TextHasCrLfForEveryBreakAndSplitsIntoLines) {
    const TServisYaniti yanit(u"ERROR<br>x\ny"_s);
    EXPECT_EQ(yanit.Metin(), u"ERROR\r\nx\ny"_s);
    EXPECT_EQ(yanit.Satirlar(), (QStringList{u"ERROR"_s, u"x"_s, u"y"_s}));
}

TEST(ServisYaniti, TheBodyIsReadAsUtf8WhenItIsAndElseAsTheTurkishCodePage) {
    EXPECT_EQ(TServisYaniti::GovdeCoz("\xEF\xBB\xBFSURUM=1<br>AD=\xC5\x9E"), u"SURUM=1<br>AD=Ş"_s);
    EXPECT_EQ(TServisYaniti::GovdeCoz("AD=\xDE\xFE"), u"AD=Şş"_s);
    EXPECT_EQ(TServisYaniti::GovdeCoz(""), u""_s);
}

} // namespace
