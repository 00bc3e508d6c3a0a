#include "onlineui/NVSurumKontrol.h"

#include "common/DosyaIslemleri.h"
#include "common/Kodlama.h"
#include "common/Saat.h"
#include "data/NvGenelU.h"
#include "data/VeriDosyalari.h"
#include "online/SunucuAyarlari.h"
#include "onlineui/SurumKontrolU7.h"

#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QRegularExpression>
#include <QSysInfo>
#include <QTabWidget>

#include <memory>

namespace {

int Sayi(const QString& metin, int varsayilan) {
    bool sayi = false;
    const int deger = metin.toInt(&sayi);
    return sayi ? deger : varsayilan;
}

qsizetype SatirBul(const QStringList& satirlar, const QString& ad) {
    for (qsizetype i = 0; i < satirlar.size(); ++i) {
        const qsizetype esittir = satirlar[i].indexOf(u'=');
        if (esittir >= 0 && QStringView(satirlar[i]).left(esittir).compare(ad, Qt::CaseInsensitive) == 0) {
            return i;
        }
    }
    return -1;
}

} // namespace

TGuncellemeAyarlari TGuncellemeAyarlari::Oku(const QString& yol) {
    TGuncellemeAyarlari ayarlar;
    QByteArray bayt;
    if (!QFileInfo::exists(yol) || !DosyaIslemleri::DosyaOku(yol, bayt)) {
        return ayarlar;
    }
    static const QRegularExpression satirSonu(QStringLiteral("\r\n|\n|\r"));
    ayarlar.FSatirlar = Kodlama::MetinCoz(bayt).split(satirSonu);
    // The line end of the last line opens no line of its own.
    if (!ayarlar.FSatirlar.isEmpty() && ayarlar.FSatirlar.last().isEmpty()) {
        ayarlar.FSatirlar.removeLast();
    }
    return ayarlar;
}

TSonuc TGuncellemeAyarlari::Yaz(const QString& yol) const {
    QString metin;
    for (const QString& satir : FSatirlar) {
        metin += satir + QStringLiteral("\r\n");
    }
    return DosyaIslemleri::DosyaYaz(yol, Kodlama::Win1254Kodla(metin));
}

QString TGuncellemeAyarlari::Deger(const QString& ad) const {
    const qsizetype i = SatirBul(FSatirlar, ad);
    return i < 0 ? QString() : FSatirlar[i].mid(FSatirlar[i].indexOf(u'=') + 1);
}

void TGuncellemeAyarlari::DegerYaz(const QString& ad, const QString& deger) {
    const qsizetype i = SatirBul(FSatirlar, ad);
    if (i < 0) {
        FSatirlar.append(ad + u'=' + deger);
    } else {
        FSatirlar[i] = ad + u'=' + deger;
    }
}

TNVSurumKontrol::TNVSurumKontrol(QObject* parent) : QObject(parent) {}

QString TNVSurumKontrol::AyarDosyasi() const {
    const std::unique_ptr<TNvGenelCmp> kendi(NvGenelCmp == nullptr ? new TNvGenelCmp : nullptr);
    const TNvGenelCmp& genel = NvGenelCmp != nullptr ? *NvGenelCmp : *kendi;
    return QStringLiteral("%1guncellemeayar_%2.ini").arg(genel.IniDizini(), QSysInfo::machineHostName());
}

void TNVSurumKontrol::Execute() {
    const std::unique_ptr<TNvGenelCmp> kendi(NvGenelCmp == nullptr ? new TNvGenelCmp : nullptr);
    const TNvGenelCmp& genel = NvGenelCmp != nullptr ? *NvGenelCmp : *kendi;
    const TSunucuAyarlari sunucular = TSunucuAyarlari::Oku(genel.VeriDizini() + VeriDosyalari::AyarDosyasi);

    // The guard covers the window being freed with its owner while it is shown.
    QPointer<TSurumKontrolF> pencere = new TSurumKontrolF(qobject_cast<QWidget*>(parent()));
    pencere->PageControl1->setTabVisible(1, OtoKontrol);
    // A window keeps a title even when the host gives none.
    if (!Caption.isEmpty()) {
        pencere->setWindowTitle(Caption);
    }
    pencere->Image1->setPixmap(Picture);
    pencere->LCompany = LCompany;
    pencere->ProgName = ProgName;
    pencere->ProgKod = ProgKod;
    pencere->ProgVers = ProgVers;
    pencere->DwnlAdres = DwnlAdres;
    pencere->WebServicePage = WebServicePage.isEmpty() ? sunucular.SurumUrl : WebServicePage;
    pencere->TestSayfasi = sunucular.SurumUrlTest;
    pencere->HaberSunucu = sunucular.HaberSunucu;
    if (const TSonuc ag = sunucular.AgAyarlari(pencere->Ag); !ag) {
        pencere->AgAyarHatasi = ag.Hata;
    }
    pencere->ProgramDizini = genel.ProgramDizini();
    pencere->AyarDosyasi = AyarDosyasi();
    if (PencereAcildi) {
        PencereAcildi(*pencere);
    }
    if (pencere) {
        pencere->exec();
    }
    if (pencere) {
        if (pencere->KontrolEdildi()) {
            DwnlAdres = pencere->DwnlAdres;
        }
        delete pencere.data();
    }
}

void TNVSurumKontrol::OtoKontrolYap() {
    const QString yol = AyarDosyasi();
    const QDate bugun = Saat::Simdi().date();
    const auto bugunuYaz = [&bugun](TGuncellemeAyarlari& ayarlar) {
        ayarlar.DegerYaz(QStringLiteral("SONKONTROLGUN"), QString::number(bugun.day()));
        ayarlar.DegerYaz(QStringLiteral("SONKONTROLAY"), QString::number(bugun.month()));
        ayarlar.DegerYaz(QStringLiteral("SONKONTROLYIL"), QString::number(bugun.year()));
    };
    if (!QFileInfo::exists(yol)) {
        TGuncellemeAyarlari yeni;
        yeni.DegerYaz(QStringLiteral("OTOKONTROL"), QStringLiteral("True"));
        yeni.DegerYaz(QStringLiteral("ARALIK"), QStringLiteral("7"));
        bugunuYaz(yeni);
        yeni.Yaz(yol);
    }
    const TGuncellemeAyarlari ayarlar = TGuncellemeAyarlari::Oku(yol);
    if (ayarlar.Deger(QStringLiteral("OTOKONTROL")) != QStringLiteral("True")) {
        return;
    }
    // A day and month that make no date, such as 31 February, count as long past.
    const QDate son(Sayi(ayarlar.Deger(QStringLiteral("SONKONTROLYIL")), 1980),
                    Sayi(ayarlar.Deger(QStringLiteral("SONKONTROLAY")), 1),
                    Sayi(ayarlar.Deger(QStringLiteral("SONKONTROLGUN")), 1));
    if (son.isValid() && son.daysTo(bugun) < Sayi(ayarlar.Deger(QStringLiteral("ARALIK")), 7)) {
        return;
    }
    Execute();
    // The window has just written its own two keys; they stay as it left them.
    TGuncellemeAyarlari sonra = TGuncellemeAyarlari::Oku(yol);
    bugunuYaz(sonra);
    sonra.Yaz(yol);
}
