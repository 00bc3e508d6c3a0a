#pragma once

#include "data/NvGenelU.h"

class QWidget;
class TActionList;
class TPanelFiltreA;

// The general component with the members that need windows: the busy state and the focus helper.
class TNvZendorGenelCmp : public TNvGenelCmp {
    Q_OBJECT

public:
    using TNvGenelCmp::TNvGenelCmp;

    // Shows the busy panel ("Lütfen Bekleyiniz..." for an empty message), disables the window and the visible
    // commands, and lets the panel paint before the long work starts. The panel, or null without a window.
    TPanelFiltreA* FFormFiltreBasla(QWidget* pencere, TActionList* komutlar, const QString& mesaj);
    // Removes every busy panel and enables the visible commands and the window again.
    void FFormFiltreBitir(QWidget* pencere, TActionList* komutlar);
    // Enables or disables every visible command; hidden ones are left alone.
    static void ActionListEnabled(TActionList* komutlar, bool etkin);
    // Shows the tab pages that hold the control, then gives it the focus if it can take it.
    static void SetFocus(QWidget* kontrol);
};
