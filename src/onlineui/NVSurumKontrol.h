#pragma once

#include "common/Sonuc.h"

#include <QObject>
#include <QPixmap>
#include <QString>
#include <QStringList>

#include <functional>

class TNvGenelCmp;
class TSurumKontrolF;

// The settings file of the automatic check: plain name=value lines without sections. A name is found without
// regard to case in the first line that carries it; writing a value replaces that line or appends one, and every
// other line stays as it was.
class TGuncellemeAyarlari {
public:
    // A missing or unreadable file gives no lines.
    static TGuncellemeAyarlari Oku(const QString& yol);
    TSonuc Yaz(const QString& yol) const; // Windows-1254, CR LF, replaced as a whole

    QString Deger(const QString& ad) const;
    void DegerYaz(const QString& ad, const QString& deger);
    QStringList Satirlar() const { return FSatirlar; }

private:
    QStringList FSatirlar;
};

// The version check: asks the version service for the product's latest version in a small modal window and
// says whether an update is needed. The main window creates one for each use. The automatic check
// (OtoKontrolYap) belongs to the component; this program never runs it.
class TNVSurumKontrol : public QObject {
    Q_OBJECT

public:
    explicit TNVSurumKontrol(QObject* parent = nullptr);

    QString Caption;
    QPixmap Picture; // stretched over the window's header
    QString ProgName;
    QString ProgKod;  // sent to the service
    QString ProgVers; // the version text, leading letter included
    QString LCompany = QStringLiteral("MIRALTEK Yazılım");
    QString DwnlAdres; // after a successful check, the service's DOWNLOADLINK (also when empty)
    // The version page; empty takes SURUM_URL of "Settings.Ini", read when the check runs.
    QString WebServicePage;
    bool OtoKontrol = false; // shows the page of automatic-check settings
    QString CevapDosyasi;    // the answer file the host names; the check itself does not use it
    TNvGenelCmp* NvGenelCmp = nullptr;

    // Opens the window modally, runs the check in it and frees it when it closes.
    void Execute();
    // Opens the window when ARALIK days have passed since the last automatic check, and then stores today.
    void OtoKontrolYap();

    // Ini folder + "guncellemeayar_" + the machine name + ".ini".
    QString AyarDosyasi() const;

    // Tests only: called with the filled window just before it is shown modally.
    static inline std::function<void(TSurumKontrolF&)> PencereAcildi;
};
