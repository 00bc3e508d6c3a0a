#include "grid/K_BordroU.h"

#include "grid/NVRXDBGrid.h"
#include "grid/TabloYerlesim.h"
#include "widgets/VeriKaynagi.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

struct TTasarim {
    const char* Alan;
    const char* Baslik;
    int Genislik; // 0: the default width
    TRenk Arka;
    TRenk Yazi;
};

// The columns in the order an accountant reads them: the net and the cost first.
const TTasarim Tasarim[] = {{"AY_KODU", "Ay Kodu", 52, Renk::clWindow, Renk::clWindowText},
                            {"NET_ODENEN", "NET ÖDENEN", 90, Renk::clRed, Renk::clWhite},
                            {"ISVERENE_MALIYET", "İşverene Maliyet", 0, 10354687, Renk::clWindowText},
                            {"AYLIKBRUT_UCRETI", "Ham Brüt Ücreti", 95, 15531982, Renk::clWindowText},
                            {"PRIM_TUTARI", "Prim Tutarı", 90, Renk::clWindow, Renk::clWindowText},
                            {"IKRAMIYE_TUTARI", "İkramiye Tutarı", 95, Renk::clWindow, Renk::clWindowText},
                            {"HARCIRAH_TUTARI", "Harcırah Tutarı", 0, Renk::clWindow, Renk::clWindowText},
                            {"BRUT_UCRET", "Brüt Ücret", 90, 16768499, Renk::clWindowText},
                            {"SSK_PRIM_MATRAHI", "SSK Matrahı", 90, Renk::clWindow, Renk::clWindowText},
                            {"SSK_PRIMI", "SSK Primi İşçi", 90, Renk::clWindow, Renk::clWindowText},
                            {"SSK_PRIMI_ISVEREN", "SSK Primi İşv.", 90, Renk::clWindow, Renk::clWindowText},
                            {"SSK_ISSIZLIK_PRIMI", "İşsizlik Primi İşçi", 100, Renk::clWindow, Renk::clWindowText},
                            {"SSK_ISSIZLIK_ISVEREN", "İşsizlik Primi İşv.", 100, Renk::clWindow, Renk::clWindowText},
                            {"GV_INDIRIMI", "GV İndirimi", 90, Renk::clWindow, Renk::clWindowText},
                            {"GV_MATRAHI", "GV Matrahı", 90, Renk::clWindow, Renk::clWindowText},
                            {"GV_KESINTISI", "Hesapl.GV Kes.", 90, Renk::clWindow, Renk::clWindowText},
                            {"AGI_TUTARI", "AGİ Tutarı", 90, Renk::clWindow, Renk::clWindowText},
                            {"GV_KESINTISI_2", "Ödenecek GV", 90, Renk::clWindow, Renk::clWindowText},
                            {"DMVR_MATRAHI", "Damga Vr.Matr.", 95, Renk::clWindow, Renk::clWindowText},
                            {"DMVR_KESINTISI", "Damga Vr.Kes.", 90, Renk::clWindow, Renk::clWindowText},
                            {"KESINTILER_TOPLAMI", "Kesintiler Toplami", 0, Renk::clWindow, Renk::clWindowText},
                            {"SAKATLIK_INDIRIMI", "Sakatlık İnd.", 90, Renk::clWindow, Renk::clWindowText},
                            {"OZEL_SIGORTA", "Özel Sigorta", 90, Renk::clWindow, Renk::clWindowText},
                            {"BIREYSEL_EMEKLILIK", "Bireysel Emeklilik", 110, Renk::clWindow, Renk::clWindowText},
                            {"GV_ISTISNASI", "GV İstisnası", 90, Renk::clWindow, Renk::clWindowText},
                            {"DMVR_ISTISNASI", "Damga Vr.İst.", 90, Renk::clWindow, Renk::clWindowText},
                            {"ISV_5510_INDIRIMI", "İşv.İndirimi", 90, Renk::clWindow, Renk::clWindowText}};

// The width of a column the table gives none.
constexpr int VarsayilanGenislik = 100;

} // namespace

TGridSutunlari TK_BordroF::TasarimSutunlari(const QFont& yazi) {
    TGridSutunlari sutunlar;
    for (const TTasarim& t : Tasarim) {
        TGridSutunu s;
        s.FieldName = QString::fromLatin1(t.Alan);
        s.TitleCaption = QString::fromUtf8(t.Baslik);
        s.Width = t.Genislik > 0 ? t.Genislik : VarsayilanGenislik;
        s.Color = t.Arka;
        s.FontColor = t.Yazi;
        s.Font = yazi;
        s.TitleFont = yazi;
        sutunlar.Sutunlar << s;
    }
    return sutunlar;
}

void TK_BordroF::NVRXDBGrid1GetCellParams(const TVeriKaynagi& kaynak, int satir, TRenk& arka, TRenk& yazi) {
    const TBellekTablo& tablo = kaynak.Tablo();
    const TAlan ayKodu = const_cast<TBellekTablo&>(tablo).FindField(QStringLiteral("AY_KODU"));
    const TDeger& d = tablo.Deger(satir, ayKodu.Index());
    // The totals row has no month.
    if ((d.Bos ? 0 : d.Sayi) < 1) {
        arka = Renk::clRed;
        yazi = Renk::clWhite;
    }
}

TK_BordroF::TK_BordroF(TVeriKaynagi* bordroKaynagi, const QString& veriDizini, QWidget* anaPencere)
    : QDialog(anaPencere), NVRXDBGrid1(new TNVRXDBGrid(this)), Kapat(new QAction(QStringLiteral("Kapat"), this)),
      FVeriDizini(veriDizini) {
    setObjectName(QStringLiteral("K_BordroF"));
    setFixedSize(833, 439);
    const QFont yazi(QStringLiteral("Tahoma"), 8, QFont::Bold);
    setFont(yazi);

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
    kapatDugmesi->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    kapatDugmesi->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    baslikDuzeni->addWidget(etiket);
    baslikDuzeni->addStretch();
    baslikDuzeni->addWidget(kapatDugmesi);

    NVRXDBGrid1->setObjectName(QStringLiteral("NVRXDBGrid1"));
    NVRXDBGrid1->setAccessibleName(QStringLiteral("Hesaplama Detayları"));
    NVRXDBGrid1->SetReadOnly(true);
    NVRXDBGrid1->SetColumns(TasarimSutunlari(yazi));
    NVRXDBGrid1->SetDataSource(bordroKaynagi);
    NVRXDBGrid1->Gorunum()->horizontalHeader()->setFixedHeight(19);
    NVRXDBGrid1->OnGetCellParams = [bordroKaynagi](const TGridSutunu&, int satir, bool, TRenk& arka, QFont&,
                                                   TRenk& yaziRengi) {
        NVRXDBGrid1GetCellParams(*bordroKaynagi, satir, arka, yaziRengi);
    };

    auto* duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->setSpacing(0);
    duzen->addWidget(baslik);
    duzen->addWidget(NVRXDBGrid1);
}

void TK_BordroF::showEvent(QShowEvent* olay) {
    QDialog::showEvent(olay);
    FormShow();
}

// At every showing: the layout the grid has now becomes the original one, then the user's layout is applied.
void TK_BordroF::FormShow() {
    const QString ad = FVeriDizini + objectName() + u'_' + NVRXDBGrid1->objectName();
    TabloYerlesimKaydet(*NVRXDBGrid1, ad + QStringLiteral("_o.ini"));
    TabloYerlesimYukle(*NVRXDBGrid1, ad + QStringLiteral(".ini"));
}

void TK_BordroF::Goster(const QString& baslik) {
    setWindowTitle(baslik);
    NVRXDBGrid1->SetSelectedIndex(0);
    open();
}
