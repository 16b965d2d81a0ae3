/*
 * Publishes the plans of all teachers, rooms or groups as HTML. The main page holds a menu of
 * links and, unless separate files are chosen, every table inline; otherwise each resource gets
 * its own page named by a kind letter and a 1-based number. All tables come from one lazily
 * created grid and micro-plan (TSiatka), laid out like the availability window and rebound to each
 * resource through Siatka(i). Publikuj stages every page in TZapisPlikow, commits them at the end
 * and gathers the errors into one result.
 */
#include "publish/publikacjahtml.h"

#include "controls/core/celledimodel.h"
#include "model/blad.h"
#include "model/model.h"
#include "model/pliki.h"
#include "model/pomocnicze.h"
#include "plan/siatkiokien.h"
#include "plan/stanokien.h"
#include "publish/mikroplan.h"
#include "publish/zapisplikow.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace Publikacja {

namespace {

constexpr const char* kKoniecLinii = "\r\n";
constexpr const char* kKlasaTabeli = "oczko";

// Any value other than teachers or rooms, groups included, maps to the group kind.
TMikroplan::TRodzaj RodzajMikroplanu(int rodzaj)
{
    switch (rodzaj) {
    case kPublNauczyciele: return TMikroplan::TRodzaj::Nauczyciel;
    case kPublSale: return TMikroplan::TRodzaj::Sala;
    default: return TMikroplan::TRodzaj::Grupa;
    }
}

TBlokOkna BlokOkna(int rodzaj)
{
    switch (rodzaj) {
    case kPublNauczyciele: return kOknoDyspNaucz;
    case kPublSale: return kOknoDyspSala;
    default: return kOknoDyspOddz;
    }
}

const TUkladSiatki& UkladOkna(const TStanOkien& st, int rodzaj)
{
    switch (rodzaj) {
    case kPublNauczyciele: return st.DyspNaucz.Ramka.Uklad;
    case kPublSale: return st.DyspSala.Ramka.Uklad;
    default: return st.DyspOddz.Ramka.Uklad;
    }
}

// The writer's settings of a plan table: what the dialog gives every table.
void UstawieniaTabeli(const TStanPlHtml& st, TUstawieniaHtml& pisarz)
{
    pisarz.Przed = st.Przed;
    pisarz.Po = st.Po;
    pisarz.Krata = st.Krata;
    pisarz.StalyRozmiar = st.StalyRozmiar;
    pisarz.Margines = st.Margines;
    pisarz.Kodowanie = st.Kodowanie;
    // Clamps the writer's copy of the settings to its own limits.
    pisarz.Ogranicz();
}

}  // namespace

// The availability window's grid with its micro-plan, bound without showing.
struct TPublikacjaHtml::TSiatka {
    Celledi::TCellEdiModel Siatka;
    TMikroplan Mikroplan;

    TSiatka(const TZrodloPublikacji& z, const TWidokPlanu& widok, int rodzaj)
        : Mikroplan(z.Model, z.Plan, RodzajMikroplanu(rodzaj))
    {
        // The window's block setup runs first, then its saved layout, so the tables match what the
        // window shows.
        UstawSiatkeOkna(BlokOkna(rodzaj), Siatka);
        Siatka.ZastosujUklad(UkladOkna(z.Okna, rodzaj));
        // Points at the publisher's `widok_`, so the micro-plan must not outlive the publisher.
        Mikroplan.Widok = &widok;
        Mikroplan.Podlacz(Siatka);
    }
};

void Ogranicz(TStanPlHtml& st)
{
    st.RozmiarCzcionki = std::clamp(st.RozmiarCzcionki, kMinRozmiaruCzcionki, kMaksRozmiaruCzcionki);
    st.RozmiarMenu = std::clamp(st.RozmiarMenu, kMinRozmiaruCzcionki, kMaksRozmiaruCzcionki);
    // The encoding is limited to 0 through kKodowanWindows.
    st.Kodowanie = std::clamp(st.Kodowanie, 0, kKodowanWindows);
    st.LinkowWWierszu = std::clamp(st.LinkowWWierszu, kMinLinkow, kMaksLinkow);
    st.Margines = std::clamp(st.Margines, 0, kMaksMarginesu);
}

int IleEncji(const TModel& m, int rodzaj)
{
    switch (rodzaj) {
    case kPublNauczyciele: return m.Nauczyciele.Ile();
    case kPublSale: return m.Sale.Ile();
    default: return m.Oddzialy.Ile();
    }
}

std::string NazwaEncji(const TModel& m, int rodzaj, int i)
{
    if (i < 0 || i >= IleEncji(m, rodzaj))
        return {};
    switch (rodzaj) {
    case kPublNauczyciele: return m.Nauczyciele[i].Opis(ImiePrzedNazwiskiem(m));
    case kPublSale: return m.Sale[i].Nazwa;
    default: return m.Oddzialy[i].Nazwa;
    }
}

char LiteraPublikacji(int rodzaj)
{
    switch (rodzaj) {
    case kPublNauczyciele: return 'n';
    case kPublSale: return 's';
    default: return 'o';
    }
}

QString NazwaStronyPlanu(int rodzaj, int i)
{
    // Example: teacher index 0 gives "n1.html".
    return QLatin1Char(LiteraPublikacji(rodzaj)) + QString::number(i + 1) + QStringLiteral(".html");
}

bool NazwaZajetaPrzezPlan(int rodzaj, const QString& nazwaPliku)
{
    // A main-page name matching this pattern would be overwritten by a plan page. For groups,
    // "o12.html" is rejected while "o12a.html" passes.
    const QRegularExpression wzor(QStringLiteral("^%1[0-9]+\\.html$").arg(QLatin1Char(LiteraPublikacji(rodzaj))));
    return wzor.match(QFileInfo(nazwaPliku).fileName()).hasMatch();
}

// The kind is clamped to 0–2, and the view settings are captured once, at construction.
TPublikacjaHtml::TPublikacjaHtml(const TZrodloPublikacji& zrodlo, int rodzaj)
    : zrodlo_(zrodlo), rodzaj_(std::clamp(rodzaj, 0, 2)), widok_(zrodlo.Widok ? zrodlo.Widok() : TWidokPlanu{})
{
}

TPublikacjaHtml::~TPublikacjaHtml() = default;

int TPublikacjaHtml::Ile() const { return IleEncji(zrodlo_.Model, rodzaj_); }

const Celledi::TCellEdiModel& TPublikacjaHtml::Siatka(int i)
{
    if (!siatka_)
        siatka_ = std::make_unique<TSiatka>(zrodlo_, widok_, rodzaj_);
    // Zwiaz ignores the lock; -1 leaves the grid unbound, which still gives it the shown-days
    // dimensions.
    siatka_->Mikroplan.Zwiaz(i);
    siatka_->Mikroplan.UstawSiatke(siatka_->Siatka, 0);
    return siatka_->Siatka;
}

std::string TPublikacjaHtml::StronaGlowna(const TStanPlHtml& wejscie, TUstawieniaHtml& pisarz)
{
    TStanPlHtml st = wejscie;
    // The state is clamped on a copy, so the caller's state is left unchanged.
    Ogranicz(st);
    const int k = st.Kodowanie;
    const TModel& m = zrodlo_.Model;
    const int ile = Ile();

    std::string t = GlowaStrony(k, st.Tytul, st.RozmiarCzcionki, st.KolorStrony, st.KolorCzcionki);
    if (!st.OddzielnePliki) {
        UstawieniaTabeli(st, pisarz);
        // measured on the window's grid laid out for the shown days
        t += RegulaTabeli(Siatka(-1), pisarz, "table.oczko", true);
        t += "td {overflow: hidden; white-space: nowrap}";
        t += kKoniecLinii;
    }
    t += RegulyLinkow(st.RozmiarMenu, st.KolorLinku, st.KolorAktywny);
    t += KoniecGlowy();
    t += Kod(k, st.Wstep) + "<br>" + kKoniecLinii;

    // the menu
    t += "<table width=\"100%\">";
    t += kKoniecLinii;
    const int n = st.LinkowWWierszu;
    for (int i = 0; i < ile; ++i) {
        // A new row opens before every n-th link, and a row closes after it.
        if (i % n == 0)
            t += "<tr>";
        const std::string numer = std::to_string(i + 1);
        // A link points either to the resource's own page file or to the in-page anchor "#i+1".
        const std::string cel = st.OddzielnePliki ? NazwaStronyPlanu(rodzaj_, i).toStdString() : "#" + numer;
        t += "<td><a href=\"" + cel + "\">" + KodIZnaczniki(k, NazwaEncji(m, rodzaj_, i)) + "</a></td>";
        if (i % n == n - 1) {
            t += "</tr>";
            t += kKoniecLinii;
        }
    }
    t += "</table>";
    t += kKoniecLinii;

    if (!st.OddzielnePliki) {
        for (int i = 0; i < ile; ++i) {
            // The anchors use the same 1-based numbers as the menu links.
            t += "<hr><a name=\"" + std::to_string(i + 1) + "\"></a>" + KodIZnaczniki(k, NazwaEncji(m, rodzaj_, i)) +
                 "<br>" + kKoniecLinii;
            WstawTabele(t, Siatka(i), pisarz, kKlasaTabeli);
        }
    }

    t += Stopka();
    return t;
}

std::string TPublikacjaHtml::StronaPlanu(int i, const TStanPlHtml& wejscie, TUstawieniaHtml& pisarz)
{
    TStanPlHtml st = wejscie;
    Ogranicz(st);
    UstawieniaTabeli(st, pisarz);
    pisarz.Tytul = st.Tytul;
    // the name is the page's introduction, which the writer takes as HTML
    std::string wstep = NazwaEncji(zrodlo_.Model, rodzaj_, i);
    // The name is HTML-escaped because the writer inserts Wstep as raw HTML.
    KodujZnacznikiHtml(wstep);
    pisarz.Wstep = wstep;
    pisarz.KolorStrony = st.KolorStrony;
    pisarz.KolorCzcionki = st.KolorCzcionki;
    pisarz.RozmiarCzcionki = st.RozmiarCzcionki;
    return StronaHtml(Siatka(i), pisarz);
}

TWynikZapisu TPublikacjaHtml::Publikuj(const TStanPlHtml& st, TUstawieniaHtml& pisarz, const QString& plik)
{
    // The name is checked before any page is built, so nothing is staged.
    if (NazwaZajetaPrzezPlan(rodzaj_, plik))
        return TWynikZapisu::Porazka(
            QStringLiteral("Nazwa „%1” należy do jednej ze stron z planami; stronę główną trzeba nazwać inaczej.")
                .arg(QFileInfo(plik).fileName()));
    KlepsydrKursor klepsydra;
    TZapisPlikow pliki;
    // A failure on the main page stops the run before any plan page is built.
    if (TWynikZapisu w = pliki.Dodaj(plik, StronaGlowna(st, pisarz)); !w)
        return w;
    QStringList bledy;
    if (st.OddzielnePliki) {
        const QString katalog = FolderPliku(plik);
        for (int i = 0; i < Ile(); ++i) {
            const QString strona = PlikWFolderze(katalog, NazwaStronyPlanu(rodzaj_, i));
            // A failing plan page is recorded and the remaining pages are still staged.
            if (TWynikZapisu w = pliki.Dodaj(strona, StronaPlanu(i, st, pisarz)); !w)
                bledy << w.Komunikat;
        }
    }
    // Errors from the final commit join those from staging.
    bledy += pliki.Zatwierdz();
    if (bledy.isEmpty())
        return {};
    // A single error is returned as it stands; several are joined under a line giving their count.
    if (bledy.size() == 1)
        return TWynikZapisu::Porazka(bledy.front());
    return TWynikZapisu::Porazka(QStringLiteral("Nie udało się zapisać %1 stron z planami:\n").arg(bledy.size()) +
                                 bledy.join(QLatin1Char('\n')));
}

}  // namespace Publikacja
