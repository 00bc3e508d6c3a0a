#pragma once

#include "data/BellekTablo.h"

#include <QCheckBox>

class TVeriKaynagi;

// A check box bound to a field: a Boolean, a one-character flag stored as "1" / "0", or an Integer 1 / 0.
class TDBOnayKutusu : public QCheckBox {
    Q_OBJECT

public:
    TDBOnayKutusu(const QString& baslik, TVeriKaynagi* kaynak, const TAlan& alan, QWidget* ebeveyn = nullptr);

private:
    void Goster();
    void Tiklandi(bool isaretli);

    TVeriKaynagi* FKaynak;
    TAlan FAlan;
    bool FGosteriliyor = false;
};
