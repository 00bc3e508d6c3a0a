#include "grid/TabloYerlesim.h"

#include "common/IniBelge.h"
#include "common/KelvarinTestYardim.h"
#include "common/Kodlama.h"
#include "grid/NVRXDBGrid.h"
#include "grid/Renkler.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

// A failed comparison of columns shows every property the layout files carry, and the titles.
static void PrintTo(const TGridSutunu& c, std::ostream* os) {
    const auto yazi = [](const QFont& f) {
        return f.family().toStdString() + ' ' + std::to_string(f.pointSize()) + (f.bold() ? " b" : "") +
               (f.italic() ? " i" : "") + (f.underline() ? " u" : "") + (f.strikeOut() ? " s" : "");
    };
    *os << '[' << c.FieldName.toStdString() << " \"" << c.TitleCaption.toStdString() << "\" " << yazi(c.TitleFont)
        << std::hex << " tfc" << c.TitleFontColor << " tc" << c.TitleColor << std::dec << " w" << c.Width
        << (c.Visible ? "" : " hidden") << std::hex << " c" << c.Color << " fc" << c.FontColor << std::dec << ' '
        << yazi(c.Font) << (c.ReadOnly ? " ro" : "") << " bs" << c.ButtonStyle << ']';
}

static void PrintTo(const TGridSutunlari& s, std::ostream* os) {
    *os << "FixedCols " << s.FixedCols;
    for (const TGridSutunu& c : s.Sutunlar) {
        *os << "\n  ";
        PrintTo(c, os);
    }
}

namespace {

QFont Yazi(const QString& aile, int punto, bool kalin = false, bool egik = false, bool alti = false,
           bool ustu = false) {
    QFont f(aile, punto);
    f.setBold(kalin);
    f.setItalic(egik);
    f.setUnderline(alti);
    f.setStrikeOut(ustu);
    return f;
}

TGridSutunu Sutun(const QString& alan, const QString& baslik, int genislik, TRenk renk, TRenk yaziRengi,
                  const QFont& yazi, bool gorunur = true) {
    TGridSutunu s;
    s.FieldName = alan;
    s.TitleCaption = baslik;
    s.TitleFont = Yazi(u"DejaVu Sans"_s, 8, true);
    s.Width = genislik;
    s.Visible = gorunur;
    s.Color = renk;
    s.FontColor = yaziRengi;
    s.Font = yazi;
    return s;
}

// Four columns in which every saved property differs from column to column and from the defaults.
TGridSutunlari Ornek() {
    TGridSutunlari s;
    s.Sutunlar = {
        Sutun(u"AY_KODU"_s, u"Ay"_s, 52, Renk::clWindow, Renk::clWindowText, Yazi(u"DejaVu Sans"_s, 9)),
        Sutun(u"NET_ODENEN"_s, u"NET ÖDENEN"_s, 90, Renk::clRed, Renk::clWhite,
              Yazi(u"DejaVu Serif"_s, 11, true, false, true, false)),
        Sutun(u"BRUT_UCRET"_s, u"Brüt Ücret"_s, 95, 0x00FFDDF3, Renk::clNavy,
              Yazi(u"DejaVu Sans Mono"_s, 10, false, true, false, true), false),
        Sutun(u"SSK_PRIMI"_s, u"SSK Primi İşçi"_s, 0, Renk::clHighlight, Renk::clHighlightText,
              Yazi(u"DejaVu Sans Condensed"_s, 12, true, true, true, true)),
    };
    s.FixedCols = 1;
    return s;
}

// Changes every saved property of every column, and the order, without touching what the files leave alone.
TGridSutunlari Bozulmus(TGridSutunlari s) {
    for (TGridSutunu& c : s.Sutunlar) {
        c.Width += 17;
        c.Visible = !c.Visible;
        c.Color = Renk::clAqua;
        c.FontColor = Renk::clMaroon;
        c.Font = Yazi(u"Bozuk"_s, 20, !c.Font.bold(), !c.Font.italic(), !c.Font.underline(), !c.Font.strikeOut());
    }
    s.Tasi(3, 0);
    s.Tasi(2, 1);
    s.FixedCols = 3;
    return s;
}

QStringList BolumAdlari(const QString& dosya) {
    const TIniBelge belge = TIniBelge::Ayristir(Kodlama::Utf8Coz(DosyaBaytlari(dosya)));
    QStringList adlar;
    for (const TIniBelge::TBolum& b : belge.Bolumler())
        adlar << b.Ad;
    return adlar;
}

QStringList Basliklar(const TGridSutunlari& s) {
    QStringList basliklar;
    for (const TGridSutunu& c : s.Sutunlar)
        basliklar << c.TitleCaption;
    return basliklar;
}

// A record of the older versions' binary layout, written as they wrote it.
QByteArray EskiKayit(const TGridSutunu& c, quint8 baslikStili, quint8 yaziStili) {
    QByteArray kayit(492, '\xCC');
    char* p = kayit.data();
    const auto kisaMetin = [&](int konum, const QString& metin) {
        const QByteArray bayt = Kodlama::Win1254Kodla(metin).first(std::min<qsizetype>(metin.size(), 50));
        p[konum] = char(bayt.size());
        std::copy(bayt.begin(), bayt.end(), p + konum + 1);
    };
    kisaMetin(0, c.TitleFont.family());
    qToLittleEndian<quint16>(quint16(c.TitleFont.pointSize()), p + 52);
    p[54] = char(baslikStili);
    qToLittleEndian<qint32>(c.TitleFontColor, p + 56);
    qToLittleEndian<qint32>(c.TitleColor, p + 60);
    kisaMetin(64, c.TitleCaption);
    kisaMetin(115, c.Font.family());
    qToLittleEndian<quint16>(quint16(c.Font.pointSize()), p + 166);
    qToLittleEndian<qint32>(c.FontColor, p + 168);
    p[172] = char(yaziStili);
    qToLittleEndian<qint32>(c.Color, p + 176);
    qToLittleEndian<qint32>(c.Width, p + 180);
    p[184] = c.Visible ? 1 : 0;
    kisaMetin(185, c.FieldName);
    p[236] = c.ReadOnly ? 1 : 0;
    p[237] = char(c.ButtonStyle);
    return kayit;
}

class TabloYerlesimTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(FKlasor.isValid()); }

    QString Yol(const QString& ad) const { return FKlasor.filePath(ad); }
    QStringList Dosyalar() const {
        return QDir(FKlasor.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
    }

    QTemporaryDir FKlasor;
    // The layout name and file of the detail window's saved layout.
    const QString Ad = Yol(u"K_BordroF_NVRXDBGrid1.ini"_s);
    const QString Agr = Yol(u"K_BordroF_NVRXDBGrid1.agr"_s);
};

TEST(TabloYerlesimDosyasi, ReplacesTheExtensionOfTheFileNameOnly) {
    EXPECT_EQ(TabloYerlesimDosyasi(u"/veri/K_BordroF_NVRXDBGrid1.ini"_s), u"/veri/K_BordroF_NVRXDBGrid1.agr"_s);
    EXPECT_EQ(TabloYerlesimDosyasi(u"/veri/K_BordroF_NVRXDBGrid1_o.ini"_s), u"/veri/K_BordroF_NVRXDBGrid1_o.agr"_s);
    EXPECT_EQ(TabloYerlesimDosyasi(u"/veri.d/Izgara"_s), u"/veri.d/Izgara.agr"_s);
    EXPECT_EQ(TabloYerlesimDosyasi(u"/veri/Izgara.a.INI"_s), u"/veri/Izgara.a.agr"_s);
}

TEST_F(TabloYerlesimTest, SavingUnderAnIniNameRemovesItAndWritesTheAgrFileInColumnOrder) {
    ASSERT_TRUE(DosyaYaziBaytlari(Ad, QByteArray(492, '\0')));
    TGridSutunlari s;
    s.Sutunlar = {
        Sutun(u"AY_KODU"_s, u"Ay"_s, 52, Renk::clWindow, Renk::clWindowText, Yazi(u"DejaVu Sans"_s, 8)),
        Sutun(u"  "_s, u"Boş alan"_s, 40, Renk::clWindow, Renk::clWindowText, Yazi(u"DejaVu Sans"_s, 8)),
        Sutun(u"NET_ÖDENEN"_s, u"NET ÖDENEN"_s, 90, Renk::clRed, 0x00FFDDF3,
              Yazi(u"DejaVu Serif"_s, 11, true, false, true, false), false),
        Sutun(u"SSK_PRIMI"_s, u"SSK"_s, 70, 0x00C0FFEE, Renk::clBlack,
              Yazi(u"DejaVu Sans Mono"_s, 10, false, true, false, true)),
    };
    s.FixedCols = 2;

    const TSonuc sonuc = TabloYerlesimKaydet(s, Ad);

    EXPECT_TRUE(sonuc.Basarili) << sonuc.Hata.toStdString();
    EXPECT_FALSE(QFileInfo::exists(Ad));
    const QByteArray beklenen = "\xEF\xBB\xBF"
                                "[AY_KODU]\r\n"
                                "INDEX=0\r\n"
                                "COLOR=clWindow\r\n"
                                "VISIBLE=1\r\n"
                                "WIDTH=52\r\n"
                                "FONT_NAME=DejaVu Sans\r\n"
                                "FONT_COLOR=clWindowText\r\n"
                                "FONT_SIZE=8\r\n"
                                "FONT_BOLD=0\r\n"
                                "FONT_ITALIC=0\r\n"
                                "FONT_UNDERLINE=0\r\n"
                                "FONT_STRIKEOUT=0\r\n"
                                "\r\n"
                                "[NET_\xC3\x96"
                                "DENEN]\r\n"
                                "INDEX=2\r\n"
                                "COLOR=clRed\r\n"
                                "VISIBLE=0\r\n"
                                "WIDTH=90\r\n"
                                "FONT_NAME=DejaVu Serif\r\n"
                                "FONT_COLOR=$00FFDDF3\r\n"
                                "FONT_SIZE=11\r\n"
                                "FONT_BOLD=1\r\n"
                                "FONT_ITALIC=0\r\n"
                                "FONT_UNDERLINE=1\r\n"
                                "FONT_STRIKEOUT=0\r\n"
                                "\r\n"
                                "[SSK_PRIMI]\r\n"
                                "INDEX=3\r\n"
                                "COLOR=$00C0FFEE\r\n"
                                "VISIBLE=1\r\n"
                                "WIDTH=70\r\n"
                                "FONT_NAME=DejaVu Sans Mono\r\n"
                                "FONT_COLOR=clBlack\r\n"
                                "FONT_SIZE=10\r\n"
                                "FONT_BOLD=0\r\n"
                                "FONT_ITALIC=1\r\n"
                                "FONT_UNDERLINE=0\r\n"
                                "FONT_STRIKEOUT=1\r\n"
                                "\r\n"
                                "[SELFGRID]\r\n"
                                "FIXEDCOLS=2\r\n"
                                "\r\n";
    EXPECT_EQ(DosyaBaytlari(Agr), beklenen);
    EXPECT_EQ(Dosyalar(), QStringList{u"K_BordroF_NVRXDBGrid1.agr"_s});
}

TEST_F(TabloYerlesimTest, OnlyALowerCaseIniExtensionMarksALegacyFile) {
    const QString buyuk = Yol(u"Izgara.INI"_s);
    const QByteArray eski(4 * 492, '\0');
    ASSERT_TRUE(DosyaYaziBaytlari(buyuk, eski));
    TGridSutunlari s = Ornek();

    ASSERT_TRUE(TabloYerlesimKaydet(s, buyuk).Basarili);
    ASSERT_TRUE(TabloYerlesimYukle(s, buyuk).Basarili);

    EXPECT_EQ(DosyaBaytlari(buyuk), eski);
    EXPECT_EQ(s, Ornek());
    EXPECT_TRUE(QFileInfo::exists(Yol(u"Izgara.agr"_s)));
}

TEST_F(TabloYerlesimTest, SaveMoveAndLoadBringsBackTheOrderAndEverySavedProperty) {
    const TGridSutunlari kayitli = Ornek();
    ASSERT_TRUE(TabloYerlesimKaydet(kayitli, Ad).Basarili);

    TGridSutunlari s = Bozulmus(kayitli);
    ASSERT_NE(s, kayitli);
    const TSonuc sonuc = TabloYerlesimYukle(s, Ad);

    EXPECT_TRUE(sonuc.Basarili) << sonuc.Hata.toStdString();
    EXPECT_EQ(s, kayitli);
    // Loading writes nothing when there is no legacy file.
    EXPECT_EQ(Dosyalar(), QStringList{u"K_BordroF_NVRXDBGrid1.agr"_s});
}

TEST_F(TabloYerlesimTest, TheGridItselfSavesAndLoadsItsColumns) {
    TNVRXDBGrid grid;
    TGridSutunlari kayitli = Ornek();
    kayitli.Sutunlar[3].Width = 33;
    grid.SetColumns(kayitli);
    kayitli = grid.Columns();
    ASSERT_TRUE(TabloYerlesimKaydet(grid, Ad).Basarili);

    grid.SetColumns(Bozulmus(kayitli));
    ASSERT_NE(grid.Columns(), kayitli);
    EXPECT_TRUE(TabloYerlesimYukle(grid, Ad).Basarili);

    EXPECT_EQ(grid.Columns(), kayitli);
}

TEST_F(TabloYerlesimTest, EachSectionMovesItsColumnInTurnAndWithoutIndexTakesItsPlaceInTheFile) {
    TGridSutunlari s = Ornek();
    ASSERT_TRUE(DosyaYaziBaytlari(Agr, "[KALDIRILAN_ALAN]\r\nINDEX=0\r\n"
                                       "[SSK_PRIMI]\r\n"
                                       "[AY_KODU]\r\nINDEX=99\r\n"
                                       "[NET_ODENEN]\r\nINDEX=-4\r\n"));

    ASSERT_TRUE(TabloYerlesimYukle(s, Ad).Basarili);

    // SSK_PRIMI goes to 1, its place among the sections; AY_KODU then to the end and NET_ODENEN to the front.
    QStringList alanlar;
    for (const TGridSutunu& c : s.Sutunlar)
        alanlar << c.FieldName;
    EXPECT_EQ(alanlar, (QStringList{u"NET_ODENEN"_s, u"SSK_PRIMI"_s, u"BRUT_UCRET"_s, u"AY_KODU"_s}));
}

TEST_F(TabloYerlesimTest, MissingKeysAndUnreadableValuesTakeTheDefaults) {
    const struct {
        const char* Ad;
        QByteArray Bolum;
    } durumlar[] = {
        {"empty section", "[BRUT_UCRET]\r\n"},
        {"unreadable values", "[BRUT_UCRET]\r\nINDEX=iki\r\nCOLOR=kırmızı\r\nVISIBLE=evet\r\nWIDTH=geniş\r\n"
                              "FONT_NAME=\r\nFONT_COLOR=$XYZ\r\nFONT_SIZE=büyük\r\nFONT_BOLD=evet\r\n"
                              "FONT_ITALIC=1.0\r\nFONT_UNDERLINE=\r\nFONT_STRIKEOUT=on\r\n"},
        {"out of range values", "[BRUT_UCRET]\r\nINDEX=2\r\nWIDTH=-5\r\nFONT_SIZE=0\r\n"},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.Ad);
        ASSERT_TRUE(DosyaYaziBaytlari(Agr, "[YOK]\r\n[YOK_DA]\r\n" + d.Bolum));
        TGridSutunlari s = Ornek();

        ASSERT_TRUE(TabloYerlesimYukle(s, Ad).Basarili);

        TGridSutunlari beklenen = Ornek();
        TGridSutunu& c = beklenen.Sutunlar[2];
        c.Color = Renk::clWindow;
        c.Visible = true;
        c.Font = Yazi(u"MS Sans Serif"_s, 8);
        // Text in the window colour would vanish on the window colour, so a missing font colour is the text one.
        c.FontColor = Renk::clWindowText;
        EXPECT_EQ(s, beklenen);
    }
}

TEST_F(TabloYerlesimTest, ColourTextsAreReadAsNamesDollarFormOrDecimalAndBlackCellsBecomeTheWindowColour) {
    const struct {
        QString Metin;
        TRenk Arka;
        TRenk Yazi;
    } durumlar[] = {
        {u"clHighlight"_s, Renk::clHighlight, Renk::clHighlight},
        {u"CLRED"_s, Renk::clRed, Renk::clRed},
        {u"clmoneygreen"_s, Renk::clMoneyGreen, Renk::clMoneyGreen},
        {u"$00C0FFEE"_s, 0xC0FFEE, 0xC0FFEE},
        {u"$ff000008"_s, Renk::clWindowText, Renk::clWindowText},
        {u"16768499"_s, 0x00FFDDF3, 0x00FFDDF3},
        {u"-16777203"_s, Renk::clHighlight, Renk::clHighlight},
        {u"clBlack"_s, Renk::clWindow, Renk::clBlack},
        {u"$00000000"_s, Renk::clWindow, Renk::clBlack},
        {u"0"_s, Renk::clWindow, Renk::clBlack},
        {u"siyah"_s, Renk::clWindow, Renk::clWindowText},
        {u"$1234567890"_s, Renk::clWindow, Renk::clWindowText},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.Metin.toStdString());
        ASSERT_TRUE(DosyaYaziBaytlari(
            Agr, Kodlama::Utf8BomKodla(u"[NET_ODENEN]\r\nINDEX=1\r\nCOLOR=%1\r\nFONT_COLOR=%1\r\n"_s.arg(d.Metin))));
        TGridSutunlari s = Ornek();

        ASSERT_TRUE(TabloYerlesimYukle(s, Ad).Basarili);

        EXPECT_EQ(RenkMetni(s.Sutunlar[1].Color), RenkMetni(d.Arka));
        EXPECT_EQ(RenkMetni(s.Sutunlar[1].FontColor), RenkMetni(d.Yazi));
    }
}

TEST_F(TabloYerlesimTest, ASavedBlackBackgroundComesBackAsTheWindowColour) {
    TGridSutunlari s = Ornek();
    s.Sutunlar[1].Color = Renk::clBlack;
    ASSERT_TRUE(TabloYerlesimKaydet(s, Ad).Basarili);
    s.Sutunlar[1].Color = Renk::clYellow;

    ASSERT_TRUE(TabloYerlesimYukle(s, Ad).Basarili);

    EXPECT_EQ(RenkMetni(s.Sutunlar[1].Color), u"clWindow"_s);
}

TEST_F(TabloYerlesimTest, AFontStyleIsSetOnlyByTheIntegerOneAndAllOthersAreCleared) {
    const struct {
        QString Deger;
        bool Etkin;
    } degerler[] = {{u"1"_s, true},   {u"01"_s, true},    {u"+1"_s, true}, {u"2"_s, false},
                    {u"-1"_s, false}, {u"true"_s, false}, {u"0"_s, false}, {u""_s, false}};
    const QString anahtarlar[] = {u"FONT_BOLD"_s, u"FONT_ITALIC"_s, u"FONT_UNDERLINE"_s, u"FONT_STRIKEOUT"_s};
    for (const auto& d : degerler) {
        for (int k = 0; k < 4; ++k) {
            SCOPED_TRACE((anahtarlar[k] + u'=' + d.Deger).toStdString());
            ASSERT_TRUE(DosyaYaziBaytlari(
                Agr, (u"[SSK_PRIMI]\r\nINDEX=3\r\n%1=%2\r\n"_s.arg(anahtarlar[k], d.Deger)).toUtf8()));
            TGridSutunlari s = Ornek(); // SSK_PRIMI has every style

            ASSERT_TRUE(TabloYerlesimYukle(s, Ad).Basarili);

            const QFont& f = s.Sutunlar[3].Font;
            const bool stiller[] = {f.bold(), f.italic(), f.underline(), f.strikeOut()};
            for (int j = 0; j < 4; ++j)
                EXPECT_EQ(stiller[j], j == k && d.Etkin) << anahtarlar[j].toStdString();
        }
    }
}

TEST_F(TabloYerlesimTest, TheFrozenColumnCountComesFromSelfgridWhenTheSectionExists) {
    const struct {
        const char* Ad;
        QByteArray Metin;
        int FixedCols;
    } durumlar[] = {
        {"no section", "[AY_KODU]\r\nWIDTH=52\r\n", 2},
        {"count", "[SELFGRID]\r\nFIXEDCOLS=3\r\n", 3},
        {"section in other case", "[selfgrid]\r\nfixedcols=1\r\n", 1},
        {"no key", "[SELFGRID]\r\n", 0},
        {"unreadable", "[SELFGRID]\r\nFIXEDCOLS=üç\r\n", 0},
        {"negative", "[SELFGRID]\r\nFIXEDCOLS=-2\r\n", 0},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.Ad);
        ASSERT_TRUE(DosyaYaziBaytlari(Agr, d.Metin));
        TGridSutunlari s = Ornek();
        s.FixedCols = 2;

        ASSERT_TRUE(TabloYerlesimYukle(s, Ad).Basarili);

        EXPECT_EQ(s.FixedCols, d.FixedCols);
    }
}

TEST_F(TabloYerlesimTest, LoadingWhenNeitherFileExistsChangesNothingAndWritesNothing) {
    for (const QString& ad : {Ad, Yol(u"Izgara"_s), Yol(u"yok/Izgara.ini"_s)}) {
        SCOPED_TRACE(ad.toStdString());
        TGridSutunlari s = Ornek();

        const TSonuc sonuc = TabloYerlesimYukle(s, ad);

        EXPECT_TRUE(sonuc.Basarili);
        EXPECT_EQ(s, Ornek());
        EXPECT_EQ(Dosyalar(), QStringList());
    }
}

TEST_F(TabloYerlesimTest, AForeignOrDamagedFileGivesWhatCanBeRead) {
    const QByteArray icerik = QByteArray("\x00\xFF\x01garbage\r\n", 12) + "[NET_ODENEN\r\nWIDTH=7\r\n" +
                              "[AY_KODU]\r\nWIDTH=61\r\nbozuk satır\r\n=\r\n" + QByteArray(300, '\0');
    ASSERT_TRUE(DosyaYaziBaytlari(Agr, icerik));
    TGridSutunlari s = Ornek();

    ASSERT_TRUE(TabloYerlesimYukle(s, Ad).Basarili);

    TGridSutunlari beklenen = Ornek();
    TGridSutunu& c = beklenen.Sutunlar[0];
    c.Width = 61;
    c.Font = Yazi(u"MS Sans Serif"_s, 8);
    EXPECT_EQ(s, beklenen);
    EXPECT_EQ(DosyaBaytlari(Agr), icerik);
}

TEST_F(TabloYerlesimTest, SectionsOfFieldsTheGridLacksStayAcrossSavesAndAreIgnoredOnLoad) {
    const QByteArray elle = "\xEF\xBB\xBF"
                            "[ESKI_ALAN]\r\nINDEX=0\r\nWIDTH=5\r\nNOT=elle yazıldı\r\n\r\n"
                            "[net_odenen]\r\nINDEX=0\r\nWIDTH=6\r\n\r\n"
                            "[SELFGRID]\r\nFIXEDCOLS=0\r\n\r\n"
                            "[ISIMSIZ]\r\nA=1\r\n\r\n";
    ASSERT_TRUE(DosyaYaziBaytlari(Agr, elle));
    TGridSutunlari s = Ornek();

    // Letter case matters when a section finds its column, so "net_odenen" leaves NET_ODENEN alone.
    ASSERT_TRUE(TabloYerlesimYukle(s, Ad).Basarili);
    TGridSutunlari beklenen = Ornek();
    beklenen.FixedCols = 0;
    EXPECT_EQ(s, beklenen);

    // The save erases a section whatever its letter case and puts the columns behind the foreign sections.
    for (int kez = 0; kez < 2; ++kez) {
        SCOPED_TRACE(kez);
        ASSERT_TRUE(TabloYerlesimKaydet(Ornek(), Ad).Basarili);
        EXPECT_EQ(BolumAdlari(Agr), (QStringList{u"ESKI_ALAN"_s, u"ISIMSIZ"_s, u"AY_KODU"_s, u"NET_ODENEN"_s,
                                                 u"BRUT_UCRET"_s, u"SSK_PRIMI"_s, u"SELFGRID"_s}));
        EXPECT_TRUE(DosyaBaytlari(Agr).startsWith("\xEF\xBB\xBF"
                                                  "[ESKI_ALAN]\r\nINDEX=0\r\nWIDTH=5\r\nNOT=elle yazıldı\r\n\r\n"
                                                  "[ISIMSIZ]\r\nA=1\r\n\r\n[AY_KODU]\r\nINDEX=0\r\n"));
    }
    s = Bozulmus(Ornek());
    ASSERT_TRUE(TabloYerlesimYukle(s, Ad).Basarili);
    EXPECT_EQ(s, Ornek());
}

TEST_F(TabloYerlesimTest, TwoColumnsOnOneFieldShareASectionThatOnlyTheFirstReceives) {
    TGridSutunlari s;
    s.Sutunlar = {
        Sutun(u"NET_ODENEN"_s, u"Birinci"_s, 40, Renk::clWindow, Renk::clWindowText, Yazi(u"DejaVu Sans"_s, 9)),
        Sutun(u"AY_KODU"_s, u"Ay"_s, 52, Renk::clWindow, Renk::clWindowText, Yazi(u"DejaVu Sans"_s, 9)),
        Sutun(u"NET_ODENEN"_s, u"İkinci"_s, 90, Renk::clRed, Renk::clWhite, Yazi(u"DejaVu Serif"_s, 11, true)),
    };
    ASSERT_TRUE(TabloYerlesimKaydet(s, Ad).Basarili);
    EXPECT_EQ(BolumAdlari(Agr), (QStringList{u"AY_KODU"_s, u"NET_ODENEN"_s, u"SELFGRID"_s}));

    s.Sutunlar[0].Width = 5;
    s.Sutunlar[2].Width = 77;
    ASSERT_TRUE(TabloYerlesimYukle(s, Ad).Basarili);

    // The section holds the last column's look and place; the first column is moved there and takes it, while
    // the second column of the field keeps what it had.
    EXPECT_EQ(Basliklar(s), (QStringList{u"Ay"_s, u"İkinci"_s, u"Birinci"_s}));
    EXPECT_EQ(s.Sutunlar[1].Width, 77);
    EXPECT_EQ(s.Sutunlar[2].Width, 90);
    EXPECT_EQ(s.Sutunlar[2].Color, Renk::clRed);
    EXPECT_EQ(s.Sutunlar[2].Font.toString(), Yazi(u"DejaVu Serif"_s, 11, true).toString());
}

class TabloYerlesimEskiDosyaTest : public TabloYerlesimTest {
protected:
    // Three records that differ from the columns of Ornek in every property they carry.
    static QByteArray EskiDosya(int kayitSayisi, qsizetype fazlaBayt = 0) {
        QByteArray dosya;
        for (int k = 0; k < kayitSayisi; ++k)
            dosya += EskiKayit(EskiSutun(k), quint8(1 << (k % 4)), quint8(0x0F >> k));
        return dosya + QByteArray(fazlaBayt, '\x5A');
    }
    static TGridSutunu EskiSutun(int k) {
        TGridSutunu c;
        c.FieldName = u"ESKI_%1"_s.arg(k);
        // The last caption fills its short text to the last of its 50 bytes.
        c.TitleCaption = k < 2 ? u"Eski başlık İŞĞ %1"_s.arg(k) : u"Ş"_s.repeated(49) + u'ı';
        c.TitleFont = Yazi(u"DejaVu Serif"_s, 7 + k);
        c.TitleFontColor = Renk::clBlue + k;
        c.TitleColor = k == 0 ? 0 : Renk::clSilver;
        c.Font = Yazi(u"DejaVu Sans Mono"_s, 10 + k);
        c.FontColor = Renk::clPurple + k;
        c.Color = k == 1 ? 0 : Renk::clCream - k;
        c.Width = 120 + k;
        c.Visible = k != 2;
        c.ReadOnly = k == 0;
        c.ButtonStyle = k;
        return c;
    }
    // Ornek's first three columns after the records are applied.
    static TGridSutunlari Uygulanmis() {
        TGridSutunlari s = Ornek();
        s.Sutunlar.resize(3);
        for (int k = 0; k < 3; ++k) {
            TGridSutunu beklenen = EskiSutun(k);
            const quint8 baslikStili = quint8(1 << (k % 4));
            const quint8 yaziStili = quint8(0x0F >> k);
            beklenen.TitleFont =
                Yazi(u"DejaVu Serif"_s, 7 + k, baslikStili & 1, baslikStili & 2, baslikStili & 4, baslikStili & 8);
            beklenen.Font =
                Yazi(u"DejaVu Sans Mono"_s, 10 + k, yaziStili & 1, yaziStili & 2, yaziStili & 4, yaziStili & 8);
            if (beklenen.Color == 0)
                beklenen.Color = Renk::clWindow;
            // What the records leave alone.
            beklenen.PickList = s.Sutunlar[k].PickList;
            beklenen.DropDownRows = s.Sutunlar[k].DropDownRows;
            beklenen.Alignment = s.Sutunlar[k].Alignment;
            s.Sutunlar[k] = beklenen;
        }
        return s;
    }
    static TGridSutunlari UcSutun() {
        TGridSutunlari s = Ornek();
        s.Sutunlar.resize(3);
        return s;
    }
    // The .agr file a save of these columns writes into an empty folder.
    QByteArray KayitBaytlari(const TGridSutunlari& s) {
        const QString ad = Yol(u"karsilastirma/beklenen.ini"_s);
        EXPECT_TRUE(QDir().mkpath(QFileInfo(ad).path()));
        EXPECT_TRUE(TabloYerlesimKaydet(s, ad).Basarili);
        const QByteArray bayt = DosyaBaytlari(TabloYerlesimDosyasi(ad));
        QDir(QFileInfo(ad).path()).removeRecursively();
        return bayt;
    }
};

TEST_F(TabloYerlesimEskiDosyaTest, OneRecordPerColumnIsAppliedThenTheFileIsReplacedByTheAgrFile) {
    for (const qsizetype fazla : {qsizetype(0), qsizetype(491)}) {
        SCOPED_TRACE(fazla);
        ASSERT_TRUE(DosyaYaziBaytlari(Ad, EskiDosya(3, fazla)));
        TGridSutunlari s = UcSutun();

        const TSonuc sonuc = TabloYerlesimYukle(s, Ad);

        EXPECT_TRUE(sonuc.Basarili) << sonuc.Hata.toStdString();
        EXPECT_EQ(s, Uygulanmis());
        EXPECT_EQ(Dosyalar(), QStringList{u"K_BordroF_NVRXDBGrid1.agr"_s});
        EXPECT_EQ(DosyaBaytlari(Agr), KayitBaytlari(Uygulanmis()));
        QFile::remove(Agr);
    }
}

TEST_F(TabloYerlesimEskiDosyaTest, AnyOtherRecordCountIsDeletedUnreadAndTheUnchangedLayoutSaved) {
    for (const int kayit : {2, 4, 0}) {
        SCOPED_TRACE(kayit);
        ASSERT_TRUE(DosyaYaziBaytlari(Ad, EskiDosya(kayit)));
        TGridSutunlari s = UcSutun();

        const TSonuc sonuc = TabloYerlesimYukle(s, Ad);

        EXPECT_TRUE(sonuc.Basarili) << sonuc.Hata.toStdString();
        EXPECT_EQ(s, UcSutun());
        EXPECT_EQ(Dosyalar(), QStringList{u"K_BordroF_NVRXDBGrid1.agr"_s});
        EXPECT_EQ(DosyaBaytlari(Agr), KayitBaytlari(UcSutun()));
        QFile::remove(Agr);
    }
}

TEST_F(TabloYerlesimEskiDosyaTest, TheConversionKeepsForeignSectionsOfAnExistingAgrFile) {
    ASSERT_TRUE(DosyaYaziBaytlari(Agr, "[ESKI_ALAN]\r\nWIDTH=5\r\n[ESKI_0]\r\nWIDTH=1\r\n"));
    ASSERT_TRUE(DosyaYaziBaytlari(Ad, EskiDosya(3)));
    TGridSutunlari s = UcSutun();

    ASSERT_TRUE(TabloYerlesimYukle(s, Ad).Basarili);

    EXPECT_EQ(s, Uygulanmis());
    EXPECT_EQ(BolumAdlari(Agr), (QStringList{u"ESKI_ALAN"_s, u"ESKI_0"_s, u"ESKI_1"_s, u"ESKI_2"_s, u"SELFGRID"_s}));
}

class TabloYerlesimYazmaHatasiTest : public TabloYerlesimEskiDosyaTest {};

TEST_F(TabloYerlesimYazmaHatasiTest, ASaveThatCannotWriteNamesTheFileAndTheReason) {
    ASSERT_TRUE(DosyaYaziBaytlari(Yol(u"duz_dosya"_s), "x"));
    ASSERT_TRUE(QDir().mkpath(Yol(u"Klasor.agr"_s)));
    for (const QString& ad : {Yol(u"duz_dosya/Izgara.ini"_s), Yol(u"Klasor.ini"_s)}) {
        SCOPED_TRACE(ad.toStdString());

        const TSonuc sonuc = TabloYerlesimKaydet(Ornek(), ad);

        EXPECT_FALSE(sonuc.Basarili);
        const QString onEk = u"\"%1\" dosyası yazılamadı: "_s.arg(TabloYerlesimDosyasi(ad));
        EXPECT_TRUE(sonuc.Hata.startsWith(onEk)) << sonuc.Hata.toStdString();
        EXPECT_GT(sonuc.Hata.size(), onEk.size()) << "no reason given";
    }
    EXPECT_TRUE(QFileInfo(Yol(u"Klasor.agr"_s)).isDir());
    EXPECT_EQ(DosyaBaytlari(Yol(u"duz_dosya"_s)), "x");
}

TEST_F(TabloYerlesimYazmaHatasiTest, AFailedSaveLeavesTheOldLayoutFile) {
    ASSERT_TRUE(TabloYerlesimKaydet(UcSutun(), Ad).Basarili);
    const QByteArray eski = DosyaBaytlari(Agr);
    TSonuc sonuc;
    {
        // Stands in for a full disk; the new file is longer than the old one.
        const TDosyaBoyuSiniri diskDolu(eski.size() + 1);
        sonuc = TabloYerlesimKaydet(Ornek(), Ad);
    }
    EXPECT_FALSE(sonuc.Basarili);
    EXPECT_EQ(sonuc.Hata, u"\"%1\" dosyası yazılamadı: dosya izin verilen boyu aşıyor (File too large)"_s.arg(Agr));
    EXPECT_EQ(DosyaBaytlari(Agr), eski);
    EXPECT_EQ(Dosyalar(), QStringList{u"K_BordroF_NVRXDBGrid1.agr"_s});
}

TEST_F(TabloYerlesimYazmaHatasiTest, AConversionThatCannotWriteReportsItAndKeepsTheLegacyLayoutInTheGrid) {
    ASSERT_TRUE(QDir().mkpath(Agr));
    ASSERT_TRUE(DosyaYaziBaytlari(Ad, EskiDosya(3)));
    TGridSutunlari s = UcSutun();

    const TSonuc sonuc = TabloYerlesimYukle(s, Ad);

    EXPECT_FALSE(sonuc.Basarili);
    EXPECT_TRUE(sonuc.Hata.startsWith(u"\"%1\" dosyası yazılamadı: "_s.arg(Agr))) << sonuc.Hata.toStdString();
    EXPECT_EQ(s, Uygulanmis());
}

} // namespace
