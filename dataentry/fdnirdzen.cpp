/*
 * Puts the week's days and hours on a grid, with day d as column d and the label of hour h as row
 * h. Reads and label edits check the cell with JestGodzina before they touch a label. Inserting or
 * removing days and hours, and copying a day's hours, always go through the week operations inside
 * Sprobuj, which turns an EOrsamError into false. The hour commands pass the group-gap option on
 * to those operations. Commands return whether, or which days, changed so the window can repaint
 * them.
 */
#include "dataentry/fdnirdzen.h"

#include "model/blad.h"
#include "model/cp1250.h"
#include "model/pomocnicze.h"
#include "model/zmianydni.h"

namespace {

// Planning switch 1 of the options.
constexpr int kPlanBezOkienek = 1;

// The day is checked first, and && stops there, so IleGodzinDnia is only ever asked about a day
// that exists.
bool JestGodzina(const TDni& dni, int d, int h)
{
    return IndeksWZakresie(d, dni.IleDni()) && IndeksWZakresie(h, dni.IleGodzinDnia(d));
}

// Does no range check; every caller has passed JestGodzina for (d, h) before taking this
// reference.
std::string& Etykieta(TModel& m, int d, int h)
{
    return m.Dni.Dni[static_cast<std::size_t>(d)].Godziny[static_cast<std::size_t>(h)].Etykieta;
}

// Runs a week operation; false when it was refused (its message was shown).
template <class F>
bool Sprobuj(F&& f)
{
    // Only EOrsamError is caught; any other exception passes through to the caller.
    try {
        f();
        return true;
    } catch (const EOrsamError&) {
        return false;
    }
}

}  // namespace

QString NaglowekDnia(const TDni& dni, int d)
{
    if (!IndeksWZakresie(d, dni.IleDni()))
        return QStringLiteral(".....");
    return Cp1250NaQString(dni.OpisDnia(d, true));
}

// The colour is set whenever the day exists, even when the hour does not, so the dots below a
// short day's last hour still show that day's colour.
void OczkoDnia(const TDni& dni, int d, int h, TTekstOczka& a)
{
    if (IndeksWZakresie(d, dni.IleDni()))
        a.UstawKolor(dni.Dni[static_cast<std::size_t>(d)].Kolor);
    if (!JestGodzina(dni, d, h)) {
        WpiszKropki(a, 0);
        return;
    }
    a.UstawTekst(0,
                 Cp1250NaQString(dni.Dni[static_cast<std::size_t>(d)].Godziny[static_cast<std::size_t>(h)].Etykieta));
}

// Any nonzero value in planning switch 1 counts as on.
bool SprawdzajOkienkaGrup(const TModel& m) { return m.Opcje.PrzelacznikiPlanowania[kPlanBezOkienek] != 0; }

bool EdytujEtykiete(TModel& m, int d, int h, TKlawisz& klawisz)
{
    if (!JestGodzina(m.Dni, d, h))
        return false;
    // A missing hour returns false without editing. Otherwise the result of the shared text editor
    // is returned, with typing limited to kMaksEtykiety characters.
    return TMiniEdi::EdytujTekst(Etykieta(m, d, h), klawisz, kMaksEtykiety, false);
}

std::string KopiujEtykiete(const TDni& dni, int d, int h)
{
    if (!JestGodzina(dni, d, h))
        return {};
    return dni.Dni[static_cast<std::size_t>(d)].Godziny[static_cast<std::size_t>(h)].Etykieta;
}

bool WklejEtykiete(TModel& m, int d, int h, const std::string& tekst)
{
    if (!JestGodzina(m.Dni, d, h))
        return false;
    // The pasted text is stored whole, so it can be longer than kMaksEtykiety, unlike typed text.
    Etykieta(m, d, h) = tekst;
    return true;
}

bool DodajDzienTygodnia(TModel& m)
{
    return Sprobuj([&] { DodajDzien(m); });
}

bool UsunDzienTygodnia(TModel& m)
{
    return Sprobuj([&] { UsunDzien(m); });
}

std::vector<int> DodajGodziny(TModel& m, const std::vector<std::pair<int, int>>& komorki)
{
    // The option is read once, so every cell of one command is inserted with the same setting.
    const bool grupy = SprawdzajOkienkaGrup(m);
    std::vector<int> dni;
    for (const auto& komorka : komorki) {
        // plain names: a lambda cannot capture a structured binding everywhere yet
        const int d = komorka.first, h = komorka.second;
        if (!IndeksWZakresie(d, m.Dni.IleDni()))
            continue;
        // A day is recorded only when its insertion succeeded and it differs from the last day
        // recorded. For example, cells (0,1), (0,2), (2,0) give {0, 2}. Cells given out of column
        // order, such as (0,1), (2,0), (0,3), give {0, 2, 0}.
        if (Sprobuj([&] { DodajGodzine(m, d, h, grupy); }) && (dni.empty() || dni.back() != d))
            dni.push_back(d);
    }
    return dni;
}

bool UsunGodzineTygodnia(TModel& m, int d, int h)
{
    // Only the day is checked here; h is passed on to UsunGodzine unchanged.
    if (!IndeksWZakresie(d, m.Dni.IleDni()))
        return false;
    return Sprobuj([&] { UsunGodzine(m, d, h); });
}

bool KopiujZPoprzedniej(TModel& m, int d)
{
    // Day 0 has no previous day, and d must name an existing day, so both cases return false with
    // nothing changed.
    if (d <= 0 || d >= m.Dni.IleDni())
        return false;
    return Sprobuj([&] { KopiujGodziny(m, d, d - 1, SprawdzajOkienkaGrup(m)); });
}

std::vector<int> KolorujDni(TModel& m, const std::vector<int>& kolumny, TColor kolor)
{
    std::vector<int> dni;
    for (int d : kolumny) {
        // Columns outside the days are skipped. The result keeps the given order and any repeats.
        if (!IndeksWZakresie(d, m.Dni.IleDni()))
            continue;
        m.Dni.Dni[static_cast<std::size_t>(d)].Kolor = kolor;
        dni.push_back(d);
    }
    return dni;
}
