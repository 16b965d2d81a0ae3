#include "controls/celledi.h"
#include "dataentry/ui/fkontrol.h"
#include "engine/plan.h"
#include "model/cp1250.h"
#include "model/model.h"
#include "tests/support/modalne.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <string>

using namespace Celledi;

namespace {

constexpr TColor kAqua = 0x00FFFF00;
constexpr TColor kRed = 0x000000FF;
constexpr TColor kFuchsia = 0x00FF00FF;

// A row as the grid shows it: title, result and the colour of both cells.
struct Wiersz {
    std::string tytul, wynik;
    TColor kolor0, kolor1;
};

Wiersz Pokazany(Tffkontrola& k, int regula)
{
    TRodzajCzcionki f;
    const TTekstOczka a = k.CellEdi1->PrzygotujOczko(1, regula + 1, 0, f);
    const TTekstOczka b = k.CellEdi1->PrzygotujOczko(2, regula + 1, 0, f);
    return {a.DajTekst(0).toStdString(), b.DajTekst(0).toStdString(), a.Podoczka[0].Kolor, b.Podoczka[0].Kolor};
}

// Shows the window modally, lets the check run, hands the shown window to
// `f` and closes it with Esc.
void PokazISprawdz(Tffkontrola& k, const std::function<void()>& f)
{
    QTimer::singleShot(0, [&] {
        // the check starts on its own zero timer after the window is up
        QTRY_VERIFY(!k.Oczekuje() && !k.Trwa());
        f();
        QTest::keyClick(k.CellEdi1, Qt::Key_Escape);
    });
    k.Pokaz(BezOkna());
}

// Two groups over a two-day week of four hours, two teachers, three subjects
// and two rooms, with lessons placed in every table the planner keeps.
struct Uczelnia {
    TModel m;
    TPlan plan{m};

    Uczelnia()
    {
        m.Dni.Dni.clear();
        for (int d = 0; d < 2; ++d) {
            TDzien dz;
            for (int i = 0; i < 4; ++i)
                dz.Godziny.push_back(TGodz{std::to_string(8 + i) + ":00"});
            m.Dni.Dni.push_back(dz);
        }
        m.Dni.Przelicz();
        const char* grupy[] = {"Fizyka I", "Łódź II"};
        const char* nauczyciele[] = {"Kowalski", "Żak"};
        const char* przedmioty[] = {"Algebra", "Ćwiczenia", "Analiza"};
        const char* sale[] = {"Aula Ś", "s. 101"};
        for (int i = 0; i < 2; ++i) {
            m.Oddzialy.Dodaj(m, i);
            m.Oddzialy[i].Nazwa = Utf8NaCp1250(grupy[i]);
            m.Nauczyciele.Dodaj(m, i);
            m.Nauczyciele[i].Nazwisko = Utf8NaCp1250(nauczyciele[i]);
            m.Nauczyciele[i].LimitOkienek = 5;
            m.Sale.Dodaj(m, i);
            m.Sale[i].Nazwa = Utf8NaCp1250(sale[i]);
        }
        for (int i = 0; i < 3; ++i) {
            m.Przedmioty.Dodaj(m, i);
            m.Przedmioty[i].Nazwa = Utf8NaCp1250(przedmioty[i]);
        }
        Lekcja(0, 0, 2, 0);
        Lekcja(1, 1, 2, 1);
        Lekcja(0, 2, 1, 1);
        Wpisz(0, 0, 0, 0);
        Wpisz(2, 0, 0, 0);
        Wpisz(4, 1, 1, 1);
        Wpisz(5, 1, 1, 1);
        Wpisz(1, 0, 2, 1);
        m.Prog.Zmieniony = false;
    }
    void Lekcja(int g, int s, int godziny, int t)
    {
        m.Prog.UstawGodziny(m, g, s, godziny);
        m.Prog.UstawNauczyciela(m, g, s, t);
    }
    void Wpisz(int x, int g, int s, int r)
    {
        m.Oddzialy[g].Przedmioty.DodajWpis(x, static_cast<short>(s));
        m.Oddzialy[g].Sale.DodajWpis(x, static_cast<short>(r));
        m.Nauczyciele[m.Przedmioty[s].Program.Oczko(g).Nauczyciel].Dysp.DodajWpis(x, static_cast<short>(g));
        m.Sale[r].Dysp.DodajWpis(x, static_cast<short>(g));
    }
    std::string Moment(int x) const
    {
        int d = 0, h = 0;
        m.Dni.DzienIGodzina(x, d, h);
        return Cp1250NaUtf8(m.Dni.OpisGodziny(d, h, false, m.Opcje.BazaNumeracji));
    }
};

}  // namespace

TEST(KontrolaOkno, CaptionLegendAndAFreshShowing)
{
    TModel m;
    TPlan plan(m);
    Tffkontrola k(m, plan);
    EXPECT_EQ(k.windowTitle(), "Kontrola danych");
    EXPECT_EQ(k.objectName(), "ffkontrola");
    EXPECT_EQ(ffkontrola, &k);
    EXPECT_EQ(k.findChild<QToolButton*>("SpeedButton1")->toolTip(), "Zamknij");
    EXPECT_EQ(k.findChild<QLabel*>("Label1")->text(), "Krytyczny, wymagający natychmiastowego zbadania sytuacji");
    EXPECT_EQ(k.findChild<QLabel*>("Label3")->text(), "Niezręczność, wskazująca na możliwość popełnienia błędu");
    ASSERT_NE(k.findChild<QWidget*>("Shape1"), nullptr);
    ASSERT_NE(k.findChild<QWidget*>("Shape2"), nullptr);
    EXPECT_EQ(k.Panel1->height(), 40);
    EXPECT_FALSE(k.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(k.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_EQ(k.size(), QSize(543, 579));

    EXPECT_EQ(k.CellEdi1->Ilx(), 2);
    EXPECT_EQ(k.CellEdi1->Ily(), 40);
    EXPECT_EQ(k.CellEdi1->SzerInfo(), 20);
    EXPECT_EQ(k.CellEdi1->SzerIo(0), 250);
    EXPECT_EQ(k.CellEdi1->SzerIo(1), 250);
    EXPECT_EQ(k.CellEdi1->WysIo(0), 12);
    EXPECT_EQ(k.CellEdi1->WysInfo(), 14);
    EXPECT_EQ(k.CellEdi1->FontKursor().kolor, 0x00FFFFFFu);
    // before a run every row is "?" and red
    for (int r : {0, 17, 39}) {
        const Wiersz w = Pokazany(k, r);
        EXPECT_EQ(w.wynik, "?");
        EXPECT_EQ(w.kolor0, kRed);
        EXPECT_EQ(w.kolor1, kRed);
    }
    EXPECT_EQ(Pokazany(k, 0).tytul, " Nie zdefiniowano żadnej godziny lekcyjnej");
    EXPECT_EQ(Pokazany(k, 39).tytul, " Formaty");
}

// An empty plan: rows 0-5 stay "?" in fuchsia, the rest pass in aqua, the
// plan is not marked modified.
TEST(KontrolaOkno, EmptyPlan)
{
    TModel m;
    TPlan plan(m);
    Tffkontrola k(m, plan);
    PokazISprawdz(k, [&] {
        for (int r = 0; r < 40; ++r) {
            SCOPED_TRACE(r);
            const Wiersz w = Pokazany(k, r);
            if (r <= 5) {
                EXPECT_EQ(w.wynik, "?");
                EXPECT_EQ(w.kolor1, kFuchsia);
            } else {
                if (r < 38)
                    EXPECT_EQ(w.wynik, "OK");
                EXPECT_EQ(w.kolor0, kAqua);
                EXPECT_EQ(w.kolor1, kAqua);
            }
        }
        EXPECT_EQ(Pokazany(k, 38).wynik, "Oddziały - 0, Nauczyciele - 0, Sale - 0");
        EXPECT_EQ(Pokazany(k, 39).wynik, "Wszystkie - 0, usunięto pustych - 0");
        EXPECT_TRUE(k.SpeedButton1->isEnabled());
    });
    EXPECT_FALSE(k.isVisible());
    EXPECT_FALSE(m.Prog.Zmieniony);
}

// A sound plan passes everything but the unused-subject rows it really has.
TEST(KontrolaOkno, SoundPlan)
{
    Uczelnia u;
    Tffkontrola k(u.m, u.plan);
    PokazISprawdz(k, [&] {
        const std::pair<int, const char*> liczby[] = {{0, "OK (8)"}, {1, "OK (2)"}, {2, "OK (2)"},
                                                      {3, "OK (3)"}, {4, "OK (2)"}, {5, "OK (5)"}};
        for (const auto& [r, tekst] : liczby) {
            EXPECT_EQ(Pokazany(k, r).wynik, tekst) << r;
            EXPECT_EQ(Pokazany(k, r).kolor1, kAqua) << r;
        }
        for (int r = 6; r < 40; ++r)
            EXPECT_EQ(Pokazany(k, r).kolor1, kAqua) << r << " " << Pokazany(k, r).wynik;
    });
    EXPECT_FALSE(u.m.Prog.Zmieniony);
}

// Planted faults: gaps over a teacher's limit, a group twice in a teacher's
// slot, a ban on an occupied slot, a teacher on a cell without hours. The
// rows name them with their exact texts and colours, the repairs change the
// plan, the plan is marked modified, and a second showing finds nothing.
TEST(KontrolaOkno, PlantedFaultsAreShownAndRepaired)
{
    Uczelnia u;
    u.m.Nauczyciele[0].LimitOkienek = 0;                        // Kowalski: slots 0 and 2, one gap
    u.m.Nauczyciele[1].Dysp.DodajWpis(4, 1);                    // Żak holds group 1 twice at slot 4
    u.m.Oddzialy[1].Przedmioty.UstawZnacznik(5, 1);             // a ban where Łódź II has a lesson
    u.m.Przedmioty[1].Program.OczkoDoZmiany(0).Nauczyciel = 1;  // no hours, yet a teacher
    Tffkontrola k(u.m, u.plan);
    // the wiring marks the plan; the window only says it repaired something
    int naprawy = 0;
    k.PoNaprawie = [&naprawy] { ++naprawy; };

    struct Oczekiwany {
        int regula;
        std::string wynik;
        TColor kolor;
    };
    const std::vector<Oczekiwany> oczekiwane = {
        {17, "Kowalski (naprawiono)", kRed},
        {18, "Żak, " + u.Moment(4) + " (naprawiono)", kRed},
        // the working model counted the duplicate before rule 18 removed it
        {19, "Żak (naprawiono)", kRed},
        {27, "Łódź II (naprawiono)", kRed},
        {30, "Kod: 1 :: Oddz=0 : Przedm=1 (Naprawiono)", kRed},
    };
    PokazISprawdz(k, [&] {
        for (const auto& o : oczekiwane) {
            SCOPED_TRACE(o.regula);
            const Wiersz w = Pokazany(k, o.regula);
            EXPECT_EQ(w.wynik, o.wynik);
            EXPECT_EQ(w.kolor0, o.kolor);
            EXPECT_EQ(w.kolor1, o.kolor);
        }
        for (int r = 0; r < 40; ++r)
            if (r != 17 && r != 18 && r != 19 && r != 27 && r != 30)
                EXPECT_EQ(Pokazany(k, r).kolor1, kAqua) << r << " " << Pokazany(k, r).wynik;
    });
    EXPECT_EQ(naprawy, 1);
    EXPECT_FALSE(u.m.Prog.Zmieniony);
    EXPECT_EQ(u.m.Nauczyciele[0].LimitOkienek, 1);
    EXPECT_EQ(u.m.Nauczyciele[1].Dysp.IleWpisow(4), 1);
    EXPECT_EQ(u.m.Oddzialy[1].Przedmioty.Znacznik(5), 0);
    EXPECT_EQ(u.m.Przedmioty[1].Program.Oczko(0).Nauczyciel, 1000);

    PokazISprawdz(k, [&] {
        for (int r = 0; r < 40; ++r)
            EXPECT_EQ(Pokazany(k, r).kolor1, kAqua) << r << " " << Pokazany(k, r).wynik;
    });
    EXPECT_EQ(naprawy, 1);
}

// An awkwardness found (a subject nobody has) is fuchsia and does not mark
// the plan; a failed assignment cell is red and names group and subject.
TEST(KontrolaOkno, SeverityColoursOfFindingsThatRepairNothing)
{
    Uczelnia u;
    u.m.Przedmioty.Dodaj(u.m, 3);
    u.m.Przedmioty[3].Nazwa = Utf8NaCp1250("WF");
    Tffkontrola k(u.m, u.plan);
    PokazISprawdz(k, [&] {
        EXPECT_EQ(Pokazany(k, 13).wynik, "4");
        EXPECT_EQ(Pokazany(k, 13).kolor1, kFuchsia);
    });
    EXPECT_FALSE(u.m.Prog.Zmieniony);

    u.m.Prog.UstawGodziny(u.m, 1, 3, 2);  // hours but no teacher
    short g = -1, s = -1;
    EXPECT_FALSE(k.PrzydzialKompletny(g, s));
    EXPECT_EQ(g, 1);
    EXPECT_EQ(s, 3);
    PokazISprawdz(k, [&] {
        EXPECT_EQ(Pokazany(k, 6).wynik, "Łódź II, WF");
        EXPECT_EQ(Pokazany(k, 6).kolor1, kRed);
    });
}

// While the rules run, the window processes its messages but cannot be
// closed: its button is disabled and Esc, Enter and a close request do
// nothing. Afterwards Enter closes it.
TEST(KontrolaOkno, CloseIsDisabledWhileTheCheckRuns)
{
    Uczelnia u;
    Tffkontrola k(u.m, u.plan);
    k.show();
    QApplication::processEvents();

    bool wTrakcie = false, przyciskAktywny = true;
    QTimer::singleShot(0, [&] {
        wTrakcie = k.Trwa();
        przyciskAktywny = k.SpeedButton1->isEnabled();
        k.SpeedButton1->click();
        QTest::keyClick(k.CellEdi1, Qt::Key_Escape);
        QTest::keyClick(&k, Qt::Key_Return);
        k.close();
    });
    k.Sprawdz();
    EXPECT_TRUE(wTrakcie);
    EXPECT_FALSE(przyciskAktywny);
    EXPECT_TRUE(k.isVisible());
    EXPECT_TRUE(k.SpeedButton1->isEnabled());
    EXPECT_EQ(Pokazany(k, 5).wynik, "OK (5)");

    QTest::keyClick(k.CellEdi1, Qt::Key_Return);
    EXPECT_FALSE(k.isVisible());
}

// The button closes the window after the run; the check runs once per showing.
TEST(KontrolaOkno, ButtonClosesAndOneRunPerShowing)
{
    Uczelnia u;
    Tffkontrola k(u.m, u.plan);
    int przebiegi = 0;
    QTimer::singleShot(0, [&] {
        QTRY_VERIFY(!k.Oczekuje() && !k.Trwa());
        przebiegi = Pokazany(k, 0).wynik == "OK (8)" ? 1 : 0;
        // a later activation of the same showing runs nothing
        u.m.Nauczyciele[0].LimitOkienek = 0;
        k.activateWindow();
        QApplication::processEvents();
        EXPECT_EQ(Pokazany(k, 17).wynik, "OK");
        k.SpeedButton1->click();
    });
    k.Pokaz(BezOkna());
    EXPECT_EQ(przebiegi, 1);
    EXPECT_FALSE(k.isVisible());
    EXPECT_EQ(u.m.Nauczyciele[0].LimitOkienek, 0);
}
