#include "cli/HesapOrtami.h"

#include "cli/GirdiAlanlari.h"
#include "cli/KomutHatasi.h"
#include "data/NvStorage.h"
#include "data/VeriDosyalari.h"

#include <QFileInfo>

THesapOrtami::THesapOrtami(const QString& veriDizini, QTextStream& hata, const QString& temelDizin)
    : Motor(T), FHata(hata) {
    const QFileInfo klasor(veriDizini);
    if (!klasor.isDir() || !klasor.isReadable() || !klasor.isExecutable()) {
        throw EKomutHatasi{QStringLiteral("Veri klasörü okunamıyor: %1").arg(veriDizini)};
    }
    const QString dizin = veriDizini.endsWith(u'/') ? veriDizini : veriDizini + u'/';
    TNvStorage ayarlar;
    ayarlar.SetFileName(dizin + VeriDosyalari::AyarDosyasi);
    const TSonuc yukleme = VeriDosyalari::Yukle(T, dizin, ayarlar, {1, true}, temelDizin);
    // Checked before the load's warning is shown: a run that cannot be made tells its reason in one line.
    if (T.YsAyar_T.RecordCount() == 0) {
        throw EKomutHatasi{QStringLiteral("Veri klasöründe yasal sabit kaydı yok: %1").arg(dizin)};
    }
    if (const TSonuc denetim = Motor.KayitlariDenetle(); !denetim) {
        throw EKomutHatasi{denetim.Hata};
    }
    if (!yukleme) {
        FHata << QStringLiteral("uyarı: %1").arg(QString(yukleme.Hata).replace(u'\n', u' ')) << Qt::endl;
    }
    T.FormatlariAyarla();
    T.Pers_T.Open();
    T.Bordro_T.Open();
}

void THesapOrtami::YeniKayit() {
    T.YsAyar_T.Locate(T.YsAyar_TAYKODU, 1);
    T.SigGrup_T.First();
    T.Pers_T.EmptyTable();
    T.Pers_T.Append();
}

void THesapOrtami::GirdiAyarla(const QString& alanAdi, const QString& metin, const QString& kaynak) {
    const GirdiAlanlari::TGirdiAlani* girdi = GirdiAlanlari::SutunBul(alanAdi);
    const TAlan alan = T.Pers_T.FieldByName(alanAdi);
    if (girdi == nullptr) {
        throw EKomutHatasi{QStringLiteral("%1: girilemeyen alan.").arg(kaynak)};
    }
    T.Pers_T.DegerYaz(alan.Index(), GirdiAlanlari::Oku(*girdi, alan.Tanim(), metin, kaynak));
}

void THesapOrtami::TehlikeOraniUyarisi(const QString& kimlik) {
    FHata << QStringLiteral("uyarı: %1İşyeri tehlike oranı girilmemiş.").arg(kimlik) << Qt::endl;
}

void THesapOrtami::GrupUyarisi(const QString& kimlik, const QString& grup, const QString& kullanilan) {
    FHata << QStringLiteral("uyarı: %1'%2' adlı sigorta grubu yok; '%3' grubuyla hesaplandı.")
                 .arg(kimlik, HataMetni(grup), HataMetni(kullanilan))
          << Qt::endl;
}

void THesapOrtami::Hesapla(const QString& kimlik) {
    if (!Motor.GrupKonumla()) {
        GrupUyarisi(kimlik, T.Pers_TPERSONEL_GRUBU.AsString(), T.SigGrup_TADI.AsString());
    }
    if (Motor.TehlikeOraniEksik()) {
        TehlikeOraniUyarisi(kimlik);
    }
    if (const TSonuc sonuc = Motor.YillikHesapla(); !sonuc) {
        throw EKomutHatasi{kimlik + sonuc.Hata};
    }
}
