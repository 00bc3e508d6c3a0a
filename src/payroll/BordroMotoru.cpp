#include "payroll/BordroMotoru.h"

#include "common/SayiBicim.h"
#include "payroll/Yuvarlama.h"

#include <array>
#include <cmath>
#include <limits>
#include <vector>

namespace {

// Min and Max: the first argument wins only when it is strictly smaller (larger); on a tie the second does.
double Kucuk(double a, double b) {
    return a < b ? a : b;
}
double Buyuk(double a, double b) {
    return a > b ? a : b;
}

bool Evet(const TAlan& bayrak) {
    return bayrak.AsString() == u"1";
}

bool Aralikta(double deger, double alt, double ust) {
    return deger >= alt && deger <= ust;
}

const std::array<const char*, 12> AyAdlari = {"Ocak",   "Şubat",   "Mart",  "Nisan", "Mayıs", "Haziran",
                                              "Temmuz", "Ağustos", "Eylül", "Ekim",  "Kasım", "Aralık"};

// Which search of the month reached its bound, for the message.
struct EAyAramaSiniri {
    int Ay;
    const char* Tutar;
    double Hedef;
};

} // namespace

TBordroMotoru::TBordroMotoru(TBordroTablolari& tablolar) : T(tablolar) {}

double TBordroMotoru::GelirVergisiHesapla(double matrah, double kumulatif) const {
    const std::array<const TAlan*, 7> sinirAlanlari = {
        &T.YsAyar_TMTS_TUTAR1, &T.YsAyar_TMTS_TUTAR2, &T.YsAyar_TMTS_TUTAR3, &T.YsAyar_TMTS_TUTAR4,
        &T.YsAyar_TMTS_TUTAR5, &T.YsAyar_TMTS_TUTAR6, &T.YsAyar_TMTS_TUTAR7};
    const std::array<const TAlan*, 7> oranAlanlari = {&T.YsAyar_TMTS_ORAN1, &T.YsAyar_TMTS_ORAN2, &T.YsAyar_TMTS_ORAN3,
                                                      &T.YsAyar_TMTS_ORAN4, &T.YsAyar_TMTS_ORAN5, &T.YsAyar_TMTS_ORAN6,
                                                      &T.YsAyar_TMTS_ORAN7};
    // The limits with an empty one on either side: bracket k reads its own, the one below and the one above.
    std::array<double, 9> sinir{};
    for (size_t k = 0; k < 7; ++k) {
        sinir[k + 1] = sinirAlanlari[k]->AsFloat();
    }
    double kalan = matrah;
    double vergi = 0;
    for (size_t k = 0; k < 7; ++k) {
        const double ust = sinir[k + 1];
        const double alt = sinir[k];
        const double sonraki = sinir[k + 2];
        if (!(kalan > 0 && ust > kumulatif)) {
            continue;
        }
        double dilim;
        if (sonraki <= 0) {
            dilim = kalan; // the open top bracket
        } else if (alt < kumulatif) {
            dilim = Kucuk(kalan, ust - kumulatif); // partly used up by earlier months
        } else {
            dilim = Kucuk(kalan, ust - alt);
        }
        if (dilim > 0) {
            vergi = vergi + oranAlanlari[k]->AsFloat() * (dilim / 100);
            kalan = kalan - dilim;
        }
    }
    return Yuvarla(vergi, OndalikHane, 0);
}

bool TBordroMotoru::CirakGrubu(const QString& ad) {
    return ad == u"ÇIRAK" || ad == u"16 YŞ.KÇ.İŞÇİ" || ad == u"16 YŞ.KÇ.ÇRK.";
}

double TBordroMotoru::IsciPrimOrani() const {
    return T.SigGrup_TISCI_YASLILIK_ORANI.AsFloat() + T.SigGrup_TISCI_GENSAGLIK_ORANI.AsFloat() +
           T.SigGrup_TISCI_SGDP_ORANI.AsFloat();
}

double TBordroMotoru::BruttenNete(double brut, const TMaasParametreleri& p) const {
    if (p.Gun <= 0) {
        return 0;
    }
    const double taban = T.YsAyar_TMATRAH_TABAN.AsFloat();
    const double tavan = T.YsAyar_TMATRAH_TAVAN.AsFloat();
    double matrah;
    if (!CirakGrubu(T.Pers_TPERSONEL_GRUBU.AsString())) {
        const double gunluk = brut / p.Gun;
        if (gunluk <= taban / 30) {
            matrah = taban / 30 * p.Gun;
        } else if (gunluk < tavan / 30) {
            matrah = brut;
        } else {
            matrah = tavan / 30 * p.Gun;
        }
    } else {
        matrah = brut;
    }
    const double prim = Yuvarla((matrah / 100) * IsciPrimOrani());
    const double issizlik = Yuvarla(T.SigGrup_TISCI_ISSIZLIK_ORANI.AsFloat() * (matrah / 100));
    double vergi = Evet(T.SigGrup_TKES_GLVR) ? GelirVergisiHesapla(brut - prim - issizlik - p.Indirim, p.Kumulatif) : 0;
    double damga = Evet(T.SigGrup_TKES_DM) ? Yuvarla(T.YsAyar_TDMVR_ORANI.AsFloat() * (brut / 1000)) : 0;
    if (p.Istisna) {
        vergi = vergi - Kucuk(p.VergiIstisnasi, vergi);
        damga = damga - Kucuk(p.DamgaIstisnasi, damga);
    }
    return brut - (prim + issizlik + vergi + damga);
}

double TBordroMotoru::EkOdemeBruttenNete(double brut, const TEkOdemeParametreleri& p) const {
    const double tavanTutari = Yuvarla(T.YsAyar_TMATRAH_TAVAN.AsFloat() / 30) * p.Gun;
    const double toplam = p.OncekiMatrah + brut;
    const double sinirli = Kucuk(toplam, tavanTutari);
    double kisim = sinirli - p.OncekiMatrah;
    if (!(kisim > 0)) {
        kisim = 0;
    }
    const double prim = p.Prim ? Yuvarla((kisim / 100) * IsciPrimOrani()) : 0;
    const double issizlik = p.Issizlik ? Yuvarla(T.SigGrup_TISCI_ISSIZLIK_ORANI.AsFloat() * (kisim / 100)) : 0;
    double vergi = p.Vergi ? GelirVergisiHesapla(brut - prim - issizlik, p.Kumulatif) : 0;
    double damga = p.Damga ? Yuvarla(T.YsAyar_TDMVR_ORANI.AsFloat() * (brut / 1000)) : 0;
    if (p.Istisna) {
        vergi = vergi - Kucuk(p.VergiIstisnasi, vergi);
        damga = damga - Kucuk(p.DamgaIstisnasi, damga);
    }
    return brut - (prim + issizlik + vergi + damga);
}

// The fast search needs an estimate that never rises by more than the gross plus a little (see BrutArama.h):
// non-negative rates, no tax rate above 100 %, a premium floor not above the ceiling, finite constants.
bool TBordroMotoru::HizliAramaUygun(bool cirak) const {
    if (!HizliArama) {
        return false;
    }
    const TAlan* oranlar[] = {&T.YsAyar_TMTS_ORAN1, &T.YsAyar_TMTS_ORAN2, &T.YsAyar_TMTS_ORAN3, &T.YsAyar_TMTS_ORAN4,
                              &T.YsAyar_TMTS_ORAN5, &T.YsAyar_TMTS_ORAN6, &T.YsAyar_TMTS_ORAN7};
    for (const TAlan* oran : oranlar) {
        if (!Aralikta(oran->AsFloat(), 0, 100)) {
            return false;
        }
    }
    const TAlan* sinirlar[] = {&T.YsAyar_TMTS_TUTAR1, &T.YsAyar_TMTS_TUTAR2, &T.YsAyar_TMTS_TUTAR3,
                               &T.YsAyar_TMTS_TUTAR4, &T.YsAyar_TMTS_TUTAR5, &T.YsAyar_TMTS_TUTAR6,
                               &T.YsAyar_TMTS_TUTAR7};
    for (const TAlan* sinir : sinirlar) {
        if (!std::isfinite(sinir->AsFloat())) {
            return false;
        }
    }
    const double taban = T.YsAyar_TMATRAH_TABAN.AsFloat();
    const double tavan = T.YsAyar_TMATRAH_TAVAN.AsFloat();
    const double sinirsiz = std::numeric_limits<double>::max();
    return Aralikta(IsciPrimOrani(), 0, sinirsiz) && Aralikta(T.SigGrup_TISCI_ISSIZLIK_ORANI.AsFloat(), 0, sinirsiz) &&
           Aralikta(T.YsAyar_TDMVR_ORANI.AsFloat(), 0, sinirsiz) && std::isfinite(taban) && std::isfinite(tavan) &&
           (cirak || taban <= tavan);
}

template <class TTahmin> double TBordroMotoru::Ara(double hedef, TTahmin&& tahmin, bool hizli) {
    const TAramaSonucu sonuc = BrutArama::Ara(hedef, tahmin, hizli, AramaSiniri);
    SonDeneme = sonuc.Deneme;
    if (sonuc.SinirAsildi) {
        throw EAramaSiniri{hedef};
    }
    return sonuc.Brut;
}

double TBordroMotoru::NettenBrute(double hedef, int gun, double indirim, double kumulatif) {
    SonDeneme = 0;
    if (gun == 0 || hedef == 0) {
        return 0;
    }
    const TMaasParametreleri p{gun, indirim, kumulatif, AyIstisnasi, AuVergisi, AuDamgasi};
    const bool hizli = gun > 0 && HizliAramaUygun(CirakGrubu(T.Pers_TPERSONEL_GRUBU.AsString()));
    return Ara(
        hedef, [&](double brut) { return BruttenNete(brut, p); }, hizli);
}

double TBordroMotoru::EkOdemeNettenBrute(double hedef, int gun, bool prim, bool issizlik, bool vergi, bool damga,
                                         double oncekiMatrah, double kumulatif) {
    SonDeneme = 0;
    if (gun == 0 || hedef == 0) {
        return 0;
    }
    // An extra payment uses what the month has left of its exemptions.
    const TEkOdemeParametreleri p{gun,
                                  prim,
                                  issizlik,
                                  vergi,
                                  damga,
                                  oncekiMatrah,
                                  kumulatif,
                                  AyIstisnasi,
                                  AuVergisi - T.Bordro_TGV_ISTISNASI.AsFloat(),
                                  AuDamgasi - T.Bordro_TDMVR_ISTISNASI.AsFloat()};
    // The extra payment has no floor, so the floor's place does not matter to the guarantee.
    const bool hizli = HizliAramaUygun(true);
    return Ara(
        hedef, [&](double brut) { return EkOdemeBruttenNete(brut, p); }, hizli);
}

double TBordroMotoru::AgiHesapla() const {
    if (!T.Pers_TAGI.AsBoolean()) {
        return 0;
    }
    const double prim = Yuvarla(IsciPrimOrani() * (OcakTabani / 100));
    const double issizlik = Yuvarla(T.SigGrup_TISCI_ISSIZLIK_ORANI.AsFloat() * (OcakTabani / 100));
    double yuzde = 50;
    if (T.Pers_TES_AGI.AsBoolean()) {
        yuzde += 10;
    }
    const int cocuk = T.Pers_TCOCUK_AGI.AsInteger();
    if (cocuk > 2) {
        yuzde += 15 + (cocuk - 2) * 5;
    } else {
        yuzde += cocuk * 7.5;
    }
    const double matrah = Yuvarla((YillikTaban / 100) * yuzde);
    const double oran1 = T.YsAyar_TMTS_ORAN1.AsFloat();
    const double aylik = Yuvarla(oran1 * (matrah / 100) / 12);
    const double sinir = oran1 * ((OcakTabani - prim - issizlik) / 100);
    return Kucuk(aylik, sinir);
}

// The stamp duty the employee pays: the rounded duty less the minimum wage's where the period exempts it.
double TBordroMotoru::OdenecekDamga() const {
    const double damga = Yuvarla(T.Bordro_TDMVR_KESINTISI.AsFloat());
    return AyIstisnasi ? damga - T.Bordro_TDMVR_ISTISNASI.AsFloat() : damga;
}

void TBordroMotoru::AsgariUcretIstisnasiHesapla() {
    AyIstisnasi = T.YsAyar_TAU_ISTISNASI.AsInteger() == 1;
    AuMatrahi = AuVergisi = AuDamgasi = 0;
    if (!AyIstisnasi) {
        return;
    }
    const double asgari = T.YsAyar_TMATRAH_TABAN.AsFloat();
    AuMatrahi = asgari - Yuvarla(asgari * T.YsAyar_TAU_ISCI_PRIM_ORANI.AsFloat() / 100) -
                Yuvarla(asgari * T.YsAyar_TAU_ISSIZLIK_ORANI.AsFloat() / 100);
    AuVergisi = GelirVergisiHesapla(AuMatrahi, T.Pers_TBIRIKMIS_AU_MATRAHI.AsFloat());
    AuDamgasi = Yuvarla(asgari * T.YsAyar_TDMVR_ORANI.AsFloat() / 1000);
}

void TBordroMotoru::AylikSatirHesapla() {
    const double aylikBrut = T.Bordro_TAYLIKBRUT_UCRETI.AsFloat();
    const double primTutari = T.Bordro_TPRIM_TUTARI.AsFloat();
    const double ikramiye = T.Bordro_TIKRAMIYE_TUTARI.AsFloat();
    const double harcirah = T.Bordro_THARCIRAH_TUTARI.AsFloat();

    T.Bordro_TBRUT_UCRET.SetAsFloat(aylikBrut + primTutari + ikramiye + harcirah);
    // The travel allowance bears no premium.
    const double primBrutu = Yuvarla(aylikBrut + primTutari + ikramiye);
    T.Bordro_TSSK_PRIM_MATRAHI.SetAsFloat(
        Kucuk(T.YsAyar_TMATRAH_TAVAN.AsFloat(), Buyuk(primBrutu, T.YsAyar_TMATRAH_TABAN.AsFloat())));
    AyPrimMatrahi = T.Bordro_TSSK_PRIM_MATRAHI.AsFloat();

    const double isciOrani = IsciPrimOrani();
    if (isciOrani > 0) {
        T.Bordro_TSSK_PRIMI.SetAsFloat(isciOrani * (AyPrimMatrahi / 100));
    }
    const double issizlikOrani = T.SigGrup_TISCI_ISSIZLIK_ORANI.AsFloat();
    if (issizlikOrani > 0) {
        T.Bordro_TSSK_ISSIZLIK_PRIMI.SetAsFloat(issizlikOrani * (AyPrimMatrahi / 100));
    }
    T.Bordro_TGV_INDIRIMI.SetAsFloat(T.Bordro_TSAKATLIK_INDIRIMI.AsFloat() + T.Bordro_TOZEL_SIGORTA.AsFloat() +
                                     T.Bordro_TBIREYSEL_EMEKLILIK.AsFloat());

    const double sskPrimi = Yuvarla(T.Bordro_TSSK_PRIMI.AsFloat());
    const double sskIssizlik = Yuvarla(T.Bordro_TSSK_ISSIZLIK_PRIMI.AsFloat());
    AyVergiMatrahi = aylikBrut + ikramiye + primTutari - (sskPrimi + sskIssizlik + T.Bordro_TGV_INDIRIMI.AsFloat());
    if (AyVergiMatrahi < 0) {
        AyVergiMatrahi = 0;
    }
    T.Bordro_TGV_MATRAHI.SetAsFloat(AyVergiMatrahi);

    if (Evet(T.SigGrup_TKES_GLVR)) {
        T.Bordro_TGV_KESINTISI.SetAsFloat(
            GelirVergisiHesapla(T.Bordro_TGV_MATRAHI.AsFloat(), T.Pers_TBIRIKMIS_GV_SON.AsFloat()));
        if (AyIstisnasi) {
            // The minimum wage's own tax is not paid; there is no allowance in such a period.
            const double gelirVergisi = T.Bordro_TGV_KESINTISI.AsFloat();
            T.Bordro_TGV_ISTISNASI.SetAsFloat(Kucuk(AuVergisi, gelirVergisi));
            T.Bordro_TGV_KESINTISI_2.SetAsFloat(gelirVergisi - T.Bordro_TGV_ISTISNASI.AsFloat());
        } else {
            const double odenecek = T.Bordro_TGV_KESINTISI.AsFloat() - T.Bordro_TAGI_TUTARI.AsFloat();
            T.Bordro_TGV_KESINTISI_2.SetAsFloat(odenecek > 0 ? odenecek : 0);
        }
    }
    if (Evet(T.SigGrup_TKES_DM)) {
        T.Bordro_TDMVR_MATRAHI.SetAsFloat(aylikBrut + ikramiye + harcirah + primTutari);
        T.Bordro_TDMVR_KESINTISI.SetAsFloat(T.Bordro_TDMVR_MATRAHI.AsFloat() / 1000 * T.YsAyar_TDMVR_ORANI.AsFloat());
        if (AyIstisnasi) {
            T.Bordro_TDMVR_ISTISNASI.SetAsFloat(Kucuk(AuDamgasi, Yuvarla(T.Bordro_TDMVR_KESINTISI.AsFloat())));
        }
    }
    T.Bordro_TKESINTILER_TOPLAMI.SetAsFloat(sskPrimi + sskIssizlik + T.Bordro_TGV_KESINTISI_2.AsFloat() +
                                            OdenecekDamga());
    T.Bordro_TNET_ODENEN.SetAsFloat(T.Bordro_TBRUT_UCRET.AsFloat() - T.Bordro_TKESINTILER_TOPLAMI.AsFloat());
}

void TBordroMotoru::OzelSigortaBesHesapla() {
    const double brut = T.Bordro_TBRUT_UCRET.AsFloat();
    const double sigorta = Kucuk(T.Pers_THAYAT_SIGORTASI.AsFloat(), brut / 100 * 5);
    T.Bordro_TOZEL_SIGORTA.SetAsFloat(Yuvarla(Kucuk(sigorta, YillikTaban - T.Pers_TBIRIKMIS_OZEL_SIG.AsFloat())));
    double pay = brut / 100 * 10 - T.Bordro_TOZEL_SIGORTA.AsFloat();
    if (!(pay > 0)) {
        pay = 0;
    }
    const double emeklilik = Kucuk(T.Pers_TBIREYSEL_EMEKLILIK.AsFloat(), pay);
    // No lower bound: insurance after the joint yearly amount is used up takes earlier pension back.
    T.Bordro_TBIREYSEL_EMEKLILIK.SetAsFloat(
        Yuvarla(Kucuk(emeklilik, YillikTaban - (T.Pers_TBIRIKMIS_BES.AsFloat() + T.Pers_TBIRIKMIS_OZEL_SIG.AsFloat() +
                                                T.Bordro_TOZEL_SIGORTA.AsFloat()))));
}

void TBordroMotoru::IsverenPayiHesapla() {
    const double matrah = T.Bordro_TSSK_PRIM_MATRAHI.AsFloat();
    double toplam = 0;
    if (Evet(T.SigGrup_TKES_ISKAZALARI)) {
        toplam += matrah / 100 * T.YsAyar_TISYERI_KES_ORANI.AsFloat();
    }
    toplam += matrah / 100 * (T.SigGrup_TISCI_SGDP_ORANI.AsFloat() + T.SigGrup_TISV_SGDP_ORANI.AsFloat());
    toplam += matrah / 100 * (T.SigGrup_TISCI_GENSAGLIK_ORANI.AsFloat() + T.SigGrup_TISV_GENSAGLIK_ORANI.AsFloat());
    toplam += matrah / 100 * (T.SigGrup_TISCI_YASLILIK_ORANI.AsFloat() + T.SigGrup_TISV_YASLILIK_ORANI.AsFloat());
    // The employee's rounding difference falls to the employer.
    T.Bordro_TSSK_PRIMI_ISVEREN.SetAsFloat(toplam - Yuvarla(T.Bordro_TSSK_PRIMI.AsFloat()));
    T.Bordro_TSSK_ISSIZLIK_ISVEREN.SetAsFloat(matrah / 100 * T.SigGrup_TISV_ISSIZLIK_ORANI.AsFloat());
    if (T.Pers_TISV_INDIRIMI.AsBoolean()) {
        T.Bordro_TISV_5510_INDIRIMI.SetAsFloat(Yuvarla(matrah / 100 * T.SigGrup_TISV_5510IND_ORANI.AsFloat()));
    }
}

void TBordroMotoru::IsvereneMaliyetHesapla() {
    T.Bordro_TISVERENE_MALIYET.SetAsFloat(
        Yuvarla(T.Bordro_TNET_ODENEN.AsFloat()) + Yuvarla(T.Bordro_TSSK_PRIMI.AsFloat()) +
        Yuvarla(T.Bordro_TSSK_ISSIZLIK_PRIMI.AsFloat()) + Yuvarla(T.Bordro_TSSK_PRIMI_ISVEREN.AsFloat()) +
        Yuvarla(T.Bordro_TSSK_ISSIZLIK_ISVEREN.AsFloat()) + Yuvarla(T.Bordro_TGV_KESINTISI_2.AsFloat()) +
        OdenecekDamga());
    if (T.Pers_TISV_INDIRIMI.AsBoolean()) {
        T.Bordro_TISVERENE_MALIYET.SetAsFloat(T.Bordro_TISVERENE_MALIYET.AsFloat() -
                                              T.Bordro_TISV_5510_INDIRIMI.AsFloat());
    }
}

void TBordroMotoru::AyHesapla(int ay) {
    T.YsAyar_T.Locate(T.YsAyar_TAYKODU, ay <= 6 ? 1 : 7);
    AsgariUcretIstisnasiHesapla();
    T.Bordro_T.Append();
    T.Bordro_TAY_KODU.SetAsInteger(ay);

    const int sakatlik = T.Pers_TSAKATLIK_DERECESI.AsInteger();
    if (sakatlik != 1) {
        if (sakatlik == 2) {
            T.Bordro_TSAKATLIK_INDIRIMI.SetAsFloat(T.YsAyar_TSAKATLIK_TUT1.AsFloat());
        } else if (sakatlik == 3) {
            T.Bordro_TSAKATLIK_INDIRIMI.SetAsFloat(T.YsAyar_TSAKATLIK_TUT2.AsFloat());
        } else if (sakatlik == 4) {
            T.Bordro_TSAKATLIK_INDIRIMI.SetAsFloat(T.YsAyar_TSAKATLIK_TUT3.AsFloat());
        }
        // A full month of 30 days.
        T.Bordro_TSAKATLIK_INDIRIMI.SetAsFloat(
            Yuvarla(T.Bordro_TSAKATLIK_INDIRIMI.AsFloat() / 30 * 30, OndalikHane, 0));
    }

    const int tip = T.Pers_THESAPLAMA_TIPI.AsInteger();
    const double maas = ay <= 6 ? T.Pers_TMAAS_1.AsFloat() : T.Pers_TMAAS_2.AsFloat();
    if (tip == 1) {
        T.Bordro_TAYLIKBRUT_UCRETI.SetAsFloat(maas);
    } else {
        try {
            T.Bordro_TAYLIKBRUT_UCRETI.SetAsFloat(
                NettenBrute(maas, 30, T.Bordro_TSAKATLIK_INDIRIMI.AsFloat(), T.Pers_TBIRIKMIS_GV_SON.AsFloat()));
        } catch (const EAramaSiniri& e) {
            throw EAyAramaSiniri{ay, "maaşı", e.Hedef};
        }
    }
    T.Bordro_THARCIRAH_TUTARI.SetAsFloat(T.Pers_THARCIRAH_TUTARI.AsFloat());

    T.Bordro_TAGI_TUTARI.SetAsFloat(AyIstisnasi ? 0 : AgiHesapla());
    AylikSatirHesapla();

    // Premium and bonus are searched on top of what the month has reached; the bonus search leaves out the base
    // accumulated before January.
    const auto ekOdeme = [&](const TAlan& girdi, const TAlan& satir, double kumulatif, const char* ad) {
        const double tutar = girdi.AsFloat();
        if (tutar > 0) {
            if (tip == 2) {
                try {
                    satir.SetAsFloat(EkOdemeNettenBrute(
                        tutar, 30, IsciPrimOrani() > 0, T.SigGrup_TISCI_ISSIZLIK_ORANI.AsFloat() > 0,
                        Evet(T.SigGrup_TKES_GLVR), Evet(T.SigGrup_TKES_DM), AyPrimMatrahi, kumulatif + AyVergiMatrahi));
                } catch (const EAramaSiniri& e) {
                    throw EAyAramaSiniri{ay, ad, e.Hedef};
                }
            } else {
                satir.SetAsFloat(tutar);
            }
            AylikSatirHesapla();
        } else {
            satir.SetAsFloat(0);
        }
    };
    ekOdeme(T.Pers_TPRIM_TUTARI, T.Bordro_TPRIM_TUTARI, T.Pers_TBIRIKMIS_GV_SON.AsFloat(), "primi");
    ekOdeme(T.Pers_TIKRAMIYE_TUTARI, T.Bordro_TIKRAMIYE_TUTARI, T.Pers_TBIRIKMIS_GV_2.AsFloat(), "ikramiyesi");

    const double harcirah = T.Pers_THARCIRAH_TUTARI.AsFloat();
    if (harcirah > 0) {
        if (tip == 2) {
            try {
                T.Bordro_THARCIRAH_TUTARI.SetAsFloat(
                    EkOdemeNettenBrute(harcirah, 30, false, false, false, Evet(T.SigGrup_TKES_DM), AyPrimMatrahi,
                                       T.Pers_TBIRIKMIS_GV_SON.AsFloat() + AyVergiMatrahi));
            } catch (const EAramaSiniri& e) {
                throw EAyAramaSiniri{ay, "harcırahı", e.Hedef};
            }
        }
        AylikSatirHesapla();
    } else {
        T.Bordro_THARCIRAH_TUTARI.SetAsFloat(0);
    }

    OzelSigortaBesHesapla();
    AylikSatirHesapla();
    IsverenPayiHesapla();
    IsvereneMaliyetHesapla();
    T.Bordro_T.Post();

    T.Pers_T.Edit();
    T.Pers_TBIRIKMIS_GV_2.SetAsFloat(T.Pers_TBIRIKMIS_GV_2.AsFloat() + T.Bordro_TGV_MATRAHI.AsFloat());
    T.Pers_TBIRIKMIS_OZEL_SIG.SetAsFloat(T.Pers_TBIRIKMIS_OZEL_SIG.AsFloat() + T.Bordro_TOZEL_SIGORTA.AsFloat());
    T.Pers_TBIRIKMIS_BES.SetAsFloat(T.Pers_TBIRIKMIS_BES.AsFloat() + T.Bordro_TBIREYSEL_EMEKLILIK.AsFloat());
    if (AyIstisnasi) {
        T.Pers_TBIRIKMIS_AU_MATRAHI.SetAsFloat(T.Pers_TBIRIKMIS_AU_MATRAHI.AsFloat() + AuMatrahi);
    }
    if (ay == 1) {
        T.Pers_THES_BRUTMAAS.SetAsFloat(T.Bordro_TBRUT_UCRET.AsFloat());
        T.Pers_THES_NETMAASI.SetAsFloat(T.Bordro_TNET_ODENEN.AsFloat());
        T.Pers_THES_ISV_MALIYETI.SetAsFloat(T.Bordro_TISVERENE_MALIYET.AsFloat());
    }
    T.Pers_T.Post();
}

TSonuc TBordroMotoru::YillikHesapla() {
    // What a failed run puts back.
    const std::array<TAlan, 7> sonuclar = {T.Pers_TBIRIKMIS_GV_2,       T.Pers_TBIRIKMIS_OZEL_SIG, T.Pers_TBIRIKMIS_BES,
                                           T.Pers_TBIRIKMIS_AU_MATRAHI, T.Pers_THES_BRUTMAAS,      T.Pers_THES_NETMAASI,
                                           T.Pers_THES_ISV_MALIYETI};
    std::array<QVariant, 7> eskiSonuclar;
    for (size_t i = 0; i < sonuclar.size(); ++i) {
        eskiSonuclar[i] = sonuclar[i].Value();
    }
    T.Bordro_T.Open();
    // Only a search can fail; gross salaries without searched extras need nothing to put back.
    const TBellekTablo::TKayitlar eskiBordro =
        T.Pers_THESAPLAMA_TIPI.AsInteger() == 1 ? TBellekTablo::TKayitlar() : T.Bordro_T.KayitlariAl();
    const int eskiBordroKaydi = T.Bordro_T.GecerliKayit();

    T.Pers_T.Edit();
    T.Pers_TBIRIKMIS_GV_2.SetAsFloat(0);
    T.Pers_TBIRIKMIS_OZEL_SIG.SetAsFloat(0);
    T.Pers_TBIRIKMIS_BES.SetAsFloat(0);
    T.Pers_TBIRIKMIS_AU_MATRAHI.SetAsFloat(0);
    T.Pers_T.Post();

    try {
        TKontrollerKapali kapali(T.Bordro_T);
        T.Bordro_T.EmptyTable();
        T.SigGrup_T.Locate(T.SigGrup_TADI, T.Pers_TPERSONEL_GRUBU.AsString());
        OcakTabani = T.YsAyar_TMATRAH_TABAN_OCAK.AsFloat();
        YillikTaban = T.YsAyar_TMATRAH_TABAN_OCAK.AsFloat() * 12;
        for (int ay = 1; ay <= 12; ++ay) {
            AyHesapla(ay);
        }
        YilSonuToplami();
        T.Bordro_T.First();
    } catch (const EAyAramaSiniri& e) {
        T.Bordro_T.KayitlariGeriYukle(eskiBordro, eskiBordroKaydi);
        T.Pers_T.Edit();
        for (size_t i = 0; i < sonuclar.size(); ++i) {
            sonuclar[i].SetValue(eskiSonuclar[i]);
        }
        T.Pers_T.Post();
        return TSonuc::Hatali(
            QStringLiteral("%1 ayının %2 için %3 TL net tutarı veren brüt tutar %4 denemede bulunamadı. "
                           "Yasal sabitlerdeki ve sigorta grubundaki oranları kontrol ediniz.")
                .arg(QString::fromUtf8(AyAdlari[size_t(e.Ay - 1)]), QString::fromUtf8(e.Tutar),
                     SayiBicim::BicimliYaz(e.Hedef, SayiBicim::GosterimBicimi, SayiBicim::TurkceYerel()),
                     SayiBicim::BicimliYaz(double(AramaSiniri), QStringLiteral(",0"), SayiBicim::TurkceYerel())));
    }
    return TSonuc::Tamam();
}

void TBordroMotoru::YilSonuToplami() {
    TBellekTablo& b = T.Bordro_T;
    TKontrollerKapali kapali(b);
    b.Append();
    b.Post();
    // Every Float field summed over all rows, the new empty row counting 0. Each sum reads only its own field,
    // so writing them all in one edit gives what one edit per field would.
    std::vector<std::pair<int, double>> toplamlar;
    for (int alan = 0; alan < b.FieldCount(); ++alan) {
        if (b.AlanTanimi(alan).Tip != TAlanTipi::Float) {
            continue;
        }
        double toplam = 0;
        for (int kayit = 0; kayit < b.RecordCount(); ++kayit) {
            const TDeger& d = b.Deger(kayit, alan);
            toplam = toplam + (d.Bos ? 0 : d.Sayi);
        }
        toplamlar.emplace_back(alan, toplam);
    }
    b.Last();
    b.Edit();
    for (const auto& [alan, toplam] : toplamlar) {
        b.Fields(alan).SetAsFloat(toplam);
    }
    b.Post();
    b.First();
}
