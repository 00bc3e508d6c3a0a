#include "widgets/PanelFiltreA.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TPanelFiltreA::TPanelFiltreA(const QString& mesaj, QWidget* pencere) : QFrame(pencere), FEtiket(new QLabel(this)) {
    setObjectName(Ad);
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    setLineWidth(2);
    setAutoFillBackground(true);
    resize(Genislik, Yukseklik);
    move((pencere->width() - Genislik) / 2, (pencere->height() - Yukseklik) / 2);
    FEtiket->setText(mesaj);
    FEtiket->setAlignment(Qt::AlignCenter);
    FEtiket->setWordWrap(true);
    QFont yazi = FEtiket->font();
    yazi.setPointSize(14);
    FEtiket->setFont(yazi);
    QPalette renkler = FEtiket->palette();
    renkler.setColor(QPalette::WindowText, QColor(0, 0, 128));
    FEtiket->setPalette(renkler);
    auto* duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(4, 4, 4, 4);
    duzen->addWidget(FEtiket);
}

QString TPanelFiltreA::Mesaj() const {
    return FEtiket->text();
}

QPushButton* TPanelFiltreA::VazgecEkle() {
    if (FVazgec != nullptr) {
        return FVazgec;
    }
    FIlerleme = new QLabel(this);
    FIlerleme->setObjectName(QStringLiteral("LabelIlerleme"));
    FIlerleme->setAlignment(Qt::AlignCenter);
    FVazgec = new QPushButton(QStringLiteral("Vazgeç"), this);
    FVazgec->setObjectName(QStringLiteral("BtnVazgec"));
    FVazgec->setAutoDefault(false);
    connect(FVazgec, &QPushButton::clicked, this, &TPanelFiltreA::Vazgecildi);
    auto* duzen = static_cast<QVBoxLayout*>(layout());
    duzen->addWidget(FIlerleme);
    duzen->addWidget(FVazgec, 0, Qt::AlignHCenter);

    QWidget* pencere = parentWidget();
    const int yukseklik = Yukseklik + FIlerleme->sizeHint().height() + FVazgec->sizeHint().height() + 8;
    const QPoint orta = pencere->mapToGlobal(QPoint(pencere->width() / 2, pencere->height() / 2));
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setWindowTitle(Mesaj());
    resize(Genislik, yukseklik);
    move(orta - QPoint(Genislik / 2, yukseklik / 2));
    // A window of its own is not disabled with the window below it; the flag it took over as a child goes.
    setEnabled(true);
    show();
    raise();
    activateWindow();
    FVazgec->setFocus(Qt::OtherFocusReason);
    return FVazgec;
}

void TPanelFiltreA::IlerlemeYaz(const QString& metin) {
    if (FIlerleme != nullptr) {
        FIlerleme->setText(metin);
    }
}

QString TPanelFiltreA::Ilerleme() const {
    return FIlerleme != nullptr ? FIlerleme->text() : QString();
}
