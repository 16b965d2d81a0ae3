/*
 * Writes a grid as HTML by calling the grid model's OnTopInfo, OnLeftInfo and OnOczko for each
 * cell. StronaHtml builds a whole page: the head from GlowaStrony, a table rule from RegulaTabeli,
 * the introduction, then WstawTabele. WstawTabele writes the texts around the table and one row
 * per grid row, each cell through Oczko. The link rules, KoniecGlowy and Stopka serve callers that
 * assemble their own pages from these pieces. StronaHtml and WstawTabele work on a copy clamped by
 * Ogranicz, so the caller's settings stay as they were.
 */
#include "publish/stronahtml.h"

#include "controls/core/celledimodel.h"
#include "model/cp1250.h"
#include "model/pomocnicze.h"

#include <QDate>
#include <QLocale>

#include <algorithm>

namespace Publikacja {

namespace {

// Every line of the output ends with CR LF.
constexpr const char* kKoniecLinii = "\r\n";
constexpr const char* kPusteOczko = "&nbsp";  // without the semicolon, as browsers have always taken it

// String literals in this file are UTF-8, while page texts are Windows-1250.
std::string Cp(const char* utf8) { return Utf8NaCp1250(utf8); }

// Maps 0 to left and 1 to center; any other value gives right.
const char* Wyrownanie(int just)
{
    switch (just) {
    case 0: return "left";
    case 1: return "center";
    default: return "right";
    }
}

// Which grid rows and columns are written: row 0 only when the owner
// names the columns, column 0 only when it names the rows.
int PierwszyWiersz(const Celledi::TCellEdiModel& g) { return g.OnTopInfo ? 0 : 1; }
int PierwszaKolumna(const Celledi::TCellEdiModel& g) { return g.OnLeftInfo ? 0 : 1; }

// The width of every column written together.
long long SzerokoscTabeli(const Celledi::TCellEdiModel& g)
{
    // The info column counts only when it is written. For example, an info width of 40 and columns
    // of 60 and 60 give 160.
    long long w = PierwszaKolumna(g) == 0 ? g.SzerInfo() : 0;
    for (int i = 0; i < g.Ilx(); ++i)
        w += g.SzerIo(i);
    return w;
}

// A cell text as the page shows it: escaped, recoded, its line breaks as
// "<br>" (a lone CR or LF breaks the line in the grid too).
void DopiszTekstOczka(std::string& cel, const QString& tekst, int kodowanie)
{
    // Escaping and recoding come first, then the breaks are replaced. CR LF counts as one break
    // and a lone CR or LF as one each, so "a\r\nb\nc" gives "a<br>b<br>c".
    std::string t = KodIZnaczniki(kodowanie, QStringNaCp1250(tekst));
    for (std::size_t i = 0; i < t.size(); ++i) {
        const char c = t[i];
        if (c == '\r' || c == '\n') {
            cel += "<br>";
            if (c == '\r' && i + 1 < t.size() && t[i + 1] == '\n')
                ++i;
        } else {
            cel += c;
        }
    }
}

// A text typed by the user before or after the table: written when it holds
// more than one character.
void TekstObokTabeli(std::string& cel, const std::string& tekst, int kodowanie)
{
    // An empty or one-character text is skipped; the default Po "<p>" is long enough to be
    // written.
    if (tekst.size() <= 1)
        return;
    cel += Kod(kodowanie, tekst);
    cel += "<br>";
    cel += kKoniecLinii;
}

// Header cells (row 0 or column 0) start from InfoKolor and body cells from OczkoKolor; cell (0,0)
// asks no callback. A cell's colour is its first sub-cell's colour, or the preset when it has
// none, and a background is written only when that colour differs from OczkoKolor.
void Oczko(std::string& cel, const Celledi::TCellEdiModel& g, const TUstawieniaHtml& u, int col, int row,
           bool szerokosci)
{
    const TColor preset = row == 0 || col == 0 ? g.InfoKolor() : g.OczkoKolor();
    TTekstOczka a(preset, 0, 0);
    // The callbacks count columns and rows from zero without the header, hence col - 1 and row -
    // 1.
    if (row == 0 && col > 0) {
        if (g.OnTopInfo)
            g.OnTopInfo(nullptr, col - 1, a);
    } else if (col == 0 && row > 0) {
        if (g.OnLeftInfo)
            g.OnLeftInfo(nullptr, row - 1, a);
    } else if (row > 0 && col > 0 && g.OnOczko) {
        g.OnOczko(nullptr, col - 1, row - 1, a);
    }

    const TColor k = a.Podoczka.empty() ? preset : a.Podoczka.front().Kolor;
    const bool kolor = k != g.OczkoKolor();
    if (szerokosci) {
        const int w = col == 0 ? g.SzerInfo() : g.SzerIo(col - 1);
        cel += "<td style=\"width:" + std::to_string(w) + "px";
        if (kolor)
            cel += "; background-color:" + KolorHtml(k).Tekst();
        cel += "\">";
    } else if (kolor) {
        cel += "<td style=\"background-color:" + KolorHtml(k).Tekst() + "\">";
    } else {
        cel += "<td>";
    }

    // Once some text is written, "<br>" goes before every further sub-cell, empty ones included;
    // "A", "", "B" gives "A<br><br>B".
    bool cos = false;
    for (const TPodoczko& p : a.Podoczka) {
        if (cos)
            cel += "<br>";
        if (!p.Tekst.isEmpty()) {
            DopiszTekstOczka(cel, p.Tekst, u.Kodowanie);
            cos = true;
        }
    }
    // A cell without text gets kPusteOczko, so it is never written empty.
    if (!cos)
        cel += kPusteOczko;
    cel += "</td>";
    cel += kKoniecLinii;
}

}  // namespace

// The default title and introduction are converted from UTF-8 literals to Windows-1250.
TUstawieniaHtml::TUstawieniaHtml()
    : Tytul(Cp("Tygodniowy plan lekcji")), Wstep(Cp("Oto nasz plan lekcji ...<p>")), Po("<p>")
{
}

// An out-of-range value goes to the nearest end; for example, Kodowanie 5 becomes 2, which is
// Windows-1250.
void TUstawieniaHtml::Ogranicz()
{
    RozmiarCzcionki = std::clamp(RozmiarCzcionki, kMinRozmiaruCzcionki, kMaksRozmiaruCzcionki);
    Kodowanie = std::clamp(Kodowanie, 0, kKodowanWindows);
    Margines = std::clamp(Margines, 0, kMaksMarginesu);
}

std::string TekstDatyPublikacji(const QDate& dzis)
{
    // The date follows the system locale's short format, recoded to Windows-1250.
    return Cp("Data publikacji: ") + QStringNaCp1250(QLocale::system().toString(dzis, QLocale::ShortFormat)) + "<br>";
}

// Any value other than the two named ones, kKodowanWindows included, gives Windows-1250.
const char* ZestawZnakow(int kodowanie)
{
    switch (kodowanie) {
    case kKodowanieIso88592: return "iso-8859-2";
    case kKodowanieUtf8: return "utf-8";
    default: return "Windows-1250";
    }
}

std::string MetaKodowania(int kodowanie)
{
    return std::string("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=") + ZestawZnakow(kodowanie) +
           "\">" + kKoniecLinii;
}

std::string RozmiarCss(int rozmiar) { return std::to_string(rozmiar) + "px"; }

// The argument is taken by value, and the copy is recoded in place.
std::string Kod(int kodowanie, std::string cp1250)
{
    KodujZnaki(kodowanie, cp1250);
    return cp1250;
}

std::string KodIZnaczniki(int kodowanie, std::string cp1250)
{
    KodujZnakiIZnaczniki(kodowanie, cp1250);
    return cp1250;
}

std::string GlowaStrony(int kodowanie, const std::string& tytul, int rozmiar, TColor tlo, TColor czcionka)
{
    std::string t = "<html><head>";
    t += kKoniecLinii;
    t += MetaKodowania(kodowanie);
    t += "<meta http-equiv=\"Content-Language\" content=\"pl\">";
    t += kKoniecLinii;
    t += "<meta name=\"Description\" content=\"Plan\">";
    t += kKoniecLinii;
    // The title is escaped as well as recoded, unlike the introduction.
    t += "<title>" + KodIZnaczniki(kodowanie, tytul) + "</title>" + kKoniecLinii;
    t += "<style type=\"text/css\">";
    t += kKoniecLinii;
    // The page font is sized in px, while RegulaTabeli sizes the table font in pt.
    t += "body {font:bold " + RozmiarCss(rozmiar) + " verdana,sans-serif;background-color:" + KolorHtml(tlo).Tekst() +
         ";color:" + KolorHtml(czcionka).Tekst() + "}" + kKoniecLinii;
    return t;
}

// Only a:hover takes the active colour.
std::string RegulyLinkow(int rozmiar, TColor kolor, TColor aktywny)
{
    std::string t;
    for (const char* selektor : {"a:link", "a:visited", "a:active", "a:hover"})
        t += std::string(selektor) + " {font:bold " + RozmiarCss(rozmiar) + " verdana,sans-serif;color:" +
             KolorHtml(std::string_view(selektor) == "a:hover" ? aktywny : kolor).Tekst() + "}" + kKoniecLinii;
    return t;
}

// Closes the style block that GlowaStrony opens; classes a1 to a5 are the ones Stopka's table
// uses.
std::string KoniecGlowy()
{
    std::string t;
    for (const char* l :
         {"td.a1 {background:#B060FF}", "td.a2 {background:#A050FF}", "td.a3 {background:#9040FF}",
          "td.a4 {background:#8030FF}", "td.a5 {padding:3pt;font-size:8pt}", "</style>", "</head>", "<body>"}) {
        t += l;
        t += kKoniecLinii;
    }
    return t;
}

// A four-row footer table with shaded cells a1 to a4 beside a text cell spanning all four rows,
// then "</body>" and "</html>" with no line end after it.
std::string Stopka()
{
    std::string t;
    for (const char* l :
         {"<table border=1 cols=2 width=\"100%\">",
          "<tr><td class=\"a1\" width=\"5%\"></td><td class=\"a5\" rowspan=4>Orsam Plany.<br></td></tr>",
          "<tr><td class=\"a2\"></td></tr>", "<tr><td class=\"a3\"></td></tr>",
          "<tr><td class=\"a4\"></td></tr></table>", "</body>"}) {
        t += l;
        t += kKoniecLinii;
    }
    t += "</html>";
    return t;
}

// With StalyRozmiar the table gets a fixed layout and the width from SzerokoscTabeli. The font
// takes the grid font's size in pt and its colour, and the alignment follows DefaultJust.
std::string RegulaTabeli(const Celledi::TCellEdiModel& g, const TUstawieniaHtml& u, std::string_view selektor,
                         bool marginesGorny)
{
    std::string t(selektor);
    t += " {";
    if (u.StalyRozmiar)
        t += "table-layout: fixed; width: " + std::to_string(SzerokoscTabeli(g)) + "px; ";
    t += "font:normal " + std::to_string(g.Font().rozmiar) + "pt verdana,sans-serif";
    t += "; color:" + KolorHtml(g.Font().kolor).Tekst();
    t += std::string("; text-align:") + Wyrownanie(g.DefaultJust());
    if (marginesGorny)
        t += "; margin-top: 2px";
    t += "; border: 1px solid black;}";
    t += kKoniecLinii;
    return t;
}

// Rows run from the first written row to Ily inclusive and columns likewise to Ilx, because row
// and column 0 are the headers. Widths are written only on the first written row, since a fixed
// table layout takes its column widths from there.
void WstawTabele(std::string& cel, const Celledi::TCellEdiModel& g, const TUstawieniaHtml& wejscie,
                 std::string_view klasa)
{
    TUstawieniaHtml u = wejscie;
    u.Ogranicz();
    TekstObokTabeli(cel, u.Przed, u.Kodowanie);
    cel += "<table ";
    if (!klasa.empty()) {
        cel += "class=\"";
        cel += klasa;
        cel += "\" ";
    }
    cel += "cellspacing=\"0\" cellpadding=\"" + std::to_string(u.Margines) + "\"";
    // rules=all draws lines between every cell; rules=none draws none.
    cel += u.Krata ? " rules=all>" : " rules=none>";
    cel += kKoniecLinii;

    const int pierwszy = PierwszyWiersz(g);
    const int pierwsza = PierwszaKolumna(g);
    for (int row = pierwszy; row <= g.Ily(); ++row) {
        cel += "<tr valign=top>";
        cel += kKoniecLinii;
        const bool szerokosci = u.StalyRozmiar && row == pierwszy;
        for (int col = pierwsza; col <= g.Ilx(); ++col)
            Oczko(cel, g, u, col, row, szerokosci);
        cel += "</tr>";
        cel += kKoniecLinii;
    }
    cel += "</table>";
    cel += kKoniecLinii;
    TekstObokTabeli(cel, u.Po, u.Kodowanie);
}

// Unlike the publication pages, it uses no link rules and no footer. Its own td rule keeps each
// text on one line and clips what overflows.
std::string StronaHtml(const Celledi::TCellEdiModel& g, const TUstawieniaHtml& wejscie)
{
    TUstawieniaHtml u = wejscie;
    u.Ogranicz();
    std::string t = GlowaStrony(u.Kodowanie, u.Tytul, u.RozmiarCzcionki, u.KolorStrony, u.KolorCzcionki);
    t += RegulaTabeli(g, u, "table", false);
    t += "td {overflow: hidden; white-space: nowrap}";
    t += kKoniecLinii;
    t += "</style>";
    t += kKoniecLinii;
    t += "</head>";
    t += kKoniecLinii;
    t += "<body>";
    t += kKoniecLinii;
    // The introduction is recoded only, then followed by "<br>".
    t += Kod(u.Kodowanie, u.Wstep) + "<br>" + kKoniecLinii;
    WstawTabele(t, g, u);
    t += "</body>";
    t += kKoniecLinii;
    t += "</html>";
    return t;
}

// The page from StronaHtml, handed to ZapiszPlik.
TWynikZapisu ZapiszStrone(const Celledi::TCellEdiModel& g, const TUstawieniaHtml& u, const QString& plik)
{
    return ZapiszPlik(plik, StronaHtml(g, u));
}

}  // namespace Publikacja
