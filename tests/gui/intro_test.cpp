// The guide text window: when it shows, what it shows, and the settings byte
// of its check box.

#include "controls/przycisk.h"
#include "gui/fintro.h"
#include "model/strumien.h"
#include "tests/support/modalne.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFile>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFragment>

namespace {

// Each test gets a temporary folder holding a two-paragraph RTF guide and a window whose modal
// showing is replaced by a counter, so nothing blocks and `pokazan` counts the showings.
struct Intro : ::testing::Test {
    QTemporaryDir folder;
    Tffintro okno;
    int pokazan = 0;
    QString plik;

    void SetUp() override
    {
        plik = folder.filePath("Tabulon.rtf");
        QFile f(plik);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("{\\rtf1\\ansi\\ansicpg1250{\\fonttbl{\\f0 Arial;}}\\pard\\b Plan zaj\\'ea\\'e6\\b0\\par "
                "Zacznij od menu \\b Dane\\b0 .\\par}");
        f.close();
        // Replacing the modal call keeps the test from waiting on a dialog and lets each test
        // check how often the window would have appeared.
        okno.PokazModalnie = [this] { ++pokazan; };
    }
    bool Pokaz(bool wymus, bool pierwszyRaz, const QString& nazwa = QString())
    {
        // The colour is passed with red in its low byte: 0x00FFE6E6 gives red E6, green E6 and
        // blue FF, which the guide test expects as the background. The fifth argument is true
        // here, which keeps the check box visible.
        return okno.PokazPlik(BezOkna(), 0, nazwa.isEmpty() ? plik : nazwa, wymus, true, pierwszyRaz, 0x00FFE6E6);
    }
};

}  // namespace

TEST_F(Intro, ShownOncePerRunAtTheStartAndAlwaysWhenAskedFor)
{
    EXPECT_TRUE(Pokaz(false, true));
    // The second start-of-run call returns false and leaves the count at 1, because the window was
    // already shown once in this run.
    EXPECT_FALSE(Pokaz(false, true));
    EXPECT_EQ(pokazan, 1);
    EXPECT_TRUE(Pokaz(true, false));
    EXPECT_EQ(pokazan, 2);
}

TEST_F(Intro, TheCheckBoxStopsTheShowingAtTheStartOnly)
{
    // With the box ticked, start-of-run calls show nothing, but a forced call still shows the
    // window.
    okno.UstawWiecejNiePokazuj(true);
    EXPECT_FALSE(Pokaz(false, true));
    EXPECT_FALSE(Pokaz(false, true));
    EXPECT_EQ(pokazan, 0);
    EXPECT_TRUE(Pokaz(true, false));
    EXPECT_EQ(pokazan, 1);
    EXPECT_TRUE(okno.CheckBox1->isVisibleTo(&okno));
}

TEST_F(Intro, AMissingOrDamagedFileShowsNothingAndSaysNothing)
{
    EXPECT_FALSE(Pokaz(true, false, folder.filePath("brak.rtf")));
    // Passing the folder itself as the file name must fail the same way as a missing file.
    EXPECT_FALSE(Pokaz(true, false, folder.path()));
    QFile f(folder.filePath("zly.rtf"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The RTF group is never closed, so the parse must fail without showing anything.
    f.write("{\\rtf1 bez ko\\'f1ca");
    f.close();
    EXPECT_FALSE(Pokaz(true, false, f.fileName()));
    EXPECT_EQ(pokazan, 0);
    // it was never shown: the start of the run still shows it
    EXPECT_TRUE(Pokaz(false, true));
}

TEST_F(Intro, TheGuideReadsAsTextWithItsBoldAndTheBackgroundAsked)
{
    ASSERT_TRUE(Pokaz(true, false));
    const QTextDocument* d = okno.Tekst->document();
    EXPECT_EQ(d->toPlainText(), QStringLiteral("Plan zajęć\nZacznij od menu Dane."));
    const QTextBlock b = d->findBlockByNumber(1);
    bool pogrubione = false;
    // The test walks the fragments of the second paragraph to find the one whose text is exactly
    // "Dane" and reads its weight.
    for (auto it = b.begin(); !it.atEnd(); ++it)
        if (it.fragment().text() == QStringLiteral("Dane"))
            pogrubione = it.fragment().charFormat().fontWeight() == QFont::Bold;
    EXPECT_TRUE(pogrubione);
    EXPECT_EQ(okno.Tekst->palette().color(QPalette::Base), QColor(0xE6, 0xE6, 0xFF));
    // white becomes a pale red
    okno.PokazPlik(BezOkna(), 0, plik, true, false, false, 0x00FFFFFF);
    EXPECT_EQ(okno.Tekst->palette().color(QPalette::Base), QColor(0xFF, 0xE6, 0xE6));
    // Passing false as the fifth argument hides the check box.
    EXPECT_FALSE(okno.CheckBox1->isVisibleTo(&okno));
}

TEST_F(Intro, TheButtonOpensTheAddressOfItsEntry)
{
    QString otwarty;
    // Replacing the opener records the address instead of launching anything, so the test can
    // compare it with the button's caption.
    okno.OtworzAdres = [&](const QString& a) { otwarty = a; };
    okno.PokazPlik(BezOkna(), 1, plik, true, true, false, 0);
    okno.Przycisk1->OnClick(okno.Przycisk1);
    EXPECT_FALSE(otwarty.isEmpty());
    EXPECT_EQ(otwarty, okno.Przycisk1->Napis());
}

TEST_F(Intro, TheSettingsByteRoundTripsAndAMissingByteChangesNothing)
{
    for (bool v : {true, false}) {
        okno.UstawWiecejNiePokazuj(v);
        TStrumienZapisu z;
        okno.zapisz(z);
        // The setting is saved as exactly one byte.
        ASSERT_EQ(z.Dane().size(), 1u);
        okno.UstawWiecejNiePokazuj(!v);
        TStrumienOdczytu s(z.Dane());
        okno.odczytaj(s);
        EXPECT_EQ(okno.WiecejNiePokazuj(), v);
        // An empty stream must leave the flag as it was rather than reset it.
        TStrumienOdczytu pusty{std::string()};
        okno.odczytaj(pusty);
        EXPECT_EQ(okno.WiecejNiePokazuj(), v);
    }
}

TEST(IntroPliki, TheShippedGuidesRead)
{
    for (const char* nazwa : {"Tabulon.rtf", "view.rtf"}) {
        // The shipped guides are found relative to the test data folder, so this test reads the
        // same files the program ships.
        QFile f(QStringLiteral(TABULON_TEST_DATA "/../../apps/przewodniki/") + QString::fromLatin1(nazwa));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << nazwa;
        const QByteArray d = f.readAll();
        TTekstRtf rtf;
        ASSERT_TRUE(CzytajRtf(std::string_view(d.constData(), static_cast<std::size_t>(d.size())), rtf)) << nazwa;
        EXPECT_TRUE(rtf.Tekst().contains(QStringLiteral("przewodnik"))) << nazwa;
        EXPECT_GT(rtf.Akapity.size(), 4u);
    }
}
