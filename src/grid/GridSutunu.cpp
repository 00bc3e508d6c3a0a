#include "grid/GridSutunu.h"

int TGridSutunlari::Bul(const QString& alanAdi) const {
    for (int i = 0; i < Sutunlar.size(); ++i) {
        if (Sutunlar[i].FieldName == alanAdi) {
            return i;
        }
    }
    return -1;
}

void TGridSutunlari::Tasi(int kaynak, int hedef) {
    if (kaynak < 0 || kaynak >= Sutunlar.size()) {
        return;
    }
    hedef = std::clamp(hedef, 0, int(Sutunlar.size()) - 1);
    Sutunlar.move(kaynak, hedef);
}
