#include "PencereFixture.h"

#include "widgets/BalonIpucu.h"
#include "widgets/DBEdit.h"
#include "widgets/DBOnayKutusu.h"

#include <QAccessible>
#include <QLabel>
#include <QStackedWidget>
#include <QToolButton>

using namespace Qt::Literals::StringLiterals;

namespace {

// What a screen reader does with a check box or a checkable button: its one action, "Toggle".
void ErisimleDegistir(QWidget* w) {
    QAccessibleInterface* arayuz = QAccessible::queryAccessibleInterface(w);
    ASSERT_NE(arayuz, nullptr);
    ASSERT_NE(arayuz->actionInterface(), nullptr);
    ASSERT_TRUE(arayuz->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction()));
    arayuz->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
}

using ErisimTest = PencereFixture;

TEST_F(ErisimTest, ABoundCheckBoxToggledByAScreenReaderCountsInTheRun) {
    Ac();
    QTest::keyClick(Pencere, Qt::Key_F2);
    auto* maliyet = Bul<TDBEdit>("EditHES_ISV_MALIYETI");
    const QString indirimsiz = maliyet->text();

    auto* kutu = Bul<TDBOnayKutusu>("CheckISV_INDIRIMI");
    ASSERT_FALSE(kutu->isChecked());
    ErisimleDegistir(kutu);
    ASSERT_TRUE(kutu->isChecked());
    QTest::keyClick(Pencere, Qt::Key_F2);
    EXPECT_TRUE(kutu->isChecked()) << "the record holds what the box shows";
    EXPECT_NE(maliyet->text(), indirimsiz) << "the employer's discount is counted";

    ErisimleDegistir(kutu);
    QTest::keyClick(Pencere, Qt::Key_F2);
    EXPECT_FALSE(kutu->isChecked());
    EXPECT_EQ(maliyet->text(), indirimsiz);
}

TEST_F(ErisimTest, ABarButtonToggledByAScreenReaderSwitchesThePage) {
    Ac();
    auto* sayfalar = Bul<QStackedWidget>("sNotebook1");
    ErisimleDegistir(Bul<QToolButton>("BtnYasalSabitler"));
    EXPECT_EQ(sayfalar->currentIndex(), 1);
    EXPECT_EQ(Bul<QLabel>("sLabelTITLE")->text().toStdString(), "Yasal Sabitler");
    ErisimleDegistir(Bul<QToolButton>("BtnUcretHesaplama"));
    EXPECT_EQ(sayfalar->currentIndex(), 0);
    EXPECT_EQ(Bul<QLabel>("sLabelTITLE")->text().toStdString(), "Ücret Hesaplama");
}

TEST_F(ErisimTest, TheBalloonIsAnAlertAndTheMainWindowAFrame) {
    Ac();
    QAccessibleInterface* pencere = QAccessible::queryAccessibleInterface(Pencere);
    ASSERT_NE(pencere, nullptr);
    EXPECT_EQ(pencere->role(), QAccessible::Window);
    EXPECT_EQ(pencere->text(QAccessible::Name), Pencere->windowTitle());

    BilgiVer(u"'12abc' geçerli bir sayı değil."_s, 2, Bul<TDBEdit>("RxDBCalcEdit2"));

    auto* balon = TBalonIpucu::Varsayilan();
    ASSERT_NE(balon, nullptr);
    QAccessibleInterface* uyari = QAccessible::queryAccessibleInterface(balon);
    ASSERT_NE(uyari, nullptr);
    EXPECT_EQ(uyari->role(), QAccessible::AlertMessage);
    EXPECT_EQ(uyari->text(QAccessible::Name).toStdString(), "Bilgi");
    EXPECT_EQ(uyari->text(QAccessible::Description).toStdString(), "'12abc' geçerli bir sayı değil.");
}

} // namespace
