#pragma once

#include "data/BellekTablo.h"

#include <QObject>

// A data source: one table's notifications as Qt signals, for the bound editors and the grid models.
class TVeriKaynagi : public QObject, private TTabloGozlemci {
    Q_OBJECT

public:
    TVeriKaynagi(TBellekTablo& tablo, QObject* ebeveyn = nullptr);
    ~TVeriKaynagi() override;

    TBellekTablo& Tablo() const { return FTablo; }

signals:
    void alanDegisti(int alan);
    void veriDegisti(); // another record, a refilled table, a posted or cancelled edit
    void durumDegisti();
    void kaydiGuncelle(); // editors write what they hold into the record now

private:
    void AlanDegisti(int alan) override { emit alanDegisti(alan); }
    void ImlecDegisti() override { emit veriDegisti(); }
    void DurumDegisti() override { emit durumDegisti(); }
    void TabloDegisti() override { emit veriDegisti(); }
    void KaydiGuncelle() override { emit kaydiGuncelle(); }

    TBellekTablo& FTablo;
};
