#include "grid/GridModeli.h"
#include "grid/NVRXDBGrid.h"
#include "widgets/VeriKaynagi.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// What the model tester reports; it writes warnings in its own category, which the handler collects for the
// test to read.
QStringList Bulgular;

void BulguTopla(QtMsgType tip, const QMessageLogContext& baglam, const QString& mesaj) {
    if (tip != QtDebugMsg && tip != QtInfoMsg && baglam.category != nullptr &&
        QByteArrayView(baglam.category).startsWith("qt.modeltest")) {
        Bulgular << mesaj;
    }
}

// A table with a field of every type, a column bound to no field, and the model tester watching the grid's
// model from before the data source is set.
class GridModeliTest : public ::testing::Test {
protected:
    void SetUp() override {
        Bulgular.clear();
        FOnceki = qInstallMessageHandler(BulguTopla);
        const std::pair<const char*, TAlanTipi> alanlar[] = {{"TUTAR", TAlanTipi::Float}, {"ADET", TAlanTipi::Integer},
                                                             {"VAR", TAlanTipi::Boolean}, {"AD", TAlanTipi::String},
                                                             {"GUN", TAlanTipi::Date},    {"SAAT", TAlanTipi::Time},
                                                             {"AN", TAlanTipi::DateTime}, {"NOT", TAlanTipi::Memo}};
        for (const auto& [ad, tip] : alanlar) {
            TAlanTanimi t;
            t.Ad = QString::fromLatin1(ad);
            t.Tip = tip;
            t.Boyut = tip == TAlanTipi::String ? 20 : 0;
            Tablo.AlanEkle(t);
        }
        Tablo.FormatAyarla(0, u",0.00;-,0.00"_s, u"0.00"_s);
        Tablo.Open();
        for (int i = 0; i < 4; ++i) {
            Satir(i);
        }
        Tablo.First();
        Tester = std::make_unique<QAbstractItemModelTester>(Grid.Model(),
                                                            QAbstractItemModelTester::FailureReportingMode::Warning);
        Grid.SetDataSource(&Kaynak);
    }

    void TearDown() override {
        Grid.SetDataSource(nullptr);
        Tester.reset();
        qInstallMessageHandler(FOnceki);
    }

    void Satir(int i) {
        Tablo.Append();
        Tablo.Fields(0).SetAsFloat(1234.5 * (i + 1));
        Tablo.Fields(1).SetAsInteger(i);
        Tablo.Fields(2).SetAsBoolean(i % 2 == 0);
        if (i != 2) { // one row with empty text and dates
            Tablo.Fields(3).SetAsString(u"Satır %1"_s.arg(i));
            Tablo.Fields(4).SetAsDateTime(QDateTime(QDate(2026, 1, i + 1), QTime(0, 0)));
            Tablo.Fields(5).SetAsDateTime(QDateTime(QDate(2026, 1, 1), QTime(8, i)));
            Tablo.Fields(6).SetAsDateTime(QDateTime(QDate(2026, 2, 1), QTime(9, 30)));
            Tablo.Fields(7).SetAsString(u"iki\r\nsatır"_s);
        }
        Tablo.Post();
    }

    TBellekTablo Tablo{u"Deneme_T"_s};
    TVeriKaynagi Kaynak{Tablo};
    TNVRXDBGrid Grid;
    std::unique_ptr<QAbstractItemModelTester> Tester;

private:
    QtMessageHandler FOnceki = nullptr;
};

TEST_F(GridModeliTest, ResetsKeepTheModelConsistent) {
    TGridModeli* m = Grid.Model();
    ASSERT_EQ(m->rowCount(), 4);
    ASSERT_EQ(m->columnCount(), 8);

    TGridSutunlari sutunlar = Grid.Columns();
    TGridSutunu bagsiz;
    bagsiz.FieldName = u"YOK"_s;
    bagsiz.TitleCaption = u"Bağsız"_s;
    sutunlar.Sutunlar.insert(1, bagsiz);
    sutunlar.Tasi(0, 5);
    Grid.SetColumns(sutunlar);
    EXPECT_EQ(m->columnCount(), 9);
    EXPECT_EQ(m->AlanIndeksi(0), -1);
    EXPECT_EQ(m->index(0, 0).data().toString(), QString());

    Tablo.EmptyTable();
    EXPECT_EQ(m->rowCount(), 0);
    for (int i = 0; i < 3; ++i) {
        Satir(i);
    }
    EXPECT_EQ(m->rowCount(), 3);
    Grid.SetDataSource(nullptr);
    EXPECT_EQ(m->rowCount(), 0);
    Grid.SetDataSource(&Kaynak);
    EXPECT_EQ(m->rowCount(), 3);
    EXPECT_EQ(Bulgular, QStringList());
}

TEST_F(GridModeliTest, AScrollThroughEveryCellAsksOnlyForWhatTheModelHas) {
    TGridModeli* m = Grid.Model();
    Grid.resize(240, 90); // a few cells at a time, so the view must scroll to reach each one
    Grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Grid));
    QTableView* gorunum = Grid.Gorunum();
    const QList<int> roller = {Qt::DisplayRole,       Qt::EditRole,       Qt::ToolTipRole,
                               Qt::TextAlignmentRole, Qt::BackgroundRole, Qt::ForegroundRole,
                               Qt::FontRole,          Qt::CheckStateRole, TGridModeli::SiralamaRolu};
    for (int satir = 0; satir < m->rowCount(); ++satir) {
        for (int sutun = 0; sutun < m->columnCount(); ++sutun) {
            const QModelIndex hucre = m->index(satir, sutun);
            gorunum->scrollTo(hucre);
            gorunum->setCurrentIndex(hucre);
            QCoreApplication::processEvents();
            EXPECT_TRUE(gorunum->visualRect(hucre).intersects(gorunum->viewport()->rect()));
            for (int rol : roller) {
                m->data(hucre, rol);
            }
        }
    }
    EXPECT_EQ(m->index(0, 0).data().toString(), u"1.234,50"_s);
    EXPECT_EQ(m->index(0, 7).data().toString(), u"iki satır"_s);
    EXPECT_EQ(m->index(2, 3).data().toString(), QString()) << "an empty field shows nothing";
    EXPECT_FALSE(m->index(2, 3).data(TGridModeli::SiralamaRolu).isValid());
    EXPECT_EQ(m->index(1, 0).data(TGridModeli::SiralamaRolu).toDouble(), 2469.0);
    EXPECT_FALSE(m->index(m->rowCount(), 0).isValid());
    EXPECT_EQ(m->data(m->index(0, 0).siblingAtRow(m->rowCount())), QVariant());
    EXPECT_EQ(Bulgular, QStringList());
}

TEST_F(GridModeliTest, AFieldEditChangesItsOneCellAndAPostRefreshesTheRows) {
    TGridModeli* m = Grid.Model();
    QSignalSpy degisen(m, &QAbstractItemModel::dataChanged);
    QSignalSpy sifirlanan(m, &QAbstractItemModel::modelReset);
    Tablo.RecNoAyarla(2);
    degisen.clear();

    Tablo.Edit();
    Tablo.Fields(1).SetAsInteger(42);
    ASSERT_EQ(degisen.size(), 1);
    EXPECT_EQ(degisen[0][0].toModelIndex(), m->index(1, 1));
    EXPECT_EQ(degisen[0][1].toModelIndex(), m->index(1, 1));
    EXPECT_EQ(m->index(1, 1).data().toString(), u"42"_s) << "the cell shows the pending edit";

    degisen.clear();
    Tablo.Post();
    ASSERT_GE(degisen.size(), 1);
    EXPECT_EQ(degisen.last()[0].toModelIndex(), m->index(0, 0));
    EXPECT_EQ(degisen.last()[1].toModelIndex(), m->index(3, 7));
    EXPECT_EQ(m->index(1, 1).data().toString(), u"42"_s);
    EXPECT_EQ(sifirlanan.size(), 0) << "the same rows need no reset";

    Satir(4);
    EXPECT_EQ(sifirlanan.size(), 1);
    EXPECT_EQ(m->rowCount(), 5);
    Tablo.Delete();
    EXPECT_EQ(m->rowCount(), 4);
    EXPECT_EQ(Bulgular, QStringList());
}

} // namespace
