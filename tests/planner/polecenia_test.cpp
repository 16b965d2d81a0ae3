// The command tables of the main window and the plan editor: every menu item
// and tool button is a command with a handler (or disabled on purpose), and
// the captions, buttons, hints and keys are the ones the windows promise.
#include "gui/sesja.h"
#include "planner/menu.h"
#include "planner/oknaplanisty.h"
#include "planner/ufplan.h"
#include "tests/planner/pomocnicze.h"
#include "tests/planner/widzety_edytora.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>

#include <set>
#include <stdexcept>

namespace {

// One expected row for a menu item: the object name that finds it, and what the window must show
// for it.
struct TOczekiwane {
    const char* nazwa;     // object name of the menu item
    const char* tekst;     // its caption
    const char* przycisk;  // tool button, or nullptr
    // The tool tip expected on the button; it is read only when przycisk is not nullptr.
    const char* podpowiedz;
    const char* skrot;  // portable text of the shortcut, "" for none
};

// Every menu item of `okno` (menu bar, its menus, nested menus).
std::vector<QAction*> PozycjeMenu(QMenuBar* pasek)
{
    std::vector<QAction*> wynik;
    // The lambda is held in a std::function so that it can call itself for nested menus. Leaf
    // items are collected depth first, in the order each widget's actions() returns them.
    std::function<void(QWidget*)> zbierz = [&](QWidget* w) {
        for (QAction* a : w->actions()) {
            if (a->isSeparator())
                continue;
            // An action that opens a submenu is not returned itself; only the items under it are,
            // at any depth.
            if (QMenu* m = a->menu())
                zbierz(m);
            else
                wynik.push_back(a);
        }
    };
    zbierz(pasek);
    return wynik;
}

// Checks one expected row against the table and the window.
void SprawdzWiersz(QWidget& okno, const TTablicaPolecen& t, const TOczekiwane& o)
{
    // One test runs many rows through this helper, so each failure is tagged with the item's
    // object name.
    SCOPED_TRACE(o.nazwa);
    auto* a = okno.findChild<QAction*>(QString::fromLatin1(o.nazwa));
    // In a void helper, ASSERT_NE returns from this function only. The caller's loop still goes on
    // to check the remaining rows.
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->text(), QString::fromUtf8(o.tekst));
    // Both sides are parsed as portable text. The empty string gives an empty QKeySequence, so ""
    // in a row demands that the item has no shortcut at all.
    EXPECT_EQ(a->shortcut(), QKeySequence(QString::fromLatin1(o.skrot), QKeySequence::PortableText));
    bool wTablicy = false;
    // The loop does not stop at the first match. If the action sits under several ids, each of
    // them must have a handler or be disabled on purpose.
    for (int id : t.Identyfikatory())
        if (t.Akcja(id) == a) {
            wTablicy = true;
            // A command passes if it has a handler or was marked disabled on purpose. A command
            // with neither fails here.
            EXPECT_TRUE(t.MaObsluge(id) || t.WylaczoneCelowo(id));
            // Rows with a nullptr button skip these checks. They do not assert that the command
            // has no button.
            if (o.przycisk) {
                QToolButton* b = t.Przycisk(id);
                // A failure here returns before the check below, so a row with a missing button
                // reports only this failure.
                ASSERT_NE(b, nullptr);
                EXPECT_EQ(b->objectName(), QString::fromLatin1(o.przycisk));
                EXPECT_EQ(b->toolTip(), QString::fromUtf8(o.podpowiedz));
            }
        }
    EXPECT_TRUE(wTablicy);
}

// Twelve of these rows name a tool button (SpeedButton1 to SpeedButton12). That matches the twelve
// buttons the first test counts on Panel1.
const TOczekiwane kMenuGlowne[] = {
    {"Nowy1", "&Nowy (kasuj wszystko)", nullptr, nullptr, ""},
    {"Kasujtylkoplandanepozostaw1", "Nowy (&kasuj tylko plan, dane pozostaw)", nullptr, nullptr, ""},
    {"Nowywoparciuoistniejcyplan1", "Nowy w oparciu o istniejący plan", nullptr, nullptr, ""},
    {"NalozenieOgraniczen", "Nałożenie ograniczeń z innego planu", nullptr, nullptr, ""},
    {"MenuOdczyt", "&Odczytaj wszystko", nullptr, nullptr, "Ctrl+O"},
    {"MenuZapisJako", "Z&apisz pod nową nazwą", nullptr, nullptr, ""},
    {"MenuZapis", "&Zapisz wszystko", "SpeedButton1", "Zapis danych w archiwum", "Ctrl+S"},
    {"ImportujdanezpikwCSV1", "Importuj dane z pików CSV", nullptr, nullptr, ""},
    {"MenuDruk", "&Ustawienia drukarki", nullptr, nullptr, ""},
    {"MenuKoniec", "Ko&niec", "SpeedButton12", "Koniec pracy", "Alt+F4"},
    {"MenuDni", "&Dni i godziny", "SpeedButton3", "Momenty rozpoczynania lekcji", ""},
    {"MenuNauczyciele", "&Nauczyciele", "SpeedButton4", "Nauczyciele", ""},
    {"MenuOddzialy", "&Grupy studenckie", "SpeedButton5", "Grupy studenckie", ""},
    {"MenuPrzedmioty", "&Przedmioty", "SpeedButton6", "Przedmioty", ""},
    {"MenuIzby", "&Izby", "SpeedButton7", "Izby lekcyjne", ""},
    {"MenuProg", "P&rogram nauczania", "SpeedButton8", "Program nauczania", ""},
    {"MenuSposreal", "&Sposób realizacji", "SpeedButton9", "Sposób realizacji przedmiotu", ""},
    {"MenuPrzydz", "Prz&ydział czynności", "SpeedButton10", "Przydział czynności", ""},
    {"Kontolapoprawnoci1", "&Kontola poprawności danych", nullptr, nullptr, "Ctrl+K"},
    {"MenuPlan", "P&lan", "SpeedButton11", "Plan", ""},
    {"Opcje1", "Op&cje", "SpeedButton2", "Opcje", ""},
    {"Info1", "&Info", nullptr, nullptr, ""},
    {"MenuSpisTresci", "Rozkład - &pomoc", nullptr, nullptr, ""},
    {"Internet1", "&Orsam 05", nullptr, nullptr, ""},
};

// Ctrl+S saves in the editor as in the main window; rooms go by the key S on
// a cell, so "Zmień sale" carries no shortcut.
const TOczekiwane kEdytor[] = {
    {"Wpiszwzaznaczenie1", "Wpisz w zaznaczenie", "SpeedButton2", "Dodaj wpisy", "Ins"},
    {"Wpiszwiersz1", "Wpisz wiersz", nullptr, nullptr, "Shift+Ins"},
    {"Przygotujwsad1", "Przygotuj wsad i wpisz", nullptr, nullptr, "Ctrl+W"},
    {"Automat1", "Zaprogramuj automat", nullptr, nullptr, "Ctrl+A"},
    {"Najlepsze1", "Znajdź najlepsze w zaznaczeniu", nullptr, nullptr, "Ctrl+N"},
    {"Zmiensale1", "Zmień sale", "SpeedButton4", "Wpisz (zmień) sale w zaznaczonych oczkach", ""},
    {"Usunwpisy1", "Usuń przedmioty i sale", "SpeedButton3", "Usuń wpisy", "Del"},
    {"Blokuj1", "&Blokuj/Odblokuj oczko", "SpeedButton5", "Zablokuj wpis", "Ctrl+B"},
    {"Odblokujwszystkie1", "&Odblokuj wszystkie oczka", nullptr, nullptr, "Ctrl+O"},
    {"Zakaz1", "Wstaw &zakaz wpisu", "SpeedButton6", "Zakaz wpisu", "Ctrl+Z"},
    {"Retusz1", "&Retuszuj oczko", "SpeedButton13", "Retusz oczka", "Ctrl+R"},
    {"Cofnij1", "&Cofnij operację", nullptr, nullptr, "Alt+Backspace"},
    {"Przywroc1", "&Przywróć operację", nullptr, nullptr, "Shift+Alt+Backspace"},
    {"Info1", "&Info", "SpeedButton7", "Informacje o zaawansowaniu", ""},
    {"PodsumowanieOddzialow", "Podsumowanie - oddziały", "SpeedButton19", "Podsumowanie - oddziały", ""},
    {"PodsumowanieNauczycieli", "Podsumowanie - nauczyciele", "SpeedButton20", "Podsumowanie - nauczyciele", ""},
    {"Opcje1", "&Opcje", "SpeedButton8", "Opcje", ""},
    {"Drukuj1", "&Drukuj", "SpeedButton9", "Wydruk", ""},
    {"Internet1", "Eksportuj do &Internetu", "SpeedButton12", "Plan do Internetu", ""},
    {"Excel1", "Eksportuj do &Excela", "SpeedButton14", "Plan do Excela", ""},
    {"Word1", "Eksportuj do &Worda", "SpeedButton15", "Plan do Worda", ""},
    {"Xml1", "Eksportuj do formatu &XML", "SpeedButton17", "Plan do XML", ""},
    {"Ical", "Plan do formatu ical (Google kalendarz)", "SpeedButton18", "Plan do formatu ical (Google kalendarz)", ""},
    {"Zapiszjako1", "Z&apisz pod nową nazwą", nullptr, nullptr, ""},
    {"Zapisz1", "&Zapisz", nullptr, nullptr, "Ctrl+S"},
    {"Pomniejsz1", "Pomniejsz", "SmallButton8", "Pomniejsz", ""},
    {"Powieksz1", "Powiększ", "SmallButton9", "Powiększ", ""},
    {"Koniec1", "&Koniec", "SpeedButton10", "Zamknij", ""},
};

// The context menu: caption of each twin.
const std::pair<const char*, const char*> kPodreczne[] = {
    {"Wpiszwzaznaczenie2", "Wpisz w zaznaczenie"},
    {"Wpiszwiersz2", "Wpisz wiersz"},
    {"Przygotujwsad2", "Wpisz w przygotowany wsad"},
    {"Automat2", "Zaprogramuj automat wpisujący"},
    {"Najlepsze2", "Znajdź najlepsze w zaznaczeniu"},
    {"Zmiensale2", "Zmień salę"},
    {"Usunwpisy2", "Usuń zaznaczone wpisy"},
    {"Blokuj2", "Zablokuj / Odblokuj"},
    {"Zakaz2", "Zakaz wpisu"},
    {"Retusz2", "Retuszuj"},
};

// Members are built in declaration order and destroyed in reverse. The windows are therefore built
// after the folder and session are ready, and destroyed before them.
struct TOkna {
    QTemporaryDir Folder;
    TSesja Sesja;
    std::unique_ptr<TOknaPlanisty> Okna;
    TOkna()
    {
        WyczyscRejestrBledow();
        // The one temporary folder, with a trailing slash, is passed for all three folders the
        // session takes.
        const QString f = Folder.path() + QLatin1Char('/');
        Sesja.Model.Prog.Parametry.UstawFoldery(f, f, f);
        // The windows are built only after the folders are set, so they are constructed over the
        // temporary folder.
        Okna = std::make_unique<TOknaPlanisty>(Sesja);
    }
};

}  // namespace

TEST(TablicaPolecen, MainWindowItemsAndButtonsAreCommandsWithTheirCaptions)
{
    TOkna o;
    Tffmenu& menu = *o.Okna->Menu;
    for (const TOczekiwane& w : kMenuGlowne)
        SprawdzWiersz(menu, menu.Polecenia(), w);

    // nothing on the menus or the panel that is not a command
    std::set<QAction*> wTablicy;
    for (int id : menu.Polecenia().Identyfikatory())
        wTablicy.insert(menu.Polecenia().Akcja(id));
    for (QAction* a : PozycjeMenu(menu.menuBar()))
        EXPECT_TRUE(wTablicy.count(a)) << a->objectName().toStdString();
    // findChildren searches all descendants of Panel1, so buttons inside nested widgets are
    // counted too.
    const auto przyciski = menu.findChild<QWidget*>(QStringLiteral("Panel1"))->findChildren<QToolButton*>();
    EXPECT_EQ(przyciski.size(), 12);
    for (QToolButton* b : przyciski) {
        bool jest = false;
        for (int id : menu.Polecenia().Identyfikatory())
            jest = jest || menu.Polecenia().Przycisk(id) == b;
        EXPECT_TRUE(jest) << b->objectName().toStdString();
    }
}

TEST(TablicaPolecen, EditorItemsButtonsAndContextMenuAreCommandsWithTheirCaptions)
{
    TOkna o;
    Tffplan& e = *o.Okna->Edytor;
    for (const TOczekiwane& w : kEdytor)
        SprawdzWiersz(e, e.Polecenia(), w);
    for (const auto& [nazwa, tekst] : kPodreczne) {
        // The context-menu twins are looked up by object name through the editor, not through the
        // command table.
        QAction* a = e.Akcja(QString::fromLatin1(nazwa));
        ASSERT_NE(a, nullptr) << nazwa;
        EXPECT_EQ(a->text(), QString::fromUtf8(tekst));
        // contains() looks only at the direct actions of the context menu. A twin placed in one of
        // its submenus would fail this check.
        EXPECT_TRUE(MenuEdytora(e)->actions().contains(a));
    }

    // items outside the table: the view settings and the companion toggles
    std::set<QAction*> znane;
    for (int id : e.Polecenia().Identyfikatory())
        znane.insert(e.Polecenia().Akcja(id));
    // Only the direct actions of these two submenus are added. Items nested one level deeper in
    // them are not allowed.
    for (QAction* a : e.findChild<QMenu*>(QStringLiteral("Kolory1"))->actions())
        znane.insert(a);
    for (QAction* a : e.findChild<QMenu*>(QStringLiteral("OknaPomocnicze1"))->actions())
        znane.insert(a);
    // PozycjeMenu flattens the whole menu bar. Any leaf that is not in the table or in the two
    // allowed submenus fails here.
    for (QAction* a : PozycjeMenu(e.menuBar()))
        EXPECT_TRUE(znane.count(a)) << a->objectName().toStdString();
}

TEST(TablicaPolecen, WindowsSuppliedLaterEnableTheirCommands)
{
    TOkna o;
    Tffplan& e = *o.Okna->Edytor;
    // the batch dialog and the automat are wired; a withdrawn window takes its command along
    EXPECT_TRUE(e.Akcja(QStringLiteral("Przygotujwsad1"))->isEnabled());
    EXPECT_TRUE(e.Akcja(QStringLiteral("Automat1"))->isEnabled());
    // Setting the window to nullptr disables both the menu item and its context twin, Automat1 and
    // Automat2. Passing a callable enables both again, and nullptr disables them once more.
    e.UstawOkno(TPolecenieEdytora::Automat, nullptr);
    EXPECT_FALSE(e.Akcja(QStringLiteral("Automat1"))->isEnabled());
    EXPECT_FALSE(e.Akcja(QStringLiteral("Automat2"))->isEnabled());
    e.UstawOkno(TPolecenieEdytora::Automat, [] { return true; });
    EXPECT_TRUE(e.Akcja(QStringLiteral("Automat1"))->isEnabled());
    EXPECT_TRUE(e.Akcja(QStringLiteral("Automat2"))->isEnabled());
    e.UstawOkno(TPolecenieEdytora::Automat, nullptr);
    EXPECT_FALSE(e.Akcja(QStringLiteral("Automat1"))->isEnabled());

    Tffmenu& m = *o.Okna->Menu;
    // Commands of the main window are looked up by enum, not by object name. Both must be enabled
    // right after the windows are built.
    EXPECT_TRUE(m.Akcja(TPolecenieMenu::ImportCsv)->isEnabled());
    EXPECT_TRUE(m.Akcja(TPolecenieMenu::Kontrola)->isEnabled());
}

TEST(TablicaPolecen, AMissingHandlerStopsTheWindowAtConstruction)
{
    static const TOpisPolecenia opisy[] = {
        {1, nullptr, "Pierwsze", "Pierwsze"},
        {2, nullptr, "Drugie", "Drugie"},
    };
    QWidget okno;
    // With no menu found for any name, the table is exercised without real menus. The remaining
    // nullptr arguments likewise supply nothing.
    auto bezMenu = [](const QString&) -> QMenu* { return nullptr; };
    TTablicaPolecen t(&okno, opisy, bezMenu, nullptr, nullptr, nullptr);
    t.Obsluga(1, [] {});
    // Command 2 has neither a handler nor a disabled mark, so the check throws. Marking it
    // disabled makes the same table pass.
    EXPECT_THROW(t.Sprawdz(), std::logic_error);
    t.Wylaczone(2);
    EXPECT_NO_THROW(t.Sprawdz());
    // The enabled states are checked only after Odswiez. Command 1, which has a handler, ends up
    // enabled, and command 2, marked disabled, ends up disabled.
    t.Odswiez();
    EXPECT_TRUE(t.Akcja(1)->isEnabled());
    EXPECT_FALSE(t.Akcja(2)->isEnabled());

    TTablicaPolecen u(&okno, opisy, bezMenu, nullptr, nullptr, nullptr);
    u.Obsluga(1, [] {});
    u.Obsluga(2, [] {});
    // A handler for id 3, which the descriptions lack, makes the check throw even though both
    // described commands have handlers.
    u.Obsluga(3, [] {});  // no such command
    EXPECT_THROW(u.Sprawdz(), std::logic_error);

    // A grid key row naming no command stops the window as well.
    TTablicaPolecen k(&okno, opisy, bezMenu, nullptr, nullptr, nullptr);
    k.Obsluga(1, [] {});
    k.Obsluga(2, [] {});
    // The first key row ends in 1, a described command. The second ends in 3, which no description
    // has, and that alone makes Sprawdz throw.
    static const TKlawiszPolecenia klawisze[] = {{'X', 0, 1}, {'Y', 0, 3}};
    k.Klawisze(klawisze);
    EXPECT_THROW(k.Sprawdz(), std::logic_error);
}
