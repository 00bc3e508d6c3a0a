#pragma once

#include <QCheckBox>
#include <QPointer>

class TNVRXDBGrid;
class TVeriKaynagi;

// The grid's in-grid check box for the fields of its BoolControlsList: laid over the focused cell, bound to that
// cell's field. Up and Down give the key back to the grid, Enter and Tab move the grid to the next column.
class TNvDGCheckBox : public QCheckBox {
    Q_OBJECT

public:
    TNvDGCheckBox(TNVRXDBGrid& grid, QWidget* ebeveyn);

    // Checked caption ";" unchecked caption; the part that fits the state is shown after a click.
    QString Caption2;
    QString ValueChecked = QStringLiteral("True");
    QString ValueUnchecked = QStringLiteral("False");

    void SetDataField(TVeriKaynagi* kaynak, const QString& alan);
    QString DataField() const { return FAlan; }
    // Shows the field's value of the current record.
    void Yenile();

protected:
    bool event(QEvent* olay) override;
    void nextCheckState() override;

private:
    void GrideDon(int tus); // focus back to the grid, which then gets the key

    TNVRXDBGrid& FGrid;
    QPointer<TVeriKaynagi> FKaynak;
    QString FAlan;
};
