#pragma once

#include "data/BordroTablolari.h"
#include "payroll/BordroMotoru.h"

#include <QTextStream>

// One calculation environment of the calculator: the tables as the window has them after start, and the engine.
class THesapOrtami {
public:
    // Loads the data folder; a folder that cannot be read, or one without legal constants or insurance groups,
    // raises EKomutHatasi. A load warning goes to the error stream. temelDizin: the shipped base files, for a data
    // folder that has none of its own.
    THesapOrtami(const QString& veriDizini, QTextStream& hata, const QString& temelDizin = {});

    // A fresh personnel record with its defaults, as after start: the first period's constants and the first
    // group are current, so every employee is computed alike.
    void YeniKayit();
    // Sets one input of the personnel record from its text.
    void GirdiAyarla(const QString& alanAdi, const QString& metin, const QString& kaynak);
    // The run of "Hesapla (F2)" on the tables; the question about the hazard rate and an unknown group become
    // warnings. A failed run raises EKomutHatasi with kimlik in front of its reason.
    void Hesapla(const QString& kimlik);
    // Warnings on the error stream, with kimlik in front.
    void TehlikeOraniUyarisi(const QString& kimlik);
    void GrupUyarisi(const QString& kimlik, const QString& grup, const QString& kullanilan);

    TBordroTablolari T;
    TBordroMotoru Motor;

private:
    QTextStream& FHata;
};
