#pragma once

#include <QAbstractTableModel>
#include <QList>

class TVeriKaynagi;

// The grid adapter of one data source: chosen fields as columns, the display text under DisplayRole and the
// raw value under SiralamaRolu, so amounts sort as numbers. Column titles are the fields' labels.
class TTabloModeli : public QAbstractTableModel {
    Q_OBJECT

public:
    static constexpr int SiralamaRolu = Qt::UserRole + 1;

    // Without fields, every field of the table in declared order.
    explicit TTabloModeli(TVeriKaynagi* kaynak, QList<int> alanlar = {}, QObject* ebeveyn = nullptr);

    TVeriKaynagi* Kaynak() const { return FKaynak; }
    int Alan(int sutun) const { return FAlanlar.value(sutun, -1); }

    int rowCount(const QModelIndex& ust = {}) const override;
    int columnCount(const QModelIndex& ust = {}) const override;
    QVariant data(const QModelIndex& indeks, int rol = Qt::DisplayRole) const override;
    QVariant headerData(int bolum, Qt::Orientation yon, int rol = Qt::DisplayRole) const override;

private:
    void Yenile();

    TVeriKaynagi* FKaynak;
    QList<int> FAlanlar;
    int FSatirSayisi = 0;
};
