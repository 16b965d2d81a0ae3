#include "controls/core/celledimodel.h"
#include "model/blad.h"
#include "plan/komponenty.h"
#include "plan/plik.h"
#include "plan/siatkiokien.h"
#include "plan/stanokien.h"
#include "plan/zapis/zapisplanu.h"
#include "tests/support/modele.h"

#include <gtest/gtest.h>

namespace {

// The states of the windows before an old file is read: every value differs
// from the file's, so what the file does not carry shows.
TStanOkien StanPrzed()
{
    TStanOkien st;
    st.Menu = TPolozenie{900, 900, 901, 901};
    TUkladSiatki u = UkladDomyslny();
    u.Font.nazwa = "Przed";
    u.FontInfo.nazwa = "PrzedInfo";
    u.FixedCols = 3;
    u.FixedRows = 4;
    u.Szerokosci.assign(6, 11);
    u.Wysokosci.assign(7, 12);
    u.TurboMyszDragKolor = 0x00999999;
    for (TRamkaOkna* r : RamkiOkien(st))
        *r = TRamkaOkna{TPolozenie{900, 900, 950, 950}, u};
    st.ListaB.Uklad = u;
    st.ListaB.Kolory.fill(0x00999999);
    st.ListaC.Kolor1 = st.ListaC.Kolor2 = 0x00999999;
    st.Plan.TrybKoloru = 2;
    st.Plan.Skondensowana = false;
    st.PlanNaucz.Ukryj = false;
    st.Lupa.NaWierzchu = false;
    st.Najlepsze.Wierszy = 99;
    st.InfoPanel.Kolor = 0x00999999;
    st.Excel.Styl = 3;
    st.PlHtml.Tytul = "przed";
    st.ICalendar.Przedrostek = "przed";
    st.PlXml.PlanDla = 1;
    return st;
}

int RokUkladu(int v) { return v <= 68 ? 2002 : (v <= 72 ? 2004 : 2005); }

}  // namespace

// Files of every change of layout read as their versions give them.
TEST(OldFile, WindowBlocksByVersion)
{
    for (int v :
         {56, 57, 60, 61, 62, 63, 68, 69, 70, 72, 73, 74, 75, 80, 81, 82, 83, 88, 89, 90, 91, 95, 96, 97, 98, 104}) {
        SCOPED_TRACE(v);
        TStaryPlik p;
        p.Wersja = v;
        p.Okna = StanOkienBogaty();
        p.Okna.StaryHtml = TPolozenie{5, 6, 7, 8};
        const TStanOkien plik = p.Okna;
        const TStanOkien przed = StanPrzed();

        auto m = std::make_unique<TModel>();
        TStanOkien st = przed;
        WyczyscRejestrBledow();
        ASSERT_TRUE(CzytajPlanZBajtow(*m, st, ZbudujStaryPlik(p)));

        TStanOkien flagi = przed;
        OznaczJakPoOdczycie(flagi, v);
        EXPECT_EQ(st.Odczytane, flagi.Odczytane);
        EXPECT_EQ(st.Dni.Uklad.rok, RokUkladu(v));
        EXPECT_EQ(st.ListaB.Uklad.rok, RokUkladu(v));

        // the frame is always there
        EXPECT_EQ(st.Menu, plik.Menu);
        EXPECT_EQ(st.Dni.Polozenie, plik.Dni.Polozenie);
        EXPECT_EQ(st.Dni.Uklad.Szerokosci, plik.Dni.Uklad.Szerokosci);
        EXPECT_EQ(st.Dni.Uklad.Font.nazwa, plik.Dni.Uklad.Font.nazwa);
        EXPECT_EQ(st.Dni.Uklad.DefaultJust, plik.Dni.Uklad.DefaultJust);
        // what each layout generation lacks keeps the window's value
        if (v <= 68) {
            EXPECT_EQ(st.Dni.Uklad.FontInfo, przed.Dni.Uklad.FontInfo);
            EXPECT_EQ(st.Dni.Uklad.KursorKolor, przed.Dni.Uklad.KursorKolor);
        } else {
            EXPECT_EQ(st.Dni.Uklad.FontInfo, plik.Dni.Uklad.FontInfo);
        }
        if (v <= 72) {
            // kept, but never as many as the columns or rows the file brings
            const auto stale = [](std::int32_t p, std::size_t ile) {
                return std::min(p, static_cast<std::int32_t>(ile) - 1);
            };
            EXPECT_EQ(st.Dni.Uklad.FixedCols, stale(przed.Dni.Uklad.FixedCols, plik.Dni.Uklad.Szerokosci.size()));
            EXPECT_EQ(st.Dni.Uklad.FixedRows, stale(przed.Dni.Uklad.FixedRows, plik.Dni.Uklad.Wysokosci.size()));
            EXPECT_EQ(st.Dni.Uklad.TurboMyszDragKolor, przed.Dni.Uklad.TurboMyszDragKolor);
        } else {
            TUkladSiatki u = plik.Dni.Uklad;
            u.wersja = static_cast<std::uint8_t>(v);  // the record keeps the version it was written with
            EXPECT_EQ(st.Dni.Uklad, u);
        }

        // blocks by version
        EXPECT_EQ(st.PrzydzPodsum == przed.PrzydzPodsum, v < 81);
        EXPECT_EQ(st.MPrzydzNaucz.Ramka.Polozenie == przed.MPrzydzNaucz.Ramka.Polozenie, v < 83);
        EXPECT_EQ(st.Automat.Polozenie == przed.Automat.Polozenie, v < 62);
        EXPECT_EQ(st.Prog.Polozenie == przed.Prog.Polozenie, v < 62);
        EXPECT_EQ(st.Najlepsze.Wierszy, v >= 63 ? plik.Najlepsze.Wierszy : przed.Najlepsze.Wierszy);
        EXPECT_EQ(st.InfoPanel, v >= 75 ? plik.InfoPanel : przed.InfoPanel);
        EXPECT_EQ(st.Excel, v >= 91 ? plik.Excel : przed.Excel);
        EXPECT_EQ(st.PlHtml, v >= 91 ? plik.PlHtml : przed.PlHtml);
        EXPECT_EQ(st.ICalendar, v >= 91 ? plik.ICalendar : przed.ICalendar);
        EXPECT_EQ(st.PlXml, v >= 91 ? plik.PlXml : przed.PlXml);

        // fields by version
        EXPECT_EQ(st.Lupa.NaWierzchu, v >= 83 ? plik.Lupa.NaWierzchu : przed.Lupa.NaWierzchu);
        EXPECT_EQ(st.ListaB.Kolory, v >= 69 ? plik.ListaB.Kolory : przed.ListaB.Kolory);
        EXPECT_EQ(st.ListaC.Kolor1, v >= 83 ? plik.ListaC.Kolor1 : przed.ListaC.Kolor1);
        EXPECT_EQ(st.ListaC.Kolor2, v >= 98 ? plik.ListaC.Kolor2 : przed.ListaC.Kolor2);
        EXPECT_EQ(st.Plan.TrybKoloru, v > 90 ? plik.Plan.TrybKoloru : przed.Plan.TrybKoloru);
        EXPECT_EQ(st.Plan.Skondensowana, v > 90 ? plik.Plan.Skondensowana : przed.Plan.Skondensowana);
        EXPECT_EQ(st.PlanNaucz.Ukryj, v >= 91 ? plik.PlanNaucz.Ukryj : przed.PlanNaucz.Ukryj);

        // the old HTML block gives its bounds only; the old options block
        // gives planning switches 0..4 over the defaults of a new plan
        EXPECT_EQ(st.StaryHtmlOdczytany, v >= 62 && v <= 80);
        if (v >= 62 && v <= 80)
            EXPECT_EQ(st.StaryHtml, plik.StaryHtml);
        const TOpcje nowe;
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(m->Opcje.PrzelacznikiPlanowania[static_cast<std::size_t>(i)],
                      v < 75 ? p.StarePrzelaczniki[static_cast<std::size_t>(i)]
                             : nowe.PrzelacznikiPlanowania[static_cast<std::size_t>(i)]);

        // written again in the newest layout, the file reads back to the same
        // states and rewrites byte for byte
        const std::string nowy = BajtyPlanu(*m, st);
        EXPECT_EQ(static_cast<unsigned char>(nowy[120]), kNajnowszaWersja);
        auto m2 = std::make_unique<TModel>();
        TStanOkien st2;
        ASSERT_TRUE(CzytajPlanZBajtow(*m2, st2, nowy));
        TStanOkien oczekiwany = st;
        OznaczJakPoOdczycie(oczekiwany, kNajnowszaWersja);
        oczekiwany.StaryHtml = st2.StaryHtml;
        oczekiwany.StaryHtmlOdczytany = false;
        EXPECT_EQ(st2, oczekiwany);
        // (the week of a file without one takes a Monday on its first read,
        // so compare from the second generation on)
        const std::string drugi = BajtyPlanu(*m2, st2);
        auto m3 = std::make_unique<TModel>();
        TStanOkien st3;
        ASSERT_TRUE(CzytajPlanZBajtow(*m3, st3, drugi));
        EXPECT_TRUE(BajtyPlanu(*m3, st3) == drugi);
        EXPECT_TRUE(ZarejestrowaneBledy().empty());
    }
}

// A 2005 record the block lacks altogether (the file ends where it would
// begin) changes nothing; the rest of the record is read strictly.
TEST(OldFile, LayoutWithoutItsFirstByte)
{
    TStrumienZapisu z;
    ZapiszPolozenie(z, TPolozenie{1, 2, 3, 4});
    TStrumienOdczytu s(z.Dane());
    s.UstawWersje(104);
    TStanOkien st;
    const TUkladSiatki przed = st.Dni.Uklad;
    TOpcje o;
    EXPECT_THROW(CzytajBlokiOkien(s, st, o), EStrumien);  // later blocks are strict
    EXPECT_EQ(st.Menu, (TPolozenie{1, 2, 3, 4}));
    EXPECT_EQ(st.Dni.Uklad.rok, 0);
    EXPECT_EQ(st.Dni.Uklad.Szerokosci, przed.Szerokosci);
}

// ---- the component-stream skipper ----

TEST(StreamedComponents, SkipsAWholeComponentWithEveryValueType)
{
    for (int w : {0, 1, 2}) {
        const std::string k = KomponentPrzykladowy(w) + "RESZTA";
        TStrumienOdczytu s(k);
        PominKomponent(s);
        EXPECT_EQ(s.Pozostalo(), 6) << w;
    }
}

TEST(StreamedComponents, DamagedStreamIsRefused)
{
    using namespace Komponenty;
    const std::string dobry = KomponentPrzykladowy(0);
    std::vector<std::pair<const char*, std::string>> zle;
    zle.emplace_back("no signature", "TPF1" + dobry.substr(4));
    zle.emplace_back("empty", std::string());
    // an unknown value type for the first property
    {
        std::string b = "TPF0";
        b += std::string("\001A\001B\001X", 6);
        b.push_back(static_cast<char>(99));
        zle.emplace_back("unknown value type", b);
    }
    // a long string longer than the stream
    {
        std::string b = "TPF0";
        b += std::string("\001A\001B\001X", 6);
        b.push_back(vaLString);
        b += std::string("\xFF\xFF\xFF\x7F", 4);
        zle.emplace_back("length beyond the end", b);
    }
    // a negative binary length
    {
        std::string b = "TPF0";
        b += std::string("\001A\001B\001X", 6);
        b.push_back(vaBinary);
        b += std::string("\xFF\xFF\xFF\xFF", 4);
        zle.emplace_back("negative length", b);
    }
    // children nested beyond any form
    {
        std::string b = "TPF0";
        for (int i = 0; i <= kMaksGlebokosc + 1; ++i)
            b += std::string("\001A\001B\000", 5);
        b += std::string(static_cast<std::size_t>(kMaksGlebokosc + 2), '\0');
        zle.emplace_back("nested too deeply", b);
    }
    // lists nested beyond any form
    {
        std::string b = "TPF0";
        b += std::string("\001A\001B\001X", 6);
        b += std::string(100000, static_cast<char>(vaList));
        zle.emplace_back("lists nested too deeply", b);
    }
    // every cut of a good stream
    for (std::size_t n = 0; n < dobry.size(); ++n)
        zle.emplace_back("cut", dobry.substr(0, n));
    for (const auto& [opis, b] : zle) {
        TStrumienOdczytu s(b);
        EXPECT_THROW(PominKomponent(s), EStrumien) << opis << " " << b.size();
    }
}

// The obsolete HTML block that does not parse refuses the whole file.
TEST(StreamedComponents, BadOldHtmlBlockRefusesTheFile)
{
    TStaryPlik p;
    p.Wersja = 70;
    std::string b = ZbudujStaryPlik(p);
    const std::size_t poz = b.find("TPF0");
    ASSERT_NE(poz, std::string::npos);
    b[poz + 3] = 'X';
    auto m = std::make_unique<TModel>();
    TStanOkien st;
    WyczyscRejestrBledow();
    EXPECT_FALSE(CzytajPlanZBajtow(*m, st, b));
    EXPECT_EQ(ZarejestrowaneBledy(), std::vector<int>{1});
}

// A plan written without any window carries each window's own grid: the
// sizes, fixed counts and fonts its form sets, not one layout for all.
TEST(WindowDefaults, AHeadlessPlanCarriesEachWindowsOwnGrid)
{
    struct Case {
        TBlokOkna blok;
        std::int32_t fixedCols, fixedRows;
        std::int32_t infoWidth, infoHeight;  // grid column 0, grid row 0
        std::int32_t width, height;          // grid column and row 2
    };
    const Case cases[] = {
        {kOknoPlan, 2, 2, 30, 14, 100, 39},  // group names and slot labels stay in place
        {kOknoPlanNaucz, 2, 2, 30, 14, 80, 39}, {kOknoPlanSal, 2, 2, 30, 14, 80, 39},
        {kOknoNaucz, 1, 1, 36, 13, 120, 13},  // the teachers' own columns: "Stopień, imię" is 120
        {kOknoDni, 1, 1, 30, 26, 80, 13},       {kOknoPrzydz, 1, 1, 100, 26, 100, 30},  // four lines to a cell
        {kOknoDyspNaucz, 1, 1, 30, 26, 70, 13}, {kOknoMPrzydzOddz, 1, 1, 30, 28, 60, 14},
        {kOknoAutomat, 1, 1, 36, 25, 250, 15},  // the batch column
        {kOknoListaB, 1, 1, 20, 14, 81, 14},    // the table's 80 + 1
        {kOknoListaC, 1, 1, 20, 14, 181, 14},
    };

    TModel m;
    const TStanOkien nowy;
    TStanOkien st;
    ASSERT_TRUE(CzytajPlanZBajtow(m, st, BajtyPlanu(m, nowy)));
    for (const Case& c : cases) {
        SCOPED_TRACE(NazwaOkna(c.blok));
        TUkladSiatki u = UkladOkna(c.blok);
        const TUkladSiatki* w = nullptr;
        switch (c.blok) {
        case kOknoPlan: w = &st.Plan.Ramka.Uklad; break;
        case kOknoPlanNaucz: w = &st.PlanNaucz.Ramka.Uklad; break;
        case kOknoPlanSal: w = &st.PlanSal.Ramka.Uklad; break;
        case kOknoNaucz: w = &st.Naucz.Uklad; break;
        case kOknoDni: w = &st.Dni.Uklad; break;
        case kOknoPrzydz: w = &st.Przydz.Uklad; break;
        case kOknoDyspNaucz: w = &st.DyspNaucz.Ramka.Uklad; break;
        case kOknoMPrzydzOddz: w = &st.MPrzydzOddz.Ramka.Uklad; break;
        case kOknoAutomat: w = &st.Automat.Uklad; break;
        case kOknoListaB: w = &st.ListaB.Uklad; break;
        case kOknoListaC: w = &st.ListaC.Ramka.Uklad; break;
        default: FAIL();
        }
        EXPECT_EQ(w->FixedCols, c.fixedCols);
        EXPECT_EQ(w->FixedRows, c.fixedRows);
        ASSERT_GE(w->Szerokosci.size(), 3u);
        ASSERT_GE(w->Wysokosci.size(), 2u);
        EXPECT_EQ(w->Szerokosci[0], c.infoWidth);
        EXPECT_EQ(w->Wysokosci[0], c.infoHeight);
        EXPECT_EQ(w->Szerokosci[2], c.width);
        EXPECT_EQ(w->Wysokosci.back(), c.height);
        // read back, the record is the one the window's form gives
        u.rok = w->rok;
        EXPECT_EQ(*w, u);
    }
    // the editor draws with the face its form names, the cursor's in white
    EXPECT_EQ(st.Plan.Ramka.Uklad.Font.nazwa, "MS Sans Serif");
    EXPECT_EQ(st.Plan.Ramka.Uklad.FontKursor.kolor, 0x00FFFFFFu);
    EXPECT_EQ(st.ListaB.Uklad.Szerokosci, (std::vector<std::int32_t>{20, 51, 81, 56, 56, 26, 181, 26, 31}));
}

// A window builds its grid through the same setup, so a window never changed
// writes what a plan written without windows holds.
TEST(WindowDefaults, AGridSetUpForItsWindowGivesTheStoresRecord)
{
    const TStanOkien st;
    for (int b : {int{kOknoPlan}, int{kOknoListaB}, int{kOknoListaC}, int{kOknoPlanNaucz}}) {
        SCOPED_TRACE(NazwaOkna(b));
        Celledi::TCellEdiModel g;
        UstawSiatkeOkna(b, g);
        TUkladSiatki u = g.DajUklad();
        u.rok = 0;
        const TUkladSiatki& w = b == kOknoPlan     ? st.Plan.Ramka.Uklad
                                : b == kOknoListaB ? st.ListaB.Uklad
                                : b == kOknoListaC ? st.ListaC.Ramka.Uklad
                                                   : st.PlanNaucz.Ramka.Uklad;
        EXPECT_EQ(u, w);
    }
    // blocks without a grid leave a grid as it is
    Celledi::TCellEdiModel g;
    const TUkladSiatki przed = g.DajUklad();
    UstawSiatkeOkna(kOknoInfoPanel, g);
    EXPECT_EQ(g.DajUklad(), przed);
}
