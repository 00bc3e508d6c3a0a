#pragma once

#include <QDialog>
#include <QList>
#include <QStringList>

class QFrame;
class QGraphicsOpacityEffect;
class QLabel;
class QPlainTextEdit;
class QPropertyAnimation;
class QPushButton;
class QTimer;

// The About window: title, version, product picture, the maker's contact block with its links, the warning strip
// and the credits roll. Built, shown and freed by TNVAbout::Execute.
class TAboutF : public QDialog {
    Q_OBJECT

public:
    explicit TAboutF(QWidget* parent = nullptr);

    QLabel* LabelTitle;
    QLabel* LabelVersion;
    QLabel* ImageUrun;
    QLabel* LabelOfis1;
    QLabel* LabelOfis1Tel;
    QLabel* LabelOfis2;
    QLabel* LabelOfis2Tel;
    QLabel* LabelCagriMerkezi;
    QLabel* LabelCagriMerkeziTel;
    QLabel* LabelWeb;
    QLabel* LabelWeb1;
    QLabel* LabelWeb2;
    QLabel* LabelWeb3;
    QLabel* LabelDestek;
    QLabel* LabelMail1;
    QLabel* LabelMail2;
    QLabel* LabelMail3;
    QLabel* LabelMail4;
    QLabel* LabelFaks;
    QLabel* LabelFaksNo;
    QLabel* LabelHaklar;
    QLabel* LabelTescil;
    QLabel* LabelTeam;
    QLabel* ImageMIRALTEK;
    QPushButton* ButtonTamam;
    QLabel* PanelTeam;
    QLabel* PanelUyari;
    QPlainTextEdit* MemoTeam;
    QTimer* TimerTeam;

    // The credits lines, one per line of MemoTeam.
    QStringList TeamSatirlari() const;
    void TeamEkle(const QStringList& satirlar);

    // Starts the credits roll, or ends it when it runs.
    void LabelTeamClick();
    // One step of the roll: the next line, or the end of the roll after the last one.
    void TimerTeamTimer();
    void LabelWebClick(const QLabel* etiket);
    void LabelMailClick(const QLabel* etiket);

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    QLabel* Etiket(const char* ad, const QString& metin, const QRect& yer, Qt::Alignment hiza = Qt::AlignLeft);
    QLabel* BagEtiketi(const char* ad, const QString& metin, const QRect& yer, Qt::Alignment hiza = Qt::AlignLeft);
    QFrame* Cizgi(const char* ad, int y);
    void TeamBitir();

    QList<QLabel*> FWebEtiketleri;
    QList<QLabel*> FPostaEtiketleri;
    QGraphicsOpacityEffect* FTeamSaydamlik;
    QPropertyAnimation* FTeamBelirme;
    int FTeamSatiri = 0; // the next credits line to show
};
