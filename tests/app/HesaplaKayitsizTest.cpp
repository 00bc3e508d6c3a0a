#include "PencereFixture.h"

#include <QAction>

namespace {

using HesaplaKayitsizTest = PencereFixture;

// Without any insurance group the run is refused, and the window says why through its message path.
TEST_F(HesaplaKayitsizTest, F2WithoutAnyInsuranceGroupTellsWhyAndComputesNothing) {
    ASSERT_TRUE(QFile::remove(VeriDizini() + QStringLiteral("SigortaGrup.Ini")));
    TAnaFormF& w = Ac();
    Diyalog::CevaplariTemizle();
    Diyalog::OtomatikCevap(QMessageBox::Yes);
    QTest::keyClick(&w, Qt::Key_F2);
    EXPECT_TRUE(Diyalog::SonGosterilen().Metin.startsWith(QStringLiteral("Sigorta grubu kaydı yok")))
        << Diyalog::SonGosterilen().Metin.toStdString();
    auto* detay = w.findChild<QAction*>(QStringLiteral("DetayliGoster"));
    ASSERT_NE(detay, nullptr);
    EXPECT_FALSE(detay->isEnabled());
    EXPECT_TRUE(w.isEnabled());
}

} // namespace
