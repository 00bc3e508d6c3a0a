#include "widgets/Yazilar.h"

namespace Yazilar {

QFont Pencere() {
    return QFont(TasarimYazisi, 8, QFont::Bold);
}

QFont Piksel(int pikselBoyu, bool kalin) {
    QFont yazi(TasarimYazisi);
    yazi.setPixelSize(pikselBoyu);
    yazi.setBold(kalin);
    return yazi;
}

} // namespace Yazilar
