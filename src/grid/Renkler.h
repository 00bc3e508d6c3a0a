#pragma once

#include "grid/GridSutunu.h"

#include <QColor>
#include <QPalette>
#include <QString>

// The rest of the named colours that layout files and window designs use; GridSutunu.h holds the few that
// column defaults need.
// A system colour is 0xFF000000 plus the system's colour index and follows the palette of the screen.
namespace Renk {
inline constexpr TRenk clMaroon = 0x000080;
inline constexpr TRenk clGreen = 0x008000;
inline constexpr TRenk clOlive = 0x008080;
inline constexpr TRenk clNavy = 0x800000;
inline constexpr TRenk clPurple = 0x800080;
inline constexpr TRenk clTeal = 0x808000;
inline constexpr TRenk clGray = 0x808080;
inline constexpr TRenk clSilver = 0xC0C0C0;
inline constexpr TRenk clLime = 0x00FF00;
inline constexpr TRenk clYellow = 0x00FFFF;
inline constexpr TRenk clBlue = 0xFF0000;
inline constexpr TRenk clFuchsia = 0xFF00FF;
inline constexpr TRenk clAqua = 0xFFFF00;
inline constexpr TRenk clMoneyGreen = 0xC0DCC0;
inline constexpr TRenk clSkyBlue = 0xF0CAA6;
inline constexpr TRenk clCream = 0xF0FBFF;
inline constexpr TRenk clMedGray = 0xA4A0A0;

inline constexpr TRenk SistemRengi(int indeks) {
    return TRenk(0xFF000000u | quint32(indeks));
}
inline constexpr TRenk clScrollBar = SistemRengi(0);
inline constexpr TRenk clBackground = SistemRengi(1);
inline constexpr TRenk clActiveCaption = SistemRengi(2);
inline constexpr TRenk clInactiveCaption = SistemRengi(3);
inline constexpr TRenk clMenu = SistemRengi(4);
inline constexpr TRenk clWindowFrame = SistemRengi(6);
inline constexpr TRenk clMenuText = SistemRengi(7);
inline constexpr TRenk clCaptionText = SistemRengi(9);
inline constexpr TRenk clActiveBorder = SistemRengi(10);
inline constexpr TRenk clInactiveBorder = SistemRengi(11);
inline constexpr TRenk clAppWorkSpace = SistemRengi(12);
inline constexpr TRenk clBtnShadow = SistemRengi(16);
inline constexpr TRenk clGrayText = SistemRengi(17);
inline constexpr TRenk clBtnText = SistemRengi(18);
inline constexpr TRenk clInactiveCaptionText = SistemRengi(19);
inline constexpr TRenk clBtnHighlight = SistemRengi(20);
inline constexpr TRenk cl3DDkShadow = SistemRengi(21);
inline constexpr TRenk cl3DLight = SistemRengi(22);
inline constexpr TRenk clInfoText = SistemRengi(23);
inline constexpr TRenk clInfoBk = SistemRengi(24);
inline constexpr TRenk clHotLight = SistemRengi(26);
inline constexpr TRenk clGradientActiveCaption = SistemRengi(27);
inline constexpr TRenk clGradientInactiveCaption = SistemRengi(28);
inline constexpr TRenk clMenuHighlight = SistemRengi(29);
inline constexpr TRenk clMenuBar = SistemRengi(30);

inline constexpr TRenk clNone = 0x1FFFFFFF;
inline constexpr TRenk clDefault = 0x20000000;
} // namespace Renk

// Colour text of the layout files: the colour's identifier ("clWindow") where it has one, otherwise "$" and
// eight upper-case hexadecimal digits of the value ("$00C0FFEE").
QString RenkMetni(TRenk renk);

// Reads an identifier in any letter case, the "$" hexadecimal form or a decimal number (negative ones too, as
// older files wrote system colours). Leaves renk alone and returns false for anything else.
bool RenkOku(const QString& metin, TRenk& renk);

// The colour the screen shows: system colours come from the palette, clNone is transparent and clDefault the
// palette's base colour; any other value is its low three bytes as red, green and blue.
QColor RenkCoz(TRenk renk, const QPalette& palet);

// A screen colour as a plain colour value; the alpha channel is dropped.
TRenk RenkKodla(const QColor& renk);
