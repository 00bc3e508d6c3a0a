#include "payroll/BordroHesabi.h"

#include "common/SayiBicim.h"
#include "data/TarihliDegerler.h"
#include "payroll/Yuvarlama.h"

#include <array>
#include <cmath>
#include <limits>
#include <type_traits>

namespace {

// Min and Max where the first argument wins only when it is strictly smaller (larger).
double Kucuk(double a, double b) {
    return a < b ? a : b;
}
double Buyuk(double a, double b) {
    return a > b ? a : b;
}

bool Evet(const TAlanDegeri<QString>& bayrak) {
    return !bayrak.Bos && bayrak.Deger == u"1";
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

template <class TYapi> TYapi TarihliKayit(const TYapi& kayit, int ay, int ilkAy, int sonAy) {
    const QString& metin = kayit.TARIHLI_DEGERLER.Deger;
    if (kayit.TARIHLI_DEGERLER.Bos || metin.isEmpty()) {
        return kayit;
    }
    // The text is read once for the names it holds, and again only for each of those fields.
    const QStringList tarihliAlanlar = TarihliDegerler::Alanlar(metin);
    TYapi s = kayit;
    AlanlariGez(s, [&](int, auto& alan, const char* ad, TAlanTipi, int) {
        using T = std::decay_t<decltype(alan.Deger)>;
        if constexpr (std::is_same_v<T, double> || std::is_same_v<T, int>) {
            if (!tarihliAlanlar.contains(QLatin1String(ad), Qt::CaseInsensitive)) {
                return;
            }
            for (const TTarihliDeger& t :
                 TarihliDegerler::Kapsamda(TarihliDegerler::Oku(metin, QString::fromLatin1(ad)), ilkAy, sonAy)) {
                if (t.Ay <= ay) {
                    alan = T(t.Deger);
                }
            }
        }
    });
    return s;
}

std::array<double, 7> Oranlar(const TDonem& d) {
    return {d.MTS_ORAN1, d.MTS_ORAN2, d.MTS_ORAN3, d.MTS_ORAN4, d.MTS_ORAN5, d.MTS_ORAN6, d.MTS_ORAN7};
}

} // namespace

TDonem AyinKaydi(const TDonem& donem, int ay) {
    const int kod = donem.AYKODU;
    return TarihliKayit(donem, ay, TarihliDegerler::DonemIlkAyi(kod), TarihliDegerler::DonemSonAyi(kod));
}

TSigortaGrubu AyinKaydi(const TSigortaGrubu& grup, int ay) {
    return TarihliKayit(grup, ay, 2, 12);
}

void TBordroHesabi::GrupAyarla(const TSigortaGrubu& grup) {
    FGrup = grup;
    FGelirVergisi = Evet(grup.KES_GLVR);
    FDamga = Evet(grup.KES_DM);
    FIsKazasi = Evet(grup.KES_ISKAZALARI);
}

void TBordroHesabi::PersonelAyarla(const TPersonel& personel) {
    FPersonel = personel;
    FCirak = CirakGrubu(personel.PERSONEL_GRUBU);
}

double TBordroHesabi::GelirVergisiHesapla(double matrah, double kumulatif) const {
    const std::array<double, 7> oranlar = Oranlar(FDonem);
    // The limits with an empty one on either side: bracket k reads its own, the one below and the one above.
    const std::array<double, 9> sinir = {0,
                                         FDonem.MTS_TUTAR1,
                                         FDonem.MTS_TUTAR2,
                                         FDonem.MTS_TUTAR3,
                                         FDonem.MTS_TUTAR4,
                                         FDonem.MTS_TUTAR5,
                                         FDonem.MTS_TUTAR6,
                                         FDonem.MTS_TUTAR7,
                                         0};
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
            vergi = vergi + oranlar[k] * (dilim / 100);
            kalan = kalan - dilim;
        }
    }
    return Yuvarla(vergi, OndalikHane, 0);
}

bool TBordroHesabi::CirakGrubu(const QString& ad) {
    return ad == u"ÇIRAK" || ad == u"16 YŞ.KÇ.İŞÇİ" || ad == u"16 YŞ.KÇ.ÇRK.";
}

double TBordroHesabi::IsciPrimOrani() const {
    return FGrup.ISCI_YASLILIK_ORANI + FGrup.ISCI_GENSAGLIK_ORANI + FGrup.ISCI_SGDP_ORANI;
}

double TBordroHesabi::BruttenNete(double brut, const TMaasParametreleri& p) const {
    if (p.Gun <= 0) {
        return 0;
    }
    const double taban = FDonem.MATRAH_TABAN;
    const double tavan = FDonem.MATRAH_TAVAN;
    double matrah;
    if (!FCirak) {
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
    const double issizlik = Yuvarla(FGrup.ISCI_ISSIZLIK_ORANI * (matrah / 100));
    double vergi = FGelirVergisi ? GelirVergisiHesapla(brut - prim - issizlik - p.Indirim, p.Kumulatif) : 0;
    double damga = FDamga ? Yuvarla(FDonem.DMVR_ORANI * (brut / 1000)) : 0;
    if (p.Istisna) {
        vergi = vergi - Kucuk(p.VergiIstisnasi, vergi);
        damga = damga - Kucuk(p.DamgaIstisnasi, damga);
    }
    return brut - (prim + issizlik + vergi + damga);
}

double TBordroHesabi::EkOdemeBruttenNete(double brut, const TEkOdemeParametreleri& p) const {
    const double tavanTutari = Yuvarla(FDonem.MATRAH_TAVAN / 30) * p.Gun;
    const double toplam = p.OncekiMatrah + brut;
    const double sinirli = Kucuk(toplam, tavanTutari);
    double kisim = sinirli - p.OncekiMatrah;
    if (!(kisim > 0)) {
        kisim = 0;
    }
    const double prim = p.Prim ? Yuvarla((kisim / 100) * IsciPrimOrani()) : 0;
    const double issizlik = p.Issizlik ? Yuvarla(FGrup.ISCI_ISSIZLIK_ORANI * (kisim / 100)) : 0;
    double vergi = p.Vergi ? GelirVergisiHesapla(brut - prim - issizlik, p.Kumulatif) : 0;
    double damga = p.Damga ? Yuvarla(FDonem.DMVR_ORANI * (brut / 1000)) : 0;
    if (p.Istisna) {
        vergi = vergi - Kucuk(p.VergiIstisnasi, vergi);
        damga = damga - Kucuk(p.DamgaIstisnasi, damga);
    }
    return brut - (prim + issizlik + vergi + damga);
}

// The conditions of the bounds in BrutArama.h. Rise: non-negative rates, no tax rate above 100 %, a premium floor
// not above the ceiling, finite constants. Fall, besides: the employee's rates, the highest tax rate and a tenth
// of the stamp rate add up to at most 100 %, and the exemptions are finite.
TAramaKosulu TBordroHesabi::AramaKosulu(bool cirak) const {
    if (!HizliArama) {
        return {};
    }
    double enYuksekOran = 0;
    for (const double oran : Oranlar(FDonem)) {
        if (!Aralikta(oran, 0, 100)) {
            return {};
        }
        enYuksekOran = Buyuk(oran, enYuksekOran);
    }
    for (const double sinir : {FDonem.MTS_TUTAR1, FDonem.MTS_TUTAR2, FDonem.MTS_TUTAR3, FDonem.MTS_TUTAR4,
                               FDonem.MTS_TUTAR5, FDonem.MTS_TUTAR6, FDonem.MTS_TUTAR7}) {
        if (!std::isfinite(sinir)) {
            return {};
        }
    }
    const double taban = FDonem.MATRAH_TABAN;
    const double tavan = FDonem.MATRAH_TAVAN;
    const double sinirsiz = std::numeric_limits<double>::max();
    const double isci = IsciPrimOrani();
    const double issizlik = FGrup.ISCI_ISSIZLIK_ORANI;
    const double damga = FDonem.DMVR_ORANI;
    TAramaKosulu kosul;
    kosul.Yukselis = Aralikta(isci, 0, sinirsiz) && Aralikta(issizlik, 0, sinirsiz) && Aralikta(damga, 0, sinirsiz) &&
                     std::isfinite(taban) && std::isfinite(tavan) && (cirak || taban <= tavan);
    kosul.Dusus = kosul.Yukselis && isci + issizlik + enYuksekOran + damga / 10 <= 100 && std::isfinite(AuVergisi) &&
                  std::isfinite(AuDamgasi);
    return kosul;
}

template <class TTahmin> double TBordroHesabi::Ara(double hedef, TTahmin&& tahmin, TAramaKosulu kosul) {
    const TAramaSonucu sonuc = BrutArama::Ara(hedef, tahmin, kosul, AramaSiniri);
    SonDeneme = sonuc.Deneme;
    DenemeSayisi += sonuc.Deneme;
    TahminSayisi += sonuc.Tahmin;
    if (sonuc.SinirAsildi) {
        throw EAramaSiniri{hedef};
    }
    return sonuc.Brut;
}

double TBordroHesabi::NettenBrute(double hedef, int gun, double indirim, double kumulatif) {
    SonDeneme = 0;
    if (gun == 0 || hedef == 0) {
        return 0;
    }
    const TMaasParametreleri p{gun, indirim, kumulatif, AyIstisnasi, AuVergisi, AuDamgasi};
    const TAramaKosulu kosul = gun > 0 ? AramaKosulu(FCirak) : TAramaKosulu{};
    return Ara(
        hedef, [&](double brut) { return BruttenNete(brut, p); }, kosul);
}

double TBordroHesabi::EkOdemeNettenBrute(double hedef, int gun, bool prim, bool issizlik, bool vergi, bool damga,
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
                                  AuVergisi - Satir.GV_ISTISNASI,
                                  AuDamgasi - Satir.DMVR_ISTISNASI};
    // The extra payment has no floor, so the floor's place does not matter to the bounds.
    TAramaKosulu kosul = AramaKosulu(true);
    kosul.Dusus = kosul.Dusus && std::isfinite(p.VergiIstisnasi) && std::isfinite(p.DamgaIstisnasi);
    return Ara(
        hedef, [&](double brut) { return EkOdemeBruttenNete(brut, p); }, kosul);
}

double TBordroHesabi::AgiHesapla() const {
    if (!FPersonel.AGI) {
        return 0;
    }
    const double prim = Yuvarla(IsciPrimOrani() * (OcakTabani / 100));
    const double issizlik = Yuvarla(FGrup.ISCI_ISSIZLIK_ORANI * (OcakTabani / 100));
    double yuzde = 50;
    if (FPersonel.ES_AGI) {
        yuzde += 10;
    }
    const int cocuk = FPersonel.COCUK_AGI;
    if (cocuk > 2) {
        yuzde += 15 + (cocuk - 2) * 5;
    } else {
        yuzde += cocuk * 7.5;
    }
    const double matrah = Yuvarla((YillikTaban / 100) * yuzde);
    const double oran1 = FDonem.MTS_ORAN1;
    const double aylik = Yuvarla(oran1 * (matrah / 100) / 12);
    const double sinir = oran1 * ((OcakTabani - prim - issizlik) / 100);
    return Kucuk(aylik, sinir);
}

// The stamp duty the employee pays: the rounded duty less the minimum wage's where the period exempts it.
double TBordroHesabi::OdenecekDamga() const {
    const double damga = Yuvarla(Satir.DMVR_KESINTISI);
    return AyIstisnasi ? damga - Satir.DMVR_ISTISNASI : damga;
}

void TBordroHesabi::AsgariUcretIstisnasiHesapla() {
    AyIstisnasi = FDonem.AU_ISTISNASI == 1;
    AuMatrahi = AuVergisi = AuDamgasi = 0;
    if (!AyIstisnasi) {
        return;
    }
    const double asgari = FDonem.MATRAH_TABAN;
    AuMatrahi =
        asgari - Yuvarla(asgari * FDonem.AU_ISCI_PRIM_ORANI / 100) - Yuvarla(asgari * FDonem.AU_ISSIZLIK_ORANI / 100);
    AuVergisi = GelirVergisiHesapla(AuMatrahi, FPersonel.BIRIKMIS_AU_MATRAHI);
    AuDamgasi = Yuvarla(asgari * FDonem.DMVR_ORANI / 1000);
}

void TBordroHesabi::AylikSatirHesapla() {
    TBordroSatiri& s = Satir;
    const double aylikBrut = s.AYLIKBRUT_UCRETI;
    const double primTutari = s.PRIM_TUTARI;
    const double ikramiye = s.IKRAMIYE_TUTARI;
    const double harcirah = s.HARCIRAH_TUTARI;

    s.BRUT_UCRET = aylikBrut + primTutari + ikramiye + harcirah;
    // The travel allowance bears no premium.
    const double primBrutu = Yuvarla(aylikBrut + primTutari + ikramiye);
    s.SSK_PRIM_MATRAHI = Kucuk(FDonem.MATRAH_TAVAN, Buyuk(primBrutu, FDonem.MATRAH_TABAN));
    AyPrimMatrahi = s.SSK_PRIM_MATRAHI;

    const double isciOrani = IsciPrimOrani();
    if (isciOrani > 0) {
        s.SSK_PRIMI = isciOrani * (AyPrimMatrahi / 100);
    }
    const double issizlikOrani = FGrup.ISCI_ISSIZLIK_ORANI;
    if (issizlikOrani > 0) {
        s.SSK_ISSIZLIK_PRIMI = issizlikOrani * (AyPrimMatrahi / 100);
    }
    s.GV_INDIRIMI = s.SAKATLIK_INDIRIMI + s.OZEL_SIGORTA + s.BIREYSEL_EMEKLILIK;

    const double sskPrimi = Yuvarla(s.SSK_PRIMI);
    const double sskIssizlik = Yuvarla(s.SSK_ISSIZLIK_PRIMI);
    AyVergiMatrahi = aylikBrut + ikramiye + primTutari - (sskPrimi + sskIssizlik + s.GV_INDIRIMI);
    if (AyVergiMatrahi < 0) {
        AyVergiMatrahi = 0;
    }
    s.GV_MATRAHI = AyVergiMatrahi;

    if (FGelirVergisi) {
        s.GV_KESINTISI = GelirVergisiHesapla(s.GV_MATRAHI, FPersonel.BIRIKMIS_GV_SON);
        if (AyIstisnasi) {
            // The minimum wage's own tax is not paid; there is no allowance in such a period.
            const double gelirVergisi = s.GV_KESINTISI;
            s.GV_ISTISNASI = Kucuk(AuVergisi, gelirVergisi);
            s.GV_KESINTISI_2 = gelirVergisi - s.GV_ISTISNASI;
        } else {
            const double odenecek = s.GV_KESINTISI - s.AGI_TUTARI;
            s.GV_KESINTISI_2 = odenecek > 0 ? odenecek : 0;
        }
    }
    if (FDamga) {
        s.DMVR_MATRAHI = aylikBrut + ikramiye + harcirah + primTutari;
        s.DMVR_KESINTISI = s.DMVR_MATRAHI / 1000 * FDonem.DMVR_ORANI;
        if (AyIstisnasi) {
            s.DMVR_ISTISNASI = Kucuk(AuDamgasi, Yuvarla(s.DMVR_KESINTISI));
        }
    }
    s.KESINTILER_TOPLAMI = sskPrimi + sskIssizlik + s.GV_KESINTISI_2 + OdenecekDamga();
    s.NET_ODENEN = s.BRUT_UCRET - s.KESINTILER_TOPLAMI;
}

void TBordroHesabi::OzelSigortaBesHesapla() {
    TBordroSatiri& s = Satir;
    const double brut = s.BRUT_UCRET;
    if (FDonem.OZEL_SIGORTA_ORANI.Bos) {
        const double sigorta = Kucuk(FPersonel.HAYAT_SIGORTASI, brut / 100 * 5);
        s.OZEL_SIGORTA = Yuvarla(Kucuk(sigorta, YillikTaban - FPersonel.BIRIKMIS_OZEL_SIG));
    } else {
        // The law since 2013: up to the period's share of the month's gross, and over the year up to the yearly
        // amount of the minimum wage.
        const double sigorta = Kucuk(FPersonel.HAYAT_SIGORTASI, brut / 100 * FDonem.OZEL_SIGORTA_ORANI);
        s.OZEL_SIGORTA = Yuvarla(Kucuk(sigorta, YillikAsgariUcret - FPersonel.BIRIKMIS_OZEL_SIG));
    }
    if (!FDonem.BES_INDIRIMI.Bos && FDonem.BES_INDIRIMI == 0) {
        // Since 2013 the pension contribution is not deducted from the tax base.
        s.BIREYSEL_EMEKLILIK = 0.0;
        return;
    }
    double pay = brut / 100 * 10 - s.OZEL_SIGORTA;
    if (!(pay > 0)) {
        pay = 0;
    }
    const double emeklilik = Kucuk(FPersonel.BIREYSEL_EMEKLILIK, pay);
    // No lower bound: insurance after the joint yearly amount is used up takes earlier pension back.
    s.BIREYSEL_EMEKLILIK = Yuvarla(
        Kucuk(emeklilik, YillikTaban - (FPersonel.BIRIKMIS_BES + FPersonel.BIRIKMIS_OZEL_SIG + s.OZEL_SIGORTA)));
}

void TBordroHesabi::IsverenPayiHesapla() {
    TBordroSatiri& s = Satir;
    const double matrah = s.SSK_PRIM_MATRAHI;
    double toplam = 0;
    if (FIsKazasi) {
        toplam += matrah / 100 * FDonem.ISYERI_KES_ORANI;
    }
    toplam += matrah / 100 * (FGrup.ISCI_SGDP_ORANI + FGrup.ISV_SGDP_ORANI);
    toplam += matrah / 100 * (FGrup.ISCI_GENSAGLIK_ORANI + FGrup.ISV_GENSAGLIK_ORANI);
    toplam += matrah / 100 * (FGrup.ISCI_YASLILIK_ORANI + FGrup.ISV_YASLILIK_ORANI);
    // The employee's rounding difference falls to the employer.
    s.SSK_PRIMI_ISVEREN = toplam - Yuvarla(s.SSK_PRIMI);
    s.SSK_ISSIZLIK_ISVEREN = matrah / 100 * FGrup.ISV_ISSIZLIK_ORANI;
    if (FPersonel.ISV_INDIRIMI) {
        s.ISV_5510_INDIRIMI = Yuvarla(matrah / 100 * FGrup.ISV_5510IND_ORANI);
    }
}

void TBordroHesabi::AsgariUcretDestegiHesapla() {
    TBordroSatiri& s = Satir;
    if (!FPersonel.AU_DESTEGI || FDonem.AU_DESTEK_TUTARI.Bos) {
        return;
    }
    // Only workers insured in the long-term branches count: a group without an employer's old-age premium
    // (retired workers paying the support premium, apprentices) gets no support.
    if (!(FGrup.ISV_YASLILIK_ORANI > 0)) {
        return;
    }
    // The support is set off against what the employer owes the social security of the month, after the
    // incentive; a full month of 30 days.
    double primler = Yuvarla(s.SSK_PRIMI_ISVEREN) + Yuvarla(s.SSK_ISSIZLIK_ISVEREN);
    if (FPersonel.ISV_INDIRIMI) {
        primler = primler - s.ISV_5510_INDIRIMI;
    }
    const double tutar = Yuvarla(FDonem.AU_DESTEK_TUTARI / 30 * 30);
    s.AU_DESTEK = Buyuk(Yuvarla(Kucuk(tutar, primler)), 0);
}

void TBordroHesabi::IsvereneMaliyetHesapla() {
    TBordroSatiri& s = Satir;
    s.ISVERENE_MALIYET = Yuvarla(s.NET_ODENEN) + Yuvarla(s.SSK_PRIMI) + Yuvarla(s.SSK_ISSIZLIK_PRIMI) +
                         Yuvarla(s.SSK_PRIMI_ISVEREN) + Yuvarla(s.SSK_ISSIZLIK_ISVEREN) + Yuvarla(s.GV_KESINTISI_2) +
                         OdenecekDamga();
    if (FPersonel.ISV_INDIRIMI) {
        s.ISVERENE_MALIYET = s.ISVERENE_MALIYET - s.ISV_5510_INDIRIMI;
    }
    if (!s.AU_DESTEK.Bos) {
        s.ISVERENE_MALIYET = s.ISVERENE_MALIYET - s.AU_DESTEK;
    }
}

void TBordroHesabi::AyHesapla(const TYilGirdisi& girdi, int ay, TBordroSatiri& satir) {
    const TDonem& donem = girdi.AyinDonemi(ay);
    if (FDonemTarihli[ay <= 6 ? 0 : 1]) {
        DonemAyarla(FTarihliDonemler[size_t(ay - 1)]);
    } else if (ay == 1 || &donem != &girdi.AyinDonemi(ay - 1)) {
        DonemAyarla(donem);
    }
    if (FGrupTarihli) {
        GrupAyarla(AyinKaydi(girdi.Grup, ay));
    }
    AsgariUcretIstisnasiHesapla();
    Satir = TBordroSatiri();
    TBordroSatiri& s = Satir;
    TPersonel& p = FPersonel;
    s.AY_KODU = ay;

    const int sakatlik = p.SAKATLIK_DERECESI;
    if (sakatlik != 1) {
        if (sakatlik == 2) {
            s.SAKATLIK_INDIRIMI = double(FDonem.SAKATLIK_TUT1);
        } else if (sakatlik == 3) {
            s.SAKATLIK_INDIRIMI = double(FDonem.SAKATLIK_TUT2);
        } else if (sakatlik == 4) {
            s.SAKATLIK_INDIRIMI = double(FDonem.SAKATLIK_TUT3);
        }
        // A full month of 30 days.
        s.SAKATLIK_INDIRIMI = Yuvarla(s.SAKATLIK_INDIRIMI / 30 * 30, OndalikHane, 0);
    }

    const int tip = p.HESAPLAMA_TIPI;
    const double maas = ay <= 6 ? p.MAAS_1 : p.MAAS_2;
    if (tip == 1) {
        s.AYLIKBRUT_UCRETI = maas;
    } else {
        try {
            s.AYLIKBRUT_UCRETI = NettenBrute(maas, 30, s.SAKATLIK_INDIRIMI, p.BIRIKMIS_GV_SON);
        } catch (const EAramaSiniri& e) {
            throw EAyAramaSiniri{ay, "maaşı", e.Hedef};
        }
    }
    s.HARCIRAH_TUTARI = double(p.HARCIRAH_TUTARI);

    s.AGI_TUTARI = AyIstisnasi ? 0 : AgiHesapla();
    AylikSatirHesapla();

    // Premium and bonus are searched on top of what the month has reached; the bonus search leaves out the base
    // accumulated before January.
    const auto ekOdeme = [&](double tutar, TAlanDegeri<double>& alan, double kumulatif, const char* ad) {
        if (tutar > 0) {
            if (tip == 2) {
                try {
                    alan = EkOdemeNettenBrute(tutar, 30, IsciPrimOrani() > 0, FGrup.ISCI_ISSIZLIK_ORANI > 0,
                                              FGelirVergisi, FDamga, AyPrimMatrahi, kumulatif + AyVergiMatrahi);
                } catch (const EAramaSiniri& e) {
                    throw EAyAramaSiniri{ay, ad, e.Hedef};
                }
            } else {
                alan = tutar;
            }
            AylikSatirHesapla();
        } else {
            alan = 0;
        }
    };
    ekOdeme(p.PRIM_TUTARI, s.PRIM_TUTARI, p.BIRIKMIS_GV_SON, "primi");
    ekOdeme(p.IKRAMIYE_TUTARI, s.IKRAMIYE_TUTARI, p.BIRIKMIS_GV_2, "ikramiyesi");

    const double harcirah = p.HARCIRAH_TUTARI;
    if (harcirah > 0) {
        if (tip == 2) {
            try {
                s.HARCIRAH_TUTARI = EkOdemeNettenBrute(harcirah, 30, false, false, false, FDamga, AyPrimMatrahi,
                                                       p.BIRIKMIS_GV_SON + AyVergiMatrahi);
            } catch (const EAramaSiniri& e) {
                throw EAyAramaSiniri{ay, "harcırahı", e.Hedef};
            }
        }
        AylikSatirHesapla();
    } else {
        s.HARCIRAH_TUTARI = 0;
    }

    OzelSigortaBesHesapla();
    AylikSatirHesapla();
    IsverenPayiHesapla();
    AsgariUcretDestegiHesapla();
    IsvereneMaliyetHesapla();

    p.BIRIKMIS_GV_2 = p.BIRIKMIS_GV_2 + s.GV_MATRAHI;
    p.BIRIKMIS_OZEL_SIG = p.BIRIKMIS_OZEL_SIG + s.OZEL_SIGORTA;
    p.BIRIKMIS_BES = p.BIRIKMIS_BES + s.BIREYSEL_EMEKLILIK;
    if (AyIstisnasi) {
        p.BIRIKMIS_AU_MATRAHI = p.BIRIKMIS_AU_MATRAHI + AuMatrahi;
    }
    if (ay == 1) {
        p.HES_BRUTMAAS = double(s.BRUT_UCRET);
        p.HES_NETMAASI = double(s.NET_ODENEN);
        p.HES_ISV_MALIYETI = double(s.ISVERENE_MALIYET);
    }
    // The calculated field of the table, for the next month.
    p.BIRIKMIS_GV_SON = p.BIRIKMIS_GV + p.BIRIKMIS_GV_2;
    satir = s;
}

TYilSonucu TBordroHesabi::YillikHesapla(const TYilGirdisi& girdi) {
    TYilSonucu sonuc;
    TPersonel personel = girdi.Personel;
    personel.BIRIKMIS_GV_2 = 0;
    personel.BIRIKMIS_OZEL_SIG = 0;
    personel.BIRIKMIS_BES = 0;
    personel.BIRIKMIS_AU_MATRAHI = 0;
    personel.BIRIKMIS_GV_SON = personel.BIRIKMIS_GV + personel.BIRIKMIS_GV_2;
    PersonelAyarla(personel);
    GrupAyarla(girdi.Grup);
    OcakTabani = girdi.OcakTabani;
    YillikTaban = girdi.OcakTabani * 12;
    FDonemTarihli = {!girdi.Donem1.TARIHLI_DEGERLER.Deger.isEmpty(), !girdi.Donem2.TARIHLI_DEGERLER.Deger.isEmpty()};
    FGrupTarihli = !girdi.Grup.TARIHLI_DEGERLER.Deger.isEmpty();
    YillikAsgariUcret = 0;
    for (int ay = 1; ay <= 12; ++ay) {
        const TDonem* donem = &girdi.AyinDonemi(ay);
        if (FDonemTarihli[ay <= 6 ? 0 : 1]) {
            FTarihliDonemler[size_t(ay - 1)] = AyinKaydi(*donem, ay);
            donem = &FTarihliDonemler[size_t(ay - 1)];
        }
        YillikAsgariUcret = YillikAsgariUcret + double(donem->MATRAH_TABAN);
    }
    try {
        for (int ay = 1; ay <= 12; ++ay) {
            AyHesapla(girdi, ay, sonuc.Satirlar[size_t(ay - 1)]);
        }
    } catch (const EAyAramaSiniri& e) {
        sonuc.Sonuc = TSonuc::Hatali(
            QStringLiteral("%1 ayının %2 için %3 TL net tutarı veren brüt tutar %4 denemede bulunamadı. "
                           "Yasal sabitlerdeki ve sigorta grubundaki oranları kontrol ediniz.")
                .arg(QString::fromUtf8(AyAdlari[size_t(e.Ay - 1)]), QString::fromUtf8(e.Tutar),
                     SayiBicim::BicimliYaz(e.Hedef, SayiBicim::GosterimBicimi, SayiBicim::TurkceYerel()),
                     SayiBicim::BicimliYaz(double(AramaSiniri), QStringLiteral(",0"), SayiBicim::TurkceYerel())));
        return sonuc;
    }
    sonuc.Satirlar[12] = YilSonuToplami(sonuc.Satirlar);
    sonuc.Personel = FPersonel;
    return sonuc;
}

TBordroSatiri TBordroHesabi::YilSonuToplami(const std::array<TBordroSatiri, 13>& satirlar) {
    std::array<double, BordroAlanSayisi> toplamlar{};
    const auto ekle = [&](const TBordroSatiri& satir) {
        AlanlariGez(satir, [&](int i, const auto& alan, const char*, TAlanTipi tip, int) {
            if constexpr (std::is_same_v<std::decay_t<decltype(alan.Deger)>, double>) {
                if (tip == TAlanTipi::Float) {
                    toplamlar[size_t(i)] = toplamlar[size_t(i)] + (alan.Bos ? 0 : alan.Deger);
                }
            }
        });
    };
    for (size_t k = 0; k + 1 < satirlar.size(); ++k) {
        ekle(satirlar[k]);
    }
    // The totals row itself counts as an empty row, as it does when it is summed in the table.
    ekle(TBordroSatiri());
    TBordroSatiri toplam;
    AlanlariGez(toplam, [&](int i, auto& alan, const char*, TAlanTipi tip, int) {
        if constexpr (std::is_same_v<std::decay_t<decltype(alan.Deger)>, double>) {
            if (tip == TAlanTipi::Float) {
                alan = toplamlar[size_t(i)];
            }
        }
    });
    return toplam;
}
