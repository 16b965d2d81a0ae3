/*
 * Builds fixture data for the model, window-state and file-format tests. It provides a small model
 * that sets every field to something other than its default, a window state to match, a large
 * seeded model, a hand-written component stream, and old-format plan files written byte by byte.
 * ZbudujStaryPlik and OznaczJakPoOdczycie share the same version thresholds, so a state marked for
 * version v matches what reading the file built for v should yield. PlikBezTekstu splits a saved
 * plan around one window text, so tests can rebuild the file with a text of any length through
 * TPlikBezTekstu::Z.
 */
#include "tests/support/modele.h"

#include "model/cp1250.h"
#include "plan/komponenty.h"
#include "plan/zapis/zapisplanu.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// Stores names with Polish letters the way the model keeps its text, converted from the UTF-8
// literals in this file.
std::string Cp(const char* utf8) { return Utf8NaCp1250(utf8); }

// Indeksy and Bajty fill the project's vector types from a brace list, one Dodaj per element,
// keeping the list order.
TWektor<short> Indeksy(std::initializer_list<short> l)
{
    TWektor<short> w;
    for (short v : l)
        w.Dodaj(v);
    return w;
}

TUCharWektor Bajty(std::initializer_list<unsigned char> l)
{
    TUCharWektor w;
    for (unsigned char v : l)
        w.Dodaj(v);
    return w;
}

// Every varying field comes from ziarno, so different windows get layouts that can be told apart.
// For example, ziarno 5 gives font size 9+5%3=11, bold, DefaultJust 2 and column widths 35, 42, 49
// and so on.
TUkladSiatki Uklad(int kolumn, int wierszy, int ziarno)
{
    TUkladSiatki u = UkladDomyslny();
    u.Font.nazwa = Cp("Tahoma Ż");
    u.Font.rozmiar = 9 + ziarno % 3;
    u.Font.pogrubiona = ziarno % 2;
    u.FontInfo.nazwa = "Arial";
    u.FontInfo.kursywa = true;
    u.FontKursor.nazwa = "Courier New";
    u.FontKursor.kolor = 0x00112233;
    u.FontKursor.zestaw = 238;
    u.DefaultJust = ziarno % 3;
    u.DefaultJustVert = 1;
    u.DefaultSzerIo = 40 + ziarno;
    u.DefaultWysIo = 18;
    u.EkstraKolorHorGrad = true;
    u.EkstraKolorZmiana = 25;
    u.InfoKolor = 0x00CFFCD8;
    u.KursorKolor = 0x000000FF + static_cast<TColor>(ziarno);
    u.OczkoKolor = 0x009DF2B3;
    u.TurboMyszRuchKolor = 0x00ABCDEF;
    u.TurboMyszDragKolor = 0x00FEDCBA;
    u.TurboMyszRuch = false;
    u.FixedCols = 1;
    // With more than two rows, two rows are fixed; otherwise one, so the fixed rows never exceed
    // the rows a caller gives.
    u.FixedRows = wierszy > 2 ? 2 : 1;
    u.Szerokosci.clear();
    for (int i = 0; i < kolumn; ++i)
        u.Szerokosci.push_back(30 + i * 7 + ziarno);
    u.Wysokosci.clear();
    for (int i = 0; i < wierszy; ++i)
        u.Wysokosci.push_back(16 + i);
    return u;
}

// ziarno shifts the rectangle and picks 2 to 5 columns and 2 to 6 rows. ziarno 3 gives 5 columns
// and 5 rows.
TRamkaOkna Ramka(int ziarno)
{
    return TRamkaOkna{TPolozenie{10 + ziarno, 20 + ziarno, 410 + ziarno, 320 + ziarno},
                      Uklad(2 + ziarno % 4, 2 + ziarno % 5, ziarno)};
}

TOknoNaWierzchu NaWierzchu(int ziarno) { return TOknoNaWierzchu{Ramka(ziarno), true, true}; }

// ---- a hand-written component stream ----

void Napis(std::string& b, const std::string& t)
{
    b.push_back(static_cast<char>(t.size()));
    b += t;
}

// Writes little endian, low byte first: 64 becomes the bytes 40 00 00 00 in hex.
void Int32(std::string& b, std::int32_t v)
{
    for (int i = 0; i < 4; ++i)
        b.push_back(static_cast<char>((static_cast<std::uint32_t>(v) >> (8 * i)) & 0xFF));
}

}  // namespace

// Fills every part of the model with non-default values: an empty day, Polish letters, missing
// indices, several entries in one slot, bans, versions, retouches, teams, options and automatic
// runs.
void WypelnijModelBogaty(TModel& m)
{
    using namespace Komponenty;
    // a week of five days, one without periods
    const int godzin[5] = {3, 4, 0, 2, 1};
    m.Dni.Dni.assign(5, TDzien{});
    for (int d = 0; d < 5; ++d) {
        m.Dni.Dni[static_cast<std::size_t>(d)].Kolor = 0x00A0F0F0 + static_cast<TColor>(d);
        for (int g = 0; g < godzin[d]; ++g)
            m.Dni.Dni[static_cast<std::size_t>(d)].Godziny.push_back(
                TGodz{Cp("godz. ") + std::to_string(g + 1) + Cp(" źdźbło")});
    }
    m.Dni.DatyWlaczone = true;
    m.Dni.DataPoczatkowa = 45292;  // a Monday
    m.Dni.WlasneGodzinyDnia = true;
    m.Dni.PierwszyWidocznyDzien = 0;
    m.Dni.OstatniWidocznyDzien = 2;
    // Przelicz must run after the days are set and before IleMomentow is read, because momentow
    // sizes every slot table built below.
    m.Dni.Przelicz();
    const int momentow = m.Dni.IleMomentow;

    for (int i = 0; i < 3; ++i) {
        TNaucz n(momentow);
        n.Nazwisko = Cp("Kowalski-Żółć ") + std::to_string(i);
        n.Imie = i == 1 ? std::string() : Cp("dr Łucja");
        n.LimitOkienek = i;
        n.Kolor = 0x00102030 * static_cast<TColor>(i + 1);
        // Teacher i has one entry at slot i and two entries at slot i+1, so tables hold slots with
        // more than one entry. i stays below 3, so slot i+1 is at most 3.
        n.Dysp.DodajWpis(i, static_cast<short>(i % 2));
        n.Dysp.DodajWpis(i + 1, 1);
        n.Dysp.DodajWpis(i + 1, 0);
        n.Dysp.UstawZnacznik(momentow - 1, 1);
        n.Dysp.UstawWersje(2, 7);
        n.Retusz.Ustaw(Cp("zastępstwo ą"), 0x00ABCDEF, static_cast<unsigned>(i + 2));
        m.Nauczyciele.Lista.push_back(std::move(n));
    }

    for (int i = 0; i < 2; ++i) {
        TOddz o(momentow);
        o.Nazwa = Cp("Grupa ę") + std::to_string(i);
        o.Liczebnosc = 25 + i;
        o.Kolor = 0x00445566 + static_cast<TColor>(i);
        o.Przedmioty.DodajWpis(0, 0);
        o.Sale.DodajWpis(0, 1);
        o.Przedmioty.DodajWpis(1, 1);
        o.Przedmioty.DodajWpis(1, 2);
        // Slot 1 pairs a missing room with a real one, in the same order as the two subjects
        // placed there.
        o.Sale.DodajWpis(1, kBrakIndeksu);
        o.Sale.DodajWpis(1, 0);
        o.Przedmioty.UstawZnacznik(3, 1);
        o.Przedmioty.UstawWersje(0, 3);
        o.Blokady[static_cast<std::size_t>(2)] = 1;
        o.Retusz.Ustaw(Cp("wycieczka"), 0x000000FF, 4);
        o.Format.Ustaw(Bajty({0, 2}), 1);
        m.Oddzialy.Lista.push_back(std::move(o));
    }

    for (int i = 0; i < 2; ++i) {
        TSala s(momentow);
        s.Nazwa = Cp("sala ") + std::to_string(101 + i);
        s.Pojemnosc = 30 * (i + 1);
        s.Kolor = 0x00777777 + static_cast<TColor>(i);
        // Three owner entries, the middle one absent, so both a present and an absent owner are
        // written.
        s.Wlasciciel = {static_cast<short>(i), kBrakIndeksu, 1};
        s.RodzajWlasciciela = {0, kBrakWlasciciela, 1};
        s.Dysp.DodajWpis(0, 0);
        s.Dysp.UstawZnacznik(5, 1);
        s.Retusz.Ustaw(Cp("remont"), 0x00B6B9CD, 7);
        m.Sale.Lista.push_back(std::move(s));
    }

    for (int i = 0; i < 3; ++i) {
        // Sized for the two groups above. A cell gets 2+i+g hours, so subject 2 of group 1 has 5.
        TPrzedm p(2);
        p.Nazwa = Cp("Matematyka ść ") + std::to_string(i);
        p.Kolor = 0x00332211 + static_cast<TColor>(i);
        // Subjects 0 and 1 are each other's partner; subject 2 has none.
        p.Partner = i == 0 ? 1 : (i == 1 ? 0 : kBrakIndeksu);
        for (int g = 0; g < 2; ++g) {
            TOczkoProg& c = p.Program.OczkoDoZmiany(g);
            c.Godziny = static_cast<std::uint8_t>(2 + i + g);
            c.Bloki = {2, 1, 1, 1, 1, 1};
            c.Sala = static_cast<short>(g);
            c.Nauczyciel = static_cast<short>(i);
            c.PierwszyDzien = static_cast<short>(g);
            c.KoniecDnia = 4;
        }
        // Only subject 2 has a team, of both groups and with a name.
        if (i == 2) {
            p.Zespoly.DodajZespol();
            p.Zespoly.DodajDoOstatniego(0);
            p.Zespoly.DodajDoOstatniego(1);
            p.Zespoly.UstawNazweOstatniego(Cp("wykład wspólny"));
        }
        m.Przedmioty.Lista.push_back(std::move(p));
    }

    // Options are changed at scattered indices, so the whole option block has to survive a round
    // trip.
    m.Opcje.Sygnaly[3] = 0;
    m.Opcje.Sygnaly[22] = 0;
    m.Opcje.PrzelacznikiPlanowania = {0, 1, 0, 1, 0, 1};
    m.Opcje.WersjaWpisu = 9;
    m.Opcje.EksponujOstatnie = 1;
    m.Opcje.GlebokoscUndo = 7;
    m.Opcje.OdstepUndo = 2;
    m.Opcje.XmlPrzelaczniki[4] = 1;
    m.Opcje.XmlTeksty[1] = Cp("kierunek ó");
    m.Opcje.BazaNumeracji = 0;
    m.Opcje.RezerwaInt[6] = -5;

    for (int i = 0; i < 2; ++i) {
        TAuto a;
        a.Nazwa = Cp("przebieg ł") + std::to_string(i);
        a.Grupy = Indeksy({0, 1});
        // The moments include the last slot, the upper end of the range.
        a.Momenty = Indeksy({0, 2, static_cast<short>(momentow - 1)});
        a.Nauczyciele = Indeksy({static_cast<short>(i)});
        a.Przedmioty = Indeksy({0, 1, 2});
        // The second run has an empty room list.
        a.Sale = i ? Indeksy({}) : Indeksy({1});
        a.Wynik = 17 + i;
        a.Zapisuj = static_cast<std::uint8_t>(i);
        a.Kolor = 0x0000FF00;
        m.Automat.Przebiegi.push_back(std::move(a));
    }
}

// The counter z gives each window its own seed: 1 to 14 for the listed frames, 15 for the plan, 16
// to 22 for the windows kept on top, then 23 to 27 for list B, list C, the two sheets and the best
// list.
TStanOkien StanOkienBogaty()
{
    TStanOkien st;
    st.Menu = TPolozenie{1, 2, 303, 604};
    int z = 0;
    for (TRamkaOkna* r : {&st.Dni, &st.Naucz, &st.Oddz, &st.Przedm, &st.Sale, &st.Przydz, &st.PrzydzPodsum, &st.Zesp,
                          &st.WolneSale, &st.Konc, &st.ListaA, &st.Spos, &st.Automat, &st.Prog})
        *r = Ramka(++z);
    st.Plan.Ramka = Ramka(++z);
    st.Plan.Skondensowana = true;
    st.Plan.Mikrookienko = true;
    st.Plan.PokazujNauczyciela = false;
    st.Plan.PokazujGrupe = false;
    st.Plan.PokazujSale = false;
    st.Plan.TrybKoloru = 3;
    for (TOknoNaWierzchu* o :
         {&st.DyspSala, &st.MPrzydzOddz, &st.MPrzydzNaucz, &st.Lupa, &st.DyspOddz, &st.DyspNaucz, &st.DyspDogr})
        *o = NaWierzchu(++z);
    st.ListaB.Polozenie = TPolozenie{-5, 7, 200, 300};
    st.ListaB.Kolory = {1, 2, 3, 4, 5, 6, 0x00FFFFFF};
    st.ListaB.Uklad = Uklad(7, 3, ++z);
    st.ListaC.Ramka = Ramka(++z);
    st.ListaC.Kolor1 = 0x00010203;
    st.ListaC.Kolor2 = 0x00040506;
    st.PlanNaucz.Ramka = Ramka(++z);
    st.PlanNaucz.Ukryj = true;
    st.PlanSal.Ramka = Ramka(++z);
    st.PlanSal.Ukryj = false;
    st.Najlepsze.Wierszy = 25;
    st.Najlepsze.Ramka = Ramka(++z);
    st.InfoPanel.Polozenie = TPolozenie{50, 60, 258, 187};
    st.InfoPanel.Kolor = 0x00C0FFEE;
    st.InfoPanel.Czcionka = TCzcionka{"Verdana", 11, true, true, false, true, 0x00010101, 238};
    st.InfoPanel.Przezroczysty = true;
    st.Excel = TStanExcela{3, 2, 11, 51, 0, 6, false, true, false, true};
    st.PlHtml.Tytul = Cp("Plan zajęć");
    st.PlHtml.Kodowanie = 1;
    st.PlHtml.OddzielnePliki = false;
    st.PlHtml.Margines = 4;
    // Po is left empty, so an empty text is written too.
    st.PlHtml.Po.clear();
    st.ICalendar.PierwszyDzien = 45292.0;
    st.ICalendar.OstatniDzien = 45400.5;
    st.ICalendar.Przedrostek = "kal";
    st.ICalendar.LinkowWWierszu = 3;
    st.PlXml.PlanDla = 2;
    st.PlXml.Kodowanie = 1;
    st.PlXml.PomijajTag = true;
    st.PlXml.Pola[26] = 1;
    st.PlXml.Pola[0] = 0;
    // Sets the read flags the newest version would leave, so a comparison with a loaded state also
    // covers them.
    OznaczJakPoOdczycie(st, kNajnowszaWersja);
    return st;
}

// Lists every TRamkaOkna, including the frames inside the on-top, sheet, plan, list C and best
// windows. List B has a layout but no frame, so callers must handle it on its own.
std::vector<TRamkaOkna*> RamkiOkien(TStanOkien& st)
{
    // clang-format off
    return {&st.Dni, &st.Naucz, &st.Oddz, &st.Przedm, &st.Sale, &st.Przydz, &st.PrzydzPodsum,
            &st.Zesp, &st.Plan.Ramka, &st.DyspSala.Ramka, &st.MPrzydzOddz.Ramka,
            &st.MPrzydzNaucz.Ramka, &st.WolneSale, &st.Konc, &st.Lupa.Ramka, &st.ListaA,
            &st.ListaC.Ramka, &st.Spos, &st.DyspOddz.Ramka, &st.DyspNaucz.Ramka,
            &st.DyspDogr.Ramka, &st.PlanNaucz.Ramka, &st.Automat, &st.PlanSal.Ramka, &st.Prog,
            &st.Najlepsze.Ramka};
    // clang-format on
}

// The layout year follows the thresholds ZbudujStaryPlik uses to pick a layout writer: up to 68
// gives 2002, 69 to 72 gives 2004, later gives 2005. Only 2005 layouts store v, so at v=70 wersja
// keeps its value.
void OznaczJakPoOdczycie(TStanOkien& st, int v)
{
    const int rok = v <= 68 ? 2002 : (v <= 72 ? 2004 : 2005);
    for (TRamkaOkna* r : RamkiOkien(st)) {
        r->Uklad.rok = rok;
        if (rok == 2005)
            r->Uklad.wersja = static_cast<std::uint8_t>(v);
    }
    st.ListaB.Uklad.rok = rok;
    if (rok == 2005)
        st.ListaB.Uklad.wersja = static_cast<std::uint8_t>(v);
    // Each flag uses the same bound as the matching write in ZbudujStaryPlik, so a state marked
    // for v matches a file built for v.
    st.Plan.WidokOdczytany = v > 90;
    for (TOknoNaWierzchu* o :
         {&st.DyspSala, &st.MPrzydzOddz, &st.MPrzydzNaucz, &st.Lupa, &st.DyspOddz, &st.DyspNaucz, &st.DyspDogr})
        o->NaWierzchuOdczytane = v >= 83;
    st.ListaB.KoloryOdczytane = v >= 69;
    st.ListaC.Kolor1Odczytany = v >= 83;
    st.ListaC.Kolor2Odczytany = v >= 98;
    st.PlanNaucz.UkryjOdczytane = st.PlanSal.UkryjOdczytane = v >= 91;
    st.StaryHtmlOdczytany = v >= 62 && v <= 80;
    // Every window starts as read, then the ones whose section v lacks are cleared. For v=70 that
    // clears the assignment summary, the teacher on-top window, the info panel and the four export
    // windows; the automatic runs and the best list stay read.
    st.Odczytane.fill(true);
    if (v < 81)
        st.Odczytane[kOknoPrzydzPodsum] = false;
    if (v < 83)
        st.Odczytane[kOknoMPrzydzNaucz] = false;
    if (v < 62)
        st.Odczytane[kOknoAutomat] = st.Odczytane[kOknoPlanSal] = st.Odczytane[kOknoProg] = false;
    if (v < 63)
        st.Odczytane[kOknoNajlepsze] = false;
    if (v < 75)
        st.Odczytane[kOknoInfoPanel] = false;
    if (v < 91)
        st.Odczytane[kOknoExcel] = st.Odczytane[kOknoPlHtml] = st.Odczytane[kOknoICalendar] = st.Odczytane[kOknoPlXml] =
            false;
}

// Uses a fixed seed, so each run builds the same model. r(n) returns 0 for n of 0 or less instead
// of taking a remainder by zero.
void WypelnijModelDuzy(TModel& m, int nauczycieli, int grup, int przedmiotow, int sal, int dni, int godzin)
{
    std::mt19937 los(20250101u);
    auto r = [&](int n) { return n > 0 ? static_cast<int>(los() % static_cast<unsigned>(n)) : 0; };
    m.Dni.Dni.assign(static_cast<std::size_t>(dni), TDzien{});
    for (auto& d : m.Dni.Dni)
        for (int g = 0; g < godzin; ++g)
            d.Godziny.push_back(TGodz{std::to_string(8 + g) + ".00"});
    m.Dni.Przelicz();
    const int momentow = m.Dni.IleMomentow;
    // Each table is filled on its own at random, so teacher, group and room entries need not agree
    // and may repeat a slot. Only size and variety come out of this model, not a consistent plan.
    for (int i = 0; i < nauczycieli; ++i) {
        TNaucz n(momentow);
        n.Nazwisko = "Nauczyciel " + std::to_string(i);
        for (int k = 0; k < momentow / 2; ++k)
            n.Dysp.DodajWpis(r(momentow), static_cast<short>(r(grup)));
        m.Nauczyciele.Lista.push_back(std::move(n));
    }
    for (int i = 0; i < grup; ++i) {
        TOddz o(momentow);
        o.Nazwa = "Grupa " + std::to_string(i);
        for (int k = 0; k < momentow; ++k) {
            // Leaves about one slot in four of each group empty.
            if (r(4) == 0)
                continue;
            o.Przedmioty.DodajWpis(k, static_cast<short>(r(przedmiotow)));
            o.Sale.DodajWpis(k, static_cast<short>(r(sal)));
        }
        if (r(3) == 0)
            o.Retusz.Ustaw("retusz", 0x00B6B9CD, static_cast<unsigned>(r(momentow)));
        m.Oddzialy.Lista.push_back(std::move(o));
    }
    for (int i = 0; i < sal; ++i) {
        TSala s(momentow);
        s.Nazwa = "Sala " + std::to_string(i);
        for (int k = 0; k < momentow / 3; ++k)
            s.Dysp.DodajWpis(r(momentow), static_cast<short>(r(grup)));
        m.Sale.Lista.push_back(std::move(s));
    }
    for (int i = 0; i < przedmiotow; ++i) {
        TPrzedm p(grup);
        p.Nazwa = "Przedmiot " + std::to_string(i);
        for (int g = 0; g < grup; ++g) {
            // Only about one cell in five of each subject gets hours, a teacher and a room.
            if (r(5) != 0)
                continue;
            TOczkoProg& c = p.Program.OczkoDoZmiany(g);
            c.Godziny = static_cast<std::uint8_t>(1 + r(4));
            c.Nauczyciel = static_cast<short>(r(nauczycieli));
            c.Sala = static_cast<short>(r(sal));
        }
        m.Przedmioty.Lista.push_back(std::move(p));
    }
}

// Writes the signature, the class and the name, then properties. Each property is a name followed
// by a type tag and its value, and a zero byte ends the list. The children follow, ended by
// another zero. The value types are all different, so a reader is tested on each tag it has to
// parse or skip.
std::string KomponentPrzykladowy(int wariant)
{
    using namespace Komponenty;
    std::string b = "TPF0";
    if (wariant == 1) {
        b.push_back(static_cast<char>(0xF3));  // inherited, child position follows
        b.push_back(vaInt8);
        b.push_back(2);
    }
    Napis(b, "TPanel");
    Napis(b, "Panel" + std::to_string(wariant));
    auto wlasciwosc = [&](const std::string& nazwa) { Napis(b, nazwa); };

    wlasciwosc("Left");
    b.push_back(vaInt16);
    // An int16 value given as two raw little-endian bytes.
    b += std::string("\x10\x00", 2);
    wlasciwosc("Caption");
    b.push_back(vaString);
    Napis(b, "Tytu\xB3");
    wlasciwosc("Hint");
    // A wide string: a 32-bit count of 2 units, followed by 4 raw bytes.
    b.push_back(vaWString);
    Int32(b, 2);
    b += std::string("A\0\x42\x01", 4);
    wlasciwosc("Lines.Strings");
    // A list holding a short string and a long string with a 32-bit length, closed by vaNull.
    b.push_back(vaList);
    b.push_back(vaString);
    Napis(b, "pierwsza");
    b.push_back(vaLString);
    Int32(b, 3);
    b += "abc";
    b.push_back(vaNull);
    wlasciwosc("Font.Style");
    // The set's names end with an empty name, written as a zero byte.
    b.push_back(vaSet);
    Napis(b, "fsBold");
    Napis(b, "fsItalic");
    b.push_back(0);
    wlasciwosc("Visible");
    b.push_back(vaFalse);
    wlasciwosc("Align");
    b.push_back(vaIdent);
    Napis(b, "alClient");
    wlasciwosc("Zoom");
    // Raw values of fixed size: 10 bytes for extended, 8 for double.
    b.push_back(vaExtended);
    b += std::string(10, '\x01');
    wlasciwosc("Ratio");
    b.push_back(vaDouble);
    b += std::string(8, '\x02');
    wlasciwosc("Picture.Data");
    // A binary value: a 32-bit length of 5, then exactly 5 bytes.
    b.push_back(vaBinary);
    Int32(b, 5);
    b += std::string("\0\1\2\3\4", 5);
    wlasciwosc("Columns");
    // Collection items are property lists, each optionally preceded by an order value. The first
    // item has no order and the second has order 1.
    b.push_back(vaCollection);
    b.push_back(vaList);  // item without order
    wlasciwosc("Width");
    b.push_back(vaInt32);
    Int32(b, 64);
    // Ends the first item's properties.
    b.push_back(0);
    b.push_back(vaInt8);  // item with order
    b.push_back(1);
    b.push_back(vaList);
    wlasciwosc("Title");
    b.push_back(vaUTF8String);
    Int32(b, 2);
    b += "\xC5\x82";
    // Ends the second item's properties; the vaNull after it ends the collection.
    b.push_back(0);
    b.push_back(vaNull);
    b.push_back(0);  // end of properties

    // one child with a property, no children
    Napis(b, "TLabel");
    Napis(b, "Label1");
    wlasciwosc("Tag");
    b.push_back(vaInt64);
    b += std::string(8, '\x07');
    // The first zero ends Label1's properties and the second ends its empty child list.
    b.push_back(0);
    b.push_back(0);

    // Ends the panel's children.
    b.push_back(0);  // end of children
    return b;
}

// Starts with a catalogue of kSekcjiKatalogu int32 slots, all -1, then the version byte. Only slot
// 0 is later patched with a real position, that of the week section. Each later section is written
// only for the versions that contain it, in the order a reader takes them.
std::string ZbudujStaryPlik(const TStaryPlik& p)
{
    const int v = p.Wersja;
    TStrumienZapisu s;
    for (int i = 0; i < kSekcjiKatalogu; ++i)
        s.PiszInt32(-1);
    s.PiszBajt(static_cast<std::uint8_t>(v));

    // the week, section 0: two days of three and two periods
    const auto tydzien = static_cast<std::uint32_t>(s.Pozycja());
    const unsigned char slot0[4] = {static_cast<unsigned char>(tydzien), static_cast<unsigned char>(tydzien >> 8),
                                    static_cast<unsigned char>(tydzien >> 16),
                                    static_cast<unsigned char>(tydzien >> 24)};
    // Overwrites the first catalogue slot in place with the week's position, in little-endian
    // order.
    s.Nadpisz(0, slot0, 4);
    s.PiszInt32(2);
    for (int d = 0; d < 2; ++d) {
        // Day d has 3-d periods, so day 0 has 3 and day 1 has 2, each followed by the day's
        // colour.
        s.PiszInt32(3 - d);
        for (int g = 0; g < 3 - d; ++g)
            ZapiszNapis(s, Cp("lekcja ") + std::to_string(g + 1) + Cp(" ś"));
        s.PiszUInt32(0x00C0D0E0 + static_cast<std::uint32_t>(d));
    }
    s.PiszBool(true);
    // From version 75 the start date is a double followed by a bool and two ints; before that it
    // is year, month and day as uint16 values.
    if (v >= 75) {
        s.PiszDouble(45292);  // 2024-01-01, a Monday
        s.PiszBool(false);
        s.PiszInt32(0);
        s.PiszInt32(1);
    } else {
        s.PiszUInt16(2024);
        s.PiszUInt16(1);
        s.PiszUInt16(1);
    }

    if (v >= 75) {
        TStrumienZapisu o;
        TOpcje().Zapisz(o);
        std::string bajty = o.Dane();
        // The offset 43 and the 40 bytes depend on the byte layout of TOpcje::Zapisz, so they must
        // change if that layout changes.
        if (v < 83)  // no XML settings: 30 switches and 10 empty short strings
            bajty.erase(43, 40);
        s.Pisz(bajty.data(), bajty.size());
    }
    s.PiszInt32(0);  // no saved runs

    const TStanOkien& st = p.Okna;
    // Chooses the layout writer by the same year thresholds OznaczJakPoOdczycie uses.
    auto uklad = [&](const TUkladSiatki& u) {
        if (v <= 68)
            ZapiszUklad2002(s, u);
        else if (v <= 72)
            ZapiszUklad2004(s, u);
        else
            ZapiszUklad2005(s, u, static_cast<std::uint8_t>(v));
    };
    auto ramka = [&](const TRamkaOkna& r) {
        ZapiszPolozenie(s, r.Polozenie);
        uklad(r.Uklad);
    };
    auto naWierzchu = [&](const TOknoNaWierzchu& o) {
        ramka(o.Ramka);
        if (v >= 83)
            s.PiszBool(o.NaWierzchu);
    };
    auto arkusz = [&](const TStanArkusza& a) {
        ramka(a.Ramka);
        // From version 91 a sheet adds its hide flag and 10 reserved zero bytes.
        if (v >= 91) {
            s.PiszBool(a.Ukryj);
            for (int i = 0; i < 10; ++i)
                s.PiszBajt(0);
        }
    };

    // The reader takes the windows in exactly this order; moving one would shift every field after
    // it.
    ZapiszPolozenie(s, st.Menu);
    for (const TRamkaOkna* r : {&st.Dni, &st.Naucz, &st.Oddz, &st.Przedm, &st.Sale, &st.Przydz})
        ramka(*r);
    if (v >= 81)
        ramka(st.PrzydzPodsum);
    ramka(st.Zesp);
    ramka(st.Plan.Ramka);
    if (v > 90) {
        for (bool b : {st.Plan.Skondensowana, st.Plan.Mikrookienko, st.Plan.PokazujNauczyciela, st.Plan.PokazujGrupe,
                       st.Plan.PokazujPrzedmiot, st.Plan.PokazujSale})
            s.PiszBool(b);
        s.PiszInt32(st.Plan.TrybKoloru);
        for (int i = 0; i < 20; ++i)
            s.PiszBajt(0);
    }
    naWierzchu(st.DyspSala);
    naWierzchu(st.MPrzydzOddz);
    if (v >= 83)
        naWierzchu(st.MPrzydzNaucz);
    ramka(st.WolneSale);
    ramka(st.Konc);
    naWierzchu(st.Lupa);
    ramka(st.ListaA);
    ZapiszPolozenie(s, st.ListaB.Polozenie);
    if (v >= 69)
        for (TColor k : st.ListaB.Kolory)
            s.PiszUInt32(k);
    uklad(st.ListaB.Uklad);
    ramka(st.ListaC.Ramka);
    if (v >= 83)
        s.PiszUInt32(st.ListaC.Kolor1);
    if (v >= 98)
        s.PiszUInt32(st.ListaC.Kolor2);
    if (v < 75) {
        // 27 bytes skipped, switch 0, int32, switch 1, a byte, switches 2..4
        for (int i = 0; i < 27; ++i)
            s.PiszBajt(0xEE);
        s.PiszBajt(p.StarePrzelaczniki[0]);
        s.PiszInt32(-1);
        s.PiszBajt(p.StarePrzelaczniki[1]);
        s.PiszBajt(0xEE);
        s.PiszBajt(p.StarePrzelaczniki[2]);
        s.PiszBajt(p.StarePrzelaczniki[3]);
        s.PiszBajt(p.StarePrzelaczniki[4]);
    }
    ramka(st.Spos);
    naWierzchu(st.DyspOddz);
    naWierzchu(st.DyspNaucz);
    naWierzchu(st.DyspDogr);
    arkusz(st.PlanNaucz);
    if (v >= 62)
        ramka(st.Automat);
    // Versions 62 to 80 carry the old HTML window: its position, component streams of variants 0,
    // 1 and 2, then three ints and two bytes.
    if (v >= 62 && v <= 80) {
        ZapiszPolozenie(s, st.StaryHtml);
        for (int i = 0; i < 3; ++i) {
            const std::string k = KomponentPrzykladowy(i);
            s.Pisz(k.data(), k.size());
        }
        s.PiszInt32(1);
        s.PiszInt32(2);
        s.PiszInt32(3);
        s.PiszBajt(4);
        s.PiszBajt(5);
    }
    if (v >= 62) {
        arkusz(st.PlanSal);
        ramka(st.Prog);
    }
    if (v >= 63) {
        s.PiszInt32(st.Najlepsze.Wierszy);
        ramka(st.Najlepsze.Ramka);
    }
    if (v >= 75) {
        ZapiszPolozenie(s, st.InfoPanel.Polozenie);
        s.PiszUInt32(st.InfoPanel.Kolor);
        ZapiszCzcionke(s, st.InfoPanel.Czcionka);
        s.PiszBool(st.InfoPanel.Przezroczysty);
    }
    // From version 91 come the four export windows, each followed by 20 reserved zero bytes.
    if (v >= 91) {
        auto zera = [&](int n) {
            for (int i = 0; i < n; ++i)
                s.PiszBajt(0);
        };
        const TStanExcela& e = st.Excel;
        for (std::int32_t x : {e.Zrodlo, e.Styl, e.MarginesLewy, e.MarginesGorny, e.OdstepPoziomy, e.OdstepPionowy})
            s.PiszInt32(x);
        for (bool b : {e.TylkoUzywane, e.PomijajPuste, e.Dni, e.Obwodki})
            s.PiszBool(b);
        zera(20);

        const TStanPlHtml& h = st.PlHtml;
        ZapiszTekst(s, h.Tytul);
        ZapiszTekst(s, h.Wstep);
        s.PiszUInt32(h.KolorStrony);
        s.PiszUInt32(h.KolorCzcionki);
        s.PiszInt32(h.RozmiarCzcionki);
        s.PiszBool(h.OddzielnePliki);
        s.PiszInt32(h.Kodowanie);
        s.PiszUInt32(h.KolorLinku);
        s.PiszUInt32(h.KolorAktywny);
        s.PiszInt32(h.RozmiarMenu);
        s.PiszInt32(h.LinkowWWierszu);
        ZapiszTekst(s, h.Przed);
        ZapiszTekst(s, h.Po);
        s.PiszBool(h.Krata);
        s.PiszBool(h.StalyRozmiar);
        s.PiszInt32(h.Margines);
        zera(20);

        const TStanICalendar& c = st.ICalendar;
        ZapiszTekst(s, c.Tytul);
        ZapiszTekst(s, c.Wstep);
        s.PiszUInt32(c.KolorStrony);
        s.PiszUInt32(c.KolorCzcionki);
        s.PiszInt32(c.RozmiarCzcionki);
        s.PiszInt32(c.Kodowanie);
        s.PiszUInt32(c.KolorLinku);
        s.PiszUInt32(c.KolorAktywny);
        s.PiszInt32(c.RozmiarLinkow);
        s.PiszInt32(c.LinkowWWierszu);
        s.PiszDouble(c.PierwszyDzien);
        s.PiszDouble(c.OstatniDzien);
        ZapiszTekst(s, c.Przedrostek);
        zera(20);

        const TStanPlXml& x = st.PlXml;
        s.PiszInt32(x.PlanDla);
        s.PiszInt32(x.Kodowanie);
        s.PiszBool(x.PomijajTag);
        s.Pisz(x.Pola.data(), x.Pola.size());
        for (int i = 0; i < 4; ++i)
            ZapiszTekst(s, "dawny tekst");  // read and dropped
        zera(20);
    }
    return s.Dane();
}

// Each entry names a window text and its window. It gives either an accessor to the text's field
// in TStanOkien or, for the XML texts that have no field, the index of the empty text among the
// four. The table is built once and is static.
const std::vector<TTekstOkna>& TekstyOkien()
{
    static const std::vector<TTekstOkna> teksty = {
        {"HTML title", kOknoPlHtml, [](TStanOkien& st) { return &st.PlHtml.Tytul; }},
        {"HTML introduction", kOknoPlHtml, [](TStanOkien& st) { return &st.PlHtml.Wstep; }},
        {"HTML text before the tables", kOknoPlHtml, [](TStanOkien& st) { return &st.PlHtml.Przed; }},
        {"HTML text after the tables", kOknoPlHtml, [](TStanOkien& st) { return &st.PlHtml.Po; }},
        {"calendar title", kOknoICalendar, [](TStanOkien& st) { return &st.ICalendar.Tytul; }},
        {"calendar introduction", kOknoICalendar, [](TStanOkien& st) { return &st.ICalendar.Wstep; }},
        {"calendar file prefix", kOknoICalendar, [](TStanOkien& st) { return &st.ICalendar.Przedrostek; }},
        {"XML empty text 1", kOknoPlXml, nullptr, 0},
        {"XML empty text 2", kOknoPlXml, nullptr, 1},
        {"XML empty text 3", kOknoPlXml, nullptr, 2},
        {"XML empty text 4", kOknoPlXml, nullptr, 3},
    };
    return teksty;
}

// Like Int32 above, but it returns the four bytes as a new string.
std::string Int32LE(std::int32_t v)
{
    std::string b(4, '\0');
    for (int i = 0; i < 4; ++i)
        b[static_cast<std::size_t>(i)] = static_cast<char>((static_cast<std::uint32_t>(v) >> (8 * i)) & 0xFF);
    return b;
}

// Puts a text of n 'x' bytes, preceded by its int32 length, between the two halves. For n=3 that
// is 03 00 00 00 then xxx.
std::string TPlikBezTekstu::Z(std::size_t n) const
{
    return Przed + Int32LE(static_cast<std::int32_t>(n)) + std::string(n, 'x') + Po;
}

TPlikBezTekstu PlikBezTekstu(const TModel& m, TStanOkien okna, const TTekstOkna& t)
{
    std::size_t poz = 0;
    std::size_t dlugosc = 0;
    std::string plik;
    // okna is a copy, so writing the marker leaves the caller's state as it was. The checks
    // confirm the marker occurs exactly once, and gdzie-4 steps back over the text's int32 length.
    if (t.Pole) {
        // a text found nowhere else in the file
        const std::string znacznik = "\x01znacznik tekstu okna\x02";
        *t.Pole(okna) = znacznik;
        plik = BajtyPlanu(m, okna);
        const std::size_t gdzie = plik.find(znacznik);
        EXPECT_NE(gdzie, std::string::npos);
        EXPECT_EQ(plik.find(znacznik, gdzie + 1), std::string::npos);
        poz = gdzie - 4;
        dlugosc = znacznik.size();
    } else {
        // the XML block ends with its four empty texts and 20 reserved bytes
        plik = BajtyPlanu(m, okna);
        constexpr std::size_t kZarezerwowane = 20;
        // Each of the four empty XML texts is only a zero int32 length, placed just before the 20
        // reserved bytes at the end. In a 1000-byte file, Pusty=1 gives 1000-20-16+4=968, the
        // second empty text.
        poz = plik.size() - kZarezerwowane - 4 * 4 + 4 * static_cast<std::size_t>(t.Pusty);
        EXPECT_EQ(plik.substr(poz, 4), Int32LE(0));
    }
    // For an empty text dlugosc stays 0, so Po starts right after its length field.
    return {plik.substr(0, poz), plik.substr(poz + 4 + dlugosc)};
}
