#include "plan/stanokien.h"

#include "model/cp1250.h"
#include "model/opcje.h"
#include "plan/komponenty.h"

#include <algorithm>
#include <climits>
#include <concepts>
#include <type_traits>

namespace {

constexpr const char* kNazwyOkien[kBlokowOkien] = {
    "Tffmenu",         "Tffdni",          "Tffnaucz",    "Tffoddz",      "Tffprzedm",    "Tffsale",
    "Tffprzydz",       "Tffprzydzpodsum", "Tffzesp",     "Tffplan",      "Tffdyspsala",  "Tffmprzydzoddz",
    "Tffmprzydznaucz", "Tffwolnesale",    "Tffkonc",     "Tfflupa",      "Tfflistaa",    "Tfflistab",
    "Tfflistac",       "Tffspos",         "Tffdyspoddz", "Tffdyspnaucz", "Tffdyspdogr",  "Tffplannaucz",
    "Tffautomat",      "Tffplansal",      "Tffprog",     "Tffnajlepsze", "Tffinfopanel", "Tffexcel",
    "Tffplhtml",       "Tfficalendar",    "Tffplxml",
};

// Windows-1250 text of a UTF-8 literal.
std::string Cp(const char* utf8) { return Utf8NaCp1250(utf8); }

// Every record has one field list, the function `Pola` below, which the
// reader, the writer and the clearing of the read flags all walk; a field
// added to a record is therefore read, written and cleared alike. A reader
// takes what the version of the stream has and leaves the rest of the record
// as it was.

// Reserved bytes at the end of several blocks: written as zeros, skipped.
constexpr int kZarezerwowaneArkusza = 10;
constexpr int kZarezerwowaneBloku = 20;
// The XML block's four texts that are written empty and skipped.
constexpr int kPustychTekstowXml = 4;
// The rows shown by the best-variants window feed a spin box of 1 and more;
// a wild value would make the window build a grid of that many rows.
constexpr std::int32_t kMaksWierszyNajlepszych = 100000;

// R is the record T, const when it is written.
template <class R, class T>
concept Rekord = std::same_as<std::remove_const_t<R>, T>;

// ---- the field lists ----
//
// A visitor `v` takes each field with v(pole); the fields of later versions
// form a part, v.Czesc(odWersji, flaga, zarezerwowanych, [&] { ... }): read
// when the stream's version has it and then flagged, followed by reserved
// bytes. v.Zarezerwowane(n) are reserved bytes, v.PusteTeksty(n) texts always
// written empty, v.Ograniczone(pole, od, do) a value a reader keeps in range.

template <class V, Rekord<TRamkaOkna> R>
void Pola(V& v, R& r)
{
    v(r.Polozenie);
    v(r.Uklad);
}

template <class V, Rekord<TOknoNaWierzchu> R>
void Pola(V& v, R& o)
{
    v(o.Ramka);
    v.Czesc(83, o.NaWierzchuOdczytane, 0, [&] { v(o.NaWierzchu); });
}

template <class V, Rekord<TStanArkusza> R>
void Pola(V& v, R& a)
{
    v(a.Ramka);
    v.Czesc(91, a.UkryjOdczytane, kZarezerwowaneArkusza, [&] { v(a.Ukryj); });
}

template <class V, Rekord<TStanPlanu> R>
void Pola(V& v, R& p)
{
    v(p.Ramka);
    v.Czesc(91, p.WidokOdczytany, kZarezerwowaneBloku, [&] {
        v(p.Skondensowana);
        v(p.Mikrookienko);
        v(p.PokazujNauczyciela);
        v(p.PokazujGrupe);
        v(p.PokazujPrzedmiot);
        v(p.PokazujSale);
        v(p.TrybKoloru);
    });
}

// The variant list keeps its colours between the bounds and the layout.
template <class V, Rekord<TStanListyB> R>
void Pola(V& v, R& l)
{
    v(l.Polozenie);
    v.Czesc(69, l.KoloryOdczytane, 0, [&] { v(l.Kolory); });
    v(l.Uklad);
}

template <class V, Rekord<TStanListyC> R>
void Pola(V& v, R& l)
{
    v(l.Ramka);
    v.Czesc(83, l.Kolor1Odczytany, 0, [&] { v(l.Kolor1); });
    v.Czesc(98, l.Kolor2Odczytany, 0, [&] { v(l.Kolor2); });
}

template <class V, Rekord<TStanNajlepszych> R>
void Pola(V& v, R& n)
{
    v.Ograniczone(n.Wierszy, 1, kMaksWierszyNajlepszych);
    v(n.Ramka);
}

template <class V, Rekord<TStanInfoPanelu> R>
void Pola(V& v, R& p)
{
    v(p.Polozenie);
    v(p.Kolor);
    v(p.Czcionka);
    v(p.Przezroczysty);
}

// Read whole before it is taken (kCzytanyWCalosci): a short block changes
// nothing of it.
template <class V, Rekord<TStanExcela> R>
void Pola(V& v, R& e)
{
    v(e.Zrodlo);
    v(e.Styl);
    v(e.MarginesLewy);
    v(e.MarginesGorny);
    v(e.OdstepPoziomy);
    v(e.OdstepPionowy);
    v(e.TylkoUzywane);
    v(e.PomijajPuste);
    v(e.Dni);
    v(e.Obwodki);
    v.Zarezerwowane(kZarezerwowaneBloku);
}

template <class V, Rekord<TStanPlHtml> R>
void Pola(V& v, R& h)
{
    v(h.Tytul);
    v(h.Wstep);
    v(h.KolorStrony);
    v(h.KolorCzcionki);
    v(h.RozmiarCzcionki);
    v(h.OddzielnePliki);
    v(h.Kodowanie);
    v(h.KolorLinku);
    v(h.KolorAktywny);
    v(h.RozmiarMenu);
    v(h.LinkowWWierszu);
    v(h.Przed);
    v(h.Po);
    v(h.Krata);
    v(h.StalyRozmiar);
    v(h.Margines);
    v.Zarezerwowane(kZarezerwowaneBloku);
}

template <class V, Rekord<TStanICalendar> R>
void Pola(V& v, R& c)
{
    v(c.Tytul);
    v(c.Wstep);
    v(c.KolorStrony);
    v(c.KolorCzcionki);
    v(c.RozmiarCzcionki);
    v(c.Kodowanie);
    v(c.KolorLinku);
    v(c.KolorAktywny);
    v(c.RozmiarLinkow);
    v(c.LinkowWWierszu);
    v(c.PierwszyDzien);
    v(c.OstatniDzien);
    v(c.Przedrostek);
    v.Zarezerwowane(kZarezerwowaneBloku);
}

template <class V, Rekord<TStanPlXml> R>
void Pola(V& v, R& x)
{
    v(x.PlanDla);
    v(x.Kodowanie);
    v(x.PomijajTag);
    v(x.Pola);
    v.PusteTeksty(kPustychTekstowXml);
    v.Zarezerwowane(kZarezerwowaneBloku);
}

template <class R>
constexpr bool kCzytanyWCalosci = false;
template <>
constexpr bool kCzytanyWCalosci<TStanExcela> = true;

// ---- the reader ----

class TCzytnik {
public:
    explicit TCzytnik(TStrumienOdczytu& s) : s_(s) {}

    // The bounds record is kept raw: a window moves itself onto the desktop
    // when it applies the record. Fewer than 16 bytes leave the bounds as
    // they were.
    void operator()(TPolozenie& p)
    {
        if (s_.Pozostalo() < 16) {
            s_.Przesun(s_.Pozostalo());
            return;
        }
        p.lewo = s_.CzytajInt32();
        p.gora = s_.CzytajInt32();
        p.prawo = s_.CzytajInt32();
        p.dol = s_.CzytajInt32();
    }

    void operator()(TUkladSiatki& u)
    {
        u.rok = 0;  // stays 0 when the record is missing
        CzytajUklad(s_, u);
        // The older records keep the window's fixed counts but bring their
        // own column and row counts; a grid given fewer columns than it has
        // fixed ones lowers the fixed count, and so does the record, which
        // must stay one the newest reader accepts.
        if (u.rok == 2002 || u.rok == 2004) {
            auto przytnij = [](std::int32_t& stale, std::size_t ile) {
                const auto maks = static_cast<std::int32_t>(ile) - 1;
                stale = std::clamp<std::int32_t>(stale, 1, std::max<std::int32_t>(maks, 1));
            };
            przytnij(u.FixedCols, u.Szerokosci.size());
            przytnij(u.FixedRows, u.Wysokosci.size());
        }
    }

    void operator()(bool& b) { b = s_.CzytajBool(); }
    void operator()(std::int32_t& i) { i = s_.CzytajInt32(); }
    void operator()(std::uint32_t& k) { k = s_.CzytajUInt32(); }
    void operator()(double& d) { d = s_.CzytajDouble(); }
    void operator()(std::string& t) { CzytajTekst(s_, t, kMaksTekstuOkna); }
    void operator()(TCzcionka& f) { CzytajCzcionke(s_, f); }
    template <std::size_t N>
    void operator()(std::array<std::uint8_t, N>& bajty)
    {
        s_.Czytaj(bajty.data(), bajty.size());
    }
    template <std::size_t N>
    void operator()(std::array<TColor, N>& kolory)
    {
        for (TColor& k : kolory)
            (*this)(k);
    }

    template <class R>
    void operator()(R& r)
    {
        if constexpr (kCzytanyWCalosci<R>) {
            R nowy;
            Pola(*this, nowy);
            r = nowy;
        } else {
            Pola(*this, r);
        }
    }

    // flagged once read: a record the file ends inside keeps what came before
    template <class F>
    void Czesc(int odWersji, bool& odczytana, int zarezerwowanych, F&& pola)
    {
        odczytana = false;
        if (s_.Wersja() < odWersji)
            return;
        pola();
        odczytana = true;
        s_.Przesun(zarezerwowanych);
    }

    void Ograniczone(std::int32_t& i, std::int32_t od, std::int32_t doW) { i = std::clamp(s_.CzytajInt32(), od, doW); }
    void Zarezerwowane(int n) { s_.Przesun(n); }
    void PusteTeksty(int n)
    {
        std::string pominiety;
        for (int i = 0; i < n; ++i)
            CzytajTekst(s_, pominiety, kMaksTekstuOkna);
    }

private:
    TStrumienOdczytu& s_;
};

// ---- the writer: always the newest form ----

class TPisarz {
public:
    explicit TPisarz(TStrumienZapisu& s) : s_(s) {}

    void operator()(const TPolozenie& p) { ZapiszPolozenie(s_, p); }
    // the newest generation, stamped with the newest version
    void operator()(const TUkladSiatki& u) { ZapiszUklad2005(s_, u, static_cast<std::uint8_t>(kNajnowszaWersja)); }
    void operator()(bool b) { s_.PiszBool(b); }
    void operator()(std::int32_t i) { s_.PiszInt32(i); }
    void operator()(std::uint32_t k) { s_.PiszUInt32(k); }
    void operator()(double d) { s_.PiszDouble(d); }
    // a text no reader would take is cut: the file must read back
    void operator()(const std::string& t)
    {
        constexpr auto kMaks = static_cast<std::size_t>(kMaksTekstuOkna);
        ZapiszTekst(s_, t.size() > kMaks ? t.substr(0, kMaks) : t);
    }
    void operator()(const TCzcionka& f) { ZapiszCzcionke(s_, f); }
    template <std::size_t N>
    void operator()(const std::array<std::uint8_t, N>& bajty)
    {
        s_.Pisz(bajty.data(), bajty.size());
    }
    template <std::size_t N>
    void operator()(const std::array<TColor, N>& kolory)
    {
        for (TColor k : kolory)
            (*this)(k);
    }

    template <class R>
    void operator()(const R& r)
    {
        Pola(*this, r);
    }

    template <class F>
    void Czesc(int, const bool&, int zarezerwowanych, F&& pola)
    {
        pola();
        Zarezerwowane(zarezerwowanych);
    }

    void Ograniczone(std::int32_t i, std::int32_t, std::int32_t) { (*this)(i); }
    void Zarezerwowane(int n)
    {
        for (int i = 0; i < n; ++i)
            s_.PiszBajt(0);
    }
    void PusteTeksty(int n)
    {
        for (int i = 0; i < n; ++i)
            ZapiszTekst(s_, std::string());
    }

private:
    TStrumienZapisu& s_;
};

// ---- before a read: nothing counts as read ----

// Clears every flag of a part and every grid layout's `rok`, so that a block
// or part the file lacks shows as not read.
struct TZerowanie {
    void operator()(TUkladSiatki& u) { u.rok = 0; }
    template <class R>
    void operator()(R& r)
    {
        if constexpr (requires { Pola(*this, r); })
            Pola(*this, r);
    }
    template <class F>
    void Czesc(int, bool& odczytana, int, F&& pola)
    {
        odczytana = false;
        pola();
    }
    void Ograniczone(std::int32_t&, std::int32_t, std::int32_t) {}
    void Zarezerwowane(int) {}
    void PusteTeksty(int) {}
};

template <class R>
void Czytaj(TStrumienOdczytu& s, R& r)
{
    TCzytnik c(s);
    c(r);
}

template <class R>
void Zapisz(TStrumienZapisu& s, const R& r)
{
    TPisarz p(s);
    p(r);
}

// ---- blocks that only old files have (read, never written) ----

// The options of files before version 75, between the room list and the
// curriculum sheet.
void CzytajStareOpcje(TStrumienOdczytu& s, TStanOkien&, TOpcje& opcje) { opcje.OdczytajStaryBlok(s); }

// The HTML dialog's block of files 62 to 80: its bounds, three streamed
// components, three int32 and two bytes; only the bounds are kept.
// Whether the bounds were there.
bool CzytajStaryHtml(TStrumienOdczytu& s, TPolozenie& p)
{
    constexpr int kKomponentow = 3;
    constexpr int kReszta = 3 * 4 + 2;
    const std::int64_t przed = s.Pozostalo();
    Czytaj(s, p);
    for (int i = 0; i < kKomponentow; ++i)
        PominKomponent(s);
    s.Przesun(kReszta);
    return przed >= 16;
}

void CzytajStaryHtml(TStrumienOdczytu& s, TStanOkien& st, TOpcje&)
{
    st.StaryHtmlOdczytany = CzytajStaryHtml(s, st.StaryHtml);
}

// ---- the blocks in file order ----

constexpr int kZawsze = 0;
constexpr int kNaZawsze = INT_MAX;

template <auto Pole>
void CzytajPole(TStrumienOdczytu& s, TStanOkien& st, TOpcje&)
{
    Czytaj(s, st.*Pole);
}

template <auto Pole>
void ZapiszPole(TStrumienZapisu& s, const TStanOkien& st)
{
    Zapisz(s, st.*Pole);
}

template <auto Pole>
void WyczyscPole(TStanOkien& st)
{
    TZerowanie z;
    z(st.*Pole);
}

template <auto Pole>
constexpr TOpisBloku Blok(TBlokOkna b, int odWersji = kZawsze)
{
    return {b, odWersji, kNaZawsze, &CzytajPole<Pole>, &ZapiszPole<Pole>, &WyczyscPole<Pole>};
}

using S = TStanOkien;
constexpr TOpisBloku kBloki[] = {
    Blok<&S::Menu>(kOknoMenu),
    Blok<&S::Dni>(kOknoDni),
    Blok<&S::Naucz>(kOknoNaucz),
    Blok<&S::Oddz>(kOknoOddz),
    Blok<&S::Przedm>(kOknoPrzedm),
    Blok<&S::Sale>(kOknoSale),
    Blok<&S::Przydz>(kOknoPrzydz),
    Blok<&S::PrzydzPodsum>(kOknoPrzydzPodsum, 81),
    Blok<&S::Zesp>(kOknoZesp),
    Blok<&S::Plan>(kOknoPlan),
    Blok<&S::DyspSala>(kOknoDyspSala),
    Blok<&S::MPrzydzOddz>(kOknoMPrzydzOddz),
    Blok<&S::MPrzydzNaucz>(kOknoMPrzydzNaucz, 83),
    Blok<&S::WolneSale>(kOknoWolneSale),
    Blok<&S::Konc>(kOknoKonc),
    Blok<&S::Lupa>(kOknoLupa),
    Blok<&S::ListaA>(kOknoListaA),
    Blok<&S::ListaB>(kOknoListaB),
    Blok<&S::ListaC>(kOknoListaC),
    {kBlokowOkien, kZawsze, 74, &CzytajStareOpcje, nullptr, nullptr},
    Blok<&S::Spos>(kOknoSpos),
    Blok<&S::DyspOddz>(kOknoDyspOddz),
    Blok<&S::DyspNaucz>(kOknoDyspNaucz),
    Blok<&S::DyspDogr>(kOknoDyspDogr),
    Blok<&S::PlanNaucz>(kOknoPlanNaucz),
    Blok<&S::Automat>(kOknoAutomat, 62),
    {kBlokowOkien, 62, 80, &CzytajStaryHtml, nullptr, nullptr},
    Blok<&S::PlanSal>(kOknoPlanSal, 62),
    Blok<&S::Prog>(kOknoProg, 62),
    Blok<&S::Najlepsze>(kOknoNajlepsze, 63),
    Blok<&S::InfoPanel>(kOknoInfoPanel, 75),
    Blok<&S::Excel>(kOknoExcel, 91),
    Blok<&S::PlHtml>(kOknoPlHtml, 91),
    Blok<&S::ICalendar>(kOknoICalendar, 91),
    Blok<&S::PlXml>(kOknoPlXml, 91),
};

// Every window has its one block, and only old blocks lack a writer.
constexpr bool BlokiKompletne()
{
    int nastepny = 0;
    for (const TOpisBloku& b : kBloki) {
        if (b.blok == kBlokowOkien) {
            if (b.zapisz)
                return false;
            continue;
        }
        if (b.blok != nastepny++ || !b.zapisz || !b.wyczysc)
            return false;
    }
    return nastepny == kBlokowOkien;
}
static_assert(BlokiKompletne(), "the blocks of every window, once each and in file order");

}  // namespace

const char* NazwaOkna(int b) { return IndeksWZakresie(b, kBlokowOkien) ? kNazwyOkien[b] : ""; }

TUkladSiatki UkladDomyslny()
{
    TUkladSiatki u;
    u.Szerokosci.assign(2, u.DefaultSzerIo);
    u.Wysokosci.assign(2, u.DefaultWysIo);
    u.FixedCols = 1;
    u.FixedRows = 1;
    return u;
}

TStanPlHtml::TStanPlHtml()
    : Tytul(Cp("Tytuł")), Wstep(Cp("Wstęp, komentarz pod tytułem ...<p>")), Przed(Cp("Przed tabelą ... <p>")),
      Po(Cp("Poniżej tabeli ...<p>"))
{
}

TStanICalendar::TStanICalendar()
    : Tytul("Kalendarze"), Wstep(Cp("Plik kalendarza jest przeznaczony np. dla aplikacji \"Google Kalendarz\".\r\n"
                                    "Proszę pobrać właściwy plik kalendarza ... <p>"))
{
}

void CzytajBlokiOkien(TStrumienOdczytu& s, TStanOkien& st, TOpcje& opcje)
{
    const int v = s.Wersja();
    st.Odczytane.fill(false);
    st.StaryHtmlOdczytany = false;
    for (const TOpisBloku& b : kBloki)
        if (b.wyczysc)
            b.wyczysc(st);

    for (const TOpisBloku& b : kBloki) {
        if (v < b.odWersji || v > b.doWersji)
            continue;
        try {
            b.czytaj(s, st, opcje);
        } catch (EStrumien& e) {
            if (b.blok != kBlokowOkien)
                e.UzupelnijMiejsce("window block " + std::to_string(static_cast<int>(b.blok) + 1), s.Pozycja());
            throw;
        }
        if (b.blok != kBlokowOkien)
            st.Odczytane[static_cast<std::size_t>(b.blok)] = true;
    }
}

std::span<const TOpisBloku> OpisyBlokowOkien() { return kBloki; }

void CzytajRekord(TStrumienOdczytu& s, TRamkaOkna& r) { Czytaj(s, r); }
void ZapiszRekord(TStrumienZapisu& s, const TRamkaOkna& r) { Zapisz(s, r); }
void CzytajRekord(TStrumienOdczytu& s, TOknoNaWierzchu& o) { Czytaj(s, o); }
void ZapiszRekord(TStrumienZapisu& s, const TOknoNaWierzchu& o) { Zapisz(s, o); }
void CzytajRekord(TStrumienOdczytu& s, TStanArkusza& a) { Czytaj(s, a); }
void ZapiszRekord(TStrumienZapisu& s, const TStanArkusza& a) { Zapisz(s, a); }

void PominStaryBlokHtml(TStrumienOdczytu& s)
{
    TPolozenie pominiete;
    CzytajStaryHtml(s, pominiete);
}
