#pragma once

#include <cmath>
#include <cstdint>

// The forward search for the gross amount that leaves a requested net: starting at the target itself, the trial
// grows by fixed steps chosen from the gap until the estimated net is no longer below the target. The result is
// the first trial of that stepped sequence whose estimate reaches the target.
//
// The fast form reaches the very same trial with fewer estimates. While the gap is above 50 the plain search
// only adds steps of 50, so what matters is where that run ends. When the estimate can rise by at most the rise
// of the gross plus a small slack M (true when every rate is non-negative, no tax rate is above 100 % and the
// premium floor is not above the ceiling: each deduction then never falls as the gross grows, and the tax base
// falls by no more than the premiums rise), a trial with gap G guarantees that the next trials i = 1, 2, ... have
// gaps of at least G - 50 i - M, so every one with G - 50 i - M > 50 would take another step of 50 too. Those
// trials are skipped without being estimated. The sum of steps is exact in a double while every step is a
// multiple of 0.5, so adding 50 n at once gives the same sum as adding 50 n times. Everything else runs as in
// the plain search, so results are bit-identical; a test compares both over many amounts.

struct TAramaSonucu {
    double Brut = 0;
    std::int64_t Deneme = 0; // trials of the plain sequence, skipped ones included
    bool SinirAsildi = false;
};

namespace BrutArama {

inline double Adim(double fark) {
    if (fark > 50)
        return 50;
    if (fark > 40)
        return 40;
    if (fark > 30)
        return 30;
    if (fark > 20)
        return 20;
    if (fark > 10)
        return 10;
    if (fark > 5)
        return 5;
    if (fark > 4)
        return 4;
    if (fark > 3)
        return 3;
    if (fark > 2)
        return 2;
    if (fark > 1)
        return 1;
    if (fark > 0.5)
        return 0.5;
    return 0.01;
}

// Slack of the guarantee: 0.01 for the rounding of the tax, 0.02 for the premiums at the floor and the ceiling,
// and a wide allowance for the rounding errors of the double arithmetic.
inline double Pay(double hedef, double toplam) {
    return 0.1 + 1e-9 * (std::fabs(hedef) + std::fabs(toplam));
}

// tahmin(gross) is the estimated net; hizli may be true only when the estimate satisfies the guarantee above.
// A search that would need more than sinir trials stops with SinirAsildi.
template <class TTahmin> TAramaSonucu Ara(double hedef, TTahmin&& tahmin, bool hizli, std::int64_t sinir) {
    TAramaSonucu sonuc;
    if (hedef == 0) {
        return sonuc;
    }
    double toplam = 0;
    bool yarimKatlari = true; // every step so far a multiple of 0.5, so toplam is exact
    double deneme = hedef;
    double net = tahmin(deneme);
    sonuc.Deneme = 1;
    while (hedef > net) {
        const double fark = hedef - net;
        const double adim = Adim(fark);
        std::int64_t atla = 0;
        if (hizli && adim == 50 && yarimKatlari) {
            const double kat = (fark - 50 - Pay(hedef, toplam)) / 50;
            if (kat > 1) {
                atla = std::int64_t(std::ceil(kat)) - 1;
            }
        }
        if (sonuc.Deneme + atla + 1 > sinir) {
            sonuc.Brut = deneme;
            sonuc.SinirAsildi = true;
            return sonuc;
        }
        if (atla > 0) {
            toplam += 50 * double(atla);
        }
        toplam += adim;
        yarimKatlari = yarimKatlari && adim != 0.01;
        deneme = hedef + toplam;
        net = tahmin(deneme);
        sonuc.Deneme += atla + 1;
    }
    sonuc.Brut = deneme;
    return sonuc;
}

} // namespace BrutArama
