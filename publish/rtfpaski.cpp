/*
 * Turns each entity's week into coloured running text. ZbudujPaskiObciazen walks the entities of
 * the chosen kind, and TPaski::Encja writes each one's name and then each shown day. For a day,
 * ZbudujDzien fills dzien_ with one TOczkoDnia per period from the builder, ZakresDnia trims the
 * empty periods at both ends, and Dzien writes what is left. TDokumentRtf collects text runs and
 * paragraph breaks, and Rtf() turns them into a document with a font table and a colour table.
 * Dzien reads whatever the last ZbudujDzien left in dzien_, so for each day the two must run in
 * that order.
 */
#include "publish/rtfpaski.h"

#include "model/blad.h"
#include "model/cp1250.h"
#include "model/model.h"
#include "model/pliki.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>

namespace {

// A slot number equal to this from NrGodziny leaves the cell empty, and the builder is not asked
// for it.
constexpr int kBrakMomentu = 10000;
const char* const kPlikRtf = "plany.rtf";

// ---- the text ----------------------------------------------------------------

// One cell of the day being written, built once and read by every step.
struct TOczkoDnia {
    // The sub-cell texts joined by ", ", with line breaks turned into spaces; it is empty whenever
    // Jest is false.
    QString Tekst;
    bool Jest = false;    // at least one sub-cell had text
    bool Retusz = false;  // the builder showed a retouch
};

// Holds only references, so the model, settings, builder and document must outlive it.
class TPaski {
public:
    TPaski(const TModel& m, const TUstawieniaRtf& u, const TBudowniczyOczka& b, TDokumentRtf& d)
        : m_(m), u_(u), b_(b), d_(d)
    {
    }

    void Encja(int e, const std::string& nazwa, const TDysp& dysp, int pierwszyDzien, int ostatniDzien);

private:
    TOczkoDnia TekstOczka(int e, int dzien, int godzina) const;
    void ZbudujDzien(int e, int dzien);
    bool ZakresDnia(int& pierwsza, int& koniec) const;
    QString Godzina(int dzien, int godzina) const;
    void Dzien(int dzien);

    const TModel& m_;
    const TUstawieniaRtf& u_;
    const TBudowniczyOczka& b_;
    TDokumentRtf& d_;
    // One cell per period of the day being written; ZbudujDzien refills it for each day.
    std::vector<TOczkoDnia> dzien_;
};

// Asks the builder for one period's cell and flattens its sub-cells into one line. For example,
// sub-cells "Mat", "" and "7a\nB" give "Mat, 7a B" with Jest set.
TOczkoDnia TPaski::TekstOczka(int e, int dzien, int godzina) const
{
    TOczkoDnia w;
    const int s = m_.Dni.NrGodziny(dzien, godzina);
    if (s == kBrakMomentu)
        return w;
    TTekstOczka a;
    // The retouch flag is kept even when no sub-cell has text.
    w.Retusz = b_(e, s, a);
    for (const TPodoczko& p : a.Podoczka) {
        if (p.Tekst.isEmpty())
            continue;
        QString t = p.Tekst;
        t.replace(QLatin1Char('\r'), QLatin1Char(' '));
        t.replace(QLatin1Char('\n'), QLatin1Char(' '));
        if (w.Jest)
            w.Tekst += QStringLiteral(", ");
        w.Tekst += t;
        w.Jest = true;
    }
    return w;
}

void TPaski::ZbudujDzien(int e, int dzien)
{
    const int n = m_.Dni.IleGodzinDnia(dzien);
    // assign resets every entry, so a shorter day keeps no cells from the previous day.
    dzien_.assign(static_cast<std::size_t>(n), {});
    for (int h = 0; h < n; ++h)
        dzien_[static_cast<std::size_t>(h)] = TekstOczka(e, dzien, h);
}

// Sets pierwsza to the first period with text and koniec to one past the last such period; returns
// false for a day without text, leaving koniec untouched. For example, Jest flags 0,1,0,1,0 give 1
// and 4.
bool TPaski::ZakresDnia(int& pierwsza, int& koniec) const
{
    const int n = static_cast<int>(dzien_.size());
    pierwsza = 0;
    while (pierwsza < n && !dzien_[static_cast<std::size_t>(pierwsza)].Jest)
        ++pierwsza;
    if (pierwsza == n)
        return false;
    koniec = n;
    // This cannot run below pierwsza, because that period has text.
    while (!dzien_[static_cast<std::size_t>(koniec - 1)].Jest)
        --koniec;
    return true;
}

// The period's label from the model, recoded from Windows-1250, followed by ": ".
QString TPaski::Godzina(int dzien, int godzina) const
{
    const auto& godziny = m_.Dni.Dni[static_cast<std::size_t>(dzien)].Godziny;
    return Cp1250NaQString(godziny[static_cast<std::size_t>(godzina)].Etykieta) + QStringLiteral(": ");
}

// Writes a day's description, then every period from the first busy one to the last. Busy periods
// go in brackets and gaps as "[Okienko]", separated by ", " and closed by ". ". With Nigdy none of
// the label branches fire.
void TPaski::Dzien(int dzien)
{
    int pierwsza = 0, koniec = 0;
    if (!ZakresDnia(pierwsza, koniec))
        return;
    d_.DopiszTekst(Cp1250NaQString(m_.Dni.OpisDnia(dzien, false)) + QStringLiteral(", "), u_.KolorDaty);
    // NaKtoraDoSzkoly labels only the first busy period.
    if (u_.PokazujGodziny == TGodzinyRtf::NaKtoraDoSzkoly)
        d_.DopiszTekst(Godzina(dzien, pierwsza), u_.KolorCzasu);
    for (int j = pierwsza; j < koniec; ++j) {
        const TOczkoDnia& o = dzien_[static_cast<std::size_t>(j)];
        // A run starts at the first busy period and wherever the text changes
        // (a gap's empty text counts as a text).
        const bool nowyCiag = j == pierwsza || o.Tekst != dzien_[static_cast<std::size_t>(j - 1)].Tekst;
        // With PrzyZmianieCiagu and texts A, A, gap, B, labels go before the first, third and
        // fourth periods, because the gap's empty text also counts as a change.
        if (u_.PokazujGodziny == TGodzinyRtf::Zawsze ||
            (u_.PokazujGodziny == TGodzinyRtf::PrzyZmianieCiagu && nowyCiag))
            d_.DopiszTekst(Godzina(dzien, j), u_.KolorCzasu);
        if (o.Jest)
            d_.DopiszTekst(QStringLiteral("[") + o.Tekst + QStringLiteral("]"),
                           o.Retusz ? u_.KolorRetuszu : u_.Czcionka.Kolor);
        else
            d_.DopiszTekst(QStringLiteral("[Okienko]"), u_.KolorOkienka);
        d_.DopiszTekst(j < koniec - 1 ? QStringLiteral(", ") : QStringLiteral(". "), u_.Czcionka.Kolor);
    }
}

// When PomijajBezZajec is set, an entity for which ZajeteWDniach reports zero over the day range
// is skipped. Otherwise a break precedes the name and another follows the days, so consecutive
// entities are separated by an empty paragraph. A negative first day writes the name alone.
void TPaski::Encja(int e, const std::string& nazwa, const TDysp& dysp, int pierwszyDzien, int ostatniDzien)
{
    int wpisy = 0;
    if (u_.PomijajBezZajec && dysp.ZajeteWDniach(m_.Dni, pierwszyDzien, ostatniDzien, wpisy) == 0)
        return;
    d_.NowaLinia();
    d_.DopiszTekst(Cp1250NaQString(nazwa), u_.KolorNazwy);
    d_.NowaLinia();
    if (pierwszyDzien >= 0)
        for (int dzien = pierwszyDzien; dzien <= ostatniDzien && dzien < m_.Dni.IleDni(); ++dzien) {
            ZbudujDzien(e, dzien);
            Dzien(dzien);
        }
    d_.NowaLinia();
}

// ---- the markup -----------------------------------------------------------------

constexpr int kPolpunktow = 2;
constexpr char16_t kPierwszyNieAscii = 0x80;

// Appends text as RTF. Backslash and braces are escaped, a tab becomes \tab, other control
// characters become spaces and ASCII is copied as is; for example "a{b" becomes "a\{b".
void DopiszRtf(std::string& out, const QString& tekst)
{
    for (const QChar qc : tekst) {
        const char16_t c = qc.unicode();
        if (c == u'\\' || c == u'{' || c == u'}') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c == u'\t') {
            out += "\\tab ";
        } else if (c < 0x20) {
            out += ' ';
        } else if (c < kPierwszyNieAscii) {
            out += static_cast<char>(c);
        } else {
            // Unicode for every reader that knows it, the code page's byte
            // for the rest.
            out += "\\u" + std::to_string(static_cast<std::int16_t>(c));
            const int b = UnicodeNaCp1250(c);
            if (b >= 0) {
                static const char kHex[] = "0123456789abcdef";
                out += "\\'";
                out += kHex[(b >> 4) & 0xF];
                out += kHex[b & 0xF];
            } else {
                out += '?';
            }
        }
    }
}

// TColor keeps red in the low byte, then green, then blue. For example, 0x00008080 gives
// \red128\green128\blue0;.
std::string KolorRtf(TColor k)
{
    return "\\red" + std::to_string(k & 0xFF) + "\\green" + std::to_string((k >> 8) & 0xFF) + "\\blue" +
           std::to_string((k >> 16) & 0xFF) + ";";
}

}  // namespace

TDokumentRtf::TDokumentRtf(TCzcionkaRtf czcionka) : czcionka_(std::move(czcionka)) {}

// Extends the last run when it has the same colour and is not a break, so the document holds one
// run per change of colour. The colour is compared unmasked here.
void TDokumentRtf::DopiszTekst(const QString& tekst, TColor kolor)
{
    if (tekst.isEmpty())
        return;
    if (!kawalki_.empty() && !kawalki_.back().NowaLinia && kawalki_.back().Kolor == kolor) {
        kawalki_.back().Tekst += tekst;
        return;
    }
    kawalki_.push_back({tekst, kolor, false});
}

// A break carries the font colour, but Rtf() gives it no \cf.
void TDokumentRtf::NowaLinia() { kawalki_.push_back({QString(), czcionka_.Kolor, true}); }

QString TDokumentRtf::TekstZwykly() const
{
    QString t;
    for (const TKawalek& k : kawalki_)
        t += k.NowaLinia ? QStringLiteral("\n") : k.Tekst;
    return t;
}

// The colour table lists the font colour first, then every new run colour in order of first use,
// all masked to 24 bits. Indexes start at 1 because \colortbl opens with an empty entry. For
// example, font black with runs in blue, black and green gives \cf2, \cf1 and \cf3.
std::string TDokumentRtf::Rtf() const
{
    std::vector<TColor> kolory{czcionka_.Kolor & 0xFFFFFF};
    for (const TKawalek& k : kawalki_)
        if (!k.NowaLinia && std::find(kolory.begin(), kolory.end(), k.Kolor & 0xFFFFFF) == kolory.end())
            kolory.push_back(k.Kolor & 0xFFFFFF);
    auto indeks = [&](TColor k) {
        return 1 + (std::find(kolory.begin(), kolory.end(), k & 0xFFFFFF) - kolory.begin());
    };

    // Code page 1250 and charset 238 match the Windows-1250 fallback bytes that DopiszRtf writes.
    std::string out = "{\\rtf1\\ansi\\ansicpg1250\\deff0\\uc1{\\fonttbl{\\f0\\fnil\\fcharset238 ";
    QString nazwa = czcionka_.Nazwa;
    // A semicolon would end the font table entry early, so it is removed; an empty name falls back
    // to Arial.
    nazwa.remove(QLatin1Char(';'));
    DopiszRtf(out, nazwa.isEmpty() ? QStringLiteral("Arial") : nazwa);
    out += ";}}\r\n{\\colortbl;";
    for (TColor k : kolory)
        out += KolorRtf(k);
    // \fs counts half-points, so 10 pt gives \fs20; a size below 1 is written as 1.
    out += "}\r\n\\viewkind4\\pard\\plain\\f0\\fs" + std::to_string(std::max(1, czcionka_.Rozmiar) * kPolpunktow);
    if (czcionka_.Pogrubiona)
        out += "\\b";
    if (czcionka_.Kursywa)
        out += "\\i";
    if (czcionka_.Podkreslona)
        out += "\\ul";
    // Colour 1 is current from here on, and biezacy tracks the current colour so that \cf is
    // written only when it changes.
    out += "\\cf1 ";
    std::size_t biezacy = 1;
    for (const TKawalek& k : kawalki_) {
        if (k.NowaLinia) {
            out += "\\par\r\n";
            continue;
        }
        const std::size_t i = static_cast<std::size_t>(indeks(k.Kolor));
        if (i != biezacy) {
            out += "\\cf" + std::to_string(i) + " ";
            biezacy = i;
        }
        DopiszRtf(out, k.Tekst);
    }
    out += "}";
    return out;
}

// The shown range runs from the first to the last visible day, each mapped through
// DzienZGodzinami. Groups pass their Przedmioty as the busy list; rooms and teachers pass Dysp.
TDokumentRtf ZbudujPaskiObciazen(const TModel& m, const TUstawieniaRtf& u, const TBudowniczyOczka& budowniczy)
{
    KlepsydrKursor klepsydra;
    TDokumentRtf d(u.Czcionka);
    TPaski paski(m, u, budowniczy, d);
    const int pierwszy = m.Dni.DzienZGodzinami(m.Dni.PierwszyWidocznyDzien, false);
    const int ostatni = m.Dni.DzienZGodzinami(m.Dni.OstatniWidocznyDzien, false);
    switch (u.PlanyDla) {
    case kRtfGrupy:
        for (int g = 0; g < m.Oddzialy.Ile(); ++g)
            paski.Encja(g, m.Oddzialy[g].Nazwa, m.Oddzialy[g].Przedmioty, pierwszy, ostatni);
        break;
    case kRtfSale:
        for (int r = 0; r < m.Sale.Ile(); ++r)
            paski.Encja(r, m.Sale[r].Nazwa, m.Sale[r].Dysp, pierwszy, ostatni);
        break;
    default:
        for (int t = 0; t < m.Nauczyciele.Ile(); ++t)
            paski.Encja(t, m.Nauczyciele[t].Opis(ImiePrzedNazwiskiem(m)), m.Nauczyciele[t].Dysp, pierwszy, ostatni);
        break;
    }
    return d;
}

// An absolute plan path gives its own folder through FolderPliku. A relative one is resolved by
// QFileInfo against the current directory. Without a plan file, the file goes to Documents, or to
// the home folder when Qt reports no Documents location.
QString SciezkaPlanyRtf(const QString& plikPlanu)
{
    const QString nazwa = QString::fromLatin1(kPlikRtf);
    // the plan's folder as its name spells it, bytes that are not UTF-8 included
    if (QDir::isAbsolutePath(plikPlanu))
        return PlikWFolderze(FolderPliku(plikPlanu), nazwa);
    if (!plikPlanu.isEmpty())
        return QFileInfo(plikPlanu).absoluteDir().filePath(nazwa);
    QString dokumenty = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (dokumenty.isEmpty())
        dokumenty = QDir::homePath();
    return PlikWFolderze(dokumenty, nazwa);
}

// The document's Rtf() text, handed to ZapiszPlik.
TWynikZapisu ZapiszRtf(const TDokumentRtf& d, const QString& plik) { return ZapiszPlik(plik, d.Rtf()); }
