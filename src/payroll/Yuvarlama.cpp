#include "payroll/Yuvarlama.h"

#include <cmath>
#include <limits>

double Yuvarla(double deger, int basamak, int mod) {
    if (mod < 0) {
        mod = 0;
    }
    if (deger == 0) {
        return 0;
    }
    double carpan = 100; // the engine's two places
    if (basamak != 2) {
        carpan = 1;
        for (int i = 0; i < std::abs(basamak); ++i) {
            carpan *= 10;
        }
        if (basamak < 0) {
            carpan = 1 / carpan;
        }
    }
    const double e = deger * carpan;
    const double tamKisim = TamKisim(e);
    switch (mod) {
    case 1:
        return tamKisim / carpan;
    case 2: {
        const double tavan = std::ceil(e);
        if (tavan >= std::numeric_limits<qint32>::min() && tavan <= std::numeric_limits<qint32>::max()) {
            return double(qint32(tavan)) / carpan;
        }
        return tavan / carpan;
    }
    default:
        return (tamKisim + TamKisim(2 * (e - tamKisim))) / carpan;
    }
}
