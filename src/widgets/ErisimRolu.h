#pragma once

#include <QAccessible>

// The role a screen reader is told for every widget of a class, where Qt's own guess is wrong: a plain QWidget
// window reads as a client area and a pop-up as nothing in particular. Registered once per class name (the
// class's meta-object name); later calls for the same name change nothing.
void ErisimRoluAyarla(const char* sinifAdi, QAccessible::Role rol);
