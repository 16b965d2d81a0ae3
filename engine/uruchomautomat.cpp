/*
 * Replays the automat's saved runs into a plan and serves its window's add, copy and paste edits.
 * UruchomAutomat loads each row's batch into plan.Wsad, inserts it by WpiszWsad appending after
 * the last entry, stores the inserted count in the row and calls the optional callbacks around
 * each row, while a TAutoNaCzas built from the plan's controls lives for the whole loop.
 * DodajPrzebiegi adds default runs under the limit, TekstDoSchowka gives a cell's copy text, and
 * TWklejanieAutomatu pastes into cells, reading row numbers against the runs as they stood when it
 * was built.
 */
#include "engine/uruchomautomat.h"

#include "engine/kontrolki.h"
#include "engine/plan.h"
#include "engine/wsad.h"
#include "model/strumien.h"

#include <charconv>

namespace {

// A whole row number: optional blanks around decimal digits (and a sign).
bool CzytajNumer(const std::string& tekst, int& n)
{
    // Blanks are trimmed from both ends; an empty or all-blank text fails.
    std::size_t od = tekst.find_first_not_of(" \t\r\n");
    std::size_t doK = tekst.find_last_not_of(" \t\r\n");
    if (od == std::string::npos)
        return false;
    const char* p = tekst.data() + od;
    const char* k = tekst.data() + doK + 1;
    // from_chars takes no leading '+', so one is skipped by hand: " +12 " reads as 12.
    if (p < k && *p == '+')
        ++p;
    const auto [koniec, blad] = std::from_chars(p, k, n);
    // The whole trimmed text must be read: "12a" fails, and a value too large for int fails with
    // result_out_of_range.
    return blad == std::errc() && koniec == k;
}

}  // namespace

int UruchomAutomat(TPlan& plan, TAutomat& automat, int od, const TZdarzeniaAutomatu& z)
{
    // Without a batch or with a start outside the list nothing runs and 0 is returned.
    if (plan.Wsad == nullptr || od < 0 || od >= automat.Ile())
        return 0;
    TAutoNaCzas zaznaczone(plan.Kontrolki, plan.AutoZaznaczone());
    int wierszy = 0;
    // The list may not change under the run, but a row counts only while it exists.
    for (int a = od; a < automat.Ile(); ++a) {
        if (z.PrzedWierszem)
            z.PrzedWierszem(a);
        // A copy, so the batch and the save flag stay valid if the list changes during the row.
        const TAuto kopia = automat[a];
        plan.Wsad->WczytajZAuto(kopia);
        const int wpisane = plan.WpiszWsad(kPozycjaPoOstatnim);
        // The row may be gone after the insertion; its result is then dropped.
        if (a < automat.Ile())
            automat[a].Wynik = wpisane;
        if (z.PoWpisaniu)
            z.PoWpisaniu(a);
        if (kopia.Zapisuj && z.Zapisz)
            z.Zapisz();
        if (z.PoWierszu)
            z.PoWierszu(a);
        ++wierszy;
    }
    return wierszy;
}

int DodajPrzebiegi(TAutomat& automat, int kursor, int ile)
{
    int dodane = 0;
    // Stops at kMaksPrzebiegow: with 98 runs and ile 5, only 2 are added; a negative cursor counts
    // as 0.
    for (int i = 0; i < ile && automat.Ile() < kMaksPrzebiegow; ++i) {
        automat.Dodaj(std::max(kursor, 0) + i);
        ++dodane;
    }
    return dodane;
}

std::string TekstDoSchowka(const TAutomat& automat, int kolumna, int wiersz)
{
    if (wiersz < 0 || wiersz >= automat.Ile())
        return {};
    const TAuto& a = automat[wiersz];
    switch (kolumna) {
    case 0: return a.Nazwa;
    // Column 1 gives the row's own index, and column 2 gives nothing.
    case 1: return std::to_string(wiersz);
    case 3: return a.Zapisuj ? "Tak" : "Nie";
    default: return {};
    }
}

bool TWklejanieAutomatu::Wklej(int kolumna, int wiersz, const std::string& tekst)
{
    if (wiersz < 0 || wiersz >= automat_.Ile())
        return false;
    TAuto& a = automat_[wiersz];
    switch (kolumna) {
    case 0: {
        // the file keeps a name whole up to the short string's length
        const std::string nazwa = tekst.substr(0, kMaksNapisu);
        // Names longer than kMaksNapisu are cut, and a cut name equal to the stored one reports no
        // change.
        if (a.Nazwa == nazwa)
            return false;
        a.Nazwa = nazwa;
        return true;
    }
    case 1: {
        int n = 0;
        // The number indexes the snapshot, so a paste copies the runs as they were before it
        // began.
        if (!CzytajNumer(tekst, n) || n < 0 || n >= static_cast<int>(zrodla_.size()))
            return false;
        a = zrodla_[static_cast<std::size_t>(n)];
        return true;
    }
    case 3: {
        // Only exactly "TAK" or "Tak" sets the flag; any other text clears it.
        const std::uint8_t flaga = (tekst == "TAK" || tekst == "Tak") ? 1 : 0;
        if (a.Zapisuj == flaga)
            return false;
        a.Zapisuj = flaga;
        return true;
    }
    default: return false;
    }
}
