#include "cli/SonucYazici.h"

#include "common/SayiBicim.h"
#include "payroll/Yuvarlama.h"

#include <QIODevice>

#include <charconv>
#include <cmath>
#include <type_traits>
#include <vector>

namespace SonucYazici {

namespace {

// ",\"NAME\": " for each field, made once.
const std::vector<std::string>& JsonAnahtarlari() {
    static const std::vector<std::string> anahtarlar = [] {
        std::vector<std::string> a;
        AlanlariGez(TBordroSatiri(), [&](int i, const auto&, const char* ad, TAlanTipi, int) {
            a.push_back(std::string(i == 0 ? "\"" : ", \"") + ad + "\": ");
        });
        return a;
    }();
    return anahtarlar;
}

void Deger(std::string& tampon, const TAlanDegeri<double>& alan, bool json) {
    if (alan.Bos) {
        tampon += json ? "null" : "";
    } else if (json && !std::isfinite(alan.Deger)) {
        tampon += "null";
    } else {
        Sayi(tampon, alan.Deger);
    }
}

void Deger(std::string& tampon, const TAlanDegeri<int>& alan, bool json) {
    if (alan.Bos) {
        tampon += json ? "null" : "";
        return;
    }
    char sayi[16];
    tampon.append(sayi, std::to_chars(sayi, sayi + sizeof sayi, alan.Deger).ptr);
}

void Deger(std::string& tampon, const TAlanDegeri<bool>& alan, bool json) {
    tampon += alan.Bos ? (json ? "null" : "") : alan.Deger ? "1" : "0";
}

void Deger(std::string& tampon, const TAlanDegeri<QString>& alan, bool json) {
    if (json) {
        if (alan.Bos) {
            tampon += "null";
        } else {
            JsonMetin(tampon, alan.Deger);
        }
    } else {
        CsvMetin(tampon, alan.Deger);
    }
}

void JsonSayi(std::string& tampon, double deger) {
    if (std::isfinite(deger)) {
        Sayi(tampon, deger);
    } else {
        tampon += "null";
    }
}

} // namespace

void Sayi(std::string& tampon, double deger) {
    if (std::isnan(deger)) {
        tampon += "nan";
        return;
    }
    if (std::isinf(deger)) {
        tampon += deger < 0 ? "-inf" : "inf";
        return;
    }
    // Fixed notation, shortest: the largest double has 309 digits, the smallest 324 decimals.
    char sayi[400];
    tampon.append(sayi, std::to_chars(sayi, sayi + sizeof sayi, deger, std::chars_format::fixed).ptr);
}

void CsvMetin(std::string& tampon, QStringView metin) {
    if (!metin.contains(u',') && !metin.contains(u'"') && !metin.contains(u'\n') && !metin.contains(u'\r')) {
        tampon += metin.toUtf8().toStdString();
        return;
    }
    tampon += '"';
    tampon += metin.toString().replace(QStringLiteral("\""), QStringLiteral("\"\"")).toStdString();
    tampon += '"';
}

void JsonMetin(std::string& tampon, QStringView metin) {
    tampon += '"';
    const QByteArray utf8 = metin.toUtf8();
    for (const char c : utf8) {
        switch (c) {
        case '"':
            tampon += "\\\"";
            break;
        case '\\':
            tampon += "\\\\";
            break;
        case '\n':
            tampon += "\\n";
            break;
        case '\r':
            tampon += "\\r";
            break;
        case '\t':
            tampon += "\\t";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                static const char onaltilik[] = "0123456789abcdef";
                tampon += "\\u00";
                tampon += onaltilik[(c >> 4) & 0xF];
                tampon += onaltilik[c & 0xF];
            } else {
                tampon += c;
            }
        }
    }
    tampon += '"';
}

void CsvBaslik(std::string& tampon) {
    AlanlariGez(TBordroSatiri(), [&](int i, const auto&, const char* ad, TAlanTipi, int) {
        if (i > 0) {
            tampon += ',';
        }
        tampon += ad;
    });
}

void CsvSatir(std::string& tampon, const TBordroSatiri& satir) {
    AlanlariGez(satir, [&](int i, const auto& alan, const char*, TAlanTipi, int) {
        if (i > 0) {
            tampon += ',';
        }
        Deger(tampon, alan, false);
    });
}

void CsvOzet(std::string& tampon, const TPersonel& personel) {
    Sayi(tampon, personel.HES_BRUTMAAS);
    tampon += ',';
    Sayi(tampon, personel.HES_NETMAASI);
    tampon += ',';
    Sayi(tampon, personel.HES_ISV_MALIYETI);
}

void Json(std::string& tampon, const TSatirlar& satirlar, const TPersonel& personel, const QString* ad) {
    const std::vector<std::string>& anahtarlar = JsonAnahtarlari();
    tampon += '{';
    if (ad != nullptr) {
        tampon += "\"AD\": ";
        JsonMetin(tampon, *ad);
        tampon += ", ";
    }
    tampon += "\"satirlar\": [";
    for (size_t k = 0; k < satirlar.size(); ++k) {
        tampon += k == 0 ? "{" : ", {";
        AlanlariGez(satirlar[k], [&](int i, const auto& alan, const char*, TAlanTipi, int) {
            tampon += anahtarlar[size_t(i)];
            Deger(tampon, alan, true);
        });
        tampon += '}';
    }
    tampon += "], \"ozet\": {\"HES_BRUTMAAS\": ";
    JsonSayi(tampon, personel.HES_BRUTMAAS);
    tampon += ", \"HES_NETMAASI\": ";
    JsonSayi(tampon, personel.HES_NETMAASI);
    tampon += ", \"HES_ISV_MALIYETI\": ";
    JsonSayi(tampon, personel.HES_ISV_MALIYETI);
    tampon += "}}";
}

namespace {

// A field's text as the grid shows it, an amount rounded as the engine rounds it.
template <class TAlan> QString Gosterim(const TAlan& alan, const TAlanTanimi& tanim, const QLocale& yerel) {
    if (alan.Bos) {
        return {};
    }
    if constexpr (std::is_same_v<std::decay_t<decltype(alan.Deger)>, double>) {
        if (tanim.Tip == TAlanTipi::Float) {
            return SayiBicim::BicimliYaz(Yuvarla(alan.Deger), tanim.DisplayFormat, yerel);
        }
        return TarihMetni(tanim.Tip, alan.Deger, tanim.DisplayFormat, yerel);
    } else if constexpr (std::is_same_v<std::decay_t<decltype(alan.Deger)>, int>) {
        return tanim.DisplayFormat.isEmpty() ? QString::number(alan.Deger)
                                             : SayiBicim::BicimliYaz(alan.Deger, tanim.DisplayFormat, yerel);
    } else if constexpr (std::is_same_v<std::decay_t<decltype(alan.Deger)>, bool>) {
        return alan.Deger ? QStringLiteral("True") : QStringLiteral("False");
    } else {
        return alan.Deger;
    }
}

QString Baslik(const TAlanTanimi& tanim) {
    return tanim.DisplayLabel.isEmpty() ? tanim.Ad : tanim.DisplayLabel;
}

} // namespace

QString Tablo(const TSatirlar& satirlar, const TPersonel& personel, const TBellekTablo& bordro,
              const TBellekTablo& pers, const QLocale& yerel) {
    const int alanSayisi = bordro.FieldCount();
    std::vector<QStringList> hucreler(satirlar.size() + 1);
    for (int a = 0; a < alanSayisi; ++a) {
        hucreler[0] << Baslik(bordro.AlanTanimi(a));
    }
    for (size_t k = 0; k < satirlar.size(); ++k) {
        AlanlariGez(satirlar[k], [&](int i, const auto& alan, const char* ad, TAlanTipi, int) {
            QString metin = Gosterim(alan, bordro.AlanTanimi(i), yerel);
            if (metin.isEmpty() && std::string_view(ad) == "AY_KODU") {
                metin = QStringLiteral("Toplam");
            }
            hucreler[k + 1] << metin;
        });
    }
    std::vector<qsizetype> genislik(size_t(alanSayisi), 0);
    for (const QStringList& satir : hucreler) {
        for (int a = 0; a < alanSayisi; ++a) {
            genislik[size_t(a)] = std::max(genislik[size_t(a)], satir[a].size());
        }
    }
    QString metin;
    for (const QStringList& satir : hucreler) {
        QStringList parcalar;
        for (int a = 0; a < alanSayisi; ++a) {
            parcalar << satir[a].rightJustified(genislik[size_t(a)]);
        }
        metin += parcalar.join(QStringLiteral("  ")) + u'\n';
    }
    metin += u'\n';
    AlanlariGez(personel, [&](int i, const auto& alan, const char* ad, TAlanTipi, int) {
        const std::string_view adi(ad);
        if (adi == "HES_BRUTMAAS" || adi == "HES_NETMAASI" || adi == "HES_ISV_MALIYETI") {
            metin +=
                Baslik(pers.AlanTanimi(i)) + QStringLiteral(": ") + Gosterim(alan, pers.AlanTanimi(i), yerel) + u'\n';
        }
    });
    return metin;
}

} // namespace SonucYazici

void TCikti::Bosalt() {
    if (FTampon.empty()) {
        return;
    }
    if (QIODevice* aygit = FAkis.device()) {
        FAkis.flush();
        aygit->write(FTampon.data(), qint64(FTampon.size()));
    } else {
        FAkis << QString::fromStdString(FTampon);
    }
    FTampon.clear();
}
