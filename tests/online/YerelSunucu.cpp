#include "online/YerelSunucu.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcessEnvironment>
#include <QSaveFile>

namespace {

const QString Python = QStringLiteral("/usr/bin/python3");

const char* const HttpBetigi = R"PY(
import base64, json, os, socket, sys, threading, time
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

klasor = sys.argv[1]
kilit = threading.Lock()

def yanitlar():
    try:
        with open(os.path.join(klasor, 'yanitlar.json'), encoding='utf-8') as f:
            return json.load(f)
    except FileNotFoundError:
        return {}

class Isleyici(BaseHTTPRequestHandler):
    protocol_version = 'HTTP/1.1'

    def log_message(self, *args):
        pass

    def isle(self):
        uzunluk = int(self.headers.get('Content-Length') or 0)
        govde = self.rfile.read(uzunluk) if uzunluk else b''
        kayit = {'yontem': self.command, 'yol': self.path, 'tur': self.headers.get('Content-Type', ''),
                 'govde': base64.b64encode(govde).decode()}
        with kilit, open(os.path.join(klasor, 'istekler.jsonl'), 'a', encoding='utf-8') as f:
            f.write(json.dumps(kayit) + '\n')
        y = yanitlar().get(self.path.split('?', 1)[0])
        if y is None:
            y = {'durum': 404, 'govde': base64.b64encode(b'yok').decode()}
        if y.get('beklet'):
            time.sleep(3600)
            return
        veri = base64.b64decode(y.get('govde', ''))
        self.send_response(y.get('durum', 200))
        if y.get('konum'):
            self.send_header('Location', y['konum'])
        self.send_header('Content-Type', y.get('tur', 'text/plain'))
        self.send_header('Content-Length', str(len(veri)))
        self.send_header('Connection', 'close')
        self.end_headers()
        kes = y.get('kes', -1)
        self.close_connection = True
        if kes >= 0:
            self.wfile.write(veri[:kes])
            self.wfile.flush()
            self.connection.shutdown(socket.SHUT_RDWR)
            return
        self.wfile.write(veri)

    do_GET = isle
    do_POST = isle

sunucu = ThreadingHTTPServer(('127.0.0.1', 0), Isleyici)
sunucu.daemon_threads = True
print(sunucu.server_address[1], flush=True)
sunucu.serve_forever()
)PY";

const char* const FtpBetigi = R"PY(
import json, os, sys, time
from pyftpdlib.authorizers import AuthenticationFailed, DummyAuthorizer
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer

klasor, kok, kullanici, sifre = sys.argv[1:5]

def kaydet(dosya, satir):
    with open(os.path.join(klasor, dosya), 'a') as f:
        f.write(satir + '\n')

def davranis(ad):
    try:
        with open(os.path.join(klasor, 'davranis.json'), encoding='utf-8') as f:
            return json.load(f).get(ad)
    except FileNotFoundError:
        return None

class KesenUretici:
    def __init__(self, veri, isleyici, beklet):
        self.veri, self.isleyici, self.beklet = veri, isleyici, beklet

    def more(self):
        # Called again only once the first part has gone out.
        if self.veri:
            veri, self.veri = self.veri, b''
            return veri
        if self.beklet:
            time.sleep(3600)
        self.isleyici.close()
        return b''

# A careless server: the refusal repeats the password it was sent.
class Yetki(DummyAuthorizer):
    def validate_authentication(self, username, password, handler):
        if username != kullanici or password != sifre:
            raise AuthenticationFailed('Login incorrect for %s with %s' % (username, password))

class Isleyici(FTPHandler):
    auth_failed_timeout = 0.05

    def on_connect(self):
        kaydet('baglantilar.log', 'baglanti')

    def pre_process_command(self, line, cmd, arg):
        # Names only: the argument of PASS is the password.
        kaydet('komutlar.log', cmd)
        FTPHandler.pre_process_command(self, line, cmd, arg)

    def ftp_RETR(self, file):
        d = davranis(os.path.basename(file))
        if d is None:
            return FTPHandler.ftp_RETR(self, file)
        try:
            with open(file, 'rb') as f:
                veri = f.read(d['bayt'])
        except OSError as hata:
            self.respond('550 %s.' % hata.strerror)
            return
        self.push_dtp_data(KesenUretici(veri, self, d['tur'] == 'beklet'), isproducer=True, cmd='RETR')
        return file

yetki = Yetki()
yetki.add_user(kullanici, sifre, kok, perm='elr')
Isleyici.authorizer = yetki
sunucu = FTPServer(('127.0.0.1', 0), Isleyici)
print(sunucu.address[1], flush=True)
sunucu.serve_forever()
)PY";

void JsonYaz(const QString& yol, const QJsonDocument& belge) {
    QSaveFile dosya(yol);
    if (dosya.open(QIODevice::WriteOnly)) {
        dosya.write(belge.toJson(QJsonDocument::Compact));
        dosya.commit();
    }
}

QByteArray DosyaIcerigi(const QString& yol) {
    QFile dosya(yol);
    return dosya.open(QIODevice::ReadOnly) ? dosya.readAll() : QByteArray();
}

} // namespace

TYerelSurec::~TYerelSurec() {
    if (FSurec.state() != QProcess::NotRunning) {
        FSurec.kill();
        FSurec.waitForFinished(5000);
    }
}

TSonuc TYerelSurec::Baslat(const QByteArray& betik, const QStringList& argumanlar) {
    if (!FKlasor.isValid()) {
        return TSonuc::Hatali(QStringLiteral("geçici klasör açılamadı"));
    }
    const QString betikYolu = Klasor() + QStringLiteral("sunucu.py");
    QFile dosya(betikYolu);
    if (!dosya.open(QIODevice::WriteOnly) || dosya.write(betik) != betik.size()) {
        return TSonuc::Hatali(QStringLiteral("betik yazılamadı: ") + dosya.errorString());
    }
    dosya.close();

    // Only the system's own modules: no path of another Python may leak in.
    QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
    for (const char* ad : {"PYTHONPATH", "PYTHONHOME", "PYTHONSTARTUP", "PYTHONUSERBASE"}) {
        ortam.remove(QString::fromLatin1(ad));
    }
    FSurec.setProcessEnvironment(ortam);
    // Only the port line comes through the pipe; everything else goes to a file, so no pipe can fill up while a
    // test blocks in a request.
    const QString hataDosyasi = Klasor() + QStringLiteral("stderr.log");
    FSurec.setStandardErrorFile(hataDosyasi);
    FSurec.start(Python, QStringList{QStringLiteral("-u"), betikYolu} + argumanlar);
    const auto hata = [&](const QString& neden) {
        return TSonuc::Hatali(neden + QStringLiteral("\n") + QString::fromUtf8(DosyaIcerigi(hataDosyasi)));
    };
    if (!FSurec.waitForStarted(10000)) {
        return hata(QStringLiteral("%1 başlatılamadı: %2").arg(Python, FSurec.errorString()));
    }
    while (!FSurec.canReadLine()) {
        if (!FSurec.waitForReadyRead(10000)) {
            return hata(QStringLiteral("sunucu portunu bildirmedi"));
        }
    }
    bool sayi = false;
    FPort = quint16(FSurec.readLine().trimmed().toUInt(&sayi));
    if (!sayi || FPort == 0) {
        return hata(QStringLiteral("sunucu geçersiz bir port bildirdi"));
    }
    return TSonuc::Tamam();
}

TSonuc TYerelHttpSunucu::Baslat() {
    return TYerelSurec::Baslat(HttpBetigi, {Klasor()});
}

QString TYerelHttpSunucu::Adres(const QString& yol) const {
    return QStringLiteral("http://127.0.0.1:%1%2").arg(Port()).arg(yol);
}

void TYerelHttpSunucu::Yanitla(const QString& yol, const TYanit& yanit) {
    FYanitlar.insert(yol, yanit);
    QJsonObject tum;
    for (auto it = FYanitlar.cbegin(); it != FYanitlar.cend(); ++it) {
        const TYanit& y = it.value();
        QJsonObject nesne{{QStringLiteral("durum"), y.Durum},
                          {QStringLiteral("govde"), QString::fromLatin1(y.Govde.toBase64())},
                          {QStringLiteral("tur"), QString::fromLatin1(y.Tur)},
                          {QStringLiteral("konum"), y.Konum},
                          {QStringLiteral("beklet"), y.Beklet},
                          {QStringLiteral("kes"), qint64(y.Kes)}};
        tum.insert(it.key(), nesne);
    }
    JsonYaz(Klasor() + QStringLiteral("yanitlar.json"), QJsonDocument(tum));
}

TYerelHttpSunucu::TYanit TYerelHttpSunucu::Metin(const QByteArray& govde, int durum) {
    TYanit y;
    y.Durum = durum;
    y.Govde = govde;
    return y;
}

TYerelHttpSunucu::TYanit TYerelHttpSunucu::Yonlendir(const QString& konum, int durum) {
    TYanit y;
    y.Durum = durum;
    y.Konum = konum;
    return y;
}

TYerelHttpSunucu::TYanit TYerelHttpSunucu::Bekleyen() {
    TYanit y;
    y.Beklet = true;
    return y;
}

QList<TYerelHttpSunucu::TIstek> TYerelHttpSunucu::Istekler() const {
    QList<TIstek> istekler;
    const QList<QByteArray> satirlar = DosyaIcerigi(Klasor() + QStringLiteral("istekler.jsonl")).split('\n');
    for (const QByteArray& satir : satirlar) {
        if (satir.trimmed().isEmpty()) {
            continue;
        }
        const QJsonObject nesne = QJsonDocument::fromJson(satir).object();
        istekler.append({nesne.value(QStringLiteral("yontem")).toString(),
                         nesne.value(QStringLiteral("yol")).toString(), nesne.value(QStringLiteral("tur")).toString(),
                         QByteArray::fromBase64(nesne.value(QStringLiteral("govde")).toString().toLatin1())});
    }
    return istekler;
}

TSonuc TYerelFtpSunucu::Baslat(const QString& kullanici, const QString& sifre) {
    QDir().mkpath(Kok());
    return TYerelSurec::Baslat(FtpBetigi, {Klasor(), Kok(), kullanici, sifre});
}

void TYerelFtpSunucu::DosyaKoy(const QString& ad, const QByteArray& icerik) {
    QDir().mkpath(Kok());
    QFile dosya(Kok() + ad);
    if (dosya.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        dosya.write(icerik);
    }
}

void TYerelFtpSunucu::DosyaSil(const QString& ad) {
    QFile::remove(Kok() + ad);
}

void TYerelFtpSunucu::YaridaKes(const QString& ad, qsizetype bayt) {
    FDavranislar.insert(ad, {QStringLiteral("kes"), bayt});
    DavranisYaz();
}

void TYerelFtpSunucu::Beklet(const QString& ad, qsizetype bayt) {
    FDavranislar.insert(ad, {QStringLiteral("beklet"), bayt});
    DavranisYaz();
}

void TYerelFtpSunucu::DavranisYaz() {
    QJsonObject tum;
    for (auto it = FDavranislar.cbegin(); it != FDavranislar.cend(); ++it) {
        tum.insert(it.key(), QJsonObject{{QStringLiteral("tur"), it.value().first},
                                         {QStringLiteral("bayt"), qint64(it.value().second)}});
    }
    JsonYaz(Klasor() + QStringLiteral("davranis.json"), QJsonDocument(tum));
}

QStringList TYerelFtpSunucu::Komutlar() const {
    return QString::fromLatin1(DosyaIcerigi(Klasor() + QStringLiteral("komutlar.log")))
        .split(u'\n', Qt::SkipEmptyParts);
}

int TYerelFtpSunucu::BaglantiSayisi() const {
    return int(DosyaIcerigi(Klasor() + QStringLiteral("baglantilar.log")).count('\n'));
}
