#include "PencereFixture.h"

#include "common/KelvarinTestYardim.h"

#include "common/SayiBicim.h"
#include "grid/NVRXDBGrid.h"
#include "widgets/DBEdit.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QTableView>

using namespace Qt::Literals::StringLiterals;

namespace {

// What a refused entry into "1.Dönem Maaşı" must leave: the shipped wages in both periods and no run.
struct TReddedilenMaas {
    const char* Ad;
    QString Yazilan;
    QString Neden;
};

class ReddedilenMaasTest : public PencereFixture, public testing::WithParamInterface<TReddedilenMaas> {
protected:
    int BordroSatirlari() const {
        return Pencere->findChild<TNVRXDBGrid*>(u"NVRXDBGrid1"_s)->Gorunum()->model()->rowCount();
    }
};

TEST_P(ReddedilenMaasTest, NeitherFeedsTheSecondPeriodNorRunsF2) {
    Ac();
    auto* maas1 = Bul<TDBEdit>("RxDBCalcEdit2");
    auto* maas2 = Bul<TDBEdit>("RxDBCalcEdit15");
    ASSERT_EQ(maas2->text(), u"3.577,50"_s);
    maas1->setFocus();
    maas1->selectAll();
    QTest::keyClicks(maas1, GetParam().Yazilan);
    EXPECT_EQ(maas2->text(), u"3.577,50"_s) << "no prefix of the refused text is mirrored";

    QTest::keyClick(maas1, Qt::Key_F2);
    const Diyalog::TGosterilen balon = Diyalog::SonGosterilen();
    EXPECT_TRUE(balon.Balon);
    EXPECT_EQ(balon.Metin, GetParam().Neden);
    EXPECT_EQ(maas1->text(), u"3577,50"_s) << "the editor shows the field's value again";
    EXPECT_EQ(maas2->text(), u"3.577,50"_s);
    EXPECT_EQ(BordroSatirlari(), 0) << "F2 computed nothing";
    EXPECT_FALSE(Bul<QAction>("DetayliGoster")->isEnabled());
    EXPECT_EQ(Bul<TDBEdit>("EditHES_BRUTMAAS")->text(), QString());

    // With the value the editor shows again, F2 runs.
    QTest::keyClick(maas1, Qt::Key_F2);
    EXPECT_EQ(BordroSatirlari(), 13);
    EXPECT_EQ(Bul<TDBEdit>("EditHES_BRUTMAAS")->text(), u"3.577,50"_s);
}

INSTANTIATE_TEST_SUITE_P(
    AnaForm, ReddedilenMaasTest,
    testing::Values(TReddedilenMaas{"CommaGroupsWithADecimalPoint", u"10,000.50"_s,
                                    u"'10,000.50' geçerli bir sayı değil."_s},
                    TReddedilenMaas{"TrailingLetters", u"12abc"_s, u"'12abc' geçerli bir sayı değil."_s},
                    TReddedilenMaas{"BlanksAsGroups", u" 10 000,50 "_s, u"'10 000,50' geçerli bir sayı değil."_s},
                    TReddedilenMaas{"Negative", u"-5000"_s, SayiBicim::TutarSiniriMesaji},
                    TReddedilenMaas{"AboveTheLargestAmount", u"1000000000000"_s, SayiBicim::TutarSiniriMesaji}),
    [](const testing::TestParamInfo<TReddedilenMaas>& bilgi) { return std::string(bilgi.param.Ad); });

using GirdiTest = PencereFixture;

TEST_F(GirdiTest, TheMirrorFollowsOnlyAcceptedTextAndARefusedEntryGivesTheSecondPeriodItsValueBack) {
    Ac();
    auto* maas1 = Bul<TDBEdit>("RxDBCalcEdit2");
    auto* maas2 = Bul<TDBEdit>("RxDBCalcEdit15");
    maas1->setFocus();
    maas1->selectAll();
    QTest::keyClicks(maas1, u"12"_s);
    EXPECT_EQ(maas2->text().toStdString(), "12,00") << "an accepted value is mirrored while typing";
    QTest::keyClicks(maas1, u"a"_s);
    EXPECT_EQ(maas2->text().toStdString(), "3.577,50");
    QTest::keyClick(maas1, Qt::Key_Backspace);
    EXPECT_EQ(maas2->text().toStdString(), "12,00");
    QTest::keyClicks(maas1, u"x"_s);
    maas1->clearFocus();
    EXPECT_EQ(maas1->text().toStdString(), "3.577,50");
    EXPECT_EQ(maas2->text().toStdString(), "3.577,50");
    EXPECT_EQ(Diyalog::SonGosterilen().Metin.toStdString(), "'12x' geçerli bir sayı değil.");
}

struct TTutarDurumu {
    const char* Ad;
    const char* Editor;
    bool SabitlerSayfasi;
    QString Yazilan;
    bool Kabul;
    QString Gosterilen; // after leaving the editor
};

class TutarSiniriTest : public PencereFixture, public testing::WithParamInterface<TTutarDurumu> {};

TEST_P(TutarSiniriTest, EveryAmountEditorKeepsToTheBound) {
    Ac();
    if (GetParam().SabitlerSayfasi)
        QTest::keyClick(Pencere, Qt::Key_F6);
    auto* editor = Bul<TDBEdit>(GetParam().Editor);
    editor->setFocus();
    editor->selectAll();
    QTest::keyClicks(editor, GetParam().Yazilan);
    BilgiVer(u"önceki"_s);
    editor->clearFocus();
    EXPECT_EQ(editor->text(), GetParam().Gosterilen);
    EXPECT_EQ(Diyalog::SonGosterilen().Metin, GetParam().Kabul ? u"önceki"_s : SayiBicim::TutarSiniriMesaji);
}

INSTANTIATE_TEST_SUITE_P(
    AnaForm, TutarSiniriTest,
    testing::Values(TTutarDurumu{"NegativePremium", "EditPRIM_TUTARI", false, u"-5"_s, false, QString()},
                    TTutarDurumu{"LargestTravelAllowance", "EditHARCIRAH_TUTARI", false, u"999999999999,99"_s, true,
                                 u"999.999.999.999,99"_s},
                    TTutarDurumu{"BonusAboveTheBound", "EditIKRAMIYE_TUTARI", false, u"999999999999,995"_s, false,
                                 QString()},
                    TTutarDurumu{"CeilingAboveTheBound", "EditMATRAH_TAVAN", true, u"1e13"_s, false, u"26.831,40"_s},
                    TTutarDurumu{"NegativeBracket", "EditMTS_TUTAR1", true, u"-1"_s, false, u"24.000,00"_s},
                    TTutarDurumu{"ZeroDisabilityAmount", "EditSAKATLIK_TUT1", true, u"0"_s, true, u"0,00"_s}),
    [](const testing::TestParamInfo<TTutarDurumu>& bilgi) { return std::string(bilgi.param.Ad); });

} // namespace
