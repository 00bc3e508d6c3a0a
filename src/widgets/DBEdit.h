#pragma once

#include "data/BellekTablo.h"

#include <QLineEdit>

class TVeriKaynagi;

// An editor bound to one field of a data source's current record. Unfocused it shows the value in its display
// format (or the field's), focused in the field's edit format. Typing puts the table into edit state; the text
// is written into the field when the editor loses focus and whenever the data source asks for it, which every
// Post does first, so a command run while the user is still typing computes with what was typed.
class TDBEdit : public QLineEdit {
    Q_OBJECT

public:
    TDBEdit(TVeriKaynagi* kaynak, const TAlan& alan, QWidget* ebeveyn = nullptr);

    TAlan Alan() const { return FAlan; }
    bool TutarEditoru = false; // an amount: the window gives it the amount display format
    void SetDisplayFormat(const QString& bicim);
    QString DisplayFormat() const { return FGosterimBicimi; }
    int DecimalPlaces = 2;

    // Writes the typed text into the field; false (and the field unchanged) when it is not a number.
    bool KaydaYaz();
    bool Degisti() const { return FDegisti; }

    // Reads an amount as typed: Turkish separators ("10.000,50"), or a plain "." decimal point ("10000.5").
    static bool SayiOku(const QString& metin, double& deger);

protected:
    void focusInEvent(QFocusEvent* olay) override;
    void focusOutEvent(QFocusEvent* olay) override;
    void keyPressEvent(QKeyEvent* olay) override;

private:
    void Goster();
    void Yazildi();

    TVeriKaynagi* FKaynak;
    TAlan FAlan;
    QString FGosterimBicimi;
    bool FDegisti = false;
    bool FGosteriliyor = false;
};
