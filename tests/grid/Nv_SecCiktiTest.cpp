#include "grid/Nv_SecCiktiU.h"

#include "common/KelvarinTestYardim.h"
#include "data/BordroTablolari.h"
#include "grid/NVRXDBGrid.h"
#include "widgets/GenelU.h"
#include "widgets/VeriKaynagi.h"

#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTextDocument>
#include <QTextTable>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

QStringList Satirlar(const QListWidget* liste) {
    QStringList s;
    for (int i = 0; i < liste->count(); ++i) {
        s << liste->item(i)->text();
    }
    return s;
}

QString Secili(const QListWidget* liste) {
    const QList<QListWidgetItem*> s = liste->selectedItems();
    return s.size() == 1 ? s.front()->text() : u"<%1 selected>"_s.arg(s.size());
}

void Sec(QListWidget* liste, const QStringList& adlar) {
    liste->clearSelection();
    for (const QString& ad : adlar) {
        liste->findItems(ad, Qt::MatchExactly).front()->setSelected(true);
    }
}

// A small table of three fields behind a grid, so that the lists stay readable.
class Nv_SecCiktiTest : public ::testing::Test {
protected:
    void SetUp() override {
        Alan(u"KOD"_s, TAlanTipi::Integer, u"Kod"_s);
        Alan(u"ADI"_s, TAlanTipi::String, u"Grup Adı"_s);
        Alan(u"BRUT"_s, TAlanTipi::Float, {}, u"#,##0.00"_s);
        Tablo.Open();
        for (const auto& [kod, ad, brut] : {std::tuple{1, u"NORMAL"_s, 1500.5}, std::tuple{2, u"EMEKLİ"_s, 20.0}}) {
            Tablo.Append();
            Tablo.FieldByName(u"KOD"_s).SetAsInteger(kod);
            Tablo.FieldByName(u"ADI"_s).SetAsString(ad);
            Tablo.FieldByName(u"BRUT"_s).SetAsFloat(brut);
            Tablo.Post();
        }
        Tablo.RecNoAyarla(2);
        Grid.SetDataSource(&Kaynak);
        TGridSutunlari s = Grid.Columns();
        s.Sutunlar.removeAt(0); // KOD is not shown by the grid
        Grid.SetColumns(s);
        Diyalog::CevaplariTemizle();
        Diyalog::OtomatikCevap(QMessageBox::Ok);
        D = std::make_unique<TNv_SecCiktiF>(Grid);
        TNv_SecCiktiF::OnIzlemeGoster = [this](QTextDocument& rapor) { Rapor = rapor.clone(); };
    }
    void TearDown() override {
        TNv_SecCiktiF::OnIzlemeGoster = {};
        Diyalog::CevaplariTemizle();
        Diyalog::OtomatikCevap(0);
        delete Rapor;
        Grid.SetDataSource(nullptr);
    }

    void Alan(const QString& ad, TAlanTipi tip, const QString& baslik, const QString& bicim = {}) {
        TAlanTanimi t;
        t.Ad = ad;
        t.Tip = tip;
        t.Boyut = tip == TAlanTipi::String ? 20 : 0;
        t.DisplayLabel = baslik;
        t.DisplayFormat = bicim;
        Tablo.AlanEkle(t);
    }

    TBellekTablo Tablo{u"Grup_T"_s};
    TVeriKaynagi Kaynak{Tablo};
    TNVRXDBGrid Grid;
    std::unique_ptr<TNv_SecCiktiF> D;
    QTextDocument* Rapor = nullptr;
};

TEST_F(Nv_SecCiktiTest, ShowingListsEveryFieldSortedWithOnlyTheRightwardMovesEnabled) {
    EXPECT_EQ(Satirlar(D->ListBox1), (QStringList{u"ADI"_s, u"BRUT"_s, u"KOD"_s}));
    EXPECT_EQ(Satirlar(D->ListBox2), QStringList());
    EXPECT_TRUE(D->BtnSAG->isEnabled());
    EXPECT_TRUE(D->BtnTUMSAG->isEnabled());
    EXPECT_FALSE(D->BtnSOL->isEnabled());
    EXPECT_FALSE(D->BtnTUMSOL->isEnabled());
    EXPECT_EQ(D->BtnSAG->toolTip(), u"Seçili alanı sağ tarafa aktar"_s);
    EXPECT_EQ(D->size(), QSize(341, 343));
}

TEST_F(Nv_SecCiktiTest, MovesKeepTheChosenOrderSelectTheLineAtTheOldPlaceAndEnableByContent) {
    Sec(D->ListBox1, {u"BRUT"_s});
    D->BtnSAGClick();
    EXPECT_EQ(Satirlar(D->ListBox2), QStringList{u"BRUT"_s});
    EXPECT_EQ(Secili(D->ListBox1), u"KOD"_s) << "the line now at the old position";
    EXPECT_TRUE(D->BtnSOL->isEnabled());

    D->BtnSAGClick(); // KOD, the last line
    EXPECT_EQ(Secili(D->ListBox1), u"ADI"_s) << "past the end: the last line";
    D->BtnSAGClick();
    EXPECT_EQ(Satirlar(D->ListBox2), (QStringList{u"BRUT"_s, u"KOD"_s, u"ADI"_s}));
    EXPECT_FALSE(D->BtnSAG->isEnabled());
    EXPECT_FALSE(D->BtnTUMSAG->isEnabled());

    Sec(D->ListBox2, {u"BRUT"_s, u"ADI"_s});
    D->BtnSOLClick();
    EXPECT_EQ(Satirlar(D->ListBox1), (QStringList{u"BRUT"_s, u"ADI"_s}));
    EXPECT_EQ(Satirlar(D->ListBox2), QStringList{u"KOD"_s});
    EXPECT_TRUE(D->BtnTUMSAG->isEnabled());

    D->BtnTUMSOLClick();
    EXPECT_EQ(Satirlar(D->ListBox2), QStringList());
    EXPECT_FALSE(D->BtnSOL->isEnabled());
    EXPECT_FALSE(D->BtnTUMSOL->isEnabled());
    D->BtnTUMSAGClick();
    EXPECT_EQ(Satirlar(D->ListBox2), (QStringList{u"BRUT"_s, u"ADI"_s, u"KOD"_s}));
    EXPECT_EQ(Satirlar(D->ListBox1), QStringList());
}

TEST_F(Nv_SecCiktiTest, PreviewWithoutChosenFieldsShowsTheMessageAndNoReport) {
    Diyalog::SonrakiCevap(QMessageBox::Ok);
    D->BtnONIZLEMEClick();
    EXPECT_EQ(Diyalog::BekleyenCevap(), 0);
    EXPECT_EQ(Diyalog::SonGosterilen().Metin, u"Seçili çıktı için en az 1 alan seçilmelidir"_s);
    EXPECT_EQ(Rapor, nullptr);
}

TEST_F(Nv_SecCiktiTest, PreviewListsTheChosenFieldsInTheirOrderInDisplayFormatAndKeepsTheCursor) {
    Sec(D->ListBox1, {u"KOD"_s});
    D->BtnSAGClick();
    Sec(D->ListBox1, {u"BRUT"_s});
    D->BtnSAGClick();
    D->BtnONIZLEMEClick();
    ASSERT_NE(Rapor, nullptr);
    EXPECT_EQ(Rapor->toPlainText().section(u'\n', 0, 0), u"Liste"_s);
    EXPECT_EQ(Rapor->defaultFont().pointSize(), 8);
    const QTextTable* tablo = Rapor->rootFrame()->childFrames().isEmpty()
                                  ? nullptr
                                  : qobject_cast<QTextTable*>(Rapor->rootFrame()->childFrames().front());
    ASSERT_NE(tablo, nullptr);
    ASSERT_EQ(tablo->rows(), 3);
    ASSERT_EQ(tablo->columns(), 2);
    const auto hucre = [tablo](int r, int c) {
        const QTextTableCell h = tablo->cellAt(r, c);
        QTextCursor imlec = h.firstCursorPosition();
        imlec.setPosition(h.lastCursorPosition().position(), QTextCursor::KeepAnchor);
        return imlec.selectedText();
    };
    EXPECT_EQ(hucre(0, 0), u"Kod"_s);
    EXPECT_EQ(hucre(0, 1), u"BRUT"_s);
    EXPECT_EQ(hucre(1, 0), u"1"_s);
    EXPECT_EQ(hucre(1, 1), u"1.500,50"_s);
    EXPECT_EQ(hucre(2, 1), u"20,00"_s);
    EXPECT_EQ(Tablo.RecNo(), 2);
    EXPECT_FALSE(Tablo.ControlsDisabled());
}

TEST_F(Nv_SecCiktiTest, DisplayWidthsComeFromTheWidthsOfTheGridColumnsThatShowTheFields) {
    TGridSutunlari s = Grid.Columns();
    s.Sutunlar[0].Width = 103;
    Grid.SetColumns(s);
    D->FormShow();
    const int ortalama = QFontMetrics(Grid.font()).averageCharWidth();
    const QMap<QString, int> g = D->AlanGenislikleri();
    EXPECT_EQ(g.value(u"ADI"_s), (103 + ortalama / 2 - 3) / ortalama);
    EXPECT_FALSE(g.contains(u"KOD"_s)) << "no column shows it";
}

} // namespace
