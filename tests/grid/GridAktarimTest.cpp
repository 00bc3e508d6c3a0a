#include "GridAktarimFixture.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QStatusBar>
#include <QTableView>
#include <QTimer>

using namespace Qt::Literals::StringLiterals;

namespace {

enum class TAktarim { Html, Metin, Kitap };

struct TAktarimDurumu {
    const char* Ad;
    TAktarim Aktarim;
    QString IlerlemeMetni;
    bool KayitArasiOlaylar; // pending events are processed between records
};

TSonuc Aktar(TAktarim aktarim, TNVRXDBGrid& grid, const QString& tabanAd) {
    switch (aktarim) {
    case TAktarim::Html:
        return HTMLeAktar(grid, tabanAd);
    case TAktarim::Metin:
        return GridExceleAktar(grid, tabanAd, TAktarimModu::Metin, {});
    case TAktarim::Kitap:
        return GridExceleAktar(grid, tabanAd, TAktarimModu::Kitap, {});
    }
    return TSonuc::Hatali(u"?"_s);
}

class GridAktarimTest : public GridAktarimFixture, public testing::WithParamInterface<TAktarimDurumu> {
protected:
    TSonuc Aktar(const QString& tabanAd) { return ::Aktar(GetParam().Aktarim, Grid, tabanAd); }
    TSonuc Aktar() { return Aktar(TabanAd()); }
};

TEST_P(GridAktarimTest, TheCursorEndsOnTheLastRowAndTheAfterScrollHandlerRunsOnceAtTheEnd) {
    T.Bordro_T.RecNoAyarla(3);
    int cagri = 0;
    int cagridakiKayit = 0;
    T.Bordro_T.AfterScroll = [&](TBellekTablo& t) {
        ++cagri;
        cagridakiKayit = t.RecNo();
    };

    ASSERT_TRUE(Aktar().Basarili);
    EXPECT_EQ(cagri, 1);
    EXPECT_EQ(cagridakiKayit, 13);
    EXPECT_EQ(T.Bordro_T.RecNo(), 13);
    EXPECT_FALSE(T.Bordro_T.ControlsDisabled());
    EXPECT_TRUE(static_cast<bool>(T.Bordro_T.AfterScroll));
    EXPECT_EQ(Grid.Gorunum()->currentIndex().row(), 12);
}

TEST_P(GridAktarimTest, WithoutAnOpenDataSetNothingHappens) {
    T.Bordro_T.Close();
    EXPECT_TRUE(Aktar().Basarili);
    TNVRXDBGrid kaynaksiz;
    EXPECT_TRUE(::Aktar(GetParam().Aktarim, kaynaksiz, TabanAd()).Basarili);
    EXPECT_FALSE(QFileInfo::exists(Klasor.filePath(u"TEMP"_s)));
    EXPECT_TRUE(Baslatilanlar.isEmpty());
    EXPECT_TRUE(Acilanlar.isEmpty());
}

TEST_P(GridAktarimTest, AProgressBarRunsOnTheStatusBarAndGoesAfterwards) {
    QStatusBar durum;
    durum.resize(600, 20);
    auto* birinci = new QLabel(u"Kayıt Sayısı"_s);
    durum.addWidget(birinci);
    durum.addWidget(new QLabel(u"13"_s));
    durum.show();
    durum.showMessage(u"eski ileti"_s);
    ASSERT_TRUE(birinci->isHidden());
    Grid.SetStatusBar(&durum);

    bool goruldu = false;
    QTimer::singleShot(0, &durum, [&] {
        const auto* cubuk = durum.findChild<QProgressBar*>();
        ASSERT_NE(cubuk, nullptr);
        goruldu = true;
        EXPECT_EQ(cubuk->maximum(), 13);
        EXPECT_EQ(cubuk->value(), 1) << "one record done";
        EXPECT_EQ(cubuk->geometry(), QRect(230, 2, durum.width() - 232, durum.height() - 2));
        EXPECT_TRUE(cubuk->format().startsWith(GetParam().IlerlemeMetni)) << cubuk->format().toStdString();
        EXPECT_EQ(cubuk->palette().color(QPalette::Highlight), QColor(Qt::blue));
        EXPECT_TRUE(T.Bordro_T.ControlsDisabled());
    });
    ASSERT_TRUE(Aktar().Basarili);
    EXPECT_EQ(goruldu, GetParam().KayitArasiOlaylar);
    EXPECT_EQ(durum.findChild<QProgressBar*>(), nullptr);
    EXPECT_EQ(durum.currentMessage(), QString());
    EXPECT_FALSE(birinci->isHidden());

    // A second panel without a number gives the bar no maximum.
    static_cast<QLabel*>(durum.findChildren<QLabel*>()[1])->setText(u"on üç"_s);
    int enFazla = -1;
    QTimer::singleShot(0, &durum, [&] { enFazla = durum.findChild<QProgressBar*>()->maximum(); });
    ASSERT_TRUE(Aktar().Basarili);
    if (GetParam().KayitArasiOlaylar) {
        EXPECT_EQ(enFazla, 0);
    }
}

TEST_P(GridAktarimTest, WithoutAStatusBarNoProgressIsShown) {
    ASSERT_EQ(Grid.StatusBar(), nullptr);
    int cubuklar = -1;
    QTimer::singleShot(0, &Grid, [&] {
        cubuklar = 0;
        for (QWidget* w : QApplication::allWidgets()) {
            cubuklar += qobject_cast<QProgressBar*>(w) != nullptr;
        }
    });
    ASSERT_TRUE(Aktar().Basarili);
    EXPECT_EQ(cubuklar, GetParam().KayitArasiOlaylar ? 0 : -1);
}

TEST_P(GridAktarimTest, AFailedExportStillTakesTheProgressBarAway) {
    QStatusBar durum;
    Grid.SetStatusBar(&durum);
    QDir().mkpath(Klasor.path());
    ASSERT_TRUE(DosyaYaziBaytlari(Klasor.filePath(u"dosya"_s), "bir dosya, klasör değil"));

    const TSonuc sonuc = Aktar(Klasor.filePath(u"dosya/TEMP/Temp"_s));
    EXPECT_FALSE(sonuc.Basarili);
    EXPECT_FALSE(sonuc.Hata.isEmpty());
    EXPECT_EQ(durum.findChild<QProgressBar*>(), nullptr);
    EXPECT_TRUE(Baslatilanlar.isEmpty());
    EXPECT_TRUE(Acilanlar.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    GridExport, GridAktarimTest,
    testing::Values(TAktarimDurumu{"Html", TAktarim::Html, u"HTML e Aktarılıyor... "_s, true},
                    TAktarimDurumu{"Text", TAktarim::Metin, u"Excel e Aktarılıyor... "_s, true},
                    TAktarimDurumu{"Workbook", TAktarim::Kitap, u"Excel e Aktarılıyor... "_s, false}),
    [](const testing::TestParamInfo<TAktarimDurumu>& bilgi) { return std::string(bilgi.param.Ad); });

} // namespace
