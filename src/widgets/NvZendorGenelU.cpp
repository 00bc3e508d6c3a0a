#include "widgets/NvZendorGenelU.h"

#include "widgets/ActionList.h"
#include "widgets/PanelFiltreA.h"

#include <QCoreApplication>
#include <QStackedWidget>
#include <QWidget>

void TNvZendorGenelCmp::ActionListEnabled(TActionList* komutlar, bool etkin) {
    if (komutlar == nullptr) {
        return;
    }
    for (QAction* komut : komutlar->Komutlar()) {
        if (komut->isVisible()) {
            komut->setEnabled(etkin);
        }
    }
}

TPanelFiltreA* TNvZendorGenelCmp::FFormFiltreBasla(QWidget* pencere, TActionList* komutlar, const QString& mesaj) {
    if (pencere == nullptr) {
        return nullptr;
    }
    auto* panel = pencere->findChild<TPanelFiltreA*>(TPanelFiltreA::Ad, Qt::FindDirectChildrenOnly);
    if (panel == nullptr) {
        panel = new TPanelFiltreA(mesaj.isEmpty() ? QStringLiteral("Lütfen Bekleyiniz...") : mesaj, pencere);
        panel->show();
        panel->raise();
    }
    pencere->setEnabled(false);
    ActionListEnabled(komutlar, false);
    QCoreApplication::processEvents();
    return panel;
}

void TNvZendorGenelCmp::FFormFiltreBitir(QWidget* pencere, TActionList* komutlar) {
    if (pencere == nullptr) {
        return;
    }
    while (auto* panel = pencere->findChild<TPanelFiltreA*>(TPanelFiltreA::Ad, Qt::FindDirectChildrenOnly)) {
        panel->setParent(nullptr);
        delete panel;
    }
    ActionListEnabled(komutlar, true);
    pencere->setEnabled(true);
    QCoreApplication::processEvents();
}

void TNvZendorGenelCmp::SetFocus(QWidget* kontrol) {
    if (kontrol == nullptr) {
        return;
    }
    // Outermost page first, so every page on the way is shown.
    QList<std::pair<QStackedWidget*, QWidget*>> sayfalar;
    QWidget* cocuk = kontrol;
    for (QWidget* ust = kontrol->parentWidget(); ust != nullptr; cocuk = ust, ust = ust->parentWidget()) {
        if (auto* yigin = qobject_cast<QStackedWidget*>(ust)) {
            sayfalar.prepend({yigin, cocuk});
        }
    }
    for (const auto& [yigin, sayfa] : sayfalar) {
        yigin->setCurrentWidget(sayfa);
    }
    if (kontrol->isEnabled() && kontrol->focusPolicy() != Qt::NoFocus) {
        kontrol->setFocus(Qt::OtherFocusReason);
    }
}
