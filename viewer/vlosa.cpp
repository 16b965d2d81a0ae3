#include "viewer/vlosa.h"

#include "gui/fintro.h"
#include "gui/plikzapisu.h"
#include "gui/sesja.h"
#include "model/pliki.h"
#include "plan/plik.h"
#include "viewer/vmenu.h"

Tfvlosa* fvlosa = nullptr;

namespace {

// The guide's background: white, which the guide window shows in its own
// paler stand-in.
constexpr TColor kTloPrzewodnika = 0x00FFFFFF;

}  // namespace

Tfvlosa::Tfvlosa(TSesja& sesja, QObject* parent) : QObject(parent), sesja_(sesja)
{
    setObjectName(QStringLiteral("fvlosa"));
    fvlosa = this;
}

Tfvlosa::~Tfvlosa()
{
    if (fvlosa == this)
        fvlosa = nullptr;
}

void Tfvlosa::pokaz_info(const QWidget& otwierajacy, bool wymus, bool pierwszyRaz)
{
    if (!Intro)
        return;
    Intro->PokazPlik(otwierajacy, 0, sesja_.Model.Prog.Parametry.FolderProgramu + QStringLiteral("view.rtf"), wymus,
                     true, pierwszyRaz, kTloPrzewodnika);
}

QString Tfvlosa::Dialog(const QWidget& otwierajacy)
{
    if (WybierzPlik)
        return WybierzPlik();
    return PlikPlanu(otwierajacy, TDialogPlanu::Odczyt, QStringLiteral("Odczyt pliku planu lekcji"), NazwaPliku,
                     sesja_.Model.Prog.Parametry.FolderDokumentow);
}

bool Tfvlosa::otworz_plan(const QWidget& otwierajacy)
{
    const QString nazwa = Dialog(otwierajacy);
    if (nazwa.isEmpty())
        return false;
    if (!odczytaj_plan(nazwa))
        return false;
    NazwaPliku = nazwa;
    if (Menu)
        Menu->UstawStatus(nazwa);
    return true;
}

bool Tfvlosa::odczytaj_plan(const QString& nazwa)
{
    // a missing file (an empty name included) is refused by the reader with
    // message 1, like a damaged one
    if (!CzytajDanePlanu(sesja_.Model, nazwa, kPlikPrzegladarki))
        return false;
    sesja_.PoZastapieniuPlanu();
    return true;
}

QString Tfvlosa::PlikKonfiguracji() const { return NazwaKonfiguracjiPrzegladarki(sesja_.Model.Prog.Parametry); }

bool Tfvlosa::odczytaj_konfiguracje()
{
    TStanOkien& okna = sesja_.Okna;
    TKonfiguracjaPrzegladarki k;
    // a record the file lacks keeps what the window's record holds (its own
    // grid, not a stand-in)
    k.DyspSala = okna.DyspSala;
    k.DyspOddz = okna.DyspOddz;
    k.DyspNaucz = okna.DyspNaucz;
    k.PlanNaucz = okna.PlanNaucz;
    k.PlanSal = okna.PlanSal;
    const bool ok = CzytajKonfiguracjePrzegladarki(PlikKonfiguracji(), k);
    // what was read stays applied record by record, a damaged file's good
    // part included
    if (k.WersjaOdczytana)
        sesja_.Model.Prog.Wersja = static_cast<signed char>(k.Wersja);
    if (k.PlikOdczytany)
        NazwaPliku = k.PlikPlanu;
    if (k.MenuOdczytane && Menu)
        Menu->odczytaj_stan(k.Menu);
    okna.Odczytane.fill(false);
    auto przyjmij = [&okna](TBlokOkna b, bool odczytany, auto& cel, const auto& zrodlo) {
        if (!odczytany)
            return;
        cel = zrodlo;
        okna.Odczytane[static_cast<std::size_t>(b)] = true;
    };
    przyjmij(kOknoDyspSala, k.DyspSalaOdczytana, okna.DyspSala, k.DyspSala);
    przyjmij(kOknoDyspOddz, k.DyspOddzOdczytana, okna.DyspOddz, k.DyspOddz);
    przyjmij(kOknoDyspNaucz, k.DyspNauczOdczytana, okna.DyspNaucz, k.DyspNaucz);
    przyjmij(kOknoPlanNaucz, k.PlanNauczOdczytany, okna.PlanNaucz, k.PlanNaucz);
    przyjmij(kOknoPlanSal, k.PlanSalOdczytany, okna.PlanSal, k.PlanSal);
    sesja_.RozdajStanyOkien();
    if (k.IntroOdczytane && Intro)
        Intro->UstawWiecejNiePokazuj(k.WiecejNiePokazuj);
    return ok;
}

bool Tfvlosa::zapisz_konfiguracje()
{
    sesja_.ZbierzStanyOkien();
    // a window neither shown nor brought by the file keeps the bounds it
    // starts with, never an empty rectangle
    sesja_.UzupelnijPolozeniaOkien();
    const TStanOkien& okna = sesja_.Okna;
    TKonfiguracjaPrzegladarki k;
    k.PlikPlanu = NazwaPliku;
    if (Menu)
        k.Menu = Menu->zapisz_stan();
    k.DyspSala = okna.DyspSala;
    k.DyspOddz = okna.DyspOddz;
    k.DyspNaucz = okna.DyspNaucz;
    k.PlanNaucz = okna.PlanNaucz;
    k.PlanSal = okna.PlanSal;
    k.WiecejNiePokazuj = Intro && Intro->WiecejNiePokazuj();
    return ZapiszKonfiguracjePrzegladarki(PlikKonfiguracji(), k, sesja_.Model.Prog.Wersja);
}
