#include "data/VeriDosyalari.h"

#include "common/DosyaIslemleri.h"
#include "common/Kodlama.h"
#include "common/ProgramKimligi.h"
#include "common/SayiBicim.h"
#include "data/BordroTablolari.h"
#include "data/NvStorage.h"
#include "data/TabloDosyasi.h"

#include <QFile>
#include <QFileInfo>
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

void DonemKaydiAktar(TBellekTablo& ysAyar, int donemKodu, const QStringList& satirlar) {
    if (ysAyar.Locate(QStringLiteral("AYKODU"), donemKodu)) {
        ysAyar.Edit();
    } else {
        ysAyar.Append();
    }
    const TAlan aykodu = ysAyar.FieldByName(QStringLiteral("AYKODU"));
    aykodu.SetAsInteger(donemKodu);
    for (int i = 0; i < ysAyar.FieldCount(); ++i) {
        if (i == aykodu.Index()) {
            continue;
        }
        const QString deger = TemelDeger(satirlar, ysAyar.AlanTanimi(i).Ad);
        if (!deger.isEmpty()) {
            ysAyar.Fields(i).SetAsFloat(SayiBicim::MetinSayiyaCevir(deger));
        }
    }
    ysAyar.Post();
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
            DonemKaydiAktar(ysAyar, 1, satirlar);
        }
        if (donem == 7 || donem == -1 || ysAyar.RecordCount() < 2) {
            DonemKaydiAktar(ysAyar, 7, satirlar);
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
