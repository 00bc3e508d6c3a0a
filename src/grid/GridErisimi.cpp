#include "grid/GridErisimi.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QHeaderView>
#include <QPointer>
#include <QTableView>

namespace {

const char* const GridGorunumu = "kelvarinGridGorunumu";

class TGridTablosu;

// A cell of the table, or a column title (Satir -1). It keeps the model's row and column, so it stays right
// while columns are hidden or shown around it.
class TGridHucresi : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    TGridHucresi(QTableView* gorunum, TGridTablosu* tablo, int satir, int sutun)
        : FGorunum(gorunum), FTablo(tablo), FSatir(satir), FSutun(sutun) {}

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return FSatir < 0 ? QAccessible::ColumnHeader : QAccessible::Cell; }
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType tur) override {
        return tur == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this) : nullptr;
    }

    bool isSelected() const override { return FSatir >= 0 && FGorunum->selectionModel()->isSelected(Indeks()); }
    QList<QAccessibleInterface*> columnHeaderCells() const override;
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override;
    int rowIndex() const override { return FSatir; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override;

private:
    QModelIndex Indeks() const { return FGorunum->model()->index(FSatir, FSutun); }

    QPointer<QTableView> FGorunum;
    TGridTablosu* FTablo;
    int FSatir;
    int FSutun;
};

// The table: its rows are the model's, its columns the shown ones. Cells are made when asked for and kept
// until the model changes.
class TGridTablosu : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit TGridTablosu(QTableView* gorunum) : QAccessibleWidget(gorunum, QAccessible::Table) {}
    ~TGridTablosu() override { Bosalt(); }

    QTableView* Gorunum() const { return static_cast<QTableView*>(widget()); }

    // The model column of shown column c; -1 when there is none.
    int ModelSutunu(int c) const {
        const QAbstractItemModel* m = Gorunum()->model();
        for (int s = 0, gorunen = 0; m != nullptr && s < m->columnCount(); ++s) {
            if (!Gorunum()->isColumnHidden(s) && gorunen++ == c) {
                return s;
            }
        }
        return -1;
    }
    // The shown column of model column s; -1 while it is hidden.
    int GorunenSutun(int s) const {
        if (Gorunum()->isColumnHidden(s)) {
            return -1;
        }
        int c = 0;
        for (int i = 0; i < s; ++i) {
            c += Gorunum()->isColumnHidden(i) ? 0 : 1;
        }
        return c;
    }
    QAccessibleInterface* Hucre(int satir, int modelSutunu) const {
        const QPair<int, int> anahtar{satir, modelSutunu};
        if (const auto i = FHucreler.constFind(anahtar); i != FHucreler.constEnd()) {
            return QAccessible::accessibleInterface(*i);
        }
        auto* hucre = new TGridHucresi(Gorunum(), const_cast<TGridTablosu*>(this), satir, modelSutunu);
        FHucreler.insert(anahtar, QAccessible::registerAccessibleInterface(hucre));
        return hucre;
    }

    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? Gorunum()->accessibleName() : QAccessibleWidget::text(t);
    }
    int childCount() const override { return columnCount() * (rowCount() + 1); }
    QAccessibleInterface* child(int i) const override {
        const int sutunlar = columnCount();
        if (i < 0 || sutunlar == 0 || i >= childCount()) {
            return nullptr;
        }
        return Hucre(i / sutunlar - 1, ModelSutunu(i % sutunlar));
    }
    int indexOfChild(const QAccessibleInterface* cocuk) const override {
        const QAccessibleTableCellInterface* h = const_cast<QAccessibleInterface*>(cocuk)->tableCellInterface();
        if (h == nullptr || h->columnIndex() < 0) {
            return -1;
        }
        return (h->rowIndex() + 1) * columnCount() + h->columnIndex();
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        const QPoint nokta = Gorunum()->viewport()->mapFromGlobal(QPoint(x, y));
        const QModelIndex i = Gorunum()->indexAt(nokta);
        return i.isValid() ? Hucre(i.row(), i.column()) : nullptr;
    }
    void* interface_cast(QAccessible::InterfaceType tur) override {
        return tur == QAccessible::TableInterface ? static_cast<QAccessibleTableInterface*>(this)
                                                  : QAccessibleWidget::interface_cast(tur);
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int satir, int sutun) const override {
        const int s = ModelSutunu(sutun);
        return satir >= 0 && satir < rowCount() && s >= 0 ? Hucre(satir, s) : nullptr;
    }
    int selectedCellCount() const override { return int(selectedCells().size()); }
    QList<QAccessibleInterface*> selectedCells() const override {
        QList<QAccessibleInterface*> hucreler;
        for (const QModelIndex& i : Gorunum()->selectionModel()->selectedIndexes()) {
            if (!Gorunum()->isColumnHidden(i.column())) {
                hucreler << Hucre(i.row(), i.column());
            }
        }
        return hucreler;
    }
    QString columnDescription(int sutun) const override {
        const int s = ModelSutunu(sutun);
        return s >= 0 ? Gorunum()->model()->headerData(s, Qt::Horizontal).toString() : QString();
    }
    QString rowDescription(int satir) const override {
        return Gorunum()->model()->headerData(satir, Qt::Vertical).toString();
    }
    int selectedColumnCount() const override { return int(selectedColumns().size()); }
    int selectedRowCount() const override { return int(selectedRows().size()); }
    int columnCount() const override {
        const QAbstractItemModel* m = Gorunum()->model();
        int sayi = 0;
        for (int s = 0; m != nullptr && s < m->columnCount(); ++s) {
            sayi += Gorunum()->isColumnHidden(s) ? 0 : 1;
        }
        return sayi;
    }
    int rowCount() const override { return Gorunum()->model() != nullptr ? Gorunum()->model()->rowCount() : 0; }
    QList<int> selectedColumns() const override {
        QList<int> sutunlar;
        for (const QModelIndex& i : Gorunum()->selectionModel()->selectedColumns()) {
            if (const int c = GorunenSutun(i.column()); c >= 0) {
                sutunlar << c;
            }
        }
        return sutunlar;
    }
    QList<int> selectedRows() const override {
        QList<int> satirlar;
        for (const QModelIndex& i : Gorunum()->selectionModel()->selectedRows()) {
            satirlar << i.row();
        }
        return satirlar;
    }
    bool isColumnSelected(int sutun) const override { return selectedColumns().contains(sutun); }
    bool isRowSelected(int satir) const override { return selectedRows().contains(satir); }
    // The grids are read by assistive technology, not selected through it.
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override { Bosalt(); }

private:
    void Bosalt() {
        for (const QAccessible::Id id : std::as_const(FHucreler)) {
            QAccessible::deleteAccessibleInterface(id);
        }
        FHucreler.clear();
    }

    mutable QHash<QPair<int, int>, QAccessible::Id> FHucreler;
};

bool TGridHucresi::isValid() const {
    return FGorunum != nullptr && FGorunum->model() != nullptr && FSutun < FGorunum->model()->columnCount() &&
           FSatir < FGorunum->model()->rowCount();
}

QAccessibleInterface* TGridHucresi::parent() const {
    return FTablo;
}

QAccessibleInterface* TGridHucresi::table() const {
    return FTablo;
}

int TGridHucresi::columnIndex() const {
    return FTablo->GorunenSutun(FSutun);
}

QList<QAccessibleInterface*> TGridHucresi::columnHeaderCells() const {
    if (FSatir < 0) {
        return {};
    }
    return {FTablo->Hucre(-1, FSutun)};
}

QString TGridHucresi::text(QAccessible::Text t) const {
    if (t != QAccessible::Name || !isValid()) {
        return {};
    }
    return FSatir < 0 ? FGorunum->model()->headerData(FSutun, Qt::Horizontal).toString() : Indeks().data().toString();
}

QRect TGridHucresi::rect() const {
    if (!isValid()) {
        return {};
    }
    if (FSatir < 0) {
        const QHeaderView* baslik = FGorunum->horizontalHeader();
        const QRect r(baslik->sectionViewportPosition(FSutun), 0, baslik->sectionSize(FSutun), baslik->height());
        return r.translated(baslik->viewport()->mapToGlobal(QPoint(0, 0)));
    }
    return FGorunum->visualRect(Indeks()).translated(FGorunum->viewport()->mapToGlobal(QPoint(0, 0)));
}

QAccessible::State TGridHucresi::state() const {
    QAccessible::State s;
    if (!isValid()) {
        s.invalid = true;
        return s;
    }
    const QRect gorunen(FGorunum->viewport()->mapToGlobal(QPoint(0, 0)), FGorunum->viewport()->size());
    if (FSatir < 0) {
        s.invisible = !FGorunum->horizontalHeader()->isVisible();
        return s;
    }
    s.invisible = !gorunen.intersects(rect());
    s.selectable = true;
    s.focusable = true;
    s.multiSelectable = FGorunum->selectionMode() == QAbstractItemView::MultiSelection;
    s.extSelectable = FGorunum->selectionMode() == QAbstractItemView::ExtendedSelection;
    s.selected = isSelected();
    s.focused = FGorunum->hasFocus() && FGorunum->currentIndex() == Indeks();
    s.readOnly = FGorunum->editTriggers() == QAbstractItemView::NoEditTriggers;
    return s;
}

QAccessibleInterface* Fabrika(const QString& sinif, QObject* nesne) {
    if (sinif == u"QTableView" && nesne != nullptr && nesne->property(GridGorunumu).toBool()) {
        return new TGridTablosu(static_cast<QTableView*>(nesne));
    }
    return nullptr;
}

} // namespace

void GridErisimiKur(QTableView* gorunum) {
    static const bool kuruldu = [] {
        QAccessible::installFactory(&Fabrika);
        return true;
    }();
    Q_UNUSED(kuruldu);
    gorunum->setProperty(GridGorunumu, true);
}
