#include "widgets/TarihliDegerTablosu.h"

#include "common/SayiBicim.h"
#include "widgets/DBEdit.h"
#include "widgets/VeriKaynagi.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QTimer>

#include <algorithm>
#include <array>

namespace {

const std::array<const char*, 12> AyAdlari = {"Ocak",   "Şubat",   "Mart",  "Nisan", "Mayıs", "Haziran",
                                              "Temmuz", "Ağustos", "Eylül", "Ekim",  "Kasım", "Aralık"};

QString DegerMetni(double deger) {
    return SayiBicim::GenelBicim(deger, SayiBicim::TurkceYerel());
}

} // namespace

TTarihliDegerTablosu::TTarihliDegerTablosu(TVeriKaynagi* kaynak, QList<TSecenek> alanlar, TAyAraligi aralik,
                                           QWidget* ebeveyn)
    : QTableWidget(0, 3, ebeveyn), FKaynak(kaynak), FAlanlar(std::move(alanlar)), FAralik(std::move(aralik)) {
    setHorizontalHeaderLabels({QStringLiteral("Alan"), QStringLiteral("Başlangıç"), QStringLiteral("Değer")});
    horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    horizontalHeader()->setSectionResizeMode(1, QHeaderView::Fixed);
    horizontalHeader()->resizeSection(1, 84);
    horizontalHeader()->setSectionResizeMode(2, QHeaderView::Fixed);
    horizontalHeader()->resizeSection(2, 72);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(22);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(kaynak, &TVeriKaynagi::veriDegisti, this, &TTarihliDegerTablosu::SonraGoster);
    const TAlan tasiyici = kaynak->Tablo().FindField(TarihliDegerler::AlanAdi);
    connect(kaynak, &TVeriKaynagi::alanDegisti, this, [this, tasiyici](int alan) {
        if (alan == tasiyici.Index()) {
            SonraGoster();
        }
    });
    Goster();
}

QString TTarihliDegerTablosu::AyAdi(int ay) {
    return ay >= 1 && ay <= 12 ? QString::fromUtf8(AyAdlari[size_t(ay - 1)]) : QString::number(ay);
}

QString TTarihliDegerTablosu::Ozet(const TTarihliListe& liste) {
    QStringList satirlar;
    for (const TTarihliDeger& t : liste) {
        satirlar << QStringLiteral("%1 ayından itibaren: %2").arg(AyAdi(t.Ay), DegerMetni(t.Deger));
    }
    return satirlar.join(u'\n');
}

QComboBox* TTarihliDegerTablosu::AlanKutusu(int satir) const {
    return qobject_cast<QComboBox*>(cellWidget(satir, 0));
}

QComboBox* TTarihliDegerTablosu::AyKutusu(int satir) const {
    return qobject_cast<QComboBox*>(cellWidget(satir, 1));
}

QLineEdit* TTarihliDegerTablosu::DegerKutusu(int satir) const {
    return qobject_cast<QLineEdit*>(cellWidget(satir, 2));
}

// Own writes and notices that come while a row's widget is still signalling are shown a moment later, so no
// widget is deleted inside its own signal.
void TTarihliDegerTablosu::SonraGoster() {
    if (FGosterimBekliyor) {
        return;
    }
    if (!FYaziyor && !isVisible()) {
        Goster();
        return;
    }
    FGosterimBekliyor = true;
    QTimer::singleShot(0, this, [this] {
        FGosterimBekliyor = false;
        Goster();
    });
}

void TTarihliDegerTablosu::Goster() {
    setRowCount(0);
    const bool kayitVar = FKaynak->Tablo().Active() && !FKaynak->Tablo().IsEmpty();
    setEnabled(kayitVar);
    if (!kayitVar) {
        emit degisti();
        return;
    }
    for (int a = 0; a < FAlanlar.size(); ++a) {
        for (const TTarihliDeger& t : TarihliDegerler::Oku(FAlanlar[a].Alan)) {
            const int satir = rowCount();
            insertRow(satir);
            SatirKur(satir, a, t.Ay, DegerMetni(t.Deger));
        }
    }
    emit degisti();
}

void TTarihliDegerTablosu::SatirKur(int satir, int alan, int ay, const QString& deger) {
    auto* alanKutusu = new QComboBox;
    for (const TSecenek& s : FAlanlar) {
        alanKutusu->addItem(s.Baslik);
    }
    alanKutusu->setCurrentIndex(alan);
    alanKutusu->setAccessibleName(QStringLiteral("Alan"));
    auto* ayKutusu = new QComboBox;
    const auto [ilk, son] = FAralik();
    for (int m = ilk; m <= son; ++m) {
        ayKutusu->addItem(AyAdi(m), m);
    }
    ayKutusu->setCurrentIndex(ayKutusu->findData(ay));
    ayKutusu->setAccessibleName(QStringLiteral("Başlangıç"));
    auto* degerKutusu = new QLineEdit(deger);
    degerKutusu->setAlignment(Qt::AlignRight);
    degerKutusu->setAccessibleName(QStringLiteral("Değer"));
    setCellWidget(satir, 0, alanKutusu);
    setCellWidget(satir, 1, ayKutusu);
    setCellWidget(satir, 2, degerKutusu);
    connect(alanKutusu, &QComboBox::currentIndexChanged, this, &TTarihliDegerTablosu::Yaz);
    connect(ayKutusu, &QComboBox::currentIndexChanged, this, &TTarihliDegerTablosu::Yaz);
    connect(degerKutusu, &QLineEdit::editingFinished, this, &TTarihliDegerTablosu::Yaz);
}

void TTarihliDegerTablosu::Yaz() {
    if (FAlanlar.isEmpty() || !isEnabled()) {
        return;
    }
    QList<TTarihliListe> listeler(FAlanlar.size());
    for (int satir = 0; satir < rowCount(); ++satir) {
        const QComboBox* alan = AlanKutusu(satir);
        const QComboBox* ay = AyKutusu(satir);
        double deger = 0;
        if (alan == nullptr || ay == nullptr || alan->currentIndex() < 0 || ay->currentIndex() < 0 ||
            !TDBEdit::SayiOku(DegerKutusu(satir)->text(), deger)) {
            continue;
        }
        TarihliDegerler::Ekle(listeler[alan->currentIndex()], ay->currentData().toInt(), deger);
    }
    FYaziyor = true;
    TBellekTablo& tablo = FKaynak->Tablo();
    if (tablo.State() == TTabloDurumu::Browse) {
        tablo.Edit();
    }
    for (int a = 0; a < FAlanlar.size(); ++a) {
        TarihliDegerler::Yaz(FAlanlar[a].Alan, listeler[a]);
    }
    SonraGoster();
    FYaziyor = false;
}

void TTarihliDegerTablosu::SatirEkle() {
    if (FAlanlar.isEmpty() || !isEnabled()) {
        return;
    }
    const auto [ilk, son] = FAralik();
    const TTarihliListe var = TarihliDegerler::Oku(FAlanlar[0].Alan);
    int ay = ilk;
    while (ay < son && std::any_of(var.begin(), var.end(), [ay](const TTarihliDeger& t) { return t.Ay == ay; })) {
        ++ay;
    }
    const int satir = rowCount();
    insertRow(satir);
    SatirKur(satir, 0, ay, DegerMetni(TarihliDegerler::AydakiDeger(FAlanlar[0].Alan, ay)));
    selectRow(satir);
    Yaz();
}

void TTarihliDegerTablosu::SeciliSatiriSil() {
    const int satir = currentRow();
    if (satir < 0 || satir >= rowCount()) {
        return;
    }
    removeRow(satir);
    Yaz();
}
