#pragma once

#include <QFrame>

class QLabel;
class QPushButton;

// The busy panel: a framed box in the middle of a window with one message, shown while a long operation runs.
// An operation the user may stop adds a progress line and a "Vazgeç" button to it.
class TPanelFiltreA : public QFrame {
    Q_OBJECT

public:
    static inline const QString Ad = QStringLiteral("PanelFILTRE");
    // The size with the message alone.
    static constexpr int Genislik = 300;
    static constexpr int Yukseklik = 74;

    TPanelFiltreA(const QString& mesaj, QWidget* pencere);
    QString Mesaj() const;

    // Adds the progress line and the button. The window under the panel is disabled while the panel shows, and
    // so would be every child of it: the panel becomes a small frameless window of its own over the same place,
    // so that the button stays usable.
    QPushButton* VazgecEkle();
    void IlerlemeYaz(const QString& metin);
    QString Ilerleme() const;

Q_SIGNALS:
    void Vazgecildi();

private:
    QLabel* FEtiket;
    QLabel* FIlerleme = nullptr;
    QPushButton* FVazgec = nullptr;
};
