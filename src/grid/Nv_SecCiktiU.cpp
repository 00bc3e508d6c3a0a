#include "grid/Nv_SecCiktiU.h"

#include "common/SayiBicim.h"
#include "grid/NVRXDBGrid.h"
#include "widgets/GenelU.h"
#include "widgets/VeriKaynagi.h"

#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

#include <algorithm>

namespace {

QPushButton* Dugme(QWidget* ebeveyn, const char* ad, const QString& metin, const QString& ipucu, QRect yer) {
    auto* d = new QPushButton(metin, ebeveyn);
    d->setObjectName(QString::fromLatin1(ad));
    d->setAccessibleName(metin);
    d->setAutoDefault(false);
    if (!ipucu.isEmpty()) {
        d->setToolTip(ipucu);
        d->setAccessibleDescription(ipucu);
    }
    d->setGeometry(yer);
    return d;
}

QLabel* Etiket(QWidget* ebeveyn, const char* ad, const QString& metin, QRect yer) {
    auto* e = new QLabel(metin, ebeveyn);
    e->setObjectName(QString::fromLatin1(ad));
    e->setGeometry(yer);
    return e;
}

QListWidget* Liste(QWidget* ebeveyn, const char* ad, QLabel* etiket, QRect yer) {
    auto* l = new QListWidget(ebeveyn);
    l->setObjectName(QString::fromLatin1(ad));
    l->setSelectionMode(QAbstractItemView::ExtendedSelection);
    l->setAccessibleName(etiket->text());
    etiket->setBuddy(l);
    l->setGeometry(yer);
    return l;
}

void VarsayilanOnIzleme(QTextDocument& rapor) {
    QPrintPreviewDialog onizleme;
    onizleme.setWindowTitle(QStringLiteral("Liste"));
    QObject::connect(&onizleme, &QPrintPreviewDialog::paintRequested, &onizleme,
                     [&rapor](QPrinter* yazici) { rapor.print(yazici); });
    onizleme.exec();
}

} // namespace

TNv_SecCiktiF::TNv_SecCiktiF(TNVRXDBGrid& grid, QWidget* ebeveyn) : QDialog(ebeveyn), FGrid(&grid) {
    setObjectName(QStringLiteral("Nv_SecCiktiF"));
    setFixedSize(341, 343);

    LabelBASLIK = Etiket(this, "LabelBASLIK", QStringLiteral("Seçili Çıktı"), {8, 4, 325, 22});
    QFont baslik = LabelBASLIK->font();
    baslik.setBold(true);
    baslik.setPointSize(baslik.pointSize() + 2);
    LabelBASLIK->setFont(baslik);
    Label1 = Etiket(this, "Label1", QStringLiteral("Mevcut Alanlar"), {8, 30, 135, 16});
    Label2 = Etiket(this, "Label2", QStringLiteral("Seçilen alanlar"), {198, 30, 135, 16});
    ListBox1 = Liste(this, "ListBox1", Label1, {8, 48, 135, 218});
    ListBox2 = Liste(this, "ListBox2", Label2, {198, 48, 135, 218});

    BtnSAG =
        Dugme(this, "BtnSAG", QStringLiteral(">"), QStringLiteral("Seçili alanı sağ tarafa aktar"), {151, 70, 39, 26});
    BtnTUMSAG = Dugme(this, "BtnTUMSAG", QStringLiteral(">>"), QStringLiteral("Tüm kayıtları sağ tarafa aktar"),
                      {151, 102, 39, 26});
    BtnSOL =
        Dugme(this, "BtnSOL", QStringLiteral("<"), QStringLiteral("Seçili alanı sol tarafa aktar"), {151, 150, 39, 26});
    BtnTUMSOL = Dugme(this, "BtnTUMSOL", QStringLiteral("<<"), QStringLiteral("Tüm kayıtları sol tarafa aktar"),
                      {151, 182, 39, 26});
    BtnONIZLEME = Dugme(this, "BtnONIZLEME", QStringLiteral("Ön İzleme"), {}, {8, 272, 100, 26});
    BtnKAPAT = Dugme(this, "BtnKAPAT", QStringLiteral("Kapat"), {}, {233, 272, 100, 26});
    LabelNOT = Etiket(this, "LabelNOT",
                      QStringLiteral("  Not Alan Uzunlukları, Tabloda ayarlanan uzunluktan \r\n  otomatik olarak "
                                     "alınır."),
                      {8, 304, 325, 34});

    connect(BtnSAG, &QPushButton::clicked, this, &TNv_SecCiktiF::BtnSAGClick);
    connect(BtnTUMSAG, &QPushButton::clicked, this, &TNv_SecCiktiF::BtnTUMSAGClick);
    connect(BtnSOL, &QPushButton::clicked, this, &TNv_SecCiktiF::BtnSOLClick);
    connect(BtnTUMSOL, &QPushButton::clicked, this, &TNv_SecCiktiF::BtnTUMSOLClick);
    connect(BtnONIZLEME, &QPushButton::clicked, this, &TNv_SecCiktiF::BtnONIZLEMEClick);
    connect(BtnKAPAT, &QPushButton::clicked, this, &QDialog::close);
    FormShow();
}

void TNv_SecCiktiF::showEvent(QShowEvent* olay) {
    QDialog::showEvent(olay);
    if (const QScreen* ekran = screen() != nullptr ? screen() : QGuiApplication::primaryScreen()) {
        move(ekran->availableGeometry().center() - rect().center());
    }
}

void TNv_SecCiktiF::FormShow() {
    const QWidget* ana = parentWidget() != nullptr ? parentWidget()->window() : nullptr;
    const QString baslik = ana != nullptr ? ana->windowTitle() : QString();
    setWindowTitle(baslik.isEmpty() ? LabelBASLIK->text() : baslik);
    ListBox1->clear();
    ListBox2->clear();
    FGenislikler.clear();
    if (FGrid != nullptr && FGrid->DataSource() != nullptr) {
        const TBellekTablo& tablo = FGrid->DataSource()->Tablo();
        QStringList adlar;
        for (int i = 0; i < tablo.FieldCount(); ++i) {
            adlar << tablo.AlanTanimi(i).Ad;
        }
        adlar.sort();
        ListBox1->addItems(adlar);
        const QFontMetrics olcu(FGrid->font());
        const int ortalama = std::max(1, olcu.averageCharWidth());
        // Qt fonts have no overhang, so that term of the rule is 0.
        for (const TGridSutunu& sutun : FGrid->Columns().Sutunlar) {
            if (adlar.contains(sutun.FieldName)) {
                FGenislikler[sutun.FieldName] = std::max(0, (sutun.Width + ortalama / 2 - 3) / ortalama);
            }
        }
    }
    DugmeleriAyarla();
}

void TNv_SecCiktiF::DugmeleriAyarla() {
    BtnSAG->setEnabled(ListBox1->count() > 0);
    BtnTUMSAG->setEnabled(ListBox1->count() > 0);
    BtnSOL->setEnabled(ListBox2->count() > 0);
    BtnTUMSOL->setEnabled(ListBox2->count() > 0);
}

void TNv_SecCiktiF::Aktar(QListWidget* kaynak, QListWidget* hedef, bool hepsi) {
    int eskiYer = -1;
    for (int i = 0; i < kaynak->count();) {
        QListWidgetItem* satir = kaynak->item(i);
        if (hepsi || satir->isSelected()) {
            if (eskiYer < 0) {
                eskiYer = i;
            }
            hedef->addItem(kaynak->takeItem(i));
        } else {
            ++i;
        }
    }
    if (!hepsi && eskiYer >= 0 && kaynak->count() > 0) {
        const int yeni = std::min(eskiYer, kaynak->count() - 1);
        kaynak->setCurrentRow(yeni, QItemSelectionModel::ClearAndSelect);
    }
    DugmeleriAyarla();
}

void TNv_SecCiktiF::BtnSAGClick() {
    Aktar(ListBox1, ListBox2, false);
}
void TNv_SecCiktiF::BtnTUMSAGClick() {
    Aktar(ListBox1, ListBox2, true);
}
void TNv_SecCiktiF::BtnSOLClick() {
    Aktar(ListBox2, ListBox1, false);
}
void TNv_SecCiktiF::BtnTUMSOLClick() {
    Aktar(ListBox2, ListBox1, true);
}

void TNv_SecCiktiF::BtnONIZLEMEClick() {
    if (ListBox2->count() == 0) {
        BilgiVer(QStringLiteral("Seçili çıktı için en az 1 alan seçilmelidir"));
        return;
    }
    if (FGrid == nullptr || !FGrid->DataSetActive()) {
        return;
    }
    QStringList alanlar;
    for (int i = 0; i < ListBox2->count(); ++i) {
        alanlar << ListBox2->item(i)->text();
    }
    TBellekTablo& tablo = FGrid->DataSource()->Tablo();
    TKontrollerKapali kapali(tablo);
    const std::unique_ptr<QTextDocument> rapor = ListeRaporu(tablo, alanlar, FGenislikler);
    if (OnIzlemeGoster) {
        OnIzlemeGoster(*rapor);
    } else {
        VarsayilanOnIzleme(*rapor);
    }
}

std::unique_ptr<QTextDocument> TNv_SecCiktiF::ListeRaporu(TBellekTablo& tablo, const QStringList& alanlar,
                                                          const QMap<QString, int>& genislikler) {
    auto rapor = std::make_unique<QTextDocument>();
    QFont yazi = rapor->defaultFont();
    yazi.setPointSize(8);
    rapor->setDefaultFont(yazi);
    rapor->setMetaInformation(QTextDocument::DocumentTitle, QStringLiteral("Liste"));

    QList<TAlan> sutunlar;
    for (const QString& ad : alanlar) {
        const TAlan alan = tablo.FindField(ad);
        if (alan.Gecerli()) {
            sutunlar << alan;
        }
    }

    QTextCursor imlec(rapor.get());
    QTextCharFormat baslikBicimi;
    baslikBicimi.setFontWeight(QFont::Bold);
    imlec.insertText(QStringLiteral("Liste"), baslikBicimi);
    if (sutunlar.isEmpty()) {
        return rapor;
    }

    const QFontMetrics olcu(yazi);
    QTextTableFormat tabloBicimi;
    tabloBicimi.setCellPadding(2);
    tabloBicimi.setCellSpacing(0);
    tabloBicimi.setBorder(0.5);
    tabloBicimi.setHeaderRowCount(1);
    QList<QTextLength> genislik;
    for (const TAlan& alan : sutunlar) {
        const auto g = genislikler.constFind(alan.FieldName());
        genislik << (g != genislikler.constEnd()
                         ? QTextLength(QTextLength::FixedLength, *g * olcu.averageCharWidth() + 4)
                         : QTextLength());
    }
    tabloBicimi.setColumnWidthConstraints(genislik);

    const int kayitSayisi = tablo.RecordCount();
    QTextTable* tablo2 = imlec.insertTable(kayitSayisi + 1, int(sutunlar.size()), tabloBicimi);
    for (int s = 0; s < sutunlar.size(); ++s) {
        tablo2->cellAt(0, s).firstCursorPosition().insertText(sutunlar[s].DisplayName(), baslikBicimi);
    }
    if (kayitSayisi == 0) {
        return rapor;
    }
    const int hatirlanan = tablo.RecNo();
    const QLocale yerel = SayiBicim::TurkceYerel();
    int satir = 1;
    for (tablo.First(); !tablo.Eof(); tablo.Next(), ++satir) {
        for (int s = 0; s < sutunlar.size(); ++s) {
            tablo2->cellAt(satir, s).firstCursorPosition().insertText(sutunlar[s].DisplayText(yerel));
        }
    }
    if (hatirlanan > 0) {
        tablo.RecNoAyarla(hatirlanan);
    }
    return rapor;
}
