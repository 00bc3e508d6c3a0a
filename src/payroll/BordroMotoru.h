#pragma once

#include "common/Sonuc.h"
#include "data/BordroTablolari.h"
#include "payroll/BrutArama.h"

#include <cstdint>

// The payroll engine. Its routines take their context from the current records of the tables: the current
// YsAyar_T record is the period of the month, the current SigGrup_T record the employee's group, the current
// Bordro_T row the month being computed. The annual run positions them. The order of every addition,
// multiplication and division is the one the rules are written in: it decides where a half cent falls.
class TBordroMotoru {
public:
    // Fixed parameters of one salary search.
    struct TMaasParametreleri {
        int Gun = 30;
        double Indirim = 0;   // the month's disability deduction
        double Kumulatif = 0; // tax base of the year before the month
        // The minimum-wage exemptions of the month, where the period has them.
        bool Istisna = false;
        double VergiIstisnasi = 0;
        double DamgaIstisnasi = 0;
    };
    // Fixed parameters of one extra-payment search (premium, bonus, travel allowance).
    struct TEkOdemeParametreleri {
        int Gun = 30;
        bool Prim = false;
        bool Issizlik = false;
        bool Vergi = false;
        bool Damga = false;
        double OncekiMatrah = 0; // premium base the month has already used
        double Kumulatif = 0;    // tax base the month has already reached
        // What is still unused of the month's minimum-wage exemptions.
        bool Istisna = false;
        double VergiIstisnasi = 0;
        double DamgaIstisnasi = 0;
    };

    explicit TBordroMotoru(TBordroTablolari& tablolar);

    // The income tax of a month's base against the brackets of the current period, rounded.
    double GelirVergisiHesapla(double matrah, double kumulatif) const;
    static bool CirakGrubu(const QString& ad);
    double IsciPrimOrani() const;

    double BruttenNete(double brut, const TMaasParametreleri& p) const;
    double EkOdemeBruttenNete(double brut, const TEkOdemeParametreleri& p) const;
    // Unrounded gross amounts; a search that does not end within AramaSiniri trials raises EAramaSiniri.
    double NettenBrute(double hedef, int gun, double indirim, double kumulatif);
    double EkOdemeNettenBrute(double hedef, int gun, bool prim, bool issizlik, bool vergi, bool damga,
                              double oncekiMatrah, double kumulatif);

    double AgiHesapla() const;
    void AylikSatirHesapla();
    void OzelSigortaBesHesapla();
    void IsverenPayiHesapla();
    void IsvereneMaliyetHesapla();

    // The twelve months and the totals row. A search that reaches its bound ends the run with a message naming
    // the month and the amount; Bordro_T and the accumulators and results of Pers_T are then as they were.
    TSonuc YillikHesapla();
    void YilSonuToplami();

    // The run's values: January's premium-base floor and twelve of it; the month's premium and tax bases as
    // the latest AylikSatirHesapla left them.
    double OcakTabani = 0;
    double YillikTaban = 0;
    double AyPrimMatrahi = 0;
    double AyVergiMatrahi = 0;

    // The minimum-wage exemptions of the month being computed: on when its period has AU_ISTISNASI 1. The tax
    // base of the minimum wage, its income tax on the minimum-wage bases of the earlier months, its stamp duty.
    bool AyIstisnasi = false;
    double AuMatrahi = 0;
    double AuVergisi = 0;
    double AuDamgasi = 0;
    void AsgariUcretIstisnasiHesapla();
    double OdenecekDamga() const;

    // The plain search when false; kept as the reference of the fast one.
    bool HizliArama = true;
    std::int64_t AramaSiniri = 20'000'000;
    // Trials of the latest search (for tests and benchmarks).
    std::int64_t SonDeneme = 0;

private:
    bool HizliAramaUygun(bool cirak) const;
    template <class TTahmin> double Ara(double hedef, TTahmin&& tahmin, bool hizli);
    void AyHesapla(int ay);

    TBordroTablolari& T;
};

// A net-to-gross search that did not end within its bound.
struct EAramaSiniri {
    double Hedef;
};
