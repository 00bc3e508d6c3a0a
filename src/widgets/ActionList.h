#pragma once

#include <QAction>
#include <QList>
#include <QObject>

// A window's commands as one list, so the busy state can disable and enable them together.
class TActionList : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    QAction* Ekle(QAction* komut) {
        FKomutlar.append(komut);
        return komut;
    }
    const QList<QAction*>& Komutlar() const { return FKomutlar; }

private:
    QList<QAction*> FKomutlar;
};
