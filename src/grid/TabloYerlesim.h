#pragma once

#include "common/Sonuc.h"
#include "grid/GridSutunu.h"

#include <QString>

class TNVRXDBGrid;

// Layout files of a grid: the order, widths, visibility, colours and fonts of its columns and its frozen-column
// count. A layout name is a full path, by convention ending in ".ini"; the file really written and read is that
// path with the extension ".agr" (UTF-8 with a byte-order mark, CR LF), one section per field. A binary layout
// of the older versions under the ".ini" name itself is read once by the load and replaced by the ".agr" file.

// The ".agr" file of a layout name.
QString TabloYerlesimDosyasi(const QString& yerlesimAdi);

// Deletes a ".ini" file of the layout name and writes the columns into the ".agr" file, keeping the sections of
// fields the grid no longer has. Only the final write can fail; the result then names the file and the reason.
TSonuc TabloYerlesimKaydet(const TGridSutunlari& sutunlar, const QString& yerlesimAdi);
TSonuc TabloYerlesimKaydet(const TNVRXDBGrid& grid, const QString& yerlesimAdi);

// Applies a stored layout; a missing file changes nothing and a damaged one gives what can be read. A legacy
// ".ini" file is applied when it has one record per column (and deleted unread otherwise), after which the
// layout is saved; only the failure of that save is reported.
TSonuc TabloYerlesimYukle(TGridSutunlari& sutunlar, const QString& yerlesimAdi);
TSonuc TabloYerlesimYukle(TNVRXDBGrid& grid, const QString& yerlesimAdi);
