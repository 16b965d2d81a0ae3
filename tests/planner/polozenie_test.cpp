// Every planner window with bounds in the plan file: a plan read with a
// frame on the screen, the window shown and closed, the plan written: the
// same frame comes back, on the screen too. A frame past the screen's edges
// or larger than it is shown whole on it and written as stored, until the
// user moves it. Windows without bounds open apart from one another. Under
// Xvfb with openbox (planner_polozenie_openbox) the window manager frames
// the windows; on the offscreen platform the same holds with its frames,
// and what needs a window manager's stacking or a user's mouse is skipped.

#include "controls/celledi.h"
#include "dataentry/ui/fdni.h"
#include "dataentry/ui/fmprzydz.h"
#include "dataentry/ui/fnaucz.h"
#include "dataentry/ui/foddz.h"
#include "dataentry/ui/fprog.h"
#include "dataentry/ui/fprzedm.h"
#include "dataentry/ui/fprzydz.h"
#include "dataentry/ui/fprzydzpodsum.h"
#include "dataentry/ui/fsale.h"
#include "dataentry/ui/fspos.h"
#include "dataentry/ui/fzesp.h"
#include "engine/ui/fautomat.h"
#include "engine/ui/fkonc.h"
#include "engine/ui/fnajlepsze.h"
#include "gui/flistaa.h"
#include "gui/fopcje.h"
#include "gui/fpomoc.h"
#include "gui/przynaleznosc.h"
#include "gui/stanokna.h"
#include "plan/plik.h"
#include "plan/zapis/zapisplanu.h"
#include "planner/flistab.h"
#include "planner/flistac.h"
#include "planner/okna_program.h"
#include "planner/okna_silnika.h"
#include "planner/okna_uczelni.h"
#include "planner/oknaplanisty.h"
#include "planner/oknatowarzyszace.h"
#include "planner/ufplan.h"
#include "publish/ui/farkusz.h"
#include "publish/ui/fdyspuniwer.h"
#include "publish/ui/finfopanel.h"
#include "publish/ui/flupa.h"
#include "publish/ui/fwolsale.h"
#include "tests/planner/pomocnicze.h"
#include "tests/planner/widzety_edytora.h"
#include "tests/support/ramki.h"
#include "tests/support/stos.h"

#include <QDialog>
#include <QLabel>
#include <QRegion>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

using namespace ramki;

namespace {

struct TOkno {
    TBlokOkna blok;
    QWidget* okno;
};

// The planner's windows over a fresh session; plans read and written in a
// folder of its own.
struct TPlanistaRamek {
    QTemporaryDir Folder;
    TSesja sesja;
    std::unique_ptr<TOknaPlanisty> okna;

    TPlanistaRamek()
    {
        WyczyscRejestrBledow();
        const QString f = Folder.path() + QLatin1Char('/');
        sesja.Model.Prog.Parametry.UstawFoldery(f, f, f);
        okna = std::make_unique<TOknaPlanisty>(sesja);
    }
    ~TPlanistaRamek()
    {
        ZatrzymajObserwatory();
        sesja.Model.Prog.Zmieniony = false;
        okna.reset();
    }
    QString Sciezka(const QString& nazwa) const { return Folder.path() + QLatin1Char('/') + nazwa; }

    // Every window whose block holds a bounds record.
    std::vector<TOkno> Okna() const
    {
        const TOknaUczelni& u = *okna->Uczelnia;
        const TOknaSilnika& s = *okna->Silnik;
        const TOknaProgramu& p = *okna->Program;
        const TOknaTowarzyszace& t = *okna->Towarzysze;
        return {
            {kOknoMenu, okna->Menu.get()},
            {kOknoDni, u.Dni.get()},
            {kOknoNaucz, u.Naucz.get()},
            {kOknoOddz, u.Oddz.get()},
            {kOknoPrzedm, u.Przedm.get()},
            {kOknoSale, u.Sale.get()},
            {kOknoPrzydz, p.Przydz.get()},
            {kOknoPrzydzPodsum, p.Podsumowanie.get()},
            {kOknoZesp, u.Zesp.get()},
            {kOknoPlan, okna->Edytor.get()},
            {kOknoDyspSala, t.DyspSala.get()},
            {kOknoMPrzydzOddz, p.MprzydzOddz.get()},
            {kOknoMPrzydzNaucz, p.MprzydzNaucz.get()},
            {kOknoWolneSale, t.WolneSale.get()},
            {kOknoKonc, s.Konc.get()},
            {kOknoLupa, t.Lupa.get()},
            {kOknoListaA, okna->ListaA.get()},
            {kOknoListaB, okna->ListaB.get()},
            {kOknoListaC, okna->ListaC.get()},
            {kOknoSpos, p.Spos.get()},
            {kOknoDyspOddz, t.DyspOddz.get()},
            {kOknoDyspNaucz, t.DyspNaucz.get()},
            {kOknoDyspDogr, t.DyspDogr.get()},
            {kOknoPlanNaucz, t.PlanNaucz.get()},
            {kOknoAutomat, s.Automat.get()},
            {kOknoPlanSal, t.PlanSal.get()},
            {kOknoProg, p.Prog.get()},
            {kOknoNajlepsze, s.Najlepsze.get()},
            {kOknoInfoPanel, t.InfoPanel.get()},
        };
    }

    // Reads the sample plan with these records in the windows' blocks, as
    // the open command does.
    void Czytaj(const std::vector<TOkno>& o, const std::vector<TPolozenie>& rekordy)
    {
        TModel m;
        TStanOkien st;
        ASSERT_TRUE(CzytajPlan(m, st, PlikPrzykladu()));
        for (std::size_t i = 0; i < o.size(); ++i)
            *PolozenieBloku(st, o[i].blok) = rekordy[i];
        const QString plik = Sciezka(QStringLiteral("ramki.pln"));
        ASSERT_TRUE(ZapiszPlan(m, st, plik));
        ASSERT_TRUE(okna->Pllosa->CzytajPlan(plik, 2, false));
    }

    // Reads the sample plan as the tool imported and placed it (it stores
    // no bounds for any window) and opens the editor on it.
    Tffplan& EdytorPrzykladu()
    {
        const QString plik = Sciezka(QStringLiteral("przyklad.pln"));
        EXPECT_TRUE(QFile::copy(PlikPrzykladu(), plik));
        EXPECT_TRUE(okna->Pllosa->CzytajPlan(plik, 2, false));
        okna->Menu->MenuPlanClick();
        return *okna->Edytor;
    }

    // Writes the plan as the save command does and reads its blocks back.
    TStanOkien Zapisz()
    {
        const QString plik = Sciezka(QStringLiteral("zapisany.pln"));
        EXPECT_TRUE(okna->Pllosa->ZapiszPlan(plik, false));
        TModel m;
        TStanOkien st;
        EXPECT_TRUE(CzytajPlan(m, st, plik));
        return st;
    }

    // Each window shown: its frame as expected, its bounds as read; then
    // closed (the main window hidden: closing it ends the program).
    void Pokaz(const std::vector<TOkno>& o, const std::vector<TPolozenie>& oczekiwane,
               const std::vector<TPolozenie>& rekordy)
    {
        for (std::size_t i = 0; i < o.size(); ++i) {
            SCOPED_TRACE(NazwaOkna(o[i].blok));
            QWidget* w = o[i].okno;
            w->show();
            EXPECT_TRUE(CzekajNaRamke(w, oczekiwane[i], rekordy[i]))
                << "shown at " << Ramka(w) << ", not " << oczekiwane[i] << "; bounds " << PolozenieOkna(w);
            if (o[i].blok == kOknoMenu)
                w->hide();
            else
                w->close();
        }
    }
};

}  // namespace

TEST(PolozenieNaEkranie, EveryPlannerWindowWritesTheFrameItWasReadWith)
{
    TPlanistaRamek p;
    const std::vector<TOkno> okna = p.Okna();
    std::vector<TPolozenie> rekordy;
    for (std::size_t i = 0; i < okna.size(); ++i)
        rekordy.push_back(NaEkranie(okna[i].okno, static_cast<int>(i)));
    p.Czytaj(okna, rekordy);
    p.Pokaz(okna, rekordy, rekordy);
    const TStanOkien zapisane = p.Zapisz();
    for (std::size_t i = 0; i < okna.size(); ++i)
        EXPECT_EQ(*PolozenieBloku(zapisane, okna[i].blok), rekordy[i]) << NazwaOkna(okna[i].blok);
}

TEST(PolozenieNaEkranie, APlannerWindowPastTheScreensEdgesIsShownWholeOnItAndWrittenAsStored)
{
    TPlanistaRamek p;
    const std::vector<TOkno> okna = p.Okna();
    const QRect a = Obszar();
    std::vector<TPolozenie> rekordy, oczekiwane;
    for (std::size_t i = 0; i < okna.size(); ++i) {
        if (okna[i].blok == kOknoPlan) {
            // larger than the screen: the whole free area
            rekordy.push_back(Z(QRect(a.topLeft(), a.size() + QSize(200, 150))));
            oczekiwane.push_back(Z(a));
            continue;
        }
        // the bottom past the edge, the right past it too
        rekordy.push_back(PozaEkranem(okna[i].okno, i % 2 ? 60 : 0, 40));
        oczekiwane.push_back(Przesuniety(rekordy.back()));
    }
    p.Czytaj(okna, rekordy);
    p.Pokaz(okna, oczekiwane, rekordy);
    // the fit to this screen is no place of the user's: a plan saved on a
    // larger screen keeps its frames
    const TStanOkien zapisane = p.Zapisz();
    for (std::size_t i = 0; i < okna.size(); ++i)
        EXPECT_EQ(*PolozenieBloku(zapisane, okna[i].blok), rekordy[i]) << NazwaOkna(okna[i].blok);
}

// A window with no bounds of its own (the help) placed past the screen's
// bottom right corner: shown, it lies whole on the screen with its size.
TEST(PolozenieNaEkranie, AWindowPlacedPastTheScreensCornerIsMovedOntoItWhenShown)
{
    TPlanistaRamek p;
    QWidget& pomoc = *p.okna->Pomoc;
    const QRect a = Obszar();
    const QSize rozmiar = pomoc.size();
    pomoc.move(a.right() - rozmiar.width() / 2, a.bottom() - rozmiar.height() / 2);
    pomoc.show();
    const auto naEkranie = [&] {
        const QRect r = pomoc.windowHandle()->frameGeometry();
        return r.right() == a.right() && r.bottom() == a.bottom();
    };
    EXPECT_TRUE(QTest::qWaitFor(naEkranie, CzasNaRamke())) << "shown at " << Ramka(&pomoc);
    EXPECT_EQ(pomoc.size(), rozmiar);
    EXPECT_EQ(PolozenieOkna(&pomoc), Ramka(&pomoc));
    pomoc.close();
}

namespace {

// The cursor of the editor on a cell holding an entry, so that every
// companion window has something to show.
void NaZajetymOczku(TSesja& sesja, Tffplan& e)
{
    const TModel& m = sesja.Model;
    for (int k = 0; k < m.Dni.WidoczneMomenty; ++k)
        for (int g = 0; g < m.Oddzialy.Ile(); ++g)
            if (m.Oddzialy[g].Przedmioty.IleWpisow(m.Dni.NaBezwzgledny(k)) > 0) {
                SiatkaEdytora(e)->UstawKursor(g + 1, k + 1);
                return;
            }
    ADD_FAILURE() << "no cell holds an entry";
}

// The program's windows on screen.
std::vector<QWidget*> OknaNaEkranie()
{
    std::vector<QWidget*> w;
    for (QWidget* o : QApplication::topLevelWidgets())
        if (o->isVisible() && o->windowType() != Qt::Popup && o->windowType() != Qt::ToolTip)
            w.push_back(o);
    return w;
}

// The windows bottom to top, as the window manager stacks them.
std::vector<QWidget*> WGore(const std::vector<QWidget*>& okna)
{
    std::vector<QWidget*> wgore;
    for (WId id : stos::Okna(stos::WlasnoscEkranu("_NET_CLIENT_LIST_STACKING")))
        for (QWidget* w : okna)
            if (w->winId() == id)
                wgore.push_back(w);
    return wgore;
}

// What the windows above the editor hide of it: the share of its frame, and
// whether its cursor cell is among it.
struct TPokrycie {
    double czesc = 0;
    bool kursor = false;
};

TPokrycie PokrycieEdytora(Tffplan& e, const std::vector<QWidget*>& wgore)
{
    const QRect ramka = e.windowHandle()->frameGeometry();
    Celledi::TCellEdi& g = *SiatkaEdytora(e);
    const QRect w = g.CellRectQ(g.Col(), g.Row());
    const QRect oczko(g.viewport()->mapToGlobal(w.topLeft()), w.size());
    QRegion nad;
    for (auto it = std::find(wgore.begin(), wgore.end(), &e); it != wgore.end(); ++it)
        if (*it != &e)
            nad += (*it)->windowHandle()->frameGeometry().intersected(ramka);
    double pole = 0;
    for (const QRect& k : nad)
        pole += double(k.width()) * k.height();
    return {pole / (double(ramka.width()) * ramka.height()), !oczko.isEmpty() && nad.intersects(oczko)};
}

// The editor over the sample plan as just imported (no bounds stored),
// opened from the main window as at the program's start, the cursor on a
// cell with an entry; then the keys pressed in it one at a time, the editor
// put in front before each, as a user does. After each key `poKlawiszu`
// sees the windows settled, bottom to top.
void Naciskaj(const std::vector<const char*>& klawisze,
              const std::function<void(const char*, Tffplan&, const std::vector<QWidget*>&)>& poKlawiszu)
{
    TPlanistaRamek p;
    QWidget& menu = *p.okna->Menu;
    menu.show();
    ASSERT_TRUE(CzekajNaSpokoj({&menu}));
    menu.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&menu, CzasNaRamke()));
    Tffplan& e = p.EdytorPrzykladu();
    ASSERT_TRUE(e.isVisible());
    ASSERT_TRUE(CzekajNaSpokoj({&e}));
    NaZajetymOczku(p.sesja, e);
    for (const char* klawisz : klawisze) {
        SCOPED_TRACE(klawisz);
        ASSERT_TRUE(CzekajNaSpokoj(OknaNaEkranie()));
        e.raise();
        e.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&e, CzasNaRamke()));
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return stos::Okna(stos::WlasnoscEkranu("_NET_ACTIVE_WINDOW")) == std::vector<WId>{e.winId()}; },
            CzasNaRamke()))
            << "the window manager did not make the editor its active window";
        const std::size_t przed = OknaNaEkranie().size();
        Xdotool({QStringLiteral("key"), QString::fromLatin1(klawisz)});
        EXPECT_TRUE(QTest::qWaitFor([&] { return OknaNaEkranie().size() > przed; }, CzasNaRamke()))
            << "no window opened";
        const std::vector<QWidget*> okna = OknaNaEkranie();
        ASSERT_TRUE(CzekajNaSpokoj(okna));
        const std::vector<QWidget*> wgore = WGore(okna);
        ASSERT_EQ(wgore.size(), okna.size()) << "a window is not stacked";
        poKlawiszu(klawisz, e, wgore);
    }
    menu.hide();
}

// Every frame lies on the screen, no two start at one point, and every
// title bar shows its full height over a stretch no window above it covers.
void SprawdzRamki(const QRect& ekran, const std::vector<QWidget*>& wgore)
{
    for (std::size_t i = 0; i < wgore.size(); ++i) {
        const QWidget* w = wgore[i];
        SCOPED_TRACE(w->windowTitle().toStdString());
        const QRect r = w->windowHandle()->frameGeometry();
        EXPECT_TRUE(ekran.contains(r)) << "off the screen: " << Ramka(w);
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_NE(r.topLeft(), wgore[j]->windowHandle()->frameGeometry().topLeft())
                << Ramka(w) << " starts where " << wgore[j]->windowTitle().toStdString() << " does";
        const int tytul = w->windowHandle()->frameMargins().top();
        ASSERT_GT(tytul, 0);
        QRegion widac(QRect(r.topLeft(), QSize(r.width(), tytul)));
        for (std::size_t j = i + 1; j < wgore.size(); ++j)
            widac -= QRegion(wgore[j]->windowHandle()->frameGeometry());
        const bool jest = std::any_of(widac.begin(), widac.end(),
                                      [tytul](const QRect& k) { return k.height() == tytul && k.width() >= 60; });
        EXPECT_TRUE(jest) << "the title bar at " << Ramka(w) << " lies under the windows above it";
    }
}

bool EkranProby() { return QGuiApplication::primaryScreen()->geometry().size() == QSize(1680, 1050); }

}  // namespace

// The sample plan as just imported stores no bounds: the editor opens wholly
// on the screen at the top left of it, and the keys 1 to 9 and A in it (6
// opens both finishing windows) open every companion window apart from the
// others: no two start at one point, every frame lies on the screen, and
// every title bar shows (its full height over a stretch no window above it
// covers, in the window manager's stacking order). The companions keep off
// the editor's cursor cell and cover as little of it as the screen allows.
// The share covered after each key is written out; on the 1680x1050 screen
// the cursor cell shows at every step and the twelve windows leave most of
// the editor in sight. Under TABULON_EKRAN the same runs on another screen.
TEST(PolozenieNaEkranie, CompanionWindowsWithoutBoundsOpenApartWithTheirTitleBarsInSight)
{
    if (!stos::NaXcbZMenedzerem())
        GTEST_SKIP() << "needs an X server with a window manager";
    const QRect ekran = QGuiApplication::primaryScreen()->geometry();
    std::printf("screen %dx%d\n", ekran.width(), ekran.height());
    Naciskaj({"1", "2", "3", "4", "5", "6", "7", "8", "9", "a"},
             [&](const char* klawisz, Tffplan& e, const std::vector<QWidget*>& wgore) {
                 if (std::strcmp(klawisz, "1") == 0) {
                     const QRect r = e.windowHandle()->frameGeometry();
                     EXPECT_TRUE(ekran.contains(r)) << "the editor at " << Ramka(&e);
                     if (EkranProby())
                         EXPECT_EQ(r.topLeft(), Obszar().topLeft()) << "the editor at " << Ramka(&e);
                 }
                 const TPokrycie p = PokrycieEdytora(e, wgore);
                 std::printf("key %s: %zu windows, editor covered %.1f %%, cursor cell %s\n", klawisz, wgore.size(),
                             100 * p.czesc, p.kursor ? "covered" : "in sight");
                 if (EkranProby())
                     EXPECT_FALSE(p.kursor) << "the editor's cursor cell is covered";
                 if (std::strcmp(klawisz, "a") != 0)
                     return;
                 // twelve windows over the editor hid 74 % of it when they
                 // opened cascaded from its corner
                 if (EkranProby())
                     EXPECT_LT(p.czesc, 0.5) << "the editor lies under the companions";
                 EXPECT_GE(wgore.size(), 12u) << "the main window, the editor and ten companions at least";
                 const std::string nazwa = "rozmieszczenie_towarzyszy_" + std::to_string(ekran.width());
                 stos::Zrzut(nazwa.c_str());
                 SprawdzRamki(ekran, wgore);
             });
}

// The teachers' sheet (7) and the rooms' sheet (8) alone over the editor
// just opened: each leaves its cursor cell and at least three quarters of it
// in sight on the 1680x1050 screen; the share is written out on any screen.
TEST(PolozenieNaEkranie, TheTeachersOrRoomsSheetAloneLeavesMostOfTheEditorInSight)
{
    if (!stos::NaXcbZMenedzerem())
        GTEST_SKIP() << "needs an X server with a window manager";
    for (const char* klawisz : {"7", "8"})
        Naciskaj({klawisz}, [&](const char* k, Tffplan& e, const std::vector<QWidget*>& okna) {
            const TPokrycie p = PokrycieEdytora(e, okna);
            std::printf("key %s alone: editor covered %.1f %%, cursor cell %s\n", k, 100 * p.czesc,
                        p.kursor ? "covered" : "in sight");
            if (std::strcmp(k, "7") == 0)
                stos::Zrzut(("klawisz_7_" + std::to_string(Obszar().width())).c_str());
            SprawdzRamki(QGuiApplication::primaryScreen()->geometry(), okna);
            if (!EkranProby())
                return;
            EXPECT_FALSE(p.kursor);
            EXPECT_LT(p.czesc, 0.25);
        });
}

// The appearance dialog opens above the window that opens it and in the
// middle of the screen's free area, from a window that stays on top too.
TEST(PolozenieNaEkranie, TheAppearanceDialogOpensAboveItsOpenerInTheMiddleOfTheScreen)
{
    if (!stos::NaXcbZMenedzerem())
        GTEST_SKIP() << "needs an X server with a window manager";
    TPlanistaRamek p;
    Tffplan& e = p.EdytorPrzykladu();
    e.setGeometry(40, 60, 700, 500);
    Tffplannaucz& arkusz = *p.okna->Towarzysze->PlanNaucz;
    const QRect obszar = Obszar();
    struct {
        const char* opis;
        QWidget* okno;
        std::function<void()> otworz;
    } const przypadki[] = {
        {"editor", &e, [&] { e.OpcjeKraty({}, false); }},
        {"teachers' sheet, on top", &arkusz, [&] { arkusz.OpcjeKraty({}, false); }},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.opis);
        if (c.okno == &arkusz) {
            arkusz.Pokaz({0, 0, 0, 0});
            arkusz.setGeometry(900, 500, 600, 400);
        }
        c.okno->raise();
        c.okno->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(c.okno, CzasNaRamke()));
        bool widziany = false;
        NaModalnym([&](QWidget* d) {
            widziany = d == p.okna->Opcje.get();
            const stos::TStos s = stos::Stos(d, c.okno);
            EXPECT_TRUE(s.Nad.isEmpty()) << "lies under " << s.Nad.join(", ").toStdString();
            EXPECT_TRUE(CzekajNaSpokoj({d}));
            const QRect r = d->windowHandle()->frameGeometry();
            EXPECT_LE((r.center() - obszar.center()).manhattanLength(), 2)
                << "at " << Ramka(d) << ", the area " << Z(obszar);
            if (c.okno == &e)
                stos::Zrzut("wyglad_tabeli_srodek");
            stos::Zamknij(d);
        });
        c.otworz();
        ZatrzymajObserwatory();
        EXPECT_TRUE(widziany);
    }
}

// A frame stored larger than the screen: shown on it, written as stored;
// once the user has moved it by its title bar the frame it has is written.
TEST(PolozenieNaEkranie, AFrameLargerThanTheScreenIsWrittenAsStoredUntilTheUserMovesIt)
{
    if (!stos::NaXcbZMenedzerem())
        GTEST_SKIP() << "needs an X server with a window manager";
    TPlanistaRamek p;
    const TPolozenie duzy{100, 100, 2100, 1400};
    p.Czytaj({{kOknoPlan, p.okna->Edytor.get()}}, {duzy});
    Tffplan& e = *p.okna->Edytor;
    e.show();
    ASSERT_TRUE(CzekajNaRamke(&e, Z(Obszar()), duzy)) << "shown at " << Ramka(&e);
    EXPECT_EQ(*PolozenieBloku(p.Zapisz(), kOknoPlan), duzy);
    e.hide();
    e.show();
    ASSERT_TRUE(CzekajNaRamke(&e, Z(Obszar()), duzy)) << "shown again at " << Ramka(&e);
    EXPECT_EQ(*PolozenieBloku(p.Zapisz(), kOknoPlan), duzy) << "shown again";

    ASSERT_TRUE(PrzeciagnijZaTytul(&e, QPoint(80, 60)));
    ASSERT_TRUE(CzekajNaSpokoj({&e}));
    const TPolozenie przesuniety = Ramka(&e);
    EXPECT_NE(przesuniety, Z(Obszar())) << "the drag did not move the window";
    EXPECT_EQ(*PolozenieBloku(p.Zapisz(), kOknoPlan), przesuniety);
}

// The pick list whose record holds 0,0,0,0: moved by the user, closed and
// opened again in the run, it opens where it was moved; a record with real
// bounds still opens there.
TEST(PolozenieNaEkranie, ThePickListKeepsThePlaceTheUserMovedItToForTheRun)
{
    if (!stos::NaXcbZMenedzerem())
        GTEST_SKIP() << "needs an X server with a window manager";
    TPlanistaRamek p;
    Tffplan& e = p.EdytorPrzykladu();
    Tfflistaa& lista = *p.okna->ListaA;
    const auto otworz = [&](const std::function<void(QWidget*)>& w) {
        e.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&e, CzasNaRamke()));
        bool widziana = false;
        NaModalnym([&](QWidget* d) {
            widziana = d == &lista;
            EXPECT_TRUE(CzekajNaSpokoj({d}));
            w(d);
            stos::Zamknij(d);
        });
        lista.NowaLista(kListaOddzialow, 0);
        for (int g = 0; g < 3; ++g)
            lista.DodajPozycje(g, g, g);
        lista.Wybierz(e);
        ZatrzymajObserwatory();
        EXPECT_TRUE(widziana);
    };
    TPolozenie przesunieta;
    otworz([&](QWidget* d) {
        const TPolozenie przed = Ramka(d);
        EXPECT_TRUE(PrzeciagnijZaTytul(d, QPoint(-250, -150)));
        EXPECT_TRUE(CzekajNaSpokoj({d}));
        przesunieta = Ramka(d);
        EXPECT_NE(przesunieta, przed) << "the drag did not move the list";
    });
    for (int i = 0; i < 2; ++i)
        otworz([&](QWidget* d) { EXPECT_EQ(Ramka(d), przesunieta) << "opening " << i + 2; });

    // a plan whose record places the list
    const TPolozenie rekord = NaEkranie(&lista, 7);
    p.Czytaj({{kOknoListaA, &lista}}, {rekord});
    otworz([&](QWidget* d) { EXPECT_TRUE(CzekajNaRamke(d, rekord)) << "at " << Ramka(d) << ", not " << rekord; });
}

namespace {

// A dialog that grows as it shows: its text is set in its show handler, as
// "Zaawansowanie pracy" sets its totals, so its layout widens it to about
// `szerokosc` a moment after it is mapped, while the window manager frames
// it, and after Qt centred it with its narrower width.
class TRosnacyDialog : public QDialog {
public:
    explicit TRosnacyDialog(int szerokosc) : szerokosc_(szerokosc)
    {
        auto* uklad = new QVBoxLayout(this);
        napis_ = new QLabel(this);
        uklad->addWidget(napis_);
        resize(300, 200);
    }

protected:
    void showEvent(QShowEvent* e) override
    {
        const int litera = std::max(1, napis_->fontMetrics().horizontalAdvance(QLatin1Char('m')));
        napis_->setText(QString(szerokosc_ / litera, QLatin1Char('m')));
        QDialog::showEvent(e);
    }

private:
    int szerokosc_;
    QLabel* napis_;
};

// The dialog opened from the editor, its frame once settled (an empty
// rectangle when none came up or it did not settle).
QRect RamkaDialogu(const QWidget& e, const std::function<void()>& otworz)
{
    QRect ramka;
    NaModalnym([&](QWidget* d) {
        if (CzekajNaSpokoj({d}))
            ramka = d->windowHandle()->frameGeometry();
        stos::Zamknij(d);
    });
    otworz();
    ZatrzymajObserwatory();
    return ramka;
}

}  // namespace

// A dialog resized while the window manager frames it was put with its
// client area at the screen's corner, the title bar above the screen, in
// most showings of the planner, and one that grows past the screen's edge
// after Qt centred it stayed there: its frame lies on the screen every
// time. "Zaawansowanie pracy" opened from the editor takes its width before
// it is centred over the editor, and lies on the screen too.
TEST(PolozenieNaEkranie, ADialogResizedWhileItIsFramedKeepsItsTitleBarOnTheScreen)
{
    if (!stos::NaXcbZMenedzerem())
        GTEST_SKIP() << "needs an X server with a window manager";
    TPlanistaRamek p;
    Tffplan& e = p.EdytorPrzykladu();
    ASSERT_TRUE(CzekajNaSpokoj({&e}));
    const QRect a = Obszar();
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        e.activateWindow();
        TRosnacyDialog d(a.width() * 9 / 10);
        const QRect r = RamkaDialogu(e, [&] { PokazModalnie(d, e); });
        ASSERT_FALSE(r.isEmpty()) << "the dialog did not come up or settle";
        ASSERT_TRUE(a.contains(r)) << "at " << Z(r) << ", the area " << Z(a);
    }
    e.activateWindow();
    const QRect r = RamkaDialogu(e, [&] { p.okna->Towarzysze->PokazZaawansowanie(e); });
    ASSERT_FALSE(r.isEmpty()) << "\"Zaawansowanie pracy\" did not come up or settle";
    EXPECT_TRUE(a.contains(r)) << "at " << Z(r) << ", the area " << Z(a);
    // centred over the editor as far as the screen allows
    const QRect edytor = e.windowHandle()->frameGeometry();
    const int x = std::clamp(edytor.center().x() - r.width() / 2, a.left(), a.right() + 1 - r.width());
    EXPECT_LE(std::abs(r.left() - x), 12) << "at " << Z(r) << ", the editor at " << Z(edytor);
}

// A plan saved on a larger screen: the main window at the top right and the
// editor at the top left lie on this one as stored, three companions
// partly past its right edge and one past the desktop's, all at the top. The
// windows that fit stay where stored; those moved onto the screen go where
// they hide no title bar (moved into the corner, they hid the main window's
// and started at one point). Every record is written as stored.
TEST(PolozenieNaEkranie, WindowsMovedOntoASmallerScreenHideNoTitleBar)
{
    if (!stos::NaXcbZMenedzerem())
        GTEST_SKIP() << "needs an X server with a window manager";
    TPlanistaRamek p;
    const TOknaTowarzyszace& t = *p.okna->Towarzysze;
    const std::vector<TOkno> okna = {
        {kOknoMenu, p.okna->Menu.get()},     {kOknoPlan, p.okna->Edytor.get()}, {kOknoDyspOddz, t.DyspOddz.get()},
        {kOknoDyspNaucz, t.DyspNaucz.get()}, {kOknoDyspSala, t.DyspSala.get()}, {kOknoWolneSale, t.WolneSale.get()},
    };
    const QRect a = Obszar();
    std::vector<TPolozenie> rekordy;
    for (std::size_t i = 0; i < okna.size(); ++i) {
        // the companions a third of the screen each, as their layouts allow
        const QWidget* w = okna[i].okno;
        const QSize s =
            i < 2 ? Rozmiar(w) : Rozmiar(w).boundedTo(a.size() / 3).expandedTo(w->minimumSizeHint() + QSize(20, 60));
        QPoint rog;
        if (okna[i].blok == kOknoMenu)
            rog = QPoint(a.right() + 1 - s.width(), a.top());
        else if (okna[i].blok == kOknoPlan)
            rog = a.topLeft();
        else if (okna[i].blok == kOknoWolneSale)
            rog = QPoint(a.right() + 200, a.top());  // past the desktop: back at its left edge
        else
            rog = QPoint(a.right() + 1 - s.width() + 60 + 40 * static_cast<int>(i), a.top());
        rekordy.push_back(Z(QRect(rog, s)));
    }
    p.Czytaj(okna, rekordy);
    std::vector<QWidget*> pokazane;
    for (const TOkno& o : okna) {
        o.okno->show();
        pokazane.push_back(o.okno);
        ASSERT_TRUE(CzekajNaSpokoj(pokazane)) << NazwaOkna(o.blok);
    }
    for (std::size_t i = 0; i < 2; ++i)
        EXPECT_EQ(Ramka(okna[i].okno), rekordy[i]) << NazwaOkna(okna[i].blok) << " fits and stays";
    const std::vector<QWidget*> wgore = WGore(pokazane);
    ASSERT_EQ(wgore.size(), pokazane.size()) << "a window is not stacked";
    stos::Zrzut("przeniesione_na_ekran");
    SprawdzRamki(QGuiApplication::primaryScreen()->geometry(), wgore);
    const TStanOkien zapisane = p.Zapisz();
    for (std::size_t i = 0; i < okna.size(); ++i)
        EXPECT_EQ(*PolozenieBloku(zapisane, okna[i].blok), NaPulpit(rekordy[i], PulpitEkranu()))
            << NazwaOkna(okna[i].blok);
    for (QWidget* w : pokazane)
        w->hide();
}
