#include "common/DosyaIslemleri.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace DosyaIslemleri {

namespace {

TSonuc YazmaHatasi(const QString& yol, const QString& neden) {
    return TSonuc::Hatali(QStringLiteral("\"%1\" dosyası yazılamadı: %2").arg(yol, neden));
}

TSonuc OkumaHatasi(const QString& yol, const QString& neden) {
    return TSonuc::Hatali(QStringLiteral("\"%1\" dosyası okunamadı: %2").arg(yol, neden));
}

} // namespace

TSonuc DosyaYaz(const QString& yol, const QByteArray& icerik,
                std::optional<QFileDevice::Permissions> yeniDosyaIzinleri) {
    // QSaveFile gives the temporary file the permissions of the file it replaces; only a new file needs ours.
    const bool yeniDosya = !QFileInfo::exists(yol);
    QSaveFile dosya(yol);
    // Unbuffered: a buffered QSaveFile flushes its last bytes at commit without checking them, so a full disk
    // would leave a cut file in place of the old one.
    if (!dosya.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return YazmaHatasi(yol, dosya.errorString());
    const auto vazgec = [&] {
        const QString neden = dosya.errorString();
        dosya.cancelWriting();
        return YazmaHatasi(yol, neden);
    };
    if (yeniDosya && yeniDosyaIzinleri && !dosya.setPermissions(*yeniDosyaIzinleri))
        return vazgec();
    // A short write carries no reason; the next attempt fails with the system's.
    for (qint64 yazilan = 0; yazilan < icerik.size();) {
        const qint64 n = dosya.write(icerik.constData() + yazilan, icerik.size() - yazilan);
        if (n <= 0)
            return vazgec();
        yazilan += n;
    }
    if (!dosya.commit())
        return YazmaHatasi(yol, dosya.errorString());
    return TSonuc::Tamam();
}

TSonuc DosyaOku(const QString& yol, QByteArray& icerik, qint64 enFazla) {
    icerik.clear();
    const auto cokBuyuk = [&] { return OkumaHatasi(yol, QStringLiteral("dosya %1 bayttan büyük").arg(enFazla)); };
    QFile dosya(yol);
    if (!dosya.open(QIODevice::ReadOnly))
        return OkumaHatasi(yol, dosya.errorString());
    if (dosya.size() > enFazla)
        return cokBuyuk();
    // The size can lie (a file that grows, a special file), so the limit is kept while reading too.
    QByteArray okunan;
    char parca[64 * 1024];
    for (;;) {
        const qint64 n = dosya.read(parca, sizeof parca);
        if (n < 0)
            return OkumaHatasi(yol, dosya.errorString());
        if (n == 0)
            break;
        if (okunan.size() + n > enFazla)
            return cokBuyuk();
        okunan.append(parca, n);
    }
    icerik = std::move(okunan);
    return TSonuc::Tamam();
}

} // namespace DosyaIslemleri
