#include "common/DosyaIslemleri.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <array>
#include <cerrno>

namespace DosyaIslemleri {

namespace {

// Texts are the system's (or Qt's own, for the checks it makes before asking the system).
struct TNeden {
    std::array<int, 2> Kodlar; // 0: none
    std::array<const char*, 2> QtMetinleri;
    const char* Turkce;
};

const TNeden Nedenler[] = {
    {{EACCES, EPERM}, {"is not writable", "permission denied"}, "erişim izni yok"},
    {{ENOSPC, EDQUOT}, {}, "diskte yer kalmadı"},
    {{EFBIG}, {}, "dosya izin verilen boyu aşıyor"},
    {{EROFS}, {}, "dosya sistemi salt okunur"},
    {{EISDIR}, {"refers to a directory", "is a directory"}, "bu adda bir klasör var"},
    {{ENOTDIR}, {}, "yoldaki bir ad klasör değil"},
    {{ENOENT}, {}, "dosya ya da klasör bulunamadı"},
};

TSonuc YazmaHatasi(const QString& yol, const QString& neden) {
    return TSonuc::Hatali(QStringLiteral("\"%1\" dosyası yazılamadı: %2").arg(yol, neden));
}

TSonuc OkumaHatasi(const QString& yol, const QString& neden) {
    return TSonuc::Hatali(QStringLiteral("\"%1\" dosyası okunamadı: %2").arg(yol, neden));
}

} // namespace

QString HataNedeni(const QString& sistemMetni) {
    for (const TNeden& neden : Nedenler) {
        bool tanindi = false;
        for (const int kod : neden.Kodlar) {
            tanindi = tanindi || (kod != 0 && sistemMetni.contains(qt_error_string(kod), Qt::CaseInsensitive));
        }
        for (const char* metin : neden.QtMetinleri) {
            tanindi =
                tanindi || (metin != nullptr && sistemMetni.contains(QLatin1StringView(metin), Qt::CaseInsensitive));
        }
        if (tanindi) {
            return QStringLiteral("%1 (%2)").arg(QString::fromUtf8(neden.Turkce), sistemMetni);
        }
    }
    return sistemMetni;
}

TSonuc KenaraAl(const QString& yol, const QString& ek, QString& yeniYol) {
    yeniYol = yol + ek;
    for (int n = 2; QFileInfo::exists(yeniYol) || QFileInfo(yeniYol).isSymLink(); ++n) {
        yeniYol = yol + ek + u'-' + QString::number(n);
    }
    // A plain rename within the folder: QFile::rename would copy a file it cannot rename, and a folder is moved too.
    if (!QDir().rename(yol, yeniYol)) {
        const QString neden = qt_error_string(errno);
        return TSonuc::Hatali(QStringLiteral("\"%1\" kenara alınamadı: %2").arg(yol, HataNedeni(neden)));
    }
    return TSonuc::Tamam();
}

TSonuc DosyaYaz(const QString& yol, const QByteArray& icerik, std::optional<QFileDevice::Permissions> izinler) {
    QSaveFile dosya(yol);
    // Unbuffered: a buffered QSaveFile flushes its last bytes at commit without checking them, so a full disk
    // would leave a cut file in place of the old one.
    if (!dosya.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return YazmaHatasi(yol, HataNedeni(dosya.errorString()));
    const auto vazgec = [&] {
        const QString neden = dosya.errorString();
        dosya.cancelWriting();
        return YazmaHatasi(yol, HataNedeni(neden));
    };
    // The temporary file starts with the permissions of the file it replaces; asked-for ones are set on it
    // before a byte is written, so the content is never readable by others, not even for a moment.
    if (izinler && !dosya.setPermissions(*izinler))
        return vazgec();
    // A short write carries no reason; the next attempt fails with the system's.
    for (qint64 yazilan = 0; yazilan < icerik.size();) {
        const qint64 n = dosya.write(icerik.constData() + yazilan, icerik.size() - yazilan);
        if (n <= 0)
            return vazgec();
        yazilan += n;
    }
    if (!dosya.commit())
        return YazmaHatasi(yol, HataNedeni(dosya.errorString()));
    return TSonuc::Tamam();
}

TSonuc DosyaOku(const QString& yol, QByteArray& icerik, qint64 enFazla) {
    icerik.clear();
    const auto cokBuyuk = [&] { return OkumaHatasi(yol, QStringLiteral("dosya %1 bayttan büyük").arg(enFazla)); };
    QFile dosya(yol);
    if (QFileInfo(yol).isDir())
        return OkumaHatasi(yol, HataNedeni(qt_error_string(EISDIR)));
    if (!dosya.open(QIODevice::ReadOnly))
        return OkumaHatasi(yol, HataNedeni(dosya.errorString()));
    if (dosya.size() > enFazla)
        return cokBuyuk();
    // The size can lie (a file that grows, a special file), so the limit is kept while reading too.
    QByteArray okunan;
    char parca[64 * 1024];
    for (;;) {
        const qint64 n = dosya.read(parca, sizeof parca);
        if (n < 0)
            return OkumaHatasi(yol, HataNedeni(dosya.errorString()));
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
