// Every planner window with bounds in the plan file: a plan read with a
// frame on the screen, the window shown and closed, the plan written: the
// same frame comes back, on the screen too. A frame past the screen's edges
// is shown whole on it and written as shown. Under Xvfb with openbox
// (planner_polozenie_openbox) the window manager frames the windows; on
// the offscreen platform the same holds with its frames.

#include "tests/planner/pomocnicze.h"
#include "tests/support/ramki.h"

#include "engine/ui/fautomat.h"
#include "dataentry/ui/fdni.h"
#include "publish/ui/fdyspuniwer.h"
#include "publish/ui/finfopanel.h"
#include "engine/ui/fkonc.h"
#include "gui/flistaa.h"
#include "planner/flistab.h"
#include "planner/flistac.h"
#include "publish/ui/flupa.h"
#include "dataentry/ui/fmprzydz.h"
#include "engine/ui/fnajlepsze.h"
#include "dataentry/ui/fnaucz.h"
#include "dataentry/ui/foddz.h"
#include "gui/fpomoc.h"
#include "dataentry/ui/fprog.h"
#include "dataentry/ui/fprzedm.h"
#include "dataentry/ui/fprzydz.h"
#include "dataentry/ui/fprzydzpodsum.h"
#include "dataentry/ui/fsale.h"
#include "dataentry/ui/fspos.h"
#include "publish/ui/farkusz.h"
#include "publish/ui/fwolsale.h"
#include "dataentry/ui/fzesp.h"
#include "planner/okna_program.h"
#include "planner/okna_silnika.h"
#include "planner/okna_uczelni.h"
#include "planner/oknaplanisty.h"
#include "planner/oknatowarzyszace.h"
#include "plan/plik.h"
#include "gui/stanokna.h"
#include "planner/ufplan.h"
#include "plan/zapis/zapisplanu.h"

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

    // Each window shown: its frame as expected; then closed (the main
    // window hidden: closing it ends the program).
    void Pokaz(const std::vector<TOkno>& o, const std::vector<TPolozenie>& oczekiwane)
    {
        for (std::size_t i = 0; i < o.size(); ++i) {
            SCOPED_TRACE(NazwaOkna(o[i].blok));
            QWidget* w = o[i].okno;
            w->show();
            EXPECT_TRUE(CzekajNaRamke(w, oczekiwane[i])) << "shown at " << Ramka(w) << ", not " << oczekiwane[i];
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
    p.Pokaz(okna, rekordy);
    const TStanOkien zapisane = p.Zapisz();
    for (std::size_t i = 0; i < okna.size(); ++i)
        EXPECT_EQ(*PolozenieBloku(zapisane, okna[i].blok), rekordy[i]) << NazwaOkna(okna[i].blok);
}

TEST(PolozenieNaEkranie, APlannerWindowPastTheScreensEdgesIsShownWholeOnItAndWrittenSo)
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
    p.Pokaz(okna, oczekiwane);
    const TStanOkien zapisane = p.Zapisz();
    for (std::size_t i = 0; i < okna.size(); ++i)
        EXPECT_EQ(*PolozenieBloku(zapisane, okna[i].blok), oczekiwane[i]) << NazwaOkna(okna[i].blok);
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
    QElapsedTimer t;
    t.start();
    const auto naEkranie = [&] {
        const QRect r = pomoc.windowHandle()->frameGeometry();
        return r.right() == a.right() && r.bottom() == a.bottom();
    };
    while (!naEkranie() && t.elapsed() < 8000)
        QTest::qWait(20);
    EXPECT_TRUE(naEkranie()) << "shown at " << Ramka(&pomoc);
    EXPECT_EQ(pomoc.size(), rozmiar);
    EXPECT_EQ(PolozenieOkna(&pomoc), Ramka(&pomoc));
    pomoc.close();
}
