#include "stanokien.h"

#include "komponenty.h"
#include "opcje.h"
#include "cp1250.h"

#include <algorithm>
#include <climits>

namespace {

constexpr const char* kNazwyOkien[kBlokowOkien] = {
    "Tffmenu",      "Tffdni",          "Tffnaucz",       "Tffoddz",         "Tffprzedm",
    "Tffsale",      "Tffprzydz",       "Tffprzydzpodsum", "Tffzesp",        "Tffplan",
    "Tffdyspsala",  "Tffmprzydzoddz",  "Tffmprzydznaucz", "Tffwolnesale",   "Tffkonc",
    "Tfflupa",      "Tfflistaa",       "Tfflistab",      "Tfflistac",       "Tffspos",
    "Tffdyspoddz",  "Tffdyspnaucz",    "Tffdyspdogr",    "Tffplannaucz",    "Tffautomat",
    "Tffplansal",   "Tffprog",         "Tffnajlepsze",   "Tffinfopanel",    "Tffexcel",
    "Tffplhtml",    "Tfficalendar",    "Tffplxml",
};

// Windows-1250 text of a UTF-8 literal.
std::string Cp(const char* utf8) { return Utf8NaCp1250(utf8); }

// Every record has one reader and one writer, side by side, so that a field
// added to one is seen missing from the other. A reader takes what the version
// of the stream has and leaves the rest of the record as it was.

// ---- bounds and grid layout ----

// The bounds record is kept raw: a window moves itself onto the desktop when
// it applies the record. Fewer than 16 bytes leave the bounds as they were.
void Czytaj(TStrumienOdczytu& s, TPolozenie& p)
{
    if (s.Pozostalo() < 16) {
        s.Przesun(s.Pozostalo());
        return;
    }
    p.lewo = s.CzytajInt32();
    p.gora = s.CzytajInt32();
    p.prawo = s.CzytajInt32();
    p.dol = s.CzytajInt32();
}

void Zapisz(TStrumienZapisu& s, const TPolozenie& p) { ZapiszPolozenie(s, p); }

void Czytaj(TStrumienOdczytu& s, TUkladSiatki& u)
{
    u.rok = 0;  // stays 0 when the record is missing
    CzytajUklad(s, u);
    // The older records keep the window's fixed counts but bring their own
    // column and row counts; a grid given fewer columns than it has fixed
    // ones lowers the fixed count, and so does the record, which must stay
    // one the newest reader accepts.
    if (u.rok == 2002 || u.rok == 2004) {
        auto przytnij = [](std::int32_t& stale, std::size_t ile) {
            const auto maks = static_cast<std::int32_t>(ile) - 1;
            stale = std::clamp<std::int32_t>(stale, 1, std::max<std::int32_t>(maks, 1));
        };
        przytnij(u.FixedCols, u.Szerokosci.size());
        przytnij(u.FixedRows, u.Wysokosci.size());
    }
}

// Always the newest generation, stamped with the newest version.
void Zapisz(TStrumienZapisu& s, const TUkladSiatki& u)
{
    ZapiszUklad2005(s, u, static_cast<std::uint8_t>(kNajnowszaWersja));
}

void Czytaj(TStrumienOdczytu& s, TRamkaOkna& r)
{
    Czytaj(s, r.Polozenie);
    Czytaj(s, r.Uklad);
}

void Zapisz(TStrumienZapisu& s, const TRamkaOkna& r)
{
    Zapisz(s, r.Polozenie);
    Zapisz(s, r.Uklad);
}

// Reserved bytes at the end of several blocks: written as zeros, skipped.
void Zera(TStrumienZapisu& s, int n)
{
    for (int i = 0; i < n; ++i)
        s.PiszBajt(0);
}

constexpr int kZarezerwowaneArkusza = 10;
constexpr int kZarezerwowaneBloku = 20;
// The XML block's four texts that are written empty and skipped.
constexpr int kPustychTekstowXml = 4;
// The rows shown by the best-variants window feed a spin box of 1 and more;
// a wild value would make the window build a grid of that many rows.
constexpr std::int32_t kMaksWierszyNajlepszych = 100000;

// ---- the windows' own records ----

void Czytaj(TStrumienOdczytu& s, TOknoNaWierzchu& o)
{
    Czytaj(s, o.Ramka);
    // flagged once read: a block the file ends inside keeps what came before
    o.NaWierzchuOdczytane = false;
    if (s.Wersja() >= 83) {
        o.NaWierzchu = s.CzytajBool();
        o.NaWierzchuOdczytane = true;
    }
}

void Zapisz(TStrumienZapisu& s, const TOknoNaWierzchu& o)
{
    Zapisz(s, o.Ramka);
    s.PiszBool(o.NaWierzchu);
}

void Czytaj(TStrumienOdczytu& s, TStanArkusza& a)
{
    Czytaj(s, a.Ramka);
    a.UkryjOdczytane = false;
    if (s.Wersja() >= 91) {
        a.Ukryj = s.CzytajBool();
        a.UkryjOdczytane = true;
        s.Przesun(kZarezerwowaneArkusza);
    }
}

void Zapisz(TStrumienZapisu& s, const TStanArkusza& a)
{
    Zapisz(s, a.Ramka);
    s.PiszBool(a.Ukryj);
    Zera(s, kZarezerwowaneArkusza);
}

void Czytaj(TStrumienOdczytu& s, TStanPlanu& p)
{
    Czytaj(s, p.Ramka);
    p.WidokOdczytany = s.Wersja() > 90;
    if (!p.WidokOdczytany)
        return;
    p.Skondensowana = s.CzytajBool();
    p.Mikrookienko = s.CzytajBool();
    p.PokazujNauczyciela = s.CzytajBool();
    p.PokazujGrupe = s.CzytajBool();
    p.PokazujPrzedmiot = s.CzytajBool();
    p.PokazujSale = s.CzytajBool();
    p.TrybKoloru = s.CzytajInt32();
    s.Przesun(kZarezerwowaneBloku);
}

void Zapisz(TStrumienZapisu& s, const TStanPlanu& p)
{
    Zapisz(s, p.Ramka);
    s.PiszBool(p.Skondensowana);
    s.PiszBool(p.Mikrookienko);
    s.PiszBool(p.PokazujNauczyciela);
    s.PiszBool(p.PokazujGrupe);
    s.PiszBool(p.PokazujPrzedmiot);
    s.PiszBool(p.PokazujSale);
    s.PiszInt32(p.TrybKoloru);
    Zera(s, kZarezerwowaneBloku);
}

// The variant list keeps its colours between the bounds and the layout.
void Czytaj(TStrumienOdczytu& s, TStanListyB& l)
{
    Czytaj(s, l.Polozenie);
    l.KoloryOdczytane = s.Wersja() >= 69;
    if (l.KoloryOdczytane)
        for (auto& k : l.Kolory)
            k = s.CzytajUInt32();
    Czytaj(s, l.Uklad);
}

void Zapisz(TStrumienZapisu& s, const TStanListyB& l)
{
    Zapisz(s, l.Polozenie);
    for (TColor k : l.Kolory)
        s.PiszUInt32(k);
    Zapisz(s, l.Uklad);
}

void Czytaj(TStrumienOdczytu& s, TStanListyC& l)
{
    Czytaj(s, l.Ramka);
    l.Kolor1Odczytany = s.Wersja() >= 83;
    if (l.Kolor1Odczytany)
        l.Kolor1 = s.CzytajUInt32();
    l.Kolor2Odczytany = s.Wersja() >= 98;
    if (l.Kolor2Odczytany)
        l.Kolor2 = s.CzytajUInt32();
}

void Zapisz(TStrumienZapisu& s, const TStanListyC& l)
{
    Zapisz(s, l.Ramka);
    s.PiszUInt32(l.Kolor1);
    s.PiszUInt32(l.Kolor2);
}

void Czytaj(TStrumienOdczytu& s, TStanNajlepszych& n)
{
    n.Wierszy = std::clamp<std::int32_t>(s.CzytajInt32(), 1, kMaksWierszyNajlepszych);
    Czytaj(s, n.Ramka);
}

void Zapisz(TStrumienZapisu& s, const TStanNajlepszych& n)
{
    s.PiszInt32(n.Wierszy);
    Zapisz(s, n.Ramka);
}

void Czytaj(TStrumienOdczytu& s, TStanInfoPanelu& p)
{
    Czytaj(s, p.Polozenie);
    p.Kolor = s.CzytajUInt32();
    CzytajCzcionke(s, p.Czcionka);
    p.Przezroczysty = s.CzytajBool();
}

void Zapisz(TStrumienZapisu& s, const TStanInfoPanelu& p)
{
    Zapisz(s, p.Polozenie);
    s.PiszUInt32(p.Kolor);
    ZapiszCzcionke(s, p.Czcionka);
    s.PiszBool(p.Przezroczysty);
}

// Read whole before it is taken: a short block changes nothing of it.
void Czytaj(TStrumienOdczytu& s, TStanExcela& e)
{
    TStanExcela n;
    n.Zrodlo = s.CzytajInt32();
    n.Styl = s.CzytajInt32();
    n.MarginesLewy = s.CzytajInt32();
    n.MarginesGorny = s.CzytajInt32();
    n.OdstepPoziomy = s.CzytajInt32();
    n.OdstepPionowy = s.CzytajInt32();
    n.TylkoUzywane = s.CzytajBool();
    n.PomijajPuste = s.CzytajBool();
    n.Dni = s.CzytajBool();
    n.Obwodki = s.CzytajBool();
    s.Przesun(kZarezerwowaneBloku);
    e = n;
}

void Zapisz(TStrumienZapisu& s, const TStanExcela& e)
{
    s.PiszInt32(e.Zrodlo);
    s.PiszInt32(e.Styl);
    s.PiszInt32(e.MarginesLewy);
    s.PiszInt32(e.MarginesGorny);
    s.PiszInt32(e.OdstepPoziomy);
    s.PiszInt32(e.OdstepPionowy);
    s.PiszBool(e.TylkoUzywane);
    s.PiszBool(e.PomijajPuste);
    s.PiszBool(e.Dni);
    s.PiszBool(e.Obwodki);
    Zera(s, kZarezerwowaneBloku);
}

void Czytaj(TStrumienOdczytu& s, TStanPlHtml& h)
{
    CzytajTekst(s, h.Tytul);
    CzytajTekst(s, h.Wstep);
    h.KolorStrony = s.CzytajUInt32();
    h.KolorCzcionki = s.CzytajUInt32();
    h.RozmiarCzcionki = s.CzytajInt32();
    h.OddzielnePliki = s.CzytajBool();
    h.Kodowanie = s.CzytajInt32();
    h.KolorLinku = s.CzytajUInt32();
    h.KolorAktywny = s.CzytajUInt32();
    h.RozmiarMenu = s.CzytajInt32();
    h.LinkowWWierszu = s.CzytajInt32();
    CzytajTekst(s, h.Przed);
    CzytajTekst(s, h.Po);
    h.Krata = s.CzytajBool();
    h.StalyRozmiar = s.CzytajBool();
    h.Margines = s.CzytajInt32();
    s.Przesun(kZarezerwowaneBloku);
}

void Zapisz(TStrumienZapisu& s, const TStanPlHtml& h)
{
    ZapiszTekst(s, h.Tytul);
    ZapiszTekst(s, h.Wstep);
    s.PiszUInt32(h.KolorStrony);
    s.PiszUInt32(h.KolorCzcionki);
    s.PiszInt32(h.RozmiarCzcionki);
    s.PiszBool(h.OddzielnePliki);
    s.PiszInt32(h.Kodowanie);
    s.PiszUInt32(h.KolorLinku);
    s.PiszUInt32(h.KolorAktywny);
    s.PiszInt32(h.RozmiarMenu);
    s.PiszInt32(h.LinkowWWierszu);
    ZapiszTekst(s, h.Przed);
    ZapiszTekst(s, h.Po);
    s.PiszBool(h.Krata);
    s.PiszBool(h.StalyRozmiar);
    s.PiszInt32(h.Margines);
    Zera(s, kZarezerwowaneBloku);
}

void Czytaj(TStrumienOdczytu& s, TStanICalendar& c)
{
    CzytajTekst(s, c.Tytul);
    CzytajTekst(s, c.Wstep);
    c.KolorStrony = s.CzytajUInt32();
    c.KolorCzcionki = s.CzytajUInt32();
    c.RozmiarCzcionki = s.CzytajInt32();
    c.Kodowanie = s.CzytajInt32();
    c.KolorLinku = s.CzytajUInt32();
    c.KolorAktywny = s.CzytajUInt32();
    c.RozmiarLinkow = s.CzytajInt32();
    c.LinkowWWierszu = s.CzytajInt32();
    c.PierwszyDzien = s.CzytajDouble();
    c.OstatniDzien = s.CzytajDouble();
    CzytajTekst(s, c.Przedrostek);
    s.Przesun(kZarezerwowaneBloku);
}

void Zapisz(TStrumienZapisu& s, const TStanICalendar& c)
{
    ZapiszTekst(s, c.Tytul);
    ZapiszTekst(s, c.Wstep);
    s.PiszUInt32(c.KolorStrony);
    s.PiszUInt32(c.KolorCzcionki);
    s.PiszInt32(c.RozmiarCzcionki);
    s.PiszInt32(c.Kodowanie);
    s.PiszUInt32(c.KolorLinku);
    s.PiszUInt32(c.KolorAktywny);
    s.PiszInt32(c.RozmiarLinkow);
    s.PiszInt32(c.LinkowWWierszu);
    s.PiszDouble(c.PierwszyDzien);
    s.PiszDouble(c.OstatniDzien);
    ZapiszTekst(s, c.Przedrostek);
    Zera(s, kZarezerwowaneBloku);
}

void Czytaj(TStrumienOdczytu& s, TStanPlXml& x)
{
    x.PlanDla = s.CzytajInt32();
    x.Kodowanie = s.CzytajInt32();
    x.PomijajTag = s.CzytajBool();
    s.Czytaj(x.Pola.data(), x.Pola.size());
    std::string pominiety;
    for (int i = 0; i < kPustychTekstowXml; ++i)
        CzytajTekst(s, pominiety);
    s.Przesun(kZarezerwowaneBloku);
}

void Zapisz(TStrumienZapisu& s, const TStanPlXml& x)
{
    s.PiszInt32(x.PlanDla);
    s.PiszInt32(x.Kodowanie);
    s.PiszBool(x.PomijajTag);
    s.Pisz(x.Pola.data(), x.Pola.size());
    for (int i = 0; i < kPustychTekstowXml; ++i)
        ZapiszTekst(s, std::string());
    Zera(s, kZarezerwowaneBloku);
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
constexpr TOpisBloku Blok(TBlokOkna b, int odWersji = kZawsze)
{
    return {b, odWersji, kNaZawsze, &CzytajPole<Pole>, &ZapiszPole<Pole>};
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
    {kBlokowOkien, kZawsze, 74, &CzytajStareOpcje, nullptr},
    Blok<&S::Spos>(kOknoSpos),
    Blok<&S::DyspOddz>(kOknoDyspOddz),
    Blok<&S::DyspNaucz>(kOknoDyspNaucz),
    Blok<&S::DyspDogr>(kOknoDyspDogr),
    Blok<&S::PlanNaucz>(kOknoPlanNaucz),
    Blok<&S::Automat>(kOknoAutomat, 62),
    {kBlokowOkien, 62, 80, &CzytajStaryHtml, nullptr},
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
        if (b.blok != nastepny++ || !b.zapisz)
            return false;
    }
    return nastepny == kBlokowOkien;
}
static_assert(BlokiKompletne(), "the blocks of every window, once each and in file order");

} // namespace

const char* NazwaOkna(int b)
{
    return IndeksWZakresie(b, kBlokowOkien) ? kNazwyOkien[b] : "";
}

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
    : Tytul(Cp("Tytuł")),
      Wstep(Cp("Wstęp, komentarz pod tytułem ...<p>")),
      Przed(Cp("Przed tabelą ... <p>")),
      Po(Cp("Poniżej tabeli ...<p>"))
{
}

TStanICalendar::TStanICalendar()
    : Tytul("Kalendarze"),
      Wstep(Cp("Plik kalendarza jest przeznaczony np. dla aplikacji \"Google Kalendarz\".\r\n"
               "Proszę pobrać właściwy plik kalendarza ... <p>"))
{
}

void CzytajBlokiOkien(TStrumienOdczytu& s, TStanOkien& st, TOpcje& opcje)
{
    const int v = s.Wersja();
    st.Odczytane.fill(false);
    st.StaryHtmlOdczytany = false;
    st.Plan.WidokOdczytany = false;
    for (TOknoNaWierzchu* o : {&st.DyspSala, &st.MPrzydzOddz, &st.MPrzydzNaucz, &st.Lupa, &st.DyspOddz,
                               &st.DyspNaucz, &st.DyspDogr})
        o->NaWierzchuOdczytane = false;
    st.ListaB.KoloryOdczytane = false;
    st.ListaC.Kolor1Odczytany = st.ListaC.Kolor2Odczytany = false;
    st.PlanNaucz.UkryjOdczytane = st.PlanSal.UkryjOdczytane = false;
    for (TRamkaOkna* r : {&st.Dni, &st.Naucz, &st.Oddz, &st.Przedm, &st.Sale, &st.Przydz, &st.PrzydzPodsum,
                          &st.Zesp, &st.Plan.Ramka, &st.DyspSala.Ramka, &st.MPrzydzOddz.Ramka,
                          &st.MPrzydzNaucz.Ramka, &st.WolneSale, &st.Konc, &st.Lupa.Ramka, &st.ListaA,
                          &st.ListaC.Ramka, &st.Spos, &st.DyspOddz.Ramka, &st.DyspNaucz.Ramka,
                          &st.DyspDogr.Ramka, &st.PlanNaucz.Ramka, &st.Automat, &st.PlanSal.Ramka, &st.Prog,
                          &st.Najlepsze.Ramka})
        r->Uklad.rok = 0;
    st.ListaB.Uklad.rok = 0;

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
