#include "online/SunucuAyarlari.h"

#include "common/DosyaIslemleri.h"
#include "common/IniBelge.h"
#include "common/Kodlama.h"

#include <QFileInfo>

TSunucuAyarlari TSunucuAyarlari::Oku(const QString& ayarDosyasi) {
    QByteArray bayt;
    if (!QFileInfo::exists(ayarDosyasi) || !DosyaIslemleri::DosyaOku(ayarDosyasi, bayt)) {
        return {};
    }
    return Oku(TIniBelge::Ayristir(Kodlama::Utf8Coz(bayt)));
}

TSunucuAyarlari TSunucuAyarlari::Oku(const TIniBelge& belge) {
    const auto deger = [&belge](const char* anahtar) { return belge.Deger(BolumAdi, QString::fromLatin1(anahtar)); };
    TSunucuAyarlari a;
    a.FtpSunucu = deger("FTP_SUNUCU");
    bool sayi = false;
    const int port = deger("FTP_PORT").toInt(&sayi);
    a.FtpPort = sayi && port >= 1 && port <= 65535 ? port : VarsayilanFtpPortu;
    a.FtpKullanici = deger("FTP_KULLANICI");
    a.FtpSifre = deger("FTP_SIFRE");
    a.BannerUrl = deger("BANNER_URL");
    a.BannerUrlGelistirici = deger("BANNER_URL_GELISTIRICI");
    a.SurumUrl = deger("SURUM_URL");
    a.SurumUrlTest = deger("SURUM_URL_TEST");
    a.HaberSunucu = deger("HABER_SUNUCU");
    return a;
}
