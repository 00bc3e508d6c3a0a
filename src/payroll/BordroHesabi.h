#pragma once

#include "common/Sonuc.h"
#include "payroll/BordroDegerleri.h"
#include "payroll/BrutArama.h"

#include <array>
#include <cstdint>

// What a run reads: the constants of the two periods, the employee's group and the personnel record.
struct TYilGirdisi {
    TDonem Donem1;         // AYKODU 1
    TDonem Donem2;         // AYKODU 7
    double OcakTabani = 0; // MATRAH_TABAN_OCAK of the record that is current when the run starts
    TSigortaGrubu Grup;
    TPersonel Personel;

    // The record of the period month ay (1 to 12) belongs to, with its plain values. The run gives a record
    // with dated values a record of its own for every month (AyinKaydi).
    const TDonem& AyinDonemi(int ay) const { return ay <= 6 ? Donem1 : Donem2; }
};

// A period or a group as it stands in month ay: each field with dated values (TARIHLI_DEGERLER) takes the one
// with the latest month not after ay, among the months ilkAy..sonAy a value of the record may start in. A record
// without dated values comes back as it is.
TDonem AyinKaydi(const TDonem& donem, int ay);
TSigortaGrubu AyinKaydi(const TSigortaGrubu& grup, int ay);

// What a run gives: the twelve months and the totals row, and the personnel record with the accumulators of
// the year and January's results. When Sonuc failed, nothing else is meant to be used.
struct TYilSonucu {
    TSonuc Sonuc;
    std::array<TBordroSatiri, 13> Satirlar;
    TPersonel Personel;
};

// The payroll engine on plain values. Its routines read the month being computed from the members below (the
// month's period, the employee's group, the personnel record, the month's row), which the run sets; the order of
// every addition, multiplication and division is the one the rules are written in: it decides where a half
// cent falls.
class TBordroHesabi {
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

    // The month's period, the group and the personnel record; the flags are read here, once.
    void DonemAyarla(const TDonem& donem) { FDonem = donem; }
    void GrupAyarla(const TSigortaGrubu& grup);
    void PersonelAyarla(const TPersonel& personel);
    const TDonem& Donem() const { return FDonem; }
    const TSigortaGrubu& Grup() const { return FGrup; }
    const TPersonel& Personel() const { return FPersonel; }
    // The month being computed.
    TBordroSatiri Satir;

    // The income tax of a month's base against the brackets of the period, rounded.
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
    // The employer's minimum-wage support of the month (AU_DESTEK), where the period has an amount and the
    // personnel record the switch: the amount, never more than the employer's premiums of the month.
    void AsgariUcretDestegiHesapla();
    void IsvereneMaliyetHesapla();

    // The twelve months and the totals row. A search that reaches its bound fails the run with a message
    // naming the month and the amount.
    TYilSonucu YillikHesapla(const TYilGirdisi& girdi);
    // The totals row of the twelve months: every Float field summed in row order.
    static TBordroSatiri YilSonuToplami(const std::array<TBordroSatiri, 13>& satirlar);

    // The run's values: January's premium-base floor and twelve of it; the yearly amount of the minimum wage
    // (the floors of the twelve months); the month's premium and tax bases as the latest AylikSatirHesapla left
    // them.
    double OcakTabani = 0;
    double YillikTaban = 0;
    double YillikAsgariUcret = 0;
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
    // Since construction: estimates made, and trials of the plain sequences they stand for.
    std::int64_t TahminSayisi = 0;
    std::int64_t DenemeSayisi = 0;

    // Which bounds of BrutArama.h the estimates of the current month keep.
    TAramaKosulu AramaKosulu(bool cirak) const;

private:
    template <class TTahmin> double Ara(double hedef, TTahmin&& tahmin, TAramaKosulu kosul);
    void AyHesapla(const TYilGirdisi& girdi, int ay, TBordroSatiri& satir);

    TDonem FDonem;
    TSigortaGrubu FGrup;
    TPersonel FPersonel;
    // KES_GLVR, KES_DM and KES_ISKAZALARI are "1"; PERSONEL_GRUBU is an apprentice group.
    bool FGelirVergisi = false;
    bool FDamga = false;
    bool FIsKazasi = false;
    bool FCirak = false;
    // The periods and the group of the run that have dated values, so a month gets a record of its own.
    std::array<bool, 2> FDonemTarihli{};
    // The month records of the periods with dated values, made once per run.
    std::array<TDonem, 12> FTarihliDonemler;
    bool FGrupTarihli = false;
};

// A net-to-gross search that did not end within its bound.
struct EAramaSiniri {
    double Hedef;
};
