#include "controls/core/celledimodel.h"
#include "publish/arkuszkalk.h"
#include "tests/publish/eksporty.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <functional>
#include <vector>

namespace {

// The text read back as the workbook reads it; each check fails the test.
struct Opis {
    int Styl = -1;
    int Kolumn = 0, Wierszy = 0;
    std::vector<int> Szer, Wys;
    std::vector<QStringList> Rekordy;  // 18 fields each
    QStringList Linie;                 // every line as it stands, without its CR

    std::vector<QStringList> Rodzaju(int rodzaj) const
    {
        std::vector<QStringList> w;
        for (const auto& r : Rekordy)
            if (r[16].toInt() == rodzaj)
                w.push_back(r);
        return w;
    }
};

std::vector<int> Liczby(const QString& linia)
{
    std::vector<int> w;
    for (const QString& s : linia.split(QLatin1Char('\t'), Qt::SkipEmptyParts))
        w.push_back(s.toInt());
    return w;
}

Opis Czytaj(const QString& tekst)
{
    Opis o;
    EXPECT_TRUE(tekst.endsWith(QStringLiteral("\rKONIEC"))) << tekst.right(20).toStdString();
    QString cialo = tekst;
    cialo.chop(6);
    o.Linie = cialo.split(QLatin1Char('\r'));
    EXPECT_TRUE(o.Linie.last().isEmpty());
    o.Linie.removeLast();
    for (const QString& l : o.Linie)
        EXPECT_TRUE(l.endsWith(QLatin1Char('\t'))) << l.toStdString();
    if (o.Linie.size() < 4) {
        ADD_FAILURE() << "no header";
        return o;
    }
    int i = 0;
    o.Styl = o.Linie[i++].chopped(1).toInt();
    const std::vector<int> rozmiar = Liczby(o.Linie[i++]);
    EXPECT_EQ(rozmiar.size(), 2u);
    o.Kolumn = rozmiar.at(0);
    o.Wierszy = rozmiar.at(1);
    for (auto [lista, ile] : {std::pair{&o.Szer, o.Kolumn}, std::pair{&o.Wys, o.Wierszy}})
        while (static_cast<int>(lista->size()) < ile && i < o.Linie.size()) {
            const auto l = Liczby(o.Linie[i++]);
            lista->insert(lista->end(), l.begin(), l.end());
        }
    EXPECT_EQ(static_cast<int>(o.Szer.size()), o.Kolumn);
    EXPECT_EQ(static_cast<int>(o.Wys.size()), o.Wierszy);
    for (; i < o.Linie.size(); ++i) {
        QStringList pola = o.Linie[i].split(QLatin1Char('\t'));
        pola.removeLast();
        EXPECT_EQ(pola.size(), 18) << o.Linie[i].toStdString();
        if (pola.size() != 18)
            continue;
        const int k1 = pola[1].toInt(), w1 = pola[2].toInt(), k2 = pola[3].toInt(), w2 = pola[4].toInt();
        EXPECT_TRUE(1 <= k1 && k1 <= k2 && k2 <= o.Kolumn && 1 <= w1 && w1 <= w2 && w2 <= o.Wierszy)
            << o.Linie[i].toStdString();
        // a line break only inside quotation marks
        if (pola[0].contains(QLatin1Char('\n')))
            EXPECT_TRUE(pola[0].startsWith(QLatin1Char('"')) && pola[0].endsWith(QLatin1Char('"')));
        o.Rekordy.push_back(pola);
    }
    return o;
}

// A grid whose owner gives every cell from a function.
struct Siatka {
    Celledi::TCellEdiModel g;
    std::function<void(int, int, TTekstOczka&)> oczko;

    Siatka(std::vector<int> szer, std::vector<int> wys)
    {
        g.UstawIlx(static_cast<int>(szer.size()));
        g.UstawIly(static_cast<int>(wys.size()));
        for (std::size_t i = 0; i < szer.size(); ++i)
            g.UstawSzerIo(static_cast<int>(i), szer[i]);
        for (std::size_t i = 0; i < wys.size(); ++i)
            g.UstawWysIo(static_cast<int>(i), wys[i]);
        g.OnOczko = [this](Celledi::TCellEdiModel*, int x, int y, TTekstOczka& a) {
            if (oczko)
                oczko(x, y, a);
        };
    }
};

TStanExcela Ustawienia(int l, int t, int h, int v)
{
    TStanExcela u;
    u.MarginesLewy = l;
    u.MarginesGorny = t;
    u.OdstepPoziomy = h;
    u.OdstepPionowy = v;
    return u;
}

// Two columns of 30 and 100 pixels; the second column's first cell is split
// into two sub-cell columns, the other cells have one.
TEST(Sheet, WidthsAndSizeFollowTheMostDividedCellAndTheGaps)
{
    Siatka s({30, 100}, {20, 20});
    s.oczko = [](int x, int y, TTekstOczka& a) {
        if (x == 1 && y == 0) {
            a.UstawPodzial(2, 1);
            a.Podoczko(0, 0).Tekst = QStringLiteral("L");
            a.Podoczko(1, 0).Tekst = QStringLiteral("P");
        } else {
            a.UstawTekst(0, QStringLiteral("%1,%2").arg(x).arg(y));
        }
    };
    const Opis o = Czytaj(OpisSiatki(s.g, Ustawienia(10, 50, 4, 0), nullptr));
    EXPECT_EQ(o.Linie[2], QStringLiteral("10\t4\t30\t4\t50\t50\t4\t"));
    EXPECT_EQ(o.Kolumn, 7);
    EXPECT_EQ(o.Wys, (std::vector<int>{50, 20, 20}));

    // fields 1..9 of each record, in the order columns, rows, sub-cells
    std::vector<QStringList> pola;
    for (const auto& r : o.Rekordy)
        pola.push_back(r.mid(0, 9));
    const std::vector<QStringList> oczekiwane = {
        QStringLiteral("0,0 3 2 3 2 14 50 30 20").split(' '),
        QStringLiteral("0,1 3 3 3 3 14 70 30 20").split(' '),
        QStringLiteral("L 5 2 5 2 48 50 50 20").split(' '),
        QStringLiteral("P 6 2 6 2 98 50 50 20").split(' '),
        // one sub-cell column spans both sheet columns, as wide as its column
        QStringLiteral("1,1 5 3 6 3 48 70 100 20").split(' '),
    };
    EXPECT_EQ(pola, oczekiwane);
}

TEST(Sheet, WithoutGapsTheFirstCellStartsAtTheMargins)
{
    Siatka s({40}, {15});
    s.oczko = [](int, int, TTekstOczka& a) {
        a.UstawTekst(0, QStringLiteral("x"));
        a.Podoczka[0].Kolor = 0x00332211;
        a.Podoczka[0].Just = 2;
        a.Podoczka[0].JustVert = 1;
    };
    TStanExcela u = Ustawienia(10, 50, 0, 0);
    u.Styl = 3;
    u.Obwodki = false;
    s.g.UstawFont(TCzcionka{"Times New Roman", 11});
    const Opis o = Czytaj(OpisSiatki(s.g, u, nullptr));
    EXPECT_EQ(o.Styl, 3);
    EXPECT_EQ(o.Szer, (std::vector<int>{10, 40}));
    EXPECT_EQ(o.Wys, (std::vector<int>{50, 15}));
    ASSERT_EQ(o.Rekordy.size(), 1u);
    EXPECT_EQ(o.Rekordy[0].join(QLatin1Char('|')),
              QStringLiteral("x|2|2|2|2|10|50|40|15|17|34|51|Times New Roman|11|3|2|1|0"));
}

TEST(Sheet, TheTextRule)
{
    const std::pair<const char*, const char*> przypadki[] = {
        {"a\r\nb", "\"a\nb\""},
        {"a\rb", "\"a\nb\""},
        {"a\nb", "a\nb"},
        {"powiedział \"tak\"", "powiedział 'tak'"},
        {"a\tb\tc", "a b c"},
        {"x\r\n\r\ny", "\"x\n\ny\""},
        {"", ""},
    };
    for (const auto& [we, wy] : przypadki)
        EXPECT_EQ(TekstDlaArkusza(QString::fromUtf8(we)), QString::fromUtf8(wy)) << we;
}

TEST(Sheet, LongListsBreakAfterEvery250thValue)
{
    // 599 columns and the margin: 600 widths, indices 0..599
    Siatka s(std::vector<int>(599, 7), {10});
    const Opis o = Czytaj(OpisSiatki(s.g, Ustawienia(10, 50, 0, 0), nullptr));
    ASSERT_EQ(o.Szer.size(), 600u);
    EXPECT_EQ(Liczby(o.Linie[2]).size(), 251u);
    EXPECT_EQ(Liczby(o.Linie[3]).size(), 250u);
    EXPECT_EQ(Liczby(o.Linie[4]).size(), 99u);
    EXPECT_EQ(o.Linie[5], QStringLiteral("50\t10\t"));

    // 251 values: index 250 is the last one, no CR of its own
    Siatka t(std::vector<int>(250, 7), {10});
    const Opis p = Czytaj(OpisSiatki(t.g, Ustawienia(10, 50, 0, 0), nullptr));
    EXPECT_EQ(Liczby(p.Linie[2]).size(), 251u);
    EXPECT_EQ(p.Linie[3], QStringLiteral("50\t10\t"));
}

TEST(Sheet, DotsAndEmptySubCells)
{
    Siatka s({20, 20}, {20});
    s.oczko = [](int x, int, TTekstOczka& a) { a.UstawTekst(0, x == 0 ? QStringLiteral(".....") : QString()); };
    TStanExcela u = Ustawienia(10, 50, 0, 0);
    EXPECT_TRUE(Czytaj(OpisSiatki(s.g, u, nullptr)).Rekordy.empty());
    u.PomijajPuste = false;
    const Opis o = Czytaj(OpisSiatki(s.g, u, nullptr));
    ASSERT_EQ(o.Rekordy.size(), 1u);
    EXPECT_EQ(o.Rekordy[0][0], QString());
    EXPECT_EQ(o.Rekordy[0][1], QStringLiteral("3"));
}

// ---- the plan's own grids ----

struct PlanArkusza : MalyPlan {
    TStanOkien okna;
    PlanArkusza()
    {
        Wpisz(0, 1, 0, 0);  // day 0, period 1: G0 S0 by T0 in R0
        Wpisz(1, 5, 2, 1);  // day 1, period 1: G1 S2 by T1 in R1
    }
    Opis Dla(int zrodlo, TStanExcela u = {})
    {
        u.Zrodlo = zrodlo;
        return Czytaj(OpisDlaArkusza(m, *p, {}, okna, u));
    }
};

TEST(Sheet, TheEditorsGridWithDayBandsAndHourLabels)
{
    PlanArkusza p;
    const Opis o = p.Dla(kExcelGrupy);
    // a label column and two groups; a header row and eight slots
    EXPECT_EQ(o.Kolumn, 1 + 1 + 3 * 2);
    EXPECT_EQ(o.Wierszy, 1 + 1 + 9 * 2);
    const auto dni = o.Rodzaju(2);
    ASSERT_EQ(dni.size(), 2u);
    // the first day's band: left margin, rows of periods 0..3, centred
    EXPECT_EQ(dni[0].mid(0, 9).join(' '), QStringLiteral("Poniedziałek 1 5 1 11 1 ") +
                                              QString::number(50 + 4 + 39 + 4) + QStringLiteral(" 9 ") +
                                              QString::number(4 * 39 + 3 * 4));
    EXPECT_EQ(dni[0][14], QStringLiteral("2"));
    EXPECT_EQ(dni[0][15], QStringLiteral("2"));
    EXPECT_EQ(dni[1][0], QStringLiteral("Wtorek"));
    EXPECT_EQ(dni[1][2], QStringLiteral("13"));
    // the label column shows the hour of its slot, in quotation marks
    QStringList etykiety;
    for (const auto& r : o.Rodzaju(1))
        if (r[1] == QStringLiteral("3") && r[2] != QStringLiteral("3"))
            etykiety << r[0];
    EXPECT_EQ(etykiety.size(), 8);
    EXPECT_EQ(etykiety.first(), QStringLiteral("\" 8:00 \""));
    EXPECT_EQ(etykiety.last(), QStringLiteral("\" 11:00 \""));
    // both entries are there
    int wpisy = 0;
    for (const auto& r : o.Rodzaju(1))
        wpisy += r[0].contains(QStringLiteral("S0")) || r[0].contains(QStringLiteral("S2"));
    EXPECT_EQ(wpisy, 2);

    // without days: no bands, the labels as the grid shows them
    TStanExcela u;
    u.Dni = false;
    const Opis bez = p.Dla(kExcelGrupy, u);
    EXPECT_TRUE(bez.Rodzaju(2).empty());
    for (const auto& r : bez.Rekordy)
        EXPECT_FALSE(r[0].startsWith(QStringLiteral("\" ")));
}

TEST(Sheet, TheTeachersAndRoomsSheets)
{
    PlanArkusza p;
    for (int zrodlo : {kExcelNauczyciele, kExcelSale}) {
        const Opis o = p.Dla(zrodlo);
        EXPECT_EQ(o.Rodzaju(2).size(), 2u) << zrodlo;
        int wpisy = 0;
        for (const auto& r : o.Rodzaju(1))
            wpisy += r[0].contains(QStringLiteral("G0")) || r[0].contains(QStringLiteral("G1"));
        // the names row holds no group; the two entries do
        EXPECT_EQ(wpisy, 2) << zrodlo;
    }
    // hiding idle teachers leaves T0 and T1, both working
    p.okna.PlanNaucz.Ukryj = true;
    p.okna.Odczytane[kOknoPlanNaucz] = true;
    EXPECT_EQ(p.Dla(kExcelNauczyciele).Kolumn, 1 + 1 + 3 * 2);
}

TEST(Sheet, MicroPlansOfTheEntitiesInUseOnly)
{
    // four teachers of whom three have entries
    Instytucja in(2, 4, 3, 4, 3, 2);
    TModel& m = in.m;
    in.Lekcja(0, 0, 2, 0);
    in.Lekcja(1, 1, 2, 1);
    in.Lekcja(2, 2, 2, 3);
    TPlan plan(m);
    const auto wpisz = [&](int g, int s, int przedmiot) {
        m.Oddzialy[g].Przedmioty.DodajWpis(s, static_cast<short>(przedmiot));
        m.Oddzialy[g].Sale.DodajWpis(s, kBrakIndeksu);
        m.Nauczyciele[m.Prog.Nauczyciel(m, g, przedmiot)].Dysp.DodajWpis(s, static_cast<short>(g));
    };
    wpisz(0, 0, 0);
    wpisz(1, 2, 1);
    wpisz(2, 4, 2);
    m.Opcje.ImiePrzedNazwiskiem = 0;
    plan.Przelicz();
    TStanOkien okna;
    TStanExcela u;
    u.Zrodlo = kExcelMikroNauczycieli;

    const auto tytuly = [](const Opis& o) {
        QStringList w;
        for (const auto& r : o.Rekordy)
            if (r[9] == QStringLiteral("255") && r[10] == QStringLiteral("255") && r[11] == QStringLiteral("255") &&
                r[13].toInt() == 12)
                w << r[0];
        return w;
    };
    const Opis o = Czytaj(OpisDlaArkusza(m, plan, {}, okna, u));
    EXPECT_EQ(tytuly(o), (QStringList{"T0", "T1", "T3"}));
    // two days of four periods: blocks of 4 + 3 grid rows, a gap row before each
    EXPECT_EQ(o.Wierszy, 2 + 3 * 7 * 2);
    // a title spans the block's own columns, up to the last one's last
    for (const auto& r : o.Rekordy)
        if (tytuly(Opis{.Rekordy = {r}}).size() == 1)
            EXPECT_EQ(r[3].toInt(), o.Kolumn - 1);
    // the entries' cells
    int wpisy = 0;
    for (const auto& r : o.Rekordy)
        wpisy += r[0].contains(QLatin1Char('S'));
    EXPECT_EQ(wpisy, 3);

    u.TylkoUzywane = false;
    EXPECT_EQ(tytuly(Czytaj(OpisDlaArkusza(m, plan, {}, okna, u))), (QStringList{"T0", "T1", "T2", "T3"}));

    // without skipping, every plan cell of a block gives a record, empty
    // or not; the empty title, header and gap cells still do not
    u.PomijajPuste = false;
    const Opis puste = Czytaj(OpisDlaArkusza(m, plan, {}, okna, u));
    constexpr std::size_t kNaglowkiBloku = 1 + 2 + 4;
    EXPECT_EQ(puste.Rekordy.size(), 4 * kNaglowkiBloku + 4 * 8);
}

TEST(Sheet, NoEntityInUseGivesTheHeaderAndTheEndOnly)
{
    MalyPlan p;
    TStanOkien okna;
    for (int zrodlo : {kExcelMikroNauczycieli, kExcelMikroGrup, kExcelMikroSal}) {
        TStanExcela u;
        u.Zrodlo = zrodlo;
        const QString t = OpisDlaArkusza(p.m, *p.p, {}, okna, u);
        const Opis o = Czytaj(t);
        EXPECT_TRUE(o.Rekordy.empty()) << zrodlo;
        EXPECT_EQ(o.Wierszy, 2);
        EXPECT_EQ(o.Linie.size(), 4) << t.toStdString();
    }
}

TEST(Sheet, StoredSettingsAreClampedToTheControls)
{
    TStanExcela zle;
    zle.Zrodlo = 17;
    zle.Styl = -3;
    zle.MarginesLewy = -5;
    zle.MarginesGorny = 1 << 30;
    zle.OdstepPoziomy = -1;
    zle.OdstepPionowy = 5000;
    const TStanExcela u = UstawieniaExcela(zle);
    EXPECT_EQ(u.Zrodlo, kExcelMikroSal);
    EXPECT_EQ(u.Styl, 0);
    EXPECT_EQ(u.MarginesLewy, 1);
    EXPECT_EQ(u.MarginesGorny, kMaksMarginesuExcela);
    EXPECT_EQ(u.OdstepPoziomy, 0);
    EXPECT_EQ(u.OdstepPionowy, kMaksOdstepuExcela);
    // and the description of a damaged file's settings still reads
    MalyPlan p;
    TStanOkien okna;
    Czytaj(OpisDlaArkusza(p.m, *p.p, {}, okna, zle));
}

// ---- the sample plan ----

TEST(Sheet, EverySourceOfTheSampleWithAwkwardNamesReadsBack)
{
    TStanOkien okna;
    auto m = PlanPrzykladowy(&okna);
    if (!m)
        GTEST_SKIP() << "no sample plan in this build";
    UtrudnijNazwy(*m);
    // a TAB in a retouch must not shift the fields
    const int s = m->Dni.PierwszyWidocznyMoment;
    m->Oddzialy[1].Retusz.Ustaw(W("kol\tumna\r\ndruga"), kKolorRetuszu, static_cast<unsigned>(s));
    TPlan plan(*m);
    plan.Przelicz();
    for (int zrodlo = 0; zrodlo < kZrodelExcela; ++zrodlo) {
        TStanExcela u;
        u.Zrodlo = zrodlo;
        const QString t = OpisDlaArkusza(*m, plan, {}, okna, u);
        EXPECT_FALSE(t.contains(QLatin1Char('\n')) && !t.contains(QStringLiteral("\"")));
        const Opis o = Czytaj(t);
        EXPECT_GT(o.Rekordy.size(), 10u) << zrodlo;
        if (zrodlo == kExcelGrupy) {
            bool retusz = false;
            for (const auto& r : o.Rekordy)
                retusz |= r[0] == QStringLiteral("\"kol umna\ndruga\"");
            EXPECT_TRUE(retusz);
        }
    }
}

#if defined(PLNTOOL) && defined(TABULON_PRZYKLAD)
// The developer tool gives the text the wizard copies, in UTF-8.
TEST(Sheet, TheDeveloperToolWritesTheClipboardText)
{
    TStanOkien okna;
    auto m = PlanPrzykladowy(&okna);
    ASSERT_TRUE(m);
    QTemporaryDir dir;
    const QString tool = QString::fromUtf8(PLNTOOL);
    const QString przyklad = QString::fromUtf8(TABULON_PRZYKLAD);
    const QString plik = dir.filePath(QStringLiteral("opis.txt"));
    ASSERT_EQ(Uruchom(tool, {"export", "sheet", przyklad, plik, "--source", "micro-rooms", "--gaps", "0,3", "--margins",
                             "12,40", "--style", "2", "--keep-empty", "--no-borders"}),
              0);
    TStanExcela u = okna.Excel;
    u.Zrodlo = kExcelMikroSal;
    u.OdstepPoziomy = 0;
    u.OdstepPionowy = 3;
    u.MarginesLewy = 12;
    u.MarginesGorny = 40;
    u.Styl = 2;
    u.PomijajPuste = false;
    u.Obwodki = false;
    TPlan plan(*m);
    plan.Przelicz();
    EXPECT_EQ(CzytajPlik(plik), OpisDlaArkusza(*m, plan, {}, okna, u).toStdString());
    EXPECT_EQ(Uruchom(tool, {"export", "sheet", przyklad, plik, "--source", "sheets"}), 64);
}
#endif

}  // namespace
