#include "payroll/BordroDegerleri.h"

#include <cmath>
#include <limits>

void DegerOku(TAlanDegeri<double>& alan, const TDeger& deger) {
    alan.Bos = deger.Bos;
    alan.Deger = deger.Bos ? 0 : deger.Sayi;
}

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

void DegerOku(TAlanDegeri<bool>& alan, const TDeger& deger) {
    alan.Bos = deger.Bos;
    alan.Deger = !deger.Bos && deger.Sayi != 0;
}

void DegerOku(TAlanDegeri<QString>& alan, const TDeger& deger) {
    alan.Bos = deger.Bos;
    alan.Deger = deger.Bos ? QString() : deger.Metin;
}

TDeger KayitDegeri(const TAlanDegeri<double>& alan) {
    return alan.Bos ? TDeger{} : TDeger{false, alan.Deger, {}};
}

TDeger KayitDegeri(const TAlanDegeri<int>& alan) {
    return alan.Bos ? TDeger{} : TDeger{false, double(alan.Deger), {}};
}

TDeger KayitDegeri(const TAlanDegeri<bool>& alan) {
    return alan.Bos ? TDeger{} : TDeger{false, alan.Deger ? 1.0 : 0.0, {}};
}

TDeger KayitDegeri(const TAlanDegeri<QString>& alan) {
    return alan.Bos ? TDeger{} : TDeger{false, 0, alan.Deger};
}
