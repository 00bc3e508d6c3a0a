#pragma once

#include <QDialog>

class QTableView;
class TTabloModeli;
class TVeriKaynagi;

// The detail window: the twelve month rows and the totals row of the last run, from the main window's
// Bordro_S. Created hidden at start and shown window-modal over the main window.
class TK_BordroF : public QDialog {
    Q_OBJECT

public:
    TK_BordroF(TVeriKaynagi* bordroKaynagi, QWidget* anaPencere);

    // Selects the first column and shows the window with the main window's caption.
    void Goster(const QString& baslik);

    QTableView* NVRXDBGrid1;
    QAction* Kapat;

private:
    TTabloModeli* FModel;
};
