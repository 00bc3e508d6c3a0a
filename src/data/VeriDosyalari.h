#pragma once

#include "common/Sonuc.h"

#include <QString>
#include <QStringList>

class TBellekTablo;
class TBordroTablolari;
class TNvStorage;

// The files of the data folder behind the legal constants and the insurance groups, and the start and exit
// procedures that read and write them. The window and the command-line calculator share these; the
// calculator runs them read-only, so it never writes a file.
namespace VeriDosyalari {

inline const QString YasalSabitDosyasi = QStringLiteral("YasalSabit.Ini");
inline const QString YasalSabitKullaniciDosyasi = QStringLiteral("YasalSabit_USER.Ini");
inline const QString SigortaGrupDosyasi = QStringLiteral("SigortaGrup.Ini");
inline const QString SigortaGrupKullaniciDosyasi = QStringLiteral("SigortaGrup_USER.Ini");
inline const QString AyarDosyasi = QStringLiteral("Settings.Ini");
inline const QString YasalAyarSurumuAdi = QStringLiteral("YASALAY_VERS");

// The lines of the base legal-constants file (byte-order mark honoured, else Windows-1254); empty when the
// file is missing or unreadable.
QStringList TemelDosyaSatirlari(const QString& yol);
// The same for the file's bytes, as a download holds them.
QStringList TemelMetinSatirlari(const QByteArray& bayt);

// Whether the base file's lines make a usable set of constants, read exactly as the merge reads them: every field
// that both shipped base files carry is present and a number (digits, '.' grouping by threes, ',' decimals); the
// premium-base floors are above zero and the ceiling is not below the floor; the filled bracket limits rise; the
// rates lie between 0 and 100, the per-mille stamp duty between 0 and 1000; AU_ISTISNASI, when present, is 0 or
// 1. The first fault is the result's text, without a closing full stop.
TSonuc TemelDosyaDogrula(const QStringList& satirlar);

// The text after the first '=' of the first line whose part before it equals the name, case ignored.
QString TemelDeger(const QStringList& satirlar, const QString& ad);

// Writes the period record c (1 or 7) of the legal constants from the base file's lines: an existing record is
// updated, a missing one appended. AYKODU stays c whatever the file says. Lines "NAME@m=value" with m a later
// month of the period (2..6, or 8..12) are the field's dated values; a field the lines give a value replaces its
// dated values with theirs.
void DonemKaydiAktar(TBellekTablo& ysAyar, int donemKodu, const QStringList& satirlar);

// The base file's lines that serve one period. Lines outside a "[DONEM7]" section serve both periods as one
// timeline over the year; those inside serve the second period alone and replace, field by field, what the
// others give it. For the second period a field's value is the one in force in July: the latest dated value of
// months 2..7, else its plain value; its dated values of months 8..12 follow. A file without "[DONEM7]" gives
// the first period all its lines.
QStringList DonemSatirlari(const QStringList& satirlar, int donemKodu);

// Drops the dated values of every period record that lie outside the months of its period.
void DonemDisiTarihlileriAt(TBellekTablo& ysAyar);

// A base file: the data folder's own copy when it has one, else the shipped one in the base folder (empty: the
// data folder itself).
QString TemelDosya(const QString& veriDizini, const QString& temelDizin, const QString& ad);

// Builds period records from the base file's lines: -1 both, 1 the first, 7 the second (and the second too while
// fewer than two records exist).
void DonemleriKur(TBellekTablo& ysAyar, int donem, const QStringList& satirlar);

// DonemleriKur from the base legal-constants file "YasalSabit.Ini" (TemelDosya), when there is one. Then stores
// the layout version in the settings store and writes it, unless saltOkunur.
TSonuc YasalSabitAktar(TBellekTablo& ysAyar, int donem, const QString& veriDizini, TNvStorage& ayarlar,
                       bool saltOkunur = false, const QString& temelDizin = {});

struct TYuklemeSecenekleri {
    int SeciliDonem = 1;     // AYKODU of the period tab shown
    bool SaltOkunur = false; // read only: no file is written, copied, moved or deleted
};

// What the start has to tell: each warning names the file and what was done, in Turkish. The start goes on
// with what it could load; the window shows every warning in one message once it is open. Taken as a TSonuc it
// fails when there is any, with one warning a line, for callers that only pass the text on.
struct TYuklemeSonucu : TSonuc {
    QStringList Uyarilar;

    void Uyar(const QString& uyari);
};

// Start: the program's temporary files left by an interrupted write are removed; the legal constants come from
// the user file (or the base file), the layout-version rule applies, the shown period is made current, the
// insurance groups come from their user file (made from the base file when missing). A user file that does not
// load whole is moved aside as <name>.bozuk-YYYYMMDD-HHMMSS, before anything is written, and the start goes on
// as without it; read only, it is left where it is and not used. temelDizin holds the shipped base files for a
// data folder without its own; empty: the data folder itself. Periods built from a base file that does not
// validate are kept, and the fault is one of the warnings.
TYuklemeSonucu Yukle(TBordroTablolari& tablolar, const QString& veriDizini, TNvStorage& ayarlar,
                     const TYuklemeSecenekleri& secenekler = {}, const QString& temelDizin = {});

// The temporary files an interrupted replacement of one of the program's own files leaves in the data folder
// (<file>.XXXXXX beside it); removed at start.
void GeciciDosyalariSil(const QString& veriDizini);

// Exit: both user table files replaced. An empty table writes nothing: its user file would hide the base file
// at the next start. Each failure is reported; the second file is written even when the first fails.
TSonuc Kaydet(TBordroTablolari& tablolar, const QString& veriDizini);

} // namespace VeriDosyalari
