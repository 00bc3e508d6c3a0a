#include "grid/NvDGTimeEdit.h"

#include "common/SayiBicim.h"

TNvDGTimeEdit::TNvDGTimeEdit(TNVRXDBGrid& grid, QWidget* ebeveyn) : TNvDGTarihTabani<QTimeEdit>(grid, ebeveyn) {
    setObjectName(QStringLiteral("NvDGTimeEdit"));
    setDisplayFormat(QStringLiteral("HH:mm"));
    setLocale(SayiBicim::TurkceYerel());
}

void TNvDGTimeEdit::AlandanGoster(const TAlan& alan) {
    const QDateTime deger = alan.AsDateTime();
    setTime(deger.isValid() ? deger.time() : QTime(0, 0));
}

void TNvDGTimeEdit::AlanaYaz(const TAlan& alan) {
    // A time stamp keeps its day.
    const QDateTime eski = alan.AsDateTime();
    alan.SetAsDateTime(QDateTime((eski.isValid() ? eski : GunSayisindanTarih(0)).date(), time()));
}
