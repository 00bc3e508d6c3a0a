#pragma once

#include <QLocale>
#include <QString>

// Number texts: the amount formats shown to the user, the plain float text of the table files, and the lenient
// reading of the base legal-constants file.
namespace SayiBicim {

inline const QString GosterimBicimi = QStringLiteral(",0.00;-,0.00"); // grouping, two decimals, leading minus
inline const QString DuzenlemeBicimi = QStringLiteral("0.00;-0.00");  // no grouping
inline constexpr int OndalikBasamak = 2;

// The largest amount any payroll input may hold; amounts are never negative. Every amount editor and every amount
// option of the command-line calculator refuses what lies outside, with the one message below.
inline constexpr double EnBuyukTutar = 999999999999.99;
inline const QString TutarSiniriMesaji = QStringLiteral("Tutar 0 ile 999.999.999.999,99 arasında olmalıdır.");
// True for 0 ≤ tutar ≤ EnBuyukTutar (false for NaN).
inline bool TutarSinirIcinde(double tutar) {
    return tutar >= 0.0 && tutar <= EnBuyukTutar;
}

// The Turkish locale, built explicitly: the machine's own locale may be C.
QLocale TurkceYerel();

// Formats a number by a format text of the kind the program uses: sections split by ';' (positive
// and zero; negative, shown with the second section's literal prefix; an optional third for zero; an empty
// section falls back to the first), ',' in the digits switching on digit grouping, '0' digits, '#' optional
// digits, '.' the decimal point, other characters literal. The separators come from the locale:
// 1234.56 with ",0.00;-,0.00" is "1.234,56" in Turkish and "1,234.56" in C. A value that rounds to zero is
// shown without a minus; an exact tie rounds away from zero. An empty format gives the general format.
QString BicimliYaz(double deger, const QString& bicim, const QLocale& yerel);

// The general format: the fewest significant digits that read back to the same double (15 for every value typed
// with 15 digits or fewer, never more than 17), no grouping, the locale's decimal separator, an exponent ("1E15",
// "1E-5") for values from 1E15 up and below 0.0001. Negative zero keeps its sign.
QString GenelBicim(double deger, const QLocale& yerel = QLocale::c());

// Reads a number written by GenelBicim with the C locale ("." decimal point, optional exponent, blanks around
// allowed). Returns false for anything else.
bool GenelBicimOku(const QString& metin, double& deger);

// Lenient reading of the base legal-constants file: every digit stays, ',' becomes the decimal point, every
// other character is dropped; an empty or unconvertible remainder gives 0. So "1.234,56" is 1234.56,
// "12.5" is 125, "-3" is 3 and "abc" is 0.
double MetinSayiyaCevir(const QString& metin);

} // namespace SayiBicim
