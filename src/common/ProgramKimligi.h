#pragma once

#include <QString>

// Constants of the program that several windows and files share.
namespace ProgramKimligi {

inline const QString UygulamaBasligi = QStringLiteral("MIRALTEK Kelvarin");
inline const QString ProgramAdi = QStringLiteral("Kelvarin");
inline const QString SurumMetni = QStringLiteral("s1.02.03");
// The product code the version service knows the program by.
inline const QString UrunKodu = QStringLiteral("KELVARIN");
// Layout version of the legal constants; a user file stored under another version is rebuilt from the base file.
inline constexpr int YasalAyarSurumu = 2;

// " (Beta-xx)" with the last two characters of an eleven-character version; empty for any other version.
inline QString BetaEki(const QString& surum) {
    return surum.size() == 11 ? QStringLiteral(" (Beta-%1)").arg(surum.right(2)) : QString();
}

} // namespace ProgramKimligi
