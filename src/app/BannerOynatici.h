#pragma once

class QWidget;

// Creates the banner player inside the banner strip. Without a player the factory gives nothing and the
// window opens without the strip.
QWidget* BannerOynaticiOlustur(QWidget* panel);
