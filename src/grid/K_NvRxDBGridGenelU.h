#pragma once

#include "common/Sonuc.h"
#include "grid/GridKomutlari.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <array>
#include <functional>

class QAction;
class QDateEdit;
class QGroupBox;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTimeEdit;
class TVeriKaynagi;
class TNVRXDBGrid;
class TNvZendorGenelCmp;

// What the popup form's entries need from the window of the grid that opened the menu: the general component,
// a hook before the menu opens, a hook before an export and the export password. A window offers them by
// holding one of these as a child object.
class TNvGridHost : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    TNvZendorGenelCmp* GenelCmp = nullptr;
    std::function<void(QMenu&)> OnBeforePopup;
    std::function<void(TNvGridHost&, TNVRXDBGrid&, QString& sifre)> OnBeforeExport;
    QString ExportPassword;
};

// The grids' shared popup form: created once, owned by the grid that first needs it, never shown itself. It
// carries the grid menu PopupGrid, a grid taking that menu only while the process-wide switch is on, and the two
// panels the grids open: the memo panel PanelBLOB and the date-and-time panel GroupDATE, each shown in a window
// of its own.
class TK_NvRxDBGridGenelF : public QWidget {
    Q_OBJECT

public:
    explicit TK_NvRxDBGridGenelF(TNVRXDBGrid* sahip);

    // Off in the program, so every grid shows the menu its window gives it.
    static inline bool PaylasilanMenu = false;
    // The one form, made with the grid as owner when there is none yet.
    static TK_NvRxDBGridGenelF& Paylasilan(TNVRXDBGrid& grid);
    static TK_NvRxDBGridGenelF* Varsa();

    QMenu* PopupGrid;
    QAction* TabloYerlesiminiKaydet;
    QAction* KayitliTabloYerlesiminiYukle;
    QAction* OrjinalTabloYerlesiminiYukle;
    QAction* ExceleAktar;
    QAction* OpenOfficeAktar;
    QAction* HTMLyeAktar;
    QAction* SeciliCikti;
    QAction* CokluSecim;
    QAction* Ozellestir;
    QAction* TamEkran;
    QAction* AlanAl;

    QWidget* PanelBLOB;
    QPlainTextEdit* DBMemoBLOB;
    QPushButton* BtnBLOBTamam;
    QWidget* TarihPenceresi; // the window "Tarihi Girişi" that holds GroupDATE
    QGroupBox* GroupDATE;
    QDateEdit* DBDateEditDATE;
    QTimeEdit* DBTimeEditDATE;
    QPushButton* BtnDATETamam;

    // The memo panel for the field of the grid's column: read-only when the field, the column or the grid is; its
    // size kept in the memo panel size file, which it needs the general component for.
    void MemoPaneliAc(TNVRXDBGrid& grid, int sutun);
    // Ini folder + owner name of the data source + "_" + grid name + "_" + field name + ".ini".
    static QString MemoPaneliDosyasi(const TNvZendorGenelCmp& genel, const TNVRXDBGrid& grid, const QString& alan);
    // The date-and-time panel for the time-stamp field of the grid's column, titled with the column's title.
    void TarihPaneliAc(TNVRXDBGrid& grid, int sutun);

    // The window's host of the grid, null when its window holds none.
    static TNvGridHost* Host(const TNVRXDBGrid& grid);
    // The host's general component, else the grid's own; null when neither has one.
    static TNvZendorGenelCmp* Genel(const TNVRXDBGrid& grid);
    // Ini folder + "Grid/", created when missing.
    static QString GridKlasoru(const TNvZendorGenelCmp& genel);
    // Owner class + ["_" + MD5 of the field names] + "_" + grid name + NV_IniEkParam; the digest only for the
    // save entry of a grid with GridSaveMD5.
    static QString YerlesimAdi(const TNVRXDBGrid& grid, bool kayit);
    // The exports folder + "Temp": where the exports of the menu go.
    static QString AktarimTabanAdi(const TNVRXDBGrid& grid);

    // Where the menu's layout and export entries keep their files; the entries themselves are TGridKomutlari's.
    static TGridKomutYeri KomutYeri();

    void PopupGridPopup(TNVRXDBGrid& grid);
    void SeciliCiktiClick(TNVRXDBGrid& grid);
    void CokluSecimClick(TNVRXDBGrid& grid);
    void TamEkranClick(TNVRXDBGrid& grid);
    void AlanAlClick(TNVRXDBGrid& grid);

    // The field-list tool's file: one line per field of the grid's data set. The four texts are group, group
    // display, data set and data set display; the file is the folder + the data set display made a safe file
    // name + ".txt". yazilan gets the path written.
    static TSonuc AlanListesiYaz(const TNVRXDBGrid& grid, const QString& klasor, const std::array<QString, 4>& girdiler,
                                 QString* yazilan = nullptr);
    // A typed name that cannot leave its folder: path separators and characters no file name may hold become "_".
    static QString GuvenliDosyaAdi(const QString& ad);
    // Asks for one text (title, label); an input box unless a test puts something else here. Cancel gives "".
    static inline std::function<QString(const QString& baslik, const QString& etiket)> GirdiSor;

private:
    TNVRXDBGrid* Acan() const;
    void MemoPaneliKapandi();
    void TarihPaneliYaz();

    TGridKomutlari FKomutlar;
    // The field the open panel is bound to.
    QPointer<TVeriKaynagi> FPanelKaynak;
    QString FPanelAlan;
    QString FMemoDosyasi;
    QString FMemoMetni; // the text shown at opening, so an unchanged memo writes nothing
    bool FPanelSalt = false;
};
