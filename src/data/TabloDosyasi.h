#pragma once

#include "common/Sonuc.h"

#include <QByteArray>
#include <QString>

class TBellekTablo;

// The table file: one INI section per record ("RecNo1", "RecNo2" ... in record order), one line per field in
// the table's field order, values by type ("1"/"0" for Booleans, numbers in the general format with '.'),
// written in Windows-1254 with CR LF. Read back with a byte-order mark honoured.
namespace TabloDosyasi {

// A table file holds a handful of records; these bounds keep a wrong or damaged file from filling the memory.
inline constexpr qint64 EnBuyukDosya = 4 * 1024 * 1024;
inline constexpr int EnFazlaKayit = 10000;

// Empties the table and fills it from the file; a missing file leaves it empty. Values that do not fit their
// field stay empty and unknown names are ignored. A record that lacks a required value stops the load with
// "Field '%s' must have a value"; the records before it stay.
TSonuc Yukle(TBellekTablo& tablo, const QString& yol);
TSonuc MetindenYukle(TBellekTablo& tablo, const QString& metin);

// For a file the user's data lives in: like Yukle, but the file counts only when it loads whole. It fails, with
// the reason, when the file cannot be read or is over the bound, is no table file (it holds bytes no text has),
// holds no record, or a record is refused; what loaded before stays in the table.
TSonuc TamYukle(TBellekTablo& tablo, const QString& yol);

// Replaces the file with the whole table. A pending edit is committed first; the current record stays current.
TSonuc Kaydet(TBellekTablo& tablo, const QString& yol);
QString Metin(TBellekTablo& tablo);

} // namespace TabloDosyasi
