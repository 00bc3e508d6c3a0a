#include "cli/HesapKomutu.h"

#include "common/SayiBicim.h"
#include "data/BordroTablolari.h"
#include "data/NvGenelU.h"
#include "data/NvStorage.h"
#include "data/VeriDosyalari.h"
#include "payroll/BordroMotoru.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cmath>
#include <optional>
#include <vector>

namespace HesapKomutu {

namespace {

const char* const Yardim = R"YARDIM(Kullanım:
  kelvarin-hesap [SEÇENEKLER]
  kelvarin-hesap --toplu GIRDI.csv [--veri-dizini KLASÖR] [--json | --csv]

Bir çalışanın on iki aylık bordrosunu pencerenin "Hesapla (F2)" komutu gibi hesaplar. Yasal sabitler ve
sigorta grupları veri klasöründen, pencerenin açılışta yüklediği gibi okunur; hiçbir dosya yazılmaz.

Seçenekler:
  --veri-dizini KLASÖR  veri klasörü (varsayılan: programın yanında yazılabilir bir Data klasörü varsa o,
                        yoksa kurulu programın ~/.local/share/kelvarin/Data klasörü; o da yoksa kurulumla gelen
                        share/kelvarin/Data)
  --maas1 TUTAR         1.Dönem Maaşı (varsayılan: 1. dönemin SSK Matrah Tabanı)
  --maas2 TUTAR         2.Dönem Maaşı (verilmezse --maas1)
  --tip 1|2             1 = Brüt'ten Net'e, 2 = Net'ten Brüt'e (varsayılan 1)
  --birikmis-gv TUTAR   Birikmiş GV Matrahı
  --sakatlik 1|2|3|4    1 = Sağlam, 2..4 = 1. .. 3. Derece (varsayılan 1)
  --agi 0|1             Asgari Gecim Indirimi (varsayılan 1; asgari ücret istisnalı dönemde uygulanmaz)
  --es-agi 0|1          Eş'e AGİ Uygula (varsayılan 0)
  --cocuk SAYI          Çocuk Sayısı
  --hayat TUTAR         Hayat Sigortası
  --bes TUTAR           Bireysel Emeklilik
  --prim TUTAR          Prim Tutarı
  --ikramiye TUTAR      İkramiye Tutarı
  --harcirah TUTAR      Harcırah Tutarı
  --grup AD             Hesaplama Grubu (varsayılan: ilk sigorta grubu)
  --isv-indirimi 0|1    5510 İşveren İndirimi: grubun indirim oranı kadar işveren primi düşülür
                        (varsayılan 0)
  --json                sonuç JSON olarak
  --csv                 sonuç CSV olarak (alan adları, nokta ondalık, tam duyarlık)
  --toplu DOSYA         CSV dosyasındaki her çalışanı hesaplar: başlık satırı Pers_T alan adlarıdır
                        (MAAS_1, MAAS_2, HESAPLAMA_TIPI, BIRIKMIS_GV, SAKATLIK_DERECESI, AGI, ES_AGI,
                        COCUK_AGI, HAYAT_SIGORTASI, BIREYSEL_EMEKLILIK, PRIM_TUTARI, IKRAMIYE_TUTARI,
                        HARCIRAH_TUTARI, PERSONEL_GRUBU, ISV_INDIRIMI) ve isteğe bağlı ilk sütun AD; boş hücre
                        varsayılanı alır, boş MAAS_2 ise MAAS_1'i. Çıktı her çalışan için bir satırdır:
                        --json ile JSON satırları, aksi halde AD, toplam satırı ve özet sütunlarıyla CSV.
  --help                bu yardım

Tutarlarda ondalık ayırıcı nokta ya da virgül olabilir. Hatalar standart hataya tek satır olarak yazılır
ve çıkış kodu 2 olur.
)YARDIM";

enum class TBicim { Tablo, Json, Csv };

// A failure the user is told about in one line; the exit code is 2.
struct EKomutHatasi {
    QString Mesaj;
};

struct TSecenek {
    const char* Ad;
    const char* Alan; // Pers_T field, or null for the options that are not inputs
};

// Command-line input options and the personnel fields they fill.
const TSecenek GirdiSecenekleri[] = {
    {"--maas1", "MAAS_1"},
    {"--maas2", "MAAS_2"},
    {"--tip", "HESAPLAMA_TIPI"},
    {"--birikmis-gv", "BIRIKMIS_GV"},
    {"--sakatlik", "SAKATLIK_DERECESI"},
    {"--agi", "AGI"},
    {"--es-agi", "ES_AGI"},
    {"--cocuk", "COCUK_AGI"},
    {"--hayat", "HAYAT_SIGORTASI"},
    {"--bes", "BIREYSEL_EMEKLILIK"},
    {"--prim", "PRIM_TUTARI"},
    {"--ikramiye", "IKRAMIYE_TUTARI"},
    {"--harcirah", "HARCIRAH_TUTARI"},
    {"--grup", "PERSONEL_GRUBU"},
    {"--isv-indirimi", "ISV_INDIRIMI"},
};

const QStringList TopluAlanlari = {QStringLiteral("MAAS_1"),
                                   QStringLiteral("MAAS_2"),
                                   QStringLiteral("HESAPLAMA_TIPI"),
                                   QStringLiteral("BIRIKMIS_GV"),
                                   QStringLiteral("SAKATLIK_DERECESI"),
                                   QStringLiteral("AGI"),
                                   QStringLiteral("ES_AGI"),
                                   QStringLiteral("COCUK_AGI"),
                                   QStringLiteral("HAYAT_SIGORTASI"),
                                   QStringLiteral("BIREYSEL_EMEKLILIK"),
                                   QStringLiteral("PRIM_TUTARI"),
                                   QStringLiteral("IKRAMIYE_TUTARI"),
                                   QStringLiteral("HARCIRAH_TUTARI"),
                                   QStringLiteral("PERSONEL_GRUBU"),
                                   QStringLiteral("ISV_INDIRIMI")};

// Numbers that read back to the same double.
QString TamSayi(double deger) {
    return QString::number(deger, 'g', QLocale::FloatingPointShortest);
}

QString JsonSayi(double deger) {
    return std::isfinite(deger) ? TamSayi(deger) : QStringLiteral("null");
}

QString JsonMetin(const QString& metin) {
    QString sonuc = QStringLiteral("\"");
    for (const QChar c : metin) {
        switch (c.unicode()) {
        case '"':
            sonuc += QStringLiteral("\\\"");
            break;
        case '\\':
            sonuc += QStringLiteral("\\\\");
            break;
        case '\n':
            sonuc += QStringLiteral("\\n");
            break;
        case '\r':
            sonuc += QStringLiteral("\\r");
            break;
        case '\t':
            sonuc += QStringLiteral("\\t");
            break;
        default:
            if (c.unicode() < 0x20) {
                sonuc += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            } else {
                sonuc += c;
            }
        }
    }
    return sonuc + u'"';
}

QString CsvMetin(const QString& metin) {
    if (!metin.contains(u',') && !metin.contains(u'"') && !metin.contains(u'\n') && !metin.contains(u'\r')) {
        return metin;
    }
    QString kopya = metin;
    return u'"' + kopya.replace(QStringLiteral("\""), QStringLiteral("\"\"")) + u'"';
}

QString DegerJson(const TBellekTablo& tablo, int kayit, int alan) {
    const TDeger& d = tablo.Deger(kayit, alan);
    if (d.Bos) {
        return QStringLiteral("null");
    }
    return tablo.AlanTanimi(alan).Tip == TAlanTipi::Integer ? QString::number(qint64(d.Sayi)) : JsonSayi(d.Sayi);
}

QString DegerCsv(const TBellekTablo& tablo, int kayit, int alan) {
    const TDeger& d = tablo.Deger(kayit, alan);
    if (d.Bos) {
        return {};
    }
    return tablo.AlanTanimi(alan).Tip == TAlanTipi::Integer ? QString::number(qint64(d.Sayi)) : TamSayi(d.Sayi);
}

// One calculation environment: the tables as the window has them after start, and the engine.
class THesap {
public:
    // temelDizin: the shipped base files, for a data folder that has none of its own.
    THesap(const QString& veriDizini, QTextStream& hata, const QString& temelDizin = {}) : Motor(T), FHata(hata) {
        const QFileInfo klasor(veriDizini);
        if (!klasor.isDir() || !klasor.isReadable() || !klasor.isExecutable()) {
            throw EKomutHatasi{QStringLiteral("Veri klasörü okunamıyor: %1").arg(veriDizini)};
        }
        FDizin = veriDizini.endsWith(u'/') ? veriDizini : veriDizini + u'/';
        TNvStorage ayarlar;
        ayarlar.SetFileName(FDizin + VeriDosyalari::AyarDosyasi);
        const TSonuc yukleme = VeriDosyalari::Yukle(T, FDizin, ayarlar, {1, true}, temelDizin);
        // Checked before the load's warning is shown: a failed run tells its reason in one line.
        if (T.YsAyar_T.RecordCount() == 0) {
            throw EKomutHatasi{QStringLiteral("Veri klasöründe yasal sabit kaydı yok: %1").arg(FDizin)};
        }
        if (!yukleme) {
            FHata << QStringLiteral("uyarı: %1").arg(QString(yukleme.Hata).replace(u'\n', u' ')) << Qt::endl;
        }
        T.FormatlariAyarla();
        T.Pers_T.Open();
        T.Bordro_T.Open();
    }

    // A fresh personnel record with its defaults, as after start: the first period's constants and the first
    // group are current, so every employee is computed alike.
    void YeniKayit() {
        T.YsAyar_T.Locate(QStringLiteral("AYKODU"), 1);
        T.SigGrup_T.First();
        T.Pers_T.EmptyTable();
        T.Pers_T.Append();
    }

    // Sets one input from its text; the text's form is checked by the field.
    void GirdiAyarla(const QString& alanAdi, const QString& metin, const QString& kaynak) {
        const TAlan alan = T.Pers_T.FieldByName(alanAdi);
        const QString deger = metin.trimmed();
        switch (alan.DataType()) {
        case TAlanTipi::Float: {
            double sayi = 0;
            if (!SayiBicim::GenelBicimOku(QString(deger).replace(u',', u'.'), sayi) || !std::isfinite(sayi)) {
                throw EKomutHatasi{QStringLiteral("%1: '%2' bir sayı değil.").arg(kaynak, metin)};
            }
            alan.SetAsFloat(sayi);
            break;
        }
        case TAlanTipi::Integer: {
            bool tamam = false;
            const int sayi = deger.toInt(&tamam);
            const bool gecerli = tamam && (alanAdi == u"HESAPLAMA_TIPI"      ? (sayi == 1 || sayi == 2)
                                           : alanAdi == u"SAKATLIK_DERECESI" ? (sayi >= 1 && sayi <= 4)
                                                                             : sayi >= 0);
            if (!gecerli) {
                throw EKomutHatasi{QStringLiteral("%1: '%2' geçerli bir değer değil.").arg(kaynak, metin)};
            }
            alan.SetAsInteger(sayi);
            break;
        }
        case TAlanTipi::Boolean:
            if (deger == u"1" || deger.compare(u"true", Qt::CaseInsensitive) == 0) {
                alan.SetAsBoolean(true);
            } else if (deger == u"0" || deger.compare(u"false", Qt::CaseInsensitive) == 0) {
                alan.SetAsBoolean(false);
            } else {
                throw EKomutHatasi{QStringLiteral("%1: '%2' geçerli bir değer değil (0 ya da 1).").arg(kaynak, metin)};
            }
            break;
        case TAlanTipi::Date:
        case TAlanTipi::Time:
        case TAlanTipi::DateTime:
            try {
                alan.SetAsString(deger);
            } catch (const EVeriHatasi&) {
                throw EKomutHatasi{QStringLiteral("%1: '%2' geçerli bir tarih değil.").arg(kaynak, metin)};
            }
            break;
        case TAlanTipi::String:
        case TAlanTipi::Memo:
            alan.SetAsString(deger);
            break;
        }
    }

    // The run of "Hesapla (F2)"; the question about the hazard rate becomes a warning.
    void Hesapla(const QString& kimlik) {
        const QString grup = T.Pers_TPERSONEL_GRUBU.AsString();
        if (!T.SigGrup_T.Locate(QStringLiteral("ADI"), grup)) {
            FHata << QStringLiteral("uyarı: %1'%2' adlı sigorta grubu yok; '%3' grubuyla hesaplandı.")
                         .arg(kimlik, grup, T.SigGrup_TADI.AsString())
                  << Qt::endl;
        }
        if (!(T.YsAyar_TISYERI_KES_ORANI.AsFloat() > 0)) {
            FHata << QStringLiteral("uyarı: %1İşyeri tehlike oranı girilmemiş.").arg(kimlik) << Qt::endl;
        }
        if (const TSonuc sonuc = Motor.YillikHesapla(); !sonuc) {
            throw EKomutHatasi{kimlik + sonuc.Hata};
        }
    }

    QString OzetJson() {
        return QStringLiteral("{\"HES_BRUTMAAS\": %1, \"HES_NETMAASI\": %2, \"HES_ISV_MALIYETI\": %3}")
            .arg(JsonSayi(T.Pers_THES_BRUTMAAS.AsFloat()), JsonSayi(T.Pers_THES_NETMAASI.AsFloat()),
                 JsonSayi(T.Pers_THES_ISV_MALIYETI.AsFloat()));
    }

    QString SonucJson() {
        const TBellekTablo& b = T.Bordro_T;
        QString json = QStringLiteral("{\"satirlar\": [");
        for (int k = 0; k < b.RecordCount(); ++k) {
            json += k == 0 ? QStringLiteral("{") : QStringLiteral(", {");
            for (int a = 0; a < b.FieldCount(); ++a) {
                if (a > 0) {
                    json += QStringLiteral(", ");
                }
                json += u'"' + b.AlanTanimi(a).Ad + QStringLiteral("\": ") + DegerJson(b, k, a);
            }
            json += u'}';
        }
        return json + QStringLiteral("], \"ozet\": ") + OzetJson() + u'}';
    }

    QString CsvBaslik() const {
        QStringList adlar;
        for (int a = 0; a < T.Bordro_T.FieldCount(); ++a) {
            adlar << T.Bordro_T.AlanTanimi(a).Ad;
        }
        return adlar.join(u',');
    }

    QString CsvSatir(int kayit) const {
        QStringList hucreler;
        for (int a = 0; a < T.Bordro_T.FieldCount(); ++a) {
            hucreler << DegerCsv(T.Bordro_T, kayit, a);
        }
        return hucreler.join(u',');
    }

    QString OzetCsv() {
        return TamSayi(T.Pers_THES_BRUTMAAS.AsFloat()) + u',' + TamSayi(T.Pers_THES_NETMAASI.AsFloat()) + u',' +
               TamSayi(T.Pers_THES_ISV_MALIYETI.AsFloat());
    }

    // The readable table: the detail grid's titles and display format in Turkish.
    void TabloYaz(QTextStream& cikti) {
        const QLocale yerel = SayiBicim::TurkceYerel();
        TBellekTablo& b = T.Bordro_T;
        const int alanSayisi = b.FieldCount();
        std::vector<QStringList> hucreler(size_t(b.RecordCount()) + 1);
        for (int a = 0; a < alanSayisi; ++a) {
            hucreler[0] << b.Fields(a).DisplayName();
        }
        for (int k = 0; k < b.RecordCount(); ++k) {
            b.RecNoAyarla(k + 1);
            for (int a = 0; a < alanSayisi; ++a) {
                QString metin = b.Fields(a).DisplayText(yerel);
                if (a == T.Bordro_TAY_KODU.Index() && metin.isEmpty()) {
                    metin = QStringLiteral("Toplam");
                }
                hucreler[size_t(k) + 1] << metin;
            }
        }
        b.First();
        std::vector<qsizetype> genislik(size_t(alanSayisi), 0);
        for (const QStringList& satir : hucreler) {
            for (int a = 0; a < alanSayisi; ++a) {
                genislik[size_t(a)] = std::max(genislik[size_t(a)], satir[a].size());
            }
        }
        for (const QStringList& satir : hucreler) {
            QStringList parcalar;
            for (int a = 0; a < alanSayisi; ++a) {
                parcalar << satir[a].rightJustified(genislik[size_t(a)]);
            }
            cikti << parcalar.join(QStringLiteral("  ")) << '\n';
        }
        cikti << '\n'
              << T.Pers_THES_BRUTMAAS.DisplayName() << ": " << T.Pers_THES_BRUTMAAS.DisplayText(yerel) << '\n'
              << T.Pers_THES_NETMAASI.DisplayName() << ": " << T.Pers_THES_NETMAASI.DisplayText(yerel) << '\n'
              << T.Pers_THES_ISV_MALIYETI.DisplayName() << ": " << T.Pers_THES_ISV_MALIYETI.DisplayText(yerel) << '\n';
    }

    TBordroTablolari T;
    TBordroMotoru Motor;

private:
    QTextStream& FHata;
    QString FDizin;
};

// Splits one CSV record; a quoted cell may hold the delimiter, doubled quotes and line breaks, so more lines
// are read while a quote is open.
std::optional<QStringList> CsvKaydiOku(QTextStream& girdi, QChar ayirici, qint64& satirNo) {
    QString satir;
    if (!girdi.readLineInto(&satir)) {
        return std::nullopt;
    }
    ++satirNo;
    QStringList hucreler;
    QString hucre;
    bool tirnakta = false;
    for (qsizetype i = 0;; ++i) {
        if (i >= satir.size()) {
            if (tirnakta) {
                QString devam;
                if (!girdi.readLineInto(&devam)) {
                    throw EKomutHatasi{QStringLiteral("satır %1: kapanmamış tırnak.").arg(satirNo)};
                }
                ++satirNo;
                hucre += u'\n';
                satir = devam;
                i = -1;
                continue;
            }
            break;
        }
        const QChar c = satir[i];
        if (tirnakta) {
            if (c == u'"') {
                if (i + 1 < satir.size() && satir[i + 1] == u'"') {
                    hucre += u'"';
                    ++i;
                } else {
                    tirnakta = false;
                }
            } else {
                hucre += c;
            }
        } else if (c == u'"') {
            tirnakta = true;
        } else if (c == ayirici) {
            hucreler << hucre;
            hucre.clear();
        } else {
            hucre += c;
        }
    }
    hucreler << hucre;
    if (!hucreler.isEmpty()) {
        hucreler.last().remove(u'\r');
    }
    return hucreler;
}

int Toplu(THesap& hesap, const QString& dosya, TBicim bicim, QTextStream& cikti) {
    QFile f(dosya);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        throw EKomutHatasi{QStringLiteral("Girdi dosyası açılamadı: %1 (%2)").arg(dosya, f.errorString())};
    }
    QTextStream girdi(&f);
    qint64 satirNo = 0;
    QString ilk;
    if (!girdi.readLineInto(&ilk)) {
        throw EKomutHatasi{QStringLiteral("Girdi dosyası boş: %1").arg(dosya)};
    }
    ++satirNo;
    if (ilk.startsWith(QChar(0xFEFF))) {
        ilk.remove(0, 1);
    }
    const QChar ayirici = ilk.contains(u';') && !ilk.contains(u',') ? u';' : u',';
    QTextStream baslikAkisi(&ilk);
    qint64 baslikSatiri = 0;
    QStringList baslik = CsvKaydiOku(baslikAkisi, ayirici, baslikSatiri).value_or(QStringList());
    int adSutunu = -1;
    for (int i = 0; i < baslik.size(); ++i) {
        baslik[i] = baslik[i].trimmed();
        if (i == 0 && baslik[i].compare(u"AD", Qt::CaseInsensitive) == 0) {
            adSutunu = 0;
        } else if (!TopluAlanlari.contains(baslik[i], Qt::CaseInsensitive)) {
            throw EKomutHatasi{QStringLiteral("Girdi dosyasında bilinmeyen sütun: '%1'").arg(baslik[i])};
        }
    }

    if (bicim != TBicim::Json) {
        QStringList sutunlar{QStringLiteral("AD")};
        sutunlar << hesap.CsvBaslik() << QStringLiteral("HES_BRUTMAAS") << QStringLiteral("HES_NETMAASI")
                 << QStringLiteral("HES_ISV_MALIYETI");
        cikti << sutunlar.join(u',') << '\n';
    }
    while (true) {
        const qint64 kayitSatiri = satirNo + 1;
        const std::optional<QStringList> kayit = CsvKaydiOku(girdi, ayirici, satirNo);
        if (!kayit) {
            break;
        }
        if (kayit->size() == 1 && kayit->first().trimmed().isEmpty()) {
            continue;
        }
        if (kayit->size() > baslik.size()) {
            throw EKomutHatasi{QStringLiteral("satır %1: başlıktan fazla sütun var.").arg(kayitSatiri)};
        }
        const QString kimlik = QStringLiteral("satır %1: ").arg(kayitSatiri);
        hesap.YeniKayit();
        QString ad;
        int maas1Sutunu = -1;
        bool maas2Verildi = false;
        for (int i = 0; i < kayit->size(); ++i) {
            const QString alan = baslik[i].toUpper();
            if (i == adSutunu) {
                ad = kayit->at(i);
            } else if (!kayit->at(i).trimmed().isEmpty()) {
                hesap.GirdiAyarla(alan, kayit->at(i), kimlik + baslik[i]);
                maas1Sutunu = alan == u"MAAS_1" ? i : maas1Sutunu;
                maas2Verildi = maas2Verildi || alan == u"MAAS_2";
            }
        }
        // As with --maas1 alone: the second period's wage follows the first unless it is given.
        if (maas1Sutunu >= 0 && !maas2Verildi) {
            hesap.GirdiAyarla(QStringLiteral("MAAS_2"), kayit->at(maas1Sutunu), kimlik + baslik[maas1Sutunu]);
        }
        hesap.Hesapla(kimlik);
        if (bicim == TBicim::Json) {
            QString json = hesap.SonucJson();
            json.insert(1, QStringLiteral("\"AD\": ") + JsonMetin(ad) + QStringLiteral(", "));
            cikti << json << '\n';
        } else {
            cikti << CsvMetin(ad) << ',' << hesap.CsvSatir(hesap.T.Bordro_T.RecordCount() - 1) << ',' << hesap.OzetCsv()
                  << '\n';
        }
    }
    cikti.flush();
    return 0;
}

int Calistir_(const QStringList& argumanlar, QTextStream& cikti, QTextStream& hata) {
    QString veriDizini;
    QString topluDosya;
    TBicim bicim = TBicim::Tablo;
    std::vector<std::pair<const TSecenek*, QString>> girdiler; // option, its text
    bool maas2Verildi = false;

    for (qsizetype i = 1; i < argumanlar.size(); ++i) {
        const QString& arguman = argumanlar[i];
        const auto deger = [&]() -> QString {
            if (i + 1 >= argumanlar.size()) {
                throw EKomutHatasi{QStringLiteral("%1 seçeneği bir değer ister.").arg(arguman)};
            }
            return argumanlar[++i];
        };
        if (arguman == u"--help" || arguman == u"-h") {
            cikti << QString::fromUtf8(Yardim);
            cikti.flush();
            return 0;
        }
        if (arguman == u"--json") {
            bicim = TBicim::Json;
        } else if (arguman == u"--csv") {
            bicim = TBicim::Csv;
        } else if (arguman == u"--veri-dizini") {
            veriDizini = deger();
        } else if (arguman == u"--toplu") {
            topluDosya = deger();
        } else {
            const TSecenek* secenek = nullptr;
            for (const TSecenek& s : GirdiSecenekleri) {
                if (arguman == QLatin1String(s.Ad)) {
                    secenek = &s;
                }
            }
            if (secenek == nullptr) {
                throw EKomutHatasi{QStringLiteral("Bilinmeyen seçenek: %1 (yardım için --help)").arg(arguman)};
            }
            maas2Verildi = maas2Verildi || arguman == u"--maas2";
            girdiler.emplace_back(secenek, deger());
        }
    }
    if (!topluDosya.isEmpty() && !girdiler.empty()) {
        throw EKomutHatasi{QStringLiteral("--toplu ile tek çalışan seçenekleri birlikte kullanılamaz.")};
    }
    QString temelDizin;
    if (veriDizini.isEmpty()) {
        // The window's folders; before the window's first start there is only the shipped data.
        const TProgramKlasorleri klasorler = TProgramKlasorleri::Bul(QCoreApplication::applicationDirPath());
        veriDizini = QFileInfo(klasorler.Veri).isDir() ? klasorler.Veri : klasorler.Temel;
        temelDizin = klasorler.Temel;
    }

    THesap hesap(veriDizini, hata, temelDizin);
    if (!topluDosya.isEmpty()) {
        return Toplu(hesap, topluDosya, bicim, cikti);
    }

    hesap.YeniKayit();
    for (const auto& [secenek, metin] : girdiler) {
        const QString alan = QString::fromLatin1(secenek->Alan);
        hesap.GirdiAyarla(alan, metin, QString::fromLatin1(secenek->Ad));
        if (alan == u"MAAS_1" && !maas2Verildi) {
            hesap.GirdiAyarla(QStringLiteral("MAAS_2"), metin, QString::fromLatin1(secenek->Ad));
        }
    }
    hesap.Hesapla({});

    switch (bicim) {
    case TBicim::Json:
        cikti << hesap.SonucJson() << '\n';
        break;
    case TBicim::Csv:
        cikti << hesap.CsvBaslik() << '\n';
        for (int k = 0; k < hesap.T.Bordro_T.RecordCount(); ++k) {
            cikti << hesap.CsvSatir(k) << '\n';
        }
        break;
    case TBicim::Tablo:
        hesap.TabloYaz(cikti);
        break;
    }
    cikti.flush();
    return 0;
}

} // namespace

int Calistir(const QStringList& argumanlar, QTextStream& cikti, QTextStream& hata) {
    try {
        return Calistir_(argumanlar, cikti, hata);
    } catch (const EKomutHatasi& e) {
        cikti.flush();
        hata << "kelvarin-hesap: " << e.Mesaj << Qt::endl;
    } catch (const EVeriHatasi& e) {
        cikti.flush();
        hata << "kelvarin-hesap: " << e.Mesaj() << Qt::endl;
    }
    return 2;
}

int Calistir(const QStringList& argumanlar) {
    QTextStream cikti(stdout);
    QTextStream hata(stderr);
    return Calistir(argumanlar, cikti, hata);
}

} // namespace HesapKomutu
