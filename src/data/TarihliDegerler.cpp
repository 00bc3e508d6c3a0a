#include "data/TarihliDegerler.h"

#include "common/SayiBicim.h"
#include "data/BellekTablo.h"

namespace TarihliDegerler {

namespace {

struct TSatir {
    QString Ad;
    TTarihliDeger Deger;
};

QList<TSatir> Satirlar(const QString& metin) {
    QList<TSatir> satirlar;
    for (const QStringView satir : QStringView(metin).split(u'\n', Qt::SkipEmptyParts)) {
        const qsizetype esittir = satir.indexOf(u'=');
        QString ad;
        int ay = 0;
        double deger = 0;
        if (esittir > 0 && AnahtarCoz(satir.left(esittir), ad, ay) &&
            SayiBicim::GenelBicimOku(satir.mid(esittir + 1).toString(), deger)) {
            satirlar.append({ad, {ay, deger}});
        }
    }
    return satirlar;
}

TAlan Tasiyici(const TAlan& alan) {
    return alan.Tablo()->FindField(AlanAdi);
}

} // namespace

bool AnahtarCoz(QStringView anahtar, QString& ad, int& ay) {
    const qsizetype at = anahtar.indexOf(u'@');
    if (at <= 0 || at != anahtar.lastIndexOf(u'@')) {
        return false;
    }
    const QStringView ayMetni = anahtar.mid(at + 1).trimmed();
    if (ayMetni.isEmpty() || ayMetni.size() > 2 || ayMetni.front() == u'0') {
        return false;
    }
    for (const QChar c : ayMetni) {
        if (c < u'0' || c > u'9') {
            return false;
        }
    }
    ay = ayMetni.toInt();
    if (ay < 1 || ay > 12) {
        return false;
    }
    ad = anahtar.left(at).trimmed().toString();
    return !ad.isEmpty();
}

QString Anahtar(const QString& ad, int ay) {
    return ad + u'@' + QString::number(ay);
}

void Ekle(TTarihliListe& liste, int ay, double deger) {
    qsizetype yer = 0;
    while (yer < liste.size() && liste[yer].Ay < ay) {
        ++yer;
    }
    if (yer < liste.size() && liste[yer].Ay == ay) {
        return;
    }
    liste.insert(yer, {ay, deger});
}

double AydakiDeger(double duz, const TTarihliListe& liste, int ay) {
    double deger = duz;
    for (const TTarihliDeger& t : liste) {
        if (t.Ay > ay) {
            break;
        }
        deger = t.Deger;
    }
    return deger;
}

TTarihliListe Oku(const QString& metin, QStringView alan) {
    TTarihliListe liste;
    for (const TSatir& s : Satirlar(metin)) {
        if (QStringView(s.Ad).compare(alan, Qt::CaseInsensitive) == 0) {
            Ekle(liste, s.Deger.Ay, s.Deger.Deger);
        }
    }
    return liste;
}

QStringList Alanlar(const QString& metin) {
    QStringList alanlar;
    for (const TSatir& s : Satirlar(metin)) {
        if (!alanlar.contains(s.Ad, Qt::CaseInsensitive)) {
            alanlar << s.Ad;
        }
    }
    return alanlar;
}

QString Ayarla(const QString& metin, const QString& alan, const TTarihliListe& liste) {
    QStringList satirlar;
    bool yazildi = false;
    const auto alanSatirlari = [&] {
        for (const TTarihliDeger& t : liste) {
            satirlar << Anahtar(alan, t.Ay) + u'=' + SayiBicim::GenelBicim(t.Deger);
        }
        yazildi = true;
    };
    for (const QString& ad : Alanlar(metin)) {
        if (ad.compare(alan, Qt::CaseInsensitive) == 0) {
            alanSatirlari();
            continue;
        }
        for (const TTarihliDeger& t : Oku(metin, ad)) {
            satirlar << Anahtar(ad, t.Ay) + u'=' + SayiBicim::GenelBicim(t.Deger);
        }
    }
    if (!yazildi) {
        alanSatirlari();
    }
    return satirlar.join(u'\n');
}

TTarihliListe Oku(const TAlan& alan) {
    const TAlan tasiyici = Tasiyici(alan);
    return tasiyici.Gecerli() ? Oku(tasiyici.AsString(), alan.FieldName()) : TTarihliListe();
}

void Yaz(const TAlan& alan, const TTarihliListe& liste) {
    const TAlan tasiyici = Tasiyici(alan);
    if (!tasiyici.Gecerli()) {
        return;
    }
    const QString metin = Ayarla(tasiyici.AsString(), alan.FieldName(), liste);
    if (metin != tasiyici.AsString()) {
        tasiyici.SetAsString(metin);
    }
}

double AydakiDeger(const TAlan& alan, int ay) {
    return AydakiDeger(alan.AsFloat(), Oku(alan), ay);
}

TTarihliListe Kapsamda(const TTarihliListe& liste, int ilkAy, int sonAy) {
    TTarihliListe kapsamda;
    for (const TTarihliDeger& t : liste) {
        if (t.Ay >= ilkAy && t.Ay <= sonAy) {
            kapsamda << t;
        }
    }
    return kapsamda;
}

int DonemIlkAyi(int donemKodu) {
    return donemKodu == 7 ? 8 : 2;
}

int DonemSonAyi(int donemKodu) {
    return donemKodu == 7 ? 12 : 6;
}

} // namespace TarihliDegerler
