#include "grid/K_BordroU.h"

#include "app/TabloModeli.h"
#include "app/VeriKaynagi.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The columns in the order an accountant reads them: the net and the cost first.
const std::pair<const char*, int> Sutunlar[] = {{"AY_KODU", 52},
                                                {"NET_ODENEN", 90},
                                                {"ISVERENE_MALIYET", 0},
                                                {"AYLIKBRUT_UCRETI", 95},
                                                {"PRIM_TUTARI", 90},
                                                {"IKRAMIYE_TUTARI", 95},
                                                {"HARCIRAH_TUTARI", 0},
                                                {"BRUT_UCRET", 90},
                                                {"SSK_PRIM_MATRAHI", 90},
                                                {"SSK_PRIMI", 90},
                                                {"SSK_PRIMI_ISVEREN", 90},
                                                {"SSK_ISSIZLIK_PRIMI", 100},
                                                {"SSK_ISSIZLIK_ISVEREN", 100},
                                                {"GV_INDIRIMI", 90},
                                                {"GV_MATRAHI", 90},
                                                {"GV_KESINTISI", 90},
                                                {"AGI_TUTARI", 90},
                                                {"GV_KESINTISI_2", 90},
                                                {"DMVR_MATRAHI", 95},
                                                {"DMVR_KESINTISI", 90},
                                                {"KESINTILER_TOPLAMI", 0},
                                                {"SAKATLIK_INDIRIMI", 90},
                                                {"OZEL_SIGORTA", 90},
                                                {"BIREYSEL_EMEKLILIK", 110}};

} // namespace

TK_BordroF::TK_BordroF(TVeriKaynagi* bordroKaynagi, QWidget* anaPencere)
    : QDialog(anaPencere), NVRXDBGrid1(new QTableView(this)), Kapat(new QAction(QStringLiteral("Kapat"), this)) {
    setObjectName(QStringLiteral("K_BordroF"));
    setFixedSize(833, 439);
    setFont(QFont(QStringLiteral("Tahoma"), 8, QFont::Bold));

    QList<int> alanlar;
    TBellekTablo& tablo = bordroKaynagi->Tablo();
    for (const auto& [ad, genislik] : Sutunlar) {
        alanlar << tablo.FindField(QString::fromLatin1(ad)).Index();
    }
    FModel = new TTabloModeli(bordroKaynagi, alanlar, this);

    auto* baslik = new QFrame(this);
    baslik->setObjectName(QStringLiteral("BaslikSeridi"));
    baslik->setFixedHeight(40);
    auto* baslikDuzeni = new QHBoxLayout(baslik);
    auto* etiket = new QLabel(QStringLiteral("Hesaplama Detayları"), baslik);
    QFont buyuk(QStringLiteral("Tahoma"));
    buyuk.setPixelSize(19);
    buyuk.setBold(true);
    etiket->setFont(buyuk);
    Kapat->setObjectName(QStringLiteral("Kapat"));
    Kapat->setShortcut(Qt::Key_Escape);
    connect(Kapat, &QAction::triggered, this, &QDialog::reject);
    addAction(Kapat);
    auto* kapatDugmesi = new QToolButton(baslik);
    kapatDugmesi->setDefaultAction(Kapat);
    kapatDugmesi->setAutoRaise(true);
    baslikDuzeni->addWidget(etiket);
    baslikDuzeni->addStretch();
    baslikDuzeni->addWidget(kapatDugmesi);

    NVRXDBGrid1->setObjectName(QStringLiteral("NVRXDBGrid1"));
    NVRXDBGrid1->setAccessibleName(QStringLiteral("Hesaplama Detayları"));
    NVRXDBGrid1->setModel(FModel);
    NVRXDBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    NVRXDBGrid1->verticalHeader()->setDefaultSectionSize(17);
    NVRXDBGrid1->horizontalHeader()->setFixedHeight(19);
    for (int i = 0; i < int(std::size(Sutunlar)); ++i) {
        if (Sutunlar[i].second > 0) {
            NVRXDBGrid1->setColumnWidth(i, Sutunlar[i].second);
        }
    }

    auto* duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->setSpacing(0);
    duzen->addWidget(baslik);
    duzen->addWidget(NVRXDBGrid1);
}

void TK_BordroF::Goster(const QString& baslik) {
    setWindowTitle(baslik);
    NVRXDBGrid1->setCurrentIndex(FModel->index(0, 0));
    open();
}
