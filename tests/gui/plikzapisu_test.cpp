// The save-file question: a bare name gets the default suffix before the
// dialog checks it, so an existing NAME.suffix is never replaced unasked;
// the print dialog's PDF file is asked the same way.

#include "gui/fdruk.h"
#include "gui/plikzapisu.h"
#include "model/parametry.h"
#include "model/pliki.h"
#include "tests/publish_ui/dialogi.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QPrinter>
#include <QTemporaryDir>

namespace {

void Zapisz(const QString& plik, const QByteArray& tresc)
{
    QFile f(plik);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(tresc);
}

QByteArray Czytaj(const QString& plik)
{
    QFile f(plik);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

TEST(PlikDoZapisu, ABareNameOfAnExistingFileAsksBeforeReplacingIt)
{
    struct Przypadek {
        const char* filtr;
        const char* przyrostek;
    };
    const Przypadek przypadki[] = {
        {"Pliki XML (*.xml)", "xml"}, {"Pliki HTML (*.html)", "html"}, {"Pliki PDF (*.pdf)", "pdf"}};
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.przyrostek);
        QTemporaryDir folder;
        const QString istniejacy = folder.filePath(QStringLiteral("plan.") + QLatin1String(p.przyrostek));
        Zapisz(istniejacy, "stary");

        // No: nothing is chosen, the file stays
        auto nie = ZapiszGolaNazwa(folder.path(), QStringLiteral("plan"), QMessageBox::No);
        EXPECT_TRUE(PlikDoZapisu(nullptr, QStringLiteral("Zapis"), QLatin1String(p.filtr), QLatin1String(p.przyrostek))
                        .isEmpty());
        EXPECT_EQ(nie->Przyrostek, QLatin1String(p.przyrostek));
        EXPECT_TRUE(nie->Pytanie.contains(QStringLiteral("plan.") + QLatin1String(p.przyrostek)))
            << nie->Pytanie.toStdString();
        EXPECT_EQ(Czytaj(istniejacy), "stary");

        // Yes: that file is the answer
        auto tak = ZapiszGolaNazwa(folder.path(), QStringLiteral("plan"), QMessageBox::Yes);
        EXPECT_EQ(QDir::cleanPath(PlikDoZapisu(nullptr, QStringLiteral("Zapis"), QLatin1String(p.filtr),
                                               QLatin1String(p.przyrostek))),
                  QDir::cleanPath(istniejacy));
        EXPECT_FALSE(tak->Pytanie.isEmpty());

        // a new bare name gets the suffix and no question
        auto nowy = ZapiszGolaNazwa(folder.path(), QStringLiteral("nowy"), QMessageBox::No);
        EXPECT_EQ(QDir::cleanPath(PlikDoZapisu(nullptr, QStringLiteral("Zapis"), QLatin1String(p.filtr),
                                               QLatin1String(p.przyrostek))),
                  QDir::cleanPath(folder.filePath(QStringLiteral("nowy.") + QLatin1String(p.przyrostek))));
        EXPECT_TRUE(nowy->Pytanie.isEmpty());
    }
}

TEST(PlikDoZapisu, ThePrintDialogsPdfFileIsAskedTheSameWay)
{
    QTemporaryDir folder;
    const QString istniejacy = folder.filePath(QStringLiteral("Plan 1a-2b.pdf"));
    Zapisz(istniejacy, "stary");
    QPrinter drukarka;
    Tffdruk d(drukarka);
    auto nie = ZapiszGolaNazwa(folder.path(), QStringLiteral("Plan 1a-2b"), QMessageBox::No, &d);
    EXPECT_TRUE(d.PlikPdf(QStringLiteral("Plan 1a/2b")).isEmpty());
    EXPECT_EQ(nie->Przyrostek, QStringLiteral("pdf"));
    EXPECT_FALSE(nie->Pytanie.isEmpty());
    EXPECT_EQ(Czytaj(istniejacy), "stary");
}

// The PDF file's dialog starts where the plan file's dialog starts: in the
// Documents folder, or in the home folder where there is none (never in the
// working folder the program was started in).
TEST(PlikDoZapisu, ThePdfFileStartsInDocumentsOrElseInTheHomeFolder)
{
    QTemporaryDir dom;
    const QByteArray staryDom = qgetenv("HOME"), staryXdg = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", dom.path().toUtf8());
    // no user-dirs.dirs: the Documents folder is the home's "Documents"
    qputenv("XDG_CONFIG_HOME", dom.filePath(QStringLiteral(".config")).toUtf8());
    QPrinter drukarka;
    Tffdruk d(drukarka);
    const auto poczatek = [&] {
        auto folder = std::make_shared<QString>();
        NaModalnymOknie<QFileDialog>([folder](QFileDialog* f) {
            *folder = QDir::cleanPath(f->directory().absolutePath()) + QLatin1Char('|') + f->selectedFiles().value(0);
            f->reject();
        });
        EXPECT_TRUE(d.PlikPdf(QStringLiteral("Plan 1a/2b")).isEmpty());
        return *folder;
    };
    // the folder shown | the file proposed
    const std::string domFolder = QDir::cleanPath(dom.path()).toStdString();
    EXPECT_EQ(poczatek().toStdString(), domFolder + "|" + domFolder + "/Plan 1a-2b.pdf");
    ASSERT_TRUE(QDir(dom.path()).mkdir(QStringLiteral("Documents")));
    EXPECT_EQ(poczatek().toStdString(), domFolder + "/Documents|" + domFolder + "/Documents/Plan 1a-2b.pdf");
    // the plan file's folder by the same rule
    EXPECT_EQ(FolderDokumentowUzytkownika().toStdString(), domFolder + "/Documents");
    qputenv("HOME", staryDom);
    if (staryXdg.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", staryXdg);
}
