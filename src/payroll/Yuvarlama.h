#pragma once

#include <QtGlobal>

#include <cmath>
#include <cstdint>

// The one rounding rule of all payroll amounts.

// Decimal places of every rounding in the engine.
inline constexpr qint16 OndalikHane = 2;

// Mode 0 rounds to nearest with halves away from zero, 1 cuts toward zero, 2 rounds up (a negative mode counts
// as 0). The half is decided on the 64-bit product value × 10^places, so 1.005 gives 1.00: its product is
// 100.49999999999999.
double Yuvarla(double deger, int basamak, int mod);

// The integer part toward zero, as std::trunc gives it (the sign of a zero included), without a library call:
// below 2^52 the conversion to a 64-bit integer cuts exactly; above, every double is whole already.
inline double TamKisim(double x) {
    if (!(std::fabs(x) < 4503599627370496.0)) {
        return x;
    }
    return std::copysign(double(std::int64_t(x)), x);
}

// Yuvarla(deger, OndalikHane, 0), the form the engine uses everywhere.
inline double Yuvarla(double deger) {
    if (deger == 0) {
        return 0;
    }
    const double e = deger * 100;
    const double tamKisim = TamKisim(e);
    return (tamKisim + TamKisim(2 * (e - tamKisim))) / 100;
}
