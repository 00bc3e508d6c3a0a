#pragma once

#include <QStringList>
#include <QTextStream>

// The command-line calculator: the twelve-month payroll of "Hesapla (F2)" for one employee or a batch, on the
// legal constants and groups the window would load. It only reads the data folder.
namespace HesapKomutu {

// arguments as QCoreApplication::arguments() gives them (the program first). Exit code 0, or 2 after one
// Turkish line on the error stream.
int Calistir(const QStringList& argumanlar, QTextStream& cikti, QTextStream& hata);
int Calistir(const QStringList& argumanlar);

} // namespace HesapKomutu
