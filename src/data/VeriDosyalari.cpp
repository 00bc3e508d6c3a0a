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
    return TemelMetinSatirlari(bayt);
}

QStringList TemelMetinSatirlari(const QByteArray& bayt) {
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

// The fields both shipped base files carry; a set without one of them leaves a period without premiums or tax.
const char* const GerekliAlanlar[] = {
    "MATRAH_TABAN", "MATRAH_TAVAN", "MATRAH_TABAN_OCAK", "MTS_TUTAR1",    "MTS_TUTAR2",    "MTS_TUTAR3",
    "MTS_TUTAR4",   "MTS_TUTAR5",   "MTS_ORAN1",         "MTS_ORAN2",     "MTS_ORAN3",     "MTS_ORAN4",
    "MTS_ORAN5",    "DMVR_ORANI",   "SAKATLIK_TUT1",     "SAKATLIK_TUT2", "SAKATLIK_TUT3", "ISYERI_KES_ORANI"};
// Checked only when the file carries them: the unused brackets and the fields of newer law.
const char* const SecimlikAlanlar[] = {"MTS_TUTAR6",         "MTS_TUTAR7",         "MTS_ORAN6",         "MTS_ORAN7",
                                       "AU_ISTISNASI",       "AU_ISCI_PRIM_ORANI", "AU_ISSIZLIK_ORANI", "BES_INDIRIMI",
                                       "OZEL_SIGORTA_ORANI", "AU_DESTEK_TUTARI"};
const char* const YuzdeAlanlari[] = {"MTS_ORAN1",          "MTS_ORAN2",         "MTS_ORAN3",         "MTS_ORAN4",
                                     "MTS_ORAN5",          "MTS_ORAN6",         "MTS_ORAN7",         "ISYERI_KES_ORANI",
                                     "AU_ISCI_PRIM_ORANI", "AU_ISSIZLIK_ORANI", "OZEL_SIGORTA_ORANI"};

QString Ad(const char* ad) {
    return QString::fromLatin1(ad);
}

// A value as the message shows it: a downloaded page may hold anything, so it is cut short and kept to one line.
QString GosterilenDeger(const QString& deger) {
    QString metin;
    for (const QChar c : deger.trimmed().left(40)) {
        metin += c.isPrint() ? c : QChar(u'?');
    }
    return deger.trimmed().size() > 40 ? metin + QStringLiteral("…") : metin;
}

// The checks of TemelDosyaDogrula on the lines of one period.
TSonuc DonemDogrula(const QStringList& satirlar) {
    // The lenient reader turns any text into a number; a value it would have to guess at is refused here.
    static const QRegularExpression sayi(QStringLiteral("^\\s*(\\d{1,3}(\\.\\d{3})+|\\d+)(,\\d+)?\\s*$"));
    QMap<QString, double> degerler;
    const auto oku = [&](const char* ad, bool gerekli) -> TSonuc {
        const QString metin = TemelDeger(satirlar, Ad(ad));
        if (metin.trimmed().isEmpty()) {
            return gerekli ? TSonuc::Hatali(QStringLiteral("%1 değeri yok").arg(Ad(ad))) : TSonuc::Tamam();
        }
        if (!sayi.match(metin).hasMatch()) {
            return TSonuc::Hatali(QStringLiteral("%1 değeri bir sayı değil: '%2'").arg(Ad(ad), GosterilenDeger(metin)));
        }
        degerler.insert(Ad(ad), SayiBicim::MetinSayiyaCevir(metin));
        return TSonuc::Tamam();
    };
    for (const char* ad : GerekliAlanlar) {
        if (const TSonuc s = oku(ad, true); !s) {
            return s;
        }
    }
    for (const char* ad : SecimlikAlanlar) {
        if (const TSonuc s = oku(ad, false); !s) {
            return s;
        }
    }
    for (const char* ad : {"MATRAH_TABAN", "MATRAH_TABAN_OCAK"}) {
        if (!(degerler.value(Ad(ad)) > 0)) {
            return TSonuc::Hatali(QStringLiteral("%1 sıfırdan büyük olmalı").arg(Ad(ad)));
        }
    }
    if (degerler.value(QStringLiteral("MATRAH_TAVAN")) < degerler.value(QStringLiteral("MATRAH_TABAN"))) {
        return TSonuc::Hatali(QStringLiteral("MATRAH_TAVAN, MATRAH_TABAN değerinden küçük olamaz"));
    }
    QString onceki;
    for (int i = 1; i <= 7; ++i) {
        const QString ad = QStringLiteral("MTS_TUTAR%1").arg(i);
        const double sinir = degerler.value(ad);
        if (sinir == 0) {
            continue; // an unused bracket
        }
        if (!onceki.isEmpty() && sinir <= degerler.value(onceki)) {
            return TSonuc::Hatali(QStringLiteral("%1, %2 değerinden büyük olmalı").arg(ad, onceki));
        }
        onceki = ad;
    }
    for (const char* ad : YuzdeAlanlari) {
        if (degerler.value(Ad(ad)) > 100) {
            return TSonuc::Hatali(QStringLiteral("%1 0 ile 100 arasında olmalı").arg(Ad(ad)));
        }
    }
    if (degerler.value(QStringLiteral("DMVR_ORANI")) > 1000) {
        return TSonuc::Hatali(QStringLiteral("DMVR_ORANI 0 ile 1000 arasında olmalı"));
    }
    const auto istisna = degerler.constFind(QStringLiteral("AU_ISTISNASI"));
    if (istisna != degerler.cend() && *istisna != 0 && *istisna != 1) {
        return TSonuc::Hatali(QStringLiteral("AU_ISTISNASI 0 ya da 1 olmalı"));
    }
    const auto bes = degerler.constFind(QStringLiteral("BES_INDIRIMI"));
    if (bes != degerler.cend() && *bes != 0 && *bes != 1) {
        return TSonuc::Hatali(QStringLiteral("BES_INDIRIMI 0 ya da 1 olmalı"));
    }
    return TSonuc::Tamam();
}

} // namespace

TSonuc TemelDosyaDogrula(const QStringList& satirlar) {
    // Each period as the window builds it: the second one with what a [DONEM7] section gives it.
    if (TSonuc birinci = DonemDogrula(DonemSatirlari(satirlar, 1)); !birinci) {
        return birinci;
    }
    if (TSonuc ikinci = DonemDogrula(DonemSatirlari(satirlar, 7)); !ikinci) {
        ikinci.Hata = QStringLiteral("2.dönem: ") + ikinci.Hata;
        return ikinci;
    }
    return TSonuc::Tamam();
}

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

// The periods stay as built, so the user can see and mend them on the constants page.
TSonuc TemelDosyaUyarisi(const QString& yol) {
    QByteArray bayt;
    if (!QFileInfo::exists(yol)) {
        return TSonuc::Tamam();
    }
    TSonuc sonuc = DosyaIslemleri::DosyaOku(yol, bayt, TabloDosyasi::EnBuyukDosya);
    if (sonuc) {
        sonuc = TemelDosyaDogrula(TemelMetinSatirlari(bayt));
    }
    if (sonuc) {
        return sonuc;
    }
    return TSonuc::Hatali(QStringLiteral("\"%1\" geçerli bir yasal sabit dosyası değil: %2. Dönem sabitleri bu "
                                         "dosyadan kuruldu; Yasal Sabitler sayfasında denetleyiniz.")
                              .arg(yol, sonuc.Hata));
}

} // namespace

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
    bool temeldenKuruldu = false;
    if (QFileInfo::exists(yasalKullanici)) {
        HataEkle(sonuc, TabloDosyasi::Yukle(t.YsAyar_T, yasalKullanici));
    } else {
        HataEkle(sonuc, YasalSabitAktar(t.YsAyar_T, -1, veriDizini, ayarlar, secenekler.SaltOkunur, temelDizin));
        temeldenKuruldu = true;
    }
    if (!SurumGuncel(ayarlar)) {
        t.YsAyar_T.EmptyTable();
        if (!secenekler.SaltOkunur) {
            QFile::remove(yasalKullanici);
        }
        HataEkle(sonuc, YasalSabitAktar(t.YsAyar_T, -1, veriDizini, ayarlar, secenekler.SaltOkunur, temelDizin));
        temeldenKuruldu = true;
    }
    if (temeldenKuruldu) {
        HataEkle(sonuc, TemelDosyaUyarisi(TemelDosya(veriDizini, temelDizin, YasalSabitDosyasi)));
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
