#include "about/AboutU.h"

#include "common/ProgramKimligi.h"
#include "widgets/GenelU.h"
#include "widgets/Yazilar.h"

#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QGraphicsOpacityEffect>
#include <QGuiApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScreen>
#include <QTextBlock>
#include <QTimer>
#include <QUrl>

namespace {

constexpr int Genislik = 531;
constexpr int Yukseklik = 570;
constexpr int Kenar = 14;
constexpr int SatirYuksekligi = 17;

const QColor KoyuMavi(0x0d, 0x3b, 0x66);
const QColor Turkuaz(0x1a, 0x7f, 0x8e);
const QColor BagRengi(0x1f, 0x4e, 0x9c);

const QStringList& TasarimTeamSatirlari() {
    static const QStringList satirlar = {
        QStringLiteral("----- Proje Yönetimi -----"),
        QStringLiteral("Proje Yöneticisi"),
        QStringLiteral("Ürün Sorumlusu"),
        QStringLiteral("----- Yazılım Geliştirme -----"),
        QStringLiteral("Kıdemli Yazılım Geliştirici"),
        QStringLiteral("Yazılım Geliştirici"),
        QStringLiteral("Arayüz Tasarımcısı"),
        QStringLiteral("----- Ar-Ge -----"),
        QStringLiteral("Bordro Mevzuatı Uzmanı"),
        QStringLiteral("Ar-Ge Mühendisi"),
        QStringLiteral("----- Kalite Kontrol -----"),
        QStringLiteral("Test Uzmanı"),
        QStringLiteral("Kalite Güvence Uzmanı"),
    };
    return satirlar;
}

// The product picture: a payslip and a calculator beside the program's name.
QPixmap UrunResmi() {
    QPixmap resim(502, 241);
    QPainter p(&resim);
    p.setRenderHint(QPainter::Antialiasing);

    QLinearGradient zemin(0, 0, 502, 241);
    zemin.setColorAt(0, KoyuMavi);
    zemin.setColorAt(1, Turkuaz);
    p.fillRect(resim.rect(), zemin);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 22));
    p.drawEllipse(QPoint(40, 220), 120, 120);
    p.drawEllipse(QPoint(470, 10), 90, 90);

    p.setPen(Qt::white);
    p.setFont(Yazilar::Piksel(46, true));
    p.drawText(QRect(26, 58, 260, 60), Qt::AlignLeft | Qt::AlignVCenter, ProgramKimligi::ProgramAdi);
    p.setFont(Yazilar::Piksel(17, true));
    p.drawText(QRect(28, 120, 260, 24), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Bordro ve Ücret Hesaplama"));
    p.setPen(QColor(255, 255, 255, 200));
    p.setFont(Yazilar::Piksel(13, false));
    p.drawText(QRect(28, 148, 260, 20), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Brüt'ten Net'e  •  Net'ten Brüt'e"));
    p.drawText(QRect(28, 168, 260, 20), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("12 aylık bordro, tek tuşla"));

    // The payslip, slightly turned.
    p.save();
    p.translate(290, 28);
    p.rotate(-4);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 50));
    p.drawRoundedRect(QRectF(5, 6, 122, 172), 6, 6);
    p.setBrush(QColor(0xfb, 0xfb, 0xf7));
    p.drawRoundedRect(QRectF(0, 0, 122, 172), 6, 6);
    p.setBrush(Turkuaz);
    p.drawRoundedRect(QRectF(10, 10, 102, 18), 3, 3);
    p.setPen(Qt::white);
    p.setFont(Yazilar::Piksel(11, true));
    p.drawText(QRectF(10, 10, 102, 18), Qt::AlignCenter, QStringLiteral("BORDRO"));
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 6; ++i) {
        p.setBrush(QColor(0xc9, 0xd3, 0xdc));
        p.drawRect(QRectF(12, 40 + i * 16, 52, 5));
        p.setBrush(QColor(0x9a, 0xa8, 0xb5));
        p.drawRect(QRectF(82, 40 + i * 16, 28, 5));
    }
    p.setPen(QPen(KoyuMavi, 1.5));
    p.drawLine(QPointF(12, 138), QPointF(110, 138));
    p.setFont(Yazilar::Piksel(11, true));
    p.drawText(QRectF(12, 142, 98, 20), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("NET"));
    p.drawText(QRectF(12, 142, 88, 20), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("9.876,54"));
    p.restore();

    // The calculator in front of it.
    const QRectF hesap(404, 100, 88, 124);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 60));
    p.drawRoundedRect(hesap.translated(4, 5), 9, 9);
    p.setBrush(QColor(0x23, 0x2f, 0x3e));
    p.drawRoundedRect(hesap, 9, 9);
    const QRectF ekran(hesap.left() + 8, hesap.top() + 8, hesap.width() - 16, 24);
    p.setBrush(QColor(0xc8, 0xe6, 0xc9));
    p.drawRoundedRect(ekran, 3, 3);
    p.setPen(QColor(0x1b, 0x3a, 0x1c));
    p.setFont(Yazilar::Piksel(13, true));
    p.drawText(ekran.adjusted(0, 0, -5, 0), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("1.234,56"));
    p.setPen(Qt::NoPen);
    for (int satir = 0; satir < 4; ++satir) {
        for (int sutun = 0; sutun < 4; ++sutun) {
            p.setBrush(sutun == 3 ? QColor(0xf2, 0x9e, 0x4c) : QColor(0x5b, 0x6b, 0x7e));
            p.drawRoundedRect(QRectF(hesap.left() + 8 + sutun * 19, hesap.top() + 40 + satir * 20, 15, 15), 3, 3);
        }
    }
    return resim;
}

// The maker's logo: a mark and the name.
QPixmap Logo() {
    QPixmap logo(150, 36);
    logo.fill(Qt::transparent);
    QPainter p(&logo);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient zemin(0, 0, 32, 32);
    zemin.setColorAt(0, Turkuaz);
    zemin.setColorAt(1, KoyuMavi);
    p.setPen(Qt::NoPen);
    p.setBrush(zemin);
    p.drawRoundedRect(QRectF(1, 2, 32, 32), 7, 7);
    QPainterPath m;
    m.moveTo(8, 28);
    m.lineTo(8, 9);
    m.lineTo(17, 20);
    m.lineTo(26, 9);
    m.lineTo(26, 28);
    p.setPen(QPen(Qt::white, 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(m);
    p.setPen(KoyuMavi);
    p.setFont(Yazilar::Piksel(19, true));
    p.drawText(QRect(40, 0, 110, 24), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("MIRALTEK"));
    p.setPen(Turkuaz);
    p.setFont(Yazilar::Piksel(10, true));
    p.drawText(QRect(41, 22, 110, 13), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("YAZILIM"));
    return logo;
}

} // namespace

TAboutF::TAboutF(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("AboutF"));
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(Genislik, Yukseklik);
    setFont(Yazilar::Piksel(13, true));

    LabelTitle = Etiket("LabelTitle", {}, QRect(0, 6, Genislik, 36), Qt::AlignHCenter);
    LabelTitle->setFont(Yazilar::Piksel(27, true));
    auto* golge = new QGraphicsDropShadowEffect(LabelTitle);
    golge->setBlurRadius(8);
    golge->setOffset(2, 2);
    golge->setColor(QColor(0, 0, 0, 90));
    LabelTitle->setGraphicsEffect(golge);
    LabelVersion = Etiket("LabelVersion", {}, QRect(0, 42, Genislik, 18), Qt::AlignHCenter);

    Cizgi("Bevel1", 64);
    ImageUrun = Etiket("ImageUrun", {}, QRect(Kenar, 70, 502, 241));
    ImageUrun->setPixmap(UrunResmi());
    ImageUrun->setAccessibleName(ProgramKimligi::ProgramAdi);
    Cizgi("Bevel2", 316);

    // Two offices and the call centre side by side.
    const int sutun = (Genislik - 2 * Kenar) / 3;
    const QFont numara = Yazilar::Piksel(13, false);
    LabelOfis1 = Etiket("LabelOfis1", QStringLiteral("İSTANBUL OFİSİ"), QRect(Kenar, 321, sutun, SatirYuksekligi),
                        Qt::AlignHCenter);
    LabelOfis1Tel = Etiket("LabelOfis1Tel", QStringLiteral("+90 212 555 01 10"),
                           QRect(Kenar, 338, sutun, SatirYuksekligi), Qt::AlignHCenter);
    LabelOfis2 = Etiket("LabelOfis2", QStringLiteral("ANKARA OFİSİ"), QRect(Kenar + sutun, 321, sutun, SatirYuksekligi),
                        Qt::AlignHCenter);
    LabelOfis2Tel = Etiket("LabelOfis2Tel", QStringLiteral("+90 312 555 01 20"),
                           QRect(Kenar + sutun, 338, sutun, SatirYuksekligi), Qt::AlignHCenter);
    LabelCagriMerkezi = Etiket("LabelCagriMerkezi", QStringLiteral("ÇAĞRI MERKEZİ"),
                               QRect(Kenar + 2 * sutun, 321, sutun, SatirYuksekligi), Qt::AlignHCenter);
    LabelCagriMerkeziTel = Etiket("LabelCagriMerkeziTel", QStringLiteral("+90 850 555 01 30"),
                                  QRect(Kenar + 2 * sutun, 338, sutun, SatirYuksekligi), Qt::AlignHCenter);
    for (QLabel* tel : {LabelOfis1Tel, LabelOfis2Tel, LabelCagriMerkeziTel}) {
        tel->setFont(numara);
    }
    Cizgi("Bevel3", 360);

    // Web addresses and the fax on the left, the support addresses on the right.
    const int satir[] = {365, 382, 399, 416};
    LabelWeb = Etiket("LabelWeb", QStringLiteral("Web"), QRect(Kenar, satir[0], 40, SatirYuksekligi));
    LabelWeb1 =
        BagEtiketi("LabelWeb1", QStringLiteral("www.miraltek.example.com"), QRect(56, satir[0], 206, SatirYuksekligi));
    LabelWeb2 = BagEtiketi("LabelWeb2", QStringLiteral("destek.miraltek.example.com"),
                           QRect(56, satir[1], 206, SatirYuksekligi));
    LabelWeb3 =
        BagEtiketi("LabelWeb3", QStringLiteral("www.kelvarin.example.com"), QRect(56, satir[2], 206, SatirYuksekligi));
    FWebEtiketleri = {LabelWeb1, LabelWeb2, LabelWeb3};
    LabelFaks = Etiket("LabelFaks", QStringLiteral("Faks"), QRect(Kenar, satir[3], 40, SatirYuksekligi));
    LabelFaksNo = Etiket("LabelFaksNo", QStringLiteral("+90 212 555 01 19"), QRect(56, satir[3], 206, SatirYuksekligi));
    LabelFaksNo->setFont(numara);

    LabelDestek = Etiket("LabelDestek", QStringLiteral("Destek"), QRect(270, satir[0], 56, SatirYuksekligi));
    LabelMail1 = BagEtiketi("LabelMail1", QStringLiteral("destek@miraltek.example.com"),
                            QRect(328, satir[0], Genislik - Kenar - 328, SatirYuksekligi));
    LabelMail2 = BagEtiketi("LabelMail2", QStringLiteral("bordro@miraltek.example.com"),
                            QRect(328, satir[1], Genislik - Kenar - 328, SatirYuksekligi));
    LabelMail3 = BagEtiketi("LabelMail3", QStringLiteral("satis@miraltek.example.com"),
                            QRect(328, satir[2], Genislik - Kenar - 328, SatirYuksekligi));
    LabelMail4 = BagEtiketi("LabelMail4", QStringLiteral("bilgi@miraltek.example.com"),
                            QRect(328, satir[3], Genislik - Kenar - 328, SatirYuksekligi));
    FPostaEtiketleri = {LabelMail1, LabelMail2, LabelMail3, LabelMail4};
    Cizgi("Bevel4", 441);

    LabelHaklar = Etiket("LabelHaklar", QStringLiteral("© MIRALTEK Yazılım. Tüm hakları saklıdır."),
                         QRect(Kenar, 446, Genislik - 2 * Kenar, SatirYuksekligi), Qt::AlignHCenter);
    LabelTescil = Etiket("LabelTescil", QStringLiteral("Kelvarin, MIRALTEK Yazılım'ın tescilli markasıdır."),
                         QRect(Kenar, 463, Genislik - 2 * Kenar, SatirYuksekligi), Qt::AlignHCenter);
    LabelHaklar->setFont(numara);
    LabelTescil->setFont(numara);
    Cizgi("Bevel5", 485);

    // The bottom band: the roll's strip lies over the logo and the button.
    const QRect bant(0, 489, Genislik, 41);
    ImageMIRALTEK = Etiket("ImageMIRALTEK", {}, QRect(Kenar, bant.top() + 3, 150, 36));
    ImageMIRALTEK->setPixmap(Logo());
    ImageMIRALTEK->setAccessibleName(QStringLiteral("MIRALTEK"));
    ButtonTamam = new QPushButton(QStringLiteral("Tamam"), this);
    ButtonTamam->setObjectName(QStringLiteral("ButtonTamam"));
    ButtonTamam->setAccessibleName(ButtonTamam->text());
    ButtonTamam->setGeometry(Genislik - Kenar - 90, bant.top() + 6, 90, 28);
    ButtonTamam->setDefault(true);
    connect(ButtonTamam, &QPushButton::clicked, this, &QDialog::accept);

    PanelTeam = Etiket("PanelTeam", {}, bant, Qt::AlignHCenter);
    PanelTeam->setFont(Yazilar::Piksel(16, true));
    PanelTeam->setStyleSheet(QStringLiteral("QLabel { color: white; background: qlineargradient(x1:0, y1:0, x2:1, "
                                            "y2:0, stop:0 #0d3b66, stop:1 #1a7f8e); }"));
    FTeamSaydamlik = new QGraphicsOpacityEffect(PanelTeam);
    PanelTeam->setGraphicsEffect(FTeamSaydamlik);
    FTeamBelirme = new QPropertyAnimation(FTeamSaydamlik, "opacity", this);
    FTeamBelirme->setDuration(300);
    FTeamBelirme->setStartValue(0.0);
    FTeamBelirme->setEndValue(1.0);
    PanelTeam->hide();

    LabelTeam = BagEtiketi("LabelTeam", QStringLiteral("Yazılım Ekibi"), QRect(Genislik - Kenar - 150, 531, 150, 18),
                           Qt::AlignRight);

    PanelUyari = Etiket("PanelUyari", {}, QRect(0, Yukseklik - 20, Genislik, 20), Qt::AlignHCenter);
    PanelUyari->setStyleSheet(
        QStringLiteral("QLabel { color: #9c1c1c; background: #e9edf1; border-top: 1px solid #c5ccd3; }"));

    MemoTeam = new QPlainTextEdit(this);
    MemoTeam->setObjectName(QStringLiteral("MemoTeam"));
    MemoTeam->setAccessibleName(QStringLiteral("Yazılım Ekibi"));
    MemoTeam->setReadOnly(true);
    MemoTeam->setPlainText(TasarimTeamSatirlari().join(u'\n'));
    MemoTeam->hide();

    TimerTeam = new QTimer(this);
    TimerTeam->setObjectName(QStringLiteral("TimerTeam"));
    TimerTeam->setInterval(1000);
    connect(TimerTeam, &QTimer::timeout, this, &TAboutF::TimerTeamTimer);

    // Centred on the screen rather than over the owner.
    const QScreen* ekran = parent ? parent->screen() : QGuiApplication::primaryScreen();
    if (ekran) {
        move(ekran->availableGeometry().center() - rect().center());
    }
}

QLabel* TAboutF::Etiket(const char* ad, const QString& metin, const QRect& yer, Qt::Alignment hiza) {
    auto* etiket = new QLabel(metin, this);
    etiket->setObjectName(QString::fromLatin1(ad));
    etiket->setGeometry(yer);
    etiket->setAlignment(hiza | Qt::AlignVCenter);
    return etiket;
}

QLabel* TAboutF::BagEtiketi(const char* ad, const QString& metin, const QRect& yer, Qt::Alignment hiza) {
    QLabel* etiket = Etiket(ad, metin, yer, hiza);
    QFont yazi = Yazilar::Piksel(13, false);
    yazi.setUnderline(true);
    etiket->setFont(yazi);
    QPalette renkler = etiket->palette();
    renkler.setColor(QPalette::WindowText, BagRengi);
    etiket->setPalette(renkler);
    etiket->setCursor(Qt::PointingHandCursor);
    etiket->installEventFilter(this);
    return etiket;
}

QFrame* TAboutF::Cizgi(const char* ad, int y) {
    auto* cizgi = new QFrame(this);
    cizgi->setObjectName(QString::fromLatin1(ad));
    cizgi->setFrameShape(QFrame::HLine);
    cizgi->setFrameShadow(QFrame::Sunken);
    cizgi->setGeometry(Kenar, y, Genislik - 2 * Kenar, 2);
    return cizgi;
}

QStringList TAboutF::TeamSatirlari() const {
    QStringList satirlar;
    for (QTextBlock blok = MemoTeam->document()->begin(); blok.isValid(); blok = blok.next()) {
        satirlar.append(blok.text());
    }
    return satirlar;
}

void TAboutF::TeamEkle(const QStringList& satirlar) {
    for (const QString& satir : satirlar) {
        MemoTeam->appendPlainText(satir);
    }
}

void TAboutF::LabelTeamClick() {
    FTeamSatiri = 0;
    if (!PanelTeam->isHidden()) {
        TeamBitir();
        return;
    }
    ImageMIRALTEK->hide();
    ButtonTamam->hide();
    LabelTeam->setText(QStringLiteral("Gizle"));
    TimerTeamTimer();
}

void TAboutF::TimerTeamTimer() {
    TimerTeam->stop();
    const QStringList satirlar = TeamSatirlari();
    if (FTeamSatiri >= satirlar.size()) {
        FTeamSatiri = 0;
        TeamBitir();
        return;
    }
    PanelTeam->setText(satirlar[FTeamSatiri]);
    FTeamBelirme->stop();
    FTeamSaydamlik->setOpacity(0.0);
    PanelTeam->show();
    PanelTeam->raise();
    FTeamBelirme->start();
    ++FTeamSatiri;
    PanelTeam->update();
    TimerTeam->start();
}

void TAboutF::TeamBitir() {
    FTeamBelirme->stop();
    PanelTeam->hide();
    TimerTeam->stop();
    LabelTeam->setText(QStringLiteral("Yazılım Ekibi"));
    ImageMIRALTEK->show();
    ButtonTamam->show();
}

void TAboutF::LabelWebClick(const QLabel* etiket) {
    QString adres = etiket->text();
    // The captions are written without a scheme, as people read them; the browser needs one.
    if (!adres.contains(QStringLiteral("://"))) {
        adres.prepend(QStringLiteral("http://"));
    }
    AdresAc(QUrl(adres));
}

void TAboutF::LabelMailClick(const QLabel* etiket) {
    AdresAc(QUrl(QStringLiteral("mailto:") + etiket->text()));
}

bool TAboutF::eventFilter(QObject* nesne, QEvent* olay) {
    if (olay->type() == QEvent::MouseButtonRelease) {
        const auto* fare = static_cast<QMouseEvent*>(olay);
        auto* etiket = qobject_cast<QLabel*>(nesne);
        // A click is a release over the label that was pressed, as with a button.
        if (etiket && fare->button() == Qt::LeftButton && etiket->rect().contains(fare->position().toPoint())) {
            if (etiket == LabelTeam) {
                LabelTeamClick();
            } else if (FWebEtiketleri.contains(etiket)) {
                LabelWebClick(etiket);
            } else if (FPostaEtiketleri.contains(etiket)) {
                LabelMailClick(etiket);
            }
            return true;
        }
    }
    return QDialog::eventFilter(nesne, olay);
}
