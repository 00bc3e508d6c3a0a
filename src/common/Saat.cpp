#include "common/Saat.h"

#include <QMutex>
#include <QMutexLocker>

namespace Saat {

namespace {

// The banner worker may ask for the time while a test swaps the clock.
QMutex& SaatKilidi() {
    static QMutex kilit;
    return kilit;
}

std::function<QDateTime()>& SaatIslevi() {
    static std::function<QDateTime()> islev;
    return islev;
}

const QString TarihBicimi = QStringLiteral("yyyy-MM-dd");
const QString TarihSaatBicimi = QStringLiteral("yyyy-MM-dd HH:mm:ss");

} // namespace

QDateTime Simdi() {
    std::function<QDateTime()> islev;
    {
        QMutexLocker kilit(&SaatKilidi());
        islev = SaatIslevi();
    }
    return islev ? islev() : QDateTime::currentDateTime();
}

void SaatAyarla(std::function<QDateTime()> saat) {
    QMutexLocker kilit(&SaatKilidi());
    SaatIslevi() = std::move(saat);
}

QString TarihYaz(const QDateTime& deger) {
    if (!deger.isValid())
        return QString();
    const QTime saat = deger.time();
    const bool geceYarisi = saat.hour() == 0 && saat.minute() == 0 && saat.second() == 0;
    return deger.toString(geceYarisi ? TarihBicimi : TarihSaatBicimi);
}

std::optional<QDateTime> TarihOku(const QString& metin, bool* gecersiz) {
    if (gecersiz)
        *gecersiz = false;
    QString s = metin.trimmed();
    if (s.isEmpty() || s == u"0")
        return std::nullopt;

    if (s.size() > 10 && s.at(10) == u'T')
        s[10] = u' ';
    // Format-based reading in Qt does not depend on the locale, so a Turkish desktop reads the same text.
    QDateTime deger = s.size() == TarihBicimi.size() ? QDateTime(QDate::fromString(s, TarihBicimi), QTime(0, 0))
                                                     : QDateTime::fromString(s, TarihSaatBicimi);
    if (!deger.isValid() && s.size() == 16)
        deger = QDateTime::fromString(s, QStringLiteral("yyyy-MM-dd HH:mm"));
    if (!deger.isValid()) {
        if (gecersiz)
            *gecersiz = true;
        return std::nullopt;
    }
    return deger;
}

} // namespace Saat
