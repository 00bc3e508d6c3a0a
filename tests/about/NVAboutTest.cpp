#include "about/NVAbout.h"
#include "about/AboutU.h"
#include "common/KelvarinTestYardim.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

class NVAboutTest : public ::testing::Test {
protected:
    void TearDown() override { TNVAbout::PencereAcildi = nullptr; }

    // Runs Execute; bak sees the filled window before it is shown, modalda once it runs modally, and then the
    // window is closed with the OK result unless modalda closed it another way.
    void Calistir(const std::function<void(TAboutF&)>& bak, const std::function<void(TAboutF&)>& modalda = {}) {
        TNVAbout::PencereAcildi = [&](TAboutF& pencere) {
            Pencere = &pencere;
            Sonuc = -1;
            QObject::connect(&pencere, &QDialog::finished, &pencere, [this](int sonuc) { Sonuc = sonuc; });
            if (bak) {
                bak(pencere);
            }
            QTimer::singleShot(0, &pencere, [&pencere, modalda] {
                if (modalda) {
                    modalda(pencere);
                }
                if (pencere.isVisible()) {
                    pencere.accept();
                }
            });
        };
        Bilesen.Execute();
    }

    QLabel* Etiket(TAboutF& pencere, const QString& ad) {
        QLabel* etiket = pencere.findChild<QLabel*>(ad);
        EXPECT_NE(etiket, nullptr) << ad.toStdString();
        return etiket;
    }

    TNVAbout Bilesen;
    QPointer<TAboutF> Pencere;
    int Sonuc = -1;
};

TEST_F(NVAboutTest, ExecuteShowsNameVersionAndCaptionInAModalCentredWindowAndFreesIt) {
    Bilesen.Caption = u"MIRALTEK Kelvarin s1.02.03"_s;
    Bilesen.ProgramName = u"Kelvarin"_s;
    Bilesen.ProgramVersion = u"s1.02.03"_s;
    bool modalGoruldu = false;

    Calistir(
        [&](TAboutF& pencere) {
            EXPECT_EQ(pencere.windowTitle(), u"MIRALTEK Kelvarin s1.02.03"_s);
            EXPECT_EQ(Etiket(pencere, u"LabelTitle"_s)->text(), u"Kelvarin"_s);
            EXPECT_EQ(Etiket(pencere, u"LabelVersion"_s)->text(), u"s1.02.03"_s);
        },
        [&](TAboutF& pencere) {
            modalGoruldu = true;
            EXPECT_EQ(QApplication::activeModalWidget(), &pencere);
            const QPoint merkez = pencere.screen()->availableGeometry().center();
            EXPECT_LE((pencere.frameGeometry().center() - merkez).manhattanLength(), 40);
        });

    EXPECT_TRUE(modalGoruldu);
    EXPECT_TRUE(Pencere.isNull()) << "the window is freed when it closes";
}

struct TUyariDurumu {
    const char* Ad;
    QString Uyari;
};

void PrintTo(const TUyariDurumu& d, std::ostream* os) {
    *os << d.Ad;
}

class NVAboutUyariTest : public NVAboutTest, public ::testing::WithParamInterface<TUyariDurumu> {};

TEST_P(NVAboutUyariTest, TheWarningStripShowsTheWarningUnchanged) {
    Bilesen.UyariMetni = GetParam().Uyari;
    Calistir([&](TAboutF& pencere) {
        const QLabel* panel = Etiket(pencere, u"PanelUyari"_s);
        EXPECT_EQ(panel->text(), GetParam().Uyari);
        EXPECT_FALSE(panel->isHidden());
    });
}

INSTANTIATE_TEST_SUITE_P(NVAbout, NVAboutUyariTest,
                         ::testing::Values(TUyariDurumu{"Empty", QString()},
                                           TUyariDurumu{"Text", u"Bu kopya yalnızca deneme amaçlıdır."_s},
                                           TUyariDurumu{"SpacesKept", u"  iki  boşluk "_s}),
                         [](const auto& bilgi) { return std::string(bilgi.param.Ad); });

TEST_F(NVAboutTest, TeamLinesFollowTheCreditsAndDoNotAccumulateBetweenUses) {
    const QStringList tasarim = TAboutF().TeamSatirlari();
    ASSERT_FALSE(tasarim.isEmpty());
    EXPECT_EQ(tasarim.first(), u"----- Proje Yönetimi -----"_s);
    QStringList goruldu;
    const auto oku = [&](TAboutF& pencere) { goruldu = pencere.TeamSatirlari(); };

    Calistir(oku);
    EXPECT_EQ(goruldu, tasarim) << "no team: exactly the designed credits";

    Bilesen.Team = {u"Danışman"_s, u"Çevirmen"_s};
    Calistir(oku);
    EXPECT_EQ(goruldu, tasarim + QStringList({u"Danışman"_s, u"Çevirmen"_s}));

    Bilesen.Team = {u"Grafik Tasarımcı"_s};
    Calistir(oku);
    EXPECT_EQ(goruldu, tasarim + QStringList({u"Grafik Tasarımcı"_s}));
}

enum class TKapatma { Esc, Tamam, KapatmaKutusu };

struct TKapatmaDurumu {
    const char* Ad;
    TKapatma Nasil;
    int Sonuc;
};

void PrintTo(const TKapatmaDurumu& d, std::ostream* os) {
    *os << d.Ad;
}

class NVAboutKapatmaTest : public NVAboutTest, public ::testing::WithParamInterface<TKapatmaDurumu> {};

TEST_P(NVAboutKapatmaTest, ExecuteReturnsWhenTheWindowIsClosed) {
    Calistir({}, [this](TAboutF& pencere) {
        switch (GetParam().Nasil) {
        case TKapatma::Esc:
            QTest::keyClick(pencere.focusWidget() ? pencere.focusWidget() : &pencere, Qt::Key_Escape);
            break;
        case TKapatma::Tamam:
            QTest::mouseClick(pencere.findChild<QPushButton*>(u"ButtonTamam"_s), Qt::LeftButton);
            break;
        case TKapatma::KapatmaKutusu:
            pencere.close();
            break;
        }
        EXPECT_FALSE(pencere.isVisible());
    });

    EXPECT_EQ(Sonuc, GetParam().Sonuc);
    EXPECT_TRUE(Pencere.isNull());
}

INSTANTIATE_TEST_SUITE_P(NVAbout, NVAboutKapatmaTest,
                         ::testing::Values(TKapatmaDurumu{"EscapeKey", TKapatma::Esc, QDialog::Rejected},
                                           TKapatmaDurumu{"TamamButton", TKapatma::Tamam, QDialog::Accepted},
                                           TKapatmaDurumu{"CloseBox", TKapatma::KapatmaKutusu, QDialog::Rejected}),
                         [](const auto& bilgi) { return std::string(bilgi.param.Ad); });

} // namespace
