// The grid model's clipboard: the private stream, clipboard text and the text file.

#include "controls/core/celledimodel.h"
#include "controls/core/celledimodel_wewn.h"
#include "model/cp1250.h"
#include "model/pliki.h"

#include <algorithm>

namespace Celledi {

using namespace wewn;

namespace {

// The grid's own text clipboard when no system clipboard is installed.
class TSchowekWlasny : public ISchowekSystemowy {
public:
    // The clipboard counts as having text only when the stored string is not empty.
    bool MaTekst() const override { return !tekst_.isEmpty(); }
    QString Tekst() const override { return tekst_; }
    void UstawTekst(const QString& t) override { tekst_ = t; }

private:
    QString tekst_;
};

}  // namespace

// ---- Private stream ----------------------------------------------------------

TStrumienOdczytu& TPamiecSchowka::Odczyt()
{
    // The reader is made on first use over the data written so far, and kept until Wyczysc or
    // WklejStrumien replaces it.
    if (!odczyt_)
        odczyt_ = std::make_unique<TStrumienOdczytu>(zapis_.Dane());
    return *odczyt_;
}

void TPamiecSchowka::Wyczysc()
{
    // The writer, reader and record offsets are cleared together, so offsets never point into
    // earlier data.
    zapis_ = TStrumienZapisu{};
    odczyt_.reset();
    rekordy_.clear();
}

// ---- Clipboard -----------------------------------------------------------------------------

ISchowekSystemowy* TCellEdiModel::SchowekSystemowy()
{
    // An installed clipboard wins. Otherwise the private one is made on first use and reused
    // afterwards.
    if (schowek_)
        return schowek_;
    if (!schowekWlasny_)
        schowekWlasny_ = std::make_unique<TSchowekWlasny>();
    return schowekWlasny_.get();
}

std::string TCellEdiModel::oczka_to_txt(bool zaznaczenie, int x1, int y1, int x2, int y2)
{
    if (zaznaczenie) {
        // The selection becomes a half-open range of data indices. Left 2 to Right 4 gives x1 = 1
        // and x2 = 4, which covers data columns 1, 2 and 3.
        x1 = sel_.Left - 1;
        y1 = sel_.Top - 1;
        x2 = sel_.Right;
        y2 = sel_.Bottom;
    } else {
        // An end outside 1..Ilx() means the whole width. Starts below 0 become 0.
        if (x2 < 1 || x2 > Ilx())
            x2 = Ilx();
        if (y2 < 1 || y2 > Ily())
            y2 = Ily();
        x1 = std::max(0, x1);
        y1 = std::max(0, y1);
    }
    std::string wynik;
    // An empty or inverted range gives an empty string.
    if (x1 >= x2 || y1 >= y2)
        return wynik;
    const std::size_t komorek = static_cast<std::size_t>(x2 - x1) * static_cast<std::size_t>(y2 - y1);
    wynik.reserve(komorek * 4 + static_cast<std::size_t>(y2 - y1) * 2);
    std::string txt;
    for (int y = y1; y < y2; ++y) {
        for (int x = x1; x < x2; ++x) {
            txt.clear();
            if (OnOczkoToClipboard)
                OnOczkoToClipboard(this, x, y, txt, nullptr);
            // CR LF and a lone CR become LF.
            std::string t;
            t.reserve(txt.size());
            for (std::size_t k = 0; k < txt.size(); ++k) {
                if (txt[k] == '\r') {
                    t.push_back('\n');
                    if (k + 1 < txt.size() && txt[k + 1] == '\n')
                        ++k;
                } else {
                    t.push_back(txt[k]);
                }
            }
            // In spreadsheet style, only cells containing a line break are quoted.
            if (SchowekExcelStyl && t.find('\n') != std::string::npos) {
                wynik.push_back('"');
                for (char c : t) {
                    if (c == '"')
                        wynik.push_back('"');  // a spreadsheet reads "" as one quote
                    wynik.push_back(c);
                }
                wynik.push_back('"');
            } else {
                wynik += t;
            }
            // Each cell is followed by a tab. Since each row has at least one cell, the last tab
            // is swapped for CR LF.
            wynik.push_back('\t');
        }
        wynik.pop_back();
        wynik += "\r\n";
    }
    return wynik;
}

// Returns false when there is no cell handler, or when the write throws.
bool TCellEdiModel::to_txt_file(const QString& nazwa, int x1, int y1, int x2, int y2)
{
    if (!OnOczkoToClipboard)
        return false;
    try {
        ZapiszPlikBezpiecznie(nazwa, oczka_to_txt(false, x1, y1, x2, y2));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Splits tab- and line-separated text into cells and calls oddaj with column i, row j for each.
// Characters are turned into CP1250 bytes, with '?' where no mapping exists.
void RozbierzTekstSchowka(const QString& tekst, bool excelStyl,
                          const std::function<void(int i, int j, std::string& txt)>& oddaj)
{
    std::string komorka;
    int i = 0, j = 0;
    bool wCudzyslowie = false;
    bool poczatek = true;  // nothing of the current cell read yet
    const qsizetype n = tekst.size();
    auto dodaj = [&](qsizetype& k) {
        const QChar c = tekst[k];
        char32_t kod = c.unicode();
        // A surrogate pair is joined into one code point before conversion.
        if (c.isHighSurrogate() && k + 1 < n && tekst[k + 1].isLowSurrogate()) {
            kod = QChar::surrogateToUcs4(c, tekst[k + 1]);
            ++k;
        }
        const int b = UnicodeNaCp1250(kod);
        komorka.push_back(b < 0 ? '?' : static_cast<char>(b));
        poczatek = false;
    };
    auto oddajKomorke = [&]() {
        oddaj(i, j, komorka);
        komorka.clear();
        poczatek = true;
    };
    for (qsizetype k = 0; k < n; ++k) {
        const char16_t c = tekst[k].unicode();
        // Inside quotes, "" is a literal quote and a lone quote closes the cell. LF is stored as
        // CR LF, and CR is dropped.
        if (wCudzyslowie) {
            if (c == u'"') {
                if (k + 1 < n && tekst[k + 1] == QChar('"')) {
                    komorka.push_back('"');
                    ++k;
                } else {
                    wCudzyslowie = false;
                }
            } else if (c == u'\n') {
                komorka += "\r\n";
            } else if (c == u'\r') {
                // ignored
            } else {
                dodaj(k);
            }
            continue;
        }
        switch (c) {
        case u'\t':
            // A tab right before CR does not end a cell, so "a\tb\t\r\n" gives just two cells.
            if (k + 1 < n && tekst[k + 1] == QChar('\r'))
                break;  // a tab before the line break ends nothing
            oddajKomorke();
            ++i;
            break;
        case u'\n':
            oddajKomorke();
            i = 0;
            ++j;
            break;
        case u'\r': break;
        case u'"':
            if (!excelStyl)
                break;  // dropped
            // A quote opens quoting only as the cell's first character. Later quotes are kept
            // literally.
            if (poczatek) {
                wCudzyslowie = true;
                poczatek = false;
            } else {
                komorka.push_back('"');
            }
            break;
        default: dodaj(k); break;
        }
    }
    // The last cell counts even without a line break after it.
    if (!komorka.empty())
        oddajKomorke();
}

void TCellEdiModel::WklejTekst(const QString& tekst)
{
    if (!OnClipboardToOczko)
        return;
    // Cells are placed relative to the cursor, and those that land outside the data area are
    // skipped.
    const int x0 = Kurx(), y0 = Kury();
    RozbierzTekstSchowka(tekst, SchowekExcelStyl, [&](int i, int j, std::string& txt) {
        const long long x = static_cast<long long>(x0) + i;
        const long long y = static_cast<long long>(y0) + j;
        if (x < 0 || y < 0 || x >= Ilx() || y >= Ily())
            return;
        OnClipboardToOczko(this, static_cast<int>(x), static_cast<int>(y), txt, nullptr);
        OdswiezCell(static_cast<int>(x), static_cast<int>(y));
    });
}

void TCellEdiModel::WypelnijStrumien()
{
    strumien_.Wyczysc();
    std::string txt;
    try {
        for (int row = sel_.Top; row <= sel_.Bottom; ++row)
            for (int col = sel_.Left; col <= sel_.Right; ++col) {
                // Each record is its start offset in rekordy_, then the column and row relative to
                // the selection's corner, then whatever the handler writes.
                strumien_.rekordy_.push_back(strumien_.zapis_.Pozycja());
                strumien_.zapis_.PiszInt32(col - sel_.Left);
                strumien_.zapis_.PiszInt32(row - sel_.Top);
                txt.clear();
                OnOczkoToClipboard(this, col - 1, row - 1, txt, &strumien_);
            }
    } catch (const std::exception&) {
        // The stream keeps what was written before the failure.
    }
}

void TCellEdiModel::WklejStrumien()
{
    // A fresh reader replaces any earlier one, so reading starts over the whole written data.
    strumien_.odczyt_ = std::make_unique<TStrumienOdczytu>(strumien_.zapis_.Dane());
    TStrumienOdczytu& s = *strumien_.odczyt_;
    std::string txt;
    try {
        // Each record is found from where the copy put it, so a target that
        // is dropped (outside the grid) does not leave its payload unread.
        for (const std::int64_t poczatek : strumien_.rekordy_) {
            s.Ustaw(poczatek);
            const int dx = s.CzytajInt32();
            const int dy = s.CzytajInt32();
            // Records land relative to the current selection's corner. With dx 1 and Left 3, x is
            // 3 - 1 + 1 = 3.
            const long long x = static_cast<long long>(sel_.Left) - 1 + dx;
            const long long y = static_cast<long long>(sel_.Top) - 1 + dy;
            if (x < 0 || y < 0 || x >= Ilx() || y >= Ily())
                continue;
            txt.clear();
            OnClipboardToOczko(this, static_cast<int>(x), static_cast<int>(y), txt, &strumien_);
            OdswiezCell(static_cast<int>(x), static_cast<int>(y));
        }
    } catch (const std::exception&) {
        // A payload that cannot be read ends the paste.
    }
}

void TCellEdiModel::do_schowka()
{
    // Runs the same path as Ctrl+C, so the same handler conditions apply.
    std::uint16_t k = 'C';
    KlawiszWDol(k, ssCtrl);
}

void TCellEdiModel::ze_schowka()
{
    // Runs the same path as Ctrl+V.
    std::uint16_t k = 'V';
    KlawiszWDol(k, ssCtrl);
}

}  // namespace Celledi
