#pragma once

#include <QFont>
#include <QString>

// The program's fonts. Every window is designed in one font, which GorunumUygula maps at start to a font this
// desktop has.
namespace Yazilar {

inline const QString TasarimYazisi = QStringLiteral("Tahoma");

// The main window's font, which its controls and its grids' columns take: 8 points, bold.
QFont Pencere();
// The design font at a pixel size, for titles and painted captions.
QFont Piksel(int pikselBoyu, bool kalin = true);

} // namespace Yazilar
