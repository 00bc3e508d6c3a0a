#pragma once

#include "data/BellekTablo.h"

#include <optional>

// The four tables of a payroll calculation. Each list below is a table's fields in declared order (the order
// the table files and the totals row follow): name, type, size of a String field, column title. A period's and a
// group's last field, TARIHLI_DEGERLER, holds the dated values of its other fields (data/TarihliDegerler.h) and
// is never a line of its own in a file.

#define KELVARIN_YSAYAR_ALANLARI(X)                                                                                    \
    X(YsAyar_T, MATRAH_TABAN, Float, 0, "SSK Matrah Tabanı")                                                           \
    X(YsAyar_T, MATRAH_TAVAN, Float, 0, "SSK Matrah Tavanı")                                                           \
    X(YsAyar_T, MTS_TUTAR1, Float, 0, "1.Sınır")                                                                       \
    X(YsAyar_T, MTS_TUTAR2, Float, 0, "2.Sınır")                                                                       \
    X(YsAyar_T, MTS_TUTAR3, Float, 0, "3.Sınır")                                                                       \
    X(YsAyar_T, MTS_TUTAR4, Float, 0, "4.Sınır")                                                                       \
    X(YsAyar_T, MTS_TUTAR5, Float, 0, "5.Sınır")                                                                       \
    X(YsAyar_T, MTS_TUTAR6, Float, 0, "6.Sınır")                                                                       \
    X(YsAyar_T, MTS_TUTAR7, Float, 0, "7.Sınır")                                                                       \
    X(YsAyar_T, MTS_ORAN1, Float, 0, "Oran %")                                                                         \
    X(YsAyar_T, MTS_ORAN2, Float, 0, "Oran %")                                                                         \
    X(YsAyar_T, MTS_ORAN3, Float, 0, "Oran %")                                                                         \
    X(YsAyar_T, MTS_ORAN4, Float, 0, "Oran %")                                                                         \
    X(YsAyar_T, MTS_ORAN5, Float, 0, "Oran %")                                                                         \
    X(YsAyar_T, MTS_ORAN6, Float, 0, "Oran %")                                                                         \
    X(YsAyar_T, MTS_ORAN7, Float, 0, "Oran %")                                                                         \
    X(YsAyar_T, DMVR_ORANI, Float, 0, "Damga Vergisi (Binde)")                                                         \
    X(YsAyar_T, SAKATLIK_TUT1, Float, 0, "1. Derece")                                                                  \
    X(YsAyar_T, SAKATLIK_TUT2, Float, 0, "2. Derece")                                                                  \
    X(YsAyar_T, SAKATLIK_TUT3, Float, 0, "3. Derece")                                                                  \
    X(YsAyar_T, ISYERI_KES_ORANI, Float, 0, "İşyeri Tehlike Oranı %")                                                  \
    X(YsAyar_T, MATRAH_TABAN_OCAK, Float, 0, "")                                                                       \
    X(YsAyar_T, AYKODU, Integer, 0, "")                                                                                \
    X(YsAyar_T, AU_ISTISNASI, Integer, 0, "Asgari Ücret İstisnası")                                                    \
    X(YsAyar_T, AU_ISCI_PRIM_ORANI, Float, 0, "")                                                                      \
    X(YsAyar_T, AU_ISSIZLIK_ORANI, Float, 0, "")                                                                       \
    X(YsAyar_T, BES_INDIRIMI, Integer, 0, "Bireysel Emeklilik İndirimi")                                               \
    X(YsAyar_T, OZEL_SIGORTA_ORANI, Float, 0, "Özel Sigorta Sınırı %")                                                 \
    X(YsAyar_T, AU_DESTEK_TUTARI, Float, 0, "Asgari Ücret Desteği")                                                    \
    X(YsAyar_T, TARIHLI_DEGERLER, Memo, 0, "")

#define KELVARIN_SIGGRUP_ALANLARI(X)                                                                                   \
    X(SigGrup_T, KES_GLVR, String, 1, "Gelir Vergisi Kesintisi")                                                       \
    X(SigGrup_T, KES_DM, String, 1, "Damga Vergisi Kesintisi")                                                         \
    X(SigGrup_T, ADI, String, 20, "Grup Adı")                                                                          \
    X(SigGrup_T, NET_UCRETLER, String, 20, "")                                                                         \
    X(SigGrup_T, SSK_PRIMI, String, 20, "")                                                                            \
    X(SigGrup_T, GELIR_VERGISI, String, 20, "")                                                                        \
    X(SigGrup_T, DAMGA_VERGISI, String, 20, "")                                                                        \
    X(SigGrup_T, ISSIZLIK_PRIMI, String, 20, "")                                                                       \
    X(SigGrup_T, EK_KESINTILER, String, 20, "")                                                                        \
    X(SigGrup_T, SGDP, String, 20, "")                                                                                 \
    X(SigGrup_T, KES_ISKAZALARI, String, 1, "Kisa Vadeli Sigorta Kollari Primi")                                       \
    X(SigGrup_T, ISCI_YASLILIK_ORANI, Float, 0, "")                                                                    \
    X(SigGrup_T, ISV_YASLILIK_ORANI, Float, 0, "")                                                                     \
    X(SigGrup_T, ISCI_GENSAGLIK_ORANI, Float, 0, "")                                                                   \
    X(SigGrup_T, ISV_GENSAGLIK_ORANI, Float, 0, "")                                                                    \
    X(SigGrup_T, ISCI_ISSIZLIK_ORANI, Float, 0, "")                                                                    \
    X(SigGrup_T, ISV_ISSIZLIK_ORANI, Float, 0, "")                                                                     \
    X(SigGrup_T, ISCI_SGDP_ORANI, Float, 0, "")                                                                        \
    X(SigGrup_T, ISV_SGDP_ORANI, Float, 0, "")                                                                         \
    X(SigGrup_T, ISV_5510IND_ORANI, Float, 0, "")                                                                      \
    X(SigGrup_T, TARIHLI_DEGERLER, Memo, 0, "")

#define KELVARIN_PERS_ALANLARI(X)                                                                                      \
    X(Pers_T, MAAS_1, Float, 0, "1.Dönem Maaşı")                                                                       \
    X(Pers_T, MAAS_2, Float, 0, "2.Dönem Maaşı")                                                                       \
    X(Pers_T, BIRIKMIS_GV, Float, 0, "Birikmiş GV Matrahı")                                                            \
    X(Pers_T, HESAPLAMA_TIPI, Integer, 0, "Hesaplama Tipi")                                                            \
    X(Pers_T, SAKATLIK_DERECESI, Integer, 0, "Sakatlık Derecesi")                                                      \
    X(Pers_T, AGI, Boolean, 0, "Asgari Gecim Indirimi")                                                                \
    X(Pers_T, ES_AGI, Boolean, 0, "Eş'e AGİ Uygula")                                                                   \
    X(Pers_T, COCUK_AGI, Integer, 0, "Çocuk Sayısı")                                                                   \
    X(Pers_T, HAYAT_SIGORTASI, Float, 0, "Hayat Sigortası")                                                            \
    X(Pers_T, BIREYSEL_EMEKLILIK, Float, 0, "Bireysel Emeklilik")                                                      \
    X(Pers_T, PRIM_TUTARI, Float, 0, "Prim Tutarı")                                                                    \
    X(Pers_T, IKRAMIYE_TUTARI, Float, 0, "İkramiye Tutarı")                                                            \
    X(Pers_T, HARCIRAH_TUTARI, Float, 0, "Harcırah Tutarı")                                                            \
    X(Pers_T, PERSONEL_GRUBU, String, 30, "Hesaplama Grubu")                                                           \
    X(Pers_T, BIRIKMIS_GV_2, Float, 0, "")                                                                             \
    X(Pers_T, BIRIKMIS_GV_SON, Float, 0, "")                                                                           \
    X(Pers_T, BIRIKMIS_OZEL_SIG, Float, 0, "")                                                                         \
    X(Pers_T, BIRIKMIS_BES, Float, 0, "")                                                                              \
    X(Pers_T, HES_BRUTMAAS, Float, 0, "Brüt Maaşı")                                                                    \
    X(Pers_T, HES_NETMAASI, Float, 0, "Net Maaşı")                                                                     \
    X(Pers_T, HES_ISV_MALIYETI, Float, 0, "İşverene Maliyeti")                                                         \
    X(Pers_T, ISV_INDIRIMI, Boolean, 0, "5510 İşveren İndirimi")                                                       \
    X(Pers_T, BIRIKMIS_AU_MATRAHI, Float, 0, "")                                                                       \
    X(Pers_T, AU_DESTEGI, Boolean, 0, "Asgari Ücret Desteği")

#define KELVARIN_BORDRO_ALANLARI(X)                                                                                    \
    X(Bordro_T, AY_KODU, Integer, 0, "Ay Kodu")                                                                        \
    X(Bordro_T, SAKATLIK_INDIRIMI, Float, 0, "Sakatlık İnd.")                                                          \
    X(Bordro_T, AYLIKBRUT_UCRETI, Float, 0, "Ham Brüt Ücreti")                                                         \
    X(Bordro_T, PRIM_TUTARI, Float, 0, "Prim Tutarı")                                                                  \
    X(Bordro_T, HARCIRAH_TUTARI, Float, 0, "Harcırah Tutarı")                                                          \
    X(Bordro_T, IKRAMIYE_TUTARI, Float, 0, "İkramiye Tutarı")                                                          \
    X(Bordro_T, BRUT_UCRET, Float, 0, "Brüt Ücret")                                                                    \
    X(Bordro_T, SSK_PRIM_MATRAHI, Float, 0, "SSK Matrahı")                                                             \
    X(Bordro_T, SSK_PRIMI, Float, 0, "SSK Primi İşçi")                                                                 \
    X(Bordro_T, SSK_ISSIZLIK_PRIMI, Float, 0, "İşsizlik Primi İşçi")                                                   \
    X(Bordro_T, GV_INDIRIMI, Float, 0, "GV İndirimi")                                                                  \
    X(Bordro_T, OZEL_SIGORTA, Float, 0, "Özel Sigorta")                                                                \
    X(Bordro_T, BIREYSEL_EMEKLILIK, Float, 0, "Bireysel Emeklilik")                                                    \
    X(Bordro_T, GV_MATRAHI, Float, 0, "GV Matrahı")                                                                    \
    X(Bordro_T, GV_KESINTISI, Float, 0, "Hesapl.GV Kes.")                                                              \
    X(Bordro_T, DMVR_MATRAHI, Float, 0, "Damga Vr.Matr.")                                                              \
    X(Bordro_T, DMVR_KESINTISI, Float, 0, "Damga Vr.Kes.")                                                             \
    X(Bordro_T, KESINTILER_TOPLAMI, Float, 0, "Kesintiler Toplami")                                                    \
    X(Bordro_T, GV_KESINTISI_2, Float, 0, "Ödenecek GV")                                                               \
    X(Bordro_T, NET_ODENEN, Float, 0, "NET ÖDENEN")                                                                    \
    X(Bordro_T, AGI_TUTARI, Float, 0, "AGİ Tutarı")                                                                    \
    X(Bordro_T, SSK_PRIMI_ISVEREN, Float, 0, "SSK Primi İşv.")                                                         \
    X(Bordro_T, SSK_ISSIZLIK_ISVEREN, Float, 0, "İşsizlik Primi İşv.")                                                 \
    X(Bordro_T, ISVERENE_MALIYET, Float, 0, "İşverene Maliyet")                                                        \
    X(Bordro_T, GV_ISTISNASI, Float, 0, "GV İstisnası")                                                                \
    X(Bordro_T, DMVR_ISTISNASI, Float, 0, "Damga Vr.İst.")                                                             \
    X(Bordro_T, ISV_5510_INDIRIMI, Float, 0, "İşv.İndirimi")                                                           \
    X(Bordro_T, AU_DESTEK, Float, 0, "AÜ Desteği")

// Owns the four tables and their field objects (Pers_TMAAS_1, Bordro_TNET_ODENEN ...). The window and the
// command-line calculator each own one; the hooks run the same in both.
class TBordroTablolari {
public:
    TBordroTablolari();
    TBordroTablolari(const TBordroTablolari&) = delete;
    TBordroTablolari& operator=(const TBordroTablolari&) = delete;

    TBellekTablo Pers_T{QStringLiteral("Pers_T")};
    TBellekTablo YsAyar_T{QStringLiteral("YsAyar_T")};
    TBellekTablo SigGrup_T{QStringLiteral("SigGrup_T")};
    TBellekTablo Bordro_T{QStringLiteral("Bordro_T")};

#define KELVARIN_ALAN_UYESI(tablo, ad, tip, boyut, baslik) TAlan tablo##ad;
    KELVARIN_YSAYAR_ALANLARI(KELVARIN_ALAN_UYESI)
    KELVARIN_SIGGRUP_ALANLARI(KELVARIN_ALAN_UYESI)
    KELVARIN_PERS_ALANLARI(KELVARIN_ALAN_UYESI)
    KELVARIN_BORDRO_ALANLARI(KELVARIN_ALAN_UYESI)
#undef KELVARIN_ALAN_UYESI

    // The group a new personnel record starts in; empty text leaves the record's group empty. Unset, it is the
    // first group of SigGrup_T at the moment of the insert. The window sets it to the first entry of its list.
    std::optional<QString> VarsayilanGrup;

    // The amounts' display and edit formats (",0.00;-,0.00" and "0.00;-0.00").
    void FormatlariAyarla();

private:
    void Pers_TAfterInsert(TBellekTablo& tablo);
    void Pers_TCalcFields(TBellekTablo& tablo);
};
