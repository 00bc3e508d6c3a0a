#pragma once

#include <QList>
#include <QString>

// An INI-layout document kept in memory: sections and keys in file order, names compared without regard to
// case, untouched sections and keys carried over when the document is written back.
//
// Reading: lines are trimmed; empty lines and lines starting with ';' are dropped; "[name]" opens a section;
// any other line belongs to the section above it and is split at its first '=' into a trimmed name and value;
// lines ahead of the first section are dropped.
// Writing: every line ends with CR LF and every section is followed by one blank line.
class TIniBelge {
public:
    struct TAnahtar {
        QString Ad;
        QString Deger;
        bool EsittirYok = false; // the line had no '=': it is written back as it stood and names no key
    };
    struct TBolum {
        QString Ad;
        QList<TAnahtar> Anahtarlar;

        const TAnahtar* Anahtar(const QString& ad) const; // first key of that name, or null
    };

    static TIniBelge Ayristir(const QString& metin);
    QString Metin() const;

    const QList<TBolum>& Bolumler() const { return FBolumler; }
    const TBolum* Bolum(const QString& ad) const; // first section of that name, or null
    bool DegerVar(const QString& bolum, const QString& anahtar) const;
    QString Deger(const QString& bolum, const QString& anahtar, const QString& varsayilan = {}) const;

    // Sets the first key of that name, which then takes the caller's spelling; a missing key is added at the end
    // of its section, a missing section at the end of the document.
    void DegerYaz(const QString& bolum, const QString& anahtar, const QString& deger);
    // Appends a section (even when one of that name exists) and returns it for filling.
    TBolum& BolumEkle(const QString& ad);
    // Removes every section of that name, so that a section written afterwards lands at the end of the document;
    // returns how many there were.
    qsizetype BolumSil(const QString& ad);
    void Temizle() { FBolumler.clear(); }

private:
    QList<TBolum> FBolumler;
};
