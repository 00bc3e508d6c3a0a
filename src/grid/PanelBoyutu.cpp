#include "grid/PanelBoyutu.h"

#include "common/DosyaIslemleri.h"

#include <QByteArrayList>
#include <QFileInfo>

namespace {

constexpr QByteArrayView Genislik = "PANELBLOB_W";
constexpr QByteArrayView Yukseklik = "PANELBLOB_H";
constexpr QByteArrayView Bom = "\xEF\xBB\xBF";

// Bytes rather than text: the other lines go back exactly as they came, whatever their encoding.
struct TSatirlar {
    bool BomVar = false;
    QByteArrayList Satirlar;
};

TSatirlar Ayir(QByteArray bayt) {
    TSatirlar sonuc;
    if (bayt.startsWith(Bom)) {
        sonuc.BomVar = true;
        bayt.remove(0, Bom.size());
    }
    sonuc.Satirlar = bayt.split('\n');
    for (QByteArray& satir : sonuc.Satirlar) {
        if (satir.endsWith('\r'))
            satir.chop(1);
    }
    if (!sonuc.Satirlar.isEmpty() && sonuc.Satirlar.last().isEmpty())
        sonuc.Satirlar.removeLast();
    return sonuc;
}

qsizetype AnahtarSatiri(const QByteArrayList& satirlar, QByteArrayView anahtar) {
    for (qsizetype i = 0; i < satirlar.size(); ++i) {
        const qsizetype esittir = satirlar[i].indexOf('=');
        if (esittir >= 0 && satirlar[i].first(esittir).trimmed().compare(anahtar, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

void Oku(const QByteArrayList& satirlar, QByteArrayView anahtar, int& deger) {
    const qsizetype i = AnahtarSatiri(satirlar, anahtar);
    if (i < 0)
        return;
    bool tamam = false;
    const int okunan = satirlar[i].sliced(satirlar[i].indexOf('=') + 1).trimmed().toInt(&tamam);
    if (tamam && okunan > 0)
        deger = okunan;
}

void Yaz(QByteArrayList& satirlar, QByteArrayView anahtar, int deger) {
    const QByteArray satir = anahtar.toByteArray() + '=' + QByteArray::number(deger);
    const qsizetype i = AnahtarSatiri(satirlar, anahtar);
    if (i < 0)
        satirlar.append(satir);
    else
        satirlar[i] = satir;
}

} // namespace

void PanelBoyutuOku(const QString& yol, QSize& boyut) {
    QByteArray bayt;
    if (!QFileInfo::exists(yol) || !DosyaIslemleri::DosyaOku(yol, bayt))
        return;
    const TSatirlar dosya = Ayir(bayt);
    int genislik = boyut.width();
    int yukseklik = boyut.height();
    Oku(dosya.Satirlar, Genislik, genislik);
    Oku(dosya.Satirlar, Yukseklik, yukseklik);
    boyut = QSize(genislik, yukseklik);
}

TSonuc PanelBoyutuYaz(const QString& yol, QSize boyut) {
    QByteArray bayt;
    if (QFileInfo::exists(yol)) {
        if (TSonuc sonuc = DosyaIslemleri::DosyaOku(yol, bayt); !sonuc)
            return sonuc;
    }
    TSatirlar dosya = Ayir(bayt);
    Yaz(dosya.Satirlar, Genislik, boyut.width());
    Yaz(dosya.Satirlar, Yukseklik, boyut.height());
    QByteArray icerik = dosya.BomVar ? Bom.toByteArray() : QByteArray();
    for (const QByteArray& satir : dosya.Satirlar)
        icerik += satir + "\r\n";
    return DosyaIslemleri::DosyaYaz(yol, icerik);
}
