#include "data/NvStorage.h"
#include "common/KelvarinTestYardim.h"
#include "common/Kodlama.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

const QByteArray Bom("\xEF\xBB\xBF");

QStringList Adlar(const TNvStorage& depo) {
    QStringList adlar;
    for (int i = 0; i < depo.StoredValues().Count(); ++i)
        adlar << depo.StoredValues()[i].Name;
    return adlar;
}

QStringList Degerler(const TNvStorage& depo) {
    QStringList degerler;
    for (int i = 0; i < depo.StoredValues().Count(); ++i)
        degerler << depo.StoredValues()[i].Value;
    return degerler;
}

class NvStorageTest : public testing::Test {
protected:
    QTemporaryDir FKlasor;
    QString FYol = FKlasor.filePath(u"Settings.Ini"_s);
};

TEST_F(NvStorageTest, NewStoreIsActiveWithoutFileAndHoldsTheFiveDefaultsInOrder) {
    const TNvStorage depo;
    EXPECT_TRUE(depo.Active());
    EXPECT_EQ(depo.FileName(), QString());
    EXPECT_EQ(Adlar(depo), (QStringList{u"INI_GUNCELLEME_TARIHI"_s, u"BANNER_SURUM"_s, u"BANNER_GUNC_SURESI"_s,
                                        u"BANNER_SON_GUNCTRH"_s, u"YASALAY_VERS"_s}));
    EXPECT_EQ(Degerler(depo), (QStringList{u"0"_s, u"1"_s, u"0"_s, QString(), u"1"_s}));
    for (int i = 0; i < depo.StoredValues().Count(); ++i)
        EXPECT_FALSE(depo.StoredValues()[i].Encode);
}

TEST_F(NvStorageTest, FirstSaveCreatesTheFileWithTheFiveKeysOwnerOnly) {
    TNvStorage depo;
    depo.SetFileName(FYol);
    EXPECT_FALSE(QFile::exists(FYol)) << "pointing the store at a missing file does not create it";
    depo.DegerAyarla(u"YASALAY_VERS"_s, 2);

    const TSonuc sonuc = depo.SaveValues();
    EXPECT_TRUE(sonuc.Basarili) << sonuc.Hata.toStdString();
    EXPECT_EQ(DosyaBaytlari(FYol), Bom + "[NvStored]\r\n"
                                         "INI_GUNCELLEME_TARIHI=0\r\n"
                                         "BANNER_SURUM=1\r\n"
                                         "BANNER_GUNC_SURESI=0\r\n"
                                         "BANNER_SON_GUNCTRH=\r\n"
                                         "YASALAY_VERS=2\r\n"
                                         "\r\n");
    const QFileDevice::Permissions hepsi = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                           QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                                           QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    EXPECT_EQ(QFile::permissions(FYol) & hepsi, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

// A file the user made by hand, for example to enter the service password, is narrowed at the next save.
TEST_F(NvStorageTest, SaveMakesAnExistingFileReadableByItsOwnerOnly) {
    ASSERT_TRUE(DosyaYaziBaytlari(FYol, Bom + "[Sunucular]\r\nFTP_SIFRE=gizli\r\n\r\n"));
    ASSERT_TRUE(QFile::setPermissions(FYol, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                                                QFileDevice::ReadOther));
    TNvStorage depo;
    depo.SetFileName(FYol);
    depo.DegerAyarla(u"YASALAY_VERS"_s, 2);
    const TSonuc sonuc = depo.SaveValues();
    ASSERT_TRUE(sonuc.Basarili) << sonuc.Hata.toStdString();
    const QFileDevice::Permissions hepsi = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                           QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                                           QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    EXPECT_EQ(QFile::permissions(FYol) & hepsi, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_TRUE(DosyaBaytlari(FYol).contains("FTP_SIFRE=gizli"));
}

TEST_F(NvStorageTest, SettingTheFileNameRestoresKeysInAnyCaseWithOrWithoutTheMark) {
    for (const QByteArray& onek : {Bom, QByteArray()}) {
        SCOPED_TRACE(onek.isEmpty() ? "without mark" : "with mark");
        ASSERT_TRUE(DosyaYaziBaytlari(FYol, onek + "[nvstored]\r\n"
                                                   "yasalay_vers=2\r\n"
                                                   "Banner_Surum = 7 \r\n"
                                                   "BANNER_SON_GUNCTRH=2026-12-30\r\n"
                                                   "YABANCI=x\r\n"));
        TNvStorage depo;
        depo.SetFileName(FYol);
        EXPECT_EQ(Degerler(depo), (QStringList{u"0"_s, u"7"_s, u"0"_s, u"2026-12-30"_s, u"2"_s}));
        EXPECT_EQ(depo.StoredValues().Count(), 5) << "a key the store has no item for is not taken in";
    }
}

TEST_F(NvStorageTest, SaveKeepsHandAddedSectionsAndKeysAndDropsComments) {
    ASSERT_TRUE(DosyaYaziBaytlari(FYol, Bom + "; elle yazıldı\r\n"
                                              "[Sunucular]\r\n"
                                              "FTP_SUNUCU=ftp.example.com\r\n"
                                              "\r\n"
                                              "[NvStored]\r\n"
                                              "yasalay_vers=1\r\n"
                                              "NOTUM=Çalışıyor\r\n"
                                              "[Son]\r\n"
                                              "SERBEST SATIR\r\n"));
    TNvStorage depo;
    depo.SetFileName(FYol);
    depo.DegerAyarla(u"YASALAY_VERS"_s, 2);
    ASSERT_TRUE(depo.SaveValues());

    EXPECT_EQ(DosyaBaytlari(FYol), Bom + "[Sunucular]\r\n"
                                         "FTP_SUNUCU=ftp.example.com\r\n"
                                         "\r\n"
                                         "[NvStored]\r\n"
                                         "YASALAY_VERS=2\r\n"
                                         "NOTUM=\xC3\x87"
                                         "al\xC4\xB1\xC5\x9F\xC4\xB1yor\r\n"
                                         "INI_GUNCELLEME_TARIHI=0\r\n"
                                         "BANNER_SURUM=1\r\n"
                                         "BANNER_GUNC_SURESI=0\r\n"
                                         "BANNER_SON_GUNCTRH=\r\n"
                                         "\r\n"
                                         "[Son]\r\n"
                                         "SERBEST SATIR\r\n"
                                         "\r\n");
}

TEST_F(NvStorageTest, SaveReadsTheFileAgainSoOtherWritersKeepTheirChanges) {
    ASSERT_TRUE(DosyaYaziBaytlari(FYol, "[NvStored]\r\nBANNER_SURUM=3\r\n"));
    TNvStorage depo;
    depo.SetFileName(FYol);
    ASSERT_TRUE(DosyaYaziBaytlari(FYol, "[NvStored]\r\nBANNER_SURUM=4\r\n[Sunucular]\r\nFTP_PORT=2121\r\n"));
    depo.DegerAyarla(u"BANNER_GUNC_SURESI"_s, 5);
    ASSERT_TRUE(depo.SaveValues());

    const TIniBelge yazilan = TIniBelge::Ayristir(Kodlama::Utf8Coz(DosyaBaytlari(FYol)));
    EXPECT_EQ(yazilan.Deger(u"Sunucular"_s, u"FTP_PORT"_s), u"2121"_s);
    EXPECT_EQ(yazilan.Deger(u"NvStored"_s, u"BANNER_SURUM"_s), u"3"_s) << "the store's own keys win";
    EXPECT_EQ(yazilan.Deger(u"NvStored"_s, u"BANNER_GUNC_SURESI"_s), u"5"_s);
    EXPECT_EQ(depo.Belge().Deger(u"Sunucular"_s, u"FTP_PORT"_s), u"2121"_s);
}

TEST_F(NvStorageTest, UnknownNameReadsEmptyAndSettingItAddsAnItemThatIsSaved) {
    TNvStorage depo;
    depo.SetFileName(FYol);
    EXPECT_EQ(depo.Deger(u"YOK_BOYLE"_s), QVariant(QString()));
    depo.DegerAyarla(u"Yeni_Ayar"_s, u"değer"_s);
    ASSERT_EQ(depo.StoredValues().Count(), 6);
    EXPECT_FALSE(depo.StoredValues()[5].Encode);
    EXPECT_EQ(depo.Deger(u"YENI_AYAR"_s), QVariant(u"değer"_s));
    ASSERT_TRUE(depo.SaveValues());

    TNvStorage okuyan;
    okuyan.StoredValues().Add({u"YENI_AYAR"_s, QString()});
    okuyan.SetFileName(FYol);
    EXPECT_EQ(okuyan.Deger(u"Yeni_Ayar"_s), QVariant(u"değer"_s));
}

TEST_F(NvStorageTest, SetValueStoresDatesAndNumbersAsLocaleFreeText) {
    TNvStorage depo;
    depo.DegerAyarla(u"INI_GUNCELLEME_TARIHI"_s, QDateTime(QDate(2026, 12, 30), QTime(14, 5)));
    depo.DegerAyarla(u"BANNER_SON_GUNCTRH"_s, QDate(2026, 12, 30));
    depo.DegerAyarla(u"BANNER_GUNC_SURESI"_s, 2.5);
    depo.DegerAyarla(u"BANNER_SURUM"_s, QVariant());
    EXPECT_EQ(Degerler(depo), (QStringList{u"2026-12-30 14:05:00"_s, QString(), u"2.5"_s, u"2026-12-30"_s, u"1"_s}));
}

TEST_F(NvStorageTest, EncodedItemKeepsItsEncodedFormInTheFile) {
    TNvStorage depo;
    depo.StoredValues().Add({u"FTP_SIFRE"_s, QString(), true});
    depo.SetFileName(FYol);
    depo.DegerAyarla(u"FTP_SIFRE"_s, u"A"_s);
    EXPECT_EQ(depo.StoredValues().Bul(u"FTP_SIFRE"_s)->Value, QString(QChar(char16_t(0xFFBE))));
    EXPECT_EQ(depo.Deger(u"ftp_sifre"_s), QVariant(u"A"_s));
    ASSERT_TRUE(depo.SaveValues());
    EXPECT_TRUE(DosyaBaytlari(FYol).contains("FTP_SIFRE=\xEF\xBE\xBE\r\n"));

    TNvStorage okuyan;
    okuyan.StoredValues().Add({u"FTP_SIFRE"_s, QString(), true});
    okuyan.SetFileName(FYol);
    EXPECT_EQ(okuyan.Deger(u"FTP_SIFRE"_s), QVariant(u"A"_s));
}

TEST(NvStorageEnDeCrypt, ComplementsEveryUnitAndUndoesItself) {
    EXPECT_EQ(TNvStorage::EnDeCrypt(u"A"_s), QString(QChar(char16_t(0xFFBE))));
    EXPECT_EQ(TNvStorage::EnDeCrypt(QString(QChar(char16_t(65470)))), u"A"_s);
    const QString metin = u"Şifre ğüşıöç 1!"_s;
    EXPECT_EQ(TNvStorage::EnDeCrypt(metin).size(), metin.size());
    EXPECT_EQ(TNvStorage::EnDeCrypt(TNvStorage::EnDeCrypt(metin)), metin);
    EXPECT_EQ(TNvStorage::EnDeCrypt(QString()), QString());
}

TEST_F(NvStorageTest, InactiveStoreNeitherReadsNorWrites) {
    ASSERT_TRUE(DosyaYaziBaytlari(FYol, "[NvStored]\r\nBANNER_SURUM=9\r\n"));
    TNvStorage depo;
    depo.SetActive(false);
    depo.SetFileName(FYol);
    EXPECT_EQ(depo.Deger(u"BANNER_SURUM"_s), QVariant(u"1"_s));
    depo.DegerAyarla(u"BANNER_GUNC_SURESI"_s, 4);
    EXPECT_TRUE(depo.SaveValues());
    EXPECT_EQ(DosyaBaytlari(FYol), QByteArray("[NvStored]\r\nBANNER_SURUM=9\r\n"));

    depo.SetActive(true);
    EXPECT_EQ(depo.Deger(u"BANNER_SURUM"_s), QVariant(u"9"_s));
    EXPECT_EQ(depo.Deger(u"BANNER_GUNC_SURESI"_s), QVariant(u"4"_s)) << "a key the file lacks keeps its value";
}

TEST_F(NvStorageTest, OnlyADifferentFileNameRestores) {
    ASSERT_TRUE(DosyaYaziBaytlari(FYol, "[NvStored]\r\nBANNER_SURUM=2\r\n"));
    TNvStorage depo;
    depo.SetFileName(FYol);
    ASSERT_TRUE(DosyaYaziBaytlari(FYol, "[NvStored]\r\nBANNER_SURUM=3\r\n"));
    depo.SetFileName(FYol);
    depo.SetActive(true);
    EXPECT_EQ(depo.Deger(u"BANNER_SURUM"_s), QVariant(u"2"_s));

    const QString baskasi = FKlasor.filePath(u"settings.ini"_s);
    ASSERT_TRUE(DosyaYaziBaytlari(baskasi, "[NvStored]\r\nBANNER_SURUM=4\r\n"));
    depo.SetFileName(baskasi);
    EXPECT_EQ(depo.Deger(u"BANNER_SURUM"_s), QVariant(u"4"_s));

    depo.SetFileName(QString());
    depo.RestoreValues();
    EXPECT_EQ(depo.Deger(u"BANNER_SURUM"_s), QVariant(u"4"_s));
    EXPECT_TRUE(depo.SaveValues()) << "without a file name there is nothing to write";
}

TEST_F(NvStorageTest, FailedSaveIsReportedAndLeavesTheOldFileAsItWas) {
    const QByteArray eski = Bom + "[NvStored]\r\nBANNER_SURUM=2\r\n\r\n[Sunucular]\r\nFTP_PORT=21\r\n\r\n";
    ASSERT_TRUE(DosyaYaziBaytlari(FYol, eski));
    TNvStorage depo;
    depo.SetFileName(FYol);
    depo.DegerAyarla(u"BANNER_SON_GUNCTRH"_s, QString(6000, u'x'));

    TSonuc sonuc;
    {
        const TDosyaBoyuSiniri diskDolu(4096);
        sonuc = depo.SaveValues();
    }
    EXPECT_FALSE(sonuc.Basarili);
    EXPECT_TRUE(sonuc.Hata.contains(FYol)) << sonuc.Hata.toStdString();
    EXPECT_EQ(DosyaBaytlari(FYol), eski);
    EXPECT_EQ(QDir(FKlasor.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"Settings.Ini"_s});
}

TEST_F(NvStorageTest, SaveIntoAMissingFolderFailsNamingTheFile) {
    TNvStorage depo;
    const QString yol = FKlasor.filePath(u"Data/Settings.Ini"_s);
    depo.SetFileName(yol);
    const TSonuc sonuc = depo.SaveValues();
    EXPECT_FALSE(sonuc.Basarili);
    EXPECT_TRUE(sonuc.Hata.contains(yol)) << sonuc.Hata.toStdString();
}

TEST_F(NvStorageTest, FileThatCannotBeReadIsNotReplaced) {
    ASSERT_TRUE(QDir(FKlasor.path()).mkdir(u"Settings.Ini"_s));
    ASSERT_TRUE(DosyaYaziBaytlari(FYol + u"/icindeki"_s, "kalsın"));
    TNvStorage depo;
    depo.SetFileName(FYol);
    EXPECT_EQ(depo.Deger(u"YASALAY_VERS"_s), QVariant(u"1"_s));

    const TSonuc sonuc = depo.SaveValues();
    EXPECT_FALSE(sonuc.Basarili);
    EXPECT_TRUE(sonuc.Hata.contains(FYol)) << sonuc.Hata.toStdString();
    EXPECT_EQ(DosyaBaytlari(FYol + u"/icindeki"_s), QByteArray("kalsın"));
}

} // namespace
