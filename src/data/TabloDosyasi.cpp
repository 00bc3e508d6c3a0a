#include "data/TabloDosyasi.h"

#include "common/DosyaIslemleri.h"
#include "common/IniBelge.h"
#include "common/Kodlama.h"
#include "common/SayiBicim.h"
#include "data/BellekTablo.h"
#include "data/TarihliDegerler.h"

#include <QFileInfo>

namespace TabloDosyasi {

namespace {

QString DegerMetni(const TAlanTanimi& tanim, const TDeger& deger) {
    if (deger.Bos) {
        return {};
    }
    switch (tanim.Tip) {
    case TAlanTipi::Boolean:
        return deger.Sayi != 0 ? QStringLiteral("1") : QStringLiteral("0");
    case TAlanTipi::Float:
    case TAlanTipi::Date:
    case TAlanTipi::Time:
    case TAlanTipi::DateTime:
        return SayiBicim::GenelBicim(deger.Sayi);
    case TAlanTipi::Integer:
        return QString::number(qint64(deger.Sayi));
    case TAlanTipi::Memo:
        // A line break would end the value and start a foreign line; the text stays on its line.
        return QString(deger.Metin)
            .replace(QStringLiteral("\r\n"), QStringLiteral(" "))
            .replace(u'\n', u' ')
            .replace(u'\r', u' ');
    case TAlanTipi::String:
        break;
    }
    return deger.Metin;
}

// A value that does not convert leaves the field empty.
void DegerAta(TAlan alan, const QString& metin) {
    try {
        if (alan.DataType() == TAlanTipi::Boolean) {
            alan.SetAsBoolean(metin == u"1");
        } else if (TarihTipi(alan.DataType())) {
            double gun = 0;
            if (SayiBicim::GenelBicimOku(metin, gun)) {
                alan.SetAsFloat(gun);
            } else {
                alan.Clear();
            }
        } else {
            alan.SetAsString(metin);
        }
    } catch (const EVeriHatasi&) {
        alan.Clear();
    }
}

// "NAME@m=value" of a numeric field; anything else names no field and is ignored like any such line.
void TarihliDegerEkle(TBellekTablo& tablo, QString& tarihli, const TIniBelge::TAnahtar& anahtar) {
    QString ad;
    int ay = 0;
    double deger = 0;
    if (!TarihliDegerler::AnahtarCoz(anahtar.Ad, ad, ay) || ay == 1 ||
        !SayiBicim::GenelBicimOku(anahtar.Deger, deger)) {
        return;
    }
    const TAlan alan = tablo.FindField(ad);
    if (!alan.Gecerli() || alan.Tanim().Calculated ||
        (alan.DataType() != TAlanTipi::Float && alan.DataType() != TAlanTipi::Integer)) {
        return;
    }
    TTarihliListe liste = TarihliDegerler::Oku(tarihli, alan.FieldName());
    TarihliDegerler::Ekle(liste, ay, deger);
    tarihli = TarihliDegerler::Ayarla(tarihli, alan.FieldName(), liste);
}

} // namespace

TSonuc MetindenYukle(TBellekTablo& tablo, const QString& metin) {
    tablo.Open();
    tablo.EmptyTable();
    const TIniBelge belge = TIniBelge::Ayristir(metin);
    const TAlan tasiyici = tablo.FindField(TarihliDegerler::AlanAdi);
    TKontrollerKapali kapali(tablo);
    TSonuc sonuc;
    for (const TIniBelge::TBolum& bolum : belge.Bolumler()) {
        if (tablo.RecordCount() >= EnFazlaKayit) {
            sonuc = TSonuc::Hatali(
                QStringLiteral("dosyada %1 kayıttan fazlası var; ilk %1 kayıt alındı").arg(EnFazlaKayit));
            break;
        }
        tablo.Append();
        QString tarihli;
        for (const TIniBelge::TAnahtar& anahtar : bolum.Anahtarlar) {
            if (anahtar.Deger.isEmpty()) {
                continue;
            }
            const TAlan alan = tablo.FindField(anahtar.Ad);
            if (alan.Gecerli() && !alan.Tanim().Calculated && alan.Index() != tasiyici.Index()) {
                DegerAta(alan, anahtar.Deger);
            } else if (!alan.Gecerli() && tasiyici.Gecerli()) {
                TarihliDegerEkle(tablo, tarihli, anahtar);
            }
        }
        if (!tarihli.isEmpty()) {
            tasiyici.SetAsString(tarihli);
        }
        try {
            tablo.Post();
        } catch (const EVeriHatasi& hata) {
            tablo.Cancel();
            sonuc = TSonuc::Hatali(hata.Mesaj());
            break;
        }
    }
    tablo.First();
    return sonuc;
}

namespace {

// Control characters other than the tab and the line ends: what a text editor never writes, and what every
// damaged or foreign binary file is full of.
bool IkiliVeriVar(const QString& metin) {
    for (const QChar c : metin) {
        const char16_t u = c.unicode();
        if ((u < 0x20 && u != u'\t' && u != u'\r' && u != u'\n') || (u >= 0x7F && u <= 0x9F) || u == 0xFFFD) {
            return true;
        }
    }
    return false;
}

TSonuc DosyaMetni(const QString& yol, QString& metin) {
    QByteArray bayt;
    TSonuc okuma = DosyaIslemleri::DosyaOku(yol, bayt, EnBuyukDosya);
    metin = Kodlama::MetinCoz(bayt);
    return okuma;
}

} // namespace

TSonuc Yukle(TBellekTablo& tablo, const QString& yol) {
    // Emptied here as well: a missing file leaves an empty table.
    tablo.Open();
    tablo.EmptyTable();
    if (!QFileInfo::exists(yol)) {
        return TSonuc::Tamam();
    }
    QString metin;
    if (TSonuc okuma = DosyaMetni(yol, metin); !okuma) {
        return okuma;
    }
    return MetindenYukle(tablo, metin);
}

TSonuc TamYukle(TBellekTablo& tablo, const QString& yol) {
    tablo.Open();
    tablo.EmptyTable();
    QString metin;
    if (TSonuc okuma = DosyaMetni(yol, metin); !okuma) {
        return okuma;
    }
    if (IkiliVeriVar(metin)) {
        return TSonuc::Hatali(QStringLiteral("bu bir tablo dosyası değil, metin olmayan baytlar içeriyor"));
    }
    const TSonuc sonuc = MetindenYukle(tablo, metin);
    if (sonuc && tablo.RecordCount() == 0) {
        return TSonuc::Hatali(QStringLiteral("dosyada hiç kayıt yok"));
    }
    return sonuc;
}

QString Metin(TBellekTablo& tablo) {
    const int gecerli = tablo.RecNo();
    tablo.First();
    TIniBelge belge;
    const int tasiyici = tablo.FindField(TarihliDegerler::AlanAdi).Index();
    {
        TKontrollerKapali kapali(tablo);
        for (int k = 0; k < tablo.RecordCount(); ++k) {
            TIniBelge::TBolum& bolum = belge.BolumEkle(QStringLiteral("RecNo%1").arg(k + 1));
            const QString tarihli = tasiyici >= 0 ? tablo.Deger(k, tasiyici).Metin : QString();
            for (int a = 0; a < tablo.FieldCount(); ++a) {
                if (a == tasiyici) {
                    continue;
                }
                const TAlanTanimi& tanim = tablo.AlanTanimi(a);
                bolum.Anahtarlar.append({tanim.Ad, DegerMetni(tanim, tablo.Deger(k, a))});
                // A field's dated values follow its own line, in month order.
                if (!tarihli.isEmpty()) {
                    for (const TTarihliDeger& t : TarihliDegerler::Oku(tarihli, tanim.Ad)) {
                        bolum.Anahtarlar.append(
                            {TarihliDegerler::Anahtar(tanim.Ad, t.Ay), SayiBicim::GenelBicim(t.Deger)});
                    }
                }
            }
        }
        tablo.RecNoAyarla(gecerli);
    }
    return belge.Metin();
}

TSonuc Kaydet(TBellekTablo& tablo, const QString& yol) {
    if (!tablo.Active()) {
        return TSonuc::Hatali(QStringLiteral("%1 kaydedilemedi: tablo açık değil.").arg(QFileInfo(yol).fileName()));
    }
    try {
        return DosyaIslemleri::DosyaYaz(yol, Kodlama::Win1254Kodla(Metin(tablo)));
    } catch (const EVeriHatasi& hata) {
        // A pending edit that cannot be posted: the file is left as it was.
        return TSonuc::Hatali(hata.Mesaj());
    }
}

} // namespace TabloDosyasi
