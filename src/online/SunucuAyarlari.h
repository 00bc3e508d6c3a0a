#pragma once

#include <QString>

class TIniBelge;

// The endpoints of the online services and the FTP account, from section [Sunucular] of "Settings.Ini". They
// ship empty; an empty endpoint makes its service fail the way that service fails. Read anew each time a
// service runs, so an edited file counts at once. The password is never logged, shown or put into a text.
struct TSunucuAyarlari {
    static inline const QString BolumAdi = QStringLiteral("Sunucular");
    static constexpr int VarsayilanFtpPortu = 21;

    QString FtpSunucu;
    int FtpPort = VarsayilanFtpPortu;
    QString FtpKullanici;
    QString FtpSifre;
    QString BannerUrl;
    QString BannerUrlGelistirici;
    QString SurumUrl;
    QString SurumUrlTest;
    QString HaberSunucu;

    // A missing or unreadable file, a missing section or key: the value is empty. A port that is no number
    // from 1 to 65535 is 21.
    static TSunucuAyarlari Oku(const QString& ayarDosyasi);
    static TSunucuAyarlari Oku(const TIniBelge& belge);
};
