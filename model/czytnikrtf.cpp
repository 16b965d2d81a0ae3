/*
 * Parses RTF bytes in one forward pass into paragraphs of formatted runs. TCzytnik walks the input
 * with p_, saving the group state TStan on every '{' and restoring it on '}'. Closing the
 * outermost group finishes the document, and nothing after it is read. Control words change the
 * state, text goes through Tekst into the last paragraph, and colour-table entries are stored into
 * Kolory as each one closes. CzytajRtf empties the document whenever the reader refuses the input.
 */
#include "model/czytnikrtf.h"

#include "model/cp1250.h"

#include <cctype>
#include <string>

namespace {

// Control words past this length are not RTF; a parameter has at most ten digits.
constexpr std::size_t kMaksSlowa = 32;
constexpr int kMaksCyfr = 10;
// Nesting deeper than this refuses the document instead of growing the saved-state stack without
// bound.
constexpr int kMaksGlebokosc = 1000;

struct TStan {
    bool pogrubiony = false, kursywa = false, podkreslony = false;
    int kolor = 0, rozmiar = 0;
    int uc = 1;           // fallback characters after \uN
    bool pomin = false;   // inside a destination that shows nothing
    bool kolory = false;  // inside \colortbl
};

class TCzytnik {
public:
    TCzytnik(std::string_view d, TTekstRtf& dok) : d_(d), dok_(dok) {}

    bool Czytaj()
    {
        // The opening '{' is still at p_ and is pushed as the document's own group. Inside the
        // document the stack therefore holds at least one state, and emptying it means the
        // document is closed.
        if (d_.substr(0, 5) != "{\\rtf")
            return false;
        // A paragraph exists before any text, so Tekst, NowyAkapit and Wyrownanie can always use
        // the last one.
        dok_.Akapity.emplace_back();
        while (p_ < d_.size()) {
            const char c = d_[p_];
            if (c == '{') {
                ++p_;
                if (stos_.size() >= kMaksGlebokosc)
                    return false;
                stos_.push_back(s_);
                continue;
            }
            if (c == '}') {
                ++p_;
                if (stos_.empty())
                    return false;
                s_ = stos_.back();
                stos_.pop_back();
                if (stos_.empty())
                    return Koniec();
                continue;
            }
            if (c == '\\') {
                if (!Sterowanie())
                    return false;
                continue;
            }
            ++p_;
            // Raw line breaks are only layout of the file; a paragraph comes from \par or from a
            // backslash before the break.
            if (c == '\r' || c == '\n')
                continue;
            // Inside the colour table, plain characters carry nothing except ';', which closes one
            // entry.
            if (s_.kolory) {
                if (c == ';')
                    ZakonczKolor();
                continue;
            }
            Bajt(c);
        }
        return false;  // the document's group was never closed
    }

private:
    // With "{\rtf1 a\par}", the \par opens an empty second paragraph, which is dropped here,
    // leaving the single paragraph "a".
    bool Koniec()
    {
        // a last paragraph without \par still counts when it holds text
        if (!dok_.Akapity.empty() && dok_.Akapity.back().Fragmenty.empty())
            dok_.Akapity.pop_back();
        return true;
    }

    void Tekst(const QString& t)
    {
        if (s_.pomin || s_.kolory || t.isEmpty())
            return;
        auto& f = dok_.Akapity.back().Fragmenty;
        // A new run starts only when some formatting differs from the last run's. So "a{\b b}c"
        // yields three runs, while adjacent text with equal formatting keeps extending one run.
        if (f.empty() || f.back().Pogrubiony != s_.pogrubiony || f.back().Kursywa != s_.kursywa ||
            f.back().Podkreslony != s_.podkreslony || f.back().Kolor != s_.kolor || f.back().Rozmiar != s_.rozmiar)
            f.push_back({QString(), s_.pogrubiony, s_.kursywa, s_.podkreslony, s_.kolor, s_.rozmiar});
        f.back().Tekst += t;
    }

    void Bajt(char c)
    {
        if (pominiecie_ > 0) {
            --pominiecie_;
            return;
        }
        // Every byte is taken as Windows-1250, whatever code page the document declares.
        Tekst(Cp1250NaQString(std::string_view(&c, 1)));
    }

    void ZakonczKolor()
    {
        // \red255\green0\blue0; stores 0x0000FF, and an entry with none of the three words, such
        // as a leading ';', stores -1. The components then reset for the next entry.
        dok_.Kolory.push_back(kolorMa_ ? static_cast<std::int64_t>(r_ | (g_ << 8) | (b_ << 16)) : -1);
        r_ = g_ = b_ = 0;
        kolorMa_ = false;
    }

    // A backslash at p_: a control symbol or a control word with its
    // optional parameter and the one space that ends it.
    bool Sterowanie()
    {
        ++p_;
        if (p_ >= d_.size())
            return false;
        const char c = d_[p_];
        if (!std::isalpha(static_cast<unsigned char>(c)))
            return Symbol(c);
        std::string slowo;
        while (p_ < d_.size() && std::isalpha(static_cast<unsigned char>(d_[p_]))) {
            // A control word longer than kMaksSlowa letters refuses the whole document.
            if (slowo.size() >= kMaksSlowa)
                return false;
            slowo.push_back(d_[p_++]);
        }
        bool maParametr = false;
        long long parametr = 0;
        bool ujemny = false;
        if (p_ < d_.size() && d_[p_] == '-') {
            ujemny = true;
            ++p_;
        }
        int cyfr = 0;
        while (p_ < d_.size() && std::isdigit(static_cast<unsigned char>(d_[p_]))) {
            // More than kMaksCyfr digits refuses the document; ten digits still fit the long long
            // accumulator.
            if (++cyfr > kMaksCyfr)
                return false;
            parametr = parametr * 10 + (d_[p_++] - '0');
            maParametr = true;
        }
        if (ujemny)
            parametr = -parametr;
        // Only a single space delimiter belongs to the control word; any other delimiter stays to
        // be read as text or as the next token.
        if (p_ < d_.size() && d_[p_] == ' ')
            ++p_;
        Slowo(slowo, maParametr, static_cast<int>(parametr));
        return true;
    }

    bool Symbol(char c)
    {
        ++p_;
        switch (c) {
        case '\'': {
            if (p_ + 2 > d_.size())
                return false;
            const std::string hex(d_.substr(p_, 2));
            p_ += 2;
            bool dobrze = false;
            // Non-hex characters after \' refuse the document rather than being shown.
            const int v = QString::fromLatin1(hex.c_str()).toInt(&dobrze, 16);
            if (!dobrze)
                return false;
            Bajt(static_cast<char>(v));
            return true;
        }
        case '*':
            // an optional destination: this reader knows none of them
            s_.pomin = true;
            return true;
        case '~': Tekst(QString(QChar(0x00A0))); return true;
        case '_': Tekst(QString(QChar(0x2011))); return true;
        case '-': return true;
        case '\r':
        case '\n': NowyAkapit(); return true;
        default:
            // \\, \{, \} and any other symbol stand for themselves
            Bajt(c);
            return true;
        }
    }

    // A new paragraph inherits the previous one's alignment; inside skipped destinations or the
    // colour table, no paragraph is opened.
    void NowyAkapit()
    {
        if (s_.pomin || s_.kolory)
            return;
        const int w = dok_.Akapity.back().Wyrownanie;
        dok_.Akapity.emplace_back();
        dok_.Akapity.back().Wyrownanie = w;
    }

    void Slowo(const std::string& w, bool maParametr, int v)
    {
        // A toggle with no parameter turns on and with 0 turns off: \b starts bold, \b0 stops it.
        const bool wlacz = !maParametr || v != 0;
        if (w == "par")
            NowyAkapit();
        else if (w == "line")
            Tekst(QString(QChar::LineSeparator));
        else if (w == "tab")
            Tekst(QStringLiteral("\t"));
        else if (w == "b")
            s_.pogrubiony = wlacz;
        else if (w == "i")
            s_.kursywa = wlacz;
        else if (w == "ul")
            s_.podkreslony = wlacz;
        else if (w == "ulnone")
            s_.podkreslony = false;
        else if (w == "cf")
            s_.kolor = maParametr ? v : 0;
        else if (w == "fs")
            s_.rozmiar = maParametr ? v : 0;
        else if (w == "plain") {
            s_.pogrubiony = s_.kursywa = s_.podkreslony = false;
            s_.kolor = s_.rozmiar = 0;
        } else if (w == "pard")
            Wyrownanie(0);
        else if (w == "ql")
            Wyrownanie(0);
        else if (w == "qc")
            Wyrownanie(1);
        else if (w == "qr")
            Wyrownanie(2);
        else if (w == "qj")
            Wyrownanie(3);
        else if (w == "uc")
            s_.uc = maParametr && v >= 0 ? v : 1;
        else if (w == "u")
            Unicode(v);
        else if (w == "colortbl")
            s_.kolory = true;
        else if (w == "red") {
            // Only the low eight bits of each component are kept, and any one of the three words
            // marks the entry as set.
            r_ = v & 0xFF;
            kolorMa_ = true;
        } else if (w == "green") {
            g_ = v & 0xFF;
            kolorMa_ = true;
        } else if (w == "blue") {
            b_ = v & 0xFF;
            kolorMa_ = true;
        } else if (w == "fonttbl" || w == "stylesheet" || w == "info" || w == "pict" || w == "header" ||
                   w == "footer" || w == "object" || w == "listtable" || w == "listoverridetable")
            s_.pomin = true;
        else if (w == "emdash")
            Tekst(QString(QChar(0x2014)));
        else if (w == "endash")
            Tekst(QString(QChar(0x2013)));
        else if (w == "bullet")
            Tekst(QString(QChar(0x2022)));
        else if (w == "lquote")
            Tekst(QString(QChar(0x2018)));
        else if (w == "rquote")
            Tekst(QString(QChar(0x2019)));
        else if (w == "ldblquote")
            Tekst(QString(QChar(0x201C)));
        else if (w == "rdblquote")
            Tekst(QString(QChar(0x201D)));
    }

    void Wyrownanie(int w)
    {
        if (!s_.pomin && !s_.kolory)
            dok_.Akapity.back().Wyrownanie = w;
    }

    void Unicode(int v)
    {
        // RTF writes code units above 32767 as negative numbers
        const char16_t z = static_cast<char16_t>(v < 0 ? v + 65536 : v);
        Tekst(QString(QChar(z)));
        // Set after the character is added, so Bajt drops the next s_.uc bytes, which are the
        // fallback text.
        pominiecie_ = s_.uc;
    }

    // A view only: the input must outlive the reader.
    std::string_view d_;
    TTekstRtf& dok_;
    std::size_t p_ = 0;
    TStan s_;
    std::vector<TStan> stos_;
    int pominiecie_ = 0;
    int r_ = 0, g_ = 0, b_ = 0;
    bool kolorMa_ = false;
};

}  // namespace

QString TAkapitRtf::Tekst() const
{
    QString t;
    for (const TFragmentRtf& f : Fragmenty)
        t += f.Tekst;
    return t;
}

QString TTekstRtf::Tekst() const
{
    QString t;
    for (const TAkapitRtf& a : Akapity)
        t += a.Tekst() + QLatin1Char('\n');
    return t;
}

bool CzytajRtf(std::string_view dane, TTekstRtf& dok)
{
    // Emptied first and again on failure, so a refused input never leaves part of a document
    // behind.
    dok = {};
    TCzytnik c(dane, dok);
    if (!c.Czytaj()) {
        dok = {};
        return false;
    }
    return true;
}
