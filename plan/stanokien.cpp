#include "stanokien.h"

#include "komponenty.h"
#include "opcje.h"
#include "cp1250.h"

#include <algorithm>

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

// ---- reading ----

// The bounds record kept raw: a window moves itself onto the desktop when it
// applies the record. Fewer than 16 bytes leave the bounds as they were.
void CzytajPolozenieSurowe(TStrumienOdczytu& s, TPolozenie& p)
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

void CzytajUkladBloku(TStrumienOdczytu& s, TUkladSiatki& u)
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

void CzytajRamke(TStrumienOdczytu& s, TRamkaOkna& r)
{
    CzytajPolozenieSurowe(s, r.Polozenie);
    CzytajUkladBloku(s, r.Uklad);
}

void CzytajNaWierzchu(TStrumienOdczytu& s, TOknoNaWierzchu& o)
{
    CzytajRamke(s, o.Ramka);
    o.NaWierzchuOdczytane = s.Wersja() >= 83;
    if (o.NaWierzchuOdczytane)
        o.NaWierzchu = s.CzytajBool();
}

void CzytajArkusz(TStrumienOdczytu& s, TStanArkusza& a)
{
    CzytajRamke(s, a.Ramka);
    a.UkryjOdczytane = s.Wersja() >= 91;
    if (a.UkryjOdczytane) {
        a.Ukryj = s.CzytajBool();
        s.Przesun(10);
    }
}

void CzytajPlan(TStrumienOdczytu& s, TStanPlanu& p)
{
    CzytajRamke(s, p.Ramka);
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
    s.Przesun(20);
}

void CzytajListeB(TStrumienOdczytu& s, TStanListyB& l)
{
    CzytajPolozenieSurowe(s, l.Polozenie);
    l.KoloryOdczytane = s.Wersja() >= 69;
    if (l.KoloryOdczytane)
        for (auto& k : l.Kolory)
            k = s.CzytajUInt32();
    CzytajUkladBloku(s, l.Uklad);
}

void CzytajListeC(TStrumienOdczytu& s, TStanListyC& l)
{
    CzytajRamke(s, l.Ramka);
    l.Kolor1Odczytany = s.Wersja() >= 83;
    if (l.Kolor1Odczytany)
        l.Kolor1 = s.CzytajUInt32();
    l.Kolor2Odczytany = s.Wersja() >= 98;
    if (l.Kolor2Odczytany)
        l.Kolor2 = s.CzytajUInt32();
}

void CzytajNajlepsze(TStrumienOdczytu& s, TStanNajlepszych& n)
{
    // the rows shown feed a spin box of 1 and more; a wild value would make
    // the window build a grid of that many rows
    n.Wierszy = std::clamp<std::int32_t>(s.CzytajInt32(), 1, 100000);
    CzytajRamke(s, n.Ramka);
}

void CzytajInfoPanel(TStrumienOdczytu& s, TStanInfoPanelu& p)
{
    CzytajPolozenieSurowe(s, p.Polozenie);
    p.Kolor = s.CzytajUInt32();
    CzytajCzcionke(s, p.Czcionka);
    p.Przezroczysty = s.CzytajBool();
}

void CzytajExcel(TStrumienOdczytu& s, TStanExcela& e)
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
    s.Przesun(20);
    e = n;
}

void CzytajPlHtml(TStrumienOdczytu& s, TStanPlHtml& h)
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
    s.Przesun(20);
}

void CzytajICalendar(TStrumienOdczytu& s, TStanICalendar& c)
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
    s.Przesun(20);
}

void CzytajPlXml(TStrumienOdczytu& s, TStanPlXml& x)
{
    x.PlanDla = s.CzytajInt32();
    x.Kodowanie = s.CzytajInt32();
    x.PomijajTag = s.CzytajBool();
    s.Czytaj(x.Pola.data(), x.Pola.size());
    std::string pominiety;
    for (int i = 0; i < 4; ++i)
        CzytajTekst(s, pominiety);
    s.Przesun(20);
}

// The HTML dialog's block of files 62 to 80: its bounds, three streamed
// components, three int32 and two bytes; only the bounds are kept.
void CzytajStaryHtml(TStrumienOdczytu& s, TStanOkien& st)
{
    const std::int64_t przed = s.Pozostalo();
    CzytajPolozenieSurowe(s, st.StaryHtml);
    st.StaryHtmlOdczytany = przed >= 16;
    for (int i = 0; i < 3; ++i)
        PominKomponent(s);
    s.Przesun(3 * 4 + 2);
}

// ---- writing ----

void ZapiszUkladBloku(TStrumienZapisu& s, const TUkladSiatki& u)
{
    ZapiszUklad2005(s, u, static_cast<std::uint8_t>(kNajnowszaWersja));
}

void ZapiszRamke(TStrumienZapisu& s, const TRamkaOkna& r)
{
    ZapiszPolozenie(s, r.Polozenie);
    ZapiszUkladBloku(s, r.Uklad);
}

void ZapiszNaWierzchu(TStrumienZapisu& s, const TOknoNaWierzchu& o)
{
    ZapiszRamke(s, o.Ramka);
    s.PiszBool(o.NaWierzchu);
}

void Zera(TStrumienZapisu& s, int n)
{
    for (int i = 0; i < n; ++i)
        s.PiszBajt(0);
}

void ZapiszArkusz(TStrumienZapisu& s, const TStanArkusza& a)
{
    ZapiszRamke(s, a.Ramka);
    s.PiszBool(a.Ukryj);
    Zera(s, 10);
}

} // namespace

const char* NazwaOkna(int b)
{
    return b >= 0 && b < kBlokowOkien ? kNazwyOkien[b] : "";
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

    auto blok = [&](TBlokOkna b, auto&& czytaj) {
        try {
            czytaj();
        } catch (EStrumien& e) {
            e.UzupelnijMiejsce("window block " + std::to_string(static_cast<int>(b) + 1), s.Pozycja());
            throw;
        }
        st.Odczytane[b] = true;
    };
    auto ramka = [&](TBlokOkna b, TRamkaOkna& r) { blok(b, [&] { CzytajRamke(s, r); }); };
    auto naWierzchu = [&](TBlokOkna b, TOknoNaWierzchu& o) { blok(b, [&] { CzytajNaWierzchu(s, o); }); };

    blok(kOknoMenu, [&] { CzytajPolozenieSurowe(s, st.Menu); });
    ramka(kOknoDni, st.Dni);
    ramka(kOknoNaucz, st.Naucz);
    ramka(kOknoOddz, st.Oddz);
    ramka(kOknoPrzedm, st.Przedm);
    ramka(kOknoSale, st.Sale);
    ramka(kOknoPrzydz, st.Przydz);
    if (v >= 81)
        ramka(kOknoPrzydzPodsum, st.PrzydzPodsum);
    ramka(kOknoZesp, st.Zesp);
    blok(kOknoPlan, [&] { CzytajPlan(s, st.Plan); });
    naWierzchu(kOknoDyspSala, st.DyspSala);
    naWierzchu(kOknoMPrzydzOddz, st.MPrzydzOddz);
    if (v >= 83)
        naWierzchu(kOknoMPrzydzNaucz, st.MPrzydzNaucz);
    ramka(kOknoWolneSale, st.WolneSale);
    ramka(kOknoKonc, st.Konc);
    naWierzchu(kOknoLupa, st.Lupa);
    ramka(kOknoListaA, st.ListaA);
    blok(kOknoListaB, [&] { CzytajListeB(s, st.ListaB); });
    blok(kOknoListaC, [&] { CzytajListeC(s, st.ListaC); });
    if (v < 75)
        opcje.OdczytajStaryBlok(s);
    ramka(kOknoSpos, st.Spos);
    naWierzchu(kOknoDyspOddz, st.DyspOddz);
    naWierzchu(kOknoDyspNaucz, st.DyspNaucz);
    naWierzchu(kOknoDyspDogr, st.DyspDogr);
    blok(kOknoPlanNaucz, [&] { CzytajArkusz(s, st.PlanNaucz); });
    if (v >= 62)
        ramka(kOknoAutomat, st.Automat);
    if (v >= 62 && v <= 80)
        CzytajStaryHtml(s, st);
    if (v >= 62) {
        blok(kOknoPlanSal, [&] { CzytajArkusz(s, st.PlanSal); });
        ramka(kOknoProg, st.Prog);
    }
    if (v >= 63)
        blok(kOknoNajlepsze, [&] { CzytajNajlepsze(s, st.Najlepsze); });
    if (v >= 75)
        blok(kOknoInfoPanel, [&] { CzytajInfoPanel(s, st.InfoPanel); });
    if (v >= 91) {
        blok(kOknoExcel, [&] { CzytajExcel(s, st.Excel); });
        blok(kOknoPlHtml, [&] { CzytajPlHtml(s, st.PlHtml); });
        blok(kOknoICalendar, [&] { CzytajICalendar(s, st.ICalendar); });
        blok(kOknoPlXml, [&] { CzytajPlXml(s, st.PlXml); });
    }
}

void ZapiszBlokiOkien(TStrumienZapisu& s, const TStanOkien& st)
{
    ZapiszPolozenie(s, st.Menu);
    for (const TRamkaOkna* r : {&st.Dni, &st.Naucz, &st.Oddz, &st.Przedm, &st.Sale, &st.Przydz,
                                &st.PrzydzPodsum, &st.Zesp})
        ZapiszRamke(s, *r);

    const TStanPlanu& p = st.Plan;
    ZapiszRamke(s, p.Ramka);
    s.PiszBool(p.Skondensowana);
    s.PiszBool(p.Mikrookienko);
    s.PiszBool(p.PokazujNauczyciela);
    s.PiszBool(p.PokazujGrupe);
    s.PiszBool(p.PokazujPrzedmiot);
    s.PiszBool(p.PokazujSale);
    s.PiszInt32(p.TrybKoloru);
    Zera(s, 20);

    ZapiszNaWierzchu(s, st.DyspSala);
    ZapiszNaWierzchu(s, st.MPrzydzOddz);
    ZapiszNaWierzchu(s, st.MPrzydzNaucz);
    ZapiszRamke(s, st.WolneSale);
    ZapiszRamke(s, st.Konc);
    ZapiszNaWierzchu(s, st.Lupa);
    ZapiszRamke(s, st.ListaA);

    ZapiszPolozenie(s, st.ListaB.Polozenie);
    for (TColor k : st.ListaB.Kolory)
        s.PiszUInt32(k);
    ZapiszUkladBloku(s, st.ListaB.Uklad);

    ZapiszRamke(s, st.ListaC.Ramka);
    s.PiszUInt32(st.ListaC.Kolor1);
    s.PiszUInt32(st.ListaC.Kolor2);

    ZapiszRamke(s, st.Spos);
    ZapiszNaWierzchu(s, st.DyspOddz);
    ZapiszNaWierzchu(s, st.DyspNaucz);
    ZapiszNaWierzchu(s, st.DyspDogr);
    ZapiszArkusz(s, st.PlanNaucz);
    ZapiszRamke(s, st.Automat);
    ZapiszArkusz(s, st.PlanSal);
    ZapiszRamke(s, st.Prog);

    s.PiszInt32(st.Najlepsze.Wierszy);
    ZapiszRamke(s, st.Najlepsze.Ramka);

    ZapiszPolozenie(s, st.InfoPanel.Polozenie);
    s.PiszUInt32(st.InfoPanel.Kolor);
    ZapiszCzcionke(s, st.InfoPanel.Czcionka);
    s.PiszBool(st.InfoPanel.Przezroczysty);

    const TStanExcela& e = st.Excel;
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
    Zera(s, 20);

    const TStanPlHtml& h = st.PlHtml;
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
    Zera(s, 20);

    const TStanICalendar& c = st.ICalendar;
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
    Zera(s, 20);

    const TStanPlXml& x = st.PlXml;
    s.PiszInt32(x.PlanDla);
    s.PiszInt32(x.Kodowanie);
    s.PiszBool(x.PomijajTag);
    s.Pisz(x.Pola.data(), x.Pola.size());
    for (int i = 0; i < 4; ++i)
        ZapiszTekst(s, std::string());
    Zera(s, 20);
}
