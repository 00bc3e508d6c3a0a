#include "cli/KomutHatasi.h"

namespace {

constexpr qsizetype EnUzunMetin = 60;

bool KontrolKarakteri(char16_t c) {
    // C0 and C1 controls, line and paragraph separators, the bidirectional overrides and isolates.
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029 || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2066 && c <= 0x2069);
}

} // namespace

QString HataMetni(QStringView metin) {
    QString sonuc;
    qsizetype karakter = 0;
    for (qsizetype i = 0; i < metin.size(); ++i) {
        if (karakter == EnUzunMetin) {
            sonuc += u'…';
            break;
        }
        const char16_t c = metin[i].unicode();
        switch (c) {
        case u'\n':
            sonuc += u"\\n";
            break;
        case u'\r':
            sonuc += u"\\r";
            break;
        case u'\t':
            sonuc += u"\\t";
            break;
        default:
            if (KontrolKarakteri(c)) {
                sonuc += QStringLiteral("\\u%1").arg(int(c), 4, 16, QLatin1Char('0'));
            } else {
                sonuc += QChar(c);
                // A surrogate pair is one character and is never cut in two.
                if (QChar::isHighSurrogate(c) && i + 1 < metin.size()) {
                    sonuc += metin[++i];
                }
            }
        }
        ++karakter;
    }
    return sonuc;
}
