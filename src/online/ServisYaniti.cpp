#include "online/ServisYaniti.h"

#include "common/Kodlama.h"

#include <QRegularExpression>
#include <QStringDecoder>

TServisYaniti::TServisYaniti(const QString& metin)
    : FMetin(QString(metin).replace(QStringLiteral("<br>"), QStringLiteral("\r\n"))) {
    static const QRegularExpression satirSonu(QStringLiteral("\r\n|\n|\r"));
    FSatirlar = FMetin.split(satirSonu);
}

QString TServisYaniti::GovdeCoz(const QByteArray& govde) {
    // The decoder drops a leading byte-order mark by itself.
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString metin = utf8.decode(govde);
    return utf8.hasError() ? Kodlama::Win1254Coz(govde) : metin;
}

QString TServisYaniti::Deger(const QString& anahtar) const {
    for (const QString& satir : FSatirlar) {
        const qsizetype esittir = satir.indexOf(u'=');
        if (esittir >= 0 && QStringView(satir).left(esittir).compare(anahtar, Qt::CaseInsensitive) == 0) {
            return satir.mid(esittir + 1);
        }
    }
    return {};
}
