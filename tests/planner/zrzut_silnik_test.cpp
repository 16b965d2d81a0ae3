// Pictures of the automat, the best variants, the finishing tool and the
// four pages of the options on the sample plan, taken under Xvfb and kept in
// the build folder for a person to look at.

#include "controls/celledi.h"
#include "engine/ui/fautomat.h"
#include "engine/ui/fkonc.h"
#include "engine/ui/fnajlepsze.h"
#include "model/cp1250.h"
#include "planner/fplopcjenew.h"
#include "planner/okna_silnika.h"
#include "planner/oknaplanisty.h"
#include "planner/ufplan.h"
#include "tests/planner/pomocnicze.h"
#include "tests/planner/widzety_edytora.h"
#include "tests/support/zdarzenia.h"

#include <QAction>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

namespace {

// Creates the pictures folder, waits until the widget's top-level window has been drawn, and then
// grabs only the widget itself. A failed assert ends only this helper, not the calling test.
void Obraz(QWidget* w, const QString& nazwa)
{
    const QString folder = QStringLiteral(TABULON_ZRZUTY);
    QDir().mkpath(folder);
    zdarzenia::Narysowane(w->window());
    const QImage obraz = w->grab().toImage();
    ASSERT_FALSE(obraz.isNull()) << nazwa.toStdString();
    ASSERT_TRUE(obraz.save(folder + QLatin1Char('/') + nazwa + QStringLiteral(".png")));
}

}  // namespace

TEST(Zrzut, TheEngineWindowsOnTheSamplePlan)
{
    if (QGuiApplication::platformName() != QStringLiteral("xcb"))
        GTEST_SKIP() << "taken under Xvfb only";
    QTemporaryDir folder;
    const QString f = folder.path() + QLatin1Char('/');
    TSesja sesja;
    WyczyscRejestrBledow();
    // All three program folders point at the temporary directory.
    sesja.Model.Prog.Parametry.UstawFoldery(f, f, f);
    const QString plan = f + QStringLiteral("przyklad.pln");
    ASSERT_TRUE(QFile::copy(PlikPrzykladu(), plan));
    // `QFile::copy` carries over the source file's permissions, so the owner is given read and
    // write access.
    QFile::setPermissions(plan, QFile::ReadOwner | QFile::WriteOwner);
    sesja.Model.Prog.Parametry.CzytajLinieKomend({plan}, QString());
    TOknaPlanisty okna(sesja);
    okna.Menu->move(0, 0);
    okna.Menu->show();
    // Opens the editor on the plan named on the command line above.
    okna.Menu->MenuPlanClick();
    Tffplan& e = *okna.Edytor;
    ASSERT_TRUE(e.isVisible());
    // Places the editor 10 px to the right of the menu window.
    e.setGeometry(okna.Menu->frameGeometry().right() + 10, 0, 1250, 950);

    // the automat with three runs, the last one every group's Monday
    TAutomat& a = sesja.Model.Automat;
    // Run 2 takes every group, moments 0 to 7 and the first teacher, subject and room.
    a.Przebiegi.resize(3);
    a[0].Nazwa = "pusty";
    a[1].Nazwa = "drugi";
    a[1].Zapisuj = 1;
    a[2].Nazwa = Utf8NaCp1250("poniedziałek");
    for (int g = 0; g < sesja.Model.Oddzialy.Ile(); ++g)
        a[2].Grupy.Dodaj(static_cast<short>(g));
    for (int x = 0; x < 8; ++x)
        a[2].Momenty.Dodaj(static_cast<short>(x));
    a[2].Nauczyciele.Dodaj(0);
    a[2].Przedmioty.Dodaj(0);
    a[2].Sale.Dodaj(0);
    // The handler is registered before the trigger, because the dialog runs modally and `trigger`
    // returns only after the handler closes it.
    NaModalnym([&](QWidget* w) {
        Obraz(w, QStringLiteral("automat"));
        w->close();
    });
    e.Akcja(QStringLiteral("Automat1"))->trigger();

    // best variants of the first day's unplaced cells
    SiatkaEdytora(e)->UstawKursor(1, 1);
    // Grid columns and rows count the header column and row, so this covers every group across the
    // first eight shown slots.
    SiatkaEdytora(e)->UstawSelection({2, 2, sesja.Model.Oddzialy.Ile() + 1, 9});
    NaModalnym([&](QWidget* w) {
        Obraz(w, QStringLiteral("najlepsze"));
        QTest::keyClick(w, Qt::Key_Escape);
    });
    e.Akcja(QStringLiteral("Najlepsze1"))->trigger();

    // the finishing tool beside the editor
    SiatkaEdytora(e)->UstawKursor(1, 1);
    // Helper button 5 toggles the finishing tool: the first click shows it, and the second click
    // hides it again after the picture.
    PrzyciskPomocniczego(e, 5)->click();
    ASSERT_TRUE(okna.Silnik->Konc->isVisible());
    okna.Silnik->Konc->move(e.frameGeometry().left() + 200, 200);
    Obraz(okna.Silnik->Konc.get(), QStringLiteral("dogrywka"));
    PrzyciskPomocniczego(e, 5)->click();

    Tffplopcjenew& o = *okna.Silnik->Opcje;
    // For each of the four pages, the handler switches to the page, takes the picture and closes
    // the dialog with `Button2`.
    for (int strona = 0; strona < 4; ++strona) {
        NaModalnym([&o, strona](QWidget* w) {
            o.PageControl1->setCurrentIndex(strona);
            Obraz(w, QStringLiteral("opcje-%1").arg(strona + 1));
            o.Button2->click();
        });
        o.Pokaz(BezOkna(), -1);
    }
    // Observers are stopped and the changed flag is cleared before the editor closes.
    ZatrzymajObserwatory();
    sesja.Model.Prog.Zmieniony = false;
    e.close();
}
