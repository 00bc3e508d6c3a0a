#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QLocale>
#include <QString>

#include <algorithm>
#include <csignal>
#include <ostream>
#include <sys/resource.h>

// GoogleTest shows both sides of a failed comparison; these make Qt's strings readable there. Long file
// contents are cut so that a failure stays readable.
inline constexpr qsizetype EnFazlaGosterilen = 300;

inline void PrintTo(const QString& s, std::ostream* os) {
    const QString gosterilen = s.first(std::min(s.size(), EnFazlaGosterilen));
    *os << '"';
    for (const QChar c : gosterilen) {
        if (c.unicode() >= 0x20 && c.unicode() != 0x7F && c.unicode() != u'\\' && !c.isSurrogate())
            *os << QString(c).toStdString();
        else
            *os << "\\u" << QString::number(c.unicode(), 16).rightJustified(4, u'0').toStdString();
    }
    *os << '"';
    if (gosterilen.size() < s.size())
        *os << "... (" << s.size() << " characters)";
}

inline void PrintTo(const QByteArray& b, std::ostream* os) {
    const QByteArray gosterilen = b.first(std::min(b.size(), EnFazlaGosterilen));
    *os << '"';
    for (const char c : gosterilen) {
        const auto u = static_cast<unsigned char>(c);
        if (u >= 0x20 && u <= 0x7E && u != '\\')
            *os << c;
        else
            *os << "\\x" << QByteArray(1, c).toHex().toStdString();
    }
    *os << '"';
    if (gosterilen.size() < b.size())
        *os << "... (" << b.size() << " bytes)";
}

inline void PrintTo(const QDateTime& d, std::ostream* os) {
    *os << (d.isValid() ? d.toString(Qt::ISODateWithMs).toStdString() : std::string("<invalid>"));
}

inline QByteArray DosyaBaytlari(const QString& yol) {
    QFile dosya(yol);
    return dosya.open(QIODevice::ReadOnly) ? dosya.readAll() : QByteArray("<okunamadı>");
}

inline bool DosyaYaziBaytlari(const QString& yol, const QByteArray& icerik) {
    QFile dosya(yol);
    return dosya.open(QIODevice::WriteOnly | QIODevice::Truncate) && dosya.write(icerik) == icerik.size();
}

// Stands in for a full disk: while it lives, no file of this process may grow beyond the limit. Tests run as
// root, where a read-only folder does not stop a write, but the file-size limit holds for root too.
class TDosyaBoyuSiniri {
public:
    explicit TDosyaBoyuSiniri(rlim_t enFazla) {
        FEskiSinyal = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &FEski);
        rlimit yeni = FEski;
        yeni.rlim_cur = enFazla;
        setrlimit(RLIMIT_FSIZE, &yeni);
    }
    ~TDosyaBoyuSiniri() {
        setrlimit(RLIMIT_FSIZE, &FEski);
        std::signal(SIGXFSZ, FEskiSinyal);
    }
    TDosyaBoyuSiniri(const TDosyaBoyuSiniri&) = delete;
    TDosyaBoyuSiniri& operator=(const TDosyaBoyuSiniri&) = delete;

private:
    rlimit FEski{};
    void (*FEskiSinyal)(int) = nullptr;
};

namespace {

// A table case names itself by its Ad in failure messages. Declared in the unnamed namespace so that lookup
// finds it for the cases each test file keeps in its own unnamed namespace.
template <typename T>
requires requires(const T& durum) {
    durum.Ad;
}
void PrintTo(const T& durum, std::ostream* os) {
    *os << durum.Ad;
}

} // namespace

// The default locale of the process for the lifetime of the object: what is written must not depend on it.
class TVarsayilanYerel {
public:
    explicit TVarsayilanYerel(const QLocale& yerel) { QLocale::setDefault(yerel); }
    ~TVarsayilanYerel() { QLocale::setDefault(FEski); }
    TVarsayilanYerel(const TVarsayilanYerel&) = delete;
    TVarsayilanYerel& operator=(const TVarsayilanYerel&) = delete;

private:
    QLocale FEski;
};
