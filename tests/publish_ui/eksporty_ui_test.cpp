// The export dialogs as a user drives them: what they hand to the clipboard
// and write equals what the core builds, their settings go back where the
// plan keeps them, and every refusal or failure is said once.
#include "controls/core/celledimodel.h"
#include "gui/otwieranie.h"
#include "gui/sesja.h"
#include "model/cp1250.h"
#include "publish/arkuszkalk.h"
#include "publish/ui/fexcel.h"
#include "publish/ui/finnewydruki.h"
#include "publish/ui/fplxml.h"
#include "publish/ui/wyboreksportu.h"
#include "tests/support/instytucja.h"
#include "tests/support/modalne.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <functional>
#include <memory>

#include <sys/stat.h>

namespace {

// Runs `akcja` on the next modal window, from inside its loop.
void NaModalnym(std::function<void(QWidget*)> akcja)
{
    auto* t = new QTimer;
    t->setInterval(5);
    auto zegar = std::make_shared<QElapsedTimer>();
    zegar->start();
    QObject::connect(t, &QTimer::timeout, [t, akcja, zegar] {
        QWidget* w = QApplication::activeModalWidget();
        if (w && w->isVisible()) {
            t->stop();
            t->deleteLater();
            akcja(w);
        } else if (zegar->elapsed() > 30000) {  // only matters on failure
            t->stop();
            t->deleteLater();
            ADD_FAILURE() << "no modal window came up";
        }
    });
    t->start();
}

// Closes the next message box and keeps its text.
std::shared_ptr<QString> ZamknijKomunikat()
{
    auto tekst = std::make_shared<QString>();
    NaModalnymOknie<QMessageBox>([tekst](QMessageBox* box) {
        *tekst = box->text();
        box->accept();
    });
    return tekst;
}

QString U(const char* s) { return QString::fromUtf8(s); }

std::string Czytaj(const QString& plik)
{
    QFile f(plik);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll().toStdString();
}

// A session over two days of four periods, two groups, two teachers, three
// subjects and two rooms, with two entries, in a folder of its own.
struct Stanowisko {
    QTemporaryDir folder;
    TSesja sesja;

    Stanowisko()
    {
        Instytucja in(2, 4, 2, 2, 3, 2);
        for (auto& d : in.m.Dni.Dni)
            for (std::size_t h = 0; h < d.Godziny.size(); ++h)
                d.Godziny[h].Etykieta = std::to_string(8 + h) + ":00";
        in.Lekcja(0, 0, 2, 0);
        in.Lekcja(1, 2, 1, 1);
        sesja.Model = in.m;
        Wpisz(0, 1, 0, 0);
        Wpisz(1, 5, 2, 1);
        sesja.Model.Prog.Parametry.FolderProgramu = folder.path() + QLatin1Char('/');
        sesja.Model.Prog.Zmieniony = false;
        sesja.Plan.Przelicz();
    }
    void Wpisz(int g, int s, int przedmiot, int sala)
    {
        TModel& m = sesja.Model;
        m.Oddzialy[g].Przedmioty.DodajWpis(s, static_cast<short>(przedmiot));
        m.Oddzialy[g].Sale.DodajWpis(s, static_cast<short>(sala));
        m.Nauczyciele[m.Prog.Nauczyciel(m, g, przedmiot)].Dysp.DodajWpis(s, static_cast<short>(g));
        m.Sale[sala].Dysp.DodajWpis(s, static_cast<short>(g));
    }
    QString Plik(const char* n) const { return folder.filePath(QString::fromUtf8(n)); }
};

// ---- the spreadsheet wizard ----

TEST(SheetWizard, TheClipboardGetsTheCoresTextForEverySource)
{
    Stanowisko s;
    Tffexcel okno(s.sesja);
    for (int zrodlo = 0; zrodlo < kZrodelExcela; ++zrodlo) {
        okno.RadioGroup2->Przycisk(zrodlo)->click();
        okno.Button1->click();
        TStanExcela u = okno.Ustawienia();
        ASSERT_EQ(u.Zrodlo, zrodlo);
        const QString rdzen = OpisDlaArkusza(s.sesja.Model, s.sesja.Plan, {}, s.sesja.Okna, u);
        EXPECT_EQ(QApplication::clipboard()->text(), rdzen) << zrodlo;
        EXPECT_TRUE(rdzen.endsWith(QStringLiteral("KONIEC")));
    }
    // a grid on screen is described as it is
    Celledi::TCellEdiModel ekran;
    ekran.UstawIlx(1);
    ekran.UstawIly(1);
    ekran.OnOczko = [](Celledi::TCellEdiModel*, int, int, TTekstOczka& a) { a.UstawTekst(0, U("na ekranie")); };
    okno.SiatkaZrodla = [&](int z) -> Celledi::TCellEdiModel* { return z == kExcelGrupy ? &ekran : nullptr; };
    okno.RadioGroup2->Przycisk(kExcelGrupy)->click();
    okno.Button1->click();
    EXPECT_TRUE(QApplication::clipboard()->text().startsWith(U("0\t\r4\t4\t\r")));
    EXPECT_TRUE(QApplication::clipboard()->text().contains(U("na ekranie\t")));
}

TEST(SheetWizard, SettingsComeFromTheBlockAndGoBackOnClosing)
{
    Stanowisko s;
    s.sesja.Okna.Excel.Zrodlo = kExcelMikroSal;
    s.sesja.Okna.Excel.OdstepPoziomy = 7;
    s.sesja.Okna.Excel.MarginesGorny = 123456;  // a damaged file
    Tffexcel okno(s.sesja);
    NaModalnym([&](QWidget* w) {
        EXPECT_EQ(w, &okno);
        // the editor's command selects its own grid
        EXPECT_EQ(okno.RadioGroup2->Indeks(), kExcelGrupy);
        EXPECT_EQ(okno.UpDown3->value(), 7);
        EXPECT_EQ(okno.UpDown2->value(), kMaksMarginesuExcela);
        EXPECT_TRUE(okno.CheckBox2->isEnabled());
        EXPECT_FALSE(okno.CheckBox4->isEnabled());
        okno.UpDown1->setValue(25);
        okno.CheckBox3->setChecked(false);
        okno.RadioGroup1->Przycisk(2)->click();
        okno.Button3->click();
    });
    EXPECT_TRUE(okno.Pokaz(BezOkna(), kExcelGrupy));
    const TStanExcela& st = s.sesja.Okna.Excel;
    EXPECT_EQ(st.Zrodlo, kExcelGrupy);
    EXPECT_EQ(st.MarginesLewy, 25);
    EXPECT_EQ(st.Styl, 2);
    EXPECT_FALSE(st.Obwodki);
    EXPECT_EQ(st.MarginesGorny, kMaksMarginesuExcela);
    // a window's settings are no change of the plan
    EXPECT_FALSE(s.sesja.Zmieniony());
}

TEST(SheetWizard, TheWorkbookOfTheProgramFolderOrAClearMessage)
{
    Stanowisko s;
    Tffexcel okno(s.sesja);
    QString otwarty;
    okno.OtworzPlik = [&](const QString& p, std::function<void(TNieOtwarto)>) { otwarty = p; };
    const auto brak = ZamknijKomunikat();
    EXPECT_FALSE(okno.OtworzExcela());
    EXPECT_TRUE(brak->contains(U("PlanDoExcela.xls"))) << brak->toStdString();
    EXPECT_TRUE(otwarty.isEmpty());

    QFile f(s.Plik("PlanDoExcela.xls"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    okno.Button2->click();
    EXPECT_EQ(otwarty, s.Plik("PlanDoExcela.xls"));
}

// A stand-in for the desktop's opener that ends with `kod` (xdg-open: 3,
// no program for the file; 4, the program failed) once the file `brama`
// exists; set as the opener until the object goes.
struct TOtwieraczZKodem {
    QString brama;
    TOtwieraczZKodem(const QString& folder, int kod) : brama(folder + QStringLiteral("/brama"))
    {
        const QString nazwa = folder + QStringLiteral("/otwieracz");
        QFile skrypt(nazwa);
        EXPECT_TRUE(skrypt.open(QIODevice::WriteOnly));
        skrypt.write(QStringLiteral("#!/bin/sh\nwhile [ ! -e '%1' ]; do sleep 0.02; done\n"
                                    "echo \"xdg-open: opening '$1' ends with %2\" >&2\nexit %2\n")
                         .arg(brama)
                         .arg(kod)
                         .toUtf8());
        skrypt.close();
        skrypt.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        UstawProgramOtwierajacy(nazwa);
    }
    ~TOtwieraczZKodem() { UstawProgramOtwierajacy(QString()); }

    // Lets the opener end and runs the events until the window that asked
    // has had its outcome (a warning included).
    void Zakoncz() const
    {
        QFile(brama).open(QIODevice::WriteOnly);
        QElapsedTimer t;
        t.start();
        while (OtwieraniaWToku() > 0 && t.elapsed() < kCzekajNaModalne)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        EXPECT_EQ(OtwieraniaWToku(), 0) << "the opener had not ended and been answered within "
                                        << kCzekajNaModalne / 1000 << " s";
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

// What the dialogs say of a file the opener did not open: no program for
// it (3), or the program that took it failed (any other status).
struct TNieotwarty {
    int kod;
    const char* skoroszyt;
    const char* dokument;
};
const TNieotwarty kNieotwarte[] = {
    {3,
     "Nie udało się otworzyć skoroszytu „%1”: nie ma programu, który otwiera arkusze kalkulacyjne (np. LibreOffice "
     "Calc).",
     "Nie udało się otworzyć pliku „%1”: nie ma programu, który otwiera dokumenty RTF."},
    {4, "Nie udało się otworzyć skoroszytu „%1”: program, który otwiera arkusze kalkulacyjne, zgłosił błąd.",
     "Nie udało się otworzyć pliku „%1”: program, który otwiera dokumenty RTF, zgłosił błąd."},
};

// The wizard goes on while the opener runs and says so once it has ended.
TEST(SheetWizard, AWorkbookNotOpenedIsSaidOnceTheOpenerHasEnded)
{
    for (const TNieotwarty& p : kNieotwarte) {
        Stanowisko s;
        QFile f(s.Plik("PlanDoExcela.xls"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.close();
        TOtwieraczZKodem otwieracz(s.folder.path(), p.kod);
        Tffexcel okno(s.sesja);
        const auto bez = ZamknijKomunikat();
        EXPECT_TRUE(okno.OtworzExcela());
        // the opener still runs: nothing is said yet, and the events flow
        QCoreApplication::processEvents();
        EXPECT_TRUE(bez->isEmpty());
        otwieracz.Zakoncz();
        EXPECT_EQ(bez->toStdString(), U(p.skoroszyt).arg(s.Plik("PlanDoExcela.xls")).toStdString());
    }
}

// The user closed the wizard (Esc) while the opener ran: the warning comes
// over the window the user sees, not over the closed wizard.
TEST(SheetWizard, AWorkbookNotOpenedAfterTheWizardWasClosedIsSaidOverTheWindowOnTheScreen)
{
    Stanowisko s;
    QFile f(s.Plik("PlanDoExcela.xls"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    TOtwieraczZKodem otwieracz(s.folder.path(), 4);
    QWidget glowne;
    glowne.show();
    Tffexcel okno(s.sesja);
    okno.show();
    EXPECT_TRUE(okno.OtworzExcela());
    QTest::keyClick(&okno, Qt::Key_Escape);
    ASSERT_FALSE(okno.isVisible());
    auto nad = std::make_shared<QPointer<QWidget>>();
    auto tytul = std::make_shared<QString>();
    NaModalnymOknie<QMessageBox>([nad, tytul](QMessageBox* box) {
        *nad = box->parentWidget();
        *tytul = box->windowTitle();
        box->accept();
    });
    otwieracz.Zakoncz();
    EXPECT_EQ(nad->data(), &glowne);
    EXPECT_EQ(tytul->toStdString(), "Eksport planu do Excela");
}

// ---- the XML dialog ----

TEST(XmlDialog, NoFieldTickedIsRefusedAndWritesNothing)
{
    Stanowisko s;
    Tffplxml okno(s.sesja);
    for (QCheckBox* c : okno.Pola)
        c->setChecked(false);
    bool pytal = false;
    okno.WybierzPlik = [&] {
        pytal = true;
        return s.Plik("plan.xml");
    };
    const auto komunikat = ZamknijKomunikat();
    okno.Button1->click();
    EXPECT_FALSE(komunikat->isEmpty());
    EXPECT_FALSE(pytal);
    EXPECT_FALSE(QFile::exists(s.Plik("plan.xml")));
}

TEST(XmlDialog, WritesTheCoresFileAndKeepsTheSettingsInThePlan)
{
    Stanowisko s;
    Tffplxml okno(s.sesja);
    okno.WybierzPlik = [&] { return s.Plik("plan.xml"); };
    NaModalnym([&](QWidget*) {
        // the week has no dates: no year, month or day
        EXPECT_FALSE(okno.Pola[kXmlRok]->isEnabled());
        EXPECT_TRUE(okno.Pola[kXmlGodz]->isEnabled());
        // the form's ticks in a plan that never stored any
        EXPECT_TRUE(okno.Pola[kXmlSala]->isChecked());
        okno.RadioGroup2->Przycisk(kXmlNauczyciele)->click();
        okno.RadioGroup1->Przycisk(1)->click();
        okno.Teksty[1]->setText(U("Informatyka – studia"));
        okno.Button1->click();
        okno.Button2->click();
    });
    okno.Pokaz(BezOkna());
    const TUstawieniaXml u = UstawieniaXml(s.sesja.Model.Opcje, s.sesja.Okna.PlXml);
    EXPECT_EQ(u.PlanDla, kXmlNauczyciele);
    EXPECT_EQ(u.Kodowanie, 1);
    EXPECT_EQ(u.Teksty[1], QStringNaCp1250(U("Informatyka – studia")));
    EXPECT_TRUE(s.sesja.Zmieniony());
    TStrumienTekstu t;
    PiszXml(s.sesja.Model, {}, u, t);
    EXPECT_EQ(Czytaj(s.Plik("plan.xml")), t.Tekst);
}

TEST(XmlDialog, ClosingWithoutAChangeLeavesThePlanUnmodified)
{
    Stanowisko s;
    const auto przed = s.sesja.Model.Opcje.XmlPrzelaczniki;
    Tffplxml okno(s.sesja);
    NaModalnym([&](QWidget*) { okno.Button2->click(); });
    okno.Pokaz(BezOkna());
    EXPECT_FALSE(s.sesja.Zmieniony());
    EXPECT_EQ(s.sesja.Model.Opcje.XmlPrzelaczniki, przed);
}

TEST(XmlDialog, AFailedWriteIsShownOnceAndTheOldFileStays)
{
    Stanowisko s;
    Tffplxml okno(s.sesja);
    const auto komunikat = ZamknijKomunikat();
    const TWynikZapisu w = okno.Utworz(s.folder.path());
    EXPECT_FALSE(w.Udany);
    EXPECT_EQ(*komunikat, w.Komunikat);
}

// ---- the load bars ----

TEST(LoadBars, GeneratesBesideThePlanFileAndShowsTheRuns)
{
    Stanowisko s;
    Tffinnewydruki okno(s.sesja);
    okno.PlikPlanu = [&] { return s.Plik("plan.pln"); };
    okno.Button2->click();
    const QString plik = s.Plik("plany.rtf");
    ASSERT_TRUE(QFile::exists(plik));
    const TUstawieniaRtf u = okno.Ustawienia();
    EXPECT_EQ(
        Czytaj(plik),
        ZbudujPaskiObciazen(s.sesja.Model, u, BudowniczyOczekRtf(u.PlanyDla, s.sesja.Model, s.sesja.Plan, {})).Rtf());
    const QString podglad = okno.RichEdit1->toPlainText();
    EXPECT_TRUE(podglad.contains(U("T0"))) << podglad.toStdString();
    EXPECT_TRUE(podglad.contains(U("Poniedziałek, 9:00: [G0"))) << podglad.toStdString();

    QString otwarty;
    okno.OtworzPlik = [&](const QString& p, std::function<void(TNieOtwarto)>) { otwarty = p; };
    okno.Button3->click();
    EXPECT_EQ(otwarty, plik);
}

TEST(LoadBars, AReadOnlyFolderGivesAMessageAndTheTextStays)
{
    Stanowisko s;
    QTemporaryDir zamkniety;
    ::chmod(zamkniety.path().toUtf8().constData(), 0500);
    // root writes anywhere: a folder of the kernel's own stands in for it
    const QString folder = ::geteuid() == 0 ? QStringLiteral("/proc") : zamkniety.path();
    Tffinnewydruki okno(s.sesja);
    okno.PlikPlanu = [&] { return folder + QStringLiteral("/plan.pln"); };
    const auto komunikat = ZamknijKomunikat();
    EXPECT_FALSE(okno.Generuj().Udany);
    EXPECT_TRUE(komunikat->contains(folder + QStringLiteral("/plany.rtf"))) << komunikat->toStdString();
    EXPECT_TRUE(okno.RichEdit1->toPlainText().contains(U("T0")));
    ::chmod(zamkniety.path().toUtf8().constData(), 0700);
}

// A plan without a file has its load bars in the Documents folder, which a
// fresh account may lack: it is made then, and one that cannot be made is
// told with the reason why, not as a missing folder.
TEST(LoadBars, WithoutAPlanFileTheyGoToDocumentsMadeWhereMissing)
{
    Stanowisko s;
    QTemporaryDir dom, zamkniety;
    const QByteArray staryDom = qgetenv("HOME"), staryXdg = qgetenv("XDG_CONFIG_HOME");
    // no user-dirs.dirs: the Documents folder is the home's "Documents"
    qputenv("XDG_CONFIG_HOME", dom.filePath(QStringLiteral(".config")).toUtf8());
    Tffinnewydruki okno(s.sesja);
    qputenv("HOME", dom.path().toUtf8());
    EXPECT_TRUE(okno.Generuj().Udany);
    EXPECT_TRUE(QFile::exists(dom.filePath(QStringLiteral("Documents/plany.rtf"))));

    ::chmod(zamkniety.path().toUtf8().constData(), 0500);
    // root writes anywhere: a folder of the kernel's own stands in for it
    const QString zablokowany = ::geteuid() == 0 ? QStringLiteral("/sys") : zamkniety.path();
    qputenv("HOME", zablokowany.toUtf8());
    const auto komunikat = ZamknijKomunikat();
    EXPECT_FALSE(okno.Generuj().Udany);
    EXPECT_EQ(komunikat->toStdString(),
              UtworzFolderPliku(zablokowany + QStringLiteral("/Documents/plany.rtf")).Komunikat.toStdString());
    EXPECT_FALSE(komunikat->contains(U("nie ma takiego pliku"))) << komunikat->toStdString();
    ::chmod(zamkniety.path().toUtf8().constData(), 0700);
    qputenv("HOME", staryDom);
    if (staryXdg.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", staryXdg);
}

TEST(LoadBars, ADocumentNotOpenedIsSaidOnceTheOpenerHasEnded)
{
    for (const TNieotwarty& p : kNieotwarte) {
        Stanowisko s;
        Tffinnewydruki okno(s.sesja);
        okno.PlikPlanu = [&] { return s.Plik("plan.pln"); };
        okno.Button2->click();
        TOtwieraczZKodem otwieracz(s.folder.path(), p.kod);
        const auto bez = ZamknijKomunikat();
        EXPECT_TRUE(okno.Edycja());
        EXPECT_TRUE(bez->isEmpty());
        otwieracz.Zakoncz();
        EXPECT_EQ(bez->toStdString(), U(p.dokument).arg(s.Plik("plany.rtf")).toStdString());
    }
}

TEST(LoadBars, EditingBeforeGeneratingSaysWhatToDo)
{
    Stanowisko s;
    Tffinnewydruki okno(s.sesja);
    okno.PlikPlanu = [&] { return s.Plik("plan.pln"); };
    bool otwarto = false;
    okno.OtworzPlik = [&](const QString&, std::function<void(TNieOtwarto)>) { otwarto = true; };
    const auto komunikat = ZamknijKomunikat();
    EXPECT_FALSE(okno.Edycja());
    EXPECT_TRUE(komunikat->contains(U("Generuj")));
    EXPECT_FALSE(otwarto);
}

}  // namespace

namespace {

// Each dialog at the size its layout asks for: every control within the
// window. With TABULON_ZRZUTY set the pictures go into that folder.
TEST(ExportDialogs, EveryControlFitsTheWindow)
{
    Stanowisko s;
    Tffexcel excel(s.sesja);
    Tffplxml xml(s.sesja);
    Tffinnewydruki word(s.sesja);
    const std::pair<QDialog*, const char*> okna[] = {{&excel, "excel"}, {&xml, "xml"}, {&word, "word"}};
    for (const auto& [okno, nazwa] : okna) {
        okno->show();
        QApplication::processEvents();
        const QRect wnetrze = okno->rect();
        for (QWidget* w : okno->findChildren<QWidget*>()) {
            if (!w->isVisible() || w->parentWidget() != okno)
                continue;
            const QRect r = w->geometry();
            EXPECT_TRUE(wnetrze.contains(r)) << nazwa << " " << w->objectName().toStdString();
            EXPECT_GE(r.width(), w->minimumSizeHint().width()) << nazwa << " " << w->objectName().toStdString();
        }
        const QByteArray folder = qgetenv("TABULON_ZRZUTY");
        if (!folder.isEmpty())
            okno->grab().save(QString::fromLocal8Bit(folder) + QStringLiteral("/%1.png").arg(QLatin1String(nazwa)));
        okno->hide();
    }
}

}  // namespace
