#pragma once

#include <QAbstractTableModel>
#include <QVector>

class TNVRXDBGrid;
class TVeriKaynagi;

// The model adapter of one grid: its columns in display order over its data source's table. Display text
// under DisplayRole, the raw value under SiralamaRolu, and the column's colours and font, as the grid's window
// may change them cell by cell.
class TGridModeli : public QAbstractTableModel {
    Q_OBJECT

public:
    static constexpr int SiralamaRolu = Qt::UserRole + 1;

    explicit TGridModeli(TNVRXDBGrid* grid);

    void SetDataSource(TVeriKaynagi* kaynak);
    void SutunlarDegisti(); // the grid's columns changed: field bindings looked up anew
    int AlanIndeksi(int sutun) const { return FAlanlar.value(sutun, -1); }

    int rowCount(const QModelIndex& ust = {}) const override;
    int columnCount(const QModelIndex& ust = {}) const override;
    QVariant data(const QModelIndex& indeks, int rol = Qt::DisplayRole) const override;
    QVariant headerData(int bolum, Qt::Orientation yon, int rol = Qt::DisplayRole) const override;

private:
    void Yenile();

    TNVRXDBGrid* FGrid;
    TVeriKaynagi* FKaynak = nullptr;
    QVector<int> FAlanlar; // field index of each column, -1 when the column names no field of the table
    int FSatirSayisi = 0;
};
