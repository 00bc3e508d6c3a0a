#pragma once

#include <QString>

// The outcome of an operation that can fail for a reason the user must be told about.
struct TSonuc {
    bool Basarili = true;
    QString Hata; // one Turkish sentence, with the system's reason where there is one

    static TSonuc Tamam() { return {}; }
    static TSonuc Hatali(const QString& hata) { return {false, hata}; }
    explicit operator bool() const { return Basarili; }
};
