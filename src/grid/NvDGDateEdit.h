#pragma once

#include "grid/NvDGTarihTabani.h"

#include <QDateEdit>

// The grid's in-grid date editor, with a drop-down calendar: laid over the focused cell of a date field (or of a
// time-stamp field the grid edits by date). Day 0 (30.12.1899) shows blank and empties the field.
class TNvDGDateEdit : public TNvDGTarihTabani<QDateEdit> {
    Q_OBJECT

public:
    TNvDGDateEdit(TNVRXDBGrid& grid, QWidget* ebeveyn);

protected:
    void AlandanGoster(const TAlan& alan) override;
    void AlanaYaz(const TAlan& alan) override;
    bool TakvimAcik() const override;
};
