#pragma once

#include "common/Sonuc.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QIODevice;
class TNVRXDBGrid;

// The grid's spreadsheet export. Modes 1 and 3 write a tab-separated text file, base name + n + ".txt" with the
// first free n, in UTF-8 without byte-order mark and with CR LF lines; any other mode writes a workbook, base
// name + "0.xlsx". The file is then opened in the spreadsheet program (mode 3 with its -o option). A password
// that is not blank enciphers every record cell; the title line then ends with the check cell and the marker.

inline const QString SifreliAktarimIsareti = QStringLiteral("SAWED!!125");
// Enciphered with the password into the title line, so that a reader can test a password before the cells.
inline const QString SifreKontrolMetni = QStringLiteral("Kelvarin");
// A bound for the free-number search, so that a folder where nothing can be created does not hang the export.
inline constexpr int EnFazlaAktarimNumarasi = 1000;

// Without a data source or with a closed data set nothing happens. A progress bar runs on the grid's status bar
// meanwhile.
TSonuc GridExceleAktar(TNVRXDBGrid& grid, const QString& tabanAd, int mod, const QString& sifre);

// The writers behind it. kayitSonrasi runs after each record.
TSonuc GridMetniYaz(TNVRXDBGrid& grid, QIODevice& hedef, const QString& sifre = {},
                    const std::function<void()>& kayitSonrasi = {});
TSonuc GridCalismaKitabiYaz(TNVRXDBGrid& grid, QIODevice& hedef);

// The first free text file base name + n + ".txt": one that the spreadsheet program does not hold open (no lock
// file ".~lock.NAME#" beside it) and that can be opened for writing, which empties it. After
// EnFazlaAktarimNumarasi numbers the search gives up with a message.
TSonuc BosAktarimDosyasi(const QString& tabanAd, QString& dosya);

// The number format a workbook column of a numeric field gets from the field's display format, in the
// spreadsheet's own notation: ",0.00;-,0.00" gives "#,##0.00;-#,##0.00".
QString CalismaKitabiSayiBicimi(const QString& gosterimBicimi);

// Reading a text export back.
bool AktarimSifreliMi(const QByteArray& icerik);
bool AktarimDosyasiSifreliMi(const QString& yol);
bool AktarimSifresiDogru(const QByteArray& icerik, const QString& sifre);
// The lines split into cells, the record cells deciphered and the title line without its check cell and marker.
// Empty when the export is not enciphered, the password is wrong or a cell does not decipher.
std::optional<QList<QStringList>> SifreliAktarimiCoz(const QByteArray& icerik, const QString& sifre);

namespace HesapTablosu {

// Starts the spreadsheet program with an argument list, never through a shell; false when the program is not
// installed or does not start, and the exports then open the file with the desktop's handler.
using TBaslatici = std::function<bool(const QString& program, const QStringList& argumanlar)>;
// Test seam: replaces the start of programs; an empty function restores it.
void BaslaticiAyarla(TBaslatici baslatici);

} // namespace HesapTablosu
