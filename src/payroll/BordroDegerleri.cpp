#include "payroll/BordroDegerleri.h"

#include <cmath>
#include <limits>

void DegerOku(TAlanDegeri<int>& alan, const TDeger& deger) {
    alan.Bos = deger.Bos;
    alan.Deger = 0;
    // An Integer field holds a whole number; anything else reads as 0, as AsInteger has it.
    const double yuvarlak = std::nearbyint(deger.Sayi);
    if (!deger.Bos && std::isfinite(yuvarlak) && yuvarlak >= std::numeric_limits<qint32>::min() &&
        yuvarlak <= std::numeric_limits<qint32>::max()) {
        alan.Deger = int(yuvarlak);
    }
}
