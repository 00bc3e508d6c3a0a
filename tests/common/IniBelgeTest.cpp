#include "common/IniBelge.h"
#include "common/KelvarinTestYardim.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

QStringList AnahtarAdlari(const TIniBelge::TBolum& bolum) {
    QStringList adlar;
    for (const auto& a : bolum.Anahtarlar)
        adlar << a.Ad;
    return adlar;
}

QStringList BolumAdlari(const TIniBelge& belge) {
    QStringList adlar;
    for (const auto& b : belge.Bolumler())
        adlar << b.Ad;
    return adlar;
}

TEST(IniBelgeAyristir, AppliesTheLineRules) {
    const QString metin = u"ONCE=dropped\r\n"
                          "[RecNo1]\r\n"
                          "  MATRAH_TABAN = 1000.5  \r\n"
                          "; a comment\r\n"
                          "\t\r\n"
                          "   ;indented comment\n"
                          "FORMUL=a=b\n"
                          "BOS=\r"
                          "ADI=16 YŞ.KÇ.İŞÇİ\r\n"
                          "  [ RecNo2 ]  \r\n"
                          "AYKODU=7"_s;
    const TIniBelge belge = TIniBelge::Ayristir(metin);

    EXPECT_EQ(BolumAdlari(belge), (QStringList{u"RecNo1"_s, u"RecNo2"_s}));
    const TIniBelge::TBolum& bir = belge.Bolumler().at(0);
    EXPECT_EQ(AnahtarAdlari(bir), (QStringList{u"MATRAH_TABAN"_s, u"FORMUL"_s, u"BOS"_s, u"ADI"_s}));
    EXPECT_EQ(belge.Deger(u"RecNo1"_s, u"MATRAH_TABAN"_s), u"1000.5"_s);
    EXPECT_EQ(belge.Deger(u"RecNo1"_s, u"FORMUL"_s), u"a=b"_s);
    EXPECT_EQ(belge.Deger(u"RecNo1"_s, u"ADI"_s), u"16 YŞ.KÇ.İŞÇİ"_s);
    EXPECT_TRUE(belge.DegerVar(u"RecNo1"_s, u"BOS"_s));
    EXPECT_EQ(belge.Deger(u"RecNo1"_s, u"BOS"_s, u"varsayılan"_s), QString());
    EXPECT_EQ(belge.Deger(u"RecNo2"_s, u"AYKODU"_s), u"7"_s);
    EXPECT_FALSE(belge.DegerVar(u"RecNo1"_s, u"ONCE"_s));
}

TEST(IniBelgeAyristir, NamesMatchWithoutCaseAndTheFirstMatchWins) {
    const TIniBelge belge = TIniBelge::Ayristir(u"[NvStored]\r\n"
                                                "yasalay_vers=2\r\n"
                                                "YASALAY_VERS=3\r\n"
                                                "[nvstored]\r\n"
                                                "BANNER_SURUM=9\r\n"_s);
    EXPECT_EQ(belge.Bolumler().size(), 2);
    EXPECT_EQ(belge.Deger(u"NVSTORED"_s, u"Yasalay_Vers"_s), u"2"_s);
    // The second section of the same name is kept but never looked at.
    EXPECT_FALSE(belge.DegerVar(u"NvStored"_s, u"BANNER_SURUM"_s));
    EXPECT_EQ(belge.Deger(u"Yok"_s, u"YASALAY_VERS"_s, u"1"_s), u"1"_s);
}

TEST(IniBelgeAyristir, LineWithoutEqualsSignIsKeptButNamesNoKey) {
    TIniBelge belge = TIniBelge::Ayristir(u"[Bolum]\r\nYALNIZ\r\n"_s);
    ASSERT_EQ(belge.Bolumler().at(0).Anahtarlar.size(), 1);
    EXPECT_TRUE(belge.Bolumler().at(0).Anahtarlar.at(0).EsittirYok);
    EXPECT_FALSE(belge.DegerVar(u"Bolum"_s, u"YALNIZ"_s));

    belge.DegerYaz(u"Bolum"_s, u"YALNIZ"_s, u"1"_s);
    EXPECT_EQ(belge.Metin(), u"[Bolum]\r\nYALNIZ\r\nYALNIZ=1\r\n\r\n"_s);
}

TEST(IniBelgeMetin, WritesCrLfAndOneBlankLineAfterEverySection) {
    const TIniBelge belge = TIniBelge::Ayristir(u"; dropped\n"
                                                "[RecNo2]\n"
                                                "B=2\n"
                                                "\n\n\n"
                                                "[RecNo1]\n"
                                                "A = 1\n"
                                                "Serbest satır\n"
                                                "BOS=\n"
                                                "[Bos]\n"_s);
    EXPECT_EQ(belge.Metin(), u"[RecNo2]\r\nB=2\r\n\r\n"
                             "[RecNo1]\r\nA=1\r\nSerbest satır\r\nBOS=\r\n\r\n"
                             "[Bos]\r\n\r\n"_s);
    EXPECT_EQ(TIniBelge::Ayristir(belge.Metin()).Metin(), belge.Metin());
    EXPECT_EQ(TIniBelge().Metin(), QString());
}

TEST(IniBelgeDegerYaz, UpdatesInPlaceAndAppendsWhatIsMissing) {
    TIniBelge belge = TIniBelge::Ayristir(u"[Elle]\r\nNOT=kalsın\r\n[nvstored]\r\nyasalay_vers=1\r\nDIGER=x\r\n"_s);
    belge.DegerYaz(u"NvStored"_s, u"YASALAY_VERS"_s, u"2"_s);
    belge.DegerYaz(u"NvStored"_s, u"BANNER_SURUM"_s, u"1"_s);
    belge.DegerYaz(u"Sunucular"_s, u"FTP_PORT"_s, u"21"_s);

    // The key keeps its place and takes the writer's spelling; the section keeps the file's.
    EXPECT_EQ(belge.Metin(), u"[Elle]\r\nNOT=kalsın\r\n\r\n"
                             "[nvstored]\r\nYASALAY_VERS=2\r\nDIGER=x\r\nBANNER_SURUM=1\r\n\r\n"
                             "[Sunucular]\r\nFTP_PORT=21\r\n\r\n"_s);
}

TEST(IniBelgeDegerYaz, OnlyTheFirstOfDuplicateKeysAndSectionsChanges) {
    TIniBelge belge = TIniBelge::Ayristir(u"[A]\r\nK=1\r\nk=2\r\n[a]\r\nK=3\r\n"_s);
    belge.DegerYaz(u"a"_s, u"k"_s, u"9"_s);
    EXPECT_EQ(belge.Metin(), u"[A]\r\nk=9\r\nk=2\r\n\r\n[a]\r\nK=3\r\n\r\n"_s);
}

TEST(IniBelgeDegerYaz, LineBreakInAValueCannotOpenASectionOfItsOwn) {
    TIniBelge belge;
    belge.DegerYaz(u"NvStored"_s, u"BANNER_SURUM"_s, u"3\r\n[Sahte]\nX=1"_s);
    const TIniBelge okunan = TIniBelge::Ayristir(belge.Metin());
    EXPECT_EQ(BolumAdlari(okunan), QStringList{u"NvStored"_s});
    EXPECT_EQ(okunan.Deger(u"NvStored"_s, u"BANNER_SURUM"_s), u"3  [Sahte] X=1"_s);
}

TEST(IniBelgeBolumEkle, AddsASectionEvenWhenTheNameExists) {
    TIniBelge belge;
    belge.BolumEkle(u"RecNo1"_s).Anahtarlar.append({u"A"_s, u"1"_s});
    belge.BolumEkle(u"RecNo1"_s).Anahtarlar.append({u"A"_s, u"2"_s});
    EXPECT_EQ(belge.Metin(), u"[RecNo1]\r\nA=1\r\n\r\n[RecNo1]\r\nA=2\r\n\r\n"_s);
    EXPECT_EQ(belge.Deger(u"RecNo1"_s, u"A"_s), u"1"_s);
    belge.Temizle();
    EXPECT_TRUE(belge.Bolumler().isEmpty());
}

} // namespace
