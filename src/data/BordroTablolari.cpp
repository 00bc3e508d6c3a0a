#include "data/BordroTablolari.h"

#include "common/SayiBicim.h"

namespace {

TAlan AlanTanimla(TBellekTablo& tablo, const char* ad, TAlanTipi tip, int boyut, const char* baslik) {
    TAlanTanimi tanim;
    tanim.Ad = QString::fromLatin1(ad);
    tanim.Tip = tip;
    tanim.Boyut = boyut;
    tanim.DisplayLabel = QString::fromUtf8(baslik);
    return tablo.AlanEkle(tanim);
}

} // namespace

TBordroTablolari::TBordroTablolari() {
#define KELVARIN_ALAN_TANIMI(tablo, ad, tip, boyut, baslik)                                                            \
    tablo##ad = AlanTanimla(tablo, #ad, TAlanTipi::tip, boyut, baslik);
    KELVARIN_YSAYAR_ALANLARI(KELVARIN_ALAN_TANIMI)
    KELVARIN_SIGGRUP_ALANLARI(KELVARIN_ALAN_TANIMI)
    KELVARIN_PERS_ALANLARI(KELVARIN_ALAN_TANIMI)
    KELVARIN_BORDRO_ALANLARI(KELVARIN_ALAN_TANIMI)
#undef KELVARIN_ALAN_TANIMI

    // Group fields carry their origin; the group name is what a personnel record refers to.
    for (int i = 0; i < SigGrup_T.FieldCount(); ++i) {
        SigGrup_T.AlanTanimiDegistir(i, [](TAlanTanimi& t) { t.Origin = QStringLiteral("PER_GRUP.") + t.Ad; });
    }
    SigGrup_T.AlanTanimiDegistir(SigGrup_TADI.Index(), [](TAlanTanimi& t) { t.Required = true; });
    Pers_T.AlanTanimiDegistir(Pers_TBIRIKMIS_GV_SON.Index(), [](TAlanTanimi& t) { t.Calculated = true; });

    Pers_T.AfterInsert = [this](TBellekTablo& t) { Pers_TAfterInsert(t); };
    Pers_T.OnCalcFields = [this](TBellekTablo& t) { Pers_TCalcFields(t); };
}

void TBordroTablolari::FormatlariAyarla() {
    const QString& gosterim = SayiBicim::GosterimBicimi;
    const QString& duzenleme = SayiBicim::DuzenlemeBicimi;
    FieldHassAyarla({YsAyar_TMATRAH_TABAN,
                     YsAyar_TMATRAH_TAVAN,
                     YsAyar_TMTS_TUTAR1,
                     YsAyar_TMTS_TUTAR2,
                     YsAyar_TMTS_TUTAR3,
                     YsAyar_TMTS_TUTAR4,
                     YsAyar_TMTS_TUTAR5,
                     YsAyar_TMTS_TUTAR6,
                     YsAyar_TMTS_TUTAR7,
                     YsAyar_TSAKATLIK_TUT1,
                     YsAyar_TSAKATLIK_TUT2,
                     YsAyar_TSAKATLIK_TUT3,
                     Pers_TMAAS_1,
                     Pers_TMAAS_2,
                     Pers_TBIRIKMIS_GV,
                     Pers_THAYAT_SIGORTASI,
                     Pers_TBIREYSEL_EMEKLILIK,
                     Pers_THARCIRAH_TUTARI,
                     Pers_TPRIM_TUTARI,
                     Pers_TIKRAMIYE_TUTARI,
                     Pers_THES_BRUTMAAS,
                     Pers_THES_NETMAASI,
                     Pers_THES_ISV_MALIYETI},
                    gosterim, duzenleme);
    for (int i = 0; i < Bordro_T.FieldCount(); ++i) {
        if (Bordro_T.AlanTanimi(i).Tip == TAlanTipi::Float) {
            Bordro_T.FormatAyarla(i, gosterim, duzenleme);
        }
    }
}

void TBordroTablolari::Pers_TAfterInsert(TBellekTablo&) {
    Pers_TMAAS_1.SetAsFloat(YsAyar_TMATRAH_TABAN.AsFloat());
    Pers_TMAAS_2.SetAsFloat(YsAyar_TMATRAH_TABAN.AsFloat());
    Pers_THESAPLAMA_TIPI.SetAsInteger(1);
    Pers_TSAKATLIK_DERECESI.SetAsInteger(1);
    QString grup;
    if (VarsayilanGrup) {
        grup = *VarsayilanGrup;
    } else if (SigGrup_T.RecordCount() > 0) {
        grup = SigGrup_T.Deger(0, SigGrup_TADI.Index()).Metin;
    }
    if (!grup.isEmpty()) {
        Pers_TPERSONEL_GRUBU.SetAsString(grup);
    }
    Pers_TAGI.SetAsBoolean(true);
    Pers_TES_AGI.SetAsBoolean(false);
}

void TBordroTablolari::Pers_TCalcFields(TBellekTablo&) {
    Pers_TBIRIKMIS_GV_SON.SetAsFloat(Pers_TBIRIKMIS_GV.AsFloat() + Pers_TBIRIKMIS_GV_2.AsFloat());
}
