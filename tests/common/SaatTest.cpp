#include "common/Saat.h"
#include "common/KelvarinTestYardim.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

TEST(Saat, ReplacedClockGivesItsTimeUntilRestored) {
    const QDateTime sabit(QDate(2026, 12, 30), QTime(14, 5));
    Saat::SaatAyarla([sabit] { return sabit; });
    EXPECT_EQ(Saat::Simdi(), sabit);

    Saat::SaatAyarla({});
    EXPECT_LT(qAbs(Saat::Simdi().secsTo(QDateTime::currentDateTime())), 5);
}

TEST(Saat, DateAtMidnightIsWrittenWithoutItsTime) {
    EXPECT_EQ(Saat::TarihYaz(QDateTime(QDate(2026, 12, 30), QTime(14, 5))), u"2026-12-30 14:05:00"_s);
    EXPECT_EQ(Saat::TarihYaz(QDateTime(QDate(2026, 1, 2), QTime(0, 0, 1))), u"2026-01-02 00:00:01"_s);
    EXPECT_EQ(Saat::TarihYaz(QDateTime(QDate(2026, 12, 30), QTime(0, 0))), u"2026-12-30"_s);
    EXPECT_EQ(Saat::TarihYaz(QDateTime()), QString());
}

struct TOkumaDurumu {
    const char* Ad;
    QString Metin;
    std::optional<QDateTime> Beklenen;
    bool Gecersiz;
};

class TarihOkuTest : public testing::TestWithParam<TOkumaDurumu> {};

TEST_P(TarihOkuTest, ReadsTheIsoTextsAndKnowsNoDate) {
    const TOkumaDurumu& d = GetParam();
    bool gecersiz = !d.Gecersiz;
    EXPECT_EQ(Saat::TarihOku(d.Metin, &gecersiz), d.Beklenen);
    EXPECT_EQ(gecersiz, d.Gecersiz);
}

const QDateTime Oglen(QDate(2026, 12, 30), QTime(14, 5));
const QDateTime GeceYarisi(QDate(2026, 12, 30), QTime(0, 0));

INSTANTIATE_TEST_SUITE_P(Saat, TarihOkuTest,
                         testing::Values(TOkumaDurumu{"DateAndTime", u"2026-12-30 14:05:00"_s, Oglen, false},
                                         TOkumaDurumu{"IsoSeparatorT", u"2026-12-30T14:05:00"_s, Oglen, false},
                                         TOkumaDurumu{"DateOnlyIsMidnight", u"2026-12-30"_s, GeceYarisi, false},
                                         TOkumaDurumu{"BlanksAround", u" 2026-12-30 "_s, GeceYarisi, false},
                                         TOkumaDurumu{"ZeroIsNoDate", u"0"_s, std::nullopt, false},
                                         TOkumaDurumu{"EmptyIsNoDate", QString(), std::nullopt, false},
                                         TOkumaDurumu{"TurkishLocaleText", u"30.12.2026 14:05:00"_s, std::nullopt,
                                                      true},
                                         TOkumaDurumu{"NoSuchMonth", u"2026-13-01"_s, std::nullopt, true},
                                         TOkumaDurumu{"NoSuchHour", u"2026-12-30 25:00:00"_s, std::nullopt, true},
                                         TOkumaDurumu{"Word", u"Bilinmiyor"_s, std::nullopt, true}),
                         [](const testing::TestParamInfo<TOkumaDurumu>& bilgi) { return std::string(bilgi.param.Ad); });

TEST(Saat, WrittenDateReadsBack) {
    for (const QDateTime& deger : {Oglen, GeceYarisi, QDateTime(QDate(1999, 2, 28), QTime(23, 59, 59))}) {
        SCOPED_TRACE(deger.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(Saat::TarihOku(Saat::TarihYaz(deger)), deger);
    }
}

} // namespace
