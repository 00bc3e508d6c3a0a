#include "grid/NvDGCheckBox.h"

#include "common/KelvarinTestYardim.h"
#include "grid/GridModeli.h"
#include "grid/NVRXDBGrid.h"
#include "widgets/VeriKaynagi.h"

#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

enum Sutun { AdSutunu, AktifSutunu, BayrakSutunu };

// An editable grid in a shown window over a table with a Boolean and a one-character flag field, both edited with
// the in-grid check box.
class NvDGCheckBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        Alan(u"ADI"_s, TAlanTipi::String, 20);
        Alan(u"AKTIF"_s, TAlanTipi::Boolean, 0);
        Alan(u"BAYRAK"_s, TAlanTipi::String, 1);
        Tablo.Open();
        for (const auto& [ad, aktif, bayrak] : {std::tuple{u"A"_s, true, u"0"_s}, std::tuple{u"B"_s, false, u"1"_s}}) {
            Tablo.Append();
            Tablo.FieldByName(u"ADI"_s).SetAsString(ad);
            Tablo.FieldByName(u"AKTIF"_s).SetAsBoolean(aktif);
            Tablo.FieldByName(u"BAYRAK"_s).SetAsString(bayrak);
            Tablo.Post();
        }
        Grid = new TNVRXDBGrid(&Pencere);
        Grid->BoolControlsList = QStringList{u"AKTIF"_s, u"BAYRAK"_s};
        Grid->SetDataSource(&Kaynak);
        Grid->setGeometry(10, 20, 400, 200);
        Pencere.resize(450, 260);
        Pencere.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Pencere));
        Kutu = Grid->CheckBox();
        ASSERT_NE(Kutu, nullptr);
        Kutu->Caption2 = u"Evet;Hayır"_s;
    }
    void TearDown() override { Grid->SetDataSource(nullptr); }

    void Alan(const QString& ad, TAlanTipi tip, int boyut) {
        TAlanTanimi t;
        t.Ad = ad;
        t.Tip = tip;
        t.Boyut = boyut;
        Tablo.AlanEkle(t);
    }
    void HucreSec(int satir, int sutun) {
        Grid->Gorunum()->setCurrentIndex(Grid->Model()->index(satir, sutun));
        Grid->Gorunum()->setFocus();
    }
    bool KutuGorunur() const { return Kutu->isVisible(); }

    QWidget Pencere;
    TBellekTablo Tablo{u"Deneme_T"_s};
    TVeriKaynagi Kaynak{Tablo};
    TNVRXDBGrid* Grid = nullptr;
    TNvDGCheckBox* Kutu = nullptr;
};

TEST_F(NvDGCheckBoxTest, CheckBoxLiesOverTheFocusedCellOfAListedFieldWithTheValuesOfItsType) {
    HucreSec(0, AdSutunu);
    EXPECT_FALSE(KutuGorunur());

    HucreSec(0, AktifSutunu);
    ASSERT_TRUE(KutuGorunur());
    EXPECT_EQ(Kutu->parentWidget(), &Pencere) << "on the grid's parent";
    const QRect hucre = Grid->Gorunum()->visualRect(Grid->Gorunum()->currentIndex());
    const QPoint sol = Pencere.mapFromGlobal(Grid->Gorunum()->viewport()->mapToGlobal(hucre.topLeft()));
    EXPECT_EQ(Kutu->geometry(), QRect(sol.x() + 2, sol.y(), hucre.width() - 4, hucre.height()));
    EXPECT_EQ(Kutu->DataField(), u"AKTIF"_s);
    EXPECT_EQ(Kutu->ValueChecked, u"True"_s);
    EXPECT_TRUE(Kutu->isChecked());

    HucreSec(0, BayrakSutunu);
    EXPECT_EQ(Kutu->ValueChecked, u"1"_s);
    EXPECT_EQ(Kutu->ValueUnchecked, u"0"_s);
    EXPECT_FALSE(Kutu->isChecked());
    HucreSec(1, BayrakSutunu);
    EXPECT_TRUE(Kutu->isChecked());

    HucreSec(1, AdSutunu);
    EXPECT_FALSE(KutuGorunur()) << "leaving the column hides it";
}

TEST_F(NvDGCheckBoxTest, BlankTypedOnTheCellTicksTheBoxWritesTheFieldAndShowsTheCaptionOfTheState) {
    HucreSec(1, AktifSutunu);
    QTest::keyClick(Grid->Gorunum(), Qt::Key_Space);
    EXPECT_TRUE(Kutu->hasFocus());
    EXPECT_EQ(Tablo.State(), TTabloDurumu::Edit);
    EXPECT_TRUE(Tablo.FieldByName(u"AKTIF"_s).AsBoolean());
    EXPECT_EQ(Kutu->text(), u"Evet"_s);

    QTest::keyClick(Kutu, Qt::Key_Space);
    EXPECT_FALSE(Tablo.FieldByName(u"AKTIF"_s).AsBoolean());
    EXPECT_EQ(Kutu->text(), u"Hayır"_s);

    HucreSec(0, BayrakSutunu);
    QTest::keyClick(Grid->Gorunum(), Qt::Key_X); // another character only moves the focus
    EXPECT_TRUE(Kutu->hasFocus());
    EXPECT_EQ(Tablo.FieldByName(u"BAYRAK"_s).AsString(), u"0"_s);
    QTest::keyClick(Kutu, Qt::Key_Space);
    EXPECT_EQ(Tablo.FieldByName(u"BAYRAK"_s).AsString(), u"1"_s);
}

TEST_F(NvDGCheckBoxTest, KeysInTheBoxGoBackToTheGrid) {
    HucreSec(1, AktifSutunu);
    QTest::keyClick(Grid->Gorunum(), Qt::Key_F2);
    ASSERT_TRUE(Kutu->hasFocus());
    QTest::keyClick(Kutu, Qt::Key_Left);
    QTest::keyClick(Kutu, Qt::Key_Right);
    EXPECT_TRUE(Kutu->hasFocus()) << "the arrows stay with the box";
    QTest::keyClick(Kutu, Qt::Key_Up);
    EXPECT_TRUE(Grid->Gorunum()->hasFocus());
    EXPECT_EQ(Grid->Gorunum()->currentIndex().row(), 0);

    QTest::keyClick(Grid->Gorunum(), Qt::Key_F2);
    QTest::keyClick(Kutu, Qt::Key_Return);
    EXPECT_TRUE(Grid->Gorunum()->hasFocus());
    EXPECT_EQ(Grid->SelectedIndex(), BayrakSutunu) << "Enter moves to the next column";

    QTest::keyClick(Grid->Gorunum(), Qt::Key_F2);
    ASSERT_TRUE(Kutu->hasFocus());
    QTest::keyClick(Kutu, Qt::Key_Tab);
    EXPECT_TRUE(Grid->Gorunum()->hasFocus());
    EXPECT_EQ(Grid->SelectedIndex(), AdSutunu) << "Tab acts as Enter";
    EXPECT_EQ(Grid->Gorunum()->currentIndex().row(), 1);
}

TEST_F(NvDGCheckBoxTest, ReadOnlyGridShowsNoBoxAndF2OrTypingChangesNothing) {
    Grid->SetReadOnly(true);
    HucreSec(0, AktifSutunu);
    EXPECT_FALSE(KutuGorunur());
    QTest::keyClick(Grid->Gorunum(), Qt::Key_F2);
    QTest::keyClick(Grid->Gorunum(), Qt::Key_Space);
    EXPECT_TRUE(Grid->Gorunum()->hasFocus());
    EXPECT_EQ(Tablo.State(), TTabloDurumu::Browse);
    EXPECT_TRUE(Tablo.FieldByName(u"AKTIF"_s).AsBoolean());
}

} // namespace
