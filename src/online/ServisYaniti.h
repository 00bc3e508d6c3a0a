#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The plain-text reply of the banner and version services: every "<br>" (exact case) stands for a line break,
// and lines have the form KEY=VALUE.
class TServisYaniti {
public:
    explicit TServisYaniti(const QString& metin);

    // The reply body as text: UTF-8 when it is valid UTF-8 (a byte-order mark skipped), else Windows-1254.
    static QString GovdeCoz(const QByteArray& govde);

    // Everything after the first "=" of the first line whose part before it equals the key, case ignored, as it
    // stands (untrimmed); empty text when no line carries the key.
    QString Deger(const QString& anahtar) const;

    // The reply with every "<br>" replaced by CR LF.
    QString Metin() const { return FMetin; }
    // The lines of Metin(), split at CR, LF or CR LF.
    QStringList Satirlar() const { return FSatirlar; }

private:
    QString FMetin;
    QStringList FSatirlar;
};
