#include "data/VeriDosyalari.h"

#include "common/DosyaIslemleri.h"
#include "common/Kodlama.h"
#include "common/ProgramKimligi.h"
#include "common/SayiBicim.h"
#include "data/BordroTablolari.h"
#include "data/NvStorage.h"
#include "data/TabloDosyasi.h"
#include "data/TarihliDegerler.h"

#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>

namespace VeriDosyalari {

QStringList TemelDosyaSatirlari(const QString& yol) {
    QByteArray bayt;
    if (!QFileInfo::exists(yol) || !DosyaIslemleri::DosyaOku(yol, bayt, TabloDosyasi::EnBuyukDosya)) {
        return {};
    }
    static const QRegularExpression satirSonu(QStringLiteral("\r\n|\n|\r"));
    return Kodlama::MetinCoz(bayt).split(satirSonu);
}

QString TemelDeger(const QStringList& satirlar, const QString& ad) {
    for (const QString& satir : satirlar) {
        const qsizetype esittir = satir.indexOf(u'=');
        if (esittir >= 0 && QStringView(satir).left(esittir).compare(ad, Qt::CaseInsensitive) == 0) {
            return satir.mid(esittir + 1);
        }
    }
    return {};
}

namespace {

// A line's name: the text before its first '='; empty for a line without one.
QStringView SatirAdi(QStringView satir) {
    const qsizetype esittir = satir.indexOf(u'=');
    return esittir >= 0 ? satir.left(esittir) : QStringView();
}

// The field a line is about: its name, or the name before '@' of a dated value.
QString SatirAlani(QStringView satir) {
    const QStringView ad = SatirAdi(satir);
    QString alan;
    int ay = 0;
    return TarihliDegerler::AnahtarCoz(ad, alan, ay) ? alan : ad.toString();
}

bool BolumSatiri(QStringView satir, QStringView* ad = nullptr) {
    const QStringView kirpik = satir.trimmed();
    if (kirpik.size() < 2 || kirpik.front() != u'[' || kirpik.back() != u']') {
        return false;
    }
    if (ad != nullptr) {
        *ad = kirpik.mid(1, kirpik.size() - 2).trimmed();
    }
    return true;
}

// The dated values a period's lines give one field, in the period's months; first line of a month wins.
TTarihliListe DonemTarihlileri(const QStringList& satirlar, const QString& alan, int donemKodu, bool& adlandi) {
    TTarihliListe liste;
    for (const QString& satir : satirlar) {
        QString ad;
        int ay = 0;
        if (!TarihliDegerler::AnahtarCoz(SatirAdi(satir), ad, ay) || ad.compare(alan, Qt::CaseInsensitive) != 0) {
            continue;
        }
        const QString deger = satir.mid(satir.indexOf(u'=') + 1);
        if (deger.isEmpty() || ay < TarihliDegerler::DonemIlkAyi(donemKodu) ||
            ay > TarihliDegerler::DonemSonAyi(donemKodu)) {
            continue;
        }
        adlandi = true;
        TarihliDegerler::Ekle(liste, ay, SayiBicim::MetinSayiyaCevir(deger));
    }
    return liste;
}

} // namespace

void DonemKaydiAktar(TBellekTablo& ysAyar, int donemKodu, const QStringList& satirlar) {
    if (ysAyar.Locate(QStringLiteral("AYKODU"), donemKodu)) {
        ysAyar.Edit();
    } else {
        ysAyar.Append();
    }
    const TAlan aykodu = ysAyar.FieldByName(QStringLiteral("AYKODU"));
    const TAlan tasiyici = ysAyar.FindField(TarihliDegerler::AlanAdi);
    aykodu.SetAsInteger(donemKodu);
    for (int i = 0; i < ysAyar.FieldCount(); ++i) {
        if (i == aykodu.Index() || i == tasiyici.Index()) {
            continue;
        }
        const TAlan alan = ysAyar.Fields(i);
        const QString deger = TemelDeger(satirlar, alan.FieldName());
        if (!deger.isEmpty()) {
            alan.SetAsFloat(SayiBicim::MetinSayiyaCevir(deger));
        }
        bool tarihliVar = false;
        const TTarihliListe tarihli = DonemTarihlileri(satirlar, alan.FieldName(), donemKodu, tarihliVar);
        // The file's timeline of the field replaces the record's.
        if (tasiyici.Gecerli() && (!deger.isEmpty() || tarihliVar)) {
            TarihliDegerler::Yaz(alan, tarihli);
        }
    }
    ysAyar.Post();
}

QStringList DonemSatirlari(const QStringList& satirlar, int donemKodu) {
    QStringList ortak;
    QStringList donem7;
    bool icinde = false;
    for (const QString& satir : satirlar) {
        QStringView bolum;
        if (BolumSatiri(satir, &bolum)) {
            icinde = bolum.compare(u"DONEM7", Qt::CaseInsensitive) == 0;
            if (icinde) {
                continue;
            }
        }
        (icinde ? donem7 : ortak) << satir;
    }
    if (donemKodu != 7) {
        return ortak;
    }
    QStringList adlar7;
    for (const QString& satir : donem7) {
        adlar7 << SatirAlani(satir);
    }
    // The second period's own lines first: the first line of a name wins.
    QStringList sonuc = donem7;
    QStringList gorulen;
    for (const QString& satir : ortak) {
        const QString alan = SatirAlani(satir);
        if (alan.isEmpty() || gorulen.contains(alan, Qt::CaseInsensitive) ||
            adlar7.contains(alan, Qt::CaseInsensitive)) {
            continue;
        }
        gorulen << alan;
        // The value texts by month, the first line of a month winning; a map keeps them in month order.
        QMap<int, QString> aylar;
        for (const QString& s : ortak) {
            QString ad;
            int ay = 0;
            const QString deger = s.mid(s.indexOf(u'=') + 1);
            if (TarihliDegerler::AnahtarCoz(SatirAdi(s), ad, ay) && ad.compare(alan, Qt::CaseInsensitive) == 0 &&
                !deger.isEmpty() && ay >= 2 && !aylar.contains(ay)) {
                aylar.insert(ay, deger);
            }
        }
        QString temmuz = TemelDeger(ortak, alan);
        for (auto ay = aylar.cbegin(); ay != aylar.cend() && ay.key() <= 7; ++ay) {
            temmuz = ay.value();
        }
        if (!temmuz.isEmpty()) {
            sonuc << alan + u'=' + temmuz;
        }
        for (auto ay = aylar.lowerBound(8); ay != aylar.cend(); ++ay) {
            sonuc << TarihliDegerler::Anahtar(alan, ay.key()) + u'=' + ay.value();
        }
    }
    return sonuc;
}

void DonemDisiTarihlileriAt(TBellekTablo& ysAyar) {
    const TAlan tasiyici = ysAyar.FindField(TarihliDegerler::AlanAdi);
    const TAlan aykodu = ysAyar.FindField(QStringLiteral("AYKODU"));
    if (!tasiyici.Gecerli() || !aykodu.Gecerli()) {
        return;
    }
    for (int k = 0; k < ysAyar.RecordCount(); ++k) {
        const QString metin = ysAyar.Deger(k, tasiyici.Index()).Metin;
        if (metin.isEmpty()) {
            continue;
        }
        const int kod = int(ysAyar.Deger(k, aykodu.Index()).Sayi);
        QString yeni = metin;
        for (const QString& alan : TarihliDegerler::Alanlar(metin)) {
            yeni = TarihliDegerler::Ayarla(yeni, alan,
                                           TarihliDegerler::Kapsamda(TarihliDegerler::Oku(metin, alan),
                                                                     TarihliDegerler::DonemIlkAyi(kod),
                                                                     TarihliDegerler::DonemSonAyi(kod)));
        }
        if (yeni != metin) {
            ysAyar.RecNoAyarla(k + 1);
            ysAyar.Edit();
            tasiyici.SetAsString(yeni);
            ysAyar.Post();
        }
    }
}

QString TemelDosya(const QString& veriDizini, const QString& temelDizin, const QString& ad) {
    const QString kendi = veriDizini + ad;
    return temelDizin.isEmpty() || QFileInfo::exists(kendi) ? kendi : temelDizin + ad;
}

TSonuc YasalSabitAktar(TBellekTablo& ysAyar, int donem, const QString& veriDizini, TNvStorage& ayarlar, bool saltOkunur,
                       const QString& temelDizin) {
    const QString yol = TemelDosya(veriDizini, temelDizin, YasalSabitDosyasi);
    if (QFileInfo::exists(yol)) {
        const QStringList satirlar = TemelDosyaSatirlari(yol);
        if (donem == 1 || donem == -1) {
            DonemKaydiAktar(ysAyar, 1, DonemSatirlari(satirlar, 1));
        }
        if (donem == 7 || donem == -1 || ysAyar.RecordCount() < 2) {
            DonemKaydiAktar(ysAyar, 7, DonemSatirlari(satirlar, 7));
        }
    }
    ayarlar.DegerAyarla(YasalAyarSurumuAdi, ProgramKimligi::YasalAyarSurumu);
    return saltOkunur ? TSonuc::Tamam() : ayarlar.SaveValues();
}

namespace {

// A version text that is no number counts as outdated.
bool SurumGuncel(const TNvStorage& ayarlar) {
    bool sayi = false;
    const double surum = ayarlar.Deger(YasalAyarSurumuAdi).toString().trimmed().toDouble(&sayi);
    return sayi && surum == ProgramKimligi::YasalAyarSurumu;
}

void HataEkle(TSonuc& toplam, const TSonuc& sonuc) {
    if (sonuc) {
        return;
    }
    toplam.Basarili = false;
    toplam.Hata += (toplam.Hata.isEmpty() ? QString() : QStringLiteral("\n")) + sonuc.Hata;
}

// The base file becomes the user file only when there is none; an existing file is never overwritten.
void KopyaYoksaOlustur(const QString& kaynak, const QString& hedef) {
    QByteArray bayt;
    if (QFileInfo::exists(hedef) || !QFileInfo::exists(kaynak) || !DosyaIslemleri::DosyaOku(kaynak, bayt)) {
        return;
    }
    DosyaIslemleri::DosyaYaz(hedef, bayt);
}

} // namespace

TSonuc Yukle(TBordroTablolari& t, const QString& veriDizini, TNvStorage& ayarlar, const TYuklemeSecenekleri& secenekler,
             const QString& temelDizin) {
    TSonuc sonuc;
    const QString yasalKullanici = veriDizini + YasalSabitKullaniciDosyasi;

    t.YsAyar_T.Open();
    if (QFileInfo::exists(yasalKullanici)) {
        HataEkle(sonuc, TabloDosyasi::Yukle(t.YsAyar_T, yasalKullanici));
    } else {
        HataEkle(sonuc, YasalSabitAktar(t.YsAyar_T, -1, veriDizini, ayarlar, secenekler.SaltOkunur, temelDizin));
    }
    if (!SurumGuncel(ayarlar)) {
        t.YsAyar_T.EmptyTable();
        if (!secenekler.SaltOkunur) {
            QFile::remove(yasalKullanici);
        }
        HataEkle(sonuc, YasalSabitAktar(t.YsAyar_T, -1, veriDizini, ayarlar, secenekler.SaltOkunur, temelDizin));
    }
    DonemDisiTarihlileriAt(t.YsAyar_T);
    t.YsAyar_T.Locate(QStringLiteral("AYKODU"), secenekler.SeciliDonem);

    t.SigGrup_T.Open();
    const QString grupTemel = TemelDosya(veriDizini, temelDizin, SigortaGrupDosyasi);
    const QString grupKullanici = veriDizini + SigortaGrupKullaniciDosyasi;
    if (secenekler.SaltOkunur) {
        HataEkle(sonuc, TabloDosyasi::Yukle(t.SigGrup_T, QFileInfo::exists(grupKullanici) ? grupKullanici : grupTemel));
    } else {
        KopyaYoksaOlustur(grupTemel, grupKullanici);
        HataEkle(sonuc, TabloDosyasi::Yukle(t.SigGrup_T, grupKullanici));
    }
    return sonuc;
}

TSonuc Kaydet(TBordroTablolari& t, const QString& veriDizini) {
    TSonuc sonuc;
    HataEkle(sonuc, TabloDosyasi::Kaydet(t.YsAyar_T, veriDizini + YasalSabitKullaniciDosyasi));
    HataEkle(sonuc, TabloDosyasi::Kaydet(t.SigGrup_T, veriDizini + SigortaGrupKullaniciDosyasi));
    return sonuc;
}

} // namespace VeriDosyalari
