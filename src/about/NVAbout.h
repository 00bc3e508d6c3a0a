#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class TAboutF;
class TNvGenelCmp;

// The About component: lies on the main window for the whole run; its values are set anew before each Execute,
// which builds the About window, shows it modally and frees it.
class TNVAbout : public QObject {
    Q_OBJECT

public:
    explicit TNVAbout(QObject* parent = nullptr);

    QString Caption;
    QString ProgramName;
    QString ProgramVersion; // the full version text, leading letter included
    QStringList Team;       // extra credits lines; a value, so assigning copies them
    QString UyariMetni;     // shown in the bottom strip; empty shows nothing
    TNvGenelCmp* NvGenelCmp = nullptr;

    void Execute();

    // Tests only: called with the filled window just before it is shown modally. It lets a test look at the
    // window and close it from a queued call instead of blocking on it.
    static inline std::function<void(TAboutF&)> PencereAcildi;
};
