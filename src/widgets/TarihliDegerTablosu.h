#pragma once

#include "data/BellekTablo.h"
#include "data/TarihliDegerler.h"

#include <QTableWidget>

#include <functional>
#include <utility>

class QComboBox;
class QLineEdit;
class TVeriKaynagi;

// The dated values of a data source's current record, one row each: the field, the month the value applies
// from and the value. Every change of a row is written into the record at once (the table goes into edit state,
// as with any bound editor); a row whose value is no number, or whose month another row of the field already
// has, is not stored.
class TTarihliDegerTablosu : public QTableWidget {
    Q_OBJECT

public:
    struct TSecenek {
        TAlan Alan;
        QString Baslik;
    };
    // The first and last month a value of the current record may start in.
    using TAyAraligi = std::function<std::pair<int, int>()>;

    TTarihliDegerTablosu(TVeriKaynagi* kaynak, QList<TSecenek> alanlar, TAyAraligi aralik, QWidget* ebeveyn = nullptr);

    // A new row: the first field, the first free month, the field's value of that month.
    void SatirEkle();
    void SeciliSatiriSil();

    // The row's cells, for the window's tests.
    QComboBox* AlanKutusu(int satir) const;
    QComboBox* AyKutusu(int satir) const;
    QLineEdit* DegerKutusu(int satir) const;

    // "Eylül ayından itibaren: 2,25" for each of the field's values, one a line; empty without any.
    static QString Ozet(const TTarihliListe& liste);
    static QString AyAdi(int ay);

signals:
    // The values of the record changed, by this table or by anyone else.
    void degisti();

private:
    void Goster();
    void SatirKur(int satir, int alan, int ay, const QString& deger);
    void Yaz();
    void SonraGoster();

    TVeriKaynagi* FKaynak;
    QList<TSecenek> FAlanlar;
    TAyAraligi FAralik;
    bool FYaziyor = false;
    bool FGosterimBekliyor = false;
};
