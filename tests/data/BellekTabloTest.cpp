#include "data/BellekTablo.h"
#include "common/KelvarinTestYardim.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <utility>

using namespace Qt::Literals::StringLiterals;

static void PrintTo(const TDeger& d, std::ostream* os) {
    if (d.Bos)
        *os << "<empty>";
    else
        *os << d.Sayi << " \"" << d.Metin.toStdString() << '"';
}

namespace {

// Writes down what the table tells its observers; KaydiGuncelle stands in for a bound editor's pending input.
class TKayitciGozlemci : public TTabloGozlemci {
public:
    QStringList Olaylar;
    std::function<void()> BekleyenGirdi;

    void AlanDegisti(int alan) override { Olaylar << u"Alan %1"_s.arg(alan); }
    void ImlecDegisti() override { Olaylar << u"Imlec"_s; }
    void DurumDegisti() override { Olaylar << u"Durum"_s; }
    void TabloDegisti() override { Olaylar << u"Tablo"_s; }
    void KaydiGuncelle() override {
        if (BekleyenGirdi)
            BekleyenGirdi();
    }
    QStringList Al() { return std::exchange(Olaylar, {}); }
};

TAlanTanimi Tanim(const QString& ad, TAlanTipi tip, int boyut = 0, bool zorunlu = false) {
    TAlanTanimi t;
    t.Ad = ad;
    t.Tip = tip;
    t.Boyut = boyut;
    t.Required = zorunlu;
    return t;
}

class BellekTabloTest : public testing::Test {
protected:
    BellekTabloTest() {
        SAYI = T.AlanEkle(Tanim(u"SAYI"_s, TAlanTipi::Float));
        TAM = T.AlanEkle(Tanim(u"TAM"_s, TAlanTipi::Integer));
        BAYRAK = T.AlanEkle(Tanim(u"BAYRAK"_s, TAlanTipi::Boolean));
        AD = T.AlanEkle(Tanim(u"AD"_s, TAlanTipi::String, 5));
        KOD = T.AlanEkle(Tanim(u"KOD"_s, TAlanTipi::String, 3, true));
        T.Open();
    }

    // Appends and posts a record with the required code filled.
    void Ekle(const QString& ad, double sayi) {
        T.Append();
        AD.SetAsString(ad);
        SAYI.SetAsFloat(sayi);
        KOD.SetAsString(u"K"_s);
        T.Post();
    }

    QStringList Adlar() {
        QStringList adlar;
        for (int k = 0; k < T.RecordCount(); ++k)
            adlar << T.Deger(k, AD.Index()).Metin;
        return adlar;
    }

    TBellekTablo T{u"Deneme"_s};
    TAlan SAYI, TAM, BAYRAK, AD, KOD;
};

TEST_F(BellekTabloTest, EmptyFieldsReadAsZeroEmptyTextAndFalse) {
    T.Append();
    for (const TAlan& alan : {SAYI, TAM, BAYRAK, AD}) {
        SCOPED_TRACE(alan.FieldName().toStdString());
        EXPECT_TRUE(alan.IsNull());
        EXPECT_EQ(alan.AsFloat(), 0.0);
        EXPECT_EQ(alan.AsInteger(), 0);
        EXPECT_EQ(alan.AsString(), QString());
        EXPECT_FALSE(alan.AsBoolean());
        EXPECT_FALSE(alan.Value().isValid());
    }
}

TEST_F(BellekTabloTest, FieldOfATableWithoutRecordsReadsEmpty) {
    EXPECT_TRUE(SAYI.IsNull());
    EXPECT_EQ(SAYI.AsFloat(), 0.0);
    T.Close();
    EXPECT_EQ(AD.AsString(), QString());
}

TEST_F(BellekTabloTest, StringValueIsCutToTheFieldSize) {
    T.Append();
    const struct {
        const char* Ad;
        std::function<void()> Yaz;
        QString Beklenen;
    } durumlar[] = {
        {"text", [&] { AD.SetAsString(u"ÇIRAKLAR"_s); }, u"ÇIRAK"_s},
        {"integer", [&] { AD.SetAsInteger(1234567); }, u"12345"_s},
        {"float", [&] { AD.SetAsFloat(3.14159); }, u"3.141"_s},
        {"variant", [&] { AD.SetValue(u"abcdefgh"_s); }, u"abcde"_s},
        {"exact size", [&] { AD.SetAsString(u"abcde"_s); }, u"abcde"_s},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.Ad);
        d.Yaz();
        EXPECT_EQ(AD.AsString(), d.Beklenen);
    }
}

TEST_F(BellekTabloTest, WritingAFieldOutsideEditOrInsertStateFails) {
    Ekle(u"a"_s, 1);
    EXPECT_THROW(SAYI.SetAsFloat(2), EVeriHatasi);
    EXPECT_THROW(AD.SetAsString(u"b"_s), EVeriHatasi);
    EXPECT_THROW(SAYI.Clear(), EVeriHatasi);
    EXPECT_EQ(SAYI.AsFloat(), 1.0);
    EXPECT_EQ(AD.AsString(), u"a"_s);
    EXPECT_EQ(T.State(), TTabloDurumu::Browse);

    T.Close();
    EXPECT_THROW(SAYI.SetAsFloat(2), EVeriHatasi);
}

TEST_F(BellekTabloTest, PostRefusesAnEmptyRequiredFieldNamingIt) {
    T.Append();
    AD.SetAsString(u"a"_s);
    try {
        T.Post();
        FAIL() << "Post stored a record without KOD";
    } catch (const EVeriHatasi& hata) {
        EXPECT_EQ(hata.Mesaj(), u"Field 'KOD' must have a value"_s);
    }
    EXPECT_EQ(T.State(), TTabloDurumu::Insert) << "the record stays open for the missing value";
    EXPECT_EQ(T.RecordCount(), 0);

    KOD.SetAsString(u"K"_s);
    T.Post();
    EXPECT_EQ(T.RecordCount(), 1);

    T.Edit();
    KOD.Clear();
    EXPECT_THROW(T.Post(), EVeriHatasi);
    T.Cancel();
    EXPECT_EQ(KOD.AsString(), u"K"_s);
}

// Every way of moving the cursor commits a changed record and drops an untouched new one.
TEST_F(BellekTabloTest, MovingTheCursorPostsAModifiedRecordAndCancelsAnUnmodifiedInsert) {
    const struct {
        const char* Ad;
        std::function<void(TBellekTablo&)> Hareket;
    } hareketler[] = {
        {"First", [](TBellekTablo& t) { t.First(); }},
        {"Next", [](TBellekTablo& t) { t.Next(); }},
        {"Prior", [](TBellekTablo& t) { t.Prior(); }},
        {"Last", [](TBellekTablo& t) { t.Last(); }},
        {"RecNo", [](TBellekTablo& t) { t.RecNoAyarla(1); }},
        {"Locate", [](TBellekTablo& t) { t.Locate(u"AD"_s, u"yok"_s); }},
        {"Append", [](TBellekTablo& t) { t.Append(); }},
        {"Insert", [](TBellekTablo& t) { t.Insert(); }},
        {"CheckBrowseMode", [](TBellekTablo& t) { t.CheckBrowseMode(); }},
    };
    for (const auto& h : hareketler) {
        SCOPED_TRACE(h.Ad);
        T.EmptyTable();
        Ekle(u"a"_s, 1);
        Ekle(u"b"_s, 2);

        T.RecNoAyarla(2);
        T.Edit();
        SAYI.SetAsFloat(20);
        h.Hareket(T);
        T.Cancel();
        EXPECT_EQ(T.Deger(1, SAYI.Index()).Sayi, 20.0) << "modified edit is posted";

        T.Append();
        h.Hareket(T);
        T.Cancel();
        EXPECT_EQ(T.RecordCount(), 2) << "unmodified insert is cancelled";

        T.Append();
        AD.SetAsString(u"c"_s);
        KOD.SetAsString(u"K"_s);
        h.Hareket(T);
        T.Cancel();
        EXPECT_EQ(Adlar(), (QStringList{u"a"_s, u"b"_s, u"c"_s})) << "modified insert is posted";
    }
}

TEST_F(BellekTabloTest, CancelledInsertReturnsToTheRecordThatWasCurrent) {
    Ekle(u"a"_s, 1);
    Ekle(u"b"_s, 2);
    Ekle(u"c"_s, 3);
    T.RecNoAyarla(2);
    T.Insert();
    EXPECT_EQ(T.RecNo(), 2);
    T.Cancel();
    EXPECT_EQ(T.RecNo(), 2);
    EXPECT_EQ(AD.AsString(), u"b"_s);

    T.Append();
    AD.SetAsString(u"x"_s);
    T.Cancel();
    EXPECT_EQ(AD.AsString(), u"b"_s);
    EXPECT_EQ(T.RecordCount(), 3);
}

TEST_F(BellekTabloTest, InsertedRecordTakesThePlaceOfTheCurrentOne) {
    Ekle(u"a"_s, 1);
    Ekle(u"c"_s, 3);
    T.RecNoAyarla(2);
    T.Insert();
    AD.SetAsString(u"b"_s);
    KOD.SetAsString(u"K"_s);
    T.Post();
    EXPECT_EQ(Adlar(), (QStringList{u"a"_s, u"b"_s, u"c"_s}));
    EXPECT_EQ(T.RecNo(), 2);
    EXPECT_EQ(AD.AsString(), u"b"_s);
}

TEST_F(BellekTabloTest, EditOnAnEmptyTableInserts) {
    int eklendi = 0;
    int duzenlendi = 0;
    T.AfterInsert = [&](TBellekTablo&) { ++eklendi; };
    T.AfterEdit = [&](TBellekTablo&) { ++duzenlendi; };

    T.Edit();
    EXPECT_EQ(T.State(), TTabloDurumu::Insert);
    EXPECT_EQ(eklendi, 1);
    EXPECT_EQ(duzenlendi, 0);

    AD.SetAsString(u"a"_s);
    KOD.SetAsString(u"K"_s);
    T.Post();
    T.Edit();
    T.Edit();
    EXPECT_EQ(T.State(), TTabloDurumu::Edit);
    EXPECT_EQ(duzenlendi, 1) << "a second Edit while editing is no new edit";
    EXPECT_EQ(eklendi, 1);
}

TEST_F(BellekTabloTest, LocateIsExactAndCaseSensitiveAndKeepsTheCursorWhenNothingMatches) {
    Ekle(u"Ali"_s, 1.5);
    Ekle(u"ali"_s, 2.5);
    Ekle(u"Alim"_s, 3);
    T.Append();
    KOD.SetAsString(u"K"_s);
    TAM.SetAsInteger(7);
    T.Post();

    const struct {
        const char* Ad;
        QString Alan;
        QVariant Deger;
        int Kayit; // 0: not found
    } durumlar[] = {
        {"text in its own case", u"AD"_s, u"ali"_s, 2},
        {"first of several matches", u"KOD"_s, u"K"_s, 1},
        {"text in another case", u"AD"_s, u"ALI"_s, 0},
        {"prefix", u"AD"_s, u"Al"_s, 0},
        {"float", u"SAYI"_s, 2.5, 2},
        {"float close to a value", u"SAYI"_s, 2.5000001, 0},
        {"integer", u"TAM"_s, 7, 4},
        {"number given as text", u"SAYI"_s, u"3"_s, 3},
        {"text that is no number", u"SAYI"_s, u"abc"_s, 0},
        {"empty value", u"AD"_s, QVariant(), 4},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.Ad);
        T.RecNoAyarla(3);
        EXPECT_EQ(T.Locate(d.Alan, d.Deger), d.Kayit != 0);
        EXPECT_EQ(T.RecNo(), d.Kayit != 0 ? d.Kayit : 3);
    }
}

TEST_F(BellekTabloTest, WalkingFromFirstUntilEofVisitsEveryRecordOnce) {
    QStringList gezilen;
    for (T.First(); !T.Eof(); T.Next())
        gezilen << AD.AsString();
    EXPECT_EQ(gezilen, QStringList());

    Ekle(u"a"_s, 1);
    Ekle(u"b"_s, 2);
    Ekle(u"c"_s, 3);
    for (T.First(); !T.Eof(); T.Next())
        gezilen << AD.AsString();
    EXPECT_EQ(gezilen, (QStringList{u"a"_s, u"b"_s, u"c"_s}));
    EXPECT_EQ(T.RecNo(), 3) << "Next at the end stays on the last record";

    gezilen.clear();
    for (T.Last(); !T.Bof(); T.Prior())
        gezilen << AD.AsString();
    EXPECT_EQ(gezilen, (QStringList{u"c"_s, u"b"_s, u"a"_s}));
}

TEST_F(BellekTabloTest, ObserversAreToldOfFieldCursorStateAndTableChanges) {
    Ekle(u"a"_s, 1);
    Ekle(u"b"_s, 2);
    T.First();
    TKayitciGozlemci g;
    T.GozlemciEkle(&g);

    T.Edit();
    EXPECT_EQ(g.Al(), QStringList{u"Durum"_s});
    SAYI.SetAsFloat(5);
    EXPECT_EQ(g.Al(), QStringList{u"Alan 0"_s});
    T.Post();
    const QStringList post = g.Al();
    EXPECT_TRUE(post.contains(u"Durum"_s) && post.contains(u"Tablo"_s)) << post.join(u' ').toStdString();
    T.Next();
    EXPECT_EQ(g.Al(), QStringList{u"Imlec"_s});
    T.EmptyTable();
    EXPECT_EQ(g.Al(), QStringList{u"Tablo"_s});

    T.GozlemciCikar(&g);
    Ekle(u"c"_s, 3);
    EXPECT_EQ(g.Al(), QStringList());
}

TEST_F(BellekTabloTest, DisabledControlsHearNothingAndOneTableChangeWhenEnabledAgain) {
    Ekle(u"a"_s, 1);
    TKayitciGozlemci g;
    T.GozlemciEkle(&g);

    T.DisableControls();
    T.DisableControls();
    Ekle(u"b"_s, 2);
    T.First();
    T.Edit();
    SAYI.SetAsFloat(9);
    T.Next();
    T.EmptyTable();
    T.EnableControls();
    EXPECT_TRUE(T.ControlsDisabled()) << "disabling nests";
    EXPECT_EQ(g.Al(), QStringList());

    T.EnableControls();
    EXPECT_FALSE(T.ControlsDisabled());
    EXPECT_EQ(g.Al(), QStringList{u"Tablo"_s});

    T.EnableControls();
    Ekle(u"c"_s, 3);
    EXPECT_FALSE(g.Al().isEmpty()) << "an extra EnableControls leaves the controls enabled";
}

// What a bound editor holds but has not written yet goes into the record before it is stored.
TEST_F(BellekTabloTest, PendingEditorInputIsWrittenBeforeThePostAndCountsAsAChange) {
    Ekle(u"a"_s, 1);
    Ekle(u"b"_s, 2);
    TKayitciGozlemci editor;
    editor.BekleyenGirdi = [&] { SAYI.SetAsFloat(42); };
    T.GozlemciEkle(&editor);

    T.First();
    T.Edit();
    T.Post();
    EXPECT_EQ(T.Deger(0, SAYI.Index()).Sayi, 42.0);

    T.Last();
    T.Edit();
    T.First();
    EXPECT_EQ(T.Deger(1, SAYI.Index()).Sayi, 42.0) << "an edit the editor changed is posted, not cancelled";
}

TEST_F(BellekTabloTest, CalculatedFieldIsFilledWhenARecordIsReadOrChanged) {
    TBellekTablo t(u"Hesap"_s);
    const TAlan a = t.AlanEkle(Tanim(u"A"_s, TAlanTipi::Float));
    const TAlan b = t.AlanEkle(Tanim(u"B"_s, TAlanTipi::Float));
    TAlanTanimi toplamTanimi = Tanim(u"TOPLAM"_s, TAlanTipi::Float);
    toplamTanimi.Calculated = true;
    const TAlan toplam = t.AlanEkle(toplamTanimi);
    t.OnCalcFields = [&](TBellekTablo&) { toplam.SetAsFloat(a.AsFloat() + b.AsFloat()); };
    t.Open();

    t.Append();
    a.SetAsFloat(1);
    EXPECT_EQ(toplam.AsFloat(), 1.0) << "while inserting";
    b.SetAsFloat(2);
    EXPECT_EQ(toplam.AsFloat(), 3.0);
    t.Post();
    EXPECT_EQ(toplam.AsFloat(), 3.0) << "after posting";
    EXPECT_EQ(t.State(), TTabloDurumu::Browse);

    t.Append();
    a.SetAsFloat(10);
    t.Post();
    t.First();
    EXPECT_EQ(toplam.AsFloat(), 3.0) << "after scrolling back";
    t.Next();
    EXPECT_EQ(toplam.AsFloat(), 10.0);

    t.Edit();
    b.SetAsFloat(5);
    EXPECT_EQ(toplam.AsFloat(), 15.0);
    t.Cancel();
    EXPECT_EQ(toplam.AsFloat(), 10.0) << "after a cancelled edit";
}

TEST_F(BellekTabloTest, RestoredRecordsReplaceTheTableAndDropAPendingEdit) {
    Ekle(u"a"_s, 1);
    Ekle(u"b"_s, 2);
    const TBellekTablo::TKayitlar onceki = T.KayitlariAl();

    T.EmptyTable();
    Ekle(u"x"_s, 9);
    T.Edit();
    SAYI.SetAsFloat(99);
    T.KayitlariGeriYukle(onceki, 1);

    EXPECT_EQ(T.State(), TTabloDurumu::Browse);
    EXPECT_EQ(T.KayitlariAl(), onceki);
    EXPECT_EQ(T.RecNo(), 2);
    EXPECT_EQ(AD.AsString(), u"b"_s);

    T.KayitlariGeriYukle(onceki, 7);
    EXPECT_EQ(T.RecNo(), 2) << "a position past the end is the last record";
    T.KayitlariGeriYukle({}, 0);
    EXPECT_EQ(T.RecordCount(), 0);
    EXPECT_EQ(T.RecNo(), 0);
}

TEST_F(BellekTabloTest, FieldsAreFoundByNameInAnyCase) {
    EXPECT_EQ(T.FindField(u"sayi"_s).Index(), SAYI.Index());
    EXPECT_FALSE(T.FindField(u"YOK"_s).Gecerli());
    EXPECT_THROW(T.FieldByName(u"YOK"_s), EVeriHatasi);
}

} // namespace
