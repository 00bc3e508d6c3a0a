#pragma once

#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QWidget>

// A balloon hint: header, information icon and text in a small window that points at a control and goes away
// by itself. The main window owns one; BilgiVer uses it.
class TBalonIpucu : public QWidget {
    Q_OBJECT

public:
    explicit TBalonIpucu(QWidget* sahip = nullptr);
    ~TBalonIpucu() override;

    void Goster(QWidget* kontrol, const QString& baslik, const QString& metin, int sureMs = 5000);
    QString Baslik() const;
    QString Metin() const;

    // The balloon BilgiVer shows; the newest living one.
    static TBalonIpucu* Varsayilan();

protected:
    void paintEvent(QPaintEvent* olay) override;
    void mousePressEvent(QMouseEvent* olay) override;

private:
    QLabel* FSimge;
    QLabel* FBaslik;
    QLabel* FMetin;
    QTimer FZaman;
};
