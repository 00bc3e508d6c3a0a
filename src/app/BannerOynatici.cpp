#include "app/BannerOynatici.h"

// This build has no banner player yet.
QWidget* BannerOynaticiOlustur(QWidget*) {
    return nullptr;
}
