#include "grid/TabloYerlesim.h"

#include "common/DosyaIslemleri.h"
#include "common/IniBelge.h"
#include "common/Kodlama.h"
#include "grid/NVRXDBGrid.h"
#include "grid/Renkler.h"

#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QtEndian>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString INDEX = u"INDEX"_s;
const QString COLOR = u"COLOR"_s;
const QString VISIBLE = u"VISIBLE"_s;
const QString WIDTH = u"WIDTH"_s;
const QString FONT_NAME = u"FONT_NAME"_s;
const QString FONT_COLOR = u"FONT_COLOR"_s;
const QString FONT_SIZE = u"FONT_SIZE"_s;
const QString FONT_BOLD = u"FONT_BOLD"_s;
const QString FONT_ITALIC = u"FONT_ITALIC"_s;
const QString FONT_UNDERLINE = u"FONT_UNDERLINE"_s;
const QString FONT_STRIKEOUT = u"FONT_STRIKEOUT"_s;
const QString SELFGRID = u"SELFGRID"_s;
const QString FIXEDCOLS = u"FIXEDCOLS"_s;

const QString VarsayilanYaziTipi = u"MS Sans Serif"_s;
constexpr int VarsayilanPunto = 8;

bool EskiAdMi(const QString& yerlesimAdi) {
    return yerlesimAdi.endsWith(u".ini"_s);
}

// Damage of any kind reads as an empty document: the save then writes a fresh one, the load changes nothing.
TIniBelge BelgeOku(const QString& dosya) {
    QByteArray bayt;
    if (!QFileInfo::exists(dosya) || !DosyaIslemleri::DosyaOku(dosya, bayt))
        return {};
    return TIniBelge::Ayristir(Kodlama::Utf8Coz(bayt));
}

void Yaz(TIniBelge::TBolum& bolum, const QString& anahtar, const QString& deger) {
    bolum.Anahtarlar.append({anahtar, deger, false});
}

QString Bayrak(bool deger) {
    return deger ? u"1"_s : u"0"_s;
}

// A font given in pixels has no point size of its own; the file wants points.
int Punto(const QFont& yazi) {
    return yazi.pointSize() > 0 ? yazi.pointSize() : QFontInfo(yazi).pointSize();
}

int TamSayi(const TIniBelge::TBolum& bolum, const QString& anahtar, int varsayilan) {
    const TIniBelge::TAnahtar* a = bolum.Anahtar(anahtar);
    bool tamam = false;
    const int deger = a ? a->Deger.toInt(&tamam) : 0;
    return tamam ? deger : varsayilan;
}

TRenk RenkDegeri(const TIniBelge::TBolum& bolum, const QString& anahtar, TRenk varsayilan) {
    TRenk renk = varsayilan;
    if (const TIniBelge::TAnahtar* a = bolum.Anahtar(anahtar))
        RenkOku(a->Deger, renk);
    return renk;
}

void SutunaUygula(TGridSutunu& sutun, const TIniBelge::TBolum& bolum) {
    sutun.Color = RenkDegeri(bolum, COLOR, Renk::clWindow);
    // A black cell would swallow the black text the columns default to; it stands for the window colour.
    if (sutun.Color == Renk::clBlack)
        sutun.Color = Renk::clWindow;
    sutun.Visible = TamSayi(bolum, VISIBLE, 1) != 0;
    // A negative width is damage, not a wish; the column keeps its own.
    if (const int genislik = TamSayi(bolum, WIDTH, sutun.Width); genislik >= 0)
        sutun.Width = genislik;

    const TIniBelge::TAnahtar* ad = bolum.Anahtar(FONT_NAME);
    sutun.Font.setFamily(ad && !ad->Deger.isEmpty() ? ad->Deger : VarsayilanYaziTipi);
    // The window text colour, not the window colour: a file without the key must not give white on white.
    sutun.FontColor = RenkDegeri(bolum, FONT_COLOR, Renk::clWindowText);
    const int punto = TamSayi(bolum, FONT_SIZE, VarsayilanPunto);
    sutun.Font.setPointSize(punto > 0 ? punto : VarsayilanPunto);
    sutun.Font.setBold(TamSayi(bolum, FONT_BOLD, 0) == 1);
    sutun.Font.setItalic(TamSayi(bolum, FONT_ITALIC, 0) == 1);
    sutun.Font.setUnderline(TamSayi(bolum, FONT_UNDERLINE, 0) == 1);
    sutun.Font.setStrikeOut(TamSayi(bolum, FONT_STRIKEOUT, 0) == 1);
}

// The binary layout of the older versions: one fixed record per column, integers little-endian, short texts a
// length byte and up to 50 bytes in Windows-1254.
constexpr qint64 KayitBoyu = 492;

QString KisaMetin(const char* p) {
    const int uzunluk = std::min(int(static_cast<unsigned char>(p[0])), 50);
    return Kodlama::Win1254Coz(QByteArray(p + 1, uzunluk));
}

void EskiYaziTipi(QFont& yazi, const QString& ad, int punto, quint8 stil) {
    // A damaged record with no face or size keeps what the column had.
    if (!ad.isEmpty())
        yazi.setFamily(ad);
    if (punto > 0)
        yazi.setPointSize(punto);
    yazi.setBold(stil & 1);
    yazi.setItalic(stil & 2);
    yazi.setUnderline(stil & 4);
    yazi.setStrikeOut(stil & 8);
}

void EskiKaydiUygula(TGridSutunu& sutun, const QByteArray& kayit) {
    const char* p = kayit.constData();
    const auto u8 = [&](int konum) { return quint8(p[konum]); };
    const auto u16 = [&](int konum) { return qFromLittleEndian<quint16>(p + konum); };
    const auto i32 = [&](int konum) { return qFromLittleEndian<qint32>(p + konum); };

    EskiYaziTipi(sutun.TitleFont, KisaMetin(p + 0), u16(52), u8(54));
    sutun.TitleFontColor = i32(56);
    sutun.TitleColor = i32(60);
    sutun.TitleCaption = KisaMetin(p + 64);
    EskiYaziTipi(sutun.Font, KisaMetin(p + 115), u16(166), u8(172));
    sutun.FontColor = i32(168);
    sutun.Color = i32(176) == 0 ? Renk::clWindow : i32(176);
    if (i32(180) >= 0)
        sutun.Width = i32(180);
    sutun.Visible = u8(184) != 0;
    sutun.FieldName = KisaMetin(p + 185);
    sutun.ReadOnly = u8(236) != 0;
    sutun.ButtonStyle = u8(237) <= 2 ? u8(237) : 0;
}

// Applies the legacy file when it has one record per column and deletes it when it has not. A read failure
// halfway keeps the records applied so far; the save that follows makes the result the layout.
void EskiYerlesimiUygula(TGridSutunlari& sutunlar, const QString& yol) {
    QFile dosya(yol);
    if (!dosya.open(QIODevice::ReadOnly))
        return;
    if (dosya.size() / KayitBoyu != sutunlar.Sutunlar.size()) {
        dosya.close();
        dosya.remove();
        return;
    }
    for (TGridSutunu& sutun : sutunlar.Sutunlar) {
        const QByteArray kayit = dosya.read(KayitBoyu);
        if (kayit.size() != KayitBoyu)
            return;
        EskiKaydiUygula(sutun, kayit);
    }
}

} // namespace

QString TabloYerlesimDosyasi(const QString& yerlesimAdi) {
    const qsizetype bolu = yerlesimAdi.lastIndexOf(u'/');
    const qsizetype nokta = yerlesimAdi.lastIndexOf(u'.');
    return (nokta > bolu ? yerlesimAdi.first(nokta) : yerlesimAdi) + u".agr"_s;
}

TSonuc TabloYerlesimKaydet(const TGridSutunlari& sutunlar, const QString& yerlesimAdi) {
    if (EskiAdMi(yerlesimAdi))
        QFile::remove(yerlesimAdi);
    const QString dosya = TabloYerlesimDosyasi(yerlesimAdi);
    TIniBelge belge = BelgeOku(dosya);

    // Erasing first moves every current column behind the sections of fields the grid no longer has, so the
    // file lists the columns in display order.
    for (int i = 0; i < sutunlar.Sutunlar.size(); ++i) {
        const TGridSutunu& sutun = sutunlar.Sutunlar[i];
        if (sutun.FieldName.trimmed().isEmpty())
            continue;
        belge.BolumSil(sutun.FieldName);
        TIniBelge::TBolum& bolum = belge.BolumEkle(sutun.FieldName);
        Yaz(bolum, INDEX, QString::number(i));
        Yaz(bolum, COLOR, RenkMetni(sutun.Color));
        Yaz(bolum, VISIBLE, Bayrak(sutun.Visible));
        Yaz(bolum, WIDTH, QString::number(sutun.Width));
        Yaz(bolum, FONT_NAME, sutun.Font.family());
        Yaz(bolum, FONT_COLOR, RenkMetni(sutun.FontColor));
        Yaz(bolum, FONT_SIZE, QString::number(Punto(sutun.Font)));
        Yaz(bolum, FONT_BOLD, Bayrak(sutun.Font.bold()));
        Yaz(bolum, FONT_ITALIC, Bayrak(sutun.Font.italic()));
        Yaz(bolum, FONT_UNDERLINE, Bayrak(sutun.Font.underline()));
        Yaz(bolum, FONT_STRIKEOUT, Bayrak(sutun.Font.strikeOut()));
    }
    belge.BolumSil(SELFGRID);
    Yaz(belge.BolumEkle(SELFGRID), FIXEDCOLS, QString::number(sutunlar.FixedCols));

    return DosyaIslemleri::DosyaYaz(dosya, Kodlama::Utf8BomKodla(belge.Metin()));
}

TSonuc TabloYerlesimYukle(TGridSutunlari& sutunlar, const QString& yerlesimAdi) {
    if (EskiAdMi(yerlesimAdi) && QFileInfo(yerlesimAdi).isFile()) {
        EskiYerlesimiUygula(sutunlar, yerlesimAdi);
        // Without the new file the converted layout would be lost with the legacy one; the grid keeps it for
        // now and the caller tells the user.
        if (TSonuc sonuc = TabloYerlesimKaydet(sutunlar, yerlesimAdi); !sonuc)
            return sonuc;
    }

    const TIniBelge belge = BelgeOku(TabloYerlesimDosyasi(yerlesimAdi));
    const QList<TIniBelge::TBolum>& bolumler = belge.Bolumler();
    for (int i = 0; i < bolumler.size(); ++i) {
        const TIniBelge::TBolum& bolum = bolumler[i];
        if (bolum.Ad.trimmed().isEmpty())
            continue;
        int konum = sutunlar.Bul(bolum.Ad);
        if (konum < 0)
            continue;
        const int hedef = std::clamp(TamSayi(bolum, INDEX, i), 0, int(sutunlar.Sutunlar.size()) - 1);
        if (hedef != konum) {
            sutunlar.Tasi(konum, hedef);
            konum = hedef;
        }
        SutunaUygula(sutunlar.Sutunlar[konum], bolum);
    }
    if (const TIniBelge::TBolum* bolum = belge.Bolum(SELFGRID))
        sutunlar.FixedCols = std::max(0, TamSayi(*bolum, FIXEDCOLS, 0));
    return TSonuc::Tamam();
}

TSonuc TabloYerlesimKaydet(const TNVRXDBGrid& grid, const QString& yerlesimAdi) {
    return TabloYerlesimKaydet(grid.Columns(), yerlesimAdi);
}

TSonuc TabloYerlesimYukle(TNVRXDBGrid& grid, const QString& yerlesimAdi) {
    // Working on a copy and setting it once is what keeps the grid from redrawing column by column.
    TGridSutunlari sutunlar = grid.Columns();
    const TSonuc sonuc = TabloYerlesimYukle(sutunlar, yerlesimAdi);
    if (sutunlar != grid.Columns())
        grid.SetColumns(sutunlar);
    return sonuc;
}
