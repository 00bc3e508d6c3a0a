#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

struct blowfish_ctx;

// Blowfish in ECB mode (nettle), and the text form in which the exports encipher cell texts: the UTF-8 bytes
// padded with n bytes of value n (1 to 8, always at least one), enciphered, as Base64.
//
// The key is the password's bytes, any length from 1 byte: the key schedule cycles a short key over its 72
// bytes of subkeys and never reads beyond the 72nd byte, so longer keys are cut there. nettle's blowfish_set_key runs
// that schedule for every length (the published variable-key vectors pin it), not only for the 8 to 56 bytes its header
// names.
class TBlowfish {
public:
    static constexpr qsizetype BlokBoyu = 8;
    static constexpr qsizetype EnUzunAnahtar = 72;

    // An empty key gives a cipher that refuses every call (Gecerli false): nettle must never see one.
    explicit TBlowfish(const QByteArray& anahtar);
    // The password's UTF-8 bytes as key.
    static TBlowfish Sifreden(const QString& sifre);
    ~TBlowfish();
    TBlowfish(TBlowfish&&) noexcept;
    TBlowfish& operator=(TBlowfish&&) noexcept;

    bool Gecerli() const { return FBaglam != nullptr; }

    // Whole 8-byte blocks only; anything else, or an invalid cipher, gives no result.
    std::optional<QByteArray> EcbSifrele(const QByteArray& acik) const;
    std::optional<QByteArray> EcbCoz(const QByteArray& sifreli) const;

    // The export's cell text. Deciphering gives no result for text that is not Base64 of whole blocks or whose
    // padding is not n bytes of value n: the sign of a wrong password in most cases, not in all.
    std::optional<QString> MetinSifrele(const QString& metin) const;
    std::optional<QString> MetinCoz(const QString& sifreli) const;

    static QByteArray Doldur(const QByteArray& bayt);
    static std::optional<QByteArray> DolguyuKaldir(const QByteArray& bayt);

private:
    std::unique_ptr<blowfish_ctx> FBaglam;
};
