#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QList>
#include <QPainter>

// Banner files made in the test: Qt writes PNG but no GIF, so animated GIFs are put together here.
namespace BannerTestYardim {

inline QByteArray Png(const QImage& resim) {
    QByteArray bayt;
    QBuffer tampon(&bayt);
    tampon.open(QIODevice::WriteOnly);
    resim.save(&tampon, "PNG");
    return bayt;
}

inline QImage DuzRenk(QSize boyut, QColor renk) {
    QImage resim(boyut, QImage::Format_RGB32);
    resim.fill(renk);
    return resim;
}

// An endlessly looping GIF89a with one frame per image, each shown for gecikme hundredths of a second. The
// images may hold at most 256 colours together. The LZW stream restarts its table often enough that every code
// stays 9 bits wide, which any decoder reads.
inline QByteArray Gif(const QList<QImage>& kareler, int gecikme = 2) {
    QList<QRgb> renkler;
    QList<QImage> sekizBit;
    for (const QImage& kare : kareler) {
        const QImage rgb = kare.convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < rgb.height(); ++y)
            for (int x = 0; x < rgb.width(); ++x)
                if (!renkler.contains(rgb.pixel(x, y)) && renkler.size() < 256)
                    renkler.append(rgb.pixel(x, y));
        sekizBit.append(rgb);
    }
    renkler.resize(256, qRgb(0, 0, 0));

    QByteArray gif("GIF89a");
    const auto kelime = [&gif](int n) {
        gif.append(char(n & 0xFF));
        gif.append(char((n >> 8) & 0xFF));
    };
    const QSize boyut = kareler.first().size();
    kelime(boyut.width());
    kelime(boyut.height());
    gif.append(char(0xF7)); // global table of 256 colours
    gif.append(char(0));
    gif.append(char(0));
    for (const QRgb r : renkler) {
        gif.append(char(qRed(r)));
        gif.append(char(qGreen(r)));
        gif.append(char(qBlue(r)));
    }
    gif.append("\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00", 19);

    for (const QImage& kare : sekizBit) {
        gif.append("\x21\xF9\x04\x04", 4);
        kelime(gecikme);
        gif.append("\x00\x00", 2);
        gif.append(char(0x2C));
        kelime(0);
        kelime(0);
        kelime(kare.width());
        kelime(kare.height());
        gif.append(char(0));
        gif.append(char(8)); // minimum code size

        QByteArray akis;
        quint32 tampon = 0;
        int bitler = 0;
        const auto kod = [&](int k) {
            tampon |= quint32(k) << bitler;
            bitler += 9;
            while (bitler >= 8) {
                akis.append(char(tampon & 0xFF));
                tampon >>= 8;
                bitler -= 8;
            }
        };
        int sayac = 0;
        for (int y = 0; y < kare.height(); ++y) {
            for (int x = 0; x < kare.width(); ++x) {
                if (sayac++ % 200 == 0)
                    kod(256); // clear
                kod(int(renkler.indexOf(kare.pixel(x, y))));
            }
        }
        kod(257); // end
        if (bitler > 0)
            akis.append(char(tampon & 0xFF));
        for (qsizetype i = 0; i < akis.size(); i += 255) {
            const QByteArray parca = akis.mid(i, 255);
            gif.append(char(parca.size()));
            gif.append(parca);
        }
        gif.append(char(0));
    }
    gif.append(char(0x3B));
    return gif;
}

// The banner of the screenshot: what a real one might look like, as PNG bytes.
inline QImage OrnekBanner() {
    QImage resim(468, 62, QImage::Format_RGB32);
    QLinearGradient gecis(0, 0, 468, 0);
    gecis.setColorAt(0, QColor(0x14, 0x4E, 0x55));
    gecis.setColorAt(1, QColor(0x3A, 0x9E, 0xA8));
    QPainter p(&resim);
    p.fillRect(resim.rect(), gecis);
    p.setPen(Qt::white);
    QFont yazi(QStringLiteral("DejaVu Sans"));
    yazi.setPixelSize(22);
    yazi.setBold(true);
    p.setFont(yazi);
    p.drawText(QRect(16, 0, 452, 62), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Kelvarin Bordro 2026"));
    yazi.setPixelSize(13);
    yazi.setBold(false);
    p.setFont(yazi);
    p.drawText(QRect(0, 0, 452, 62), Qt::AlignVCenter | Qt::AlignRight, QStringLiteral("yeni sürüm yayında"));
    return resim;
}

} // namespace BannerTestYardim
