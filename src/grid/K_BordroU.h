#pragma once

#include "grid/GridSutunu.h"

#include <QDialog>

class QAction;
class QFont;
class TNVRXDBGrid;
class TVeriKaynagi;
struct TGridSutunu;

// The detail window: the twelve month rows and the totals row of the last run, from the main window's
// Bordro_S. Created hidden at start and shown window-modal over the main window.
class TK_BordroF : public QDialog {
    Q_OBJECT

public:
    TK_BordroF(TVeriKaynagi* bordroKaynagi, const QString& veriDizini, QWidget* anaPencere);

    // Selects the first column and shows the window with the main window's caption.
    void Goster(const QString& baslik);

    // The columns as the window is designed.
    static TGridSutunlari TasarimSutunlari(const QFont& yazi);
    // The totals row in red with white text; the selected cell keeps the highlight colours.
    static void NVRXDBGrid1GetCellParams(const TVeriKaynagi& kaynak, int satir, TRenk& arka, TRenk& yazi);

    TNVRXDBGrid* NVRXDBGrid1;
    QAction* Kapat;

protected:
    void showEvent(QShowEvent* olay) override;

private:
    void FormShow();

    QString FVeriDizini;
};
