/*
 * Keeps the list of windows whose state travels in the plan file and walks it for each step of a
 * save or a read. It also finds a block's bounds record and grid layout record inside the store.
 * RamkaBloku covers the blocks whose record is a frame, meaning bounds plus layout. PolozenieBloku
 * and UkladBloku try it first and then handle the few blocks stored differently. The const
 * overloads reuse the non-const ones.
 */
#include "gui/stanokna.h"

#include <algorithm>

void TRejestrOkien::Zarejestruj(IStanOkna* okno)
{
    // A null pointer, or a window already listed, is skipped, so each window is told once per
    // walk.
    if (okno && std::find(okna_.begin(), okna_.end(), okno) == okna_.end())
        okna_.push_back(okno);
}

void TRejestrOkien::Wyrejestruj(IStanOkna* okno)
{
    // Removes every occurrence; a window that was never listed leaves the list as it was.
    okna_.erase(std::remove(okna_.begin(), okna_.end(), okno), okna_.end());
}

void TRejestrOkien::Zbierz(TStanOkien& st) const
{
    // Windows are asked in the order they registered.
    for (IStanOkna* o : okna_)
        o->ZapiszStanOkna(st);
}

void TRejestrOkien::UzupelnijPolozenia(TStanOkien& st) const
{
    for (IStanOkna* o : okna_)
        o->UzupelnijPolozenie(st);
}

void TRejestrOkien::Rozdaj(const TStanOkien& st) const
{
    // a window may unregister while it applies its state; walk a copy
    const auto kopia = okna_;
    for (IStanOkna* o : kopia)
        o->ZastosujStanOkna(st);
}

namespace {

// Some blocks keep their frame inside a larger record (the .Ramka members). Null is returned for
// any block without a frame; the two callers below handle those blocks.
TRamkaOkna* RamkaBloku(TStanOkien& st, TBlokOkna b)
{
    switch (b) {
    case kOknoDni: return &st.Dni;
    case kOknoNaucz: return &st.Naucz;
    case kOknoOddz: return &st.Oddz;
    case kOknoPrzedm: return &st.Przedm;
    case kOknoSale: return &st.Sale;
    case kOknoPrzydz: return &st.Przydz;
    case kOknoPrzydzPodsum: return &st.PrzydzPodsum;
    case kOknoZesp: return &st.Zesp;
    case kOknoPlan: return &st.Plan.Ramka;
    case kOknoDyspSala: return &st.DyspSala.Ramka;
    case kOknoMPrzydzOddz: return &st.MPrzydzOddz.Ramka;
    case kOknoMPrzydzNaucz: return &st.MPrzydzNaucz.Ramka;
    case kOknoWolneSale: return &st.WolneSale;
    case kOknoKonc: return &st.Konc;
    case kOknoLupa: return &st.Lupa.Ramka;
    case kOknoListaA: return &st.ListaA;
    case kOknoListaC: return &st.ListaC.Ramka;
    case kOknoSpos: return &st.Spos;
    case kOknoDyspOddz: return &st.DyspOddz.Ramka;
    case kOknoDyspNaucz: return &st.DyspNaucz.Ramka;
    case kOknoDyspDogr: return &st.DyspDogr.Ramka;
    case kOknoPlanNaucz: return &st.PlanNaucz.Ramka;
    case kOknoAutomat: return &st.Automat;
    case kOknoPlanSal: return &st.PlanSal.Ramka;
    case kOknoProg: return &st.Prog;
    case kOknoNajlepsze: return &st.Najlepsze.Ramka;
    default: return nullptr;
    }
}

}  // namespace

TPolozenie* PolozenieBloku(TStanOkien& st, TBlokOkna b)
{
    // Frame blocks come first. After them come the blocks with bounds but no frame: kOknoMenu's
    // record is bare bounds, and ListaB and InfoPanel keep theirs inside their own records.
    if (TRamkaOkna* r = RamkaBloku(st, b))
        return &r->Polozenie;
    switch (b) {
    case kOknoMenu: return &st.Menu;
    case kOknoListaB: return &st.ListaB.Polozenie;
    case kOknoInfoPanel: return &st.InfoPanel.Polozenie;
    default: return nullptr;
    }
}

TUkladSiatki* UkladBloku(TStanOkien& st, TBlokOkna b)
{
    if (TRamkaOkna* r = RamkaBloku(st, b))
        return &r->Uklad;
    // Outside the frame blocks, only ListaB has a layout, kept beside its bounds.
    return b == kOknoListaB ? &st.ListaB.Uklad : nullptr;
}

// The non-const overload only takes addresses and writes nothing, so the cast lends it the store
// and the address goes back as const.
const TPolozenie* PolozenieBloku(const TStanOkien& st, TBlokOkna b)
{
    return PolozenieBloku(const_cast<TStanOkien&>(st), b);
}

const TUkladSiatki* UkladBloku(const TStanOkien& st, TBlokOkna b) { return UkladBloku(const_cast<TStanOkien&>(st), b); }
