#include "app/DBOnayKutusu.h"

#include "app/VeriKaynagi.h"

TDBOnayKutusu::TDBOnayKutusu(const QString& baslik, TVeriKaynagi* kaynak, const TAlan& alan, QWidget* ebeveyn)
    : QCheckBox(baslik, ebeveyn), FKaynak(kaynak), FAlan(alan) {
    connect(this, &QCheckBox::clicked, this, &TDBOnayKutusu::Tiklandi);
    connect(kaynak, &TVeriKaynagi::veriDegisti, this, &TDBOnayKutusu::Goster);
    connect(kaynak, &TVeriKaynagi::alanDegisti, this, [this](int a) {
        if (a == FAlan.Index()) {
            Goster();
        }
    });
    Goster();
}

void TDBOnayKutusu::Goster() {
    const bool isaretli = FAlan.DataType() == TAlanTipi::String ? FAlan.AsString() == u"1" : FAlan.AsBoolean();
    setChecked(isaretli);
}

void TDBOnayKutusu::Tiklandi(bool isaretli) {
    FKaynak->Tablo().Edit();
    if (FAlan.DataType() == TAlanTipi::String) {
        FAlan.SetAsString(isaretli ? QStringLiteral("1") : QStringLiteral("0"));
    } else {
        FAlan.SetAsBoolean(isaretli);
    }
}
