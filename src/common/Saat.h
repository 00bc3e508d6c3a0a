#pragma once

#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>

// The program's one clock, replaceable so tests can fix "now".
namespace Saat {

QDateTime Simdi();
void SaatAyarla(std::function<QDateTime()> saat); // an empty function restores the system clock

// Date texts of the settings file: ISO 8601, "2026-12-30 14:05:00", or "2026-12-30" for a value at midnight.
QString TarihYaz(const QDateTime& deger);
// Reads what TarihYaz writes (with or without the time part, "T" or blank between). "0" and an empty text
// mean no date; anything else that does not read is an error (nullopt with gecersiz set).
std::optional<QDateTime> TarihOku(const QString& metin, bool* gecersiz = nullptr);

} // namespace Saat
