#include "grid/NvDGCheckBox.h"

#include "grid/NVRXDBGrid.h"
#include "widgets/VeriKaynagi.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QTableView>

TNvDGCheckBox::TNvDGCheckBox(TNVRXDBGrid& grid, QWidget* ebeveyn) : QCheckBox(ebeveyn), FGrid(grid) {
    setObjectName(QStringLiteral("NvDGCheckBox"));
    setAutoFillBackground(true);
    hide();
    move(-1000, 0);
}

void TNvDGCheckBox::SetDataField(TVeriKaynagi* kaynak, const QString& alan) {
    if (FKaynak != kaynak) {
        if (FKaynak != nullptr) {
            disconnect(FKaynak, nullptr, this, nullptr);
        }
        FKaynak = kaynak;
        if (FKaynak != nullptr) {
            connect(FKaynak, &TVeriKaynagi::veriDegisti, this, &TNvDGCheckBox::Yenile);
            connect(FKaynak, &TVeriKaynagi::alanDegisti, this, &TNvDGCheckBox::Yenile);
        }
    }
    FAlan = alan;
    setAccessibleName(alan);
    Yenile();
}

void TNvDGCheckBox::Yenile() {
    if (FKaynak == nullptr || !FKaynak->Tablo().Active()) {
        return;
    }
    const TAlan alan = FKaynak->Tablo().FindField(FAlan);
    if (alan.Gecerli()) {
        const QSignalBlocker sessiz(this);
        setChecked(alan.DataType() == TAlanTipi::Boolean ? alan.AsBoolean() : alan.AsString() == ValueChecked);
    }
}

void TNvDGCheckBox::nextCheckState() {
    if (FKaynak == nullptr || !FKaynak->Tablo().Active()) {
        return;
    }
    TBellekTablo& tablo = FKaynak->Tablo();
    const TAlan alan = tablo.FindField(FAlan);
    if (!alan.Gecerli() || FGrid.ReadOnly()) {
        return;
    }
    const bool yeni = !isChecked();
    if (tablo.State() == TTabloDurumu::Browse) {
        tablo.Edit();
    }
    alan.SetAsString(yeni ? ValueChecked : ValueUnchecked);
    setChecked(yeni);
    const qsizetype ayrac = Caption2.indexOf(u';');
    if (ayrac >= 0) {
        setText(yeni ? Caption2.left(ayrac) : Caption2.mid(ayrac + 1));
    }
}

void TNvDGCheckBox::GrideDon(int tus) {
    QTableView* gorunum = FGrid.Gorunum();
    gorunum->setFocus();
    QKeyEvent basildi(QEvent::KeyPress, tus, Qt::NoModifier);
    QCoreApplication::sendEvent(gorunum, &basildi);
}

bool TNvDGCheckBox::event(QEvent* olay) {
    if (olay->type() == QEvent::KeyPress) {
        // Tab is claimed here before the focus chain takes it.
        switch (static_cast<QKeyEvent*>(olay)->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
            GrideDon(static_cast<QKeyEvent*>(olay)->key());
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Tab:
            GrideDon(Qt::Key_Tab);
            return true;
        case Qt::Key_Left:
        case Qt::Key_Right:
            return true; // the box keeps the focus
        default:
            break;
        }
    }
    return QCheckBox::event(olay);
}
