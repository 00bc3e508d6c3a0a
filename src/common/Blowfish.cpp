#include "common/Blowfish.h"

#include <nettle/blowfish.h>

TBlowfish::TBlowfish(const QByteArray& anahtar) {
    if (anahtar.isEmpty()) {
        return;
    }
    const QByteArray kullanilan = anahtar.first(std::min(anahtar.size(), EnUzunAnahtar));
    FBaglam = std::make_unique<blowfish_ctx>();
    // A weak key (repeated S-box entries) is still a working key; a password has to work whatever it is.
    blowfish_set_key(FBaglam.get(), size_t(kullanilan.size()), reinterpret_cast<const uint8_t*>(kullanilan.data()));
}

TBlowfish TBlowfish::Sifreden(const QString& sifre) {
    return TBlowfish(sifre.toUtf8());
}

TBlowfish::~TBlowfish() = default;
TBlowfish::TBlowfish(TBlowfish&&) noexcept = default;
TBlowfish& TBlowfish::operator=(TBlowfish&&) noexcept = default;

std::optional<QByteArray> TBlowfish::EcbSifrele(const QByteArray& acik) const {
    if (!Gecerli() || acik.size() % BlokBoyu != 0) {
        return std::nullopt;
    }
    QByteArray sonuc(acik.size(), Qt::Uninitialized);
    // ECB: nettle takes any number of whole blocks and treats each on its own.
    blowfish_encrypt(FBaglam.get(), size_t(acik.size()), reinterpret_cast<uint8_t*>(sonuc.data()),
                     reinterpret_cast<const uint8_t*>(acik.constData()));
    return sonuc;
}

std::optional<QByteArray> TBlowfish::EcbCoz(const QByteArray& sifreli) const {
    if (!Gecerli() || sifreli.size() % BlokBoyu != 0) {
        return std::nullopt;
    }
    QByteArray sonuc(sifreli.size(), Qt::Uninitialized);
    blowfish_decrypt(FBaglam.get(), size_t(sifreli.size()), reinterpret_cast<uint8_t*>(sonuc.data()),
                     reinterpret_cast<const uint8_t*>(sifreli.constData()));
    return sonuc;
}

QByteArray TBlowfish::Doldur(const QByteArray& bayt) {
    const qsizetype n = BlokBoyu - bayt.size() % BlokBoyu;
    return bayt + QByteArray(n, char(n));
}

std::optional<QByteArray> TBlowfish::DolguyuKaldir(const QByteArray& bayt) {
    if (bayt.isEmpty() || bayt.size() % BlokBoyu != 0) {
        return std::nullopt;
    }
    const auto n = qsizetype(static_cast<unsigned char>(bayt.back()));
    if (n < 1 || n > BlokBoyu) {
        return std::nullopt;
    }
    for (qsizetype i = bayt.size() - n; i < bayt.size(); ++i) {
        if (qsizetype(static_cast<unsigned char>(bayt[i])) != n) {
            return std::nullopt;
        }
    }
    return bayt.first(bayt.size() - n);
}

std::optional<QString> TBlowfish::MetinSifrele(const QString& metin) const {
    const std::optional<QByteArray> sifreli = EcbSifrele(Doldur(metin.toUtf8()));
    if (!sifreli) {
        return std::nullopt;
    }
    return QString::fromLatin1(sifreli->toBase64());
}

std::optional<QString> TBlowfish::MetinCoz(const QString& sifreli) const {
    const QByteArray::FromBase64Result cozulen =
        QByteArray::fromBase64Encoding(sifreli.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!cozulen) {
        return std::nullopt;
    }
    const std::optional<QByteArray> acik = EcbCoz(*cozulen);
    if (!acik) {
        return std::nullopt;
    }
    const std::optional<QByteArray> metin = DolguyuKaldir(*acik);
    if (!metin) {
        return std::nullopt;
    }
    return QString::fromUtf8(*metin);
}
