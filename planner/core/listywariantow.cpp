/*
 * Turns one variant row or one room option into the text and colour of a single list cell, column
 * by column, and builds the circles and the sort triangle as shape lists for drawing. Each cell
 * function first sets the row colour from the entry's rating and flags, then writes text through
 * Ustaw, which converts the model's CP1250 bytes to a QString. A day, group, subject or room
 * outside the model shows dots via WpiszKropki instead of text. The functions keep no state of
 * their own, so cells can be filled in any order.
 */
#include "planner/core/listywariantow.h"

#include "engine/listawariantow.h"
#include "engine/plan.h"
#include "model/cp1250.h"
#include "model/dysp.h"
#include "model/model.h"
#include "model/pomocnicze.h"

#include <string>

namespace {

// The array is sized by kKolumnWariantow, so a missing caption would be a null pointer handed to
// the caller.
constexpr const char* kNaglowkiWariantow[kKolumnWariantow] = {"Moment", "Grupa",     "Przedmiot", "Nauczyciel",
                                                              "Blok",   "Komunikat", "Moc",       "W/K"};
constexpr const char* kNaglowkiSal[kKolumnSal] = {"Sala", "Komunikat", "Moc"};

// Only subcell 0 of the cell receives the text.
void Ustaw(TTekstOczka& a, const std::string& cp1250) { a.UstawTekst(0, Cp1250NaQString(cp1250)); }

// A reason outside 0..kPowodow-1 gives an empty text instead of reaching TekstPowodu.
std::string Komunikat(int powod) { return IndeksWZakresie(powod, kPowodow) ? TekstPowodu(powod) : std::string(); }

}  // namespace

const char* NaglowekWariantow(int kolumna)
{
    // An out-of-range column gives an empty caption, never a null pointer.
    return IndeksWZakresie(kolumna, kKolumnWariantow) ? kNaglowkiWariantow[kolumna] : "";
}

const char* NaglowekSal(int kolumna) { return IndeksWZakresie(kolumna, kKolumnSal) ? kNaglowkiSal[kolumna] : ""; }

// A negative rating wins over any flag. Otherwise any set flag marks the row doubtful. For
// example, rating 0 with flags 4 gives kKolorWatpliwy, and rating 0 with flags 0 gives
// kKolorDozwolony.
TColor KolorWiersza(int ocena, int flagi)
{
    if (ocena < 0)
        return kKolorZabroniony;
    return flagi != 0 ? kKolorWatpliwy : kKolorDozwolony;
}

void OczkoWariantu(const TModel& m, const TPlan& p, const TPozycjaMenuPrzedm& w, int kolumna, TTekstOczka& a)
{
    // The colour is set before the switch, so dots and empty cells carry the row colour too.
    a.UstawKolor(KolorWiersza(w.Ocena, w.Flagi));
    const int g = w.Grupa, s = w.Przedmiot;
    switch (kolumna) {
    case 0:
        if (w.Moment < 0 || w.Moment >= m.Dni.IleMomentow) {
            WpiszKropki(a, 0);
        } else {
            int d = 0, h = 0;
            m.Dni.DzienIGodzina(w.Moment, d, h);
            std::string etykieta;
            // A day or hour outside the week leaves the label empty, so the cell shows the day
            // name followed by ", " and nothing more.
            if (JestDzien(m, d) && IndeksWZakresie(h, m.Dni.IleGodzinDnia(d)))
                etykieta = m.Dni.Dni[static_cast<std::size_t>(d)].Godziny[static_cast<std::size_t>(h)].Etykieta;
            Ustaw(a, TDni::NazwaDnia(d, 3) + ", " + etykieta);
        }
        break;
    case 1:
        // Without a subject the cell shows only the group's name. With one, it shows the groups
        // GrupyZespolu reports for this group and subject, joined by "+".
        if (!JestGrupa(m, g)) {
            WpiszKropki(a, 0);
        } else if (!JestPrzedmiot(m, s)) {
            Ustaw(a, m.Oddzialy[g].Nazwa);
        } else {
            TInt16Wektor grupy;
            for (short x : p.GrupyZespolu(g, s))
                grupy.Dodaj(x);
            // When the team reports no groups, the variant's own group stands alone.
            if (grupy.empty())
                grupy.Dodaj(static_cast<short>(g));
            Ustaw(a, m.Prog.OpisListy(m, grupy, 1, "+"));
        }
        break;
    case 2:
        if (!JestPrzedmiot(m, s))
            WpiszKropki(a, 0);
        else
            Ustaw(a, m.Przedmioty[s].Nazwa);
        break;
    case 3:
        if (!JestGrupa(m, g) || !JestPrzedmiot(m, s)) {
            WpiszKropki(a, 0);
        } else {
            TInt16Wektor grupy;
            for (short x : p.GrupyZespolu(g, s))
                grupy.Dodaj(x);
            if (grupy.empty())
                grupy.Dodaj(static_cast<short>(g));
            TPozycjaDysp poz;
            p.NauczycieleZespolu(s, std::span<const short>(grupy.Elementy()), poz.Wpisy, true);
            // WpiszDoOczka may set its own colour, so the row colour is read first and put back
            // afterwards.
            const TColor kolor = a.Podoczka[0].Kolor;
            poz.WpiszDoOczka(a, 0, m);
            a.UstawKolor(kolor);
        }
        break;
    case 4:
        // A block length above 9 shows dots instead of a number.
        if (w.Dlugosc > 9)
            WpiszKropki(a, 0);
        else
            Ustaw(a, TLiczba::Grupuj(w.Dlugosc));
        break;
    case 5:
        // A reason in range shows its text. An allowed reason with a negative rating means no room
        // could be taken. Any other reason leaves the cell empty.
        if (w.Powod >= 0 && w.Powod < kPowodow)
            Ustaw(a, Komunikat(w.Powod));
        else if (w.Powod == kPowodDozwolony && w.Ocena < 0)
            Ustaw(a, Utf8NaCp1250("Nie ma sali"));
        break;
    case 6: Ustaw(a, TLiczba::Grupuj(w.Ocena)); break;
    // Insertions, then removals: 2 and 1 give "2/1".
    case 7: Ustaw(a, std::to_string(w.Wstawienia) + "/" + std::to_string(w.Usuniecia)); break;
    default: break;
    }
}

void OczkoSali(const TModel& m, const TPozycjaMenuPrzedm& w, const TPozycjaMenuSal* o, int kolumna, TTekstOczka& a)
{
    // A variant with no room options gets the forbidden colour and dots in every column.
    if (o == nullptr) {
        a.UstawKolor(kKolorZabroniony);
        WpiszKropki(a, 0);
        return;
    }
    a.UstawKolor(KolorWiersza(o->Ocena, o->Flagi));
    const bool salaJest = JestSala(m, o->Sala);
    switch (kolumna) {
    case 0:
        if (salaJest)
            Ustaw(a, m.Sale[o->Sala].Nazwa);
        else
            WpiszKropki(a, 0);
        break;
    case 1:
        if (o->Powod >= 0 && o->Powod < kPowodow) {
            Ustaw(a, Komunikat(o->Powod));
        } else if (o->Powod == kPowodDozwolony && (o->Flagi & kFlagaSalaZajeta) && salaJest) {
            const auto wpisy = m.Sale[o->Sala].Dysp.Wpisy(w.Moment);
            TInt16Wektor grupy;
            for (short x : wpisy)
                grupy.Dodaj(x);
            Ustaw(a, "     " + m.Prog.OpisListy(m, grupy, 1, "+"));
        }
        break;
    case 2: Ustaw(a, TLiczba::Grupuj(o->Ocena)); break;
    default: break;
    }
}

std::vector<TKsztalt> KropkiWariantu(const TPozycjaMenuPrzedm& w, const std::array<TColor, 7>& kolory, int left,
                                     int top, int width, int height)
{
    TZnacznik z(left, top, width, height);
    // Rejected variants get no dots at all.
    if (w.Ocena < 0)
        return z.Ksztalty();
    // Each set bit among the lowest seven adds a dot of size 6, starting 10 px in and stepping 17
    // px. For example, flags 0b101 put dots at 10 and 27, in colours 0 and 2.
    int dx = 10;
    for (int bit = 0; bit < 7; ++bit) {
        if (!(w.Flagi & (1 << bit)))
            continue;
        z.KoloOdsuniete(dx, height / 2, 6, kolory[static_cast<std::size_t>(bit)], kKolorBialy);
        dx += 17;
    }
    return z.Ksztalty();
}

std::vector<TKsztalt> KropkiSali(const TPozycjaMenuSal& o, TColor kolor1, TColor kolor2, int left, int top, int width,
                                 int height)
{
    TZnacznik z(left, top, width, height);
    int dx = 10;
    // A taken room's dot comes first at 10. A too-small dot then goes to 27, or to 10 when the
    // room is not taken.
    if (o.Flagi & kFlagaSalaZajeta) {
        z.KoloOdsuniete(dx, height / 2, 6, kolor1, kKolorBialy);
        dx = 27;
    }
    if (o.Flagi & kFlagaSalaZaMala)
        z.KoloOdsuniete(dx, height / 2, 6, kolor2, kKolorBialy);
    return z.Ksztalty();
}

std::vector<TKsztalt> TrojkatSortowania(int left, int top, int width, int height)
{
    TZnacznik z(left, top, width, height);
    // A single black triangle at offset (1, 2) in the given rectangle.
    z.Trojkat(1, 2, false, 0x000000);
    return z.Ksztalty();
}
