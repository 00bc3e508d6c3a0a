#include "widgets/DBOnayKutusu.h"

#include "widgets/VeriKaynagi.h"

#include <QScopedValueRollback>

TDBOnayKutusu::TDBOnayKutusu(const QString& baslik, TVeriKaynagi* kaynak, const TAlan& alan, QWidget* ebeveyn)
    : QCheckBox(baslik, ebeveyn), FKaynak(kaynak), FAlan(alan) {
    // Every change of the state, not only a click: the keyboard and a screen reader's toggle must count alike.
    connect(this, &QCheckBox::toggled, this, &TDBOnayKutusu::Tiklandi);
    connect(kaynak, &TVeriKaynagi::veriDegisti, this, &TDBOnayKutusu::Goster);
    connect(kaynak, &TVeriKaynagi::alanDegisti, this, [this](int a) {
        if (a == FAlan.Index()) {
            Goster();
        }
    });
    Goster();
}

void TDBOnayKutusu::Goster() {
    // Showing the field is no change of it; those who follow the box still hear of the new state.
    const QScopedValueRollback gosteriliyor(FGosteriliyor, true);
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
    if (FGosteriliyor) {
        return;
    }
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
