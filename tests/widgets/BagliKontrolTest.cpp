#include "common/KelvarinTestYardim.h"
#include "widgets/DBEdit.h"
#include "widgets/DBOnayKutusu.h"
#include "widgets/GenelU.h"
#include "widgets/VeriKaynagi.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace {

enum { Tutar, Adet, Ad, Bayrak, Var, Sayi };

// One record behind a window with bound controls and a plain line edit to move the focus to.
class BagliKontrolTest : public ::testing::Test {
protected:
    void SetUp() override {
        Diyalog::CevaplariTemizle();
        const std::tuple<const char*, TAlanTipi, int> alanlar[] = {
            {"TUTAR", TAlanTipi::Float, 0},   {"ADET", TAlanTipi::Integer, 0}, {"AD", TAlanTipi::String, 8},
            {"BAYRAK", TAlanTipi::String, 1}, {"VAR", TAlanTipi::Boolean, 0},  {"SAYI", TAlanTipi::Integer, 0}};
        for (const auto& [ad, tip, boyut] : alanlar) {
            TAlanTanimi t;
            t.Ad = QString::fromLatin1(ad);
            t.Tip = tip;
            t.Boyut = boyut;
            Tablo.AlanEkle(t);
        }
        Tablo.FormatAyarla(Tutar, u",0.00;-,0.00"_s, u"0.00"_s);
        Tablo.Open();
        Tablo.Append();
        Tablo.Fields(Tutar).SetAsFloat(1234.5);
        Tablo.Fields(Adet).SetAsInteger(7);
        Tablo.Post();
        Diger = new QLineEdit(&Pencere);
        Pencere.setLayout(new QVBoxLayout);
        Pencere.layout()->addWidget(Diger);
    }

    void TearDown() override { Diyalog::CevaplariTemizle(); }

    template <class T> T* Ekle(T* kontrol) {
        Pencere.layout()->addWidget(kontrol);
        return kontrol;
    }
    TDBEdit* Editor(int alan) { return Ekle(new TDBEdit(&Kaynak, Tablo.Fields(alan), &Pencere)); }
    TDBOnayKutusu* Kutu(int alan) { return Ekle(new TDBOnayKutusu(u"Kutu"_s, &Kaynak, Tablo.Fields(alan), &Pencere)); }

    void Ac() {
        Pencere.show();
        QApplication::setActiveWindow(&Pencere);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Pencere));
    }

    // Focuses the editor, which selects its text, and types over it.
    void Yaz(TDBEdit* e, const QString& metin) {
        e->setFocus();
        ASSERT_TRUE(e->hasFocus());
        if (metin.isEmpty()) {
            QTest::keyClick(e, Qt::Key_Backspace);
        } else {
            QTest::keyClicks(e, metin);
        }
    }

    TBellekTablo Tablo{u"Bagli_T"_s};
    TVeriKaynagi Kaynak{Tablo};
    QWidget Pencere;
    QLineEdit* Diger = nullptr;
};

struct TYazilan {
    const char* Ad;
    const char* Metin;
    std::optional<double> Deger;
};

class BagliEditorYazmaTest : public BagliKontrolTest, public ::testing::WithParamInterface<TYazilan> {};

// Typing only starts an edit; what was typed reaches the record when the table posts, even with the focus
// still in the editor.
TEST_P(BagliEditorYazmaTest, WritesWhatWasTypedWhenTheTablePosts) {
    TDBEdit* e = Editor(Tutar);
    Ac();
    Yaz(e, QString::fromUtf8(GetParam().Metin));
    EXPECT_EQ(Tablo.State(), TTabloDurumu::Edit);
    EXPECT_EQ(Tablo.Fields(Tutar).AsFloat(), 1234.5) << "nothing is written while typing";

    Tablo.Post();
    EXPECT_EQ(Tablo.State(), TTabloDurumu::Browse);
    const TDeger& kayitli = Tablo.Deger(0, Tutar);
    EXPECT_EQ(kayitli.Bos, !GetParam().Deger.has_value());
    if (GetParam().Deger) {
        EXPECT_EQ(kayitli.Sayi, *GetParam().Deger);
    }
    EXPECT_TRUE(e->hasFocus());
    EXPECT_FALSE(e->Degisti());
}

INSTANTIATE_TEST_SUITE_P(Metinler, BagliEditorYazmaTest,
                         ::testing::Values(TYazilan{"TurkishSeparators", "10.000,50", 10000.5},
                                           TYazilan{"APlainDecimalPoint", "10000.5", 10000.5},
                                           TYazilan{"DigitGroupsOnly", "10.000", 10000},
                                           TYazilan{"ANegativeAmount", "-3", -3},
                                           TYazilan{"SpacesAround", " 42,25 ", 42.25},
                                           TYazilan{"NothingEmptiesTheField", "", std::nullopt}),
                         [](const auto& bilgi) { return std::string(bilgi.param.Ad); });

TEST_F(BagliKontrolTest, AnEditorShowsTheDisplayFormatUnfocusedAndTheEditFormatFocused) {
    TDBEdit* e = Editor(Tutar);
    TDBEdit* adet = Editor(Adet);
    Ac();
    Diger->setFocus();
    EXPECT_EQ(e->text(), u"1.234,50"_s) << "the field's display format";
    EXPECT_EQ(adet->text(), u"7"_s);
    EXPECT_EQ(e->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);

    e->SetDisplayFormat(u"0.000"_s);
    EXPECT_EQ(e->text(), u"1234,500"_s) << "the editor's own display format comes first";
    e->setFocus();
    EXPECT_EQ(e->text(), u"1234,50"_s) << "the field's edit format";
    EXPECT_EQ(e->selectedText(), e->text());

    // A change made by the program shows at once, in the format of the moment.
    Tablo.Edit();
    Tablo.Fields(Tutar).SetAsFloat(-5000);
    EXPECT_EQ(e->text(), u"-5000,00"_s);
    Diger->setFocus();
    EXPECT_EQ(e->text(), u"-5000,000"_s);
    Tablo.Fields(Tutar).Clear();
    EXPECT_EQ(e->text(), QString());
    Tablo.Cancel();
    EXPECT_EQ(e->text(), u"1234,500"_s);
}

struct TReddedilen {
    const char* Ad;
    int Alan;
    const char* Metin;
    const char* Mesaj; // empty: the table's own message
};

class BagliEditorReddiTest : public BagliKontrolTest, public ::testing::WithParamInterface<TReddedilen> {};

// A text that is no value of the field leaves the field as it was, says why at the editor, and the editor shows
// the field's value again.
TEST_P(BagliEditorReddiTest, ARejectedTextLeavesTheFieldAndShowsItsValueAgain) {
    const TReddedilen& d = GetParam();
    TDBEdit* e = Editor(d.Alan);
    Ac();
    const TDeger once = Tablo.Deger(0, d.Alan);
    const QString onceki = e->text();
    Yaz(e, QString::fromUtf8(d.Metin));
    Diger->setFocus(); // leaving the editor writes
    EXPECT_EQ(Tablo.Fields(d.Alan).AsFloat(), once.Sayi) << "the pending record keeps the old value";
    Tablo.Post();
    EXPECT_EQ(Tablo.Deger(0, d.Alan), once);
    EXPECT_EQ(e->text(), onceki);
    EXPECT_FALSE(e->Degisti());
    const Diyalog::TGosterilen mesaj = Diyalog::SonGosterilen();
    EXPECT_TRUE(mesaj.Balon);
    if (*d.Mesaj != 0) {
        EXPECT_EQ(mesaj.Metin, QString::fromUtf8(d.Mesaj));
    } else {
        EXPECT_FALSE(mesaj.Metin.isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Metinler, BagliEditorReddiTest,
    ::testing::Values(TReddedilen{"NotANumber", Tutar, "12a", "'12a' geçerli bir sayı değil."},
                      TReddedilen{"TwoDecimalCommas", Tutar, "1,2,3", "'1,2,3' geçerli bir sayı değil."},
                      TReddedilen{"BeyondTheRangeOfADouble", Tutar, "1e999", "'1e999' geçerli bir sayı değil."},
                      TReddedilen{"BeyondTheRangeOfAnInteger", Adet, "3000000000", ""}),
    [](const auto& bilgi) { return std::string(bilgi.param.Ad); });

TEST_F(BagliKontrolTest, EscUndoesTheTypingAndWritesNothing) {
    TDBEdit* e = Editor(Tutar);
    Ac();
    Yaz(e, u"999"_s);
    QTest::keyClick(e, Qt::Key_Escape);
    EXPECT_EQ(e->text(), u"1234,50"_s);
    EXPECT_FALSE(e->Degisti());
    Tablo.Post();
    EXPECT_EQ(Tablo.Fields(Tutar).AsFloat(), 1234.5);
}

TEST_F(BagliKontrolTest, AStringEditorKeepsToTheFieldsSize) {
    TDBEdit* e = Editor(Ad);
    Ac();
    Yaz(e, u"Uzun bir grup adi"_s);
    Tablo.Post();
    EXPECT_EQ(Tablo.Fields(Ad).AsString(), u"Uzun bir"_s);
}

enum class TDegisiklik { Fare, Bosluk };

struct TKutuDurumu {
    const char* Ad;
    int Alan;
    TDegisiklik Nasil;
    const char* Acik;   // the field's text once checked
    const char* Kapali; // and once cleared again
};

class BagliKutuTest : public BagliKontrolTest, public ::testing::WithParamInterface<TKutuDurumu> {
protected:
    void Degistir(TDBOnayKutusu* kutu) {
        if (GetParam().Nasil == TDegisiklik::Fare) {
            QTest::mouseClick(kutu, Qt::LeftButton, {}, QPoint(8, kutu->height() / 2));
        } else {
            kutu->setFocus();
            QTest::keyClick(kutu, Qt::Key_Space);
        }
    }
};

// Every change the user makes goes into the record at once, in the field's own form.
TEST_P(BagliKutuTest, WritesEveryChangeTheUserMakesInTheFieldsForm) {
    const TKutuDurumu& d = GetParam();
    TDBOnayKutusu* kutu = Kutu(d.Alan);
    Ac();
    ASSERT_FALSE(kutu->isChecked()) << "an empty field reads off";

    Degistir(kutu);
    EXPECT_TRUE(kutu->isChecked());
    EXPECT_EQ(Tablo.State(), TTabloDurumu::Edit);
    EXPECT_EQ(Tablo.Fields(d.Alan).AsString(), QString::fromUtf8(d.Acik));
    Tablo.Post();
    EXPECT_EQ(Tablo.Fields(d.Alan).AsString(), QString::fromUtf8(d.Acik));
    EXPECT_TRUE(kutu->isChecked());

    Degistir(kutu);
    EXPECT_FALSE(kutu->isChecked());
    EXPECT_EQ(Tablo.Fields(d.Alan).AsString(), QString::fromUtf8(d.Kapali));
    Tablo.Post();
    EXPECT_EQ(Tablo.Deger(0, d.Alan).Bos, false) << "off is a value, not an empty field";
}

INSTANTIATE_TEST_SUITE_P(Degisiklikler, BagliKutuTest,
                         ::testing::Values(TKutuDurumu{"BooleanByMouse", Var, TDegisiklik::Fare, "True", "False"},
                                           TKutuDurumu{"BooleanBySpace", Var, TDegisiklik::Bosluk, "True", "False"},
                                           TKutuDurumu{"FlagByMouse", Bayrak, TDegisiklik::Fare, "1", "0"},
                                           TKutuDurumu{"FlagBySpace", Bayrak, TDegisiklik::Bosluk, "1", "0"},
                                           TKutuDurumu{"IntegerByMouse", Sayi, TDegisiklik::Fare, "1", "0"},
                                           TKutuDurumu{"IntegerBySpace", Sayi, TDegisiklik::Bosluk, "1", "0"}),
                         [](const auto& bilgi) { return std::string(bilgi.param.Ad); });

TEST_F(BagliKontrolTest, ACheckBoxFollowsTheRecord) {
    TDBOnayKutusu* bayrak = Kutu(Bayrak);
    TDBOnayKutusu* sayi = Kutu(Sayi);
    Ac();
    Tablo.Edit();
    Tablo.Fields(Bayrak).SetAsString(u"1"_s);
    Tablo.Fields(Sayi).SetAsInteger(1);
    EXPECT_TRUE(bayrak->isChecked());
    EXPECT_TRUE(sayi->isChecked());
    Tablo.Fields(Sayi).SetAsInteger(2);
    EXPECT_FALSE(sayi->isChecked()) << "only 1 is on";
    Tablo.Cancel();
    EXPECT_FALSE(bayrak->isChecked());
    EXPECT_FALSE(sayi->isChecked());
}

} // namespace
