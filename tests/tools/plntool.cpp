// plntool: a developer's tool for plan files (not installed).
//
//   plntool dump FILE          canonical text of everything in the plan
//   plntool rewrite IN OUT     read IN, write OUT in the newest layout
//   plntool import-csv DIR OUT import the eight CSV files of DIR into a new plan
//   plntool place FILE OUT [--rooms] [--area G1,S1,G2,S2]
//                              one batch insertion with "Auto" ticked over the
//                              shown plan (or groups G1..G2 by slots S1..S2),
//                              then rooms with --rooms
//   plntool automat FILE OUT [--from ROW]
//                              replays the saved batch runs from ROW (0) on
//                              with "Auto" ticked, as the automat window does:
//                              one line per row (row, positions written,
//                              "saved" when the row asked for a save, which
//                              writes OUT), then the plan hash; OUT is written
//                              at the end
//   plntool best FILE --area G1,S1,G2,S2 [--rows N]
//                              the best variants of groups G1..G2 by slots
//                              S1..S2, as the best-variants window lists them:
//                              its caption, then the rows it shows (N, else the
//                              number the plan file keeps), columns by tabs
//   plntool finish FILE GROUP  the subjects GROUP still lacks, as the finishing
//                              tool lists them, each followed by the marks of
//                              every slot of the week (0 none, 1 rebuilds
//                              another group, 2 fits)
//   plntool check FILE [--repair OUT]
//                              the data check, one line per rule; with
//                              --repair the repaired plan goes to OUT
//   plntool export xml FILE OUT [--kind groups|teachers|rooms]
//                              [--encoding iso|utf8|win] [--skip|--no-skip]
//                              [--fields NAME,NAME,...]
//                              the XML export with the plan file's stored
//                              settings and view, changed by the options
//   plntool export rtf FILE OUT [--kind teachers|groups|rooms]
//                              [--hours always|runs|first|never] [--all]
//                              the load bars with the dialog's defaults
//   plntool export sheet FILE OUT [--source teachers|groups|rooms|
//                              micro-teachers|micro-groups|micro-rooms]
//                              [--style 0..3] [--margins L,T] [--gaps H,V]
//                              [--all] [--keep-empty] [--no-days]
//                              [--no-borders]
//                              the spreadsheet hand-off's clipboard text,
//                              in UTF-8, with the wizard's stored settings
//   plntool export html FILE OUTDIR [--kind teachers|groups|rooms]
//                              [--encoding 0|1|2] [--one-file]
//                              the HTML publication ("index.html" and the
//                              plan pages) with the dialog's stored settings
//   plntool export ical FILE OUTDIR [--kind teachers|groups] [--encoding 0|1|2]
//                              a calendar file per teacher (the teachers'
//                              sheet) or group (the plan editor) and
//                              "index.html", with the stored settings
//
// Messages go to stderr in UTF-8 with their numbers; a refused plan file
// adds the reason, with the part of the file and the offset where reading
// failed. The exit status is 0 on success, the number of the first message shown when the plan was refused
// (4 for a version this program does not read, 1 for a damaged file, 3 for a
// failed write), 64 for a wrong command line; an export that is refused gives
// 65, one that cannot be written 73, with its message.

#include "controls/core/celledimodel.h"
#include "dataentry/csvimport.h"
#include "dataentry/kontrola.h"
#include "engine/kontrolki.h"
#include "engine/listawariantow.h"
#include "engine/najlepsze.h"
#include "engine/plan.h"
#include "engine/uruchomautomat.h"
#include "engine/wsad.h"
#include "model/blad.h"
#include "model/cp1250.h"
#include "model/hashplanu.h"
#include "model/pliki.h"
#include "plan/plik.h"
#include "plan/siatkiokien.h"
#include "plan/zapis/zapisplanu.h"
#include "publish/arkusz.h"
#include "publish/arkuszkalk.h"
#include "publish/kalendarz.h"
#include "publish/publikacjahtml.h"
#include "publish/rtfpaski.h"
#include "publish/xmleksport.h"
#include "tests/tools/zrzut.h"

#include <QDateTime>
#include <QString>

#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kZleWywolanie = 64;

// Why the last plan file read was refused, printed after the messages.
TPowodOdmowy powod;

// Prints every message shown so far and returns the code to exit with.
int Komunikaty()
{
    const std::vector<int>& kody = ZarejestrowaneBledy();
    for (int k : kody)
        std::fprintf(stderr, "plntool: komunikat %d:%s\n", k, Cp1250NaUtf8(TekstKomunikatu(k)).c_str());
    if (!powod.Tekst.empty())
        std::fprintf(stderr, "plntool: powód: %s\n", powod.Opis().c_str());
    powod = {};
    const int wynik = kody.empty() ? 1 : kody.front();
    WyczyscRejestrBledow();
    return wynik;
}

struct Plan {
    std::unique_ptr<TModel> m = std::make_unique<TModel>();
    TStanOkien okna;
};

bool Czytaj(const char* nazwa, Plan& p)
{
    powod = {};
    return CzytajPlan(*p.m, p.okna, NazwaZBajtow(nazwa), 2, nullptr, &powod);
}

int Dump(const std::vector<const char*>& a)
{
    if (a.size() != 1)
        return kZleWywolanie;
    Plan p;
    if (!Czytaj(a[0], p))
        return Komunikaty();
    const std::string t = ZrzutPlanu(*p.m, p.okna);
    if (std::fwrite(t.data(), 1, t.size(), stdout) != t.size() || std::fflush(stdout) != 0) {
        std::fprintf(stderr, "plntool: cannot write the dump\n");
        return 74;
    }
    return 0;
}

int Rewrite(const std::vector<const char*>& a)
{
    if (a.size() != 2)
        return kZleWywolanie;
    Plan p;
    if (!Czytaj(a[0], p))
        return Komunikaty();
    if (!ZapiszPlan(*p.m, p.okna, NazwaZBajtow(a[1])))
        return Komunikaty();
    return 0;
}

int ImportCsv(const std::vector<const char*>& a)
{
    if (a.size() != 2)
        return kZleWywolanie;
    Plan p;
    const TWynikImportuCsv w = ImportujFolderCsv(NazwaZBajtow(a[0]), *p.m);
    for (int i = 0; i < kPlikowCsv; ++i) {
        if (!w.Udany() && i > w.Krok)
            break;
        const QString uwaga = w.Uwaga(i);
        std::printf("%s\t%s%s%s\n", kPlikiCsv[static_cast<std::size_t>(i)], w.Etykieta(i).toUtf8().constData(),
                    uwaga.isEmpty() ? "" : " ", uwaga.toUtf8().constData());
    }
    if (!w.Udany())
        return Komunikaty();
    if (!ZapiszPlan(*p.m, p.okna, NazwaZBajtow(a[1])))
        return Komunikaty();
    return 0;
}

// "G1,S1,G2,S2": four integers.
bool CzytajObszar(const char* tekst, int (&o)[4])
{
    return std::sscanf(tekst, "%d,%d,%d,%d", &o[0], &o[1], &o[2], &o[3]) == 4;
}

int Place(const std::vector<const char*>& a)
{
    if (a.size() < 2)
        return kZleWywolanie;
    bool sale = false;
    bool obszar = false;
    int o[4] = {0, 0, 0, 0};
    for (std::size_t i = 2; i < a.size(); ++i) {
        if (std::strcmp(a[i], "--rooms") == 0)
            sale = true;
        else if (std::strcmp(a[i], "--area") == 0 && i + 1 < a.size() && CzytajObszar(a[i + 1], o))
            obszar = true, ++i;
        else
            return kZleWywolanie;
    }
    Plan p;
    if (!Czytaj(a[0], p))
        return Komunikaty();
    TModel& m = *p.m;

    // The plan editor's wiring: a variant list, a batch and the "Auto" box.
    TPlan plan(m);
    TListaWariantow lista;
    TWsad wsad;
    TKontrolkiProste kontrolki(&m.Opcje);
    lista.Podlacz(&plan);
    wsad.Podlacz(&m);
    plan.Lista = &lista;
    plan.Odbiorca = &lista;
    plan.Wsad = &wsad;
    plan.Kontrolki = &kontrolki;

    kontrolki.UstawAuto(true);  // applies the options' backup and forcing
    plan.Przelicz();
    wsad.DopasujRozmiary('1');
    if (!obszar) {
        o[0] = 0;
        o[1] = m.Dni.PierwszyWidocznyMoment;
        o[2] = m.Oddzialy.Ile() - 1;
        o[3] = m.Dni.OstatniWidocznyMoment;
    }
    wsad.ZaznaczObszar(o[0], o[1], o[2], o[3]);

    const int doUlozenia = plan.PozostaleGodziny();
    const auto start = std::chrono::steady_clock::now();
    int zapisanych = plan.WpiszWsad(kPozycjaPoOstatnim);
    if (sale) {
        wsad.ZaznaczObszar(o[0], o[1], o[2], o[3]);
        zapisanych += plan.WpiszSale(kPozycjaOstatni);
    }
    const double sekundy = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const int ulozonych = doUlozenia - plan.PozostaleGodziny();
    kontrolki.UstawAuto(false);  // restores the options
    // the editor's grid as the planner saves it after placing there
    p.okna.Plan.Ramka.Uklad = UkladEdytora(m, p.okna.Plan.Ramka.Uklad);

    if (!ZapiszPlan(m, p.okna, NazwaZBajtow(a[1])))
        return Komunikaty();
    std::printf("hours to place\t%d\n", doUlozenia);
    std::printf("hours placed\t%d\n", ulozonych);
    std::printf("share placed\t%.4f\n", doUlozenia > 0 ? static_cast<double>(ulozonych) / doUlozenia : 0.0);
    std::printf("positions written\t%d\n", zapisanych);
    std::printf("batch seconds\t%.6f\n", sekundy);
    std::printf("plan hash\t%016" PRIx64 "\n", HashPlanu(m));
    return 0;
}

// The plan editor's wiring of the engine: a variant list, a batch and a
// plain "Auto" box over the options.
struct Silnik {
    explicit Silnik(TModel& m) : plan(m), kontrolki(&m.Opcje)
    {
        lista.Podlacz(&plan);
        wsad.Podlacz(&m);
        plan.Lista = &lista;
        plan.Odbiorca = &lista;
        plan.Wsad = &wsad;
        plan.Kontrolki = &kontrolki;
        plan.Przelicz();
        wsad.DopasujRozmiary('1');
    }
    TPlan plan;
    TListaWariantow lista;
    TWsad wsad;
    TKontrolkiProste kontrolki;
};

bool CzytajLiczbe(const char* tekst, int& n)
{
    char* koniec = nullptr;
    const long v = std::strtol(tekst, &koniec, 10);
    if (koniec == tekst || *koniec != '\0' || v < INT32_MIN || v > INT32_MAX)
        return false;
    n = static_cast<int>(v);
    return true;
}

// A cell as text: its sub-cells joined by ", ", lines by " / ".
std::string TekstOczka(const TTekstOczka& a)
{
    std::string t;
    for (int i = 0; i < a.IlePodoczek(); ++i) {
        QString s = a.Podoczka[static_cast<std::size_t>(i)].Tekst;
        s.replace(QStringLiteral("\r\n"), QStringLiteral(" / "));
        if (i > 0)
            t += ", ";
        t += s.toStdString();
    }
    return t;
}

int Automat(const std::vector<const char*>& a)
{
    int od = 0;
    if (a.size() == 4 && std::strcmp(a[2], "--from") == 0) {
        if (!CzytajLiczbe(a[3], od))
            return kZleWywolanie;
    } else if (a.size() != 2) {
        return kZleWywolanie;
    }
    Plan p;
    if (!Czytaj(a[0], p))
        return Komunikaty();
    TModel& m = *p.m;
    if (od < 0 || (od >= m.Automat.Ile() && m.Automat.Ile() > 0)) {
        std::fprintf(stderr, "plntool: the automat has %d rows\n", m.Automat.Ile());
        return kZleWywolanie;
    }
    Silnik e(m);
    const QString wynik = NazwaZBajtow(a[1]);
    bool zapisano = true;
    bool zapisWiersza = false;
    TZdarzeniaAutomatu z;
    z.PrzedWierszem = [&](int) { zapisWiersza = false; };
    z.Zapisz = [&] {
        zapisWiersza = true;
        p.okna.Plan.Ramka.Uklad = UkladEdytora(m, p.okna.Plan.Ramka.Uklad);
        zapisano = ZapiszPlan(m, p.okna, wynik) && zapisano;
        return zapisano;
    };
    z.PoWierszu = [&](int w) { std::printf("%d\t%d%s\n", w, m.Automat[w].Wynik, zapisWiersza ? "\tsaved" : ""); };
    UruchomAutomat(e.plan, m.Automat, od, z);
    p.okna.Plan.Ramka.Uklad = UkladEdytora(m, p.okna.Plan.Ramka.Uklad);
    if (!zapisano || !ZapiszPlan(m, p.okna, wynik))
        return Komunikaty();
    std::printf("plan hash\t%016" PRIx64 "\n", HashPlanu(m));
    return 0;
}

int Best(const std::vector<const char*>& a)
{
    int o[4] = {0, 0, 0, 0};
    bool obszar = false;
    int wierszy = -1;
    for (std::size_t i = 1; i < a.size(); ++i) {
        if (std::strcmp(a[i], "--area") == 0 && i + 1 < a.size() && CzytajObszar(a[i + 1], o))
            obszar = true, ++i;
        else if (std::strcmp(a[i], "--rows") == 0 && i + 1 < a.size() && CzytajLiczbe(a[i + 1], wierszy) &&
                 wierszy >= 1)
            ++i;
        else
            return kZleWywolanie;
    }
    if (a.empty() || !obszar)
        return kZleWywolanie;
    Plan p;
    if (!Czytaj(a[0], p))
        return Komunikaty();
    TModel& m = *p.m;
    if (wierszy < 0)
        wierszy = p.okna.Najlepsze.Wierszy;
    Silnik e(m);
    e.wsad.ZaznaczObszar(o[0], o[1], o[2], o[3]);
    const int n = SzukajNajlepszych(e.plan);
    std::printf("%d wariantów \n", n);
    std::printf("%s\n", "Kiedy\tOddział\tPrzedmiot\tNauczyciel\tMoc");
    for (int r = 0; r < wierszy; ++r) {
        const TPozycjaMenuPrzedm* w = r < n ? &e.lista[r] : nullptr;
        for (int k = 0; k < kKolumnNajlepszych; ++k) {
            TTekstOczka c;
            OczkoNajlepszego(m, e.plan, w, k, c);
            std::printf("%s%s", k ? "\t" : "", TekstOczka(c).c_str());
        }
        std::printf("\n");
    }
    return 0;
}

int Finish(const std::vector<const char*>& a)
{
    int g = 0;
    if (a.size() != 2 || !CzytajLiczbe(a[1], g))
        return kZleWywolanie;
    Plan p;
    if (!Czytaj(a[0], p))
        return Komunikaty();
    TModel& m = *p.m;
    if (g < 0 || g >= m.Oddzialy.Ile()) {
        std::fprintf(stderr, "plntool: the plan has %d groups\n", m.Oddzialy.Ile());
        return kZleWywolanie;
    }
    Silnik e(m);
    std::printf("%s\n", Cp1250NaUtf8(m.Oddzialy[g].Nazwa).c_str());
    std::printf("%s\n", "Przedmiot\tNauczyciel\tNiedobór\tZespół\tSloty");
    const TInt16Wektor brak = BrakujacePrzedmioty(m, e.plan, g);
    auto wiersz = [&](int s) {
        for (int k = 0; k < kKolumnDogrywki; ++k) {
            TTekstOczka c;
            OczkoDogrywki(m, e.plan, g, s, k, c);
            std::printf("%s%s", k ? "\t" : "", TekstOczka(c).c_str());
        }
    };
    if (brak.empty()) {
        wiersz(-1);
        std::printf("\t\n");
    }
    for (short s : brak) {
        wiersz(s);
        std::string znaki;
        for (unsigned char z : ZnacznikiDogrywki(e.plan, g, s))
            znaki += static_cast<char>('0' + z);
        std::printf("\t%s\n", znaki.c_str());
    }
    return 0;
}

int Check(const std::vector<const char*>& a)
{
    const char* naprawiony = nullptr;
    if (a.size() == 3 && std::strcmp(a[1], "--repair") == 0)
        naprawiony = a[2];
    else if (a.size() != 1)
        return kZleWywolanie;
    Plan p;
    if (!Czytaj(a[0], p))
        return Komunikaty();
    TPlan plan(*p.m);
    TKontrola kontrola(*p.m, plan);
    kontrola.Uruchom();
    for (int i = 0; i < kRegulKontroli; ++i) {
        const auto k = static_cast<std::size_t>(i);
        std::printf("%d\t%s\t%s\t%s\n", i, kontrola.Zaliczona[k] ? "passed" : "failed",
                    kontrola.Waga[k] ? "critical" : "awkward", Cp1250NaUtf8(kontrola.Wynik[k]).c_str());
    }
    if (naprawiony && !ZapiszPlan(*p.m, p.okna, NazwaZBajtow(naprawiony)))
        return Komunikaty();
    return 0;
}

constexpr int kOdmowaEksportu = 65;
constexpr int kBladZapisuEksportu = 73;

// The plan editor's "&Co widać?" as the plan file keeps it.
TWidokPlanu WidokPlanu(const TStanPlanu& st)
{
    TWidokPlanu w;
    if (!st.WidokOdczytany)
        return w;
    w.Skondensowana = st.Skondensowana;
    w.Mikrookienko = st.Mikrookienko;
    w.PokazujNauczyciela = st.PokazujNauczyciela;
    w.PokazujGrupe = st.PokazujGrupe;
    w.PokazujPrzedmiot = st.PokazujPrzedmiot;
    w.PokazujSale = st.PokazujSale;
    KolorowanieZKodu(st.TrybKoloru, w.Kolor);
    return w;
}

// The index of `slowo` in `slowa`, -1 when it is none of them.
int Wybor(const char* slowo, std::initializer_list<const char*> slowa)
{
    int i = 0;
    for (const char* s : slowa) {
        if (std::strcmp(slowo, s) == 0)
            return i;
        ++i;
    }
    return -1;
}

bool PolaXml(const char* lista, TUstawieniaXml& u)
{
    u.Pola.fill(false);
    const QStringList nazwy = QString::fromUtf8(lista).split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString& n : nazwy) {
        int i = 0;
        while (i < kPolXml && n != QLatin1String(kPolaXml[static_cast<std::size_t>(i)].Nazwa))
            ++i;
        if (i == kPolXml)
            return false;
        u.Pola[static_cast<std::size_t>(i)] = true;
    }
    return true;
}

int WynikEksportu(const TWynikZapisu& w, bool odmowa)
{
    if (w)
        return 0;
    std::fprintf(stderr, "plntool: %s\n", w.Komunikat.toUtf8().constData());
    return odmowa ? kOdmowaEksportu : kBladZapisuEksportu;
}

int EksportXml(const std::vector<const char*>& a)
{
    Plan p;
    if (!Czytaj(a[0], p))
        return Komunikaty();
    TUstawieniaXml u = UstawieniaXml(p.m->Opcje, p.okna.PlXml);
    for (std::size_t i = 2; i < a.size(); ++i) {
        const bool dalej = i + 1 < a.size();
        if (std::strcmp(a[i], "--skip") == 0)
            u.PomijajTag = true;
        else if (std::strcmp(a[i], "--no-skip") == 0)
            u.PomijajTag = false;
        else if (std::strcmp(a[i], "--kind") == 0 && dalej && Wybor(a[i + 1], {"groups", "teachers", "rooms"}) >= 0)
            u.PlanDla = Wybor(a[++i], {"groups", "teachers", "rooms"});
        else if (std::strcmp(a[i], "--encoding") == 0 && dalej && Wybor(a[i + 1], {"iso", "utf8", "win"}) >= 0)
            u.Kodowanie = Wybor(a[++i], {"iso", "utf8", "win"});
        else if (std::strcmp(a[i], "--fields") == 0 && dalej && PolaXml(a[i + 1], u))
            ++i;
        else
            return kZleWywolanie;
    }
    const TWidokPlanu w = WidokPlanu(p.okna.Plan);
    const bool odmowa = !PowodOdmowyXml(*p.m, w, u).isEmpty();
    return WynikEksportu(EksportujXml(*p.m, w, u, NazwaZBajtow(a[1])), odmowa);
}

int EksportRtf(const std::vector<const char*>& a)
{
    Plan p;
    if (!Czytaj(a[0], p))
        return Komunikaty();
    TUstawieniaRtf u;
    for (std::size_t i = 2; i < a.size(); ++i) {
        const bool dalej = i + 1 < a.size();
        if (std::strcmp(a[i], "--all") == 0)
            u.PomijajBezZajec = false;
        else if (std::strcmp(a[i], "--kind") == 0 && dalej && Wybor(a[i + 1], {"teachers", "groups", "rooms"}) >= 0)
            u.PlanyDla = Wybor(a[++i], {"teachers", "groups", "rooms"});
        else if (std::strcmp(a[i], "--hours") == 0 && dalej &&
                 Wybor(a[i + 1], {"always", "runs", "first", "never"}) >= 0)
            u.PokazujGodziny = static_cast<TGodzinyRtf>(Wybor(a[++i], {"always", "runs", "first", "never"}));
        else
            return kZleWywolanie;
    }
    TPlan plan(*p.m);
    plan.Przelicz();
    const TWidokPlanu w = WidokPlanu(p.okna.Plan);
    const TDokumentRtf d = ZbudujPaskiObciazen(*p.m, u, BudowniczyOczekRtf(u.PlanyDla, *p.m, plan, w));
    return WynikEksportu(ZapiszRtf(d, NazwaZBajtow(a[1])), false);
}

// "A,B" into two numbers.
bool Para(const char* tekst, std::int32_t& a, std::int32_t& b)
{
    const QStringList czesci = QString::fromUtf8(tekst).split(QLatin1Char(','));
    bool ok1 = false, ok2 = false;
    if (czesci.size() == 2) {
        a = czesci[0].toInt(&ok1);
        b = czesci[1].toInt(&ok2);
    }
    return ok1 && ok2;
}

bool OpcjaArkusza(const std::vector<const char*>& a, std::size_t& i, TStanExcela& u)
{
    const bool dalej = i + 1 < a.size();
    const auto jest = [&](const char* nazwa) { return std::strcmp(a[i], nazwa) == 0; };
    static const std::initializer_list<const char*> kZrodla = {"teachers",       "groups",       "rooms",
                                                               "micro-teachers", "micro-groups", "micro-rooms"};
    if (jest("--all"))
        u.TylkoUzywane = false;
    else if (jest("--keep-empty"))
        u.PomijajPuste = false;
    else if (jest("--no-days"))
        u.Dni = false;
    else if (jest("--no-borders"))
        u.Obwodki = false;
    else if (jest("--source") && dalej && Wybor(a[i + 1], kZrodla) >= 0)
        u.Zrodlo = Wybor(a[++i], kZrodla);
    else if (jest("--style") && dalej && Wybor(a[i + 1], {"0", "1", "2", "3"}) >= 0)
        u.Styl = Wybor(a[++i], {"0", "1", "2", "3"});
    else if (jest("--margins") && dalej && Para(a[i + 1], u.MarginesLewy, u.MarginesGorny))
        ++i;
    else if (jest("--gaps") && dalej && Para(a[i + 1], u.OdstepPoziomy, u.OdstepPionowy))
        ++i;
    else
        return false;
    return true;
}

int EksportArkusza(const std::vector<const char*>& a)
{
    Plan p;
    if (!Czytaj(a[0], p))
        return Komunikaty();
    TStanExcela u = p.okna.Excel;
    for (std::size_t i = 2; i < a.size(); ++i)
        if (!OpcjaArkusza(a, i, u))
            return kZleWywolanie;
    TPlan plan(*p.m);
    plan.Przelicz();
    const QByteArray tekst = OpisDlaArkusza(*p.m, plan, WidokPlanu(p.okna.Plan), p.okna, u).toUtf8();
    return WynikEksportu(
        ZapiszPlik(NazwaZBajtow(a[1]), std::string_view(tekst.constData(), static_cast<std::size_t>(tekst.size()))),
        false);
}

// The options of the web exports: the kind (0 teachers, 1 groups, 2 rooms;
// `rodzajow` of them allowed), the encoding and the one-file switch.
bool OpcjeWeb(const std::vector<const char*>& a, int rodzajow, int& rodzaj, int& kodowanie, bool* jedenPlik)
{
    for (std::size_t i = 2; i < a.size(); ++i) {
        const bool dalej = i + 1 < a.size();
        const int r = dalej ? Wybor(a[i + 1], {"teachers", "groups", "rooms"}) : -1;
        const int k = dalej ? Wybor(a[i + 1], {"0", "1", "2"}) : -1;
        if (std::strcmp(a[i], "--kind") == 0 && r >= 0 && r < rodzajow)
            rodzaj = r, ++i;
        else if (std::strcmp(a[i], "--encoding") == 0 && k >= 0)
            kodowanie = k, ++i;
        else if (jedenPlik && std::strcmp(a[i], "--one-file") == 0)
            *jedenPlik = true;
        else
            return false;
    }
    return true;
}

// "index.html" in the folder named, which is made where missing; the
// failure to make it, as the failure of the export's first file.
TWynikZapisu Katalog(const char* nazwa, QString& indeks)
{
    indeks = PlikWFolderze(NazwaZBajtow(nazwa), QStringLiteral("index.html"));
    return UtworzFolderPliku(indeks);
}

int EksportHtml(const std::vector<const char*>& a)
{
    Plan p;
    if (!Czytaj(a[0], p))
        return Komunikaty();
    TStanPlHtml st = p.okna.PlHtml;
    int rodzaj = Publikacja::kPublGrupy;
    bool jedenPlik = false;
    if (!OpcjeWeb(a, 3, rodzaj, st.Kodowanie, &jedenPlik))
        return kZleWywolanie;
    if (jedenPlik)
        st.OddzielnePliki = false;
    TPlan plan(*p.m);
    plan.Przelicz();
    const TWidokPlanu w = WidokPlanu(p.okna.Plan);
    const Publikacja::TZrodloPublikacji z{*p.m, plan, p.okna, [w] { return w; }};
    Publikacja::TPublikacjaHtml pub(z, rodzaj);
    Publikacja::TUstawieniaHtml pisarz;
    QString indeks;
    if (TWynikZapisu w = Katalog(a[1], indeks); !w)
        return WynikEksportu(w, false);
    return WynikEksportu(pub.Publikuj(st, pisarz, indeks), false);
}

int EksportIcal(const std::vector<const char*>& a)
{
    Plan p;
    if (!Czytaj(a[0], p))
        return Komunikaty();
    TStanICalendar st = p.okna.ICalendar;
    int rodzaj = Publikacja::kPublGrupy;
    if (!OpcjeWeb(a, 2, rodzaj, st.Kodowanie, nullptr))
        return kZleWywolanie;
    const QDate dzis = QDate::currentDate();
    st.PierwszyDzien = DniOdEpoki(Publikacja::DataWyboru(st.PierwszyDzien, dzis));
    st.OstatniDzien = DniOdEpoki(Publikacja::DataWyboru(st.OstatniDzien, dzis));
    TPlan plan(*p.m);
    plan.Przelicz();
    const TWidokPlanu w = WidokPlanu(p.okna.Plan);
    Celledi::TCellEdiModel g;
    // the grid of the window that opens the dialog for the kind
    Publikacja::TArkusz arkusz(*p.m, plan, Publikacja::TArkusz::TRodzaj::Nauczyciele);
    const TKoloryTabel kolory;
    if (rodzaj == Publikacja::kPublNauczyciele) {
        st.Tytul = Utf8NaCp1250(Publikacja::kTytulNauczycieli);
        st.Przedrostek = Publikacja::kPrzedrostekNauczycieli;
        arkusz.Widok = &w;
        arkusz.Ukryj = p.okna.PlanNaucz.Ukryj;
        arkusz.UstawDomyslne(g);
        arkusz.Podlacz(g);
        arkusz.Pokaz(g, 0, 0);
    } else {
        st.Tytul = Utf8NaCp1250(Publikacja::kTytulOddzialow);
        st.Przedrostek = Publikacja::kPrzedrostekOddzialow;
        g.UstawIlx(p.m->Oddzialy.Ile() + 1);
        g.UstawIly(p.m->Dni.WidoczneMomenty + 1);
        g.OnOczko = [&](Celledi::TCellEdiModel*, int x, int y, TTekstOczka& c) {
            OczkoPlanu(*p.m, plan, w, kolory, x, y, c);
        };
    }
    Publikacja::TEksportIcal e(*p.m, g, st);
    QString blad;
    const bool odmowa = !e.PowodOdmowyPrzedrostka().isEmpty() || !e.Sprawdz(blad);
    QString indeks;
    TWynikZapisu wynik = Katalog(a[1], indeks);
    // a refused export says why before any folder matters
    if (wynik || odmowa)
        wynik = e.Eksportuj(indeks, QDateTime::currentDateTimeUtc());
    return WynikEksportu(wynik, odmowa);
}

int Export(const std::vector<const char*>& a)
{
    if (a.size() < 3)
        return kZleWywolanie;
    const std::vector<const char*> reszta(a.begin() + 1, a.end());
    if (std::strcmp(a[0], "xml") == 0)
        return EksportXml(reszta);
    if (std::strcmp(a[0], "rtf") == 0)
        return EksportRtf(reszta);
    if (std::strcmp(a[0], "sheet") == 0)
        return EksportArkusza(reszta);
    if (std::strcmp(a[0], "html") == 0)
        return EksportHtml(reszta);
    if (std::strcmp(a[0], "ical") == 0)
        return EksportIcal(reszta);
    return kZleWywolanie;
}

struct Polecenie {
    const char* nazwa;
    const char* uzycie;
    int (*wykonaj)(const std::vector<const char*>&);
};

const Polecenie kPolecenia[] = {
    {"dump", "dump FILE", Dump},
    {"rewrite", "rewrite IN OUT", Rewrite},
    {"import-csv", "import-csv DIR OUT", ImportCsv},
    {"place", "place FILE OUT [--rooms] [--area G1,S1,G2,S2]", Place},
    {"automat", "automat FILE OUT [--from ROW]", Automat},
    {"best", "best FILE --area G1,S1,G2,S2 [--rows N]", Best},
    {"finish", "finish FILE GROUP", Finish},
    {"check", "check FILE [--repair OUT]", Check},
    {"export",
     "export xml FILE OUT [--kind groups|teachers|rooms] [--encoding iso|utf8|win] [--skip|--no-skip] "
     "[--fields NAME,...]\n  plntool export rtf FILE OUT [--kind teachers|groups|rooms] "
     "[--hours always|runs|first|never] [--all]\n  plntool export sheet FILE OUT "
     "[--source teachers|groups|rooms|micro-teachers|micro-groups|micro-rooms] [--style 0..3] "
     "[--margins L,T] [--gaps H,V] [--all] [--keep-empty] [--no-days] [--no-borders]"
     "\n  plntool export html FILE OUTDIR "
     "[--kind teachers|groups|rooms] [--encoding 0|1|2] [--one-file]\n  plntool export ical FILE OUTDIR "
     "[--kind teachers|groups] [--encoding 0|1|2]",
     Export},
};

int Uzycie()
{
    std::fprintf(stderr, "usage:\n");
    for (const auto& p : kPolecenia)
        std::fprintf(stderr, "  plntool %s\n", p.uzycie);
    return kZleWywolanie;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
        return Uzycie();
    for (const auto& p : kPolecenia) {
        if (std::strcmp(argv[1], p.nazwa) != 0)
            continue;
        const std::vector<const char*> argumenty(argv + 2, argv + argc);
        try {
            const int wynik = p.wykonaj(argumenty);
            if (wynik == kZleWywolanie)
                return Uzycie();
            return wynik;
        } catch (const std::exception& e) {
            std::fprintf(stderr, "plntool: %s\n", e.what());
            return 70;
        }
    }
    return Uzycie();
}
