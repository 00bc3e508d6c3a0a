#include "grid/NvDGDateEdit.h"
#include "grid/NvDGTimeEdit.h"

#include "grid/GridModeli.h"
#include "grid/K_NvRxDBGridGenelU.h"
#include "grid/NVRXDBGrid.h"
#include "grid/NvDGCheckBox.h"
#include "grid/PanelBoyutu.h"
#include "widgets/NvZendorGenelU.h"
#include "widgets/VeriKaynagi.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeEdit>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

enum Sutun { AdSutunu, GunSutunu, SaatSutunu, DamgaSutunu, SaatDamgaSutunu, PanelDamgaSutunu, NotSutunu, AktifSutunu };

const QDateTime IlkDamga(QDate(2026, 12, 30), QTime(14, 5));

// An editable grid in a shown window over a table with every kind of field the in-grid editors serve: a date, a
// time, three time stamps (by date, by time through 99 drop-down rows, and through the date-and-time panel), a memo
// and a Boolean.
class NvDGDateEditTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const auto& [ad, tip] :
             {std::pair{u"ADI"_s, TAlanTipi::String}, std::pair{u"GUN"_s, TAlanTipi::Date},
              std::pair{u"SAAT"_s, TAlanTipi::Time}, std::pair{u"DAMGA"_s, TAlanTipi::DateTime},
              std::pair{u"SAAT_DAMGA"_s, TAlanTipi::DateTime}, std::pair{u"PANEL_DAMGA"_s, TAlanTipi::DateTime},
              std::pair{u"NOTU"_s, TAlanTipi::Memo}, std::pair{u"AKTIF"_s, TAlanTipi::Boolean}}) {
            TAlanTanimi t;
            t.Ad = ad;
            t.Tip = tip;
            t.Boyut = tip == TAlanTipi::String ? 20 : 0;
            t.DisplayLabel = u"Başlık "_s + ad;
            Tablo.AlanEkle(t);
        }
        Tablo.Open();
        for (int i = 0; i < 2; ++i) {
            Tablo.Append();
            Tablo.FieldByName(u"ADI"_s).SetAsString(u"Kayıt %1"_s.arg(i));
            Tablo.FieldByName(u"GUN"_s).SetAsDateTime(IlkDamga.addDays(i));
            Tablo.FieldByName(u"SAAT"_s).SetAsDateTime(IlkDamga.addSecs(3600 * i));
            for (const QString& damga : {u"DAMGA"_s, u"SAAT_DAMGA"_s, u"PANEL_DAMGA"_s}) {
                Tablo.FieldByName(damga).SetAsDateTime(IlkDamga.addDays(i));
            }
            Tablo.FieldByName(u"NOTU"_s).SetAsString(u"satır 1\nsatır 2"_s);
            Tablo.FieldByName(u"AKTIF"_s).SetAsBoolean(true);
            Tablo.Post();
        }
        Pencere.setObjectName(u"DenemeF"_s);
        Grid = new TNVRXDBGrid(&Pencere);
        Grid->setObjectName(u"NVRXDBGrid9"_s);
        Grid->BoolControlsList = QStringList{u"AKTIF"_s};
        Grid->TStampControlsList = QStringList{u"PANEL_DAMGA"_s};
        Grid->SetDataSource(&Kaynak);
        TGridSutunlari sutunlar = Grid->Columns();
        sutunlar.Sutunlar[SaatDamgaSutunu].DropDownRows = 99;
        for (TGridSutunu& s : sutunlar.Sutunlar) {
            s.Width = 70;
        }
        Grid->SetColumns(sutunlar);
        Grid->setGeometry(10, 20, 700, 200);
        Pencere.resize(750, 260);
        Pencere.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Pencere));
    }
    void TearDown() override { Grid->SetDataSource(nullptr); }

    void HucreSec(int satir, int sutun) {
        Grid->Gorunum()->setCurrentIndex(Grid->Model()->index(satir, sutun));
        Grid->Gorunum()->setFocus();
    }
    QDateTime Deger(int kayit, const QString& alan) {
        const TDeger& d = Tablo.Deger(kayit, Tablo.FindField(alan).Index());
        return d.Bos ? QDateTime() : GunSayisindanTarih(d.Sayi);
    }
    QPoint HucreOrtasi(int satir, int sutun) const {
        return Grid->Gorunum()->visualRect(Grid->Model()->index(satir, sutun)).center();
    }

    QWidget Pencere;
    TBellekTablo Tablo{u"Deneme_T"_s};
    TVeriKaynagi Kaynak{Tablo, &Pencere};
    TNVRXDBGrid* Grid = nullptr;
};

struct TEditorDurumu {
    const char* Ad;
    int Sutun;
    const char* Editor; // objectName of the editor over the cell, "" for none
};

void PrintTo(const TEditorDurumu& d, std::ostream* os) {
    *os << d.Ad;
}

class NvDGDateEditYerTest : public NvDGDateEditTest, public ::testing::WithParamInterface<TEditorDurumu> {};

TEST_P(NvDGDateEditYerTest, FocusedCellGetsTheEditorOfItsFieldLaidExactlyOverIt) {
    const TEditorDurumu& d = GetParam();
    HucreSec(1, d.Sutun);
    const QList<QWidget*> editorler{Grid->DateEdit(), Grid->TimeEdit(), Grid->CheckBox()};
    for (QWidget* e : editorler) {
        EXPECT_EQ(e->isVisible(), e->objectName() == QString::fromLatin1(d.Editor)) << e->objectName().toStdString();
    }
    const QRect hucre = Grid->Gorunum()->visualRect(Grid->Gorunum()->currentIndex());
    if (QString::fromLatin1(d.Editor) == Grid->DateEdit()->objectName()) {
        EXPECT_EQ(Grid->DateEdit()->parentWidget(), Grid) << "on the grid";
        EXPECT_EQ(Grid->DateEdit()->DataField(), Tablo.AlanTanimi(d.Sutun).Ad);
        const QPoint sol = Grid->mapFromGlobal(Grid->Gorunum()->viewport()->mapToGlobal(hucre.topLeft()));
        EXPECT_EQ(Grid->DateEdit()->geometry(), QRect(sol, hucre.size()));
        EXPECT_EQ(Grid->DateEdit()->date(), QDate(2026, 12, 31));
    } else if (QString::fromLatin1(d.Editor) == Grid->TimeEdit()->objectName()) {
        EXPECT_EQ(Grid->TimeEdit()->parentWidget(), &Pencere) << "on the grid's window";
        EXPECT_EQ(Grid->TimeEdit()->DataField(), Tablo.AlanTanimi(d.Sutun).Ad);
        const QPoint sol = Pencere.mapFromGlobal(Grid->Gorunum()->viewport()->mapToGlobal(hucre.topLeft()));
        EXPECT_EQ(Grid->TimeEdit()->geometry(), QRect(sol, hucre.size()));
    }

    HucreSec(1, AdSutunu);
    for (QWidget* e : editorler) {
        EXPECT_FALSE(e->isVisible()) << "leaving the column hides " << e->objectName().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(NvDGDateEdit, NvDGDateEditYerTest,
                         ::testing::Values(TEditorDurumu{"TextFieldHasNone", AdSutunu, ""},
                                           TEditorDurumu{"Date", GunSutunu, "NvDGDateEdit"},
                                           TEditorDurumu{"Time", SaatSutunu, "NvDGTimeEdit"},
                                           TEditorDurumu{"TimeStampByDate", DamgaSutunu, "NvDGDateEdit"},
                                           TEditorDurumu{"TimeStampWith99RowsByTime", SaatDamgaSutunu, "NvDGTimeEdit"},
                                           TEditorDurumu{"ListedTimeStampHasNone", PanelDamgaSutunu, ""},
                                           TEditorDurumu{"MemoHasNone", NotSutunu, ""},
                                           TEditorDurumu{"BooleanHasTheCheckBox", AktifSutunu, "NvDGCheckBox"}),
                         [](const ::testing::TestParamInfo<TEditorDurumu>& bilgi) {
                             return std::string(bilgi.param.Ad);
                         });

struct TTusDurumu {
    const char* Ad;
    int Sutun;
    int Tus;
    int SonrakiSatir;
    int SonrakiSutun;
    QDateTime Beklenen; // the first record's value after the key
};

void PrintTo(const TTusDurumu& d, std::ostream* os) {
    *os << d.Ad;
}

class NvDGDateEditTusTest : public NvDGDateEditTest, public ::testing::WithParamInterface<TTusDurumu> {};

TEST_P(NvDGDateEditTusTest, KeyWritesTheTypedValueAndGivesTheGridTheFocusAndTheMove) {
    const TTusDurumu& d = GetParam();
    HucreSec(0, d.Sutun);
    QTest::keyClick(Grid->Gorunum(), Qt::Key_F2);
    QAbstractSpinBox* editor = d.Sutun == GunSutunu || d.Sutun == DamgaSutunu
                                   ? static_cast<QAbstractSpinBox*>(Grid->DateEdit())
                                   : static_cast<QAbstractSpinBox*>(Grid->TimeEdit());
    ASSERT_TRUE(editor->hasFocus()) << "F2 focuses the editor";
    if (editor == Grid->DateEdit()) {
        Grid->DateEdit()->setDate(QDate(2027, 1, 15));
    } else {
        Grid->TimeEdit()->setTime(QTime(17, 45));
    }
    EXPECT_EQ(Tablo.State(), TTabloDurumu::Edit) << "changing the value starts editing";

    QTest::keyClick(editor, Qt::Key(d.Tus));
    EXPECT_TRUE(Grid->Gorunum()->hasFocus());
    EXPECT_EQ(Grid->Gorunum()->currentIndex().row(), d.SonrakiSatir);
    EXPECT_EQ(Grid->SelectedIndex(), d.SonrakiSutun);
    EXPECT_EQ(Deger(0, Tablo.AlanTanimi(d.Sutun).Ad), d.Beklenen);
}

INSTANTIATE_TEST_SUITE_P(
    NvDGDateEdit, NvDGDateEditTusTest,
    ::testing::Values(TTusDurumu{"TabInTheDateEditorMovesToTheNextColumn", GunSutunu, Qt::Key_Tab, 0, SaatSutunu,
                                 QDateTime(QDate(2027, 1, 15), QTime(0, 0))},
                      TTusDurumu{"EnterInTheDateEditorMovesToTheNextColumn", GunSutunu, Qt::Key_Return, 0, SaatSutunu,
                                 QDateTime(QDate(2027, 1, 15), QTime(0, 0))},
                      TTusDurumu{"DownInTheDateEditorPostsAndMovesDown", GunSutunu, Qt::Key_Down, 1, GunSutunu,
                                 QDateTime(QDate(2027, 1, 15), QTime(0, 0))},
                      TTusDurumu{"DateEditorKeepsTheTimeOfATimeStamp", DamgaSutunu, Qt::Key_Tab, 0, SaatDamgaSutunu,
                                 QDateTime(QDate(2027, 1, 15), QTime(14, 5))},
                      TTusDurumu{"EnterInTheTimeEditorMovesToTheNextColumn", SaatSutunu, Qt::Key_Enter, 0, DamgaSutunu,
                                 QDateTime(QDate(1899, 12, 30), QTime(17, 45))},
                      TTusDurumu{"DownInTheTimeEditorPostsAndMovesDown", SaatSutunu, Qt::Key_Down, 1, SaatSutunu,
                                 QDateTime(QDate(1899, 12, 30), QTime(17, 45))},
                      TTusDurumu{"TimeEditorKeepsTheDayOfATimeStamp", SaatDamgaSutunu, Qt::Key_Tab, 0, PanelDamgaSutunu,
                                 QDateTime(QDate(2026, 12, 30), QTime(17, 45))}),
    [](const ::testing::TestParamInfo<TTusDurumu>& bilgi) { return std::string(bilgi.param.Ad); });

TEST_F(NvDGDateEditTest, UpInAnEditorGoesBackToTheGridWithTheKeyAndAnUntouchedValueWritesNothing) {
    HucreSec(1, SaatSutunu);
    QTest::keyClick(Grid->Gorunum(), Qt::Key_F2);
    ASSERT_TRUE(Grid->TimeEdit()->hasFocus());
    QTest::keyClick(Grid->TimeEdit(), Qt::Key_Up);
    EXPECT_TRUE(Grid->Gorunum()->hasFocus());
    EXPECT_EQ(Grid->Gorunum()->currentIndex().row(), 0);
    EXPECT_EQ(Tablo.State(), TTabloDurumu::Browse);
    EXPECT_EQ(Deger(1, u"SAAT"_s), QDateTime(QDate(1899, 12, 30), QTime(15, 5)));
}

TEST_F(NvDGDateEditTest, TypingOnADateCellGivesTheCharacterToTheEditorAndNotToTheGrid) {
    HucreSec(0, GunSutunu);
    QTest::keyClick(Grid->Gorunum(), Qt::Key_0, Qt::NoModifier);
    EXPECT_TRUE(Grid->DateEdit()->hasFocus());
    QTest::keyClicks(Grid->DateEdit(), u"5"_s);
    QTest::keyClick(Grid->DateEdit(), Qt::Key_Tab);
    EXPECT_EQ(Deger(0, u"GUN"_s), QDateTime(QDate(2026, 12, 5), QTime(0, 0))) << "the typed day was \"05\"";
    EXPECT_EQ(Grid->SelectedIndex(), SaatSutunu);
}

TEST_F(NvDGDateEditTest, DateZeroClearsTheFieldAndAnEmptyFieldShowsBlank) {
    HucreSec(0, DamgaSutunu);
    QTest::keyClick(Grid->Gorunum(), Qt::Key_F2);
    Grid->DateEdit()->setDate(Grid->DateEdit()->minimumDate());
    QTest::keyClick(Grid->DateEdit(), Qt::Key_Tab);
    Tablo.Post();
    EXPECT_TRUE(Tablo.FieldByName(u"DAMGA"_s).IsNull());

    HucreSec(0, DamgaSutunu);
    EXPECT_EQ(Grid->DateEdit()->text().trimmed(), QString());
    HucreSec(1, DamgaSutunu);
    EXPECT_EQ(Grid->DateEdit()->text(), u"31.12.2026"_s);
}

TEST_F(NvDGDateEditTest, EditorWritesNothingOnceTheTableLeftEditing) {
    HucreSec(0, GunSutunu);
    QTest::keyClick(Grid->Gorunum(), Qt::Key_F2);
    Grid->DateEdit()->setDate(QDate(2030, 3, 3));
    ASSERT_EQ(Tablo.State(), TTabloDurumu::Edit);
    const QSignalBlocker sessiz(&Kaynak); // the cancel must not refresh the editor
    Tablo.Cancel();
    QTest::keyClick(Grid->DateEdit(), Qt::Key_Tab);
    EXPECT_EQ(Tablo.State(), TTabloDurumu::Browse);
    EXPECT_EQ(Deger(0, u"GUN"_s), QDateTime(QDate(2026, 12, 30), QTime(0, 0)));
}

TEST_F(NvDGDateEditTest, ReadOnlyGridShowsNoEditorAndF2TypingAndDoubleClicksDoNothing) {
    Grid->SetReadOnly(true);
    for (const int sutun : {GunSutunu, SaatSutunu, DamgaSutunu, SaatDamgaSutunu, PanelDamgaSutunu, AdSutunu}) {
        HucreSec(0, sutun);
        EXPECT_FALSE(Grid->DateEdit()->isVisible());
        EXPECT_FALSE(Grid->TimeEdit()->isVisible());
        QTest::keyClick(Grid->Gorunum(), Qt::Key_F2);
        QTest::keyClick(Grid->Gorunum(), Qt::Key_1);
        QTest::mouseDClick(Grid->Gorunum()->viewport(), Qt::LeftButton, {}, HucreOrtasi(0, sutun));
        EXPECT_TRUE(Grid->Gorunum()->hasFocus()) << sutun;
        EXPECT_EQ(Grid->SelectedIndex(), sutun);
        EXPECT_EQ(Tablo.State(), TTabloDurumu::Browse);
    }
    const TK_NvRxDBGridGenelF* form = TK_NvRxDBGridGenelF::Varsa();
    EXPECT_TRUE(form == nullptr || (!form->PanelBLOB->isVisible() && !form->TarihPenceresi->isVisible()));
}

// The memo panel and the date-and-time panel of the grid's popup form.
class PanelTest : public NvDGDateEditTest {
protected:
    void SetUp() override {
        NvDGDateEditTest::SetUp();
        ASSERT_TRUE(Klasor.isValid());
        Genel = std::make_unique<TNvZendorGenelCmp>(Klasor.path() + u'/');
        Grid->GenelCmp = Genel.get();
    }
    TK_NvRxDBGridGenelF& Form() const { return *TK_NvRxDBGridGenelF::Varsa(); }
    QString BoyutDosyasi() const { return Genel->IniDizini() + u"DenemeF_NVRXDBGrid9_NOTU.ini"_s; }

    QTemporaryDir Klasor;
    std::unique_ptr<TNvZendorGenelCmp> Genel;
};

TEST_F(PanelTest, DoubleClickOnAMemoOpensTheBoundPanelInTheSizeOfItsFileAndWritesTextAndSizeBack) {
    ASSERT_TRUE(PanelBoyutuYaz(BoyutDosyasi(), QSize(400, 210)).Basarili);
    HucreSec(1, NotSutunu);
    QTest::mouseDClick(Grid->Gorunum()->viewport(), Qt::LeftButton, {}, HucreOrtasi(1, NotSutunu));
    ASSERT_NE(TK_NvRxDBGridGenelF::Varsa(), nullptr);
    QWidget* panel = Form().PanelBLOB;
    ASSERT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->windowTitle(), u"Başlık NOTU"_s);
    EXPECT_EQ(panel->size(), QSize(400, 210));
    EXPECT_EQ(Form().DBMemoBLOB->toPlainText(), u"satır 1\nsatır 2"_s);
    EXPECT_FALSE(Form().DBMemoBLOB->isReadOnly());

    Form().DBMemoBLOB->setPlainText(u"yeni not"_s);
    panel->resize(420, 230);
    QTest::mouseClick(Form().BtnBLOBTamam, Qt::LeftButton);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(Tablo.State(), TTabloDurumu::Edit);
    EXPECT_EQ(Tablo.FieldByName(u"NOTU"_s).AsString(), u"yeni not"_s);
    QSize okunan(1, 1);
    PanelBoyutuOku(BoyutDosyasi(), okunan);
    EXPECT_EQ(okunan, QSize(420, 230));
}

TEST_F(PanelTest, MemoPanelOfAReadOnlyGridIsReadOnlyAndEscClosesIt) {
    Grid->SetReadOnly(true);
    HucreSec(0, NotSutunu);
    QTest::mouseDClick(Grid->Gorunum()->viewport(), Qt::LeftButton, {}, HucreOrtasi(0, NotSutunu));
    ASSERT_NE(TK_NvRxDBGridGenelF::Varsa(), nullptr);
    ASSERT_TRUE(Form().PanelBLOB->isVisible());
    EXPECT_EQ(Form().PanelBLOB->size(), QSize(335, 153)) << "no size file yet: the designed size";
    EXPECT_TRUE(Form().DBMemoBLOB->isReadOnly());
    QTest::keyClick(Form().DBMemoBLOB, Qt::Key_Escape);
    EXPECT_FALSE(Form().PanelBLOB->isVisible());
    EXPECT_EQ(Tablo.State(), TTabloDurumu::Browse);
    QSize okunan(1, 1);
    PanelBoyutuOku(BoyutDosyasi(), okunan);
    EXPECT_EQ(okunan, QSize(335, 153));
}

TEST_F(PanelTest, F2OnAListedTimeStampOpensTheDateAndTimePanelWhoseOkWritesBothParts) {
    HucreSec(0, PanelDamgaSutunu);
    QTest::keyClick(Grid->Gorunum(), Qt::Key_7);
    EXPECT_TRUE(TK_NvRxDBGridGenelF::Varsa() == nullptr || !Form().TarihPenceresi->isVisible())
        << "typing opens it only while the record is being edited";

    QTest::keyClick(Grid->Gorunum(), Qt::Key_F2);
    ASSERT_NE(TK_NvRxDBGridGenelF::Varsa(), nullptr);
    ASSERT_TRUE(Form().TarihPenceresi->isVisible());
    EXPECT_EQ(Form().TarihPenceresi->windowTitle(), u"Tarihi Girişi"_s);
    EXPECT_EQ(Form().GroupDATE->title(), u"Başlık PANEL_DAMGA"_s);
    EXPECT_EQ(Form().DBDateEditDATE->date(), QDate(2026, 12, 30));
    EXPECT_EQ(Form().DBTimeEditDATE->time(), QTime(14, 5));

    Form().DBDateEditDATE->setDate(QDate(2027, 2, 1));
    Form().DBTimeEditDATE->setTime(QTime(9, 15));
    QTest::mouseClick(Form().BtnDATETamam, Qt::LeftButton);
    EXPECT_FALSE(Form().TarihPenceresi->isVisible());
    EXPECT_EQ(Tablo.FieldByName(u"PANEL_DAMGA"_s).AsDateTime(), QDateTime(QDate(2027, 2, 1), QTime(9, 15)));

    QTest::keyClick(Grid->Gorunum(), Qt::Key_7);
    EXPECT_TRUE(Form().TarihPenceresi->isVisible()) << "while editing, typing opens it too";
}

} // namespace
