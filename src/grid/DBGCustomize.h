#pragma once

#include "grid/GridSutunu.h"

#include <QDialog>
#include <QPointer>

#include <functional>

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
class QSpinBox;
class QStatusBar;
class TNVRXDBGrid;
class TNvZendorGenelCmp;

// "Tablo Özelleştirme": shows or hides a grid's columns, reorders them, sets a column's font and background and
// the number of frozen columns. Everything is done on the hidden working grid RxDBGrid1 and reaches the grid
// only with "Tamam".
class TCustomizeForm : public QDialog {
    Q_OBJECT

public:
    TCustomizeForm(TNVRXDBGrid& grid, QWidget* ebeveyn = nullptr);

    QListWidget* CheckListBox1; // "caption-field" lines in display order, ticked when visible
    QPushButton* BitBtn1;       // "Tamam"
    QPushButton* BitBtn2;       // "Vazgeç"
    QPushButton* BitBtn3;       // "Yukarı"
    QPushButton* BitBtn4;       // "Aşağı"
    QPushButton* BitBtn5;       // "Font"
    QPushButton* BitBtn6;       // "Renk"
    QCheckBox* CheckBox1;       // "Hepsini Kaldır" / "Hepsini İşaretle"
    QLabel* Label1;             // "Sabit Sütun Sayısı"
    QSpinBox* RxCalcEdit1;      // frozen columns
    QStatusBar* StatusBar1;
    QLabel* StatusPanel1; // "Toplam Sütun Sayısı : "
    QLabel* StatusPanel2; // the number of columns
    TNVRXDBGrid* RxDBGrid1;

    TNVRXDBGrid* Grid() const { return FGrid; }
    TNvZendorGenelCmp* GenelCmp = nullptr;

    // Fills the working copy, the list, the column count and the frozen-column editor from the grid; runs at
    // every showing.
    void FormShow();
    void CheckListBox1Click();
    void CheckBox1Click();
    void BitBtn3Click(); // up
    void BitBtn4Click(); // down
    void BitBtn5Click(); // font
    void BitBtn6Click(); // colour
    void BitBtn1Click(); // apply and close

    // The selected line, -1 when none is selected.
    int SeciliSatir() const;

    // Tests only: called with the dialog just before GridOzellestir shows it modally.
    static inline std::function<void(TCustomizeForm&)> PencereAcildi;

protected:
    void showEvent(QShowEvent* olay) override;

private:
    void Tasi(int yon);
    // Field names and visibility of the working columns from the lines; returns the number of ticked lines.
    int SatirlariOku(TGridSutunlari& sutunlar) const;

    QPointer<TNVRXDBGrid> FGrid;
};

// Opens the customizing dialog for the grid when its data set is open, and fires the grid's OnCustomize when
// the dialog closes with "Tamam".
void GridOzellestir(TNVRXDBGrid& grid);
