// A seeded "monkey" over the planner's windows as the program creates them:
// random keys, clicks and drags on the plan editor's grid and headers, the
// "Auto" box, the commands of both windows, the import window and close
// requests, with every modal window answered at random. Afterwards the
// engine's counters equal a fresh rebuild and the plan saves and reads back
// to the same timetable.
//
// A run sends up to 2500 events within 7 s of the processor's time, so how
// many it sends depends on the machine. Each run prints its scenario, its
// seed and the number of events it sent; a run is replayed with exactly that
// many events, without the time limit, by
//   TABULON_MALPA_POWTORZ=<scenario>:<seed>:<events> test_planner --gtest_filter='Planista/Malpa.*'
// (the other scenarios are skipped). TABULON_MALPA_ZIARNO=n adds n to every
// scenario's seed, for a longer hunt.
#include "controls/celledi.h"
#include "dataentry/ui/fcsv.h"
#include "dataentry/ui/fkontrol.h"
#include "engine/plan.h"
#include "engine/ui/fwsad.h"
#include "gui/pl_err.h"
#include "gui/sesja.h"
#include "model/hashplanu.h"
#include "plan/plik.h"
#include "plan/zapis/zapisplanu.h"
#include "planner/flistab.h"
#include "planner/flistac.h"
#include "planner/fnalozenieograniczen.h"
#include "planner/fsynchro.h"
#include "planner/menu.h"
#include "planner/oknaplanisty.h"
#include "planner/pllosa.h"
#include "planner/ufplan.h"
#include "tests/planner/pomocnicze.h"
#include "tests/planner/widzety_edytora.h"
#include "tests/support/danecsv.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMouseEvent>
#include <QPageSetupDialog>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <random>

using namespace Celledi;

namespace {

QString DaneTestow(const char* folder) { return FolderCsvTestu(folder); }

// The sample faculty on a smaller week (three days of five hours) and with
// half its groups, written into `folder`.
QString MniejszyTydzien(const QString& folder)
{
    QDir().mkpath(folder);
    const QDir zrodlo(DaneTestow("csv"));
    for (const QString& f : zrodlo.entryList({QStringLiteral("*.csv")}, QDir::Files))
        QFile::copy(zrodlo.filePath(f), folder + QLatin1Char('/') + f);
    QFile dni(folder + QStringLiteral("/dni_i_godziny.csv"));
    if (dni.open(QIODevice::WriteOnly | QIODevice::Truncate))
        dni.write("8:00,9:00,10:00,11:00,12:00\n8:00,9:00,10:00,11:00,12:00\n8:00,9:00,10:00,11:00,12:00\n");
    QFile grupy(folder + QStringLiteral("/grupy.csv"));
    QByteArray wiersze;
    if (grupy.open(QIODevice::ReadOnly))
        wiersze = grupy.readAll();
    grupy.close();
    const QList<QByteArray> linie = wiersze.split('\n');
    if (grupy.open(QIODevice::WriteOnly | QIODevice::Truncate))
        for (int i = 0; i < linie.size() / 2; ++i)
            grupy.write(linie[i] + '\n');
    return folder;
}

// The planner's windows, created, wired and freed by the program's own wiring.
struct TPlanista {
    QTemporaryDir Folder;
    TSesja sesja;
    std::unique_ptr<TOknaPlanisty> okna;
    Tffpllosa& pllosa;
    Tffmenu* menu;
    Tffpl_err* blad;
    Tfflistab* listab;
    Tfflistac* listac;
    Tffplan* edytor;
    Tffwsad* wsad;
    Tffkontrola* kontrola;
    Tffcsv* csv;

    TPlanista() : okna(Zbuduj(sesja, Folder)), pllosa(*okna->Pllosa)
    {
        menu = okna->Menu.get();
        blad = okna->Blad.get();
        listab = okna->ListaB.get();
        listac = okna->ListaC.get();
        edytor = okna->Edytor.get();
        wsad = okna->Wsad.get();
        kontrola = okna->Kontrola.get();
        csv = okna->Csv.get();
        menu->show();
    }
    static std::unique_ptr<TOknaPlanisty> Zbuduj(TSesja& sesja, const QTemporaryDir& folder)
    {
        WyczyscRejestrBledow();
        const QString f = folder.path() + QLatin1Char('/');
        sesja.Model.Prog.Parametry.UstawFoldery(f, f, f);
        return std::make_unique<TOknaPlanisty>(sesja);
    }
    ~TPlanista()
    {
        ZatrzymajObserwatory();
        sesja.Model.Prog.Zmieniony = false;
        okna.reset();
    }
    QString Sciezka(const QString& nazwa) const { return Folder.path() + QLatin1Char('/') + nazwa; }
};

// Answers every modal window and popup menu at random while it runs.
class TOdpowiadacz {
public:
    TOdpowiadacz(TPlanista& p, std::mt19937& los) : p_(p), los_(los)
    {
        zegar_.setInterval(2);
        // A timer's slot is not entered again while it runs, and an answer may
        // open the next modal window: each answer runs in a call of its own.
        QObject::connect(&zegar_, &QTimer::timeout, [this] {
            if (czeka_)
                return;
            czeka_ = true;
            QMetaObject::invokeMethod(
                &zegar_,
                [this] {
                    czeka_ = false;
                    Odpowiedz();
                },
                Qt::QueuedConnection);
        });
        zegar_.start();
    }
    ~TOdpowiadacz() { zegar_.stop(); }
    int Odpowiedzi = 0;
    // The last answer to the save question.
    QMessageBox::StandardButton PytanieOZapis = QMessageBox::NoButton;
    // Answers by the window's class, for the record of a run.
    std::map<QString, int> Okna;
    // The exception boxes of the event loop's guard.
    int Wyjatki = 0;

private:
    int Los(int n) { return static_cast<int>(los_() % static_cast<unsigned>(n)); }

    void Odpowiedz()
    {
        if (QWidget* menu = QApplication::activePopupWidget()) {
            if (auto* m = qobject_cast<QMenu*>(menu); m && Los(3) == 0) {
                // a command of the context menu, as a click on it would give
                QList<QAction*> akcje;
                for (QAction* a : m->actions())
                    if (a->isEnabled() && !a->isSeparator())
                        akcje << a;
                m->close();
                if (!akcje.isEmpty())
                    akcje[Los(static_cast<int>(akcje.size()))]->trigger();
                return;
            }
            menu->close();
            return;
        }
        QWidget* w = QApplication::activeModalWidget();
        if (!w || !w->isVisible())
            return;
        ++Odpowiedzi;
        ++Okna[QString::fromLatin1(w->metaObject()->className())];
        // now and then keys and clicks on the grid of the window first
        if (TCellEdi* g = w->findChild<TCellEdi*>(); g && g->isVisible() && Los(5) < 2) {
            static const Qt::Key klawisze[] = {Qt::Key_Down,  Qt::Key_Up,    Qt::Key_PageDown, Qt::Key_End,
                                               Qt::Key_Home,  Qt::Key_Space, Qt::Key_Insert,   Qt::Key_Delete,
                                               Qt::Key_Right, Qt::Key_Left,  Qt::Key_1,        Qt::Key_A};
            if (Los(3) == 0) {
                QWidget* v = g->viewport();
                QTest::mouseClick(v, Qt::LeftButton, Los(3) == 0 ? Qt::ShiftModifier : Qt::NoModifier,
                                  QPoint(Los(std::max(1, v->width())), Los(std::max(1, v->height()))));
            } else {
                QTest::keyClick(g, klawisze[Los(std::size(klawisze))],
                                Los(4) == 0 ? Qt::ShiftModifier : Qt::NoModifier);
            }
            return;
        }
        if (auto* box = qobject_cast<QMessageBox*>(w)) {
            if (box->icon() == QMessageBox::Critical) {
                ++Wyjatki;
                ADD_FAILURE() << "exception box: " << box->text().toStdString();
            }
            QList<QAbstractButton*> przyciski = box->buttons();
            if (przyciski.isEmpty()) {
                box->close();
                return;
            }
            QAbstractButton* b = przyciski[Los(static_cast<int>(przyciski.size()))];
            if (box->objectName() == QLatin1String("ZapytajOZapis"))
                PytanieOZapis = box->standardButton(b);
            b->click();
            return;
        }
        if (auto* d = qobject_cast<QFileDialog*>(w)) {
            QString plik;
            const int r = Los(4);
            if (d->acceptMode() == QFileDialog::AcceptSave) {
                // now and then a folder that is not there: the save fails
                if (r == 1 && Los(2))
                    plik = p_.Sciezka(QStringLiteral("brak/zapis.pln"));
                else if (r > 0)
                    plik = p_.Sciezka(QStringLiteral("zapis%1.pln").arg(Los(3)));
            } else if (r == 1 || (r == 2 && Los(2))) {
                plik = p_.Sciezka(QStringLiteral("przyklad.pln"));
            } else if (r == 2) {
                plik = p_.Sciezka(QStringLiteral("zapis%1.pln").arg(Los(3)));
            } else if (r == 3) {
                plik = p_.Sciezka(QStringLiteral("zly.pln"));
            }
            if (plik.isEmpty() || (d->acceptMode() == QFileDialog::AcceptOpen && !QFile::exists(plik))) {
                d->reject();
                return;
            }
            d->selectFile(plik);
            if (auto* pole = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                pole->setText(plik);
            static_cast<QDialog*>(d)->done(QDialog::Accepted);
            return;
        }
        if (auto* l = qobject_cast<Tfflistab*>(w)) {
            switch (Los(4)) {
            case 0: QTest::keyClick(l->CellEdi1, Qt::Key_Down); return;
            case 1:
            case 2: l->Dodaj(); return;
            default: l->Anuluj(); return;
            }
        }
        if (auto* k = qobject_cast<Tffkontrola*>(w)) {
            if (!k->Trwa())
                k->reject();
            return;
        }
        if (auto* d = qobject_cast<Tffwsad*>(w)) {
            QAbstractButton* b[] = {d->Button1,      d->Button2,      d->Button3, d->Button4, d->Button5,
                                    d->SpeedButton1, d->SpeedButton2, d->Button6, d->Button7};
            QAbstractButton* wybrany = b[Los(9)];
            if (wybrany->isEnabled())
                wybrany->click();
            else
                d->reject();
            return;
        }
        if (auto* d = qobject_cast<Tffsynchro*>(w)) {
            // a box now and then, else a button; the file dialogs that follow are answered above
            const int r = Los(6);
            if (r < 2) {
                QCheckBox* b = d->Pola[static_cast<std::size_t>(Los(kPolNowegoPlanu))];
                if (b->isEnabled())
                    b->click();
                return;
            }
            QAbstractButton* b[] = {d->Button1, d->Button2, d->Button3};
            QAbstractButton* wybrany = r == 5 ? nullptr : b[r - 2];
            if (wybrany && wybrany->isEnabled())
                wybrany->click();
            else
                d->close();
            return;
        }
        if (auto* d = qobject_cast<Tffnalozenieograniczen*>(w)) {
            const int r = Los(8);
            if (r == 0) {
                QCheckBox* b = d->Pola[static_cast<std::size_t>(Los(kPolOgraniczen))];
                if (b->isEnabled())
                    b->click();
                return;
            }
            QAbstractButton* b[] = {d->Button1, d->Button1, d->Button2, d->Button2, d->Button3, d->Button4, d->Button5};
            QAbstractButton* wybrany = b[r - 1];
            if (wybrany->isEnabled())
                wybrany->click();
            else
                d->close();
            return;
        }
        if (auto* d = qobject_cast<QDialog*>(w)) {
            if (Los(2) == 0)
                d->reject();
            else
                d->accept();
            return;
        }
        w->close();
    }

    TPlanista& p_;
    std::mt19937& los_;
    QTimer zegar_;
    bool czeka_ = false;
};

// The engine's counters equal those of a fresh rebuild over the same model.
void SprawdzLiczniki(TSesja& s, const char* gdzie)
{
    SCOPED_TRACE(gdzie);
    TModel kopia;
    TStanOkien okna;
    ASSERT_TRUE(CzytajPlanZBajtow(kopia, okna, BajtyPlanu(s.Model, s.Okna)));
    EXPECT_EQ(HashPlanu(kopia), HashPlanu(s.Model));
    TPlan swiezy(kopia);
    swiezy.Przelicz();
    const TPlan& p = s.Plan;
    ASSERT_EQ(p.IleGrup(), swiezy.IleGrup());
    ASSERT_EQ(p.IleNauczycieli(), swiezy.IleNauczycieli());
    ASSERT_EQ(p.IlePrzedmiotow(), swiezy.IlePrzedmiotow());
    ASSERT_EQ(p.IleDni(), swiezy.IleDni());
    EXPECT_EQ(p.SumaGodzin(), swiezy.SumaGodzin());
    EXPECT_EQ(p.PozostaleGodziny(), swiezy.PozostaleGodziny());
    for (int g = 0; g < p.IleGrup(); ++g) {
        EXPECT_EQ(p.UlozoneGrupy(g), swiezy.UlozoneGrupy(g)) << "group " << g;
        EXPECT_EQ(p.GodzinyGrupy(g), swiezy.GodzinyGrupy(g)) << "group " << g;
        for (int d = 0; d < p.IleDni(); ++d)
            EXPECT_EQ(p.GrupaDzien(g, d), swiezy.GrupaDzien(g, d)) << "group " << g << " day " << d;
        for (int su = 0; su < p.IlePrzedmiotow(); ++su) {
            EXPECT_EQ(p.Ulozone(g, su), swiezy.Ulozone(g, su)) << "group " << g << " subject " << su;
            for (int d = 0; d < p.IleDni(); ++d)
                EXPECT_EQ(p.DzienUzyty(g, su, d), swiezy.DzienUzyty(g, su, d));
        }
    }
    for (int t = 0; t < p.IleNauczycieli(); ++t) {
        EXPECT_EQ(p.UlozoneNauczyciela(t), swiezy.UlozoneNauczyciela(t)) << "teacher " << t;
        EXPECT_EQ(p.GodzinyNauczyciela(t), swiezy.GodzinyNauczyciela(t)) << "teacher " << t;
        EXPECT_EQ(p.OkienkaNauczyciela(t), swiezy.OkienkaNauczyciela(t)) << "teacher " << t;
        for (int d = 0; d < p.IleDni(); ++d)
            EXPECT_EQ(p.NauczycielDzien(t, d), swiezy.NauczycielDzien(t, d)) << "teacher " << t << " day " << d;
    }
}

enum class TScenariusz { Przyklad, Nowy, ZmianaTygodnia };

// The processor's time the test has used so far, in milliseconds.
double CzasProcesora()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

class TMalpa {
public:
    // Modal windows are answered from construction on.
    TMalpa(TPlanista& p, unsigned ziarno) : p_(p), los_(ziarno), odp_(std::make_unique<TOdpowiadacz>(p, los_))
    {
        QObject::connect(p_.menu, &Tffmenu::Zamkniety, [this] { PoZamknieciu(); });
    }

    // Sends up to `zdarzen` random events, for at most `ms` milliseconds of
    // the processor's time: a busy machine slows the run, the work it does
    // stays the same. Returns how many it sent.
    int Uruchom(TScenariusz sc, int zdarzen, double ms)
    {
        const double start = CzasProcesora();
        int wyslanych = 0;
        while (wyslanych < zdarzen && CzasProcesora() - start < ms) {
            Zdarzenie(sc);
            ++wyslanych;
            QCoreApplication::processEvents();
            // the engine follows every change, not only by the end
            if (wyslanych % 100 == 0) {
                SprawdzLiczniki(p_.sesja, "during the run");
                if (::testing::Test::HasFailure())
                    break;
            }
        }
        Procesor = CzasProcesora() - start;
        // whatever is still up is answered before the checks
        EXPECT_TRUE(QTest::qWaitFor(
            [] { return !QApplication::activeModalWidget() && !QApplication::activePopupWidget(); }, 30000));
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        return wyslanych;
    }

    int Odpowiedzi() const { return odp_->Odpowiedzi; }
    int Zamkniec = 0;
    double Procesor = 0;  // ms of the processor's time the run took
    int Wyjatki() const { return odp_->Wyjatki; }
    QString Okna() const
    {
        QStringList l;
        for (const auto& [n, k] : odp_->Okna)
            l << n + QLatin1Char(' ') + QString::number(k);
        return l.join(QStringLiteral(", "));
    }

private:
    int Los(int n) { return static_cast<int>(los_() % static_cast<unsigned>(n)); }

    void Zdarzenie(TScenariusz sc)
    {
        Tffplan& e = *p_.edytor;
        if (!p_.menu->isVisible())
            p_.menu->show();  // the program would have ended; the model stays for the checks
        const int r = Los(1000);
        if (sc == TScenariusz::ZmianaTygodnia && r < 20 && e.isVisible()) {
            // "Importuj" of the import window that stayed open beside the editor
            static const char* const foldery[] = {"csv",          "csv-dzien26",    "csv-crlf",
                                                  "csv-bez-grup", "csv-zle-liczby", "csv-godziny-ponad"};
            p_.csv->Folder = Los(3) == 0 ? MniejszyTydzien(p_.Sciezka(QStringLiteral("tydzien")))
                                         : DaneTestow(foldery[Los(std::size(foldery))]);
            p_.csv->Importuj();
            return;
        }
        if (!e.isVisible()) {
            if (r < 400)
                Komenda(QStringLiteral("MenuPlan"));
            else if (r < 550)
                Komenda(QStringLiteral("MenuOdczyt"));
            else
                KomendaMenu();
            return;
        }
        if (r < 550)
            Pilnuj([&] { return Klawisz(e); });
        else if (r < 830)
            Pilnuj([&] {
                Mysz(e);
                return QStringLiteral("mouse");
            });
        else if (r < 860)
            QTest::mouseClick(AutoEdytora(e), Qt::LeftButton);
        else if (r < 930)
            Pilnuj([&] { return AkcjaEdytora(e); });
        else if (r < 985)
            KomendaMenu();
        else if (r < 990)
            e.close();
        else if (r < 993) {
            odp_->PytanieOZapis = QMessageBox::NoButton;
            p_.menu->close();
        } else if (r < 997)
            Pilnuj([&] {
                Przycisk(e);
                return QStringLiteral("tool button");
            });
        else if (Los(2))
            Przewin(e);
        else
            e.resize(Los(1400), Los(1000));  // down to nothing: the grid keeps its bars sane
    }

    // The program ends here. A modified plan goes only when the user said
    // "Nie"; after "Tak" the file holds the plan as it is in memory.
    void PoZamknieciu()
    {
        ++Zamkniec;
        const TModel& m = p_.sesja.Model;
        const auto odp = odp_->PytanieOZapis;
        if (m.Prog.Zmieniony) {
            EXPECT_EQ(odp, QMessageBox::No) << "a modified plan was dropped without the user's no";
            return;
        }
        if (odp != QMessageBox::Yes)
            return;
        TModel zapisany;
        TStanOkien okna;
        ASSERT_TRUE(CzytajPlan(zapisany, okna, p_.pllosa.NazwaZapisu));
        EXPECT_EQ(HashPlanu(zapisany), HashPlanu(m)) << "the saved file is not the plan that was closed";
    }

    // A change of the timetable by an editor command, undo and redo
    // included, leaves the plan marked modified, so that closing asks.
    template <class F>
    void Pilnuj(F zdarzenie)
    {
        const auto przed = HashPlanu(p_.sesja.Model);
        const QString opis = zdarzenie();
        if (HashPlanu(p_.sesja.Model) == przed)
            return;
        if (!p_.sesja.Model.Prog.Zmieniony && niezaznaczonych_++ == 0)
            ADD_FAILURE() << "the timetable changed by " << opis.toStdString() << " and is not marked modified";
    }

    QString Klawisz(Tffplan& e)
    {
        static const Qt::Key klawisze[] = {
            Qt::Key_Insert, Qt::Key_Delete,   Qt::Key_P,      Qt::Key_S,      Qt::Key_B,         Qt::Key_Z,
            Qt::Key_R,      Qt::Key_W,        Qt::Key_Left,   Qt::Key_Right,  Qt::Key_Up,        Qt::Key_Down,
            Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home,   Qt::Key_End,    Qt::Key_1,         Qt::Key_5,
            Qt::Key_9,      Qt::Key_A,        Qt::Key_Escape, Qt::Key_Return, Qt::Key_Backspace, Qt::Key_Plus,
            Qt::Key_Minus,  Qt::Key_Tab,      Qt::Key_C,      Qt::Key_V,      Qt::Key_X,         Qt::Key_Space,
            Qt::Key_Left,   Qt::Key_Right,    Qt::Key_Up,     Qt::Key_Down,
        };
        static const Qt::KeyboardModifiers modyfikatory[] = {
            Qt::NoModifier,
            Qt::NoModifier,
            Qt::NoModifier,
            Qt::ShiftModifier,
            Qt::ControlModifier,
            Qt::AltModifier,
            Qt::ShiftModifier | Qt::ControlModifier,
            Qt::KeypadModifier,
            Qt::ControlModifier | Qt::KeypadModifier,
        };
        const Qt::Key k = klawisze[Los(std::size(klawisze))];
        Qt::KeyboardModifiers mod = modyfikatory[Los(std::size(modyfikatory))];
        if (k == Qt::Key_Backspace && Los(2) == 0)
            mod = Los(2) ? Qt::AltModifier : (Qt::AltModifier | Qt::ShiftModifier);  // undo, redo
        QWidget* cel = QApplication::focusWidget();
        if (!cel || cel->window() != &e || Los(4) == 0)
            cel = SiatkaEdytora(e);
        QTest::keyClick(cel, k, mod);
        if (k == Qt::Key_Backspace && (mod & Qt::AltModifier))
            return QStringLiteral("undo or redo");
        return QKeySequence(static_cast<int>(mod & ~Qt::KeypadModifier) | k).toString() + QStringLiteral(" on ") +
               QString::fromLatin1(cel->metaObject()->className());
    }

    QPoint Punkt(TCellEdi& g)
    {
        QWidget* v = g.viewport();
        // a third of the points on the headers and their edges
        if (Los(3) == 0) {
            const int w = g.ColWidths(0) + g.ColWidths(std::min(1, g.ColCount() - 1));
            const int h = g.RowHeights(0) + g.RowHeights(std::min(1, g.RowCount() - 1));
            return Los(2) ? QPoint(Los(std::max(1, v->width())), Los(std::max(1, h + 2)))
                          : QPoint(Los(std::max(1, w + 2)), Los(std::max(1, v->height())));
        }
        return QPoint(Los(std::max(1, v->width())), Los(std::max(1, v->height())));
    }

    void Mysz(Tffplan& e)
    {
        TCellEdi& g = *SiatkaEdytora(e);
        QWidget* v = g.viewport();
        const QPoint a = Punkt(g);
        const Qt::KeyboardModifiers mod = Los(4) == 0   ? Qt::ShiftModifier
                                          : Los(6) == 0 ? Qt::ControlModifier
                                                        : Qt::NoModifier;
        switch (Los(5)) {
        case 0:
        case 1: QTest::mouseClick(v, Qt::LeftButton, mod, a); break;
        case 2: QTest::mouseDClick(v, Qt::LeftButton, mod, a); break;
        case 3: {
            // a drag: across cells, or a header edge that resizes
            const QPoint b = Los(2) ? Punkt(g) : a + QPoint(Los(80) - 40, Los(80) - 40);
            QTest::mousePress(v, Qt::LeftButton, mod, a);
            for (int k = 1; k <= 3; ++k) {
                const QPoint p = a + (b - a) * k / 3;
                QMouseEvent ruch(QEvent::MouseMove, p, v->mapToGlobal(p), Qt::NoButton, Qt::LeftButton, mod);
                QApplication::sendEvent(v, &ruch);
            }
            QTest::mouseRelease(v, Qt::LeftButton, mod, b);
            break;
        }
        default: {
            QTest::mouseClick(v, Qt::RightButton, mod, a);
            // the context menu of a right click
            if (Los(2) == 0)
                MenuEdytora(e)->popup(v->mapToGlobal(a));
            break;
        }
        }
    }

    void Przewin(Tffplan& e)
    {
        TCellEdi& g = *SiatkaEdytora(e);
        QScrollBar* s = Los(2) ? g.horizontalScrollBar() : g.verticalScrollBar();
        s->setValue(s->minimum() + Los(std::max(1, s->maximum() - s->minimum() + 1)));
    }

    void Przycisk(Tffplan& e)
    {
        QList<QToolButton*> przyciski;
        for (QToolButton* b : PanelEdytora(e)->findChildren<QToolButton*>())
            if (b->isEnabled())
                przyciski << b;
        if (!przyciski.isEmpty())
            przyciski[Los(static_cast<int>(przyciski.size()))]->click();
    }

    QString AkcjaEdytora(Tffplan& e)
    {
        QList<QAction*> akcje;
        for (QAction* a : e.findChildren<QAction*>())
            if (a->isEnabled() && !a->isSeparator() && !a->menu())
                akcje << a;
        if (akcje.isEmpty())
            return {};
        QAction* a = akcje[Los(static_cast<int>(akcje.size()))];
        const QString nazwa = a->objectName();
        a->trigger();
        return QStringLiteral("action ") + nazwa;
    }

    void Komenda(const QString& nazwa)
    {
        if (QAction* a = p_.menu->Akcja(nazwa); a && a->isEnabled())
            a->trigger();
    }

    void KomendaMenu()
    {
        // clang-format off
        static const char* const komendy[] = {
            "Nowy1",      "Kasujtylkoplandanepozostaw1", "MenuOdczyt", "MenuZapisJako", "MenuZapis",
            "MenuZapis",  "ImportujdanezpikwCSV1",       "MenuPlan",   "MenuPlan",      "MenuPlan",
            "MenuPlan",   "MenuPlan",                    "MenuPlan",   "MenuPlan",      "MenuDruk",
            "Kontolapoprawnoci1", "MenuNauczyciele",     "MenuPrzydz", "MenuDni",       "Info1",
            "csv",        "csv",                         "csv",        "Nowywoparciuoistniejcyplan1",
            "NalozenieOgraniczen",
        };
        // clang-format on
        const QString k = QString::fromLatin1(komendy[Los(std::size(komendy))]);
        if (k == QLatin1String("csv")) {
            // the buttons of the import window when it is up
            if (!p_.csv->isVisible())
                return;
            static const char* const foldery[] = {"csv", "csv-dzien26", "csv-bez-grup", "csv-crlf"};
            p_.csv->Folder = DaneTestow(foldery[Los(4)]);
            QPushButton* b[] = {p_.csv->Button1, p_.csv->Button2, p_.csv->Button3, p_.csv->Button4};
            QPushButton* wybrany = b[Los(4)];
            if (wybrany->isEnabled())
                wybrany->click();
            return;
        }
        Komenda(k);
    }

    TPlanista& p_;
    std::mt19937 los_;
    std::unique_ptr<TOdpowiadacz> odp_;
    int niezaznaczonych_ = 0;
};

void Przygotuj(TPlanista& p, TScenariusz sc)
{
    ASSERT_TRUE(QFile::copy(PlikPrzykladu(), p.Sciezka(QStringLiteral("przyklad.pln"))));
    {
        QFile zly(p.Sciezka(QStringLiteral("zly.pln")));
        ASSERT_TRUE(zly.open(QIODevice::WriteOnly));
        zly.write("to nie jest plan");
    }
    if (sc == TScenariusz::Nowy) {
        p.menu->Nowy1Click();
        // the editor over a plan without groups or slots
        p.edytor->Pokaz();
        return;
    }
    ASSERT_TRUE(p.pllosa.CzytajPlan(p.Sciezka(QStringLiteral("przyklad.pln")), 2, false));
    p.pllosa.NazwaZapisu = p.Sciezka(QStringLiteral("przyklad.pln"));
    if (sc == TScenariusz::ZmianaTygodnia)
        p.csv->Pokaz();  // the import window stays up beside the editor
    p.menu->Akcja(QStringLiteral("MenuPlan"))->trigger();
}

struct TPrzebieg {
    TScenariusz sc;
    unsigned ziarno;
    const char* nazwa;
};

const TPrzebieg kPrzebiegi[] = {
    {TScenariusz::Przyklad, 20261212u, "Przyklad"},
    {TScenariusz::Nowy, 7u, "Nowy"},
    {TScenariusz::ZmianaTygodnia, 4242u, "ZmianaTygodnia"},
};

void PrintTo(const TPrzebieg& p, std::ostream* os) { *os << p.nazwa << " seed " << p.ziarno; }

// The run to replay, from TABULON_MALPA_POWTORZ=<scenario>:<seed>:<events>.
struct TPowtorka {
    QString scenariusz;
    unsigned ziarno = 0;
    int zdarzen = 0;
};

std::optional<TPowtorka> Powtorka()
{
    const QString v = qEnvironmentVariable("TABULON_MALPA_POWTORZ");
    if (v.isEmpty())
        return std::nullopt;
    const QStringList czesci = v.split(QLatin1Char(':'));
    bool ziarnoOk = false, zdarzenOk = false;
    TPowtorka p;
    if (czesci.size() == 3) {
        p.scenariusz = czesci[0];
        p.ziarno = czesci[1].toUInt(&ziarnoOk);
        p.zdarzen = czesci[2].toInt(&zdarzenOk);
    }
    const bool znany = std::any_of(std::begin(kPrzebiegi), std::end(kPrzebiegi),
                                   [&](const TPrzebieg& pr) { return p.scenariusz == QLatin1String(pr.nazwa); });
    if (!znany || !ziarnoOk || !zdarzenOk || p.zdarzen < 0) {
        ADD_FAILURE() << "TABULON_MALPA_POWTORZ=" << v.toStdString()
                      << " is not <scenario>:<seed>:<events>, as a run prints it";
        return std::nullopt;
    }
    return p;
}

class Malpa : public ::testing::TestWithParam<TPrzebieg> {};

TEST_P(Malpa, RandomUseNeitherCrashesNorHangsAndKeepsThePlanWhole)
{
    const TPrzebieg pr = GetParam();
    // another seed for a longer hunt: TABULON_MALPA_ZIARNO=n
    unsigned ziarno = pr.ziarno + qEnvironmentVariableIntValue("TABULON_MALPA_ZIARNO");
    int zdarzen = 2500;
    double ms = 7000;
    const std::optional<TPowtorka> powtorka = Powtorka();
    if (HasFailure())
        return;
    if (powtorka) {
        if (powtorka->scenariusz != QLatin1String(pr.nazwa))
            GTEST_SKIP() << "the replay is of " << powtorka->scenariusz.toStdString();
        ziarno = powtorka->ziarno;
        zdarzen = powtorka->zdarzen;
        ms = std::numeric_limits<double>::infinity();
    }
    // what a crash or a hang leaves to go on
    std::fprintf(stderr, "Malpa %s: seed %u\n", pr.nazwa, ziarno);
    TPlanista p;
    TMalpa malpa(p, ziarno);
    Przygotuj(p, pr.sc);
    if (HasFatalFailure())
        return;
    const int wyslanych = malpa.Uruchom(pr.sc, zdarzen, ms);
    std::fprintf(stderr,
                 "Malpa %s: seed %u, %d events sent (replay: TABULON_MALPA_POWTORZ=%s:%u:%d) in %.0f ms of processor "
                 "time, closings %d, answers %d (%s), placed %d of %d hours, %d groups\n",
                 pr.nazwa, ziarno, wyslanych, pr.nazwa, ziarno, wyslanych, malpa.Procesor, malpa.Zamkniec,
                 malpa.Odpowiedzi(), qPrintable(malpa.Okna()),
                 p.sesja.Plan.SumaGodzin() - p.sesja.Plan.PozostaleGodziny(), p.sesja.Plan.SumaGodzin(),
                 p.sesja.Model.Oddzialy.Ile());
    if (!powtorka) {
        EXPECT_GT(wyslanych, 50);
    }

    // no exception reached the event loop (it would end the program)
    EXPECT_EQ(malpa.Wyjatki(), 0);
    for (int kod : ZarejestrowaneBledy())
        EXPECT_NE(kod, 36);
    SprawdzLiczniki(p.sesja, "after the run");
    // the plan saves and reads back to the same timetable
    const QString plik = p.Sciezka(QStringLiteral("koniec.pln"));
    ASSERT_TRUE(p.pllosa.ZapiszPlan(plik, false));
    TModel odczytany;
    TStanOkien okna;
    ASSERT_TRUE(CzytajPlan(odczytany, okna, plik));
    EXPECT_EQ(HashPlanu(odczytany), HashPlanu(p.sesja.Model));
    EXPECT_EQ(odczytany.Oddzialy.Ile(), p.sesja.Model.Oddzialy.Ile());
    EXPECT_EQ(odczytany.Dni.IleMomentow, p.sesja.Model.Dni.IleMomentow);
    // and the editor still opens over it
    p.menu->Akcja(QStringLiteral("MenuPlan"))->trigger();
    p.edytor->grab();
}

INSTANTIATE_TEST_SUITE_P(Planista, Malpa, ::testing::ValuesIn(kPrzebiegi),
                         [](const auto& i) { return std::string(i.param.nazwa); });

}  // namespace

namespace {

// An import over the open editor: one that changes the week and the groups
// closes the editor, whose grid no longer fits, and the engine follows the
// new data; a refused one leaves the plan and the editor as they were.
TEST(ImportCsv, UnderTheOpenEditorTheEngineFollowsTheDataAndARefusalChangesNothing)
{
    TPlanista p;
    ASSERT_TRUE(QFile::copy(PlikPrzykladu(), p.Sciezka(QStringLiteral("przyklad.pln"))));
    ASSERT_TRUE(p.pllosa.CzytajPlan(p.Sciezka(QStringLiteral("przyklad.pln")), 2, false));
    p.csv->Pokaz();
    struct {
        QString folder;
        bool udany;
    } const przypadki[] = {
        {DaneTestow("csv-dzien26"), false},
        {MniejszyTydzien(p.Sciezka(QStringLiteral("tydzien"))), true},
        {DaneTestow("csv-bez-grup"), true},
    };
    for (const auto& pr : przypadki) {
        SCOPED_TRACE(pr.folder.toStdString());
        p.menu->Akcja(QStringLiteral("MenuPlan"))->trigger();
        if (p.sesja.Model.Oddzialy.Ile() > 0)
            ASSERT_TRUE(p.edytor->isVisible());
        else
            p.edytor->Pokaz();  // the editor over a plan without groups
        SiatkaEdytora(*p.edytor)->UstawKursor(SiatkaEdytora(*p.edytor)->Ilx() - 1, SiatkaEdytora(*p.edytor)->Ily() - 1);
        const auto przed = HashPlanu(p.sesja.Model);
        const int dni = p.sesja.Model.Dni.IleDni();
        p.csv->Folder = pr.folder;
        if (!pr.udany)
            NaModalnym([](QWidget* w) { w->close(); });  // the numbered message
        EXPECT_EQ(p.csv->Importuj().Udany(), pr.udany);
        ZatrzymajObserwatory();
        SprawdzLiczniki(p.sesja, "after the import");
        if (pr.udany) {
            EXPECT_FALSE(p.edytor->isVisible());
        } else {
            EXPECT_EQ(HashPlanu(p.sesja.Model), przed);
            EXPECT_EQ(p.sesja.Model.Dni.IleDni(), dni);
            EXPECT_TRUE(p.edytor->isVisible());
        }
        p.edytor->grab();
    }
    EXPECT_EQ(p.sesja.Model.Dni.IleDni(), 5);  // the last import brought the full week back
    EXPECT_EQ(p.sesja.Model.Oddzialy.Ile(), 0);
}

}  // namespace

namespace {

// Zooming in again and again leaves sizes that the grid can add up and
// paint and that a plan file holds: the plan saves and reads back.
TEST(Zoom, LargeCellsKeepTheGridUsableAndThePlanReadable)
{
    TPlanista p;
    ASSERT_TRUE(p.pllosa.CzytajPlan(PlikPrzykladu(), 2, false));
    p.menu->Akcja(QStringLiteral("MenuPlan"))->trigger();
    ASSERT_TRUE(p.edytor->isVisible());
    TCellEdi& g = *SiatkaEdytora(*p.edytor);
    for (int i = 0; i < 400; ++i)
        p.edytor->Akcja(QStringLiteral("Powieksz1"))->trigger();
    for (int i = 0; i < g.Ilx(); ++i) {
        EXPECT_GT(g.SzerIo(i), 1000);
        EXPECT_LE(g.SzerIo(i), UkladLimity::kMaksRozmiaru);
    }
    for (int i = 0; i < g.Ily(); ++i) {
        EXPECT_GT(g.WysIo(i), 0);
        EXPECT_LE(g.WysIo(i), UkladLimity::kMaksRozmiaru);
    }
    QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, QPoint(200, 100));
    g.grab();

    const QString plik = p.Sciezka(QStringLiteral("duze.pln"));
    ASSERT_TRUE(p.pllosa.ZapiszPlan(plik, false));
    TModel odczytany;
    TStanOkien okna;
    EXPECT_TRUE(CzytajPlan(odczytany, okna, plik));

    // and back down to the smallest step
    for (int i = 0; i < 600; ++i)
        p.edytor->Akcja(QStringLiteral("Pomniejsz1"))->trigger();
    for (int i = 0; i < g.Ilx(); ++i)
        EXPECT_GT(g.SzerIo(i), 0);
    g.grab();
}

}  // namespace

namespace {

// Undo after a save brings back a plan that differs from the file: like
// every command that changes the plan it leaves the plan modified, so that
// closing asks before the undone state is dropped for what the file holds.
TEST(Cofanie, UndoAndRedoAfterASaveLeaveThePlanModified)
{
    TPlanista p;
    const QString plik = p.Sciezka(QStringLiteral("przyklad.pln"));
    ASSERT_TRUE(QFile::copy(PlikPrzykladu(), plik));
    ASSERT_TRUE(p.pllosa.CzytajPlan(plik, 2, false));
    p.pllosa.NazwaZapisu = plik;
    p.sesja.Cofanie.Inicjuj(1, 5, p.sesja.Cofanie.Folder(), "", "pln", true, &p.pllosa);
    ASSERT_TRUE(p.sesja.Cofanie.Wlaczony());
    p.menu->Akcja(QStringLiteral("MenuPlan"))->trigger();
    ASSERT_TRUE(p.edytor->isVisible());
    TCellEdi& g = *SiatkaEdytora(*p.edytor);
    const auto wczytany = HashPlanu(p.sesja.Model);

    // a delete over the whole grid, then a save
    ASSERT_TRUE(p.sesja.Cofanie.Zapamietaj());  // the plan as read
    g.UstawKursor(1, 1);
    g.UstawSelection({2, 2, g.ColCount() - 1, g.RowCount() - 1});
    p.edytor->Akcja(QStringLiteral("Usunwpisy1"))->trigger();
    ASSERT_NE(HashPlanu(p.sesja.Model), wczytany);
    ASSERT_TRUE(p.sesja.Model.Prog.Zmieniony);
    ASSERT_TRUE(p.menu->MenuZapisClick());
    ASSERT_FALSE(p.sesja.Model.Prog.Zmieniony);

    for (const char* polecenie : {"Cofnij1", "Przywroc1"}) {
        SCOPED_TRACE(polecenie);
        const auto przed = HashPlanu(p.sesja.Model);
        p.sesja.Model.Prog.Zmieniony = false;
        p.edytor->Akcja(QString::fromLatin1(polecenie))->trigger();
        ASSERT_NE(HashPlanu(p.sesja.Model), przed);
        EXPECT_TRUE(p.sesja.Model.Prog.Zmieniony);
    }
    // nothing left to redo: nothing changes, and neither does the flag
    p.sesja.Model.Prog.Zmieniony = false;
    p.edytor->Akcja(QStringLiteral("Przywroc1"))->trigger();
    EXPECT_FALSE(p.sesja.Model.Prog.Zmieniony);
}

}  // namespace
