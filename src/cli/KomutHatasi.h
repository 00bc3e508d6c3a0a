#pragma once

#include <QString>
#include <QStringView>

// A failure the user is told about in one line; the exit code is 2.
struct EKomutHatasi {
    QString Mesaj;
};

// A text from the input as a message shows it: control characters as escapes and a long text cut, so that the
// message stays one line and nothing in it reaches the terminal as a command.
QString HataMetni(QStringView metin);
