#include "common/SayiBicim.h"

#include <QList>
#include <QStringView>

#include <charconv>
#include <cmath>
#include <iterator>

namespace SayiBicim {

namespace {

// One section of a format text such as "-,0.00": literal text around a number pattern.
struct TBolumBicim {
    QString Onek;
    QString Sonek;
    bool Gruplu = false;
    int EnAzTamBasamak = 0;
    int EnAzOndalik = 0;
    int EnFazlaOndalik = 0;
};

bool DesenKarakteri(QChar c) {
    return c == u'0' || c == u'#' || c == u',' || c == u'.';
}

TBolumBicim BolumCoz(QStringView bolum) {
    TBolumBicim b;
    qsizetype bas = 0;
    while (bas < bolum.size() && !DesenKarakteri(bolum.at(bas)))
        ++bas;
    qsizetype son = bolum.size();
    while (son > bas && !DesenKarakteri(bolum.at(son - 1)))
        --son;
    b.Onek = bolum.first(bas).toString();
    b.Sonek = bolum.sliced(son).toString();
    bool ondalikta = false;
    for (const QChar c : bolum.sliced(bas, son - bas)) {
        if (c == u'.')
            ondalikta = true;
        else if (c == u',')
            b.Gruplu = true;
        else if (c == u'0' && !ondalikta)
            ++b.EnAzTamBasamak;
        else if (ondalikta && (c == u'0' || c == u'#')) {
            ++b.EnFazlaOndalik;
            if (c == u'0')
                b.EnAzOndalik = b.EnFazlaOndalik;
        }
    }
    return b;
}

// The digits of a non-negative value in the section's pattern, with the locale's separators.
QString Rakamlar(double mutlak, const TBolumBicim& b, const QLocale& yerel) {
    // An exact tie rounds away from zero, which Qt's fixed notation does.
    const QString duz = QString::number(mutlak, 'f', b.EnFazlaOndalik);
    const qsizetype nokta = duz.indexOf(u'.');
    QString tam = nokta < 0 ? duz : duz.first(nokta);
    QString ondalik = nokta < 0 ? QString() : duz.sliced(nokta + 1);
    while (ondalik.size() > b.EnAzOndalik && ondalik.endsWith(u'0'))
        ondalik.chop(1);
    if (tam == u"0" && b.EnAzTamBasamak == 0)
        tam.clear();
    while (tam.size() < b.EnAzTamBasamak)
        tam.prepend(u'0');
    if (b.Gruplu) {
        const QString ayirici = yerel.groupSeparator();
        for (qsizetype i = tam.size() - 3; i > 0; i -= 3)
            tam.insert(i, ayirici);
    }
    return ondalik.isEmpty() ? tam : tam + yerel.decimalPoint() + ondalik;
}

bool SifirMi(const QString& rakamlar) {
    for (const QChar c : rakamlar) {
        if (c >= u'1' && c <= u'9')
            return false;
    }
    return true;
}

} // namespace

QLocale TurkceYerel() {
    return QLocale(QLocale::Turkish, QLocale::Turkey);
}

QString BicimliYaz(double deger, const QString& bicim, const QLocale& yerel) {
    if (std::isnan(deger))
        return QStringLiteral("NAN");
    if (std::isinf(deger))
        return deger < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    if (bicim.isEmpty())
        return GenelBicim(deger, yerel);

    const QList<QStringView> bolumler = QStringView(bicim).split(u';');
    // An empty negative or zero section falls back to the first one.
    const auto bolum = [&](int i) -> QStringView {
        return i < bolumler.size() && !bolumler[i].isEmpty() ? bolumler[i] : bolumler[0];
    };
    const bool negatifBolumVar = bolumler.size() > 1 && !bolumler[1].isEmpty();

    const bool negatif = deger < 0;
    const TBolumBicim b = BolumCoz(negatif ? bolum(1) : bolum(0));
    const QString rakamlar = Rakamlar(std::fabs(deger), b, yerel);
    if (SifirMi(rakamlar)) {
        const TBolumBicim s = BolumCoz(bolum(2));
        return s.Onek + Rakamlar(0.0, s, yerel) + s.Sonek;
    }
    const QString isaret = negatif && !negatifBolumVar ? QStringLiteral("-") : QString();
    return isaret + b.Onek + rakamlar + b.Sonek;
}

QString GenelBicim(double deger, const QLocale& yerel) {
    if (std::isnan(deger))
        return QStringLiteral("NAN");
    if (std::isinf(deger))
        return deger < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    if (deger == 0)
        return std::signbit(deger) ? QStringLiteral("-0") : QStringLiteral("0");

    // The fewest significant digits that read back to the same double (at most 17): "d.ddde+XX". Fifteen
    // would lose the last bits of some values, and the largest doubles would overflow on reading.
    char tampon[32];
    const std::to_chars_result yazilan =
        std::to_chars(std::begin(tampon), std::end(tampon), std::fabs(deger), std::chars_format::scientific);
    const QString bilimsel = QString::fromLatin1(tampon, yazilan.ptr - tampon);
    const qsizetype e = bilimsel.indexOf(u'e');
    QString rakam = bilimsel.first(e);
    if (rakam.size() > 1)
        rakam.remove(1, 1);
    while (rakam.size() > 1 && rakam.endsWith(u'0'))
        rakam.chop(1);
    const int us = bilimsel.sliced(e + 1).toInt();

    const QString ondalikAyirici = yerel.decimalPoint();
    QString metin;
    if (us >= 15 || us < -4) {
        metin = rakam.first(1);
        if (rakam.size() > 1)
            metin += ondalikAyirici + rakam.sliced(1);
        metin += u'E' + QString::number(us);
    } else if (us < 0) {
        metin = u'0' + ondalikAyirici + QString(-us - 1, u'0') + rakam;
    } else if (rakam.size() <= us + 1) {
        metin = rakam + QString(us + 1 - rakam.size(), u'0');
    } else {
        metin = rakam.first(us + 1) + ondalikAyirici + rakam.sliced(us + 1);
    }
    return deger < 0 ? u'-' + metin : metin;
}

bool GenelBicimOku(const QString& metin, double& deger) {
    const QString s = metin.trimmed();
    // Only what the C locale writes: sign, digits, one '.', an exponent. No grouping, no comma, no INF or NAN.
    qsizetype i = 0;
    const auto rakamlar = [&] {
        const qsizetype bas = i;
        while (i < s.size() && s.at(i) >= u'0' && s.at(i) <= u'9')
            ++i;
        return i - bas;
    };
    if (i < s.size() && (s.at(i) == u'+' || s.at(i) == u'-'))
        ++i;
    qsizetype basamak = rakamlar();
    if (i < s.size() && s.at(i) == u'.') {
        ++i;
        basamak += rakamlar();
    }
    if (basamak == 0)
        return false;
    if (i < s.size() && (s.at(i) == u'e' || s.at(i) == u'E')) {
        ++i;
        if (i < s.size() && (s.at(i) == u'+' || s.at(i) == u'-'))
            ++i;
        if (rakamlar() == 0)
            return false;
    }
    if (i != s.size())
        return false;

    // from_chars is locale-free and takes no '+'.
    QByteArray ascii = s.toLatin1();
    if (ascii.startsWith('+'))
        ascii.remove(0, 1);
    double okunan = 0;
    const auto [son, hata] = std::from_chars(ascii.cbegin(), ascii.cend(), okunan);
    if (hata != std::errc() || son != ascii.cend())
        return false;
    deger = okunan;
    return true;
}

double MetinSayiyaCevir(const QString& metin) {
    QString kalan;
    for (const QChar c : metin) {
        if (c >= u'0' && c <= u'9')
            kalan += c;
        else if (c == u',')
            kalan += u'.';
    }
    double deger = 0;
    return GenelBicimOku(kalan, deger) ? deger : 0.0;
}

} // namespace SayiBicim
