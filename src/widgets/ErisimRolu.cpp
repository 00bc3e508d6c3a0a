#include "widgets/ErisimRolu.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QWidget>

namespace {

QHash<QString, QAccessible::Role>& Roller() {
    static QHash<QString, QAccessible::Role> roller;
    return roller;
}

QAccessibleInterface* Fabrika(const QString& sinif, QObject* nesne) {
    const auto rol = Roller().constFind(sinif);
    if (rol == Roller().constEnd() || !nesne->isWidgetType()) {
        return nullptr;
    }
    return new QAccessibleWidget(static_cast<QWidget*>(nesne), *rol);
}

} // namespace

void ErisimRoluAyarla(const char* sinifAdi, QAccessible::Role rol) {
    if (Roller().isEmpty()) {
        QAccessible::installFactory(Fabrika);
    }
    const QString sinif = QString::fromLatin1(sinifAdi);
    if (!Roller().contains(sinif)) {
        Roller().insert(sinif, rol);
    }
}
