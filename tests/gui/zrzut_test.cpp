// Pictures of the shared dialogs on a real X server (Xvfb), kept in the
// build folder for a person to look at. Nothing is compared by pixels.

#include "controls/celledi.h"
#include "gui/fdruk.h"
#include "gui/fintro.h"
#include "gui/flistaa.h"
#include "gui/fopcje.h"
#include "gui/forsam.h"
#include "tests/support/modalne.h"
#include "tests/support/zdarzenia.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QGuiApplication>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Shows the widget and calls zdarzenia::Narysowane before grabbing it, makes the folder named by
// TABULON_ZRZUTY if it is missing, and requires the PNG save to succeed; hiding afterwards leaves
// only the next dialog on screen.
void Zapisz(QWidget& w, const char* nazwa)
{
    w.show();
    zdarzenia::Narysowane(&w);
    const QString folder = QStringLiteral(TABULON_ZRZUTY);
    QDir().mkpath(folder);
    EXPECT_TRUE(w.grab().toImage().save(folder + QLatin1Char('/') + QString::fromLatin1(nazwa)));
    w.hide();
}

}  // namespace

TEST(ZrzutDialogow, TheSharedDialogs)
{
    // Any platform other than xcb skips the test, so offscreen runs take no pictures.
    if (QGuiApplication::platformName() != QStringLiteral("xcb"))
        GTEST_SKIP() << "taken under Xvfb only";
    QTemporaryDir folder;
    Celledi::TCellEdi g;
    g.UstawIlx(6);
    g.UstawIly(30);
    // Each cell of the 6 × 30 grid shows "Zajęcia x/y", so the pictures have text in every cell.
    g.OnOczko = [](Celledi::TCellEdiModel*, int x, int y, TTekstOczka& a) {
        a.UstawTekst(0, QStringLiteral("Zajęcia %1/%2").arg(x).arg(y));
    };

    // The printer writes a PDF into the temporary folder, which is removed at the end of the test.
    QPrinter drukarka(QPrinter::HighResolution);
    drukarka.setOutputFormat(QPrinter::PdfFormat);
    drukarka.setOutputFileName(folder.filePath("x.pdf"));
    Tffdruk druk(drukarka);
    druk.Przygotuj(g, QStringLiteral("Orsam"));
    Zapisz(druk, "druk.png");

    Tffopcje opcje;
    opcje.Otworz(g, {.StaleKolumny = true, .StaleWiersze = true});
    Zapisz(opcje, "wyglad.png");
    // Zakoncz ends this opening of the appearance dialog before the next dialog is pictured.
    opcje.Zakoncz();

    TSesja sesja;
    // Three named classes are added to the session's model so the list dialog has rows to show.
    for (const char* n : {"Fizyka I rok", "Informatyka II rok", "Matematyka"}) {
        const int i = sesja.Model.Oddzialy.Ile();
        sesja.Model.Oddzialy.Dodaj(sesja.Model, i);
        sesja.Model.Oddzialy[i].Nazwa = n;
    }
    Tfflistaa lista(sesja);
    lista.NowaLista(kListaOddzialow, 0);
    for (int i = 0; i < 3; ++i)
        lista.DodajPozycje(i, i, i);
    ASSERT_TRUE(lista.Przygotuj());
    Zapisz(lista, "lista.png");

    Tffintro intro;
    // An empty PokazModalnie keeps PokazPlik from blocking; the ASSERT stops the test if the guide
    // file cannot be shown.
    intro.PokazModalnie = [] {};
    ASSERT_TRUE(intro.PokazPlik(BezOkna(), 0, QStringLiteral(TABULON_TEST_DATA "/../../apps/przewodniki/Tabulon.rtf"),
                                true, true, false, 0x00FFE6E6));
    intro.resize(1000, 700);
    Zapisz(intro, "przewodnik.png");

    Tfforsam orsam;
    Zapisz(orsam, "orsam.png");
}
