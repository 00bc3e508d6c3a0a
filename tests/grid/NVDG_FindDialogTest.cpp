#include "grid/NVDG_FindDialogU.h"

#include "common/KelvarinTestYardim.h"
#include "data/BordroTablolari.h"
#include "grid/GridModeli.h"
#include "grid/NVRXDBGrid.h"
#include "widgets/GenelU.h"
#include "widgets/VeriKaynagi.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int AdiSutunu = 2; // ADI among the insurance-group fields

// Insurance groups behind a grid, with the dialog set on that grid. Every message box is answered at once.
class NVDG_FindDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        T.SigGrup_T.Open();
        for (const QString& ad : {u"NORMAL"_s, u"EMEKLİ"_s, u"ÇIRAK"_s, u"EMEKLİ YENİ"_s}) {
            T.SigGrup_T.Append();
            T.SigGrup_TADI.SetAsString(ad);
            T.SigGrup_TISCI_YASLILIK_ORANI.SetAsFloat(9);
            T.SigGrup_T.Post();
        }
        Kaynak = std::make_unique<TVeriKaynagi>(T.SigGrup_T);
        Grid.SetDataSource(Kaynak.get());
        Diyalog::CevaplariTemizle();
        Diyalog::OtomatikCevap(QMessageBox::Ok);
        Grid.ExecuteFindDialog();
        D = TNVDG_FindDialogF::Tekil();
        ASSERT_NE(D, nullptr);
    }
    void TearDown() override {
        D->close();
        Diyalog::CevaplariTemizle();
        Diyalog::OtomatikCevap(0);
        Grid.SetDataSource(nullptr);
    }

    void HucreSec(int kayitNo, int sutun) { Grid.Gorunum()->setCurrentIndex(Grid.Model()->index(kayitNo - 1, sutun)); }
    // Runs one search and tells whether it showed the not-found message.
    bool MesajliAra(bool ileri) {
        Diyalog::SonrakiCevap(QMessageBox::Ok);
        ileri ? D->SonrakiniBul() : D->OncekiniBul();
        const bool mesaj = Diyalog::BekleyenCevap() == 0;
        Diyalog::CevaplariTemizle();
        if (mesaj) {
            EXPECT_EQ(Diyalog::SonGosterilen().Metin, u"Aranan kelime bulunamadı."_s);
        }
        return mesaj;
    }

    TBordroTablolari T;
    std::unique_ptr<TVeriKaynagi> Kaynak;
    TNVRXDBGrid Grid;
    TNVDG_FindDialogF* D = nullptr;
};

TEST_F(NVDG_FindDialogTest, ExecuteFindDialogShowsOneDialogForTheGridWithoutWaiting) {
    EXPECT_TRUE(D->isVisible());
    EXPECT_FALSE(D->isModal());
    EXPECT_EQ(D->Grid(), &Grid);
    EXPECT_EQ(D->windowTitle(), u"Metin Ara"_s);
    EXPECT_FALSE(D->BtnSONRAKI->isEnabled());
    D->EditFIND->setText(u"  "_s);
    EXPECT_FALSE(D->BtnONCEKI->isEnabled());
    D->EditFIND->setText(u"x"_s);
    EXPECT_TRUE(D->BtnONCEKI->isEnabled());
    Grid.ExecuteFindDialog();
    EXPECT_EQ(TNVDG_FindDialogF::Tekil(), D);
    EXPECT_EQ(D->EditFIND->text(), QString()) << "showing again starts a fresh search";
}

TEST_F(NVDG_FindDialogTest, EnterInTheEditRunsFindNextOnlyWhileItIsEnabled) {
    HucreSec(1, 0);
    QTest::keyClick(D->EditFIND, Qt::Key_Return);
    EXPECT_EQ(T.SigGrup_T.RecNo(), 1);
    D->EditFIND->setText(u"çırak"_s);
    QTest::keyClick(D->EditFIND, Qt::Key_Return);
    EXPECT_EQ(T.SigGrup_T.RecNo(), 3);
    EXPECT_EQ(Grid.SelectedIndex(), AdiSutunu);
}

TEST_F(NVDG_FindDialogTest, ClosedDataSetShowsNoDialog) {
    D->close();
    T.SigGrup_T.Close();
    Grid.ExecuteFindDialog();
    EXPECT_FALSE(D->isVisible());
}

TEST_F(NVDG_FindDialogTest, FindNextMovesThroughBothHitsUnderTurkishUpperCaseThenStaysOnTheSecond) {
    HucreSec(3, 0);
    D->EditFIND->setText(u"emekli"_s); // "i" must become "İ" to match
    EXPECT_FALSE(MesajliAra(true));
    EXPECT_EQ(T.SigGrup_T.RecNo(), 2);
    EXPECT_EQ(Grid.SelectedIndex(), AdiSutunu);
    EXPECT_EQ(D->SonBulunanSutun(), AdiSutunu);
    EXPECT_EQ(Grid.Gorunum()->currentIndex().row(), 1);

    EXPECT_FALSE(MesajliAra(true));
    EXPECT_EQ(T.SigGrup_T.RecNo(), 4);
    EXPECT_EQ(Grid.SelectedIndex(), AdiSutunu);

    EXPECT_TRUE(MesajliAra(true));
    EXPECT_EQ(T.SigGrup_T.RecNo(), 4);
    EXPECT_EQ(D->SonBulunanSutun(), -1);
    EXPECT_EQ(D->BtnKAPAT->text(), u"Kapat"_s);
    EXPECT_FALSE(D->Araniyor());
}

TEST_F(NVDG_FindDialogTest, FreshSearchStartingRightOfTheHitMissesItInTheFirstRecord) {
    T.SigGrup_T.First();
    T.SigGrup_T.Edit();
    T.SigGrup_TADI.SetAsString(u"ÇIRAK"_s);
    T.SigGrup_T.Post();
    HucreSec(2, AdiSutunu + 1);
    D->EditFIND->setText(u"çırak"_s);
    EXPECT_FALSE(MesajliAra(true));
    EXPECT_EQ(T.SigGrup_T.RecNo(), 3);
    EXPECT_EQ(Grid.SelectedIndex(), AdiSutunu);
}

TEST_F(NVDG_FindDialogTest, GridOfNumericColumnsOnlyNeverFinds) {
    TGridSutunlari s = Grid.Columns();
    s.Sutunlar.erase(std::remove_if(s.Sutunlar.begin(), s.Sutunlar.end(),
                                    [this](const TGridSutunu& c) {
                                        return T.SigGrup_T.FieldByName(c.FieldName).DataType() == TAlanTipi::String;
                                    }),
                     s.Sutunlar.end());
    Grid.SetColumns(s);
    HucreSec(2, 0);
    D->EditFIND->setText(u"9"_s);
    EXPECT_TRUE(MesajliAra(true));
    EXPECT_EQ(T.SigGrup_T.RecNo(), 2);
}

TEST_F(NVDG_FindDialogTest, FindPreviousGoesBackFromTheCurrentRecordWithoutWrapping) {
    HucreSec(4, AdiSutunu);
    D->EditFIND->setText(u"EMEKLİ"_s);
    EXPECT_FALSE(MesajliAra(false));
    EXPECT_EQ(T.SigGrup_T.RecNo(), 2);
    EXPECT_EQ(Grid.SelectedIndex(), AdiSutunu);

    EXPECT_TRUE(MesajliAra(false));
    EXPECT_EQ(T.SigGrup_T.RecNo(), 2);
}

TEST_F(NVDG_FindDialogTest, FindPreviousWithoutSelectedColumnStartsAtTheLastColumn) {
    T.SigGrup_T.Last();
    Grid.Gorunum()->setCurrentIndex({});
    D->EditFIND->setText(u"yeni"_s);
    EXPECT_FALSE(MesajliAra(false));
    EXPECT_EQ(T.SigGrup_T.RecNo(), 4);
    EXPECT_EQ(Grid.SelectedIndex(), AdiSutunu);
}

TEST_F(NVDG_FindDialogTest, CloseDuringASearchStopsItAndLeavesTheCursorWhereItWas) {
    HucreSec(1, 0);
    D->EditFIND->setText(u"yeni"_s);
    QString dugmeMetni;
    QTimer::singleShot(0, D, [this, &dugmeMetni] {
        dugmeMetni = D->BtnKAPAT->text();
        D->BtnKAPAT->click();
    });
    EXPECT_TRUE(MesajliAra(true));
    EXPECT_EQ(dugmeMetni, u"Dur"_s);
    EXPECT_EQ(T.SigGrup_T.RecNo(), 1);
    EXPECT_TRUE(D->isVisible()) << "the press only stopped the search";
    EXPECT_EQ(D->BtnKAPAT->text(), u"Kapat"_s);
}

TEST_F(NVDG_FindDialogTest, AfterScrollIsDetachedDuringTheSearchAndCalledOnceAfterAHit) {
    HucreSec(1, 0);
    int cagri = 0;
    T.SigGrup_T.AfterScroll = [&cagri](TBellekTablo&) { ++cagri; };
    D->EditFIND->setText(u"yeni"_s);
    EXPECT_FALSE(MesajliAra(true));
    EXPECT_EQ(cagri, 1);
    EXPECT_TRUE(D->Timer1->isActive());
    EXPECT_EQ(D->Timer1->interval(), 10);
    T.SigGrup_T.AfterScroll = {};
}

TEST_F(NVDG_FindDialogTest, FreeingTheGridClosesTheDialogThatServesIt) {
    auto digeri = std::make_unique<TNVRXDBGrid>();
    digeri->SetDataSource(Kaynak.get());
    digeri->ExecuteFindDialog();
    EXPECT_EQ(D->Grid(), digeri.get());
    digeri.reset();
    EXPECT_FALSE(D->isVisible());
    EXPECT_EQ(D->Grid(), nullptr);
}

} // namespace
