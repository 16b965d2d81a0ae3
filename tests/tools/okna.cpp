// A developer's measure of every window of the planner and the viewer on
// the screen it runs on (an X server with a window manager, see
// okna-na-ekranach.sh): the program's own windows over a plan, wired as the
// program wires them, opened one at a time through their commands as a user
// opens them, each measured once its frame has settled and closed again.
//
//   okna planista PLAN FOLDER_PROGRAMU WYNIK.tsv
//   okna przegladarka PLAN FOLDER_PROGRAMU WYNIK.tsv
//   okna po-eksportach PLAN FOLDER_PROGRAMU WYNIK.tsv
//   okna tabela WYNIK.md A.tsv B.tsv ...
//
// "po-eksportach" opens only the plan editor, its export dialogs one after
// another and then "Zaawansowanie pracy", whose first opening after them is
// the one to watch (zaawansowanie-po-eksportach.sh runs it again and again).
// With TABULON_ZRZUTY=folder each window's picture, as the screen shows it,
// goes there too. FOLDER_PROGRAMU is where the built programs lie (their
// guide texts and help pages); the plan is copied into a temporary folder,
// which is also the user's Documents folder of the run, so nothing of the
// user's changes.

#include "controls/celledi.h"
#include "controls/rysowanie.h"
#include "dataentry/ui/fmprzydz.h"
#include "gui/oknapomocnicze.h"
#include "gui/rozmiar.h"
#include "gui/sesja.h"
#include "model/blad.h"
#include "planner/menu.h"
#include "planner/oknaplanisty.h"
#include "planner/oknatowarzyszace.h"
#include "planner/ufplan.h"
#include "publish/ui/farkusz.h"
#include "publish/ui/fdyspuniwer.h"
#include "tests/tools/pomiarokien.h"
#include "viewer/oknaprzegladarki.h"
#include "viewer/vmenu.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTranslator>

#include <cstdio>
#include <set>

namespace {

QString BezAmpersandow(QString s) { return s.remove(QLatin1Char('&')); }

// "Plik › Odczytaj wszystko": the menu's title and the item's caption, or
// the tool button's hint for a command without a menu item.
QString NazwaPolecenia(const QWidget& okno, const TTablicaPolecen& p, int id)
{
    const TOpisPolecenia& o = p.Opis(id);
    QString nazwa = BezAmpersandow(QString::fromUtf8(o.Tekst));
    if (o.Menu && *o.Menu)
        if (const auto* m = okno.findChild<QMenu*>(QString::fromLatin1(o.Menu)))
            nazwa = BezAmpersandow(m->title()) + QStringLiteral(" › ") + nazwa;
    if (!o.Menu && o.Podpowiedz)
        nazwa = QStringLiteral("button \"") + QString::fromUtf8(o.Podpowiedz) + QLatin1Char('"');
    return nazwa;
}

void Uruchom(const TTablicaPolecen& p, int id)
{
    if (QAction* a = p.Akcja(id); a && a->isEnabled())
        a->trigger();
}

// The buttons of a companion window that open another window, by object
// name, with what they are called in the table.
struct TPrzyciskOkna {
    const char* nazwa;
    const char* opis;
};
// clang-format off
constexpr TPrzyciskOkna kPrzyciskiArkusza[] = {
    {"SpeedButton1", "Drukuj"}, {"SpeedButton3", "Publikuj w Internecie"}, {"SpeedButton5", "Plan do Excela"},
    {"SpeedButton6", "Plan do Worda"}, {"SpeedButton18", "iCalendar"},
};
constexpr TPrzyciskOkna kPrzyciskiMikroplanu[] = {
    {"SpeedButton2", "Wydrukuj"}, {"SpeedButton4", "Publikuj w Internecie"},
};
constexpr TPrzyciskOkna kPrzyciskiMikroprzydzialu[] = {{"SpeedButton1", "Drukuj"}};
// clang-format on

void KliknijPrzyciski(TPomiarOkien& pomiar, QWidget* okno, const QString& przedrostek,
                      std::span<const TPrzyciskOkna> przyciski)
{
    for (const TPrzyciskOkna& p : przyciski) {
        auto* b = okno->findChild<QToolButton*>(QString::fromLatin1(p.nazwa));
        if (!b || !b->isVisibleTo(okno) || !b->isEnabled())
            continue;
        pomiar.Krok(przedrostek + QStringLiteral(" › button \"") + QString::fromUtf8(p.opis) + QLatin1Char('"'),
                    [b] { b->click(); });
    }
}

// The windows a companion's own buttons open.
void PrzyciskiTowarzysza(TPomiarOkien& pomiar, QWidget* okno, const QString& przedrostek)
{
    if (qobject_cast<TOknoArkusza*>(okno))
        KliknijPrzyciski(pomiar, okno, przedrostek, kPrzyciskiArkusza);
    else if (qobject_cast<Tffdyspuniwer*>(okno))
        KliknijPrzyciski(pomiar, okno, przedrostek, kPrzyciskiMikroplanu);
    else if (qobject_cast<Tffmprzydzuniwer*>(okno))
        KliknijPrzyciski(pomiar, okno, przedrostek, kPrzyciskiMikroprzydzialu);
}

// A run's session: its folders (program files aside) in a temporary one,
// which also holds a copy of the plan, named on the command line; and the
// measure of its windows.
struct TStanowisko {
    QTemporaryDir Dom;
    QString Plan;
    TSesja Sesja;
    TPomiarOkien Pomiar;

    TStanowisko(const QString& plan, const QString& program) : Plan(plan)
    {
        const QString f = Dom.path() + QLatin1Char('/');
        const QString kopia = f + QFileInfo(plan).fileName();
        if (!QFile::copy(plan, kopia)) {
            std::fprintf(stderr, "cannot copy %s\n", qPrintable(plan));
            Plan.clear();
            return;
        }
        QFile::setPermissions(kopia, QFile::ReadOwner | QFile::WriteOwner);
        Sesja.Model.Prog.Parametry.UstawFoldery(program, f, f);
        Sesja.Model.Prog.Parametry.CzytajLinieKomend({kopia}, QString());
        Pomiar.ZapisujZrzuty(qEnvironmentVariable("TABULON_ZRZUTY"));
    }
    bool Gotowe() const { return !Plan.isEmpty(); }
    // The walk needs the plan's data: without them most windows refuse to open.
    bool PlanOtwarty() const
    {
        if (Sesja.Model.Oddzialy.Ile() > 0)
            return true;
        std::fprintf(stderr, "the plan %s did not open\n", qPrintable(Plan));
        return false;
    }
    // The program's exit status.
    int Zapisz(const QString& wynik) const
    {
        if (Pomiar.ZapiszTsv(wynik))
            return 0;
        std::fprintf(stderr, "cannot write %s\n", qPrintable(wynik));
        return 73;
    }
};

// ---- the planner ----

Celledi::TCellEdi* SiatkaEdytora(const Tffplan& e)
{
    return e.centralWidget()->findChild<Celledi::TCellEdi*>(QStringLiteral("CellEdi1"), Qt::FindDirectChildrenOnly);
}

// The first cell of the plan that holds an entry (`zajete`) or none:
// group and shown slot, or -1s.
std::pair<int, int> Oczko(const TModel& m, bool zajete)
{
    for (int g = 0; g < m.Oddzialy.Ile(); ++g)
        for (int k = 0; k < m.Dni.WidoczneMomenty; ++k)
            if ((m.Oddzialy[g].Przedmioty.IleWpisow(m.Dni.NaBezwzgledny(k)) > 0) == zajete)
                return {g, k};
    return {-1, -1};
}

void Kursor(Tffplan& e, std::pair<int, int> oczko)
{
    if (oczko.first < 0)
        return;
    auto* s = SiatkaEdytora(e);
    s->UstawKursor(oczko.first + 1, oczko.second + 1);
    s->UstawSelection({oczko.first + 2, oczko.second + 2, oczko.first + 2, oczko.second + 2});
}

void Edytor(TPomiarOkien& pomiar, TOknaPlanisty& okna, TSesja& sesja)
{
    Tffplan& e = *okna.Edytor;
    using P = TPolecenieEdytora;
    // commands that open no window, end the editor or change the plan file
    const std::set<P> pomin = {P::WpiszWiersz, P::Usun,   P::Blokuj, P::Odblokuj,  P::Zakaz,   P::Cofnij,
                               P::Przywroc,    P::Zapisz, P::Koniec, P::Pomniejsz, P::Powieksz};
    const TTablicaPolecen& p = e.Polecenia();
    const QString przedrostek = QStringLiteral("Plan › ");
    for (const int id : p.Identyfikatory()) {
        const auto polecenie = static_cast<P>(id);
        if (pomin.count(polecenie))
            continue;
        const auto wolne = Oczko(sesja.Model, false);
        const auto zajete = Oczko(sesja.Model, true);
        switch (polecenie) {
        case P::Wpisz:
            // an empty cell with "Auto" off: the lists of variants and rooms
            e.UstawAuto(false);
            sesja.Model.Opcje.PrzelacznikiPlanowania[2] = 1;
            Kursor(e, wolne);
            break;
        case P::Sale:
        case P::Retusz:
        case P::Najlepsze: Kursor(e, zajete); break;
        default: break;
        }
        sesja.Model.Prog.Zmieniony = false;
        pomiar.Krok(przedrostek + NazwaPolecenia(e, p, id), [&p, id] { Uruchom(p, id); });
    }
    // the grid's corner: its appearance
    pomiar.Krok(przedrostek + QStringLiteral("the grid's corner"), [&e] { e.OnLeftTopAkcja(nullptr, 1, 0); });

    // the companions one at a time over a busy cell, then their buttons
    Kursor(e, Oczko(sesja.Model, true));
    for (int k = 1; k <= kOkienPomocniczych; ++k) {
        const auto rodzaj = static_cast<TRodzajPomocniczego>(k);
        const QString nazwa = przedrostek + QStringLiteral("companion %1").arg(k);
        const std::vector<QWidget*> nowe =
            pomiar.KrokBezZamykania(nazwa, [&e, rodzaj] { e.PrzelaczOknoPomocnicze(rodzaj); });
        for (QWidget* w : nowe)
            PrzyciskiTowarzysza(pomiar, w, nazwa);
        sesja.Model.Prog.Zmieniony = false;
        e.PrzelaczOknoPomocnicze(rodzaj);
        pomiar.Zamknij(nowe);
    }
    // all ten at once, as a user who opens every one has them
    const std::vector<QWidget*> wszystkie =
        pomiar.KrokBezZamykania(przedrostek + QStringLiteral("all companions"), [&e] {
            for (int k = 1; k <= kOkienPomocniczych; ++k)
                e.PrzelaczOknoPomocnicze(static_cast<TRodzajPomocniczego>(k));
        });
    for (int k = 1; k <= kOkienPomocniczych; ++k)
        e.PrzelaczOknoPomocnicze(static_cast<TRodzajPomocniczego>(k));
    pomiar.Zamknij(wszystkie);
}

// Only the editor's export dialogs, each opened and closed, then its
// "Informacje o zaawansowaniu": the window whose first opening after them
// is measured run after run.
void PoEksportach(TPomiarOkien& pomiar, Tffplan& e)
{
    using P = TPolecenieEdytora;
    const TTablicaPolecen& p = e.Polecenia();
    for (const P polecenie : {P::Druk, P::Internet, P::Excel, P::Word, P::Xml, P::Zaawansowanie}) {
        const int id = static_cast<int>(polecenie);
        pomiar.Krok(QStringLiteral("Plan › ") + NazwaPolecenia(e, p, id), [&p, id] { Uruchom(p, id); });
    }
}

int Planista(const QString& plan, const QString& program, const QString& wynik, bool poEksportach)
{
    TStanowisko st(plan, program);
    if (!st.Gotowe())
        return 66;
    TSesja& sesja = st.Sesja;
    TPomiarOkien& pomiar = st.Pomiar;
    {
        TOknaPlanisty okna(sesja);
        Tffmenu& menu = *okna.Menu;
        // the main window, and the guide its first showing brings up
        pomiar.Krok(
            QStringLiteral("Tabulon (start)"), [&menu] { menu.show(); }, &menu);
        if (!st.PlanOtwarty())
            return 65;

        if (poEksportach) {
            pomiar.Krok(
                QStringLiteral("Tabulon › Plan"), [&menu] { menu.MenuPlanClick(); }, okna.Edytor.get());
            PoEksportach(pomiar, *okna.Edytor);
            sesja.Model.Prog.Zmieniony = false;
            return st.Zapisz(wynik);
        }
        using P = TPolecenieMenu;
        // commands that open no window, clear the plan or end the program;
        // the editor is measured on its own, the import (which starts a new
        // plan) last
        const std::set<P> pomin = {P::Nowy, P::KasujTylkoPlan, P::Zapis, P::Koniec, P::Plan, P::ImportCsv};
        const TTablicaPolecen& p = menu.Polecenia();
        for (const int id : p.Identyfikatory()) {
            if (pomin.count(static_cast<P>(id)))
                continue;
            sesja.Model.Prog.Zmieniony = false;
            pomiar.Krok(QStringLiteral("Tabulon › ") + NazwaPolecenia(menu, p, id), [&p, id] { Uruchom(p, id); });
        }
        sesja.Model.Prog.Zmieniony = false;
        pomiar.Krok(
            QStringLiteral("Tabulon › Plan"), [&menu] { menu.MenuPlanClick(); }, okna.Edytor.get());
        Edytor(pomiar, okna, sesja);
        sesja.Model.Prog.Zmieniony = false;
        pomiar.Krok(QStringLiteral("Tabulon › ") + NazwaPolecenia(menu, p, static_cast<int>(P::ImportCsv)),
                    [&p] { Uruchom(p, static_cast<int>(P::ImportCsv)); });
        sesja.Model.Prog.Zmieniony = false;
    }
    return st.Zapisz(wynik);
}

// ---- the viewer ----

int Przegladarka(const QString& plan, const QString& program, const QString& wynik)
{
    TStanowisko st(plan, program);
    if (!st.Gotowe())
        return 66;
    TSesja& sesja = st.Sesja;
    TPomiarOkien& pomiar = st.Pomiar;
    {
        TOknaPrzegladarki okna(sesja);
        Tfvmenu& menu = *okna.Menu;
        pomiar.Krok(
            QStringLiteral("Przegladarka (start)"), [&menu] { menu.show(); }, &menu);
        if (!st.PlanOtwarty())
            return 65;
        using P = TPolecenieVmenu;
        const TTablicaPolecen& p = menu.Polecenia();
        const std::set<P> towarzysze = {P::OknoNaucz, P::OknoOddz, P::OknoSal, P::PlanNaucz, P::PlanSal};
        for (const int id : p.Identyfikatory()) {
            const auto polecenie = static_cast<P>(id);
            if (polecenie == P::Koniec || p.Opis(id).Zaznaczalne)
                continue;
            const QString nazwa = QStringLiteral("Przegladarka › ") + NazwaPolecenia(menu, p, id);
            if (!towarzysze.count(polecenie)) {
                pomiar.Krok(nazwa, [&p, id] { Uruchom(p, id); });
                continue;
            }
            // the companions follow the cursor: a cell with a lesson
            if (const auto oczko = Oczko(sesja.Model, true); oczko.first >= 0)
                menu.UstawKursor(oczko.first, oczko.second);
            QToolButton* przycisk = p.Przycisk(id);
            const std::vector<QWidget*> nowe = pomiar.KrokBezZamykania(nazwa, [przycisk] { przycisk->click(); });
            for (QWidget* w : nowe)
                PrzyciskiTowarzysza(pomiar, w, nazwa);
            if (przycisk->isChecked())
                przycisk->click();
            pomiar.Zamknij(nowe);
        }
        pomiar.Krok(QStringLiteral("Przegladarka › the grid's corner"),
                    [&menu] { menu.OnLeftTopAkcja(nullptr, 1, 0); });
    }
    return st.Zapisz(wynik);
}

int Uzycie()
{
    std::fputs("usage: okna planista|przegladarka|po-eksportach PLAN PROGRAM_FOLDER OUT.tsv\n"
               "       okna tabela OUT.md IN.tsv...\n",
               stderr);
    return 64;
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication a(argc, argv);
    // the fonts, the windows' first sizes and the library's texts as the
    // programs have them
    Celledi::UstawZastepstwaCzcionek();
    PilnujRozmiaruOkien(a);
    QTranslator tlumacz;
    if (tlumacz.load(QLocale(QLocale::Polish, QLocale::Poland), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&tlumacz);
    const QStringList arg = QApplication::arguments().mid(1);
    if (arg.size() >= 3 && arg[0] == QLatin1String("tabela"))
        return ScalTabele(arg.mid(2), arg[1]) ? 0 : 73;
    if (arg.size() != 4)
        return Uzycie();
    QString program = arg[2];
    if (!program.endsWith(QLatin1Char('/')))
        program += QLatin1Char('/');
    if (arg[0] == QLatin1String("planista")) {
        a.setApplicationName(QStringLiteral("Rozkład lekcji 2025"));
        return Planista(arg[1], program, arg[3], false);
    }
    if (arg[0] == QLatin1String("po-eksportach"))
        return Planista(arg[1], program, arg[3], true);
    if (arg[0] == QLatin1String("przegladarka"))
        return Przegladarka(arg[1], program, arg[3]);
    return Uzycie();
}
