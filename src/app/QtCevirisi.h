#pragma once

class QCoreApplication;
class QTranslator;

// Qt's own Turkish texts (qtbase_tr from the system's Qt translations), so that the standard buttons and dialogs
// read "Tamam", "İptal", "Yazdır" whatever language the desktop speaks. Returns the installed translator, owned by
// the application; null when the translation is not installed, and Qt's English texts stay.
QTranslator* QtCevirisiYukle(QCoreApplication& uygulama);
