#include "grid/Renkler.h"

#include <algorithm>
#include <cstdint>
#include <optional>

namespace {

struct TRenkAdi {
    QStringView Ad;
    TRenk Deger;
};

using namespace Renk;

constexpr TRenkAdi RenkAdlari[] = {
    {u"clBlack", clBlack},
    {u"clMaroon", clMaroon},
    {u"clGreen", clGreen},
    {u"clOlive", clOlive},
    {u"clNavy", clNavy},
    {u"clPurple", clPurple},
    {u"clTeal", clTeal},
    {u"clGray", clGray},
    {u"clSilver", clSilver},
    {u"clRed", clRed},
    {u"clLime", clLime},
    {u"clYellow", clYellow},
    {u"clBlue", clBlue},
    {u"clFuchsia", clFuchsia},
    {u"clAqua", clAqua},
    {u"clWhite", clWhite},
    {u"clMoneyGreen", clMoneyGreen},
    {u"clSkyBlue", clSkyBlue},
    {u"clCream", clCream},
    {u"clMedGray", clMedGray},
    {u"clScrollBar", clScrollBar},
    {u"clBackground", clBackground},
    {u"clActiveCaption", clActiveCaption},
    {u"clInactiveCaption", clInactiveCaption},
    {u"clMenu", clMenu},
    {u"clWindow", clWindow},
    {u"clWindowFrame", clWindowFrame},
    {u"clMenuText", clMenuText},
    {u"clWindowText", clWindowText},
    {u"clCaptionText", clCaptionText},
    {u"clActiveBorder", clActiveBorder},
    {u"clInactiveBorder", clInactiveBorder},
    {u"clAppWorkSpace", clAppWorkSpace},
    {u"clHighlight", clHighlight},
    {u"clHighlightText", clHighlightText},
    {u"clBtnFace", clBtnFace},
    {u"clBtnShadow", clBtnShadow},
    {u"clGrayText", clGrayText},
    {u"clBtnText", clBtnText},
    {u"clInactiveCaptionText", clInactiveCaptionText},
    {u"clBtnHighlight", clBtnHighlight},
    {u"cl3DDkShadow", cl3DDkShadow},
    {u"cl3DLight", cl3DLight},
    {u"clInfoText", clInfoText},
    {u"clInfoBk", clInfoBk},
    {u"clHotLight", clHotLight},
    {u"clGradientActiveCaption", clGradientActiveCaption},
    {u"clGradientInactiveCaption", clGradientInactiveCaption},
    {u"clMenuHighlight", clMenuHighlight},
    {u"clMenuBar", clMenuBar},
    {u"clNone", clNone},
    {u"clDefault", clDefault},
};

bool OnaltilikRakam(QChar c) {
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

bool OnluRakam(QChar c) {
    return c >= u'0' && c <= u'9';
}

// Hand-checked digits: Qt's own conversions also take "0x", blanks and signs where a colour has none.
std::optional<TRenk> SayiOku(QStringView t) {
    if (t.startsWith(u'$')) {
        const QStringView rakamlar = t.sliced(1);
        if (rakamlar.isEmpty() || rakamlar.size() > 8 || !std::all_of(rakamlar.begin(), rakamlar.end(), OnaltilikRakam))
            return std::nullopt;
        return TRenk(rakamlar.toUInt(nullptr, 16));
    }
    const QStringView rakamlar = t.startsWith(u'-') || t.startsWith(u'+') ? t.sliced(1) : t;
    if (rakamlar.isEmpty() || rakamlar.size() > 10 || !std::all_of(rakamlar.begin(), rakamlar.end(), OnluRakam))
        return std::nullopt;
    const qint64 deger = t.toLongLong();
    // Signed values name system colours the way older files wrote them; unsigned ones the same bits.
    if (deger < qint64(INT32_MIN) || deger > qint64(UINT32_MAX))
        return std::nullopt;
    return TRenk(quint32(deger));
}

// Each system colour index (0 the scroll bar, 2 the active caption, 5 a window's background, 7 menu text ...)
// takes the palette role nearest to what it names.
std::optional<QPalette::ColorRole> SistemRolu(int indeks) {
    switch (indeks) {
    case 0:
    case 10:
    case 11:
    case 15:
        return QPalette::Button;
    case 1:
    case 12:
    case 16:
        return QPalette::Dark;
    case 2:
    case 13:
    case 27:
    case 29:
        return QPalette::Highlight;
    case 3:
        return QPalette::Mid;
    case 4:
    case 30:
        return QPalette::Window;
    case 5:
        return QPalette::Base;
    case 6:
    case 21:
        return QPalette::Shadow;
    case 7:
        return QPalette::WindowText;
    case 8:
        return QPalette::Text;
    case 9:
    case 14:
        return QPalette::HighlightedText;
    case 18:
        return QPalette::ButtonText;
    case 20:
        return QPalette::Light;
    case 22:
    case 28:
        return QPalette::Midlight;
    case 23:
        return QPalette::ToolTipText;
    case 24:
        return QPalette::ToolTipBase;
    case 26:
        return QPalette::Link;
    default:
        return std::nullopt;
    }
}

} // namespace

QString RenkMetni(TRenk renk) {
    for (const TRenkAdi& ad : RenkAdlari) {
        if (ad.Deger == renk)
            return ad.Ad.toString();
    }
    return u'$' + QString::number(quint32(renk), 16).toUpper().rightJustified(8, u'0');
}

bool RenkOku(const QString& metin, TRenk& renk) {
    const QStringView t = QStringView(metin).trimmed();
    for (const TRenkAdi& ad : RenkAdlari) {
        if (t.compare(ad.Ad, Qt::CaseInsensitive) == 0) {
            renk = ad.Deger;
            return true;
        }
    }
    const std::optional<TRenk> sayi = SayiOku(t);
    if (!sayi)
        return false;
    renk = *sayi;
    return true;
}

QColor RenkCoz(TRenk renk, const QPalette& palet) {
    const auto deger = quint32(renk);
    if (renk == clNone)
        return QColor(Qt::transparent);
    if (renk == clDefault)
        return palet.color(QPalette::Base);
    if ((deger & 0xFF000000u) == 0xFF000000u) {
        const int indeks = int(deger & 0xFFFFFFu);
        if (renk == clGrayText)
            return palet.color(QPalette::Disabled, QPalette::Text);
        if (renk == clInactiveCaptionText)
            return palet.color(QPalette::Disabled, QPalette::WindowText);
        // An index the system does not know paints as the window, not as black.
        return palet.color(SistemRolu(indeks).value_or(QPalette::Window));
    }
    return QColor(int(deger & 0xFF), int((deger >> 8) & 0xFF), int((deger >> 16) & 0xFF));
}

TRenk RenkKodla(const QColor& renk) {
    const QColor rgb = renk.toRgb();
    return TRenk(quint32(rgb.red()) | (quint32(rgb.green()) << 8) | (quint32(rgb.blue()) << 16));
}
