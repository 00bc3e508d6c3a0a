#include "about/AboutU.h"
#include "common/KelvarinTestYardim.h"
#include "widgets/GenelU.h"

#include <QElapsedTimer>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

static void PrintTo(const QUrl& adres, std::ostream* os) {
    *os << adres.toString().toStdString();
}

namespace {

class AboutFTest : public ::testing::Test {
protected:
    void SetUp() override {
        Pencere.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Pencere));
    }

    template <typename T = QLabel> T* Bul(const QString& ad) {
        T* w = Pencere.findChild<T*>(ad);
        EXPECT_NE(w, nullptr) << ad.toStdString();
        return w;
    }

    void TeamTikla() { QTest::mouseClick(Bul(u"LabelTeam"_s), Qt::LeftButton); }

    // Idle: the logo and the button back, the strip and the timer gone.
    void BostaOlmali() {
        EXPECT_TRUE(Bul(u"PanelTeam"_s)->isHidden());
        EXPECT_FALSE(Bul<QTimer>(u"TimerTeam"_s)->isActive());
        EXPECT_EQ(Bul(u"LabelTeam"_s)->text(), u"Yazılım Ekibi"_s);
        EXPECT_TRUE(Bul(u"ImageMIRALTEK"_s)->isVisible());
        EXPECT_TRUE(Bul<QPushButton>(u"ButtonTamam"_s)->isVisible());
    }

    TAboutF Pencere;
};

TEST_F(AboutFTest, OpensIdleAtItsFixedSizeWithTheStripsAlongTheBottom) {
    EXPECT_EQ(Pencere.size(), QSize(531, 570));
    EXPECT_EQ(Pencere.minimumSize(), Pencere.maximumSize());
    BostaOlmali();
    EXPECT_EQ(Bul<QTimer>(u"TimerTeam"_s)->interval(), 1000);
    EXPECT_TRUE(Bul<QPlainTextEdit>(u"MemoTeam"_s)->isHidden());

    EXPECT_EQ(Bul(u"ImageUrun"_s)->pixmap().size(), QSize(502, 241));
    EXPECT_EQ(Bul(u"ImageUrun"_s)->size(), QSize(502, 241));

    const QLabel* panelTeam = Bul(u"PanelTeam"_s);
    EXPECT_EQ(panelTeam->geometry(), QRect(0, panelTeam->y(), 531, 41));
    EXPECT_TRUE(panelTeam->geometry().contains(Bul(u"ImageMIRALTEK"_s)->geometry()));
    EXPECT_TRUE(panelTeam->geometry().contains(Bul<QPushButton>(u"ButtonTamam"_s)->geometry()));
    EXPECT_FALSE(panelTeam->geometry().intersects(Bul(u"LabelTeam"_s)->geometry()))
        << "the link that ends the roll must stay clickable while it runs";

    const QLabel* panelUyari = Bul(u"PanelUyari"_s);
    EXPECT_EQ(panelUyari->geometry(), QRect(0, 550, 531, 20));
    EXPECT_TRUE(panelUyari->isVisible());
    EXPECT_EQ(panelUyari->text(), QString());
}

TEST_F(AboutFTest, ClickingTheTeamLinkStartsTheRollAtTheFirstLine) {
    TeamTikla();

    const QLabel* panel = Bul(u"PanelTeam"_s);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->text(), u"----- Proje Yönetimi -----"_s);
    EXPECT_EQ(Bul(u"LabelTeam"_s)->text(), u"Gizle"_s);
    EXPECT_TRUE(Bul(u"ImageMIRALTEK"_s)->isHidden());
    EXPECT_TRUE(Bul<QPushButton>(u"ButtonTamam"_s)->isHidden());
    const QTimer* zaman = Bul<QTimer>(u"TimerTeam"_s);
    EXPECT_TRUE(zaman->isActive());
    EXPECT_EQ(zaman->interval(), 1000);
}

TEST_F(AboutFTest, ClickingGizleEndsTheRollAndTheNextRollBeginsAgainAtTheFirstLine) {
    const QStringList satirlar = Pencere.TeamSatirlari();
    TeamTikla();
    Pencere.TimerTeamTimer();
    Pencere.TimerTeamTimer();
    ASSERT_EQ(Bul(u"PanelTeam"_s)->text(), satirlar[2]);

    TeamTikla();
    BostaOlmali();

    TeamTikla();
    EXPECT_EQ(Bul(u"PanelTeam"_s)->text(), satirlar[0]);
    EXPECT_EQ(Bul(u"LabelTeam"_s)->text(), u"Gizle"_s);
}

TEST_F(AboutFTest, TheRollShowsEveryLineOnceInOrderAndThenReturnsToIdleByItself) {
    Pencere.TeamEkle({u"Ek Satır"_s});
    const QStringList satirlar = Pencere.TeamSatirlari();
    ASSERT_GT(satirlar.size(), 1);
    EXPECT_EQ(satirlar.last(), u"Ek Satır"_s);

    QStringList gosterilen;
    const QLabel* panel = Bul(u"PanelTeam"_s);
    TeamTikla();
    while (panel->isVisible() && gosterilen.size() <= satirlar.size()) {
        gosterilen.append(panel->text());
        EXPECT_TRUE(Bul<QTimer>(u"TimerTeam"_s)->isActive());
        Pencere.TimerTeamTimer();
    }

    EXPECT_EQ(gosterilen, satirlar);
    BostaOlmali();
    TeamTikla();
    EXPECT_EQ(panel->text(), satirlar[0]) << "a roll that ended by itself starts again at the first line";
}

TEST_F(AboutFTest, EachLineFadesInToFullOpacity) {
    const QLabel* panel = Bul(u"PanelTeam"_s);
    auto* saydamlik = qobject_cast<QGraphicsOpacityEffect*>(panel->graphicsEffect());
    ASSERT_NE(saydamlik, nullptr);

    for (int adim = 0; adim < 2; ++adim) {
        SCOPED_TRACE(adim);
        QElapsedTimer gecen;
        gecen.start();
        adim == 0 ? TeamTikla() : Pencere.TimerTeamTimer();
        EXPECT_LT(saydamlik->opacity(), 0.5);
        EXPECT_TRUE(QTest::qWaitFor([&] { return saydamlik->opacity() == 1.0; }, 2000));
        EXPECT_GE(gecen.elapsed(), 250);
    }
}

TEST_F(AboutFTest, TheTimerShowsTheNextLineAfterAboutASecond) {
    const QStringList satirlar = Pencere.TeamSatirlari();
    const QLabel* panel = Bul(u"PanelTeam"_s);
    QElapsedTimer gecen;
    gecen.start();
    TeamTikla();

    ASSERT_TRUE(QTest::qWaitFor([&] { return panel->text() == satirlar[1]; }, 3000));
    EXPECT_GE(gecen.elapsed(), 900);
    EXPECT_TRUE(Bul<QTimer>(u"TimerTeam"_s)->isActive());
}

// Every text must fit its label in the font the program maps "Tahoma" to, and nothing may lie on anything else.
TEST_F(AboutFTest, TextsFitTheirLabelsAndNoTwoPartsOverlap) {
    Bul(u"LabelTitle"_s)->setText(u"Kelvarin"_s);
    Bul(u"LabelVersion"_s)->setText(u"s1.02.03"_s);
    Bul(u"PanelUyari"_s)->setText(u"Bu kopya yalnızca deneme amaçlıdır; bordro için kullanmayınız."_s);

    const auto sigar = [](const QLabel* etiket) {
        SCOPED_TRACE(etiket->objectName().toStdString());
        const QFontMetrics olcu(etiket->font());
        EXPECT_LE(olcu.horizontalAdvance(etiket->text()), etiket->contentsRect().width())
            << etiket->text().toStdString();
        EXPECT_LE(olcu.height(), etiket->contentsRect().height());
    };
    for (const QLabel* etiket : Pencere.findChildren<QLabel*>()) {
        if (!etiket->text().isEmpty()) {
            sigar(etiket);
        }
    }
    QLabel* panel = Bul(u"PanelTeam"_s);
    for (const QString& satir : Pencere.TeamSatirlari()) {
        panel->setText(satir);
        sigar(panel);
    }

    QList<const QWidget*> gorunen;
    for (const QWidget* w : Pencere.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (w->isVisible()) {
            gorunen.append(w);
        }
    }
    for (qsizetype i = 0; i < gorunen.size(); ++i) {
        EXPECT_TRUE(Pencere.rect().contains(gorunen[i]->geometry())) << gorunen[i]->objectName().toStdString();
        for (qsizetype j = i + 1; j < gorunen.size(); ++j) {
            EXPECT_FALSE(gorunen[i]->geometry().intersects(gorunen[j]->geometry()))
                << gorunen[i]->objectName().toStdString() << " / " << gorunen[j]->objectName().toStdString();
        }
    }
}

TEST_F(AboutFTest, TheButtonIsNamedByItsTextAndLabelsKeepNoAccessibleName) {
    EXPECT_EQ(Bul<QPushButton>(u"ButtonTamam"_s)->accessibleName(), u"Tamam"_s);
    for (const QLabel* etiket : Pencere.findChildren<QLabel*>()) {
        if (!etiket->text().isEmpty()) {
            EXPECT_EQ(etiket->accessibleName(), QString()) << etiket->objectName().toStdString();
        }
    }
}

struct TBagDurumu {
    const char* Ad;
    QString Etiket;
    QString Adres;
};

void PrintTo(const TBagDurumu& d, std::ostream* os) {
    *os << d.Ad;
}

class AboutFBagTest : public AboutFTest, public ::testing::WithParamInterface<TBagDurumu> {
protected:
    void SetUp() override {
        AboutFTest::SetUp();
        Diyalog::AdresAcici([this](const QUrl& adres) {
            Acilan.append(adres);
            return true;
        });
    }
    void TearDown() override { Diyalog::AdresAcici({}); }

    QList<QUrl> Acilan;
};

TEST_P(AboutFBagTest, ClickingALinkOpensItsOwnAddress) {
    QLabel* etiket = Bul(GetParam().Etiket);
    ASSERT_NE(etiket, nullptr);
    EXPECT_TRUE(etiket->font().underline());
    EXPECT_EQ(etiket->cursor().shape(), Qt::PointingHandCursor);

    QTest::mouseClick(etiket, Qt::LeftButton);

    EXPECT_EQ(Acilan, QList<QUrl>{QUrl(GetParam().Adres)});
}

INSTANTIATE_TEST_SUITE_P(
    AboutF, AboutFBagTest,
    ::testing::Values(TBagDurumu{"FirstWebAddress", u"LabelWeb1"_s, u"http://www.miraltek.example.com"_s},
                      TBagDurumu{"SecondWebAddress", u"LabelWeb2"_s, u"http://destek.miraltek.example.com"_s},
                      TBagDurumu{"ThirdWebAddress", u"LabelWeb3"_s, u"http://www.kelvarin.example.com"_s},
                      TBagDurumu{"FirstSupportMail", u"LabelMail1"_s, u"mailto:destek@miraltek.example.com"_s},
                      TBagDurumu{"SecondSupportMail", u"LabelMail2"_s, u"mailto:bordro@miraltek.example.com"_s},
                      TBagDurumu{"ThirdSupportMail", u"LabelMail3"_s, u"mailto:satis@miraltek.example.com"_s},
                      TBagDurumu{"FourthSupportMail", u"LabelMail4"_s, u"mailto:bilgi@miraltek.example.com"_s}),
    [](const auto& bilgi) { return std::string(bilgi.param.Ad); });

TEST_F(AboutFBagTest, AWebCaptionThatNamesItsSchemeIsOpenedAsItStands) {
    QLabel* etiket = Bul(u"LabelWeb2"_s);
    etiket->setText(u"https://guvenli.miraltek.example.com/yardim"_s);

    QTest::mouseClick(etiket, Qt::LeftButton);

    EXPECT_EQ(Acilan, QList<QUrl>{QUrl(u"https://guvenli.miraltek.example.com/yardim"_s)});
}

TEST_F(AboutFBagTest, PlainTextsAndTheRightButtonOpenNothing) {
    QTest::mouseClick(Bul(u"LabelFaksNo"_s), Qt::LeftButton);
    QTest::mouseClick(Bul(u"LabelWeb"_s), Qt::LeftButton);
    QTest::mouseClick(Bul(u"LabelWeb1"_s), Qt::RightButton);

    EXPECT_EQ(Acilan, QList<QUrl>{});
}

} // namespace
