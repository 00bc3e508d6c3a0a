#include "HesapKomutuTestYardim.h"

#include <QProcess>

using namespace Qt::Literals::StringLiterals;

namespace {

struct TProgramSonucu {
    int Kod = -1;
    QByteArray Cikti;
    QByteArray Hata;
};

// The built program itself, so main(), the real streams and their encoding are covered once.
TProgramSonucu ProgramCalistir(const QStringList& argumanlar) {
    QProcess surec;
    surec.start(QString::fromUtf8(KELVARIN_BIN_DIR "/kelvarin-hesap"), argumanlar);
    TProgramSonucu sonuc;
    if (!surec.waitForStarted(10000) || !surec.waitForFinished(60000)) {
        ADD_FAILURE() << "kelvarin-hesap did not run: " << surec.errorString().toStdString();
        surec.kill();
        surec.waitForFinished();
        return sonuc;
    }
    sonuc.Kod = surec.exitStatus() == QProcess::NormalExit ? surec.exitCode() : -1;
    sonuc.Cikti = surec.readAllStandardOutput();
    sonuc.Hata = surec.readAllStandardError();
    return sonuc;
}

TEST(KelvarinHesapProgrami, JsonRunOnTheShippedDataExitsWithZeroAndGivesThePublishedNet) {
    const QStringList once = KlasorIcerigi(DagitimVerisi());
    const TProgramSonucu sonuc =
        ProgramCalistir({u"--veri-dizini"_s, DagitimVerisi(), u"--maas1"_s, u"10000"_s, u"--json"_s});
    ASSERT_EQ(sonuc.Kod, 0) << sonuc.Hata.toStdString();
    EXPECT_EQ(sonuc.Hata, QByteArray());
    const QJsonObject kok = JsonOku(QString::fromUtf8(sonuc.Cikti)).object();
    EXPECT_EQ(kok[u"satirlar"].toArray().size(), 13);
    EXPECT_EQ(kok[u"ozet"].toObject()[u"HES_NETMAASI"].toDouble(), 7417.41);
    EXPECT_EQ(KlasorIcerigi(DagitimVerisi()), once) << "the shipped folder is only read";
}

TEST(KelvarinHesapProgrami, BadOptionExitsWith2AndOneUtf8LineOnStderr) {
    const TProgramSonucu sonuc = ProgramCalistir({u"--veri-dizini"_s, DagitimVerisi(), u"--maaş"_s, u"1"_s});
    EXPECT_EQ(sonuc.Kod, 2);
    EXPECT_EQ(sonuc.Cikti, QByteArray());
    EXPECT_EQ(sonuc.Hata.count('\n'), 1) << sonuc.Hata.toStdString();
    EXPECT_TRUE(sonuc.Hata.startsWith("kelvarin-hesap: ")) << sonuc.Hata.toStdString();
    EXPECT_TRUE(QString::fromUtf8(sonuc.Hata).contains(u"--maaş")) << "the option is shown as typed";
}

} // namespace
