#pragma once

#include <QtGlobal>

// The one rounding rule of all payroll amounts.

// Decimal places of every rounding in the engine.
inline constexpr qint16 OndalikHane = 2;

// Mode 0 rounds to nearest with halves away from zero, 1 cuts toward zero, 2 rounds up (a negative mode counts
// as 0). The half is decided on the 64-bit product value × 10^places, so 1.005 gives 1.00: its product is
// 100.49999999999999.
double Yuvarla(double deger, int basamak, int mod);

// Yuvarla(deger, OndalikHane, 0), the form the engine uses everywhere.
inline double Yuvarla(double deger) {
    return Yuvarla(deger, OndalikHane, 0);
}
