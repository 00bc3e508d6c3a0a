#pragma once

#include "grid/NvDGTarihTabani.h"

#include <QTimeEdit>

// The grid's in-grid time editor: laid over the focused cell of a time field, or of a time-stamp field whose
// column has 99 drop-down rows.
class TNvDGTimeEdit : public TNvDGTarihTabani<QTimeEdit> {
    Q_OBJECT

public:
    TNvDGTimeEdit(TNVRXDBGrid& grid, QWidget* ebeveyn);

protected:
    void AlandanGoster(const TAlan& alan) override;
    void AlanaYaz(const TAlan& alan) override;
};
