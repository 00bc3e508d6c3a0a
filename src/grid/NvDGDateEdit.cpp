#include "grid/NvDGDateEdit.h"

#include "common/SayiBicim.h"

#include <QCalendarWidget>

namespace {

QDate Sifirinci() {
    return GunSayisindanTarih(0).date();
}

} // namespace

TNvDGDateEdit::TNvDGDateEdit(TNVRXDBGrid& grid, QWidget* ebeveyn) : TNvDGTarihTabani<QDateEdit>(grid, ebeveyn) {
    setObjectName(QStringLiteral("NvDGDateEdit"));
    setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    setCalendarPopup(true);
    setMinimumDate(Sifirinci());
    setSpecialValueText(QStringLiteral(" "));
    setLocale(SayiBicim::TurkceYerel());
}

void TNvDGDateEdit::AlandanGoster(const TAlan& alan) {
    const QDateTime deger = alan.AsDateTime();
    setDate(deger.isValid() ? deger.date() : Sifirinci());
}

void TNvDGDateEdit::AlanaYaz(const TAlan& alan) {
    if (date() == Sifirinci()) {
        alan.Clear();
        return;
    }
    // A time stamp keeps its time of day.
    const QDateTime eski = alan.AsDateTime();
    alan.SetAsDateTime(QDateTime(date(), eski.isValid() ? eski.time() : QTime(0, 0)));
}

bool TNvDGDateEdit::TakvimAcik() const {
    return calendarWidget() != nullptr && calendarWidget()->isVisible();
}
