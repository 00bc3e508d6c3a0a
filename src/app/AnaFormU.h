#pragma once

#include "data/BordroTablolari.h"
#include "data/NvStorage.h"
#include "onlineui/YasalSabitGuncelle.h"
#include "payroll/BordroMotoru.h"
#include "widgets/TarihliDegerTablosu.h"

#include <QWidget>

class QAction;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QStackedWidget;
class QTabBar;
class QTabWidget;
class QMenu;
class QTableView;
class TNVRXDBGrid;
class TGridKomutlari;
class QToolButton;
class TActionList;
class TBalonIpucu;
class TBannerServisi;
class TDBEdit;
class TDBOnayKutusu;
class TDBSecimKutusu;
class TK_BordroF;
class TNVAbout;
class TNvZendorGenelCmp;
class TVeriKaynagi;

// "MIRALTEK Kelvarin" followed by the program name, the first eight characters of the version, the letter f
// and the beta suffix of an eleven-character version.
QString PencereBasligi(const QString& programAdi, const QString& surum);

// The main window: the command bar, the calculation page, the legal constants and insurance groups page, and
// the banner strip. It owns the four tables and everything the commands work with.
class TAnaFormF : public QWidget, private TYasalSabitGuncellemeHedefi {
    Q_OBJECT

public:
    // programDizini: the folder whose Data/ and Settings/ the window works in; the program's own without it.
    explicit TAnaFormF(const QString& programDizini = {}, QWidget* ebeveyn = nullptr);
    ~TAnaFormF() override;

    // Commands.
    void UcretHesapExecute(QObject* gonderen);
    void sTabControl1Change();
    void TemizleExecute(QObject* gonderen);
    void KapatExecute();
    void HesaplaExecute();
    void DetayliGosterExecute();
    void HakkindaExecute();
    void SurumKontrolExecute();
    void BtnGUNCELLEClick();
    // Replaces both periods' constants and the groups' rates with those of a shipped year, after asking.
    void HazirYilYukleExecute(int yil);
    // The web update, made on first use.
    TYasalSabitGuncelle& YasalSabitGuncelleyici();
    // Shows the date of the last update from the settings store.
    void GuncellemeTarihiGoster();

    // What the window works on. Its controls are reached by their object names, which are their member names.
    TBordroTablolari& Tablolar() { return T; }
    TBordroMotoru& HesapMotoru() { return Motor; }
    TNvStorage& Ayarlar() { return NvStorage1; }

protected:
    void showEvent(QShowEvent* olay) override;
    void closeEvent(QCloseEvent* olay) override;

private:
    // What the web update sees of the window.
    int GosterilenDonem() const override;
    // The month code (AYKODU) of the period tab shown: 1 or 7.
    int GosterilenAyKodu() const;
    TPanelFiltreA* MesgulBasla() override;
    void MesgulBitir() override;
    TBellekTablo& YasalSabitTablosu() override;
    TNvStorage& AyarDeposu() override;
    QString VeriDizini() const override;
    QString ProgramDizini() const override;
    QWidget* Pencere() override;
    QWidget* BalonHedefi() override;

    // The builders of the window's regions, in the order the constructor calls them.
    void KomutlariKur();
    void GridMenusunuKur();
    QFrame* BaslikSeridi();
    QFrame* KomutCubugu();
    QFrame* SayfaBasligi();
    QStackedWidget* Sayfalar(); // the calculation page and the constants and groups page
    QWidget* HesapSayfasi();
    QWidget* SabitlerSayfasi();
    QWidget* GruplarSayfasi();
    QFrame* BannerSeridi();
    // tutar: an amount, which gets the amount display format.
    TDBEdit* Editor(TVeriKaynagi* kaynak, const TAlan& alan, bool tutar = false);
    QScrollArea* KaydirmaAlani(const char* ad, QWidget* ebeveyn);
    // A group with the table of the later values of the editors' fields and its buttons Ekle and Sil (named
    // "Btn" + ad + "Ekle" / "Sil"; the table ad + "Degerler").
    QGroupBox* DegisiklikGrubu(const QString& baslik, const char* ad, TVeriKaynagi* kaynak,
                               const QList<TDBEdit*>& editorler, TTarihliDegerTablosu::TAyAraligi aralik, int yukseklik,
                               QWidget* ebeveyn, TTarihliDegerTablosu*& tablo);

    void FormShow();
    void FormatlariAyarla();
    void SigortaGrupDoldur();
    // Entries of the grids' popup menu.
    TGridKomutlari GridKomutlari() const;
    void YerlesimKaydet(TNVRXDBGrid& grid);
    void YerlesimYukle(TNVRXDBGrid& grid);
    void OrjinalYerlesimYukle(TNVRXDBGrid& grid);
    void ExceleAktar(TNVRXDBGrid& grid);
    void HTMLeAktar(TNVRXDBGrid& grid);
    void Ozellestir(TNVRXDBGrid& grid);
    void RxDBCalcEdit2Change();
    void DBCheckBox10Click();
    // The allowance does not exist in a period with the minimum-wage exemptions: the group is enabled while a
    // period of the year still has the allowance.
    void AgiGrubunuAyarla();
    // The tooltips that tell which rule of private pension and insurance the shown period uses.
    void KuralIpuclariniAyarla();
    // The shipped years in the menu of "Hazır Yıl Yükle…".
    void HazirYilMenusunuDoldur();
    // The tooltips of the editors whose field has dated values.
    void TarihliIpuclariniAyarla(const QList<TDBEdit*>& editorler);

    TBordroTablolari T;
    TBordroMotoru Motor{T};
    TNvStorage NvStorage1;
    TNvZendorGenelCmp* NvGenelCmp;
    TVeriKaynagi* Pers_S;
    TVeriKaynagi* YsAyar_S;
    TVeriKaynagi* SigGrup_S;
    TVeriKaynagi* Bordro_S;
    TBalonIpucu* BalonIpucu;
    TNVAbout* NVAbout1;
    TK_BordroF* K_BordroF;

    TActionList* ActionKS;
    QAction* Kapat;
    QAction* Temizle;
    QAction* Hesapla;
    QAction* DetayliGoster;
    QAction* Hakkinda;
    QAction* UcretHesap;
    QAction* YasalSabitler;
    QAction* SurumKontrol;

    QToolButton* BtnUcretHesaplama;
    QToolButton* BtnYasalSabitler;
    QToolButton* BtnHakkinda;
    QToolButton* BtnSurumKontrol;
    QToolButton* BtnKapat;
    QLabel* sLabelTITLE;
    QStackedWidget* sNotebook1;
    QTabWidget* sPageControl1;
    QTabBar* sTabControl1;
    QFrame* PanelFLASH;
    QWidget* BannerOynatici = nullptr;
    TBannerServisi* BannerServisi = nullptr;            // from the first show on
    TYasalSabitGuncelle* YasalSabitGuncelle1 = nullptr; // from the first web update on

    TDBEdit* RxDBCalcEdit2;  // 1.Dönem Maaşı
    TDBEdit* RxDBCalcEdit15; // 2.Dönem Maaşı
    TDBSecimKutusu* ComboHSGRUBU;
    QGroupBox* AgiGrubu;         // the allowance's check box, spouse and children
    TDBOnayKutusu* DBCheckBox10; // Asgari Gecim Indirimi
    TDBOnayKutusu* CheckES_AGI;
    TDBEdit* EditCOCUK_AGI;
    TDBOnayKutusu* CheckISV_INDIRIMI;
    TDBOnayKutusu* CheckAU_DESTEGI;
    TDBEdit* EditHAYAT_SIGORTASI;
    TDBEdit* EditBIREYSEL_EMEKLILIK;
    TDBOnayKutusu* CheckAU_ISTISNASI;
    TDBEdit* EditISYERI_KES_ORANI;
    QPushButton* BtnGUNCELLE;
    QPushButton* BtnHAZIRYIL;
    QMenu* MenuHazirYil;
    TTarihliDegerTablosu* DonemIciDegerler;
    TTarihliDegerTablosu* GrupIciDegerler;
    QList<TDBEdit*> FSabitEditorleri;
    QList<TDBEdit*> FGrupEditorleri;
    QLabel* LabelGUNCTRH;
    TNVRXDBGrid* NVRXDBGrid4;
    QMenu* PopupGrid;

    QList<TDBEdit*> FEditorler;
    QVariant FMaas2Onceki; // 2.Dönem's value when the entry into 1.Dönem began
    bool FGosterildi = false;
    int FBannerYuksekligi = 62;
};
