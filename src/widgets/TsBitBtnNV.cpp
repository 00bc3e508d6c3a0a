#include "widgets/TsBitBtnNV.h"

#include <chrono>

namespace {

quint32 Tik() {
    if (TsBitBtnNV::TikSayaci) {
        return TsBitBtnNV::TikSayaci();
    }
    const auto simdi = std::chrono::steady_clock::now().time_since_epoch();
    return quint32(std::chrono::duration_cast<std::chrono::milliseconds>(simdi).count());
}

} // namespace

TsBitBtnNV::TsBitBtnNV(const QString& metin, QWidget* ebeveyn) : QPushButton(metin, ebeveyn) {
    connect(this, &QPushButton::clicked, this, &TsBitBtnNV::Tikla);
}

void TsBitBtnNV::Tikla() {
    const quint32 simdi = Tik();
    if (FKabulEdildi && quint32(simdi - FSonTik) < EnKisaAralikMs) {
        return;
    }
    FKabulEdildi = true;
    FSonTik = simdi;
    emit Tiklandi();
}
