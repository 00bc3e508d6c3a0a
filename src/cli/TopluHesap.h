#pragma once

#include <QString>
#include <QTextStream>

class THesapOrtami;
class TCikti;

// The batch: one employee a row of a CSV file whose header names Pers_T input fields (and an optional first
// column AD), computed straight on plain values, one result a line.
namespace TopluHesap {

// Every good row is computed; a bad row is told on the error stream as "satır N: …" and the exit code is then
// 2. A file that cannot be read at all raises EKomutHatasi.
int Calistir(THesapOrtami& ortam, const QString& dosya, bool json, TCikti& cikti, QTextStream& hata);

// Characters of one record at most.
inline constexpr qsizetype EnUzunKayit = 1 << 20;

} // namespace TopluHesap
