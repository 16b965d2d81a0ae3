#include "plan/siatkiokien.h"

#include "controls/core/celledimodel.h"
#include "model/model.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

using Celledi::TCellEdiModel;

namespace {

// What a form sets on its grid; anything not given keeps the grid's own
// default (5 x 5 data cells, one fixed column and row, Arial).
struct TFormaSiatki {
    std::optional<int> Ilx, Ily;
    int FixedCols = 1, FixedRows = 1;
    std::optional<int> SzerInfo, WysInfo, DefaultSzerIo, DefaultWysIo;
    std::vector<int> SzerokosciDanych;  // widths of data columns 0, 1, ...
    std::vector<int> SzerokosciSiatki;  // widths of grid columns 0, 1, ...
    std::vector<int> WysokosciSiatki;   // heights of grid rows 0, 1, ...
    std::optional<TColor> InfoKolor, OczkoKolor, TurboMyszRuchKolor;
    std::optional<TCzcionka> Czcionka;  // all three fonts, the cursor's white
};

constexpr TColor kBialy = 0x00FFFFFF;
constexpr TColor kSzary = 0x00808080;

// The face the editor's forms name; drawn through the font substitutions.
TCzcionka MsSansSerif()
{
    TCzcionka f;
    f.nazwa = "MS Sans Serif";
    f.rozmiar = 8;  // height -11 at 96 pixels per inch
    return f;
}

// Record tables (teachers, groups, subjects, rooms): the common form with
// each table's own columns, wide enough for their headers and usual names.
TFormaSiatki Tabela(std::vector<int> szerokosci)
{
    TFormaSiatki f;
    f.Ilx = static_cast<int>(szerokosci.size());
    f.Ily = 1;
    f.SzerInfo = 36;
    f.WysInfo = 13;
    f.DefaultSzerIo = 60;
    f.DefaultWysIo = 13;
    f.TurboMyszRuchKolor = 0x00B1C5AB;
    f.SzerokosciDanych = std::move(szerokosci);
    return f;
}

// Curriculum sheets and the activity assignment.
TFormaSiatki Program(int wysokoscWiersza)
{
    TFormaSiatki f;
    f.SzerInfo = 100;
    f.WysInfo = 26;
    f.DefaultWysIo = wysokoscWiersza;
    return f;
}

// The availability windows.
TFormaSiatki Dyspozycja()
{
    TFormaSiatki f;
    f.SzerInfo = 30;
    f.WysInfo = 26;
    f.DefaultSzerIo = 70;
    f.DefaultWysIo = 13;
    f.TurboMyszRuchKolor = 0x00FFFFD5;
    return f;
}

// The assignment views.
TFormaSiatki Mikroprzydzial()
{
    TFormaSiatki f;
    f.Ilx = 6;
    f.SzerInfo = 30;
    f.WysInfo = 28;
    f.DefaultSzerIo = 60;
    f.InfoKolor = 0x00CFFCD8;
    f.OczkoKolor = 0x009DF2B3;
    return f;
}

// The teachers' and rooms' plan sheets: names row and labels column fixed.
TFormaSiatki Arkusz()
{
    TFormaSiatki f;
    f.FixedCols = f.FixedRows = 2;
    f.SzerInfo = 30;
    f.WysInfo = 14;
    f.DefaultSzerIo = 80;
    f.DefaultWysIo = 39;
    return f;
}

// A list of fixed columns, each as wide as its table value + 1.
template <std::size_t N>
TFormaSiatki Lista(const std::array<int, N>& szerokosci)
{
    TFormaSiatki f;
    f.Ilx = static_cast<int>(N);
    f.Ily = 1;
    f.SzerInfo = 20;
    for (int w : szerokosci)
        f.SzerokosciDanych.push_back(w + 1);
    return f;
}

std::optional<TFormaSiatki> FormaSiatki(int b)
{
    TFormaSiatki f;
    switch (b) {
    case kOknoDni:
        f.SzerInfo = 30;
        f.WysInfo = 26;
        f.DefaultSzerIo = 80;
        f.DefaultWysIo = 13;
        return f;
    case kOknoNaucz:  // surname, degree and first name, gap limit, availability
        return Tabela({110, 120, 80, 70});
    case kOknoOddz:  // name, size, availability
        return Tabela({150, 70, 70});
    case kOknoPrzedm:  // name, partner, teams
        return Tabela({220, 150, 60});
    case kOknoSale:  // name, capacity, three owners, availability
        return Tabela({120, 70, 110, 110, 110, 70});
    case kOknoPrzydz: return Program(30);  // four lines of text in a cell
    case kOknoSpos:
    case kOknoProg: return Program(13);
    case kOknoPrzydzPodsum:
        f.Ilx = 6;
        f.SzerInfo = 30;
        f.WysInfo = 28;
        f.DefaultSzerIo = 100;
        return f;
    case kOknoZesp:
        f.WysInfo = 26;
        f.DefaultSzerIo = 50;
        f.DefaultWysIo = 13;
        f.SzerInfo = 70;
        f.SzerokosciDanych = {150, 70};  // the name and the size; the group slots keep 50
        return f;
    case kOknoPlan:
        // as the editor's form: group names and slot labels stay in place
        f.Ilx = 4;
        f.Ily = 4;
        f.FixedCols = f.FixedRows = 2;
        f.DefaultSzerIo = 100;
        f.DefaultWysIo = 39;
        f.SzerokosciSiatki = {30, 100, 100, 100};
        f.WysokosciSiatki = {14, 39, 39, 39};
        f.Czcionka = MsSansSerif();
        return f;
    case kOknoDyspSala:
    case kOknoDyspOddz:
    case kOknoDyspNaucz:
    case kOknoDyspDogr: return Dyspozycja();
    case kOknoMPrzydzOddz:
    case kOknoMPrzydzNaucz: return Mikroprzydzial();
    case kOknoWolneSale:
        f.Ilx = 4;
        f.SzerInfo = 30;
        f.DefaultSzerIo = 80;
        return f;
    case kOknoKonc: f.Ilx = 4; return f;
    case kOknoNajlepsze:
        // the five columns of the best variants, each as wide as the form's + 1
        f.Ilx = 5;
        f.SzerokosciDanych = {101, 101, 101, 101, 51};
        return f;
    case kOknoLupa:
        f.Ilx = 4;
        f.DefaultWysIo = 14;
        f.SzerokosciSiatki = {50, 100, 100, 100, 100};
        return f;
    case kOknoListaA:
        f.Ilx = 1;
        f.Ily = 1;
        f.SzerInfo = 30;
        f.DefaultSzerIo = 100;
        return f;
    case kOknoListaB: return Lista(kSzerokosciWariantow);
    case kOknoListaC: return Lista(kSzerokosciSal);
    case kOknoAutomat:
        // name, batch, count, save
        f.Ilx = 4;
        f.SzerokosciDanych = {80, 250, 60, 60};
        f.SzerInfo = 36;
        f.WysInfo = 25;
        f.DefaultWysIo = 15;
        f.OczkoKolor = kSzary;
        return f;
    case kOknoPlanNaucz:
    case kOknoPlanSal: return Arkusz();
    default: return std::nullopt;  // no grid in the block
    }
}

void Ustaw(const TFormaSiatki& f, TCellEdiModel& g)
{
    if (f.Ilx)
        g.UstawIlx(*f.Ilx);
    if (f.Ily)
        g.UstawIly(*f.Ily);
    // The default sizes reset every column and row but the info ones while
    // one of each is fixed; a second fixed column or row (the names and
    // labels of the sheets) takes them too. Explicit sizes follow.
    if (f.DefaultSzerIo)
        g.UstawDefaultSzerIo(*f.DefaultSzerIo);
    if (f.DefaultWysIo)
        g.UstawDefaultWysIo(*f.DefaultWysIo);
    if (f.SzerInfo)
        g.UstawSzerInfo(*f.SzerInfo);
    if (f.WysInfo)
        g.UstawWysInfo(*f.WysInfo);
    g.UstawFixedCols(f.FixedCols);
    g.UstawFixedRows(f.FixedRows);
    for (std::size_t i = 0; i < f.SzerokosciSiatki.size(); ++i)
        g.UstawColWidths(static_cast<int>(i), f.SzerokosciSiatki[i]);
    for (std::size_t i = 0; i < f.WysokosciSiatki.size(); ++i)
        g.UstawRowHeights(static_cast<int>(i), f.WysokosciSiatki[i]);
    for (std::size_t i = 0; i < f.SzerokosciDanych.size(); ++i)
        g.UstawSzerIo(static_cast<int>(i), f.SzerokosciDanych[i]);
    if (f.InfoKolor)
        g.UstawInfoKolor(*f.InfoKolor);
    if (f.OczkoKolor)
        g.UstawOczkoKolor(*f.OczkoKolor);
    if (f.TurboMyszRuchKolor)
        g.UstawTurboMyszRuchKolor(*f.TurboMyszRuchKolor);
    if (f.Czcionka) {
        TCzcionka c = *f.Czcionka;
        g.UstawFont(c);
        g.UstawFontInfo(c);
        c.kolor = kBialy;
        g.UstawFontKursor(c);
    }
}

// The viewer's main grid: group headers in the info row, slot labels in the
// info column, nothing fixed beside them.
TFormaSiatki Przegladarka()
{
    TFormaSiatki f;
    f.SzerInfo = 60;
    f.WysInfo = 26;
    f.DefaultSzerIo = 80;
    f.DefaultWysIo = 39;
    f.Czcionka = MsSansSerif();
    return f;
}

}  // namespace

void UstawSiatkePrzegladarki(TCellEdiModel& g) { Ustaw(Przegladarka(), g); }

TUkladSiatki UkladPrzegladarki()
{
    TCellEdiModel g;
    UstawSiatkePrzegladarki(g);
    TUkladSiatki u = g.DajUklad();
    u.rok = 0;
    return u;
}

void UstawSiatkeOkna(int b, TCellEdiModel& g)
{
    if (const auto f = FormaSiatki(b))
        Ustaw(*f, g);
}

TUkladSiatki UkladOkna(int b)
{
    TCellEdiModel g;
    UstawSiatkeOkna(b, g);
    TUkladSiatki u = g.DajUklad();
    u.rok = 0;  // as the store keeps a record no file has brought
    return u;
}

TStanOkien::TStanOkien()
{
    const std::pair<int, TUkladSiatki*> siatki[] = {
        {kOknoDni, &Dni.Uklad},
        {kOknoNaucz, &Naucz.Uklad},
        {kOknoOddz, &Oddz.Uklad},
        {kOknoPrzedm, &Przedm.Uklad},
        {kOknoSale, &Sale.Uklad},
        {kOknoPrzydz, &Przydz.Uklad},
        {kOknoPrzydzPodsum, &PrzydzPodsum.Uklad},
        {kOknoZesp, &Zesp.Uklad},
        {kOknoPlan, &Plan.Ramka.Uklad},
        {kOknoDyspSala, &DyspSala.Ramka.Uklad},
        {kOknoMPrzydzOddz, &MPrzydzOddz.Ramka.Uklad},
        {kOknoMPrzydzNaucz, &MPrzydzNaucz.Ramka.Uklad},
        {kOknoWolneSale, &WolneSale.Uklad},
        {kOknoKonc, &Konc.Uklad},
        {kOknoLupa, &Lupa.Ramka.Uklad},
        {kOknoListaA, &ListaA.Uklad},
        {kOknoListaB, &ListaB.Uklad},
        {kOknoListaC, &ListaC.Ramka.Uklad},
        {kOknoSpos, &Spos.Uklad},
        {kOknoDyspOddz, &DyspOddz.Ramka.Uklad},
        {kOknoDyspNaucz, &DyspNaucz.Ramka.Uklad},
        {kOknoDyspDogr, &DyspDogr.Ramka.Uklad},
        {kOknoPlanNaucz, &PlanNaucz.Ramka.Uklad},
        {kOknoAutomat, &Automat.Uklad},
        {kOknoPlanSal, &PlanSal.Ramka.Uklad},
        {kOknoProg, &Prog.Uklad},
        {kOknoNajlepsze, &Najlepsze.Ramka.Uklad},
    };
    for (const auto& [blok, uklad] : siatki)
        *uklad = UkladOkna(blok);
    // the assignment views start on top of the other windows
    MPrzydzOddz.NaWierzchu = MPrzydzNaucz.NaWierzchu = true;
}

void RozmiaryEdytora(TCellEdiModel& g, const TModel& m, int stalychKolumn, int stalychWierszy)
{
    g.UstawIlx(m.Oddzialy.Ile() + 1);
    g.UstawIly(m.Dni.WidoczneMomenty + 1);
    g.UstawFixedCols(std::min(stalychKolumn, g.ColCount() - 1));
    g.UstawFixedRows(std::min(stalychWierszy, g.RowCount() - 1));
}

TUkladSiatki UkladEdytora(const TModel& m, const TUkladSiatki& zapisany)
{
    TCellEdiModel g;
    UstawSiatkeOkna(kOknoPlan, g);
    if (zapisany.rok != 0)
        g.ZastosujUklad(zapisany);
    RozmiaryEdytora(g, m, std::max(1, g.FixedCols()), std::max(1, g.FixedRows()));
    return g.DajUklad();
}
