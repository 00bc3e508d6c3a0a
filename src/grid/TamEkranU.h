#pragma once

#include <QWidget>

class TNVRXDBGrid;

// The popup form's "Tam Ekran": a full-screen window with a grid over the same data source, with the columns and
// settings of the grid it was opened from. Esc closes it. It belongs to that grid and goes with it.
class TTamEkranF : public QWidget {
    Q_OBJECT

public:
    explicit TTamEkranF(TNVRXDBGrid& grid);

    TNVRXDBGrid* Grid() const { return FGrid; }

    // Opens the window full screen for the grid.
    static TTamEkranF* Goster(TNVRXDBGrid& grid);

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    TNVRXDBGrid* FGrid;
};
