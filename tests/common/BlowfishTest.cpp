#include "common/Blowfish.h"
#include "common/KelvarinTestYardim.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

QByteArray Hex(const char* metin) {
    return QByteArray::fromHex(metin);
}

struct TVektor {
    const char* Anahtar;
    const char* Acik;
    const char* Sifreli;
};

void PrintTo(const TVektor& v, std::ostream* os) {
    *os << v.Anahtar << " / " << v.Acik;
}

std::string VektorAdi(const testing::TestParamInfo<TVektor>& bilgi) {
    return std::string("Key") + bilgi.param.Anahtar + "Block" + bilgi.param.Acik;
}

class BlowfishVektorTest : public testing::TestWithParam<TVektor> {};

TEST_P(BlowfishVektorTest, EnciphersAndDeciphersThePublishedBlock) {
    const TBlowfish bf(Hex(GetParam().Anahtar));
    EXPECT_EQ(bf.EcbSifrele(Hex(GetParam().Acik)).value_or("<yok>").toHex().toUpper(), QByteArray(GetParam().Sifreli));
    EXPECT_EQ(bf.EcbCoz(Hex(GetParam().Sifreli)).value_or("<yok>"), Hex(GetParam().Acik));
}

// Eric Young's ECB vectors, as published with the cipher.
INSTANTIATE_TEST_SUITE_P(Ecb, BlowfishVektorTest,
                         testing::Values(TVektor{"0000000000000000", "0000000000000000", "4EF997456198DD78"},
                                         TVektor{"FFFFFFFFFFFFFFFF", "FFFFFFFFFFFFFFFF", "51866FD5B85ECB8A"},
                                         TVektor{"3000000000000000", "1000000000000001", "7D856F9A613063F2"},
                                         TVektor{"1111111111111111", "1111111111111111", "2466DD878B963C9D"},
                                         TVektor{"0123456789ABCDEF", "1111111111111111", "61F9C3802281B096"},
                                         TVektor{"1111111111111111", "0123456789ABCDEF", "7D0CC630AFDA1EC7"},
                                         TVektor{"FEDCBA9876543210", "0123456789ABCDEF", "0ACEAB0FC6A0A28D"},
                                         TVektor{"7CA110454A1A6E57", "01A1D6D039776742", "59C68245EB05282B"},
                                         TVektor{"0131D9619DC1376E", "5CD54CA83DEF57DA", "B1B8CC0B250F09A0"},
                                         TVektor{"07A1133E4A0B2686", "0248D43806F67172", "1730E5778BEA1DA4"},
                                         TVektor{"3849674C2602319E", "51454B582DDF440A", "A25E7856CF2651EB"},
                                         TVektor{"04B915BA43FEB5B6", "42FD443059577FA2", "353882B109CE8F1A"},
                                         TVektor{"0113B970FD34F2CE", "059B5E0851CF143A", "48F4D0884C379918"},
                                         TVektor{"0170F175468FB5E6", "0756D8E0774761D2", "432193B78951FC98"},
                                         TVektor{"43297FAD38E373FE", "762514B829BF486A", "13F04154D69D1AE5"},
                                         TVektor{"07A7137045DA2A16", "3BDD119049372802", "2EEDDA93FFD39C79"},
                                         TVektor{"04689104C2FD3B2F", "26955F6835AF609A", "D887E0393C2DA6E3"},
                                         TVektor{"37D06BB516CB7546", "164D5E404F275232", "5F99D04F5B163969"},
                                         TVektor{"1F08260D1AC2465E", "6B056E18759F5CCA", "4A057A3B24D3977B"},
                                         TVektor{"584023641ABA6176", "004BD6EF09176062", "452031C1E4FADA8E"},
                                         TVektor{"025816164629B007", "480D39006EE762F2", "7555AE39F59B87BD"},
                                         TVektor{"49793EBC79B3258F", "437540C8698F3CFA", "53C55F9CB49FC019"},
                                         TVektor{"4FB05E1515AB73A7", "072D43A077075292", "7A8E7BFA937E89A3"},
                                         TVektor{"49E95D6D4CA229BF", "02FE55778117F12A", "CF9C5D7A4986ADB5"},
                                         TVektor{"018310DC409B26D6", "1D9D5C5018F728C2", "D1ABB290658BC778"},
                                         TVektor{"1C587F1C13924FEF", "305532286D6F295A", "55CB3774D13EF201"},
                                         TVektor{"0101010101010101", "0123456789ABCDEF", "FA34EC4847B268B2"},
                                         TVektor{"1F1F1F1F0E0E0E0E", "0123456789ABCDEF", "A790795108EA3CAE"},
                                         TVektor{"E0FEE0FEF1FEF1FE", "0123456789ABCDEF", "C39E072D9FAC631D"},
                                         TVektor{"0000000000000000", "FFFFFFFFFFFFFFFF", "014933E0CDAFF6E4"},
                                         TVektor{"FFFFFFFFFFFFFFFF", "0000000000000000", "F21E9A77B71C49BC"},
                                         TVektor{"0123456789ABCDEF", "0000000000000000", "245946885754369A"},
                                         TVektor{"FEDCBA9876543210", "FFFFFFFFFFFFFFFF", "6B5C5A9C5D9E0A5A"}),
                         VektorAdi);

// The published variable-key vectors: the key F0E1D2C3... cut to 1 to 24 bytes, the block FEDCBA9876543210.
// Keys below nettle's documented 8 bytes are the ones that matter: a password may be that short.
INSTANTIATE_TEST_SUITE_P(
    AnahtarUzunlugu, BlowfishVektorTest,
    testing::Values(TVektor{"F0", "FEDCBA9876543210", "F9AD597C49DB005E"},
                    TVektor{"F0E1", "FEDCBA9876543210", "E91D21C1D961A6D6"},
                    TVektor{"F0E1D2", "FEDCBA9876543210", "E9C2B70A1BC65CF3"},
                    TVektor{"F0E1D2C3", "FEDCBA9876543210", "BE1E639408640F05"},
                    TVektor{"F0E1D2C3B4", "FEDCBA9876543210", "B39E44481BDB1E6E"},
                    TVektor{"F0E1D2C3B4A5", "FEDCBA9876543210", "9457AA83B1928C0D"},
                    TVektor{"F0E1D2C3B4A596", "FEDCBA9876543210", "8BB77032F960629D"},
                    TVektor{"F0E1D2C3B4A59687", "FEDCBA9876543210", "E87A244E2CC85E82"},
                    TVektor{"F0E1D2C3B4A5968778", "FEDCBA9876543210", "15750E7A4F4EC577"},
                    TVektor{"F0E1D2C3B4A596877869", "FEDCBA9876543210", "122BA70B3AB64AE0"},
                    TVektor{"F0E1D2C3B4A5968778695A", "FEDCBA9876543210", "3A833C9AFFC537F6"},
                    TVektor{"F0E1D2C3B4A5968778695A4B", "FEDCBA9876543210", "9409DA87A90F6BF2"},
                    TVektor{"F0E1D2C3B4A5968778695A4B3C", "FEDCBA9876543210", "884F80625060B8B4"},
                    TVektor{"F0E1D2C3B4A5968778695A4B3C2D", "FEDCBA9876543210", "1F85031C19E11968"},
                    TVektor{"F0E1D2C3B4A5968778695A4B3C2D1E", "FEDCBA9876543210", "79D9373A714CA34F"},
                    TVektor{"F0E1D2C3B4A5968778695A4B3C2D1E0F", "FEDCBA9876543210", "93142887EE3BE15C"},
                    TVektor{"F0E1D2C3B4A5968778695A4B3C2D1E0F00", "FEDCBA9876543210", "03429E838CE2D14B"},
                    TVektor{"F0E1D2C3B4A5968778695A4B3C2D1E0F0011", "FEDCBA9876543210", "A4299E27469FF67B"},
                    TVektor{"F0E1D2C3B4A5968778695A4B3C2D1E0F001122", "FEDCBA9876543210", "AFD5AED1C1BC96A8"},
                    TVektor{"F0E1D2C3B4A5968778695A4B3C2D1E0F00112233", "FEDCBA9876543210", "10851C0E3858DA9F"},
                    TVektor{"F0E1D2C3B4A5968778695A4B3C2D1E0F0011223344", "FEDCBA9876543210", "E6F51ED79B9DB21F"},
                    TVektor{"F0E1D2C3B4A5968778695A4B3C2D1E0F001122334455", "FEDCBA9876543210", "64A6E14AFD36B46F"},
                    TVektor{"F0E1D2C3B4A5968778695A4B3C2D1E0F00112233445566", "FEDCBA9876543210", "80C7D7D45A5479AD"},
                    TVektor{"F0E1D2C3B4A5968778695A4B3C2D1E0F0011223344556677", "FEDCBA9876543210", "05044B62FA52D080"},
                    // The full 448-bit key of PostgreSQL's pgcrypto regression vectors.
                    TVektor{"F0E1D2C3B4A5968778695A4B3C2D1E0F001122334455667704689104C2FD3B2F584023641ABA6176"
                            "1F1F1F1F0E0E0E0EFFFFFFFFFFFFFFFF",
                            "FEDCBA9876543210", "C04504012E4E1F53"}),
    VektorAdi);

QByteArray Bayt(int sayi) {
    QByteArray b;
    for (int i = 0; i < sayi; ++i) {
        b.append(char(i * 7 + 1));
    }
    return b;
}

TEST(BlowfishTest, KeysBeyondFiftySixBytesCountUpToTheSeventySecondAsOpenSslTakesThem) {
    const QByteArray blok = Hex("FEDCBA9876543210");
    // Values of OpenSSL's BF_set_key for the same keys, an implementation independent of nettle.
    EXPECT_EQ(TBlowfish(Bayt(64)).EcbSifrele(blok).value_or("<yok>").toHex().toUpper(), "B45CB19743E7F2B2");
    EXPECT_EQ(TBlowfish(Bayt(72)).EcbSifrele(blok).value_or("<yok>").toHex().toUpper(), "C5F81F183174F52D");
    EXPECT_EQ(TBlowfish(Bayt(80)).EcbSifrele(blok), TBlowfish(Bayt(72)).EcbSifrele(blok));
}

TEST(BlowfishTest, AnEmptyKeyAndPartialBlocksAreRefusedWithoutReachingTheLibrary) {
    const TBlowfish bos{QByteArray()};
    EXPECT_FALSE(bos.Gecerli());
    EXPECT_EQ(bos.EcbSifrele(QByteArray(8, 'a')), std::nullopt);
    EXPECT_EQ(bos.MetinSifrele(u"metin"_s), std::nullopt);
    EXPECT_FALSE(TBlowfish::Sifreden(QString()).Gecerli());

    const TBlowfish bf = TBlowfish::Sifreden(u"parola"_s);
    EXPECT_TRUE(bf.Gecerli());
    for (int uzunluk : {1, 7, 9, 15}) {
        EXPECT_EQ(bf.EcbSifrele(QByteArray(uzunluk, 'a')), std::nullopt) << uzunluk;
        EXPECT_EQ(bf.EcbCoz(QByteArray(uzunluk, 'a')), std::nullopt) << uzunluk;
    }
    EXPECT_EQ(bf.EcbSifrele(QByteArray()), QByteArray());
    EXPECT_EQ(bf.EcbSifrele(QByteArray(16, 'a'))->size(), 16);
}

TEST(BlowfishTest, PaddingAddsOneToEightBytesOfTheirOwnCount) {
    struct TDurum {
        int Uzunluk;
        int Dolgu;
    };
    for (const TDurum& d : {TDurum{0, 8}, TDurum{1, 7}, TDurum{7, 1}, TDurum{8, 8}, TDurum{9, 7}, TDurum{16, 8}}) {
        const QByteArray acik(d.Uzunluk, 'x');
        const QByteArray dolu = TBlowfish::Doldur(acik);
        EXPECT_EQ(dolu, acik + QByteArray(d.Dolgu, char(d.Dolgu))) << d.Uzunluk;
        EXPECT_EQ(TBlowfish::DolguyuKaldir(dolu), acik) << d.Uzunluk;
    }
}

TEST(BlowfishTest, DamagedPaddingIsNotTakenAway) {
    for (const char* bozuk :
         {"", "41414141414141", "4141414141414100", "4141414141414109", "4141414141410302", "4141414141030203"}) {
        EXPECT_EQ(TBlowfish::DolguyuKaldir(Hex(bozuk)), std::nullopt) << bozuk;
    }
}

TEST(BlowfishTest, CellTextsAreBase64OfTheEcbCipherOfTheirPaddedUtf8Bytes) {
    struct TDurum {
        QString Sifre;
        QString Metin;
        QString Sifreli; // as OpenSSL's BF_ecb_encrypt and Python's base64 give it
    };
    for (const TDurum& d : {TDurum{u"parola"_s, u"NET ÖDENEN"_s, u"j6t6MY3/Nh851bYEnS1f7w=="_s},
                            TDurum{u"Şifre-ğüşiöç"_s, u"1.234,56"_s, u"t25Sv0M5pAzS3nnddyxzBA=="_s},
                            TDurum{u"parola"_s, u"12345678"_s, u"T27I1mtaaZedrtAq26IzVQ=="_s},
                            TDurum{u"k"_s, QString(), u"uDcqqjE8HN4="_s}}) {
        const TBlowfish bf = TBlowfish::Sifreden(d.Sifre);
        EXPECT_EQ(bf.MetinSifrele(d.Metin).value_or(u"<yok>"_s), d.Sifreli) << d.Metin.toStdString();
        EXPECT_EQ(bf.MetinCoz(d.Sifreli).value_or(u"<yok>"_s), d.Metin) << d.Metin.toStdString();
    }
}

TEST(BlowfishTest, AWrongPasswordOrDamagedTextDoesNotDecipherToTheText) {
    const QString sifreli = TBlowfish::Sifreden(u"parola"_s).MetinSifrele(u"NET ÖDENEN"_s).value();
    EXPECT_NE(TBlowfish::Sifreden(u"Parola"_s).MetinCoz(sifreli), std::optional<QString>(u"NET ÖDENEN"_s));
    const TBlowfish bf = TBlowfish::Sifreden(u"parola"_s);
    for (const QString& bozuk : {u"j6t6MY3/Nh851bYEnS1f"_s, u"j6t6MY3/Nh8="_s, u"*** bozuk ***"_s, QString()}) {
        EXPECT_EQ(bf.MetinCoz(bozuk), std::nullopt) << bozuk.toStdString();
    }
}

} // namespace
