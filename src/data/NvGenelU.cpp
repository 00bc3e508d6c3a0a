#include "data/NvGenelU.h"

#include "data/BellekTablo.h"
#include "data/TabloDosyasi.h"

#include <QCoreApplication>
#include <QDir>

namespace {

QString SonaBolu(QString yol) {
    if (!yol.endsWith(u'/')) {
        yol += u'/';
    }
    return yol;
}

} // namespace

QString VeriDizini(const QString& programDizini) {
    return SonaBolu(programDizini) + QStringLiteral("Data/");
}

QString KlasorHazirla(const QString& yol) {
    const QString klasor = SonaBolu(yol);
    QDir().mkpath(klasor);
    return klasor;
}

TNvGenelCmp::TNvGenelCmp(const QString& programDizini, QObject* parent)
    : QObject(parent),
      FProgramDizini(SonaBolu(programDizini.isEmpty() ? QCoreApplication::applicationDirPath() : programDizini)) {}

QString TNvGenelCmp::VeriDizini() const {
    return ::VeriDizini(FProgramDizini);
}

QString TNvGenelCmp::DataDizini() const {
    return KlasorHazirla(FProgramDizini + QStringLiteral("Settings/"));
}

// The component would put a user-name level here; this program has none.
QString TNvGenelCmp::IniDizini() const {
    return KlasorHazirla(DataDizini() + QStringLiteral("Ini/"));
}

TSonuc TNvGenelCmp::JvMemoryLoadFromFile(TBellekTablo& tablo, const QString& yol) const {
    return TabloDosyasi::Yukle(tablo, yol);
}

TSonuc TNvGenelCmp::JvMemorySaveToFile(TBellekTablo& tablo, const QString& yol) const {
    return TabloDosyasi::Kaydet(tablo, yol);
}

void TNvGenelCmp::FieldHassAyarla(std::initializer_list<TAlan> alanlar, const QString& gosterim,
                                  const QString& duzenleme) const {
    ::FieldHassAyarla(alanlar, gosterim, duzenleme);
}

bool TNvGenelCmp::DsKontrol(const TBellekTablo& tablo, int mod) {
    switch (mod) {
    case 0:
        return tablo.State() == TTabloDurumu::Edit || tablo.State() == TTabloDurumu::Insert;
    case 1:
        return tablo.State() == TTabloDurumu::Edit;
    case 2:
        return tablo.State() == TTabloDurumu::Insert;
    default:
        return false;
    }
}
