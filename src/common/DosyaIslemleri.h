#pragma once

#include "common/Sonuc.h"

#include <QByteArray>
#include <QFileDevice>
#include <QString>

#include <optional>

namespace DosyaIslemleri {

// Text files of the program are small; anything larger is a damaged or wrong file and is not read into memory.
inline constexpr qint64 EnBuyukMetinDosyasi = 64 * 1024 * 1024;

// Replaces the file as a whole: the bytes go to a temporary file in the same folder, which is renamed over the
// old one, so a crash or a full disk never leaves a half-written file. On failure the old file is untouched and
// the result names the file and the reason. The file gets izinler when given, also when it existed with others;
// without them a replaced file keeps its own.
TSonuc DosyaYaz(const QString& yol, const QByteArray& icerik,
                std::optional<QFileDevice::Permissions> izinler = std::nullopt);

// Reads a whole file of at most enFazla bytes. A missing file is an error like any other; callers that treat
// a missing file as empty test for it first.
TSonuc DosyaOku(const QString& yol, QByteArray& icerik, qint64 enFazla = EnBuyukMetinDosyasi);

// The reason of a failed file operation in Turkish, with the system's own text behind it as detail: "erişim izni
// yok (Permission denied)". The common causes are recognised (no permission, disk full, read-only file system, a
// folder in the way, not found); any other text is given as it is.
QString HataNedeni(const QString& sistemMetni);

// Renames the file (or folder) in its folder to its name + ek, so that it is kept out of the way; when that name
// is taken, "-2", "-3" ... are added. yeniYol receives the name it got.
TSonuc KenaraAl(const QString& yol, const QString& ek, QString& yeniYol);

} // namespace DosyaIslemleri
