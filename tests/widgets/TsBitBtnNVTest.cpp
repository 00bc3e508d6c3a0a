#include "widgets/TsBitBtnNV.h"
#include "common/KelvarinTestYardim.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

struct TTiklamalar {
    const char* Ad;
    std::vector<quint32> Tikler; // the tick count at each click
    int Kabul;
};

class TsBitBtnNVTest : public ::testing::TestWithParam<TTiklamalar> {
protected:
    void TearDown() override { TsBitBtnNV::TikSayaci = {}; }
};

TEST_P(TsBitBtnNVTest, IgnoresAClickWithinHalfASecondOfTheLastAcceptedOne) {
    TsBitBtnNV dugme(u"Güncelle"_s);
    dugme.show();
    QSignalSpy kabul(&dugme, &TsBitBtnNV::Tiklandi);
    quint32 simdi = 0;
    TsBitBtnNV::TikSayaci = [&simdi] { return simdi; };
    for (const quint32 tik : GetParam().Tikler) {
        simdi = tik;
        QTest::mouseClick(&dugme, Qt::LeftButton);
    }
    EXPECT_EQ(kabul.count(), GetParam().Kabul);
}

INSTANTIATE_TEST_SUITE_P(Durumlar, TsBitBtnNVTest,
                         ::testing::Values(TTiklamalar{"TheFirstClickCountsEvenAtTickZero", {0}, 1},
                                           TTiklamalar{"ADoubleClickCountsOnce", {1000, 1100}, 1},
                                           TTiklamalar{"499MillisecondsLaterIsIgnored", {1000, 1499}, 1},
                                           TTiklamalar{"500MillisecondsLaterCounts", {1000, 1500}, 2},
                                           TTiklamalar{"AnIgnoredClickDoesNotMoveTheMark", {1000, 1300, 1550}, 2},
                                           TTiklamalar{
                                               "TheTickCountMayWrap", {0xFFFFFF00u, 0x000000F0u, 0x00000200u}, 2}),
                         [](const auto& bilgi) { return std::string(bilgi.param.Ad); });

} // namespace
