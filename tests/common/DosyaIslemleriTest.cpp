#include "common/DosyaIslemleri.h"
#include "common/KelvarinTestYardim.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cerrno>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr QFileDevice::Permissions IzinMaskesi =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup |
    QFileDevice::WriteGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::WriteOther |
    QFileDevice::ExeOther;

QFileDevice::Permissions Izinler(const QString& yol) {
    return QFile::permissions(yol) & IzinMaskesi;
}

QStringList Dosyalar(const QTemporaryDir& klasor) {
    return QDir(klasor.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}

class DosyaIslemleriTest : public testing::Test {
protected:
    QTemporaryDir FKlasor;
    QString Yol(const QString& ad) const { return FKlasor.filePath(ad); }
};

TEST_F(DosyaIslemleriTest, WriteReplacesTheWholeFileAndLeavesNoTemporaryFile) {
    const QString yol = Yol(u"YasalSabit_USER.Ini"_s);
    ASSERT_TRUE(DosyaYaziBaytlari(yol, QByteArray("[RecNo1]\r\nA=1\r\n\r\n[RecNo2]\r\nA=2\r\n\r\n")));

    const TSonuc sonuc = DosyaIslemleri::DosyaYaz(yol, QByteArray("[RecNo1]\r\nA=3\r\n\r\n"));
    EXPECT_TRUE(sonuc.Basarili) << sonuc.Hata.toStdString();
    EXPECT_EQ(DosyaBaytlari(yol), QByteArray("[RecNo1]\r\nA=3\r\n\r\n"));
    EXPECT_EQ(Dosyalar(FKlasor), QStringList{u"YasalSabit_USER.Ini"_s});
}

TEST_F(DosyaIslemleriTest, NewFileGetsTheRequestedPermissions) {
    const QString yol = Yol(u"Settings.Ini"_s);
    ASSERT_TRUE(DosyaIslemleri::DosyaYaz(yol, "x", QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    EXPECT_EQ(Izinler(yol), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

TEST_F(DosyaIslemleriTest, ReplacedFileKeepsItsOwnPermissionsUnlessOthersAreAskedFor) {
    const QString yol = Yol(u"Settings.Ini"_s);
    const QFileDevice::Permissions eski =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    ASSERT_TRUE(DosyaYaziBaytlari(yol, "eski"));
    ASSERT_TRUE(QFile::setPermissions(yol, eski));

    ASSERT_TRUE(DosyaIslemleri::DosyaYaz(yol, "ikinci"));
    EXPECT_EQ(Izinler(yol), eski);
    ASSERT_TRUE(DosyaIslemleri::DosyaYaz(yol, "yeni", QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    EXPECT_EQ(Izinler(yol), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(DosyaBaytlari(yol), QByteArray("yeni"));
}

TEST_F(DosyaIslemleriTest, WriteIntoAFolderThatCannotExistFailsNamingTheFile) {
    ASSERT_TRUE(DosyaYaziBaytlari(Yol(u"duz_dosya"_s), "icerik"));
    for (const QString& yol : {Yol(u"duz_dosya/Settings.Ini"_s), Yol(u"olmayan/klasor/Settings.Ini"_s)}) {
        SCOPED_TRACE(yol.toStdString());
        const TSonuc sonuc = DosyaIslemleri::DosyaYaz(yol, "x");
        EXPECT_FALSE(sonuc.Basarili);
        EXPECT_TRUE(sonuc.Hata.startsWith(u"\"%1\" dosyası yazılamadı: "_s.arg(yol))) << sonuc.Hata.toStdString();
        EXPECT_GT(sonuc.Hata.size(), u"\"%1\" dosyası yazılamadı: "_s.arg(yol).size()) << "the system's reason";
    }
    EXPECT_EQ(DosyaBaytlari(Yol(u"duz_dosya"_s)), QByteArray("icerik"));
}

TEST_F(DosyaIslemleriTest, FailedWriteLeavesTheOldFileAsItWas) {
    const QString yol = Yol(u"SigortaGrup_USER.Ini"_s);
    const QByteArray eski("[RecNo1]\r\nADI=ÇIRAK\r\n\r\n");
    ASSERT_TRUE(DosyaYaziBaytlari(yol, eski));

    // A small file fits in Qt's write buffer, whose last bytes would only reach the disk at commit.
    for (const qsizetype boy : {6 * 1024, 1024 * 1024}) {
        SCOPED_TRACE(boy);
        TSonuc sonuc;
        {
            const TDosyaBoyuSiniri diskDolu(4096);
            sonuc = DosyaIslemleri::DosyaYaz(yol, QByteArray(boy, 'x'));
        }
        EXPECT_FALSE(sonuc.Basarili);
        EXPECT_EQ(sonuc.Hata, u"\"%1\" dosyası yazılamadı: dosya izin verilen boyu aşıyor (File too large)"_s.arg(yol));
        EXPECT_EQ(DosyaBaytlari(yol), eski);
        EXPECT_EQ(Dosyalar(FKlasor), QStringList{u"SigortaGrup_USER.Ini"_s});
    }
}

TEST_F(DosyaIslemleriTest, ReadGivesTheExactBytes) {
    const QString yol = Yol(u"YasalSabit.Ini"_s);
    QByteArray icerik("\xEF\xBB\xBFMATRAH_TABAN=1.234,56\r\n\0sonra", 32);
    ASSERT_TRUE(DosyaYaziBaytlari(yol, icerik));
    QByteArray okunan("önceki");
    ASSERT_TRUE(DosyaIslemleri::DosyaOku(yol, okunan));
    EXPECT_EQ(okunan, icerik);
}

TEST_F(DosyaIslemleriTest, ReadAcceptsAFileOfExactlyTheLimit) {
    const QString yol = Yol(u"a.Ini"_s);
    ASSERT_TRUE(DosyaYaziBaytlari(yol, QByteArray(200 * 1024, 'a')));
    QByteArray okunan;
    EXPECT_TRUE(DosyaIslemleri::DosyaOku(yol, okunan, 200 * 1024));
    EXPECT_EQ(okunan.size(), 200 * 1024);
}

TEST_F(DosyaIslemleriTest, ReadFailsNamingTheFileAndLeavesNothingBehind) {
    ASSERT_TRUE(DosyaYaziBaytlari(Yol(u"buyuk.Ini"_s), QByteArray(11, 'a')));
    ASSERT_TRUE(QDir(FKlasor.path()).mkdir(u"klasor.Ini"_s));
    struct TDurum {
        const char* Ad;
        QString Yol;
        qint64 EnFazla;
    };
    const TDurum durumlar[] = {
        {"missing file", Yol(u"yok.Ini"_s), DosyaIslemleri::EnBuyukMetinDosyasi},
        {"file over the limit", Yol(u"buyuk.Ini"_s), 10},
        {"folder", Yol(u"klasor.Ini"_s), DosyaIslemleri::EnBuyukMetinDosyasi},
    };
    for (const TDurum& d : durumlar) {
        SCOPED_TRACE(d.Ad);
        QByteArray okunan("önceki");
        const TSonuc sonuc = DosyaIslemleri::DosyaOku(d.Yol, okunan, d.EnFazla);
        EXPECT_FALSE(sonuc.Basarili);
        EXPECT_TRUE(sonuc.Hata.startsWith(u"\"%1\" dosyası okunamadı: "_s.arg(d.Yol))) << sonuc.Hata.toStdString();
        EXPECT_EQ(okunan, QByteArray());
    }
}

struct TNedenDurumu {
    const char* Ad;
    QString Sistem;
    QString Turkce; // empty: the text stays as it is
};

class HataNedeniTest : public testing::TestWithParam<TNedenDurumu> {};

TEST_P(HataNedeniTest, GivesTheTurkishReasonWithTheSystemTextAsDetail) {
    const TNedenDurumu& d = GetParam();
    EXPECT_EQ(DosyaIslemleri::HataNedeni(d.Sistem),
              d.Turkce.isEmpty() ? d.Sistem : d.Turkce + u" ("_s + d.Sistem + u')');
}

INSTANTIATE_TEST_SUITE_P(
    DosyaIslemleri, HataNedeniTest,
    testing::Values(TNedenDurumu{"NoPermission", qt_error_string(EACCES), u"erişim izni yok"_s},
                    TNedenDurumu{"NotPermitted", qt_error_string(EPERM), u"erişim izni yok"_s},
                    TNedenDurumu{"ExistingFileNotWritable", u"Existing file /a/b is not writable"_s,
                                 u"erişim izni yok"_s},
                    TNedenDurumu{"DiskFull", qt_error_string(ENOSPC), u"diskte yer kalmadı"_s},
                    TNedenDurumu{"QuotaFull", qt_error_string(EDQUOT), u"diskte yer kalmadı"_s},
                    TNedenDurumu{"ReadOnly", qt_error_string(EROFS), u"dosya sistemi salt okunur"_s},
                    TNedenDurumu{"IsAFolder", qt_error_string(EISDIR), u"bu adda bir klasör var"_s},
                    TNedenDurumu{"QtSaysItIsAFolder", u"Filename refers to a directory"_s, u"bu adda bir klasör var"_s},
                    TNedenDurumu{"NotAFolder", qt_error_string(ENOTDIR), u"yoldaki bir ad klasör değil"_s},
                    TNedenDurumu{"NotFound", qt_error_string(ENOENT), u"dosya ya da klasör bulunamadı"_s},
                    TNedenDurumu{"OtherTextsStay", qt_error_string(EIO), QString()}),
    [](const testing::TestParamInfo<TNedenDurumu>& bilgi) { return std::string(bilgi.param.Ad); });

// The real failures, as the system reports them.
TEST_F(DosyaIslemleriTest, CommonFailuresAreToldInTurkish) {
    ASSERT_TRUE(DosyaYaziBaytlari(Yol(u"duz_dosya"_s), "icerik"));
    ASSERT_TRUE(QDir(FKlasor.path()).mkdir(u"klasor.Ini"_s));
    QByteArray okunan;
    const struct {
        const char* Ad;
        TSonuc Sonuc;
        const char* Neden;
    } durumlar[] = {
        {"write over a folder", DosyaIslemleri::DosyaYaz(Yol(u"klasor.Ini"_s), "x"), "bu adda bir klasör var"},
        {"write below a file", DosyaIslemleri::DosyaYaz(Yol(u"duz_dosya/a.Ini"_s), "x"), "yoldaki bir ad klasör değil"},
        {"write into a missing folder", DosyaIslemleri::DosyaYaz(Yol(u"yok/a.Ini"_s), "x"),
         "dosya ya da klasör bulunamadı"},
        {"read a folder", DosyaIslemleri::DosyaOku(Yol(u"klasor.Ini"_s), okunan), "bu adda bir klasör var"},
        {"read a missing file", DosyaIslemleri::DosyaOku(Yol(u"yok.Ini"_s), okunan), "dosya ya da klasör bulunamadı"},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.Ad);
        EXPECT_FALSE(d.Sonuc.Basarili);
        const QString neden = d.Sonuc.Hata.section(u": "_s, 1);
        EXPECT_TRUE(neden.startsWith(QString::fromUtf8(d.Neden) + u" ("_s)) << d.Sonuc.Hata.toStdString();
        EXPECT_TRUE(neden.endsWith(u')')) << "the system's text follows as detail";
    }
}

TEST_F(DosyaIslemleriTest, PuttingAsideRenamesInTheFolderAndNeverOverwritesAnEarlierOne) {
    const QString yol = Yol(u"SigortaGrup_USER.Ini"_s);
    const QString ek = u".bozuk-20261230-141500"_s;
    QString yeni;
    for (const char* icerik : {"birinci", "ikinci", "üçüncü"}) {
        ASSERT_TRUE(DosyaYaziBaytlari(yol, icerik));
        const TSonuc sonuc = DosyaIslemleri::KenaraAl(yol, ek, yeni);
        ASSERT_TRUE(sonuc.Basarili) << sonuc.Hata.toStdString();
        EXPECT_FALSE(QFile::exists(yol));
        EXPECT_EQ(DosyaBaytlari(yeni), QByteArray(icerik));
    }
    EXPECT_EQ(Dosyalar(FKlasor), (QStringList{u"SigortaGrup_USER.Ini"_s + ek, u"SigortaGrup_USER.Ini"_s + ek + u"-2"_s,
                                              u"SigortaGrup_USER.Ini"_s + ek + u"-3"_s}));

    const TSonuc sonuc = DosyaIslemleri::KenaraAl(yol, ek, yeni);
    EXPECT_FALSE(sonuc.Basarili);
    EXPECT_TRUE(sonuc.Hata.contains(u"kenara alınamadı: dosya ya da klasör bulunamadı"_s)) << sonuc.Hata.toStdString();
}

} // namespace
