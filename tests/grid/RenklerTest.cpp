#include "grid/Renkler.h"
#include "common/KelvarinTestYardim.h"

#include <QPalette>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

std::string Onaltilik(TRenk renk) {
    return QString::number(quint32(renk), 16).toStdString();
}

struct TAdliRenk {
    const char* Ad;
    TRenk Deger;
};

// The values the toolkit gave its identifiers, written out here rather than taken from the constants, so that a
// wrong constant cannot agree with itself.
const TAdliRenk AdliRenkler[] = {
    {"clBlack", 0x000000},
    {"clMaroon", 0x000080},
    {"clGreen", 0x008000},
    {"clOlive", 0x008080},
    {"clNavy", 0x800000},
    {"clPurple", 0x800080},
    {"clTeal", 0x808000},
    {"clGray", 0x808080},
    {"clSilver", 0xC0C0C0},
    {"clRed", 0x0000FF},
    {"clLime", 0x00FF00},
    {"clYellow", 0x00FFFF},
    {"clBlue", 0xFF0000},
    {"clFuchsia", 0xFF00FF},
    {"clAqua", 0xFFFF00},
    {"clWhite", 0xFFFFFF},
    {"clMoneyGreen", 0xC0DCC0},
    {"clSkyBlue", 0xF0CAA6},
    {"clCream", 0xF0FBFF},
    {"clMedGray", 0xA4A0A0},
    {"clScrollBar", TRenk(0xFF000000)},
    {"clBackground", TRenk(0xFF000001)},
    {"clActiveCaption", TRenk(0xFF000002)},
    {"clInactiveCaption", TRenk(0xFF000003)},
    {"clMenu", TRenk(0xFF000004)},
    {"clWindow", TRenk(0xFF000005)},
    {"clWindowFrame", TRenk(0xFF000006)},
    {"clMenuText", TRenk(0xFF000007)},
    {"clWindowText", TRenk(0xFF000008)},
    {"clCaptionText", TRenk(0xFF000009)},
    {"clActiveBorder", TRenk(0xFF00000A)},
    {"clInactiveBorder", TRenk(0xFF00000B)},
    {"clAppWorkSpace", TRenk(0xFF00000C)},
    {"clHighlight", TRenk(0xFF00000D)},
    {"clHighlightText", TRenk(0xFF00000E)},
    {"clBtnFace", TRenk(0xFF00000F)},
    {"clBtnShadow", TRenk(0xFF000010)},
    {"clGrayText", TRenk(0xFF000011)},
    {"clBtnText", TRenk(0xFF000012)},
    {"clInactiveCaptionText", TRenk(0xFF000013)},
    {"clBtnHighlight", TRenk(0xFF000014)},
    {"cl3DDkShadow", TRenk(0xFF000015)},
    {"cl3DLight", TRenk(0xFF000016)},
    {"clInfoText", TRenk(0xFF000017)},
    {"clInfoBk", TRenk(0xFF000018)},
    {"clHotLight", TRenk(0xFF00001A)},
    {"clGradientActiveCaption", TRenk(0xFF00001B)},
    {"clGradientInactiveCaption", TRenk(0xFF00001C)},
    {"clMenuHighlight", TRenk(0xFF00001D)},
    {"clMenuBar", TRenk(0xFF00001E)},
    {"clNone", 0x1FFFFFFF},
    {"clDefault", 0x20000000},
};

TEST(RenkMetni, EveryNamedColourIsWrittenByItsIdentifierAndReadBackInAnyCase) {
    for (const TAdliRenk& r : AdliRenkler) {
        const QString ad = QString::fromLatin1(r.Ad);
        SCOPED_TRACE(r.Ad);
        EXPECT_EQ(RenkMetni(r.Deger), ad);
        for (const QString& yazilis : {ad, ad.toUpper(), ad.toLower()}) {
            TRenk okunan = 12345;
            EXPECT_TRUE(RenkOku(yazilis, okunan));
            EXPECT_EQ(Onaltilik(okunan), Onaltilik(r.Deger));
        }
    }
}

TEST(RenkMetni, ColoursWithoutANameAreWrittenAsDollarAndEightUpperCaseDigits) {
    const struct {
        TRenk Renk;
        QString Metin;
    } durumlar[] = {
        {0x00FFDDF3, u"$00FFDDF3"_s},
        {0x000001, u"$00000001"_s},
        {0x00808081, u"$00808081"_s},
        // The index the system left out between clInfoBk and clHotLight, and one past the last.
        {TRenk(0xFF000019), u"$FF000019"_s},
        {TRenk(0xFF00001F), u"$FF00001F"_s},
        {0x02ABCDEF, u"$02ABCDEF"_s},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.Metin.toStdString());
        EXPECT_EQ(RenkMetni(d.Renk), d.Metin);
        TRenk okunan = 0;
        EXPECT_TRUE(RenkOku(d.Metin, okunan));
        EXPECT_EQ(Onaltilik(okunan), Onaltilik(d.Renk));
    }
}

TEST(RenkOku, TakesTheDollarFormAndDecimalNumbersAndRefusesAnythingElse) {
    const struct {
        QString Metin;
        bool Okunur;
        TRenk Renk;
    } durumlar[] = {
        {u"$ff"_s, true, 0xFF},
        {u"$C0ffee"_s, true, 0xC0FFEE},
        {u"$FF000005"_s, true, Renk::clWindow},
        {u"255"_s, true, Renk::clRed},
        {u"0"_s, true, Renk::clBlack},
        {u"16768499"_s, true, 0x00FFDDF3},
        // Older files wrote system colours as negative numbers, and some as their unsigned value.
        {u"-16777211"_s, true, Renk::clWindow},
        {u"4278190088"_s, true, Renk::clWindowText},
        {u" clRed "_s, true, Renk::clRed},
        {u""_s, false, 0},
        {u"$"_s, false, 0},
        {u"$123456789"_s, false, 0},
        {u"$12G4"_s, false, 0},
        {u"$-1"_s, false, 0},
        {u"0x10"_s, false, 0},
        {u"12.5"_s, false, 0},
        {u"4294967296"_s, false, 0},
        {u"-2147483649"_s, false, 0},
        {u"clKirmizi"_s, false, 0},
        {u"cl"_s, false, 0},
        {u"-"_s, false, 0},
        {u"1 2"_s, false, 0},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.Metin.toStdString());
        TRenk okunan = 777;
        EXPECT_EQ(RenkOku(d.Metin, okunan), d.Okunur);
        EXPECT_EQ(Onaltilik(okunan), Onaltilik(d.Okunur ? d.Renk : 777));
    }
}

TEST(RenkCoz, SystemColoursFollowThePaletteAndPlainValuesAreRedGreenBlue) {
    // Every role its own colour, so that a colour taken from the wrong role shows.
    QPalette palet;
    int n = 1;
    for (const QPalette::ColorRole rol :
         {QPalette::Window, QPalette::WindowText, QPalette::Base, QPalette::Text, QPalette::Button,
          QPalette::ButtonText, QPalette::Highlight, QPalette::HighlightedText, QPalette::ToolTipBase,
          QPalette::ToolTipText, QPalette::Light, QPalette::Midlight, QPalette::Mid, QPalette::Dark, QPalette::Shadow,
          QPalette::Link}) {
        palet.setColor(QPalette::Active, rol, QColor(n, 0, 0));
        palet.setColor(QPalette::Inactive, rol, QColor(n, 0, 0));
        palet.setColor(QPalette::Disabled, rol, QColor(n, 100, 0));
        ++n;
    }
    const struct {
        const char* Ad;
        TRenk Renk;
        QColor Beklenen;
    } durumlar[] = {
        {"clWindow", Renk::clWindow, palet.color(QPalette::Active, QPalette::Base)},
        {"clWindowText", Renk::clWindowText, palet.color(QPalette::Active, QPalette::Text)},
        {"clHighlight", Renk::clHighlight, palet.color(QPalette::Active, QPalette::Highlight)},
        {"clHighlightText", Renk::clHighlightText, palet.color(QPalette::Active, QPalette::HighlightedText)},
        {"clBtnFace", Renk::clBtnFace, palet.color(QPalette::Active, QPalette::Button)},
        {"clBtnText", Renk::clBtnText, palet.color(QPalette::Active, QPalette::ButtonText)},
        {"clInfoBk", Renk::clInfoBk, palet.color(QPalette::Active, QPalette::ToolTipBase)},
        {"clInfoText", Renk::clInfoText, palet.color(QPalette::Active, QPalette::ToolTipText)},
        {"clGrayText", Renk::clGrayText, palet.color(QPalette::Disabled, QPalette::Text)},
        {"clMenuText", Renk::clMenuText, palet.color(QPalette::Active, QPalette::WindowText)},
        {"clBtnHighlight", Renk::clBtnHighlight, palet.color(QPalette::Active, QPalette::Light)},
        {"clBtnShadow", Renk::clBtnShadow, palet.color(QPalette::Active, QPalette::Dark)},
        {"cl3DDkShadow", Renk::cl3DDkShadow, palet.color(QPalette::Active, QPalette::Shadow)},
        {"clHotLight", Renk::clHotLight, palet.color(QPalette::Active, QPalette::Link)},
        {"unknown system index", TRenk(0xFF000019), palet.color(QPalette::Active, QPalette::Window)},
        {"clDefault", Renk::clDefault, palet.color(QPalette::Active, QPalette::Base)},
        {"clNone", Renk::clNone, QColor(Qt::transparent)},
        {"clBlack", Renk::clBlack, QColor(0, 0, 0)},
        {"clRed", Renk::clRed, QColor(255, 0, 0)},
        {"clNavy", Renk::clNavy, QColor(0, 0, 128)},
        {"$00C0FFEE", 0x00C0FFEE, QColor(0xEE, 0xFF, 0xC0)},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.Ad);
        EXPECT_EQ(RenkCoz(d.Renk, palet).name(QColor::HexArgb), d.Beklenen.name(QColor::HexArgb));
    }
}

TEST(RenkKodla, ScreenColoursBecomeValuesThatResolveBackToThem) {
    EXPECT_EQ(Onaltilik(RenkKodla(QColor(0x12, 0x34, 0x56))), Onaltilik(0x563412));
    EXPECT_EQ(Onaltilik(RenkKodla(QColor(0x12, 0x34, 0x56, 0x80))), Onaltilik(0x563412));
    EXPECT_EQ(Onaltilik(RenkKodla(QColor::fromHsv(0, 255, 255))), Onaltilik(Renk::clRed));
    for (const TRenk renk : {TRenk(0), TRenk(0xFFFFFF), TRenk(0xA4A0A0), TRenk(0x010203)}) {
        SCOPED_TRACE(Onaltilik(renk));
        EXPECT_EQ(Onaltilik(RenkKodla(RenkCoz(renk, QPalette()))), Onaltilik(renk));
    }
}

} // namespace
