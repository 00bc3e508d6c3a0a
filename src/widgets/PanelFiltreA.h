#pragma once

#include <QFrame>

class QLabel;

// The busy panel: a framed box in the middle of a window with one message, shown while a long operation runs.
class TPanelFiltreA : public QFrame {
    Q_OBJECT

public:
    static inline const QString Ad = QStringLiteral("PanelFILTRE");

    TPanelFiltreA(const QString& mesaj, QWidget* pencere);
    QString Mesaj() const;

private:
    QLabel* FEtiket;
};
