#include "online/AgHatasi.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

struct TGizleme {
    const char* Ad;
    QString Sifre;
    QString Metin;
    QString Beklenen;
};

class SifreGizlemeTest : public ::testing::TestWithParam<TGizleme> {};

TEST_P(SifreGizlemeTest, MasksThePasswordOnlyWhereItStandsAsAWholeValue) {
    EXPECT_EQ(AgHatasi::SifreyiGizle(GetParam().Metin, GetParam().Sifre), GetParam().Beklenen);
}

INSTANTIATE_TEST_SUITE_P(
    Durumlar, SifreGizlemeTest,
    ::testing::Values(
        TGizleme{"LettersInsideAWordStay", u"on"_s, u"Sunucuya bağlanılamadı (Couldn't connect to server)"_s,
                 u"Sunucuya bağlanılamadı (Couldn't connect to server)"_s},
        TGizleme{"OneLetterStays", u"e"_s, u"Couldn't connect to server"_s, u"Couldn't connect to server"_s},
        TGizleme{"TheWholeValueAtTheEnd", u"on"_s, u"Login denied: 530 Login incorrect for bordro with on"_s,
                 u"Login denied: 530 Login incorrect for bordro with ***"_s},
        TGizleme{"InAnotherCase", u"Gizli-Parola-77"_s, u"530 Bad password GIZLI-PAROLA-77."_s,
                 u"530 Bad password ***."_s},
        TGizleme{"InQuotes", u"s3cr3t"_s, u"rejected 's3cr3t' for bordro"_s, u"rejected '***' for bordro"_s},
        TGizleme{"PunctuationAtItsEdgesNeedsNoGap", u"-x-"_s, u"a-x-b"_s, u"a***b"_s},
        TGizleme{"UrlEncoded", u"a b&c"_s, u"GET /giris?kullanici=bordro&parola=a%20b%26c"_s,
                 u"GET /giris?kullanici=bordro&parola=***"_s},
        TGizleme{"AServerLineEchoingPassGoesWhole", u"Gizli"_s, u"Login denied: 530\n500 Unknown command PASS gizl"_s,
                 u"Login denied: 530\n500 [parolayı yineleyen sunucu yanıtı gösterilmiyor]"_s},
        TGizleme{"NoPasswordNoChange", u""_s, u"Couldn't connect to server"_s, u"Couldn't connect to server"_s}),
    [](const auto& bilgi) { return std::string(bilgi.param.Ad); });

TEST(AgHatasi, AReplyLineThatRepeatsPassKeepsOnlyItsCode) {
    EXPECT_EQ(AgHatasi::SunucuSatiri(u"530 Login failed for PASS hunter2"_s),
              u"530 [parolayı yineleyen sunucu yanıtı gösterilmiyor]"_s);
    EXPECT_EQ(AgHatasi::SunucuSatiri(u"530 Password required"_s), u"530 Password required"_s);
}

} // namespace
