#include "common/IniBelge.h"

#include <QStringView>

#include <algorithm>

namespace {

// Blanks are the space and the control characters, as in the files' Windows origin; a no-break space is text.
QStringView Kirp(QStringView s) {
    qsizetype bas = 0;
    qsizetype son = s.size();
    while (bas < son && s.at(bas).unicode() <= u' ')
        ++bas;
    while (son > bas && s.at(son - 1).unicode() <= u' ')
        --son;
    return s.sliced(bas, son - bas);
}

bool AyniAd(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// A line break inside a name or value would turn into a line of its own on the next read.
QString TekSatir(QString s) {
    s.replace(u'\r', u' ');
    s.replace(u'\n', u' ');
    return s;
}

} // namespace

const TIniBelge::TAnahtar* TIniBelge::TBolum::Anahtar(const QString& ad) const {
    for (const TAnahtar& anahtar : Anahtarlar) {
        if (!anahtar.EsittirYok && AyniAd(anahtar.Ad, ad))
            return &anahtar;
    }
    return nullptr;
}

TIniBelge TIniBelge::Ayristir(const QString& metin) {
    TIniBelge belge;
    TBolum* bolum = nullptr;
    const QStringView tum(metin);
    qsizetype bas = 0;
    while (bas < tum.size()) {
        qsizetype son = bas;
        while (son < tum.size() && tum.at(son) != u'\r' && tum.at(son) != u'\n')
            ++son;
        const QStringView satir = Kirp(tum.sliced(bas, son - bas));
        bas = son;
        if (bas < tum.size() && tum.at(bas) == u'\r')
            ++bas;
        if (bas < tum.size() && tum.at(bas) == u'\n')
            ++bas;

        if (satir.isEmpty() || satir.startsWith(u';'))
            continue;
        if (satir.size() >= 2 && satir.startsWith(u'[') && satir.endsWith(u']')) {
            bolum = &belge.BolumEkle(Kirp(satir.sliced(1, satir.size() - 2)).toString());
            continue;
        }
        if (!bolum)
            continue;
        const qsizetype esittir = satir.indexOf(u'=');
        if (esittir < 0)
            bolum->Anahtarlar.append({satir.toString(), QString(), true});
        else
            bolum->Anahtarlar.append(
                {Kirp(satir.first(esittir)).toString(), Kirp(satir.sliced(esittir + 1)).toString(), false});
    }
    return belge;
}

QString TIniBelge::Metin() const {
    QString metin;
    for (const TBolum& bolum : FBolumler) {
        metin += u'[';
        metin += TekSatir(bolum.Ad);
        metin += u"]\r\n";
        for (const TAnahtar& anahtar : bolum.Anahtarlar) {
            metin += TekSatir(anahtar.Ad);
            if (!anahtar.EsittirYok) {
                metin += u'=';
                metin += TekSatir(anahtar.Deger);
            }
            metin += u"\r\n";
        }
        metin += u"\r\n";
    }
    return metin;
}

const TIniBelge::TBolum* TIniBelge::Bolum(const QString& ad) const {
    for (const TBolum& bolum : FBolumler) {
        if (AyniAd(bolum.Ad, ad))
            return &bolum;
    }
    return nullptr;
}

bool TIniBelge::DegerVar(const QString& bolum, const QString& anahtar) const {
    const TBolum* b = Bolum(bolum);
    return b && b->Anahtar(anahtar);
}

QString TIniBelge::Deger(const QString& bolum, const QString& anahtar, const QString& varsayilan) const {
    const TBolum* b = Bolum(bolum);
    const TAnahtar* a = b ? b->Anahtar(anahtar) : nullptr;
    return a ? a->Deger : varsayilan;
}

void TIniBelge::DegerYaz(const QString& bolum, const QString& anahtar, const QString& deger) {
    auto b = std::find_if(FBolumler.begin(), FBolumler.end(), [&](const TBolum& x) { return AyniAd(x.Ad, bolum); });
    TBolum& hedef = b != FBolumler.end() ? *b : BolumEkle(bolum);
    for (TAnahtar& a : hedef.Anahtarlar) {
        if (!a.EsittirYok && AyniAd(a.Ad, anahtar)) {
            a.Ad = anahtar;
            a.Deger = deger;
            return;
        }
    }
    hedef.Anahtarlar.append({anahtar, deger, false});
}

TIniBelge::TBolum& TIniBelge::BolumEkle(const QString& ad) {
    FBolumler.append({ad, {}});
    return FBolumler.last();
}

qsizetype TIniBelge::BolumSil(const QString& ad) {
    return FBolumler.removeIf([&](const TBolum& b) { return AyniAd(b.Ad, ad); });
}
