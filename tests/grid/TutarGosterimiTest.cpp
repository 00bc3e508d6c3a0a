#include "GridAktarimFixture.h"

#include "common/SayiBicim.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// January with two amounts the engine stores unrounded and uses rounded: the unemployment premium of 3,577.50
// at 1 % and an employer premium whose binary value lies just below the half cent.
class TutarGosterimiTest : public GridAktarimFixture {
protected:
    void SetUp() override {
        T.Bordro_T.First();
        T.Bordro_T.Edit();
        T.Bordro_TSSK_ISSIZLIK_PRIMI.SetAsFloat(3577.5 * 1 / 100);
        T.Bordro_TSSK_PRIMI_ISVEREN.SetAsFloat(7185.764999999999);
        T.Bordro_T.Post();
        ASSERT_EQ(SayiBicim::BicimliYaz(T.Bordro_TSSK_ISSIZLIK_PRIMI.AsFloat(), SayiBicim::GosterimBicimi,
                                        SayiBicim::TurkceYerel()),
                  u"35,77"_s)
            << "the plain decimal rounding of the stored value, which the engine does not use";
    }

    int Sutun(const QString& baslik) const {
        const QList<TGridSutunu>& sutunlar = Grid.Columns().Sutunlar;
        for (int s = 0; s < sutunlar.size(); ++s) {
            if (sutunlar[s].TitleCaption == baslik)
                return s;
        }
        ADD_FAILURE() << baslik.toStdString();
        return -1;
    }
};

TEST_F(TutarGosterimiTest, TheGridShowsWhatTheEngineUsed) {
    EXPECT_EQ(Gorunen(0, Sutun(u"İşsizlik Primi İşçi"_s)).toStdString(), "35,78");
    EXPECT_EQ(Gorunen(0, Sutun(u"SSK Primi İşv."_s)).toStdString(), "7.185,77");
    EXPECT_EQ(Grid.Model()->index(0, Sutun(u"İşsizlik Primi İşçi"_s)).data(TGridModeli::SiralamaRolu).toDouble(),
              3577.5 / 100)
        << "sorting keeps the stored value";
}

TEST_F(TutarGosterimiTest, TheTextAndHtmlExportsShowWhatTheGridShows) {
    const QStringList satirlar = CrLfSatirlari(QString::fromUtf8(Metin()));
    const QStringList ocak = satirlar.value(1).split(u'\t');
    EXPECT_EQ(ocak.value(Sutun(u"İşsizlik Primi İşçi"_s)).toStdString(), "35,78");
    EXPECT_EQ(ocak.value(Sutun(u"SSK Primi İşv."_s)).toStdString(), "7.185,77");

    QBuffer sayfa;
    sayfa.open(QIODevice::WriteOnly);
    ASSERT_TRUE(HTMLSayfasiYaz(Grid, sayfa).Basarili);
    EXPECT_TRUE(sayfa.data().contains(">35,78<"));
    EXPECT_TRUE(sayfa.data().contains(">7.185,77<"));
    EXPECT_FALSE(sayfa.data().contains(">35,77<"));
    EXPECT_FALSE(sayfa.data().contains(">7.185,76<"));
}

TEST_F(TutarGosterimiTest, TheStoredValuesStayUnrounded) {
    (void)Metin();
    T.Bordro_T.First();
    EXPECT_EQ(T.Bordro_TSSK_ISSIZLIK_PRIMI.AsFloat(), 3577.5 / 100);
    EXPECT_EQ(T.Bordro_TSSK_PRIMI_ISVEREN.AsFloat(), 7185.764999999999);
}

} // namespace
