#include "app/QtCevirisi.h"

#include "common/SayiBicim.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

QTranslator* QtCevirisiYukle(QCoreApplication& uygulama) {
    auto* ceviri = new QTranslator(&uygulama);
    if (!ceviri->load(SayiBicim::TurkceYerel(), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete ceviri;
        return nullptr;
    }
    QCoreApplication::installTranslator(ceviri);
    return ceviri;
}
