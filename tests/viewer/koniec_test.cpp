// The viewer end to end on a plan in a read-only folder: opened, browsed,
// printed to PDF and closed, the plan file keeps its bytes and modification
// time, and the only file written under the user's folder is the viewer's
// settings file. CTest also runs this test under strace, and a script checks
// the trace for any open of a plan file for writing (slad.cmake).
#include "controls/celledi.h"
#include "gui/fdruk.h"
#include "tests/viewer/stanowisko.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDirIterator>
#include <QFileInfo>
#include <QPrinter>
#include <QThread>
#include <QToolButton>

#include <sys/stat.h>

namespace {

struct TStempel {
    QByteArray bajty;
    timespec czas{};
};

TStempel Stempel(const QString& plik)
{
    TStempel s;
    QFile f(plik);
    if (f.open(QIODevice::ReadOnly))
        s.bajty = f.readAll();
    struct stat st {};
    if (stat(QFile::encodeName(plik).constData(), &st) == 0)
        s.czas = st.st_mtim;
    return s;
}

bool Nowszy(const timespec& a, const timespec& b)
{
    return a.tv_sec > b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec > b.tv_nsec);
}

}  // namespace

TEST(KoniecDoKonca, OpenBrowsePrintCloseChangesNothingButTheSettingsFile)
{
    QTemporaryDir zewnatrz;
    const QString folder = zewnatrz.path() + QStringLiteral("/zamkniety");
    const QString plan = folder + QStringLiteral("/przyklad.pln");
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(QFile::copy(QStringLiteral(TABULON_PRZYKLAD), plan));
    ASSERT_EQ(chmod(QFile::encodeName(plan).constData(), 0444), 0);
    ASSERT_EQ(chmod(QFile::encodeName(folder).constData(), 0555), 0);
    const TStempel przed = Stempel(plan);
    const QString pdf = zewnatrz.path() + QStringLiteral("/wydruk.pdf");

    {
        TStanowiskoPrzegladarki s({plan});
        // the marker of "newer": everything under the user's folder after it
        const QString znacznik = s.Folder.path() + QStringLiteral("/dom/.znacznik");
        {
            QFile f(znacznik);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
        const timespec odTego = Stempel(znacznik).czas;
        QThread::msleep(20);

        auto& menu = s.Menu();
        menu.show();
        ASSERT_TRUE(ZarejestrowaneBledy().empty());
        ASSERT_EQ(menu.TekstStatusu(), plan);
        // browsing
        for (int y = 0; y < menu.CellEdi1->Ily(); y += 3)
            menu.UstawKursor(y % menu.CellEdi1->Ilx(), y);
        menu.Akcja(TPolecenieVmenu::Skondensowana)->trigger();
        menu.Akcja(TPolecenieVmenu::PrzedmKolor)->trigger();
        menu.CellEdi1->repaint();
        // printing to PDF through the print dialog
        menu.Drukarka().setOutputFormat(QPrinter::PdfFormat);
        s.Okna->Druk->PlikPdf = [pdf](const QString&) { return pdf; };
        menu.Drukarka().setOutputFileName(QString());
        s.Okna->Druk->Przygotuj(*menu.CellEdi1, QStringLiteral("Orsam"));
        ASSERT_TRUE(s.Okna->Druk->DrukujStrony());
        s.Okna->Druk->close();
        menu.close();
        EXPECT_TRUE(ZarejestrowaneBledy().empty());

        QStringList nowsze;
        QDirIterator it(s.Folder.path() + QStringLiteral("/dom"), QDir::Files | QDir::Hidden,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString f = it.next();
            if (Nowszy(Stempel(f).czas, odTego))
                nowsze << f;
        }
        EXPECT_EQ(nowsze, QStringList{s.Konfiguracja()});
    }
    EXPECT_GT(QFileInfo(pdf).size(), 0);
    const TStempel po = Stempel(plan);
    EXPECT_EQ(po.bajty, przed.bajty);
    EXPECT_EQ(po.czas.tv_sec, przed.czas.tv_sec);
    EXPECT_EQ(po.czas.tv_nsec, przed.czas.tv_nsec);
    chmod(QFile::encodeName(folder).constData(), 0755);
}
