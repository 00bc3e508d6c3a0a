#include "widgets/BalonIpucu.h"

#include "widgets/ErisimRolu.h"

#include <QApplication>
#include <QGridLayout>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QStyle>

namespace {

QList<TBalonIpucu*>& Balonlar() {
    static QList<TBalonIpucu*> balonlar;
    return balonlar;
}

constexpr int Ok = 10; // height of the pointer under the body

} // namespace

TBalonIpucu::TBalonIpucu(QWidget* sahip)
    : QWidget(sahip, Qt::ToolTip | Qt::FramelessWindowHint), FSimge(new QLabel(this)), FBaslik(new QLabel(this)),
      FMetin(new QLabel(this)) {
    setObjectName(QStringLiteral("BalonIpucu"));
    // A screen reader announces an alert by itself; the header is its name, the text its description.
    ErisimRoluAyarla(staticMetaObject.className(), QAccessible::AlertMessage);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    const int boyut = style()->pixelMetric(QStyle::PM_SmallIconSize);
    FSimge->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(boyut, boyut));
    QFont kalin = FBaslik->font();
    kalin.setBold(true);
    FBaslik->setFont(kalin);
    FMetin->setWordWrap(true);
    FMetin->setMaximumWidth(320);
    auto* duzen = new QGridLayout(this);
    duzen->setContentsMargins(10, 8, 10, 8 + Ok);
    duzen->addWidget(FSimge, 0, 0);
    duzen->addWidget(FBaslik, 0, 1);
    duzen->addWidget(FMetin, 1, 0, 1, 2);
    FZaman.setSingleShot(true);
    connect(&FZaman, &QTimer::timeout, this, &QWidget::hide);
    Balonlar().append(this);
}

TBalonIpucu::~TBalonIpucu() {
    Balonlar().removeAll(this);
}

TBalonIpucu* TBalonIpucu::Varsayilan() {
    return Balonlar().isEmpty() ? nullptr : Balonlar().last();
}

QString TBalonIpucu::Baslik() const {
    return FBaslik->text();
}
QString TBalonIpucu::Metin() const {
    return FMetin->text();
}

void TBalonIpucu::Goster(QWidget* kontrol, const QString& baslik, const QString& metin, int sureMs) {
    FBaslik->setText(baslik);
    FMetin->setText(metin);
    setAccessibleName(baslik);
    setAccessibleDescription(metin);
    adjustSize();
    // The pointer sits at the middle of the control's top edge.
    QPoint uc = kontrol ? kontrol->mapToGlobal(QPoint(kontrol->width() / 2, 0)) : QCursor::pos();
    move(uc.x() - 24, uc.y() - height());
    show();
    raise();
    QAccessibleEvent uyari(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&uyari);
    FZaman.start(sureMs);
}

void TBalonIpucu::paintEvent(QPaintEvent*) {
    QPainter boya(this);
    boya.setRenderHint(QPainter::Antialiasing);
    const QRectF govde = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5 - Ok);
    QPainterPath yol;
    yol.addRoundedRect(govde, 6, 6);
    QPainterPath isaret;
    isaret.moveTo(16, govde.bottom());
    isaret.lineTo(24, govde.bottom() + Ok);
    isaret.lineTo(34, govde.bottom());
    yol = yol.united(isaret);
    boya.setPen(QColor(0x76, 0x76, 0x76));
    boya.setBrush(QColor(0xFF, 0xFF, 0xE1));
    boya.drawPath(yol);
}

void TBalonIpucu::mousePressEvent(QMouseEvent*) {
    hide();
}
