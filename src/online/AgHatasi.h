#pragma once

#include <QString>

// The reasons the online services give the user: one Turkish reason for each kind of failure, with the
// network library's own text as the detail behind it, and the rules that keep the FTP password out of every
// text a server may have echoed.
namespace AgHatasi {

enum class TSinif {
    Baglanamadi,      // nothing listens, or the connection was refused
    SunucuBulunamadi, // the host name does not resolve
    VekilBulunamadi,  // the proxy's host name does not resolve
    GirisReddedildi,
    ZamanAsimi,
    ToplamSure, // the whole transfer took longer than its limit
    Kesildi,    // the transfer was cut short
    DosyaYok,   // the file is not on the server
    Sertifika,  // the server's certificate is not trusted, or TLS could not be set up
    TlsYok,     // the server does not offer the TLS it is required to
    AdresGecersiz,
    SunucuReddetti, // an HTTP error status
    Iptal,
    SinirAsildi, // the reply passed its size limit
    Diger,
};

// The class of a libcurl result code.
TSinif Sinif(int curlKodu);
QString Neden(TSinif sinif);
// "Neden (ayrıntı)", or the reason alone when there is no detail.
QString Metin(TSinif sinif, const QString& ayrinti);

// A server reply line that repeats a PASS command gives the password away whatever else it says: such a line is
// replaced as a whole, keeping only its reply code.
QString SunucuSatiri(const QString& satir);

// Every line of its own that starts with a reply code and echoes PASS replaced as above, and every place where the
// password (or its URL-encoded form) stands as a whole value masked with "***"; the same letters inside another word
// stay, since masking them would both garble the text and tell the password. Case is ignored, because some servers
// change it.
QString SifreyiGizle(const QString& metin, const QString& sifre);

} // namespace AgHatasi
