#pragma once

#include "common/Sonuc.h"

#include <QSize>
#include <QString>

// The size file of the memo panel: lines of the form name=value, of which "PANELBLOB_W" and "PANELBLOB_H" hold
// the panel's width and height in pixels. The other lines belong to whoever wrote them and are kept as they are.

// Takes the stored width and height; a missing file or key, or a value that is not a positive number, keeps that
// part of boyut.
void PanelBoyutuOku(const QString& yol, QSize& boyut);

// Sets the two keys where they stand, or adds them at the end. A file that exists but cannot be read is not
// overwritten, so its other lines are not lost.
TSonuc PanelBoyutuYaz(const QString& yol, QSize boyut);
