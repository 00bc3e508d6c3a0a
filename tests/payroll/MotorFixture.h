#pragma once

#include "data/BordroTablolari.h"
#include "payroll/BordroMotoru.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

// The example constants the payroll rules are illustrated with: floor 1,000, ceiling 6,500, brackets
// 10,000 / 25,000 / 60,000 / 999,999,999 at 15 / 20 / 27 / 35, stamp duty 6.6 per mille, hazard rate 2, in both
// periods; one group with employee / employer rates 9 / 11, 5 / 7.5, 1 / 2, 0 / 0 and all three flags "1".
class MotorFixture : public ::testing::Test {
protected:
    MotorFixture() : Motor(T) {
        T.YsAyar_T.Open();
        for (int donem : {1, 7}) {
            T.YsAyar_T.Append();
            T.YsAyar_TAYKODU.SetAsInteger(donem);
            T.YsAyar_TMATRAH_TABAN.SetAsFloat(1000);
            T.YsAyar_TMATRAH_TABAN_OCAK.SetAsFloat(1000);
            T.YsAyar_TMATRAH_TAVAN.SetAsFloat(6500);
            T.YsAyar_TMTS_TUTAR1.SetAsFloat(10000);
            T.YsAyar_TMTS_TUTAR2.SetAsFloat(25000);
            T.YsAyar_TMTS_TUTAR3.SetAsFloat(60000);
            T.YsAyar_TMTS_TUTAR4.SetAsFloat(999999999);
            T.YsAyar_TMTS_ORAN1.SetAsFloat(15);
            T.YsAyar_TMTS_ORAN2.SetAsFloat(20);
            T.YsAyar_TMTS_ORAN3.SetAsFloat(27);
            T.YsAyar_TMTS_ORAN4.SetAsFloat(35);
            T.YsAyar_TDMVR_ORANI.SetAsFloat(6.6);
            T.YsAyar_TISYERI_KES_ORANI.SetAsFloat(2);
            T.YsAyar_TSAKATLIK_TUT1.SetAsFloat(900);
            T.YsAyar_TSAKATLIK_TUT2.SetAsFloat(500);
            T.YsAyar_TSAKATLIK_TUT3.SetAsFloat(200);
            T.YsAyar_T.Post();
        }
        T.YsAyar_T.First();

        T.SigGrup_T.Open();
        GrupEkle(QStringLiteral("NORMAL"), 9, 11, 5, 7.5, 1, 2);
        T.SigGrup_T.First();

        T.Pers_T.Open();
        YeniPersonel();
        T.Bordro_T.Open();
        Motor.OcakTabani = 1000;
        Motor.YillikTaban = 12000;
    }

    void GrupEkle(const QString& ad, double yaslilik, double isvYaslilik, double saglik, double isvSaglik,
                  double issizlik, double isvIssizlik, const char* glvr = "1", const char* dm = "1") {
        T.SigGrup_T.Append();
        T.SigGrup_TADI.SetAsString(ad);
        T.SigGrup_TKES_GLVR.SetAsString(QString::fromLatin1(glvr));
        T.SigGrup_TKES_DM.SetAsString(QString::fromLatin1(dm));
        T.SigGrup_TKES_ISKAZALARI.SetAsString(QStringLiteral("1"));
        T.SigGrup_TISCI_YASLILIK_ORANI.SetAsFloat(yaslilik);
        T.SigGrup_TISV_YASLILIK_ORANI.SetAsFloat(isvYaslilik);
        T.SigGrup_TISCI_GENSAGLIK_ORANI.SetAsFloat(saglik);
        T.SigGrup_TISV_GENSAGLIK_ORANI.SetAsFloat(isvSaglik);
        T.SigGrup_TISCI_ISSIZLIK_ORANI.SetAsFloat(issizlik);
        T.SigGrup_TISV_ISSIZLIK_ORANI.SetAsFloat(isvIssizlik);
        T.SigGrup_TISCI_SGDP_ORANI.SetAsFloat(0);
        T.SigGrup_TISV_SGDP_ORANI.SetAsFloat(0);
        T.SigGrup_T.Post();
    }

    // Sets a constant in both period records.
    void SabitAyarla(const TAlan& alan, double deger) {
        const int kayit = T.YsAyar_T.RecNo();
        for (int k = 1; k <= T.YsAyar_T.RecordCount(); ++k) {
            T.YsAyar_T.RecNoAyarla(k);
            T.YsAyar_T.Edit();
            alan.SetAsFloat(deger);
            T.YsAyar_T.Post();
        }
        T.YsAyar_T.RecNoAyarla(kayit);
    }

    void GrupAyarla(const TAlan& alan, const QString& deger) {
        T.SigGrup_T.Edit();
        alan.SetAsString(deger);
        T.SigGrup_T.Post();
    }

    void YeniPersonel() {
        T.Pers_T.EmptyTable();
        T.Pers_T.Append();
        T.Pers_T.Post();
    }

    void Personel(std::initializer_list<std::pair<TAlan, double>> degerler) {
        T.Pers_T.Edit();
        for (const auto& [alan, deger] : degerler) {
            alan.SetAsFloat(deger);
        }
        T.Pers_T.Post();
    }

    // A fresh Bordro_T row holding the month's gross parts, ready for the month routines.
    void Satir(double brut, double agi = 0) {
        T.Bordro_T.EmptyTable();
        T.Bordro_T.Append();
        T.Bordro_TAYLIKBRUT_UCRETI.SetAsFloat(brut);
        T.Bordro_TAGI_TUTARI.SetAsFloat(agi);
    }

    // Row of month m (1-based) after a run.
    double Ay(int ay, const TAlan& alan) const { return T.Bordro_T.Deger(ay - 1, alan.Index()).Sayi; }
    double Toplam(const TAlan& alan) const { return T.Bordro_T.Deger(12, alan.Index()).Sayi; }

    TBordroTablolari T;
    TBordroMotoru Motor;
};
