// The print dialog over PDF printers: page counts and their words, the
// preview's box, page ranges, tables that share a sheet, the job kept open
// between calls, the set-up aborting it, and a failure that loses nothing.

#include "gui/fdruk.h"
#include "tests/support/modalne.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

#include <sys/resource.h>

using Celledi::TCellEdi;

namespace {

QString Uruchom(const QString& program, const QStringList& argumenty)
{
    QProcess p;
    p.start(program, argumenty);
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

bool MamPoppler()
{
    return !QStandardPaths::findExecutable("pdfinfo").isEmpty() &&
           !QStandardPaths::findExecutable("pdftotext").isEmpty();
}

int StronPdf(const QString& plik)
{
    const QString info = Uruchom(QStandardPaths::findExecutable("pdfinfo"), {plik});
    const QRegularExpressionMatch m = QRegularExpression("Pages:\\s+(\\d+)").match(info);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

QString TekstPdf(const QString& plik)
{
    return Uruchom(QStandardPaths::findExecutable("pdftotext"), {"-layout", plik, "-"});
}

// A grid of `kolumn` x `wierszy` cells of the given size naming themselves
// with `znak`.
void Przygotuj(TCellEdi& g, int kolumn, int wierszy, int szer, int wys, QChar znak = 'K')
{
    g.UstawIlx(kolumn);
    g.UstawIly(wierszy);
    for (int i = 0; i < kolumn; ++i)
        g.UstawSzerIo(i, szer);
    for (int j = 0; j < wierszy; ++j)
        g.UstawWysIo(j, wys);
    g.OnOczko = [znak](Celledi::TCellEdiModel*, int x, int y, TTekstOczka& a) {
        a.UstawTekst(0, QStringLiteral("%1%2W%3").arg(znak).arg(x).arg(y));
    };
}

// A dialog over an A4 PDF printer at 600 dpi in a folder of its own.
struct Druk : ::testing::Test {
    QTemporaryDir folder;
    QPrinter drukarka{QPrinter::HighResolution};
    std::unique_ptr<Tffdruk> d;
    QString plik;

    void SetUp() override
    {
        plik = folder.filePath("wydruk.pdf");
        drukarka.setOutputFormat(QPrinter::PdfFormat);
        drukarka.setOutputFileName(plik);
        drukarka.setResolution(600);
        drukarka.setPageSize(QPageSize(QPageSize::A4));
        d = std::make_unique<Tffdruk>(drukarka);
        d->PlikPdf = [](const QString&) { return QString(); };
    }
};

}  // namespace

TEST(DrukTekst, PageCountWords)
{
    const std::pair<int, const char*> przypadki[] = {{0, "0 stron"},   {1, "1 strona"}, {2, "2 strony"},
                                                     {3, "3 strony"},  {4, "4 strony"}, {5, "5 stron"},
                                                     {12, "12 stron"}, {22, "22 stron"}};
    for (const auto& [n, tekst] : przypadki)
        EXPECT_EQ(Tffdruk::TekstStron(n), QString::fromUtf8(tekst)) << n;
}

TEST_F(Druk, PreviewIs400WideForLandscapeAnd400HighForPortrait)
{
    drukarka.setPageOrientation(QPageLayout::Landscape);
    d->UstawPodglad();
    QRect r = d->ProstokatPodgladu();
    EXPECT_EQ(r.width(), 400);
    EXPECT_LT(r.height(), 400);
    EXPECT_EQ(d->Podglad().size(), r.size());

    drukarka.setPageOrientation(QPageLayout::Portrait);
    d->UstawPodglad();
    r = d->ProstokatPodgladu();
    EXPECT_EQ(r.height(), 400);
    EXPECT_LT(r.width(), 400);
    EXPECT_EQ(r.width(), drukarka.width() * 400 / drukarka.height());
}

TEST_F(Druk, LabelsFollowThePagination)
{
    TCellEdi g;
    Przygotuj(g, 3, 25, 150, 100);
    d->Przygotuj(g, QStringLiteral("Orsam"));
    ASSERT_GT(d->IleStron(), 1);
    EXPECT_EQ(d->Label2->text(), Tffdruk::TekstStron(d->IleStron()));
    EXPECT_EQ(d->UpDown7->value(), d->IleStron());
    EXPECT_EQ(d->UpDown6->maximum(), d->IleStron());
    EXPECT_TRUE(d->Label6->text().contains("wydruk.pdf"));
    // a bigger scale gives more pages, at once
    const int przed = d->IleStron();
    d->UpDown5->setValue(200);
    EXPECT_GT(d->IleStron(), przed);
    EXPECT_EQ(d->Label2->text(), Tffdruk::TekstStron(d->IleStron()));
    // the ends of the range never cross
    d->UpDown7->setValue(2);
    d->UpDown6->setValue(5);
    EXPECT_EQ(d->UpDown6->value(), 2);
    // the preview moves within the pages and shows the page number
    d->NastepnaStrona();
    d->ObrazPodgladu();
    EXPECT_EQ(d->Label12->text(), QStringLiteral("Strona 2    >>"));
    for (int i = 0; i < 100; ++i)
        d->NastepnaStrona();
    EXPECT_EQ(d->PokazanaStrona(), d->IleStron() - 1);
}

TEST_F(Druk, PrintingTheFirstPageOfThreeEndsTheJobEvenWhenTheSheetWouldStay)
{
    if (!MamPoppler())
        GTEST_SKIP() << "poppler-utils are not installed";
    TCellEdi g;
    Przygotuj(g, 3, 25, 150, 100);
    d->Przygotuj(g, QStringLiteral("Trzy strony"));
    ASSERT_EQ(d->IleStron(), 3);
    d->CheckBox4->setChecked(false);
    d->UpDown7->setValue(1);
    ASSERT_TRUE(d->DrukujStrony());
    EXPECT_FALSE(d->ZadanieOtwarte());
    EXPECT_EQ(d->ZajetaWysokosc(), 0);
    EXPECT_EQ(StronPdf(plik), 1);
    EXPECT_TRUE(TekstPdf(plik).contains("Trzy strony"));
}

TEST_F(Druk, TwoSmallTablesShareASheetWhenTheFirstLeavesItInThePrinter)
{
    if (!MamPoppler())
        GTEST_SKIP() << "poppler-utils are not installed";
    TCellEdi a, b;
    Przygotuj(a, 2, 3, 100, 30, 'A');
    Przygotuj(b, 2, 3, 100, 30, 'B');
    d->Przygotuj(a, QStringLiteral("Pierwsza tabela"));
    ASSERT_EQ(d->IleStron(), 1);
    d->CheckBox4->setChecked(false);
    ASSERT_TRUE(d->DrukujStrony());
    EXPECT_TRUE(d->ZadanieOtwarte());
    const int zajete = d->ZajetaWysokosc();
    EXPECT_GT(zajete, 0);
    d->Przygotuj(b, QStringLiteral("Druga tabela"));
    EXPECT_EQ(d->ZajetaWysokosc(), zajete) << "the open sheet keeps its used height";
    // the next dialog shows the part already printed tinted
    const QImage obraz = d->ObrazPodgladu();
    int zabarwionych = 0;
    for (int y = 0; y < obraz.height(); ++y)
        for (int x = 0; x < obraz.width(); ++x)
            zabarwionych += obraz.pixel(x, y) == qRgb(0x80, 0x80, 0xC8);
    EXPECT_GT(zabarwionych, 100);
    d->CheckBox4->setChecked(true);
    ASSERT_TRUE(d->DrukujStrony());
    EXPECT_FALSE(d->ZadanieOtwarte());
    EXPECT_EQ(StronPdf(plik), 1);
    const QString t = TekstPdf(plik);
    EXPECT_TRUE(t.contains("Pierwsza tabela"));
    EXPECT_TRUE(t.contains("Druga tabela"));
    EXPECT_TRUE(t.contains("A1W2"));
    EXPECT_TRUE(t.contains("B1W2"));
}

TEST_F(Druk, ASecondTableThatDoesNotFitBelowStartsANewSheet)
{
    if (!MamPoppler())
        GTEST_SKIP() << "poppler-utils are not installed";
    TCellEdi a, b;
    // one row that fills the sheet but for less than the title band and a
    // header row, yet one page
    const double naEkran = 96.0 / 600.0;
    Przygotuj(a, 2, 1, 100, static_cast<int>((drukarka.height() - 450) * naEkran), 'A');
    Przygotuj(b, 2, 3, 100, 30, 'B');
    d->Przygotuj(a, QStringLiteral("Pierwsza tabela"));
    ASSERT_EQ(d->IleStron(), 1);
    d->CheckBox4->setChecked(false);
    ASSERT_TRUE(d->DrukujStrony());
    ASSERT_TRUE(d->ZadanieOtwarte());

    d->Przygotuj(b, QStringLiteral("Druga tabela"));
    // the preview shows the page at the top of a new sheet and leaves the
    // printing to find out the same
    d->ObrazPodgladu();
    d->CheckBox4->setChecked(true);
    ASSERT_TRUE(d->DrukujStrony());
    EXPECT_EQ(StronPdf(plik), 2);
    const QStringList strony = TekstPdf(plik).split(QChar('\f'));
    ASSERT_GE(strony.size(), 2);
    EXPECT_TRUE(strony[0].contains("Pierwsza tabela"));
    EXPECT_FALSE(strony[0].contains("Druga tabela"));
    EXPECT_TRUE(strony[1].contains("Druga tabela"));
    EXPECT_TRUE(strony[1].contains("B1W2"));
}

TEST_F(Druk, OptionsAbortTheOpenJob)
{
    TCellEdi g;
    Przygotuj(g, 2, 3, 100, 30);
    d->Przygotuj(g, QStringLiteral("Orsam"));
    d->CheckBox4->setChecked(false);
    ASSERT_TRUE(d->DrukujStrony());
    ASSERT_TRUE(d->ZadanieOtwarte());
    int ustawien = 0;
    d->UstawieniaDrukarki = [&](QPrinter&) {
        ++ustawien;
        return true;
    };
    d->Opcje();
    EXPECT_EQ(ustawien, 1);
    EXPECT_FALSE(d->ZadanieOtwarte());
    EXPECT_EQ(d->ZajetaWysokosc(), 0);
    EXPECT_FALSE(QFile::exists(plik)) << "an aborted PDF job leaves no half file";
    EXPECT_EQ(d->Podglad().pixel(5, 5), qRgb(255, 255, 255));
    EXPECT_EQ(d->IleStron(), 1);
}

TEST_F(Druk, AFailedPrintSaysSoAndLosesNothing)
{
    TCellEdi g;
    Przygotuj(g, 2, 3, 100, 30);
    drukarka.setOutputFileName(folder.filePath("nie/ma/takiego/folderu.pdf"));
    d->Przygotuj(g, QStringLiteral("Plan zajęć"));
    d->UpDown1->setValue(15);
    d->CheckBox4->setChecked(false);
    EXPECT_FALSE(d->DrukujStrony());
    EXPECT_EQ(d->Panel4->text(), QStringLiteral("Wydruk się nie powiódł..."));
    EXPECT_FALSE(d->ZadanieOtwarte());
    EXPECT_EQ(d->Edit1->text(), QStringLiteral("Plan zajęć"));
    EXPECT_EQ(d->UpDown1->value(), 15);
    EXPECT_EQ(d->IleStron(), 1);

    // the next print asks for the file again instead of failing on the same
    // name; a cancelled question prints nothing and asks again next time
    QStringList pytania;
    QString odpowiedz;
    d->PlikPdf = [&](const QString& tytul) {
        pytania << tytul;
        return odpowiedz;
    };
    EXPECT_FALSE(d->DrukujStrony());
    EXPECT_EQ(pytania, QStringList{QStringLiteral("Plan zajęć")});
    EXPECT_FALSE(QFile::exists(plik));

    // the same settings print once a file that can be written is given
    odpowiedz = plik;
    d->CheckBox4->setChecked(true);
    EXPECT_TRUE(d->DrukujStrony());
    EXPECT_EQ(pytania.size(), 2);
    EXPECT_EQ(drukarka.outputFileName(), plik);
    EXPECT_EQ(drukarka.outputFormat(), QPrinter::PdfFormat);
    EXPECT_TRUE(QFile::exists(plik));
    if (MamPoppler())
        EXPECT_TRUE(TekstPdf(plik).contains("Plan zajęć"));

    // after a print that worked the file is not asked for again
    EXPECT_TRUE(d->DrukujStrony());
    EXPECT_EQ(pytania.size(), 2);
}

// A write cut short by a limit on the size of files (the programs ignore the
// signal such a limit sends, so the write fails instead) is a failed print:
// the library's PDF writer does not say so itself.
TEST_F(Druk, APdfFileCutShortIsAFailedPrintAndLeavesNoHalfFile)
{
    const auto sygnal = ::signal(SIGXFSZ, SIG_IGN);
    TCellEdi g;
    Przygotuj(g, 3, 25, 150, 100);
    d->Przygotuj(g, QStringLiteral("Trzy strony"));
    rlimit dawny{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &dawny), 0);
    rlimit maly = dawny;
    maly.rlim_cur = 2048;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &maly), 0);
    const bool wydrukowane = d->DrukujStrony();
    ::setrlimit(RLIMIT_FSIZE, &dawny);
    ::signal(SIGXFSZ, sygnal);
    EXPECT_FALSE(wydrukowane);
    EXPECT_EQ(d->Panel4->text(), QStringLiteral("Wydruk się nie powiódł..."));
    EXPECT_FALSE(QFile::exists(plik));

    // without the limit the same print is whole
    d->PlikPdf = [this](const QString&) { return plik; };
    EXPECT_TRUE(d->DrukujStrony());
    EXPECT_TRUE(QFile::exists(plik));
    if (MamPoppler()) {
        EXPECT_EQ(StronPdf(plik), 3);
    }
}

TEST_F(Druk, AFileThatCouldNotBeWrittenIsAskedForAgainAtTheNextPrint)
{
    TCellEdi g;
    Przygotuj(g, 2, 3, 100, 30);
    drukarka.setOutputFileName(QString());
    drukarka.setOutputFormat(QPrinter::PdfFormat);
    const QStringList odpowiedzi{folder.filePath("nie/ma/folderu.pdf"), plik};
    int pytan = 0;
    d->PlikPdf = [&](const QString&) { return odpowiedzi.value(pytan++); };
    d->Przygotuj(g, QStringLiteral("Plan"));
    EXPECT_FALSE(d->DrukujStrony());
    EXPECT_EQ(pytan, 1);
    EXPECT_EQ(d->Panel4->text(), QStringLiteral("Wydruk się nie powiódł..."));
    EXPECT_TRUE(d->DrukujStrony());
    EXPECT_EQ(pytan, 2);
    EXPECT_TRUE(QFile::exists(plik));
    EXPECT_EQ(d->Panel4->text(), QStringLiteral(" "));
}

TEST_F(Druk, EnterPrintsClosesAndReturnsTheEditedTitle)
{
    TCellEdi g;
    Przygotuj(g, 2, 3, 100, 30);
    NaModalnym([this](QWidget* w) {
        ASSERT_EQ(w, d.get());
        d->Edit1->setText(QStringLiteral("Zmieniony tytuł"));
        QTest::keyClick(d.get(), Qt::Key_Return);
    });
    EXPECT_EQ(d->Drukuj(g, QStringLiteral("Orsam")), QStringLiteral("Zmieniony tytuł"));
    EXPECT_TRUE(QFile::exists(plik));
    EXPECT_FALSE(d->isVisible());

    // Esc closes without printing
    QFile::remove(plik);
    NaModalnym([](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); });
    d->Drukuj(g, QStringLiteral("Orsam"));
    EXPECT_FALSE(QFile::exists(plik));
}
