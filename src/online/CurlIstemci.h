#pragma once

#include "common/Sonuc.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <atomic>

// Time limits of one client.
struct TCurlSureleri {
    int BaglantiMs = 10000; // connecting, for every protocol
    int FtpOkumaMs = 60000; // FTP: a reply or data that does not come for this long ends the transfer
    int HttpMs = 30000;     // HTTP: one request as a whole, redirects included
};

// The FTP account. The password goes to libcurl only; it is never part of a URL or a text.
struct TFtpHesabi {
    QString Sunucu;
    int Port = 21;
    QString Kullanici; // empty: anonymous login
    QString Sifre;
};

// One field of a multipart/form-data body.
struct TFormAlani {
    QString Ad;
    QString Deger;
};

// The program's one network client, over libcurl: FTP retrieve and HTTP GET and multipart POST. One request at
// a time per client; the calling thread blocks until it ends. Iptal may be called from any other thread while
// the client lives and makes the request in flight fail at once.
//
// Errors come back as TSonuc whose text is libcurl's description of the failure, followed by the server's reply
// where it says more ("Login denied: 530 Login incorrect.", "HTTP response code said error: 404 Not Found").
// A file target is written to a temporary file beside it and replaces the file only after a complete transfer;
// on any failure the file stays as it was.
class TCurlIstemci {
public:
    explicit TCurlIstemci(const TCurlSureleri& sureler = {});
    ~TCurlIstemci();
    TCurlIstemci(const TCurlIstemci&) = delete;
    TCurlIstemci& operator=(const TCurlIstemci&) = delete;

    // Logs in and retrieves uzakDosya from the login directory in active mode (the server connects back) and
    // ASCII type, over IPv4 and without a proxy. The connection is closed afterwards.
    TSonuc FtpIndir(const TFtpHesabi& hesap, const QString& uzakDosya, const QString& hedefDosya);

    // HTTP or HTTPS only. A final status outside 200-299 is a failure, also a redirect that is not followed.
    TSonuc Get(const QString& url, QByteArray& yanit, bool yonlendirmeIzle = true);
    TSonuc GetDosyaya(const QString& url, const QString& hedefDosya, bool yonlendirmeIzle = true);
    // A redirect with 301 or 302 keeps the POST and its body (307 and 308 always do); 303 turns it into a GET.
    TSonuc Post(const QString& url, const QList<TFormAlani>& alanlar, QByteArray& yanit, bool yonlendirmeIzle = true);

    // Thread-safe. Sticky: a request started after it fails at once as aborted.
    void Iptal();
    bool IptalEdildi() const { return FIptal.load(); }

private:
    struct THedef;
    TSonuc Http(const QString& url, const QList<TFormAlani>* alanlar, THedef& hedef, bool yonlendirmeIzle);

    TCurlSureleri FSureler;
    void* FCoklu = nullptr; // the multi handle: it lets Iptal wake a waiting transfer from another thread
    std::atomic<bool> FIptal{false};
};
