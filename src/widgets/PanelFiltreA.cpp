#include "widgets/PanelFiltreA.h"

#include <QLabel>
#include <QVBoxLayout>

TPanelFiltreA::TPanelFiltreA(const QString& mesaj, QWidget* pencere) : QFrame(pencere), FEtiket(new QLabel(this)) {
    setObjectName(Ad);
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    setLineWidth(2);
    setAutoFillBackground(true);
    resize(300, 74);
    move((pencere->width() - 300) / 2, (pencere->height() - 74) / 2);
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
