#pragma once

#include <QDialog>
#include <QMap>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <memory>

class QLabel;
class QListWidget;
class QPushButton;
class QTextDocument;
class TBellekTablo;
class TNVRXDBGrid;

// "Seçili Çıktı": the user picks fields of a grid's data set and previews a list report of them.
class TNv_SecCiktiF : public QDialog {
    Q_OBJECT

public:
    explicit TNv_SecCiktiF(TNVRXDBGrid& grid, QWidget* ebeveyn = nullptr);

    QLabel* LabelBASLIK;      // "Seçili Çıktı"
    QLabel* Label1;           // "Mevcut Alanlar"
    QLabel* Label2;           // "Seçilen alanlar"
    QListWidget* ListBox1;    // available fields, sorted
    QListWidget* ListBox2;    // chosen fields, in the order chosen
    QPushButton* BtnSAG;      // ">"
    QPushButton* BtnTUMSAG;   // ">>"
    QPushButton* BtnSOL;      // "<"
    QPushButton* BtnTUMSOL;   // "<<"
    QPushButton* BtnONIZLEME; // "Ön İzleme"
    QPushButton* BtnKAPAT;    // "Kapat"
    QLabel* LabelNOT;

    TNVRXDBGrid* Grid() const { return FGrid; }

    // Fills the source list and the display widths from the grid; runs at every showing.
    void FormShow();
    void BtnSAGClick();
    void BtnTUMSAGClick();
    void BtnSOLClick();
    void BtnTUMSOLClick();
    void BtnONIZLEMEClick();

    // Display width in characters of each field that a grid column shows, taken from the column's width.
    QMap<QString, int> AlanGenislikleri() const { return FGenislikler; }

    // The list report: title "Liste", the chosen fields in their order, one row per record, font size 8.
    static std::unique_ptr<QTextDocument> ListeRaporu(TBellekTablo& tablo, const QStringList& alanlar,
                                                      const QMap<QString, int>& genislikler);
    // Shows a report; the print preview unless a test puts something else here.
    static inline std::function<void(QTextDocument&)> OnIzlemeGoster;

protected:
    void showEvent(QShowEvent* olay) override;

private:
    void Aktar(QListWidget* kaynak, QListWidget* hedef, bool hepsi);
    void DugmeleriAyarla();

    QPointer<TNVRXDBGrid> FGrid;
    QMap<QString, int> FGenislikler;
};
