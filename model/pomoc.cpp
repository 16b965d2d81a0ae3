/*
 * Maps help contexts to the HTML pages of the help folder beside the running program, and builds
 * the page shown when a context has none. The lookup is a binary search over one static table, so
 * StronaPomocy relies on the order of that table. PlikPomocy joins a found entry's file name to a
 * folder and returns the path only when JestPlikiem accepts it. An empty result is the cue for
 * BrakStronyPomocy.
 */
#include "model/pomoc.h"

#include "model/pliki.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <iterator>

namespace {

// A folder name relative to the directory of the executable, not to the working directory;
// FolderPomocy joins the two.
constexpr char kNazwaFolderu[] = "help";

// Must stay strictly ascending by Kontekst with no duplicates: StronaPomocy searches it with
// std::lower_bound, and an entry out of order may never be found. Gaps are allowed; a context
// absent here, such as 2050, simply has no page.
constexpr TStronaPomocy kStrony[] = {
    {1, "index.html", "Plan Zajęć – spis treści"},
    {35, "nowy-plan.html", "Nowy plan w oparciu o istniejący"},
    {36, "ograniczenia.html", "Nałożenie ograniczeń z innego planu"},
    {40, "druk.html", "Drukowanie"},
    {60, "wyglad-tabeli.html", "Wygląd tabeli"},
    {70, "html.html", "Eksport do formatu HTML"},
    {80, "kalendarz.html", "Kalendarze"},
    {110, "dni.html", "Dni i godziny"},
    {120, "nauczyciele.html", "Nauczyciele"},
    {130, "grupy.html", "Grupy studenckie"},
    {140, "przedmioty.html", "Przedmioty"},
    {150, "zespoly.html", "Zespoły na wybranym przedmiocie"},
    {160, "sale.html", "Izby lekcyjne"},
    {170, "program.html", "Program nauczania"},
    {180, "sposob-realizacji.html", "Sposób realizacji przedmiotu"},
    {190, "przydzial.html", "Przydział Czynności"},
    {195, "podsumowanie.html", "Przydziały – podsumowanie"},
    {200, "wybierz.html", "Wybierz"},
    {300, "kontrola.html", "Kontrola danych"},
    {600, "plan.html", "Plan"},
    {615, "automat.html", "Automat"},
    {630, "wsad.html", "Wsad"},
    {640, "dogrywka.html", "Dogrywka – jakich przedmiotów brakuje?"},
    {645, "najlepsze.html", "Najlepsze propozycje w zaznaczonym obszarze"},
    {650, "warianty.html", "Lista wariantów i sale do wariantu"},
    {690, "word.html", "Eksport planów do Worda"},
    {700, "opcje.html", "Opcje"},
    {900, "mikroplany.html", "Mikroplany"},
    {910, "mikroprzydzial.html", "Mikroprzydział"},
    {920, "oczko.html", "Edycja jednego oczka"},
    {930, "wolne-sale.html", "Wolne sale"},
    {940, "zaawansowanie.html", "Zaawansowanie pracy"},
    {950, "plan-nauczycieli.html", "Plan nauczycieli"},
    {960, "plan-sal.html", "Plan izb lekcyjnych"},
    {970, "excel.html", "Eksport planu do Excela"},
    {980, "xml.html", "Eksport planu do pliku XML"},
    {1000, "retusz.html", "Retusz"},
    // the numbered messages, 2000 + 10 x code
    {2000, "komunikat-00.html", "Komunikat 0"},
    {2010, "komunikat-01.html", "Komunikat 1"},
    {2020, "komunikat-02.html", "Komunikat 2"},
    {2030, "komunikat-03.html", "Komunikat 3"},
    {2040, "komunikat-04.html", "Komunikat 4"},
    {2060, "komunikat-06.html", "Komunikat 6"},
    {2070, "komunikat-07.html", "Komunikat 7"},
    {2080, "komunikat-08.html", "Komunikat 8"},
    {2090, "komunikat-09.html", "Komunikat 9"},
    {2100, "komunikat-10.html", "Komunikat 10"},
    {2110, "komunikat-11.html", "Komunikat 11"},
    {2120, "komunikat-12.html", "Komunikat 12"},
    {2130, "komunikat-13.html", "Komunikat 13"},
    {2140, "komunikat-14.html", "Komunikat 14"},
    {2150, "komunikat-15.html", "Komunikat 15"},
    {2160, "komunikat-16.html", "Komunikat 16"},
    {2170, "komunikat-17.html", "Komunikat 17"},
    {2180, "komunikat-18.html", "Komunikat 18"},
    {2190, "komunikat-19.html", "Komunikat 19"},
    {2200, "komunikat-20.html", "Komunikat 20"},
    {2210, "komunikat-21.html", "Komunikat 21"},
    {2220, "komunikat-22.html", "Komunikat 22"},
    {2230, "komunikat-23.html", "Komunikat 23"},
    {2240, "komunikat-24.html", "Komunikat 24"},
    {2250, "komunikat-25.html", "Komunikat 25"},
    {2260, "komunikat-26.html", "Komunikat 26"},
    {2270, "komunikat-27.html", "Komunikat 27"},
    {2280, "komunikat-28.html", "Komunikat 28"},
    {2290, "komunikat-29.html", "Komunikat 29"},
    {2300, "komunikat-30.html", "Komunikat 30"},
    {2310, "komunikat-31.html", "Komunikat 31"},
    {2320, "komunikat-32.html", "Komunikat 32"},
    {2330, "komunikat-33.html", "Komunikat 33"},
    {2340, "komunikat-34.html", "Komunikat 34"},
    {2360, "komunikat-36.html", "Komunikat 36"},
};

}  // namespace

// A view of the whole static array; the pointers handed out through it and by StronaPomocy stay
// valid for the whole run.
std::span<const TStronaPomocy> StronyPomocy() { return kStrony; }

const TStronaPomocy* StronaPomocy(int kontekst)
{
    // Finds the first entry whose context is not below the one asked for; for 37 that is the entry
    // of 40, whose context differs, so the result is nullptr.
    const auto it = std::lower_bound(std::begin(kStrony), std::end(kStrony), kontekst,
                                     [](const TStronaPomocy& s, int k) { return s.Kontekst < k; });
    return it != std::end(kStrony) && it->Kontekst == kontekst ? &*it : nullptr;
}

QString FolderPomocy()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QString::fromLatin1(kNazwaFolderu));
}

QString PlikPomocy(int kontekst, const QString& folder)
{
    const TStronaPomocy* s = StronaPomocy(kontekst);
    if (!s)
        return {};
    // The table's file names are UTF-8; an empty folder argument means the folder beside the
    // program.
    const QString plik = QDir(folder.isEmpty() ? FolderPomocy() : folder).filePath(QString::fromUtf8(s->Plik));
    // A context that has a table entry but whose file is missing gives the same empty result as an
    // unknown context.
    return JestPlikiem(plik) ? plik : QString();
}

QString BrakStronyPomocy(int kontekst)
{
    // %1 becomes the context number, so the message names the exact context, e.g. 2050.
    return QStringLiteral("<html><body><h1>Brak strony pomocy</h1><p>Dla tego miejsca programu (kontekst pomocy "
                          "%1) nie ma strony pomocy. Spis wszystkich stron otwiera polecenie "
                          "„Rozkład - pomoc” w menu „Pomoc”.</p></body></html>")
        .arg(kontekst);
}
