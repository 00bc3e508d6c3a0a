#include "widgets/VeriKaynagi.h"

TVeriKaynagi::TVeriKaynagi(TBellekTablo& tablo, QObject* ebeveyn) : QObject(ebeveyn), FTablo(tablo) {
    FTablo.GozlemciEkle(this);
}

TVeriKaynagi::~TVeriKaynagi() {
    FTablo.GozlemciCikar(this);
}
