#pragma once

#include <QDialog>
#include <QPointer>

class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class TNVRXDBGrid;

// "Metin Ara": finds a text in the text columns of a grid, forwards or backwards from the current cell, without
// wrapping round. One dialog serves whichever grid opened it last; it is shown without waiting.
class TNVDG_FindDialogF : public QDialog {
    Q_OBJECT

public:
    explicit TNVDG_FindDialogF(QWidget* ebeveyn = nullptr);

    // Shows the single dialog for the grid when its data set is open (what the grid's ExecuteFindDialog does).
    static void Goster(TNVRXDBGrid& grid);
    // The single dialog, null before the first use.
    static TNVDG_FindDialogF* Tekil();

    void SetGrid(TNVRXDBGrid* grid);
    TNVRXDBGrid* Grid() const { return FGrid; }

    QLabel* Label1; // "Aranacak Kelime"
    QLineEdit* EditFIND;
    QPushButton* BtnONCEKI;  // "Öncekini Bul" (F2)
    QPushButton* BtnSONRAKI; // "Sonrakini Bul" (F3)
    QPushButton* BtnKAPAT;   // "Kapat" (Esc), "Dur" while searching
    QTimer* Timer1;          // brings the grid's window back after a search

    void SonrakiniBul();
    void OncekiniBul();
    void KapatClick();

    bool Araniyor() const { return FAraniyor; }
    int SonBulunanSutun() const { return FSonSutun; }

protected:
    void showEvent(QShowEvent* olay) override;
    void reject() override;

private:
    void Hazirla(); // every showing starts a fresh search
    void EditFINDChange();
    void Ara(bool ileri);
    bool Eslesiyor(int sutun, const QString& aranan) const;
    void Timer1Timer();

    QPointer<TNVRXDBGrid> FGrid;
    bool FYeniArama = true;
    bool FAraniyor = false;
    bool FDur = false;
    int FSonSutun = -1;
};
