#include "grid/PanelBoyutu.h"

#include "common/DosyaIslemleri.h"
#include "common/KelvarinTestYardim.h"

#include <QDir>
#include <QSize>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

static void PrintTo(const QSize& s, std::ostream* os) {
    *os << s.width() << 'x' << s.height();
}

namespace {

class PanelBoyutuTest : public ::testing::Test {
protected:
    QTemporaryDir FKlasor;
    const QString Yol = FKlasor.filePath(u"K_BordroF_NVRXDBGrid1_ACIKLAMA.ini"_s);
};

TEST_F(PanelBoyutuTest, ReadingTakesEachKeyThatHoldsAPositiveNumberAndKeepsTheRest) {
    const struct {
        const char* Ad;
        QByteArray Icerik;
        QSize Beklenen;
    } durumlar[] = {
        {"both keys", "PANELBLOB_W=640\r\nPANELBLOB_H=480\r\n", QSize(640, 480)},
        {"other lines and order", "X=1\nPANELBLOB_H=222\nY\nPANELBLOB_W=333", QSize(333, 222)},
        {"letter case and blanks", "panelblob_w = 500 \r\nPanelBlob_H=250\r\n", QSize(500, 250)},
        {"first of two lines", "PANELBLOB_W=10\r\nPANELBLOB_W=20\r\n", QSize(10, 200)},
        {"byte-order mark", "\xEF\xBB\xBFPANELBLOB_W=700\r\n", QSize(700, 200)},
        {"width only", "PANELBLOB_W=640\r\n", QSize(640, 200)},
        {"unreadable", "PANELBLOB_W=geniş\r\nPANELBLOB_H=\r\n", QSize(300, 200)},
        {"not positive", "PANELBLOB_W=0\r\nPANELBLOB_H=-5\r\n", QSize(300, 200)},
        {"name without equals sign", "PANELBLOB_W\r\nPANELBLOB_H 90\r\n", QSize(300, 200)},
        {"empty file", "", QSize(300, 200)},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.Ad);
        ASSERT_TRUE(DosyaYaziBaytlari(Yol, d.Icerik));
        QSize boyut(300, 200);

        PanelBoyutuOku(Yol, boyut);

        EXPECT_EQ(boyut, d.Beklenen);
    }
}

TEST_F(PanelBoyutuTest, AMissingFileKeepsTheDesignedSize) {
    QSize boyut(300, 200);
    PanelBoyutuOku(Yol, boyut);
    EXPECT_EQ(boyut, QSize(300, 200));
    EXPECT_FALSE(QFile::exists(Yol));
}

TEST_F(PanelBoyutuTest, WritingReplacesTheKeysWhereTheyStandAndKeepsEveryOtherLineAsItIs) {
    const struct {
        const char* Ad;
        QByteArray Icerik;
        QByteArray Beklenen;
    } durumlar[] = {
        {"new file", "<none>", "PANELBLOB_W=640\r\nPANELBLOB_H=480\r\n"},
        {"keys in place", "\xEF\xBB\xBF; elle\r\npanelblob_h=1\r\nA\xFE=\xDE\xFD\r\n  \r\nPANELBLOB_W = 2\r\nZ",
         "\xEF\xBB\xBF; elle\r\nPANELBLOB_H=480\r\nA\xFE=\xDE\xFD\r\n  \r\nPANELBLOB_W=640\r\nZ\r\n"},
        {"keys missing", "DIGER=1\nSON=2\n", "DIGER=1\r\nSON=2\r\nPANELBLOB_W=640\r\nPANELBLOB_H=480\r\n"},
        {"second line of a key kept", "PANELBLOB_W=1\r\nPANELBLOB_W=2\r\n",
         "PANELBLOB_W=640\r\nPANELBLOB_W=2\r\nPANELBLOB_H=480\r\n"},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.Ad);
        QFile::remove(Yol);
        if (d.Icerik != "<none>") {
            ASSERT_TRUE(DosyaYaziBaytlari(Yol, d.Icerik));
        }

        const TSonuc sonuc = PanelBoyutuYaz(Yol, QSize(640, 480));

        EXPECT_TRUE(sonuc.Basarili) << sonuc.Hata.toStdString();
        EXPECT_EQ(DosyaBaytlari(Yol), d.Beklenen);
        QSize okunan(1, 1);
        PanelBoyutuOku(Yol, okunan);
        EXPECT_EQ(okunan, QSize(640, 480));
    }
}

TEST_F(PanelBoyutuTest, AWriteThatFailsNamesTheFileAndLeavesWhatWasThere) {
    const QString klasor = FKlasor.filePath(u"klasor.ini"_s);
    ASSERT_TRUE(QDir().mkpath(klasor));
    const TSonuc sonuc = PanelBoyutuYaz(klasor, QSize(640, 480));
    EXPECT_FALSE(sonuc.Basarili);
    EXPECT_TRUE(sonuc.Hata.contains(klasor)) << sonuc.Hata.toStdString();
    EXPECT_TRUE(QFileInfo(klasor).isDir());

    ASSERT_TRUE(DosyaYaziBaytlari(Yol, "PANELBLOB_W=1\r\n"));
    TSonuc dolu;
    {
        const TDosyaBoyuSiniri diskDolu(20);
        dolu = PanelBoyutuYaz(Yol, QSize(640, 480));
    }
    EXPECT_EQ(dolu.Hata, u"\"%1\" dosyası yazılamadı: dosya izin verilen boyu aşıyor (File too large)"_s.arg(Yol));
    EXPECT_EQ(DosyaBaytlari(Yol), "PANELBLOB_W=1\r\n");
}

TEST_F(PanelBoyutuTest, AFileThatCannotBeReadIsNotReplaced) {
    // Too large to be a size file: reading it fails, and its lines must not be lost to two new ones.
    QFile dosya(Yol);
    ASSERT_TRUE(dosya.open(QIODevice::WriteOnly));
    ASSERT_TRUE(dosya.resize(DosyaIslemleri::EnBuyukMetinDosyasi + 1));
    dosya.close();

    const TSonuc sonuc = PanelBoyutuYaz(Yol, QSize(640, 480));

    EXPECT_FALSE(sonuc.Basarili);
    EXPECT_TRUE(sonuc.Hata.contains(Yol)) << sonuc.Hata.toStdString();
    EXPECT_EQ(QFileInfo(Yol).size(), DosyaIslemleri::EnBuyukMetinDosyasi + 1);
}

} // namespace
