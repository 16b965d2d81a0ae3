/*
 * Implements teachers and their list. Records are read into temporaries and written field by
 * field. The list finds which teachers are in use over a range of slots, inserts and deletes
 * teachers while renumbering references held elsewhere in the model, and applies slot insertions,
 * deletions and bulk changes to every teacher's table and retouch map. ZasobWPlanie holds the
 * in-use test that the group list shares.
 */
#include "model/nauczyciele.h"

#include "model/blad.h"
#include "model/dni.h"
#include "model/model.h"
#include "model/przenumerowanie.h"

#include <algorithm>

std::string TNaucz::Opis(bool imiePrzedNazwiskiem) const
{
    // The first name is required for the long form, so an empty one never leaves a leading blank.
    if (imiePrzedNazwiskiem && !Imie.empty())
        return Imie + ' ' + Nazwisko;
    return Nazwisko;
}

void TNaucz::Odczytaj(TStrumienOdczytu& s, int rodzaj, int ileMomentow)
{
    // Other record kinds leave the teacher as it was.
    if (rodzaj != 1 && rodzaj != 2)
        return;
    // Fields go into a temporary, so a throw on damaged data leaves this teacher unchanged.
    TNaucz t;
    CzytajNapis(s, t.Nazwisko);
    CzytajNapis(s, t.Imie);
    t.LimitOkienek = s.CzytajInt32();
    t.Dysp.Odczytaj(s, rodzaj, ileMomentow);
    t.Retusz.Odczytaj(s, rodzaj);
    t.Kolor = s.CzytajUInt32();
    *this = std::move(t);
}

void TNaucz::Zapisz(TStrumienZapisu& s) const
{
    ZapiszNapis(s, Nazwisko);
    ZapiszNapis(s, Imie);
    s.PiszInt32(LimitOkienek);
    Dysp.Zapisz(s);
    Retusz.Zapisz(s);
    s.PiszUInt32(Kolor);
}

bool ZasobWPlanie(const TDysp& dysp, const TNewRetusz& retusz, const TDni& dni, bool wpisy, bool retusze,
                  bool znaczniki, bool zakres)
{
    // Without `zakres` the whole week is looked at; with it, the shown range, whose start is
    // raised to 0 if negative.
    int od = 0, doM = dni.IleMomentow - 1;
    if (zakres) {
        od = dni.PierwszyWidocznyMoment;
        doM = dni.OstatniWidocznyMoment;
    }
    od = std::max(od, 0);
    if (wpisy || znaczniki) {
        // Slots past the table's end are skipped, so a shorter table is read only where it has
        // slots.
        const int koniec = std::min(doM, dysp.Ile() - 1);
        for (int m = od; m <= koniec; ++m) {
            if (wpisy && dysp.Zajety(m))
                return true;
            if (znaczniki && dysp.Znacznik(m) != 0)
                return true;
        }
    }
    // Retouches are checked over the same range, and only when that range is not empty.
    return retusze && doM >= od &&
           retusz.RetuszWZakresie(static_cast<unsigned int>(od), static_cast<unsigned int>(doM));
}

bool TNauczle::WPlanie(const TDni& dni, int i, bool wpisy, bool retusze, bool znaczniki, bool zakres) const
{
    if (!IndeksWZakresie(i, Ile()))
        return false;
    const TNaucz& n = Lista[static_cast<std::size_t>(i)];
    return ZasobWPlanie(n.Dysp, n.Retusz, dni, wpisy, retusze, znaczniki, zakres);
}

int TNauczle::Wybierz(const TDni& dni, bool wpisy, bool retusze, bool znaczniki, bool zakres)
{
    Wybor.clear();
    for (int i = 0; i < Ile(); ++i)
        if (WPlanie(dni, i, wpisy, retusze, znaczniki, zakres))
            Wybor.Dodaj(static_cast<short>(i));
    return Wybor.Rozmiar();
}

void TNauczle::Dodaj(TModel& m, int p)
{
    if (Ile() >= Pojemnosc::kNauczycieli)
        ZglosBlad(12);
    if (p < 0 || p > Ile())
        p = Ile();
    // References are renumbered before the new teacher, with one slot per moment of the week, is
    // inserted at p.
    PrzenumerujPoWstawieniu(m, kIndeksNauczyciela, p);
    Lista.insert(Lista.begin() + p, TNaucz(m.Dni.IleMomentow));
}

void TNauczle::Usun(TModel& m, int d)
{
    if (!IndeksWZakresie(d, Ile()))
        ZglosBlad(13);
    // The index check and the usage check both come before the renumbering and the erase.
    SprawdzUzycie(d);
    PrzenumerujPoUsunieciu(m, kIndeksNauczyciela, d);
    Lista.erase(Lista.begin() + d);
}

void TNauczle::SprawdzUzycie(int d) const
{
    if (IndeksWZakresie(d, Ile()) && Lista[static_cast<std::size_t>(d)].Dysp.MaWpisy())
        ZglosBlad(14);
}

void TNauczle::WstawOczko(int moment)
{
    for (auto& n : Lista) {
        n.Dysp.WstawOczko(moment);
        n.Retusz.WstawOczko(static_cast<unsigned int>(moment));
    }
}

void TNauczle::UsunOczko(int moment)
{
    for (auto& n : Lista) {
        n.Dysp.UsunOczko(moment);
        n.Retusz.UsunOczko(static_cast<unsigned int>(moment));
    }
}

void TNauczle::Przeksztalc(bool wpisyNaZnaczniki, bool czyscZnaczniki, bool czyscWpisy, bool retusze,
                           const TNauczle* inne, const TIntWektor* momentyZrodla, const TIntWektor* momentyCelu)
{
    // The mapped form needs all three pointers; if any one is missing, each teacher is changed in
    // place.
    const bool mapa = inne && momentyZrodla && momentyCelu;
    for (int i = 0; i < Ile(); ++i) {
        TNaucz& n = Lista[static_cast<std::size_t>(i)];
        if (!mapa) {
            n.Dysp.Przeksztalc(wpisyNaZnaczniki, czyscZnaczniki, czyscWpisy);
            if (retusze)
                n.Retusz.Przeksztalc(nullptr, nullptr, nullptr, nullptr);
            continue;
        }
        if (i >= inne->Ile())
            continue;
        const TNaucz& z = (*inne)[i];
        n.Dysp.Przeksztalc(wpisyNaZnaczniki, czyscZnaczniki, czyscWpisy, &z.Dysp, momentyZrodla, momentyCelu);
        if (retusze)
            n.Retusz.Przeksztalc(&z.Retusz, &n.Dysp, momentyZrodla, momentyCelu);
    }
}

void TNauczle::Odczytaj(TStrumienOdczytu& s, int rodzaj, int ileMomentow)
{
    if (rodzaj != 1 && rodzaj != 2)
        return;
    // Surname, first name, gap limit, table count, retouch count, colour.
    const int n = s.CzytajLicznik(Pojemnosc::kNauczycieli, 1 + 1 + 4 + 4 + 4 + 4);
    // Records are read into a new vector that replaces Lista only after all have been read. The
    // choice is cleared, since its indexes may no longer fit.
    std::vector<TNaucz> nowa(static_cast<std::size_t>(n));
    for (auto& t : nowa)
        t.Odczytaj(s, rodzaj, ileMomentow);
    Lista = std::move(nowa);
    Wybor.clear();
}

void TNauczle::Zapisz(TStrumienZapisu& s) const
{
    s.PiszInt32(static_cast<std::int32_t>(Lista.size()));
    for (const auto& n : Lista)
        n.Zapisz(s);
}
