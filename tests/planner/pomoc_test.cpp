// Help as the planner wires it: every window carries a help context whose
// page is shipped and F1 in it opens that page; "Rozkład - &pomoc" opens the
// table of contents; the error window's button and F1 open the page of the
// message shown, above the modal red window; a missing page says so.
#include "gui/fpomoc.h"
#include "gui/pl_err.h"
#include "gui/sesja.h"
#include "model/pomoc.h"
#include "planner/menu.h"
#include "planner/oknaplanisty.h"
#include "tests/planner/pomocnicze.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>

#include <set>

namespace {

const QString kFolderPomocy = QStringLiteral(TABULON_POMOC);

struct TPlanistaPomocy {
    QTemporaryDir Folder;
    TSesja Sesja;
    std::unique_ptr<TOknaPlanisty> Okna;

    TPlanistaPomocy()
    {
        WyczyscRejestrBledow();
        const QString f = Folder.path() + QLatin1Char('/');
        Sesja.Model.Prog.Parametry.UstawFoldery(f, f, f);
        Okna = std::make_unique<TOknaPlanisty>(Sesja);
        Okna->Pomoc->UstawFolder(kFolderPomocy);
    }
    ~TPlanistaPomocy()
    {
        ZatrzymajObserwatory();
        Okna.reset();
    }
    Tffpomoc& Pomoc() { return *Okna->Pomoc; }
};

QUrl Strona(int kontekst) { return QUrl::fromLocalFile(PlikPomocy(kontekst, kFolderPomocy)); }

// The planner's windows: every top-level window the wiring made, the help
// window aside.
std::vector<QWidget*> OknaPlanisty(const TPlanistaPomocy& p)
{
    std::vector<QWidget*> okna;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName().startsWith(QLatin1String("ff")) && w != p.Okna->Pomoc.get())
            okna.push_back(w);
    return okna;
}

}  // namespace

// Every window carries a context with a page, and F1 in it opens that page
// (the error window's context is its message's, tested below).
TEST(Help, EveryWindowHasAPageAndF1OpensIt)
{
    TPlanistaPomocy p;
    const std::vector<QWidget*> okna = OknaPlanisty(p);
    std::set<QString> nazwy;
    for (QWidget* w : okna)
        nazwy.insert(w->objectName());
    // clang-format off
    for (const char* n : {"ffmenu", "ffplan", "fflistaa", "fflistab", "fflistac", "ffwsad", "ffpodwsad",
                          "ffkontrola", "ffcsv", "ffsynchro", "ffnalozenieograniczen", "ffpl_err", "ffdruk", "ffopcje",
                          "ffintro", "fforsam", "ffkonc", "ffautomat", "ffnajlepsze", "ffplopcjenew"})
        EXPECT_TRUE(nazwy.count(QString::fromLatin1(n))) << n << " is not among the windows";
    // clang-format on

    for (QWidget* w : okna) {
        if (w == p.Okna->Blad.get())
            continue;
        SCOPED_TRACE(w->objectName().toStdString());
        const int kontekst = KontekstPomocyOkna(w);
        EXPECT_GT(kontekst, 0) << "no help context";
        EXPECT_FALSE(PlikPomocy(kontekst, kFolderPomocy).isEmpty()) << "no page for context " << kontekst;

        p.Pomoc().hide();
        w->show();
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
        QTest::keyClick(w, Qt::Key_F1);
        EXPECT_TRUE(p.Pomoc().isVisible());
        EXPECT_EQ(p.Pomoc().Kontekst(), kontekst);
        EXPECT_EQ(p.Pomoc().Strona(), Strona(kontekst));
        // over a modal dialog the help window takes input itself
        EXPECT_EQ(p.Pomoc().isModal(), w->isModal());
        p.Pomoc().hide();
        w->hide();
    }
}

// "Rozkład - &pomoc" opens the table of contents; its links lead on and back.
TEST(Help, TheContentsCommandOpensTheTableOfContents)
{
    TPlanistaPomocy p;
    QAction* a = p.Okna->Menu->Akcja(QStringLiteral("MenuSpisTresci"));
    ASSERT_TRUE(a && a->isEnabled());
    a->trigger();
    Tffpomoc& h = p.Pomoc();
    EXPECT_TRUE(h.isVisible());
    EXPECT_FALSE(h.isModal());
    EXPECT_EQ(h.Strona(), Strona(kKontekstSpisuTresci));
    EXPECT_EQ(h.windowTitle(), QStringLiteral("Pomoc – Plan Zajęć – spis treści"));
    EXPECT_TRUE(h.Przegladarka->toPlainText().contains(QStringLiteral("Klawisz F1")));

    // a link of the page, as a click resolves it
    h.Przegladarka->setSource(h.Strona().resolved(QUrl(QStringLiteral("nowy-plan.html"))));
    EXPECT_EQ(h.Strona(), Strona(35));
    EXPECT_EQ(h.windowTitle(), QStringLiteral("Pomoc – Nowy plan w oparciu o istniejący"));
    auto* wstecz = h.findChild<QToolButton*>(QStringLiteral("Wstecz"));
    ASSERT_TRUE(wstecz && wstecz->isEnabled());
    wstecz->click();
    EXPECT_EQ(h.Strona(), Strona(kKontekstSpisuTresci));

    // Esc closes it, with the focus in the page
    h.activateWindow();
    h.Przegladarka->setFocus();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&h));
    QTest::keyClick(h.Przegladarka, Qt::Key_Escape);
    EXPECT_FALSE(h.isVisible());
}

// The red window's button and F1 open the page of the message shown, modal
// and on top like the window itself; closing the help leaves the red window.
TEST(Help, TheErrorWindowOpensThePageOfItsMessage)
{
    TPlanistaPomocy p;
    Tffpl_err& blad = *p.Okna->Blad;
    struct TWidok {
        QUrl strona;
        bool modalne = false, naWierzchu = false, bladWidac = false;
    };
    std::vector<TWidok> widoki;
    auto zapamietaj = [&] {
        widoki.push_back({p.Pomoc().Strona(), p.Pomoc().isModal(),
                          p.Pomoc().windowFlags().testFlag(Qt::WindowStaysOnTopHint), blad.isVisible()});
        p.Pomoc().close();
    };
    NaModalnym([&](QWidget* w) {
        ASSERT_EQ(w, &blad);
        blad.findChild<QToolButton*>(QStringLiteral("SpeedButton1"))->click();
        zapamietaj();
        // F1 too, and not as the key that closes the window
        blad.activateWindow();
        QTest::keyClick(&blad, Qt::Key_F1);
        zapamietaj();
        QTest::keyClick(&blad, Qt::Key_X);
    });
    blad.Pokaz(11);
    ASSERT_EQ(widoki.size(), 2u);
    for (const TWidok& v : widoki) {
        EXPECT_EQ(v.strona, Strona(2110));
        EXPECT_TRUE(v.modalne);
        EXPECT_TRUE(v.naWierzchu);
        EXPECT_TRUE(v.bladWidac);
    }
    EXPECT_FALSE(blad.isVisible());

    // opened afterwards from a plain window it is an ordinary window again
    OtworzPomoc(600);
    EXPECT_FALSE(p.Pomoc().isModal());
    EXPECT_FALSE(p.Pomoc().windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    p.Pomoc().hide();
}

// A context without a page, or a page missing from the folder, is said so.
TEST(Help, AMissingPageSaysSo)
{
    TPlanistaPomocy p;
    QTemporaryDir pusty;
    struct Przypadek {
        const char* opis;
        int kontekst;
        QString folder;
    };
    const Przypadek przypadki[] = {
        {"a context without a page", 5, kFolderPomocy},
        {"a page missing from the folder", 600, pusty.path()},
    };
    for (const Przypadek& c : przypadki) {
        SCOPED_TRACE(c.opis);
        OtworzPomoc(kKontekstSpisuTresci);
        p.Pomoc().UstawFolder(c.folder);
        OtworzPomoc(c.kontekst);
        EXPECT_TRUE(p.Pomoc().isVisible());
        EXPECT_EQ(p.Pomoc().Kontekst(), c.kontekst);
        EXPECT_TRUE(p.Pomoc().Strona().isEmpty());
        EXPECT_TRUE(p.Pomoc().Przegladarka->toPlainText().contains(QStringLiteral("Brak strony pomocy")));
        EXPECT_TRUE(p.Pomoc().Przegladarka->toPlainText().contains(QString::number(c.kontekst)));
        EXPECT_FALSE(p.Pomoc().findChild<QToolButton*>(QStringLiteral("Wstecz"))->isEnabled());
        p.Pomoc().UstawFolder(kFolderPomocy);
    }
    // the same page as before the missing one comes back in place of its text
    OtworzPomoc(kKontekstSpisuTresci);
    EXPECT_EQ(p.Pomoc().Strona(), Strona(kKontekstSpisuTresci));
    EXPECT_FALSE(p.Pomoc().Przegladarka->toPlainText().contains(QStringLiteral("Brak strony pomocy")));
    p.Pomoc().hide();
}
