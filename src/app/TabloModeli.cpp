#include "app/TabloModeli.h"

#include "app/VeriKaynagi.h"
#include "common/SayiBicim.h"

TTabloModeli::TTabloModeli(TVeriKaynagi* kaynak, QList<int> alanlar, QObject* ebeveyn)
    : QAbstractTableModel(ebeveyn), FKaynak(kaynak), FAlanlar(std::move(alanlar)) {
    if (FAlanlar.isEmpty()) {
        for (int i = 0; i < kaynak->Tablo().FieldCount(); ++i) {
            FAlanlar << i;
        }
    }
    FSatirSayisi = kaynak->Tablo().RecordCount();
    connect(kaynak, &TVeriKaynagi::veriDegisti, this, &TTabloModeli::Yenile);
    connect(kaynak, &TVeriKaynagi::alanDegisti, this, [this](int alan) {
        const int kayit = FKaynak->Tablo().GecerliKayit();
        const int sutun = int(FAlanlar.indexOf(alan));
        if (kayit >= 0 && kayit < FSatirSayisi && sutun >= 0) {
            emit dataChanged(index(kayit, sutun), index(kayit, sutun));
        }
    });
}

void TTabloModeli::Yenile() {
    const int yeni = FKaynak->Tablo().RecordCount();
    if (yeni != FSatirSayisi) {
        beginResetModel();
        FSatirSayisi = yeni;
        endResetModel();
    } else if (FSatirSayisi > 0) {
        emit dataChanged(index(0, 0), index(FSatirSayisi - 1, columnCount() - 1));
    }
}

int TTabloModeli::rowCount(const QModelIndex& ust) const {
    return ust.isValid() ? 0 : FSatirSayisi;
}

int TTabloModeli::columnCount(const QModelIndex& ust) const {
    return ust.isValid() ? 0 : int(FAlanlar.size());
}

QVariant TTabloModeli::data(const QModelIndex& indeks, int rol) const {
    if (!indeks.isValid() || indeks.row() >= FSatirSayisi || indeks.column() >= columnCount()) {
        return {};
    }
    const TBellekTablo& tablo = FKaynak->Tablo();
    const int alan = FAlanlar[indeks.column()];
    const TAlanTanimi& tanim = tablo.AlanTanimi(alan);
    const TDeger& d = tablo.Deger(indeks.row(), alan);
    const bool sayi = tanim.Tip == TAlanTipi::Float || tanim.Tip == TAlanTipi::Integer;
    switch (rol) {
    case Qt::DisplayRole:
        if (d.Bos) {
            return QString();
        }
        if (sayi && !tanim.DisplayFormat.isEmpty()) {
            return SayiBicim::BicimliYaz(d.Sayi, tanim.DisplayFormat, SayiBicim::TurkceYerel());
        }
        if (tanim.Tip == TAlanTipi::Float) {
            return SayiBicim::GenelBicim(d.Sayi, SayiBicim::TurkceYerel());
        }
        if (tanim.Tip == TAlanTipi::Integer) {
            return QString::number(qint64(d.Sayi));
        }
        if (tanim.Tip == TAlanTipi::Boolean) {
            return d.Sayi != 0 ? QStringLiteral("True") : QStringLiteral("False");
        }
        return d.Metin;
    case SiralamaRolu:
        if (d.Bos) {
            return {};
        }
        return tanim.Tip == TAlanTipi::String ? QVariant(d.Metin) : QVariant(d.Sayi);
    case Qt::TextAlignmentRole:
        return int((sayi ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    default:
        return {};
    }
}

QVariant TTabloModeli::headerData(int bolum, Qt::Orientation yon, int rol) const {
    if (yon != Qt::Horizontal || rol != Qt::DisplayRole || bolum < 0 || bolum >= columnCount()) {
        return QAbstractTableModel::headerData(bolum, yon, rol);
    }
    const TAlanTanimi& tanim = FKaynak->Tablo().AlanTanimi(FAlanlar[bolum]);
    return tanim.DisplayLabel.isEmpty() ? tanim.Ad : tanim.DisplayLabel;
}
