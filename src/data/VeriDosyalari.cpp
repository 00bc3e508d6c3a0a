#include "data/VeriDosyalari.h"

#include "common/DosyaIslemleri.h"
#include "common/Kodlama.h"
#include "common/ProgramKimligi.h"
#include "common/Saat.h"
#include "common/SayiBicim.h"
#include "data/BordroTablolari.h"
#include "data/NvStorage.h"
#include "data/TabloDosyasi.h"
#include "data/TarihliDegerler.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>

namespace VeriDosyalari {

namespace {

// The base file's lines, and why there are none when it cannot be read.
TSonuc TemelSatirlariOku(const QString& yol, QStringList& satirlar) {
    satirlar.clear();
    QByteArray bayt;
    TSonuc okuma = DosyaIslemleri::DosyaOku(yol, bayt, TabloDosyasi::EnBuyukDosya);
    if (okuma) {
        satirlar = TemelMetinSatirlari(bayt);
    }
    return okuma;
}

} // namespace

QStringList TemelDosyaSatirlari(const QString& yol) {
    QStringList satirlar;
    if (QFileInfo::exists(yol)) {
        TemelSatirlariOku(yol, satirlar);
    }
    return satirlar;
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

// The value texts of one field's dated lines by month, in month order; the first non-empty line of a month wins.
QMap<int, QString> TarihliMetinler(const QStringList& satirlar, const QString& alan) {
    QMap<int, QString> aylar;
    for (const QString& satir : satirlar) {
        QString ad;
        int ay = 0;
        if (!TarihliDegerler::AnahtarCoz(SatirAdi(satir), ad, ay) || ad.compare(alan, Qt::CaseInsensitive) != 0) {
            continue;
        }
        const QString deger = satir.mid(satir.indexOf(u'=') + 1);
        if (!deger.isEmpty() && !aylar.contains(ay)) {
            aylar.insert(ay, deger);
        }
    }
    return aylar;
}

// The dated values a period's lines give one field, in the period's months.
TTarihliListe DonemTarihlileri(const QStringList& satirlar, const QString& alan, int donemKodu) {
    TTarihliListe liste;
    const QMap<int, QString> aylar = TarihliMetinler(satirlar, alan);
    for (auto ay = aylar.lowerBound(TarihliDegerler::DonemIlkAyi(donemKodu));
         ay != aylar.cend() && ay.key() <= TarihliDegerler::DonemSonAyi(donemKodu); ++ay) {
        liste.append({ay.key(), SayiBicim::MetinSayiyaCevir(ay.value())});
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
        const TTarihliListe tarihli = DonemTarihlileri(satirlar, alan.FieldName(), donemKodu);
        // The file's timeline of the field replaces the record's.
        if (tasiyici.Gecerli() && (!deger.isEmpty() || !tarihli.isEmpty())) {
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
        const QMap<int, QString> aylar = TarihliMetinler(ortak, alan);
        QString temmuz = TemelDeger(ortak, alan);
        for (auto ay = aylar.lowerBound(2); ay != aylar.cend() && ay.key() <= 7; ++ay) {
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

void DonemleriKur(TBellekTablo& ysAyar, int donem, const QStringList& satirlar) {
    if (donem == 1 || donem == -1) {
        DonemKaydiAktar(ysAyar, 1, DonemSatirlari(satirlar, 1));
    }
    if (donem == 7 || donem == -1 || ysAyar.RecordCount() < 2) {
        DonemKaydiAktar(ysAyar, 7, DonemSatirlari(satirlar, 7));
    }
}

namespace {

TSonuc SurumuYaz(TNvStorage& ayarlar, bool saltOkunur) {
    ayarlar.DegerAyarla(YasalAyarSurumuAdi, ProgramKimligi::YasalAyarSurumu);
    return saltOkunur ? TSonuc::Tamam() : ayarlar.SaveValues();
}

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

} // namespace

TSonuc YasalSabitAktar(TBellekTablo& ysAyar, int donem, const QString& veriDizini, TNvStorage& ayarlar, bool saltOkunur,
                       const QString& temelDizin) {
    const QString yol = TemelDosya(veriDizini, temelDizin, YasalSabitDosyasi);
    if (QFileInfo::exists(yol)) {
        DonemleriKur(ysAyar, donem, TemelDosyaSatirlari(yol));
    }
    return SurumuYaz(ayarlar, saltOkunur);
}

void TYuklemeSonucu::Uyar(const QString& uyari) {
    Uyarilar << uyari;
    HataEkle(*this, TSonuc::Hatali(uyari));
}

namespace {

// The periods stay as built, so the user can see and mend them on the constants page. okuma: how reading the
// file went.
TSonuc TemelDosyaUyarisi(const QString& yol, const TSonuc& okuma, const QStringList& satirlar) {
    const TSonuc sonuc = okuma ? TemelDosyaDogrula(satirlar) : okuma;
    if (sonuc) {
        return sonuc;
    }
    return TSonuc::Hatali(QStringLiteral("\"%1\" geçerli bir yasal sabit dosyası değil: %2. Dönem sabitleri bu "
                                         "dosyadan kuruldu; Yasal Sabitler sayfasında denetleyiniz.")
                              .arg(yol, sonuc.Hata));
}

void UyariEkle(TYuklemeSonucu& toplam, const TSonuc& sonuc) {
    if (!sonuc) {
        toplam.Uyar(sonuc.Hata);
    }
}

// The base file becomes the user file only when there is none; an existing file is never overwritten.
TSonuc KopyaYoksaOlustur(const QString& kaynak, const QString& hedef) {
    QByteArray bayt;
    if (QFileInfo::exists(hedef) || !QFileInfo::exists(kaynak)) {
        return TSonuc::Tamam();
    }
    if (TSonuc okuma = DosyaIslemleri::DosyaOku(kaynak, bayt); !okuma) {
        return okuma;
    }
    return DosyaIslemleri::DosyaYaz(hedef, bayt);
}

// What stands in for a user file: the base file, when there is one.
QString Yerine(const QString& temelYol, const QString& temelAd, const QString& ne) {
    return QFileInfo::exists(temelYol)
               ? QStringLiteral("%1 temel dosya %2 ile yüklendi").arg(ne, temelAd)
               : QStringLiteral("temel dosya %1 de bulunmadığından %2 boş kaldı").arg(temelAd, ne);
}

// A file the program ships or copies: what loads is used, a failure is told with the file's name.
void TemelYukle(TBellekTablo& tablo, const QString& yol, const QString& ad, TYuklemeSonucu& sonuc) {
    const TSonuc yukleme = TabloDosyasi::Yukle(tablo, yol);
    if (!yukleme) {
        sonuc.Uyar(QStringLiteral("%1 eksiksiz yüklenemedi: %2. Yüklenebilen %3 kayıtla devam ediliyor.")
                       .arg(ad, yukleme.Hata)
                       .arg(tablo.RecordCount()));
    }
}

// Loads a user table file whole, or else keeps it out of the way (not read only) and says so; true when it
// loaded. The caller then goes on as without the file: temelAciklama tells the user what takes its place.
bool KullaniciDosyasiYukle(TBellekTablo& tablo, const QString& veriDizini, const QString& ad,
                           const QString& temelAciklama, bool saltOkunur, TYuklemeSonucu& sonuc) {
    const QString yol = veriDizini + ad;
    const TSonuc yukleme = TabloDosyasi::TamYukle(tablo, yol);
    if (yukleme) {
        return true;
    }
    tablo.EmptyTable();
    QString ne;
    if (saltOkunur) {
        ne = QStringLiteral("Dosya kullanılmadı");
    } else {
        const QString ek = QStringLiteral(".bozuk-") + Saat::Simdi().toString(QStringLiteral("yyyyMMdd-HHmmss"));
        QString yeniYol;
        const TSonuc kenara = DosyaIslemleri::KenaraAl(yol, ek, yeniYol);
        ne = kenara ? QStringLiteral("Dosya silinmedi, \"%1\" adıyla saklandı").arg(QFileInfo(yeniYol).fileName())
                    : QStringLiteral("Dosya kenara da alınamadı (%1)").arg(kenara.Hata);
    }
    sonuc.Uyar(QStringLiteral("%1 eksiksiz yüklenemedi: %2. %3; %4.").arg(ad, yukleme.Hata, ne, temelAciklama));
    return false;
}

} // namespace

void GeciciDosyalariSil(const QString& veriDizini) {
    // The six characters QSaveFile puts behind the name of the file it replaces.
    static const QRegularExpression gecici(
        QStringLiteral("^(%1)\\.[A-Za-z0-9]{6}$")
            .arg(QStringList{YasalSabitDosyasi, YasalSabitKullaniciDosyasi, SigortaGrupDosyasi,
                             SigortaGrupKullaniciDosyasi, AyarDosyasi}
                     .join(u'|')
                     .replace(u'.', QStringLiteral("\\."))));
    const QDir dizin(veriDizini);
    for (const QFileInfo& dosya : dizin.entryInfoList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot)) {
        if (gecici.match(dosya.fileName()).hasMatch()) {
            QFile::remove(dosya.filePath());
        }
    }
}

TYuklemeSonucu Yukle(TBordroTablolari& t, const QString& veriDizini, TNvStorage& ayarlar,
                     const TYuklemeSecenekleri& secenekler, const QString& temelDizin) {
    TYuklemeSonucu sonuc;
    const bool saltOkunur = secenekler.SaltOkunur;
    if (!saltOkunur) {
        GeciciDosyalariSil(veriDizini);
    }

    const QString yasalKullanici = veriDizini + YasalSabitKullaniciDosyasi;
    const QString yasalTemel = TemelDosya(veriDizini, temelDizin, YasalSabitDosyasi);
    t.YsAyar_T.Open();
    bool temeldenKur = !QFileInfo::exists(yasalKullanici) ||
                       !KullaniciDosyasiYukle(t.YsAyar_T, veriDizini, YasalSabitKullaniciDosyasi,
                                              Yerine(yasalTemel, YasalSabitDosyasi, QStringLiteral("yasal sabitler")),
                                              saltOkunur, sonuc);
    // Building from the base file stores the current layout version, so only a loaded user file can be outdated.
    if (!temeldenKur && !SurumGuncel(ayarlar)) {
        t.YsAyar_T.EmptyTable();
        if (!saltOkunur) {
            QFile::remove(yasalKullanici);
        }
        temeldenKur = true;
    }
    if (temeldenKur) {
        // Read once, for the periods and for the check of what they were built from.
        const bool temelVar = QFileInfo::exists(yasalTemel);
        QStringList satirlar;
        const TSonuc okuma = temelVar ? TemelSatirlariOku(yasalTemel, satirlar) : TSonuc::Tamam();
        if (temelVar) {
            DonemleriKur(t.YsAyar_T, -1, satirlar);
        }
        UyariEkle(sonuc, SurumuYaz(ayarlar, saltOkunur));
        if (temelVar) {
            UyariEkle(sonuc, TemelDosyaUyarisi(yasalTemel, okuma, satirlar));
        }
    }
    DonemDisiTarihlileriAt(t.YsAyar_T);
    t.YsAyar_T.Locate(QStringLiteral("AYKODU"), secenekler.SeciliDonem);

    t.SigGrup_T.Open();
    const QString grupTemel = TemelDosya(veriDizini, temelDizin, SigortaGrupDosyasi);
    const QString grupKullanici = veriDizini + SigortaGrupKullaniciDosyasi;
    if (QFileInfo::exists(grupKullanici) &&
        KullaniciDosyasiYukle(t.SigGrup_T, veriDizini, SigortaGrupKullaniciDosyasi,
                              Yerine(grupTemel, SigortaGrupDosyasi, QStringLiteral("sigorta grupları")), saltOkunur,
                              sonuc)) {
        return sonuc;
    }
    if (!saltOkunur) {
        const TSonuc kopya = KopyaYoksaOlustur(grupTemel, grupKullanici);
        if (kopya) {
            TemelYukle(t.SigGrup_T, grupKullanici, SigortaGrupKullaniciDosyasi, sonuc);
            return sonuc;
        }
        // Without the copy the groups still come from the base file for this run; the exit tries the user file
        // again.
        sonuc.Uyar(QStringLiteral("%1, %2 olarak kopyalanamadı: %3. Sigorta grupları bu çalışmada doğrudan %1 "
                                  "dosyasından alındı.")
                       .arg(SigortaGrupDosyasi, SigortaGrupKullaniciDosyasi, kopya.Hata));
    }
    TemelYukle(t.SigGrup_T, grupTemel, SigortaGrupDosyasi, sonuc);
    return sonuc;
}

TSonuc Kaydet(TBordroTablolari& t, const QString& veriDizini) {
    TSonuc sonuc;
    for (const auto& [tablo, ad] : {std::pair<TBellekTablo*, QString>{&t.YsAyar_T, YasalSabitKullaniciDosyasi},
                                    std::pair<TBellekTablo*, QString>{&t.SigGrup_T, SigortaGrupKullaniciDosyasi}}) {
        // An unchanged pending insert goes; a changed one is a record and is written. A pending record that
        // cannot be posted is reported by the save itself.
        try {
            if (tablo->Active()) {
                tablo->CheckBrowseMode();
            }
        } catch (const EVeriHatasi&) {
        }
        if (tablo->Active() && tablo->RecordCount() == 0) {
            continue;
        }
        HataEkle(sonuc, TabloDosyasi::Kaydet(*tablo, veriDizini + ad));
    }
    return sonuc;
}

} // namespace VeriDosyalari
