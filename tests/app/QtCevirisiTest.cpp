#include "app/QtCevirisi.h"

#include "PencereFixture.h"

#include <QDialogButtonBox>
#include <QLibraryInfo>
#include <QPushButton>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

TEST(QtCevirisi, StandardButtonsSpeakTurkish) {
    Uygulama();
    if (!QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_tr.qm"))) {
        GTEST_SKIP() << "qtbase_tr.qm is missing (Debian qt6-translations-l10n, installed by scripts/install-deps.sh)";
    }
    QTranslator* ceviri = QtCevirisiYukle(*QCoreApplication::instance());
    ASSERT_NE(ceviri, nullptr);
    QDialogButtonBox kutu(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Save);
    EXPECT_EQ(kutu.button(QDialogButtonBox::Ok)->text(), QStringLiteral("Tamam"));
    EXPECT_EQ(kutu.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("İptal"));
    EXPECT_EQ(kutu.button(QDialogButtonBox::Save)->text(), QStringLiteral("Kaydet"));
    QCoreApplication::removeTranslator(ceviri);
    delete ceviri;
}

} // namespace
