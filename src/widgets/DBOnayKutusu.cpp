#include "widgets/DBOnayKutusu.h"

#include "widgets/VeriKaynagi.h"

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
    switch (FAlan.DataType()) {
    case TAlanTipi::String:
        setChecked(FAlan.AsString() == u"1");
        break;
    case TAlanTipi::Integer:
        // An empty field, as an older file leaves it, reads 0: off.
        setChecked(FAlan.AsInteger() == 1);
        break;
    default:
        setChecked(FAlan.AsBoolean());
        break;
    }
}

void TDBOnayKutusu::Tiklandi(bool isaretli) {
    FKaynak->Tablo().Edit();
    switch (FAlan.DataType()) {
    case TAlanTipi::String:
        FAlan.SetAsString(isaretli ? QStringLiteral("1") : QStringLiteral("0"));
        break;
    case TAlanTipi::Integer:
        FAlan.SetAsInteger(isaretli ? 1 : 0);
        break;
    default:
        FAlan.SetAsBoolean(isaretli);
        break;
    }
}
