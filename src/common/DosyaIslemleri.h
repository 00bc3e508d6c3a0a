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
// the result names the file and the system's reason. A new file gets yeniDosyaIzinleri when given.
TSonuc DosyaYaz(const QString& yol, const QByteArray& icerik,
                std::optional<QFileDevice::Permissions> yeniDosyaIzinleri = std::nullopt);

// Reads a whole file of at most enFazla bytes. A missing file is an error like any other; callers that treat
// a missing file as empty test for it first.
TSonuc DosyaOku(const QString& yol, QByteArray& icerik, qint64 enFazla = EnBuyukMetinDosyasi);

} // namespace DosyaIslemleri
