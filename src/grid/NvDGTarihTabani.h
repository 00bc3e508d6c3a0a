#pragma once

#include "grid/NVRXDBGrid.h"
#include "widgets/VeriKaynagi.h"

#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QKeyEvent>
#include <QPointer>
#include <QTableView>

// What the grid's date and time editors share: the bound field, the value shown from it and written back, and
// the keys that return to the grid. TTaban is QDateEdit or QTimeEdit; the two editors differ only in how a
// value goes into and out of the field.
template <class TTaban> class TNvDGTarihTabani : public TTaban {
public:
    TNvDGTarihTabani(TNVRXDBGrid& grid, QWidget* ebeveyn) : TTaban(ebeveyn), FGrid(grid) {
        this->setAutoFillBackground(true);
        this->setFrame(false);
        this->setButtonSymbols(QAbstractSpinBox::NoButtons);
        this->hide();
        this->move(-1000, 0);
        QObject::connect(this, &QDateTimeEdit::dateTimeChanged, this, [this] { KullaniciDegistirdi(); });
    }

    void SetDataField(TVeriKaynagi* kaynak, const QString& alan) {
        if (FKaynak != kaynak) {
            if (FKaynak != nullptr) {
                QObject::disconnect(FKaynak, nullptr, this, nullptr);
            }
            FKaynak = kaynak;
            if (FKaynak != nullptr) {
                QObject::connect(FKaynak, &TVeriKaynagi::veriDegisti, this, [this] {
                    if (!FEditBasliyor) {
                        Yenile();
                    }
                });
                QObject::connect(FKaynak, &TVeriKaynagi::alanDegisti, this, [this](int alanNo) {
                    if (!FDegisti && alanNo == Alan().Index()) {
                        Yenile();
                    }
                });
                // Every Post asks the editors for what they hold first.
                QObject::connect(FKaynak, &TVeriKaynagi::kaydiGuncelle, this, [this] { Yaz(); });
            }
        }
        if (FAlanAdi != alan) {
            FAlanAdi = alan;
            Yenile();
        }
        this->setAccessibleName(alan);
    }
    QString DataField() const { return FAlanAdi; }

    // Shows the field's value of the current record and forgets what was typed.
    void Yenile() {
        const TAlan alan = Alan();
        FYenileniyor = true;
        if (alan.Gecerli()) {
            AlandanGoster(alan);
        }
        FYenileniyor = false;
        FDegisti = false;
    }

    // A changed value goes into the field, but only while the table is being edited or inserted.
    void Yaz() {
        const TAlan alan = Alan();
        if (!FDegisti || !alan.Gecerli()) {
            return;
        }
        const TTabloDurumu durum = alan.Tablo()->State();
        if (durum != TTabloDurumu::Edit && durum != TTabloDurumu::Insert) {
            return;
        }
        FDegisti = false;
        AlanaYaz(alan);
    }

    bool Degisti() const { return FDegisti; }

protected:
    virtual void AlandanGoster(const TAlan& alan) = 0;
    virtual void AlanaYaz(const TAlan& alan) = 0;
    virtual bool TakvimAcik() const { return false; }

    TAlan Alan() const {
        if (FKaynak == nullptr || !FKaynak->Tablo().Active() || FAlanAdi.isEmpty()) {
            return {};
        }
        return FKaynak->Tablo().FindField(FAlanAdi);
    }

    bool event(QEvent* olay) override {
        if (olay->type() == QEvent::KeyPress) {
            // Tab is claimed here, before the editor's own section moves and the focus chain take it.
            const int tus = static_cast<QKeyEvent*>(olay)->key();
            switch (tus) {
            case Qt::Key_Up:
            case Qt::Key_Down:
                GrideDon(tus);
                return true;
            case Qt::Key_Return:
            case Qt::Key_Enter:
                if (TakvimAcik()) {
                    break;
                }
                GrideDon(Qt::Key_Tab);
                return true;
            case Qt::Key_Tab:
                GrideDon(Qt::Key_Tab);
                return true;
            default:
                break;
            }
        }
        return TTaban::event(olay);
    }

    void focusOutEvent(QFocusEvent* olay) override {
        TTaban::focusOutEvent(olay);
        Yaz();
    }

private:
    void KullaniciDegistirdi() {
        if (FYenileniyor) {
            return;
        }
        const TAlan alan = Alan();
        if (!alan.Gecerli() || FGrid.ReadOnly()) {
            return;
        }
        // Changing the value starts editing the record, as every bound editor does; what Edit tells the
        // data source must not put the old value back.
        if (alan.Tablo()->State() == TTabloDurumu::Browse) {
            FEditBasliyor = true;
            alan.Tablo()->Edit();
            FEditBasliyor = false;
        }
        FDegisti = true;
    }

    // The typed text is taken and written, then the grid gets the focus and the key.
    void GrideDon(int tus) {
        this->interpretText();
        Yaz();
        QTableView* gorunum = FGrid.Gorunum();
        gorunum->setFocus();
        QKeyEvent basildi(QEvent::KeyPress, tus, Qt::NoModifier);
        QCoreApplication::sendEvent(gorunum, &basildi);
    }

    TNVRXDBGrid& FGrid;
    QPointer<TVeriKaynagi> FKaynak;
    QString FAlanAdi;
    bool FDegisti = false;
    bool FYenileniyor = false;
    bool FEditBasliyor = false;
};
