#pragma once

#include <QPushButton>

#include <functional>

// The maker's button: a click less than 500 ms after the last accepted click of the same button is ignored, so a
// double click does not run its command twice. Connect to Tiklandi, not to clicked.
class TsBitBtnNV : public QPushButton {
    Q_OBJECT

public:
    static constexpr quint32 EnKisaAralikMs = 500;

    explicit TsBitBtnNV(const QString& metin, QWidget* ebeveyn = nullptr);

    // The system's millisecond tick count, taken as an unsigned 32-bit number, so the difference stays right
    // when the count wraps. Tests replace it; an empty function restores the system's.
    static inline std::function<quint32()> TikSayaci;

signals:
    void Tiklandi();

private:
    void Tikla();

    bool FKabulEdildi = false; // the first click is always taken
    quint32 FSonTik = 0;
};
