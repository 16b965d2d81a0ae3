// The viewer's companion windows on the sample plan: each button opens its
// window, which follows the grid's cursor and lets the button go up when it
// closes; the group's week is drawn by the viewer's own cell builder; nothing
// there changes the plan; "Publikuj w Internecie" writes the groups' pages.
#include "stanowisko.h"

#include "../publish_ui/dialogi.h"
#include "celledi.h"
#include "farkusz.h"
#include "fdyspuniwer.h"
#include "fplhtml.h"
#include "konfiguracjaprzegladarki.h"
#include "publikacjahtml.h"
#include "siatkiokien.h"
#include "zapisplanu.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

struct TPrzegladarkaZPlanem : TStanowiskoPrzegladarki {
    TPrzegladarkaZPlanem() : TStanowiskoPrzegladarki({QStringLiteral(TABULON_PRZYKLAD)})
    {
        Menu().show();
        // a free and a busy slot of group 0
        for (int y = 0; y < M().Dni.WidoczneMomenty; ++y) {
            const int n = M().Oddzialy[0].Przedmioty.IleWpisow(M().Dni.NaBezwzgledny(y));
            if (n == 0 && Pusty < 0)
                Pusty = y;
            if (n > 0 && Zajety < 0)
                Zajety = y;
        }
    }
    std::string Bajty() const { return BajtyPlanu(Sesja->Model, Sesja->Okna); }
    int Pusty = -1, Zajety = -1;
};

QWidget* OknoRodzaju(TOknaPrzegladarki& o, TPolecenieVmenu p)
{
    switch (p) {
    case TPolecenieVmenu::OknoNaucz: return o.DyspNaucz.get();
    case TPolecenieVmenu::OknoOddz: return o.DyspOddz.get();
    case TPolecenieVmenu::OknoSal: return o.DyspSala.get();
    case TPolecenieVmenu::PlanNaucz: return o.PlanNaucz.get();
    default: return o.PlanSal.get();
    }
}

} // namespace

TEST(TowarzyszePrzegladarki, EachButtonOpensItsWindowWhichFollowsTheCursorAndReleasesTheButton)
{
    TPrzegladarkaZPlanem s;
    ASSERT_GE(s.Zajety, 0);
    ASSERT_GE(s.M().Oddzialy.Ile(), 2);
    auto& menu = s.Menu();
    for (TPolecenieVmenu p : {TPolecenieVmenu::OknoNaucz, TPolecenieVmenu::OknoOddz, TPolecenieVmenu::OknoSal,
                              TPolecenieVmenu::PlanNaucz, TPolecenieVmenu::PlanSal}) {
        SCOPED_TRACE(static_cast<int>(p));
        QToolButton* b = menu.Przycisk(p);
        QWidget* okno = OknoRodzaju(*s.Okna, p);
        ASSERT_TRUE(b->isEnabled());
        menu.UstawKursor(0, s.Zajety);
        b->click();
        EXPECT_TRUE(okno->isVisible());
        // closed by its own close box: the button goes up and stays so
        okno->close();
        EXPECT_FALSE(b->isChecked());
        menu.UstawKursor(1, s.Zajety);
        EXPECT_FALSE(okno->isVisible());
        // the button down again, then up: the window closes
        b->click();
        EXPECT_TRUE(okno->isVisible());
        b->click();
        EXPECT_FALSE(okno->isVisible());
    }

    // the group's week follows the cursor's group; the teacher's week the
    // curriculum teacher of the cell, none for an empty slot
    menu.Przycisk(TPolecenieVmenu::OknoOddz)->click();
    menu.Przycisk(TPolecenieVmenu::OknoNaucz)->click();
    menu.UstawKursor(1, s.Zajety);
    EXPECT_EQ(s.Okna->DyspOddz->Encja(), 1);
    menu.UstawKursor(0, s.Zajety);
    EXPECT_EQ(s.Okna->DyspOddz->Encja(), 0);
    EXPECT_NE(s.Okna->DyspNaucz->Encja(), kBrakIndeksu);
    if (s.Pusty >= 0) {
        menu.UstawKursor(0, s.Pusty);
        EXPECT_EQ(s.Okna->DyspNaucz->Encja(), kBrakIndeksu);
    }
}

TEST(TowarzyszePrzegladarki, TheGroupsWeekIsDrawnByTheViewersCellBuilder)
{
    TPrzegladarkaZPlanem s;
    ASSERT_GE(s.Zajety, 0);
    auto& menu = s.Menu();
    // the editor's cells would carry the "*" of a subject's last lesson
    s.M().Opcje.EksponujOstatnie = 1;
    menu.Akcja(TPolecenieVmenu::Skondensowana)->trigger();
    menu.UstawKursor(0, s.Zajety);
    menu.Przycisk(TPolecenieVmenu::OknoOddz)->click();
    auto& mp = s.Okna->DyspOddz->Mikroplan();
    const Celledi::TCellEdi& siatka = *s.Okna->DyspOddz->CellEdi1;
    int zajetych = 0;
    for (int x = 0; x < siatka.Ilx(); ++x)
        for (int y = 0; y < siatka.Ily(); ++y) {
            const int moment = mp.Moment(x, y);
            if (moment < 0)
                continue;
            TTekstOczka okna, widoku;
            mp.Oczko(x, y, okna);
            menu.tekst_oczka(widoku, 0, moment);
            ASSERT_EQ(okna.IlePodoczek(), widoku.IlePodoczek());
            for (int k = 0; k < okna.IlePodoczek(); ++k) {
                const auto& a = okna.Podoczka[static_cast<std::size_t>(k)];
                const auto& b = widoku.Podoczka[static_cast<std::size_t>(k)];
                EXPECT_EQ(a.Tekst.toStdString(), b.Tekst.toStdString()) << "slot " << moment;
                EXPECT_EQ(a.Kolor, b.Kolor) << "slot " << moment;
                EXPECT_FALSE(a.Tekst.contains(QLatin1Char('*')));
            }
            zajetych += s.M().Oddzialy[0].Przedmioty.IleWpisow(moment) > 0;
        }
    EXPECT_GT(zajetych, 0);
}

TEST(TowarzyszePrzegladarki, BansAndRetouchesChangeNothing)
{
    TPrzegladarkaZPlanem s;
    ASSERT_GE(s.Pusty, 0) << "the sample needs a free slot of group 0";
    auto& menu = s.Menu();
    const std::string przed = s.Bajty();
    menu.UstawKursor(0, s.Pusty);
    for (TPolecenieVmenu p : {TPolecenieVmenu::OknoNaucz, TPolecenieVmenu::OknoOddz, TPolecenieVmenu::OknoSal,
                              TPolecenieVmenu::PlanNaucz, TPolecenieVmenu::PlanSal})
        menu.Przycisk(p)->click();
    auto& o = *s.Okna;
    EXPECT_FALSE(o.DyspOddz->SpeedButton1->isEnabled());
    EXPECT_FALSE(o.DyspOddz->SpeedButton5->isEnabled());
    EXPECT_FALSE(o.PlanNaucz->SpeedButton7->isEnabled());
    EXPECT_FALSE(o.PlanSal->SpeedButton4->isEnabled());
    // the commands and the Z key, whatever reaches them
    for (Tffdyspuniwer* w : {static_cast<Tffdyspuniwer*>(o.DyspOddz.get()), static_cast<Tffdyspuniwer*>(o.DyspNaucz.get()),
                             static_cast<Tffdyspuniwer*>(o.DyspSala.get())}) {
        w->ZakazWpisu();
        w->Retuszuj();
        QTest::keyClick(w->CellEdi1, Qt::Key_Z);
    }
    for (TOknoArkusza* w : {static_cast<TOknoArkusza*>(o.PlanNaucz.get()), static_cast<TOknoArkusza*>(o.PlanSal.get())}) {
        w->ZakazWpisu();
        w->Retuszuj();
        QTest::keyClick(w->CellEdi1, Qt::Key_Z);
    }
    EXPECT_FALSE(s.Sesja->Zmieniony());
    EXPECT_EQ(s.Bajty(), przed);
}

TEST(TowarzyszePrzegladarki, PublishingWritesEveryGroupsPage)
{
    TPrzegladarkaZPlanem s;
    auto& menu = s.Menu();
    QTemporaryDir folder;
    const QString plik = folder.filePath(QStringLiteral("plan.html"));
    bool opublikowano = false;
    NaModalnym([&](QWidget* w) {
        ASSERT_EQ(w, s.Okna->PlHtml.get());
        EXPECT_EQ(s.Okna->PlHtml->Rodzaj(), Publikacja::kPublGrupy);
        WybierzPlik(plik, w);
        opublikowano = s.Okna->PlHtml->Button1Click();
        static_cast<QDialog*>(w)->reject();
    });
    ASSERT_TRUE(menu.Przycisk(TPolecenieVmenu::Publikuj)->isEnabled());
    menu.Przycisk(TPolecenieVmenu::Publikuj)->click();
    ASSERT_TRUE(opublikowano) << s.Okna->PlHtml->OstatniBlad.toStdString();
    QStringList oczekiwane{QStringLiteral("plan.html")};
    for (int g = 0; g < s.M().Oddzialy.Ile(); ++g)
        oczekiwane << Publikacja::NazwaStronyPlanu(Publikacja::kPublGrupy, g);
    QStringList jest = QDir(folder.path()).entryList(QDir::Files);
    oczekiwane.sort();
    jest.sort();
    EXPECT_EQ(jest, oczekiwane);
    EXPECT_FALSE(s.Sesja->Zmieniony());
}

TEST(TowarzyszePrzegladarki, TheirStatesComeFromAndGoToTheSettingsFile)
{
    TKonfiguracjaPrzegladarki k;
    {
        TStanowiskoPrzegladarki s({QStringLiteral(TABULON_PRZYKLAD)});
        k.Menu.Uklad = UkladPrzegladarki();
        k.PlanSal.Ukryj = true;
        k.DyspOddz.NaWierzchu = false;
        ASSERT_TRUE(ZapiszKonfiguracjePrzegladarki(s.Konfiguracja(), k, 104));
        auto& menu = s.Menu();
        menu.show();
        menu.Przycisk(TPolecenieVmenu::PlanSal)->click();
        menu.Przycisk(TPolecenieVmenu::OknoOddz)->click();
        EXPECT_TRUE(s.Okna->PlanSal->CheckBox1->isChecked());
        EXPECT_FALSE(s.Okna->DyspOddz->CheckBox1->isChecked());
        s.Okna->PlanSal->CheckBox1->setChecked(false);
        s.Okna->DyspOddz->CheckBox1->setChecked(true);
        menu.close();
        k = {};
        ASSERT_TRUE(CzytajKonfiguracjePrzegladarki(s.Konfiguracja(), k));
    }
    EXPECT_FALSE(k.PlanSal.Ukryj);
    EXPECT_TRUE(k.DyspOddz.NaWierzchu);
}
