/*
 * Turns a plan model and the saved state of its windows into one text of "key value" lines, one
 * line per field, in the order the calls are made. TZrzut gathers the lines, and each of its
 * helpers formats one kind of value: an integer, a colour, a real number, a text or a list. The
 * free functions each walk one part of the model and build dotted keys with bracketed indices,
 * such as "nauczyciel[2].dysp[5]". ZrzutPlanu writes the plan's sections first and then passes the
 * window state to Okna. Two dumps that differ on a line therefore differ in the field that line
 * names.
 */
#include "tests/tools/zrzut.h"

#include "model/cp1250.h"

#include <cinttypes>
#include <cstdio>
#include <cstring>

namespace {

// Holds the dump in `tekst`. Each appending method adds exactly one line: the key, a single space,
// the value and a newline. Cytat adds nothing itself and only returns the quoted form.
class TZrzut {
public:
    std::string tekst;

    // Nothing is escaped here, so a value holding a newline would split its line. Text therefore
    // reaches this through Tekst and Cytat, never directly.
    void Linia(const std::string& klucz, const std::string& wartosc)
    {
        tekst += klucz;
        tekst += ' ';
        tekst += wartosc;
        tekst += '\n';
    }
    // Takes long long, so int, unsigned and bool fields all pass through it. A bool prints as 0 or
    // 1, so true gives "1".
    void Liczba(const std::string& k, long long v) { Linia(k, std::to_string(v)); }
    // Prints all 32 bits as eight uppercase hex digits with leading zeros. For example, 255 gives
    // "0x000000FF", so each byte keeps its place in the value.
    void Kolor(const std::string& k, std::uint32_t v)
    {
        char b[16];
        std::snprintf(b, sizeof b, "0x%08" PRIX32, v);
        Linia(k, b);
    }
    // Prints the value twice. %.17g gives enough digits to read a double back exactly. The hex of
    // its bits separates values that still print alike, such as NaNs with different bits. For
    // example, 1.0 gives "1 (0x3FF0000000000000)". The copy through memcpy reads the bits without
    // breaking the aliasing rules.
    void Rzeczywista(const std::string& k, double v)
    {
        // the exact bits, so that no two values print alike
        std::uint64_t bity = 0;
        std::memcpy(&bity, &v, sizeof v);
        char b[64];
        std::snprintf(b, sizeof b, "%.17g (0x%016" PRIX64 ")", v, bity);
        Linia(k, b);
    }
    // Windows-1250 text as quoted UTF-8.
    void Tekst(const std::string& k, const std::string& cp1250) { Linia(k, Cytat(Cp1250NaUtf8(cp1250))); }
    // Writes the element count, a colon, then each element as an integer. For example, {3, 7}
    // gives "2: 3 7", and an empty container gives "0:". Any iterable container with size() works,
    // as long as its elements convert to long long.
    template <class C>
    void Lista(const std::string& k, const C& c)
    {
        std::string s = std::to_string(c.size()) + ":";
        for (auto v : c)
            s += " " + std::to_string(static_cast<long long>(v));
        Linia(k, s);
    }

    // Loops over unsigned char, so bytes of 0x80 and above never pass the c < 0x20 test and copy
    // through unchanged. This keeps multibyte UTF-8 sequences whole. Only the quote, the backslash
    // and control bytes are escaped, the common ones by name and the rest as \xNN. For example,
    // byte 0x01 becomes \x01 and 0x7F becomes \x7F.
    static std::string Cytat(const std::string& utf8)
    {
        std::string s = "\"";
        for (unsigned char c : utf8) {
            switch (c) {
            case '"': s += "\\\""; break;
            case '\\': s += "\\\\"; break;
            case '\n': s += "\\n"; break;
            case '\r': s += "\\r"; break;
            case '\t': s += "\\t"; break;
            default:
                if (c < 0x20 || c == 0x7F) {
                    char b[8];
                    std::snprintf(b, sizeof b, "\\x%02X", c);
                    s += b;
                } else {
                    s += static_cast<char>(c);
                }
            }
        }
        return s + "\"";
    }
};

// Nr("dni", 2) gives "dni[2]". Nesting it with dotted suffixes builds paths such as
// "sala[1].dysp[0]".
std::string Nr(const std::string& przed, int i) { return przed + "[" + std::to_string(i) + "]"; }

// The count line comes first and covers every slot. After that, only slots with a nonzero marker
// or version, or a non-empty list, get a line of their own. For example, slot 4 with marker 1,
// version 0 and entries 4 and 5 gives "….dysp[4] znacznik=1 wersja=0 wpisy=4,5". A skipped index
// therefore means an all-zero slot.
void Dysp(TZrzut& z, const std::string& k, const TDysp& d)
{
    z.Liczba(k + ".ile", d.Ile());
    for (int m = 0; m < d.Ile(); ++m) {
        const auto w = d.Wpisy(m);
        if (d.Znacznik(m) == 0 && d.Wersja(m) == 0 && w.empty())
            continue;
        std::string s =
            "znacznik=" + std::to_string(d.Znacznik(m)) + " wersja=" + std::to_string(d.Wersja(m)) + " wpisy=";
        for (std::size_t i = 0; i < w.size(); ++i)
            s += (i ? "," : "") + std::to_string(w[i]);
        z.Linia(Nr(k, m), s);
    }
}

// The indices come from the map's keys, not from positions, so an unused key shows as a missing
// index. Lines follow the iteration order of Mapa(), and each key gets a text line and a colour
// line.
void Retusz(TZrzut& z, const std::string& k, const TNewRetusz& r)
{
    z.Liczba(k + ".ile", r.Ile());
    for (const auto& [klucz, v] : r.Mapa()) {
        z.Tekst(Nr(k, static_cast<int>(klucz)) + ".tekst", v.Tekst);
        z.Kolor(Nr(k, static_cast<int>(klucz)) + ".kolor", v.Kolor);
    }
}

// Writes the count, then for each map key its places as a list, its flag and its number, all under
// the same indexed prefix.
void Format(TZrzut& z, const std::string& k, const TFormat& f)
{
    z.Liczba(k + ".ile", f.Ile());
    for (const auto& [klucz, v] : f.Mapa()) {
        const std::string n = Nr(k, static_cast<int>(klucz));
        z.Lista(n + ".miejsca", v.Miejsca.Elementy());
        z.Liczba(n + ".flaga", v.Flaga);
        z.Liczba(n + ".liczba", v.Liczba);
    }
}

// The style takes four fixed positions, B, I, U and S, with '-' for each one that is off. For
// example, bold plus underline gives "B-U-".
void Czcionka(TZrzut& z, const std::string& k, const TCzcionka& f)
{
    z.Tekst(k + ".nazwa", f.nazwa);
    z.Liczba(k + ".rozmiar", f.rozmiar);
    z.Linia(k + ".styl", std::string(f.pogrubiona ? "B" : "-") + (f.kursywa ? "I" : "-") + (f.podkreslona ? "U" : "-") +
                             (f.przekreslona ? "S" : "-"));
    z.Kolor(k + ".kolor", f.kolor);
    z.Liczba(k + ".zestaw", f.zestaw);
}

// Writes the four edges on one line in the order left, top, right, bottom, for example "10 20 300
// 400".
void Polozenie(TZrzut& z, const std::string& k, const TPolozenie& p)
{
    z.Linia(k, std::to_string(p.lewo) + " " + std::to_string(p.gora) + " " + std::to_string(p.prawo) + " " +
                   std::to_string(p.dol));
}

// The three fonts each get their own prefix, so their lines do not collide. The column widths and
// row heights go out as lists, each led by its count.
void Uklad(TZrzut& z, const std::string& k, const TUkladSiatki& u)
{
    z.Liczba(k + ".rok", u.rok);
    z.Liczba(k + ".wersja", u.wersja);
    Czcionka(z, k + ".Font", u.Font);
    Czcionka(z, k + ".FontInfo", u.FontInfo);
    Czcionka(z, k + ".FontKursor", u.FontKursor);
    z.Liczba(k + ".DefaultJust", u.DefaultJust);
    z.Liczba(k + ".DefaultJustVert", u.DefaultJustVert);
    z.Liczba(k + ".DefaultSzerIo", u.DefaultSzerIo);
    z.Liczba(k + ".DefaultWysIo", u.DefaultWysIo);
    z.Liczba(k + ".EkstraKolorHorGrad", u.EkstraKolorHorGrad);
    z.Liczba(k + ".EkstraKolorZmiana", u.EkstraKolorZmiana);
    z.Kolor(k + ".InfoKolor", u.InfoKolor);
    z.Kolor(k + ".KursorKolor", u.KursorKolor);
    z.Kolor(k + ".OczkoKolor", u.OczkoKolor);
    z.Kolor(k + ".TurboMyszRuchKolor", u.TurboMyszRuchKolor);
    z.Kolor(k + ".TurboMyszDragKolor", u.TurboMyszDragKolor);
    z.Liczba(k + ".TurboMyszRuch", u.TurboMyszRuch);
    z.Liczba(k + ".FixedCols", u.FixedCols);
    z.Liczba(k + ".FixedRows", u.FixedRows);
    z.Lista(k + ".szerokosci", u.Szerokosci);
    z.Lista(k + ".wysokosci", u.Wysokosci);
}

// A window frame is its position followed by its layout, under the prefixes "k.polozenie" and
// "k.uklad".
void Ramka(TZrzut& z, const std::string& k, const TRamkaOkna& r)
{
    Polozenie(z, k + ".polozenie", r.Polozenie);
    Uklad(z, k + ".uklad", r.Uklad);
}

// The frame goes under `k` itself, with no extra segment, followed by the window's two
// always-on-top flags.
void NaWierzchu(TZrzut& z, const std::string& k, const TOknoNaWierzchu& o)
{
    Ramka(z, k, o.Ramka);
    z.Liczba(k + ".naWierzchu", o.NaWierzchu);
    z.Liczba(k + ".naWierzchuOdczytane", o.NaWierzchuOdczytane);
}

// Starts with one read flag for each of the kBlokowOkien blocks, keyed by NazwaOkna. The fixed
// sections for each window follow, with literal keys, so this order sets the order of the lines.
void Okna(TZrzut& z, const TStanOkien& st)
{
    for (int b = 0; b < kBlokowOkien; ++b)
        z.Liczba(std::string("okno.") + NazwaOkna(b) + ".odczytane", st.Odczytane[static_cast<std::size_t>(b)]);
    const std::string o = "okno.";
    Polozenie(z, o + "Tffmenu.polozenie", st.Menu);
    Ramka(z, o + "Tffdni", st.Dni);
    Ramka(z, o + "Tffnaucz", st.Naucz);
    Ramka(z, o + "Tffoddz", st.Oddz);
    Ramka(z, o + "Tffprzedm", st.Przedm);
    Ramka(z, o + "Tffsale", st.Sale);
    Ramka(z, o + "Tffprzydz", st.Przydz);
    Ramka(z, o + "Tffprzydzpodsum", st.PrzydzPodsum);
    Ramka(z, o + "Tffzesp", st.Zesp);
    const TStanPlanu& p = st.Plan;
    Ramka(z, o + "Tffplan", p.Ramka);
    z.Liczba(o + "Tffplan.skondensowana", p.Skondensowana);
    z.Liczba(o + "Tffplan.mikrookienko", p.Mikrookienko);
    z.Liczba(o + "Tffplan.pokazujNauczyciela", p.PokazujNauczyciela);
    z.Liczba(o + "Tffplan.pokazujGrupe", p.PokazujGrupe);
    z.Liczba(o + "Tffplan.pokazujPrzedmiot", p.PokazujPrzedmiot);
    z.Liczba(o + "Tffplan.pokazujSale", p.PokazujSale);
    z.Liczba(o + "Tffplan.trybKoloru", p.TrybKoloru);
    z.Liczba(o + "Tffplan.widokOdczytany", p.WidokOdczytany);
    NaWierzchu(z, o + "Tffdyspsala", st.DyspSala);
    NaWierzchu(z, o + "Tffmprzydzoddz", st.MPrzydzOddz);
    NaWierzchu(z, o + "Tffmprzydznaucz", st.MPrzydzNaucz);
    Ramka(z, o + "Tffwolnesale", st.WolneSale);
    Ramka(z, o + "Tffkonc", st.Konc);
    NaWierzchu(z, o + "Tfflupa", st.Lupa);
    Ramka(z, o + "Tfflistaa", st.ListaA);
    Polozenie(z, o + "Tfflistab.polozenie", st.ListaB.Polozenie);
    // Each of list B's colours is written by its position, so the number of lines follows the size
    // of Kolory.
    for (std::size_t i = 0; i < st.ListaB.Kolory.size(); ++i)
        z.Kolor(Nr(o + "Tfflistab.kolor", static_cast<int>(i)), st.ListaB.Kolory[i]);
    z.Liczba(o + "Tfflistab.koloryOdczytane", st.ListaB.KoloryOdczytane);
    Uklad(z, o + "Tfflistab.uklad", st.ListaB.Uklad);
    Ramka(z, o + "Tfflistac", st.ListaC.Ramka);
    z.Kolor(o + "Tfflistac.kolor1", st.ListaC.Kolor1);
    z.Kolor(o + "Tfflistac.kolor2", st.ListaC.Kolor2);
    z.Liczba(o + "Tfflistac.kolor1Odczytany", st.ListaC.Kolor1Odczytany);
    z.Liczba(o + "Tfflistac.kolor2Odczytany", st.ListaC.Kolor2Odczytany);
    Ramka(z, o + "Tffspos", st.Spos);
    NaWierzchu(z, o + "Tffdyspoddz", st.DyspOddz);
    NaWierzchu(z, o + "Tffdyspnaucz", st.DyspNaucz);
    NaWierzchu(z, o + "Tffdyspdogr", st.DyspDogr);
    Ramka(z, o + "Tffplannaucz", st.PlanNaucz.Ramka);
    z.Liczba(o + "Tffplannaucz.ukryj", st.PlanNaucz.Ukryj);
    z.Liczba(o + "Tffplannaucz.ukryjOdczytane", st.PlanNaucz.UkryjOdczytane);
    Ramka(z, o + "Tffautomat", st.Automat);
    Ramka(z, o + "Tffplansal", st.PlanSal.Ramka);
    z.Liczba(o + "Tffplansal.ukryj", st.PlanSal.Ukryj);
    z.Liczba(o + "Tffplansal.ukryjOdczytane", st.PlanSal.UkryjOdczytane);
    Ramka(z, o + "Tffprog", st.Prog);
    z.Liczba(o + "Tffnajlepsze.wierszy", st.Najlepsze.Wierszy);
    Ramka(z, o + "Tffnajlepsze", st.Najlepsze.Ramka);
    Polozenie(z, o + "Tffinfopanel.polozenie", st.InfoPanel.Polozenie);
    z.Kolor(o + "Tffinfopanel.kolor", st.InfoPanel.Kolor);
    Czcionka(z, o + "Tffinfopanel.czcionka", st.InfoPanel.Czcionka);
    z.Liczba(o + "Tffinfopanel.przezroczysty", st.InfoPanel.Przezroczysty);

    const TStanExcela& e = st.Excel;
    z.Liczba(o + "Tffexcel.zrodlo", e.Zrodlo);
    z.Liczba(o + "Tffexcel.styl", e.Styl);
    z.Liczba(o + "Tffexcel.marginesLewy", e.MarginesLewy);
    z.Liczba(o + "Tffexcel.marginesGorny", e.MarginesGorny);
    z.Liczba(o + "Tffexcel.odstepPoziomy", e.OdstepPoziomy);
    z.Liczba(o + "Tffexcel.odstepPionowy", e.OdstepPionowy);
    z.Liczba(o + "Tffexcel.tylkoUzywane", e.TylkoUzywane);
    z.Liczba(o + "Tffexcel.pomijajPuste", e.PomijajPuste);
    z.Liczba(o + "Tffexcel.dni", e.Dni);
    z.Liczba(o + "Tffexcel.obwodki", e.Obwodki);

    const TStanPlHtml& h = st.PlHtml;
    z.Tekst(o + "Tffplhtml.tytul", h.Tytul);
    z.Tekst(o + "Tffplhtml.wstep", h.Wstep);
    z.Kolor(o + "Tffplhtml.kolorStrony", h.KolorStrony);
    z.Kolor(o + "Tffplhtml.kolorCzcionki", h.KolorCzcionki);
    z.Liczba(o + "Tffplhtml.rozmiarCzcionki", h.RozmiarCzcionki);
    z.Liczba(o + "Tffplhtml.oddzielnePliki", h.OddzielnePliki);
    z.Liczba(o + "Tffplhtml.kodowanie", h.Kodowanie);
    z.Kolor(o + "Tffplhtml.kolorLinku", h.KolorLinku);
    z.Kolor(o + "Tffplhtml.kolorAktywny", h.KolorAktywny);
    z.Liczba(o + "Tffplhtml.rozmiarMenu", h.RozmiarMenu);
    z.Liczba(o + "Tffplhtml.linkowWWierszu", h.LinkowWWierszu);
    z.Tekst(o + "Tffplhtml.przed", h.Przed);
    z.Tekst(o + "Tffplhtml.po", h.Po);
    z.Liczba(o + "Tffplhtml.krata", h.Krata);
    z.Liczba(o + "Tffplhtml.stalyRozmiar", h.StalyRozmiar);
    z.Liczba(o + "Tffplhtml.margines", h.Margines);

    const TStanICalendar& c = st.ICalendar;
    z.Tekst(o + "Tfficalendar.tytul", c.Tytul);
    z.Tekst(o + "Tfficalendar.wstep", c.Wstep);
    z.Kolor(o + "Tfficalendar.kolorStrony", c.KolorStrony);
    z.Kolor(o + "Tfficalendar.kolorCzcionki", c.KolorCzcionki);
    z.Liczba(o + "Tfficalendar.rozmiarCzcionki", c.RozmiarCzcionki);
    z.Liczba(o + "Tfficalendar.kodowanie", c.Kodowanie);
    z.Kolor(o + "Tfficalendar.kolorLinku", c.KolorLinku);
    z.Kolor(o + "Tfficalendar.kolorAktywny", c.KolorAktywny);
    z.Liczba(o + "Tfficalendar.rozmiarLinkow", c.RozmiarLinkow);
    z.Liczba(o + "Tfficalendar.linkowWWierszu", c.LinkowWWierszu);
    // The first and last day are reals, so they go out with their exact bits like any other
    // double.
    z.Rzeczywista(o + "Tfficalendar.pierwszyDzien", c.PierwszyDzien);
    z.Rzeczywista(o + "Tfficalendar.ostatniDzien", c.OstatniDzien);
    z.Tekst(o + "Tfficalendar.przedrostek", c.Przedrostek);

    const TStanPlXml& x = st.PlXml;
    z.Liczba(o + "Tffplxml.planDla", x.PlanDla);
    z.Liczba(o + "Tffplxml.kodowanie", x.Kodowanie);
    z.Liczba(o + "Tffplxml.pomijajTag", x.PomijajTag);
    z.Lista(o + "Tffplxml.pola", x.Pola);

    // The flag line always appears. The old HTML position follows only when that flag is set, so
    // its presence in the dump depends on the flag.
    z.Liczba("okno.Tffhtml.staryOdczytany", st.StaryHtmlOdczytany);
    if (st.StaryHtmlOdczytany)
        Polozenie(z, "okno.Tffhtml.polozenie", st.StaryHtml);
}

}  // namespace

// Writes the plan's version, then days, teachers, classes, rooms, subjects, options and automatic
// runs, and finally the window state. Each sequence begins with a count line, so a change in a
// count shows before any of the items.
std::string ZrzutPlanu(const TModel& m, const TStanOkien& okna)
{
    TZrzut z;
    z.Liczba("plan.wersja", m.Prog.Wersja);

    const TDni& d = m.Dni;
    z.Liczba("dni.ile", d.IleDni());
    // Each day gets its colour and its hour count. Below that, each hour gets its label as quoted
    // text, indexed within the day, for example "dni[0].godz[3]".
    for (int i = 0; i < d.IleDni(); ++i) {
        const TDzien& dz = d.Dni[static_cast<std::size_t>(i)];
        const std::string k = Nr("dni", i);
        z.Kolor(k + ".kolor", dz.Kolor);
        z.Liczba(k + ".godzin", dz.IleGodzin());
        for (int g = 0; g < dz.IleGodzin(); ++g)
            z.Tekst(Nr(k + ".godz", g), dz.Godziny[static_cast<std::size_t>(g)].Etykieta);
    }
    z.Liczba("dni.datyWlaczone", d.DatyWlaczone);
    z.Rzeczywista("dni.dataPoczatkowa", d.DataPoczatkowa);
    z.Liczba("dni.wlasneGodzinyDnia", d.WlasneGodzinyDnia);
    z.Liczba("dni.pierwszyWidocznyDzien", d.PierwszyWidocznyDzien);
    z.Liczba("dni.ostatniWidocznyDzien", d.OstatniWidocznyDzien);
    z.Liczba("dni.momentow", d.IleMomentow);

    z.Liczba("nauczyciele.ile", m.Nauczyciele.Ile());
    for (int i = 0; i < m.Nauczyciele.Ile(); ++i) {
        const TNaucz& n = m.Nauczyciele[i];
        const std::string k = Nr("nauczyciel", i);
        z.Tekst(k + ".nazwisko", n.Nazwisko);
        z.Tekst(k + ".imie", n.Imie);
        z.Liczba(k + ".limitOkienek", n.LimitOkienek);
        z.Kolor(k + ".kolor", n.Kolor);
        Dysp(z, k + ".dysp", n.Dysp);
        Retusz(z, k + ".retusz", n.Retusz);
    }

    z.Liczba("oddzialy.ile", m.Oddzialy.Ile());
    for (int i = 0; i < m.Oddzialy.Ile(); ++i) {
        const TOddz& o = m.Oddzialy[i];
        const std::string k = Nr("oddzial", i);
        z.Tekst(k + ".nazwa", o.Nazwa);
        z.Liczba(k + ".liczebnosc", o.Liczebnosc);
        z.Kolor(k + ".kolor", o.Kolor);
        Dysp(z, k + ".przedmioty", o.Przedmioty);
        Dysp(z, k + ".sale", o.Sale);
        z.Lista(k + ".blokady", o.Blokady.Elementy());
        Retusz(z, k + ".retusz", o.Retusz);
        Format(z, k + ".format", o.Format);
    }

    z.Liczba("sale.ile", m.Sale.Ile());
    for (int i = 0; i < m.Sale.Ile(); ++i) {
        const TSala& s = m.Sale[i];
        const std::string k = Nr("sala", i);
        z.Tekst(k + ".nazwa", s.Nazwa);
        z.Liczba(k + ".pojemnosc", s.Pojemnosc);
        z.Kolor(k + ".kolor", s.Kolor);
        z.Lista(k + ".wlasciciel", s.Wlasciciel);
        z.Lista(k + ".rodzajWlasciciela", s.RodzajWlasciciela);
        Dysp(z, k + ".dysp", s.Dysp);
        Retusz(z, k + ".retusz", s.Retusz);
    }

    z.Liczba("przedmioty.ile", m.Przedmioty.Ile());
    for (int i = 0; i < m.Przedmioty.Ile(); ++i) {
        const TPrzedm& p = m.Przedmioty[i];
        const std::string k = Nr("przedmiot", i);
        z.Tekst(k + ".nazwa", p.Nazwa);
        z.Kolor(k + ".kolor", p.Kolor);
        z.Liczba(k + ".partner", p.Partner);
        z.Liczba(k + ".program.ile", p.Program.Ile());
        // The count covers all cells, but a cell equal to a default-built TOczkoProg gets no line.
        // A missing index in "program[g]" therefore means an empty cell.
        for (int g = 0; g < p.Program.Ile(); ++g) {
            const TOczkoProg& c = p.Program.Oczko(g);
            if (c == TOczkoProg{})
                continue;
            std::string s = "godziny=" + std::to_string(c.Godziny) + " bloki=";
            for (std::size_t b = 0; b < c.Bloki.size(); ++b)
                s += (b ? "," : "") + std::to_string(c.Bloki[b]);
            s += " sala=" + std::to_string(c.Sala) + " nauczyciel=" + std::to_string(c.Nauczyciel) +
                 " od=" + std::to_string(c.PierwszyDzien) + " koniec=" + std::to_string(c.KoniecDnia);
            z.Linia(Nr(k + ".program", g), s);
        }
        z.Liczba(k + ".zespoly.ile", p.Zespoly.Ile());
        // Each team gets its group list and its name under "zespol[t]", nested inside its
        // subject's key.
        for (int t = 0; t < p.Zespoly.Ile(); ++t) {
            z.Lista(Nr(k + ".zespol", t) + ".grupy", p.Zespoly[t].Grupy.Elementy());
            z.Tekst(Nr(k + ".zespol", t) + ".nazwa", p.Zespoly[t].Nazwa);
        }
    }

    const TOpcje& o = m.Opcje;
    z.Lista("opcje.sygnaly", o.Sygnaly);
    z.Lista("opcje.przelacznikiPlanowania", o.PrzelacznikiPlanowania);
    z.Liczba("opcje.rezerwaA", o.RezerwaA);
    z.Liczba("opcje.rezerwaB", o.RezerwaB);
    z.Liczba("opcje.wersjaWpisu", o.WersjaWpisu);
    z.Liczba("opcje.imiePrzedNazwiskiem", o.ImiePrzedNazwiskiem);
    z.Liczba("opcje.eksponujOstatnie", o.EksponujOstatnie);
    z.Liczba("opcje.rezerwaC", o.RezerwaC);
    z.Liczba("opcje.glebokoscUndo", o.GlebokoscUndo);
    z.Liczba("opcje.odstepUndo", o.OdstepUndo);
    z.Lista("opcje.xmlPrzelaczniki", o.XmlPrzelaczniki);
    // The XML texts are indexed by position, one quoted line each, after the switch list.
    for (std::size_t i = 0; i < o.XmlTeksty.size(); ++i)
        z.Tekst(Nr("opcje.xmlTekst", static_cast<int>(i)), o.XmlTeksty[i]);
    z.Liczba("opcje.bazaNumeracji", o.BazaNumeracji);
    z.Lista("opcje.rezerwaInt", o.RezerwaInt);

    z.Liczba("automat.ile", m.Automat.Ile());
    for (int i = 0; i < m.Automat.Ile(); ++i) {
        const TAuto& a = m.Automat[i];
        const std::string k = Nr("automat", i);
        z.Tekst(k + ".nazwa", a.Nazwa);
        z.Lista(k + ".grupy", a.Grupy.Elementy());
        z.Lista(k + ".momenty", a.Momenty.Elementy());
        z.Lista(k + ".nauczyciele", a.Nauczyciele.Elementy());
        z.Lista(k + ".przedmioty", a.Przedmioty.Elementy());
        z.Lista(k + ".sale", a.Sale.Elementy());
        z.Liczba(k + ".wynik", a.Wynik);
        z.Liczba(k + ".zapisuj", a.Zapisuj);
        z.Kolor(k + ".kolor", a.Kolor);
    }

    // The window state goes last, so every plan line comes before any line that starts with
    // "okno.".
    Okna(z, okna);
    return z.tekst;
}
