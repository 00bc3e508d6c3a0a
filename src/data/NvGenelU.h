#pragma once

#include "common/Sonuc.h"

#include <QObject>
#include <QString>

#include <initializer_list>

class TAlan;
class TBellekTablo;

// The data folder: program folder + "Data/". Only builds the path.
QString VeriDizini(const QString& programDizini);

// The general component: the one place through which windows reach the folders, the table files and the
// number formats. The folder is a parameter so tests run in temporary folders.
class TNvGenelCmp : public QObject {
    Q_OBJECT

public:
    // Without a folder, the folder of the running program.
    explicit TNvGenelCmp(const QString& programDizini = {}, QObject* parent = nullptr);

    QString ProgramDizini() const { return FProgramDizini; }
    QString VeriDizini() const;
    QString DataDizini() const; // program folder + "Settings/", created when missing
    QString IniDizini() const;  // settings folder + "Ini/", created when missing

    TSonuc JvMemoryLoadFromFile(TBellekTablo& tablo, const QString& yol) const;
    TSonuc JvMemorySaveToFile(TBellekTablo& tablo, const QString& yol) const;
    void FieldHassAyarla(std::initializer_list<TAlan> alanlar, const QString& gosterim, const QString& duzenleme) const;

    // Mode 0: being edited or inserted; 1: edited; 2: inserted.
    static bool DsKontrol(const TBellekTablo& tablo, int mod);

private:
    QString FProgramDizini;
};

// A folder path with a trailing '/', created with its parents when missing.
QString KlasorHazirla(const QString& yol);
