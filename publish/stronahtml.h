#pragma once
// Any grid as HTML: the grid's owner is asked for every cell exactly as the
// grid asks when it paints, so a page shows the texts, line breaks and
// background colours of the window it came from. Two forms: a whole page
// (written to a file) and a table with the texts around it, appended to a
// page that a caller is assembling (the publication of all plans in one
// file).
//
// The writer's settings are one object that the dialog "Tworzenie strony
// internetowej" shows and every caller fills before writing, so the dialog
// opens with the values of the last run, whoever made it.
//
// Output is 8-bit text in the chosen encoding, lines ending in CR LF; the
// page ends with "</html>" and no line end. Texts typed by the user (the
// introduction, the texts before and after the table) are HTML and are
// only recoded; everything else (the title, cell texts) is also escaped.

#include "model/tekstoczka.h"
#include "publish/zapisplik.h"

#include <QString>

#include <string>
#include <string_view>

class QDate;

namespace Celledi {
class TCellEdiModel;
}

namespace Publikacja {

inline constexpr TColor kNiebieskiNieba = 0x00F0CAA6;  // the class library's sky blue
inline constexpr TColor kBialy = 0x00FFFFFF;
inline constexpr int kMinRozmiaruCzcionki = 1;
inline constexpr int kMaksRozmiaruCzcionki = 200;
inline constexpr int kMaksMarginesu = 50;
inline constexpr int kKodowanWindows = 2;  // the "Windows" choice: Windows-1250 unchanged

// The controls of the writer's dialog. Texts are Windows-1250 with CR LF
// line breaks.
struct TUstawieniaHtml {
    TUstawieniaHtml();

    std::string Tytul;                     // "Tytuł"
    std::string Wstep;                     // "Wstęp", HTML
    TColor KolorStrony = kNiebieskiNieba;  // "Kolor"
    TColor KolorCzcionki = kBialy;         // "Kolor czcionki"
    int RozmiarCzcionki = 14;              // "Rozmiar czcionki", 1..200
    int Kodowanie = 0;                     // 0 ISO-8859-2, 1 UTF-8, 2 Windows-1250
    std::string Przed;                     // "Przed:", HTML
    bool Krata = true;                     // "Pokazuj kratę tabeli"
    bool StalyRozmiar = true;              // "Wymuszaj rozmiar kraty (...)"
    int Margines = 1;                      // "Mikromarginesy w oczkach", 0..50
    std::string Po;                        // "Po:", HTML

    // Every number inside its control's range (a damaged plan file or a
    // caller may bring anything).
    void Ogranicz();
    bool operator==(const TUstawieniaHtml&) const = default;
};

// "Data publikacji: " + the date in the system's short format + "<br>", the
// text before the table that the dialogs start with (Windows-1250).
std::string TekstDatyPublikacji(const QDate& dzis);

// The charset of the content-type line: "iso-8859-2", "utf-8", "Windows-1250".
const char* ZestawZnakow(int kodowanie);
// "<meta http-equiv="Content-Type" ...>" + CR LF.
std::string MetaKodowania(int kodowanie);

// The CSS font size of a page rule: the number with "px".
std::string RozmiarCss(int rozmiar);

// Text typed by the user as HTML: recoded only. Text shown as text
// (titles, names, cell texts): escaped, then recoded.
std::string Kod(int kodowanie, std::string cp1250);
std::string KodIZnaczniki(int kodowanie, std::string cp1250);

// The head of a main or index page up to "<style type="text/css">": the
// content type, language, description and the escaped title, then the
// body rule of the page's font and colours.
std::string GlowaStrony(int kodowanie, const std::string& tytul, int rozmiar, TColor tlo, TColor czcionka);
// The four link rules of a menu: "a:link", "a:visited", "a:active" in the
// link colour and "a:hover" in the active colour.
std::string RegulyLinkow(int rozmiar, TColor kolor, TColor aktywny);
// The five cell classes of the footer, "</style>", "</head>", "<body>".
std::string KoniecGlowy();
// The maker's footer table, "</body>" and the final "</html>".
std::string Stopka();

// The table rule of the grid's font, colour and alignment: "table {...}" or
// for the publication "table.oczko {... margin-top: 2px ...}".
std::string RegulaTabeli(const Celledi::TCellEdiModel& g, const TUstawieniaHtml& u, std::string_view selektor,
                         bool marginesGorny);

// The text before the table, the table and the text after it, appended to
// `cel`; `klasa` is the table's CSS class, empty for none.
void WstawTabele(std::string& cel, const Celledi::TCellEdiModel& g, const TUstawieniaHtml& u,
                 std::string_view klasa = {});

// The whole page of one grid.
std::string StronaHtml(const Celledi::TCellEdiModel& g, const TUstawieniaHtml& u);

// The page written whole to `plik`, or nothing changed and the failure named.
TWynikZapisu ZapiszStrone(const Celledi::TCellEdiModel& g, const TUstawieniaHtml& u, const QString& plik);

}  // namespace Publikacja
