/*
 * Tests the XML export. Ustawienia builds settings from a list of fields, Xml writes a model
 * through PiszXml into a string, and checks either match whole records built by Rekord or count
 * tags with Zlicz. Cases cover the DOCTYPE, the order of records for each kind, entity fields,
 * optional elements, dates, the fields a view allows, settings kept in the options, encodings,
 * refused exports and failed writes. The sample plan is then exported in every kind, encoding and
 * skip mode and checked with xmllint, both against its own declaration and through XPath.
 */
#include "model/blad.h"
#include "publish/xmleksport.h"
#include "tests/publish/eksporty.h"
#include "tests/support/pelnydysk.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

TUstawieniaXml Ustawienia(std::initializer_list<int> pola, int planDla = kXmlGrupy, int kodowanie = 1,
                          bool pomijaj = false)
{
    TUstawieniaXml u;
    u.PlanDla = planDla;
    u.Kodowanie = kodowanie;
    u.PomijajTag = pomijaj;
    // Pola is indexed by the field constants.
    for (int p : pola)
        u.Pola[static_cast<std::size_t>(p)] = true;
    return u;
}

std::string Xml(const TModel& m, const TUstawieniaXml& u, const TWidokPlanu& w = {})
{
    TStrumienTekstu t;
    PiszXml(m, w, u, t);
    return t.Tekst;
}

// One record of the fields godz, oddz, naucz, przedm, sala.
std::string Rekord(const char* godz, const char* oddz, const char* naucz, const char* przedm, const char* sala)
{
    std::string r;
    // Each element ends with CR LF, and an empty CR LF line ends the record.
    auto pole = [&](const char* n, const char* v) { r += std::string("<") + n + ">" + v + "</" + n + ">\r\n"; };
    pole("godz", godz);
    pole("oddz", oddz);
    pole("naucz", naucz);
    pole("przedm", przedm);
    pole("sala", sala);
    return r + "\r\n";
}

int Zlicz(const std::string& t, const std::string& co)
{
    int n = 0;
    // The search resumes one past each match, so overlapping matches count: "aaa" holds "aa"
    // twice.
    for (std::size_t p = t.find(co); p != std::string::npos; p = t.find(co, p + 1))
        ++n;
    return n;
}

// The first day only: four slots.
void PierwszyDzien(TModel& m)
{
    // Przelicz follows the change of bounds, so the visible slots are day 0's four only.
    m.Dni.PierwszyWidocznyDzien = 0;
    m.Dni.OstatniWidocznyDzien = 0;
    m.Dni.Przelicz();
}

TEST(Xml, GroupRecordsSlotBySlotWithTheirDeclaration)
{
    MalyPlan p;
    // g1 S0 in slot 0 in R1, then g0 S0 in R0 and g0 S1 with no room, both in slot 1.
    p.Wpisz(1, 0, 0, 1);
    p.Wpisz(0, 1, 0, 0);
    p.Wpisz(0, 1, 1);
    PierwszyDzien(p.m);
    const auto u = Ustawienia({kXmlGodz, kXmlOddz, kXmlNaucz, kXmlPrzedm, kXmlSala});

    // The declaration lists only the chosen fields, in the fixed field order, and the root must
    // occur at least once.
    const std::string naglowek =
        "<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"yes\" ?>\r\n"
        "<!DOCTYPE plan_grup [\r\n"
        "<!ELEMENT plan_grup (godz, oddz, naucz, przedm, sala)+>\r\n"
        "<!ELEMENT godz (#PCDATA)>\r\n<!ELEMENT oddz (#PCDATA)>\r\n<!ELEMENT naucz (#PCDATA)>\r\n"
        "<!ELEMENT przedm (#PCDATA)>\r\n<!ELEMENT sala (#PCDATA)>\r\n"
        "]>\r\n<plan_grup>\r\n";
    const std::string rekordy =
        // slot 0: g0 has nothing and still gives one record
        Rekord("8:00", "G0", "?", "?", "?") + Rekord("8:00", "G1", "T0", "S0", "R1") +
        // slot 1: one record per entry; the second has no room
        Rekord("9:00", "G0", "T0", "S0", "R0") + Rekord("9:00", "G0", "T1", "S1", "?") +
        Rekord("9:00", "G1", "?", "?", "?") + Rekord("10:00", "G0", "?", "?", "?") +
        Rekord("10:00", "G1", "?", "?", "?") + Rekord("11:00", "G0", "?", "?", "?") +
        Rekord("11:00", "G1", "?", "?", "?");
    // Records go slot by slot and, within a slot, group by group; a field with no value reads "?".
    EXPECT_EQ(Xml(p.m, u), naglowek + rekordy + "</plan_grup>\r\n");
}

TEST(Xml, TeacherAndRoomRecordsFindTheirSubjectThroughTheGroup)
{
    MalyPlan p;
    p.Wpisz(0, 1, 0, 0);  // g0 S0 by T0 in R0
    p.Wpisz(0, 1, 1, 1);  // g0 S1 by T1 in R1
    p.Wpisz(1, 1, 2, 0);  // g1 S2 by T1 in R0: T1 teaches two groups at once
    PierwszyDzien(p.m);
    const std::initializer_list<int> pola = {kXmlGodz, kXmlOddz, kXmlNaucz, kXmlPrzedm, kXmlSala};

    const std::string n = Xml(p.m, Ustawienia(pola, kXmlNauczyciele));
    // In slot 0 each teacher gives one record with only its own name. T1 gives two records in slot
    // 1, one per group, each with that group's subject.
    EXPECT_NE(n.find("<plan_naucz>\r\n" + Rekord("8:00", "?", "T0", "?", "?") + Rekord("8:00", "?", "T1", "?", "?") +
                     Rekord("9:00", "G0", "T0", "S0", "R0") + Rekord("9:00", "G0", "T1", "S1", "R1") +
                     Rekord("9:00", "G1", "T1", "S2", "R0")),
              std::string::npos)
        << n;

    const std::string s = Xml(p.m, Ustawienia(pola, kXmlSale));
    // R0 holds both its slot 1 entries before R1's, so records go room by room within a slot.
    EXPECT_NE(s.find("<plan_sal>\r\n" + Rekord("8:00", "?", "?", "?", "R0") + Rekord("8:00", "?", "?", "?", "R1") +
                     Rekord("9:00", "G0", "T0", "S0", "R0") + Rekord("9:00", "G1", "T1", "S2", "R0") +
                     Rekord("9:00", "G0", "T1", "S1", "R1")),
              std::string::npos)
        << s;
    // Four slots times two rooms give 8 records, plus one for R0's second entry in slot 1: 9.
    EXPECT_EQ(Zlicz(s, "<godz>"), 4 * 2 + 1);
}

TEST(Xml, EntityFieldsBansColoursRetouchesAndVersionMarks)
{
    MalyPlan p;
    p.Wpisz(0, 1, 0, 0);
    // Version 7 at slot 1 and a ban at slot 2 for group 0.
    p.m.Oddzialy[0].Przedmioty.UstawWersje(1, 7);
    p.m.Oddzialy[0].Przedmioty.UstawZnacznik(2, 1);
    // The low byte is red, so 0x00A0F0F0 is written as #F0F0A0.
    p.m.Oddzialy[0].Kolor = 0x00A0F0F0;
    p.m.Oddzialy[0].Retusz.Ustaw(W("a & b"), kKolorRetuszu, 1);
    p.m.Nauczyciele[0].Dysp.UstawWersje(1, 3);
    p.m.Sale[0].Dysp.UstawZnacznik(1, 1);
    PierwszyDzien(p.m);
    const auto u = Ustawienia({kXmlGodz, kXmlOddz, kXmlOddzRetusz, kXmlOddzZakaz, kXmlOddzKolor, kXmlOddzZmiana,
                               kXmlNauczZmiana, kXmlSalaZakaz, kXmlTyp});
    TUstawieniaXml z = u;
    // The fourth text fills the typ field and is escaped like any other value.
    z.Teksty = {"r", "k", "s", W("Uczelnia <ą>")};
    const std::string t = Xml(p.m, z);
    auto rekord = [](std::initializer_list<std::pair<const char*, const char*>> pola) {
        std::string r;
        for (auto [n, v] : pola)
            r += std::string("<") + n + ">" + v + "</" + n + ">\r\n";
        return r + "\r\n";
    };
    // the group's version mark only where it has an entry; the retouch escaped once
    EXPECT_NE(t.find(rekord({{"godz", "9:00"},
                             {"oddz", "G0"},
                             {"oddzretusz", "a &amp; b"},
                             {"oddzzakaz", "?"},
                             {"oddzkolor", "#F0F0A0"},
                             {"oddzzmiana", "7"},
                             {"nauczzmiana", "3"},
                             {"salazakaz", "Tak"},
                             {"typ", "Uczelnia &lt;ą&gt;"}})),
              std::string::npos)
        << t;
    // At 10:00 (slot 2) the group's ban reads Tak, while the retouch and the versions of slot 1
    // are gone. The colour is the same in every slot.
    EXPECT_NE(t.find(rekord({{"godz", "10:00"},
                             {"oddz", "G0"},
                             {"oddzretusz", "?"},
                             {"oddzzakaz", "Tak"},
                             {"oddzkolor", "#F0F0A0"},
                             {"oddzzmiana", "?"},
                             {"nauczzmiana", "?"},
                             {"salazakaz", "?"},
                             {"typ", "Uczelnia &lt;ą&gt;"}})),
              std::string::npos)
        << t;
}

TEST(Xml, SkippingLeavesOutEmptyElementsAndMarksEveryDeclarationOptional)
{
    MalyPlan p;
    p.Wpisz(0, 1, 1);  // no room
    PierwszyDzien(p.m);
    const std::string t = Xml(p.m, Ustawienia({kXmlGodz, kXmlOddz, kXmlSala}, kXmlGrupy, 1, true));
    // With skipping on, every name in the declaration is marked optional.
    EXPECT_NE(t.find("<!ELEMENT plan_grup (godz?, oddz?, sala?)+>\r\n"), std::string::npos);
    EXPECT_EQ(Zlicz(t, "<sala>"), 0);
    // No "?" placeholder remains before any closing tag.
    EXPECT_EQ(Zlicz(t, "?<"), 0);
    // The record with no room leaves out its sala element altogether.
    EXPECT_NE(t.find("<godz>9:00</godz>\r\n<oddz>G0</oddz>\r\n\r\n"), std::string::npos);
}

TEST(Xml, DatesOnlyWithCalendarDatesAndEqualToTheSlotsDates)
{
    MalyPlan p;
    const auto u = Ustawienia({kXmlRok, kXmlMies, kXmlDzien, kXmlDzienTyg, kXmlGodz});
    p.m.Dni.DatyWlaczone = false;
    std::string t = Xml(p.m, u);
    // Counting "rok" also covers the declaration, so without dates the field is missing
    // everywhere.
    EXPECT_EQ(Zlicz(t, "rok"), 0);
    EXPECT_EQ(Zlicz(t, "<dzien>"), 0);
    // The weekday needs no dates: 2 days x 4 slots x 2 groups = 16 records.
    EXPECT_EQ(Zlicz(t, "<dzientyg>"), 2 * 4 * 2);

    p.m.Dni.DatyWlaczone = true;
    p.m.Dni.DataPoczatkowa = DniOdEpoki(QDate(2024, 12, 30));  // a Monday; day 1 is the last day of the year
    p.m.Dni.Przelicz();
    t = Xml(p.m, u);
    EXPECT_TRUE(p.m.Dni.DatyWlaczone);
    // Day 0's four slots for two groups give 8 records dated on day 0, and the same count on day
    // 1.
    EXPECT_EQ(Zlicz(t, "<rok>2024</rok>\r\n<mies>12</mies>\r\n<dzien>30</dzien>\r\n<dzientyg>"), 4 * 2);
    EXPECT_EQ(Zlicz(t, "<rok>2024</rok>\r\n<mies>12</mies>\r\n<dzien>31</dzien>\r\n<dzientyg>"), 4 * 2);
    EXPECT_NE(t.find("<!ELEMENT plan_grup (rok, mies, dzien, dzientyg, godz)+>"), std::string::npos);
}

TEST(Xml, UsableFieldsFollowTheViewAndTheFirstNameOption)
{
    MalyPlan p;
    struct Przypadek {
        TWidokPlanu widok;
        bool imieOpcja;
        bool daty;
        std::vector<int> niedostepne;
    } przypadki[] = {
        {{}, true, true, {}},
        {{}, true, false, {kXmlRok, kXmlMies, kXmlDzien}},
        {{}, false, true, {kXmlImie}},
        {{.PokazujNauczyciela = false},
         true,
         true,
         {kXmlNaucz, kXmlImie, kXmlNauczRetusz, kXmlNauczZakaz, kXmlNauczKolor, kXmlNauczZmiana}},
        {{.PokazujGrupe = false}, true, true, {kXmlOddz, kXmlOddzRetusz, kXmlOddzZakaz, kXmlOddzKolor, kXmlOddzZmiana}},
        {{.PokazujPrzedmiot = false}, true, true, {kXmlPrzedm, kXmlPrzedmKolor, kXmlPrzedmRodz}},
        {{.PokazujSale = false}, true, true, {kXmlSala, kXmlSalaRetusz, kXmlSalaZakaz, kXmlSalaKolor, kXmlSalaZmiana}},
    };
    for (const auto& c : przypadki) {
        p.m.Opcje.ImiePrzedNazwiskiem = c.imieOpcja;
        p.m.Dni.DatyWlaczone = c.daty;
        // Each case lists the fields its view or options make unusable; every other field must be
        // usable.
        const auto d = DostepnePolaXml(p.m, c.widok);
        for (int i = 0; i < kPolXml; ++i) {
            const bool oczekiwane = std::find(c.niedostepne.begin(), c.niedostepne.end(), i) == c.niedostepne.end();
            EXPECT_EQ(d[static_cast<std::size_t>(i)], oczekiwane) << kPolaXml[static_cast<std::size_t>(i)].Nazwa;
        }
        // a ticked field that is not usable never reaches the file
        TUstawieniaXml u;
        // Every field ticked, to show that unusable ones are dropped at writing time.
        u.Pola.fill(true);
        const std::string t = Xml(p.m, u, c.widok);
        for (int i : c.niedostepne)
            EXPECT_EQ(t.find(std::string("<") + kPolaXml[static_cast<std::size_t>(i)].Nazwa + ">"), std::string::npos);
    }
}

TEST(Xml, SettingsComeFromTheOptionsAndGoBack)
{
    TOpcje o;
    TStanPlXml st;
    // options that never held a switch give the form's ticks
    TUstawieniaXml u = UstawieniaXml(o, st);
    for (int i = 0; i < kPolXml; ++i)
        EXPECT_EQ(u.Pola[static_cast<std::size_t>(i)], kPolaXml[static_cast<std::size_t>(i)].Domyslne);
    EXPECT_FALSE(u.PomijajTag);

    u.Pola.fill(false);
    u.Pola[kXmlSem] = true;
    u.PomijajTag = true;
    u.Teksty[2] = "3";
    u.PlanDla = kXmlSale;
    u.Kodowanie = 2;
    // The call reports true when it changed the options, and false the second time, when nothing
    // differs.
    EXPECT_TRUE(ZachowajUstawieniaXml(u, o, st));
    EXPECT_EQ(o.XmlPrzelaczniki[kXmlSem], 1);
    EXPECT_EQ(o.XmlPrzelaczniki[kPrzelacznikPomijania], 1);
    EXPECT_EQ(o.XmlTeksty[2], "3");
    EXPECT_EQ(UstawieniaXml(o, st), u);
    EXPECT_FALSE(ZachowajUstawieniaXml(u, o, st));

    // stored choices outside the radio groups are clamped
    st.PlanDla = 7;
    st.Kodowanie = -3;
    u = UstawieniaXml(o, st);
    // The plan kind is clamped down to kXmlSale and the encoding up to 0.
    EXPECT_EQ(u.PlanDla, kXmlSale);
    EXPECT_EQ(u.Kodowanie, 0);
}

TEST(Xml, EveryEncodingRecodesOnceAfterEscaping)
{
    MalyPlan p;
    p.m.Oddzialy[0].Nazwa = W("Łódź – <a>&\x01");
    p.m.Oddzialy[0].Nazwa += '\x81';  // a byte Windows-1250 leaves undefined
    PierwszyDzien(p.m);
    // clang-format off
    const std::pair<int, std::string> przypadki[] = {
        {0, "\xA3\xF3" "d" "\xBC &#8211; &lt;a&gt;&amp; \x81"},
        {1, "\xC5\x81\xC3\xB3" "d" "\xC5\xBA \xE2\x80\x93 &lt;a&gt;&amp; \xC2\x81"},
        {2, "\xA3\xF3" "d" "\x9F \x96 &lt;a&gt;&amp; &#129;"},
    };
    // clang-format on
    for (const auto& [kodowanie, nazwa] : przypadki) {
        // In each case "<", ">" and "&" are escaped exactly once. The dash and the undefined byte
        // come out either as bytes or as numeric references, depending on the encoding.
        const std::string t = Xml(p.m, Ustawienia({kXmlOddz}, kXmlGrupy, kodowanie));
        EXPECT_NE(t.find("<oddz>" + nazwa + "</oddz>"), std::string::npos) << kodowanie << ": " << t;
    }
}

// ---- files ----

struct Katalog {
    // A temporary folder, listed with hidden files so leftovers are seen too.
    QTemporaryDir dir;
    QString Plik(const char* n) const { return dir.filePath(QString::fromUtf8(n)); }
    QStringList Pliki() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden); }
};

TEST(Xml, NoFieldTakingPartIsRefusedAndWritesNothing)
{
    MalyPlan p;
    Katalog k;
    const QString plik = k.Plik("plan.xml");
    // ticked, but only fields the view disables
    const auto u = Ustawienia({kXmlRok, kXmlNaucz});
    const TWynikZapisu w = EksportujXml(p.m, TWidokPlanu{.PokazujNauczyciela = false}, u, plik);
    EXPECT_FALSE(w.Udany);
    EXPECT_FALSE(w.Komunikat.isEmpty());
    // A refused export creates no file at all.
    EXPECT_TRUE(k.Pliki().isEmpty());

    // a kind without entities gives no record, which the declaration does not allow
    Instytucja bezSal(1, 2, 1, 1, 1, 0);
    const TWynikZapisu b = EksportujXml(bezSal.m, {}, Ustawienia({kXmlGodz}, kXmlSale), plik);
    EXPECT_FALSE(b.Udany);
    EXPECT_TRUE(b.Komunikat.contains(QStringLiteral("sal")));
    EXPECT_TRUE(k.Pliki().isEmpty());
}

TEST(Xml, FailedWritesNameTheFileAndLeaveTheOldOne)
{
    MalyPlan p;
    Katalog k;
    const QString plik = k.Plik("plan.xml");
    const std::string stary = "stary plik";
    {
        QFile f(plik);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(stary.data(), static_cast<qint64>(stary.size()));
    }
    const auto u = Ustawienia({kXmlGodz, kXmlOddz});

    // a file-size limit makes the writes fail half-way, as a full disk does
    TWynikZapisu w;
    ZLimitemRozmiaru(100, [&] { w = EksportujXml(p.m, {}, u, plik); });
    EXPECT_FALSE(w.Udany);
    EXPECT_TRUE(w.Komunikat.contains(plik)) << w.Komunikat.toStdString();
    EXPECT_EQ(CzytajPlik(plik), stary);
    // The failed write leaves only the old file, with no temporary file beside it.
    EXPECT_EQ(k.Pliki(), QStringList{QStringLiteral("plan.xml")});

    // a folder, no name, a folder that does not exist
    for (const QString& zla : {k.dir.path(), QString(), k.Plik("brak/plan.xml")}) {
        const TWynikZapisu z = EksportujXml(p.m, {}, u, zla);
        EXPECT_FALSE(z.Udany) << zla.toStdString();
        EXPECT_TRUE(z.Komunikat.contains(zla));
    }
    EXPECT_EQ(CzytajPlik(plik), stary);

    // and then it works
    ASSERT_TRUE(EksportujXml(p.m, {}, u, plik).Udany);
    // A successful export writes the same bytes that PiszXml produces.
    EXPECT_EQ(CzytajPlik(plik), Xml(p.m, u));
}

// ---- the sample plan through the real parser ----

// Records one export of the sample must hold: one per entity and slot, or one
// per entry where there are entries.
int OczekiwaneRekordy(const TModel& m, int planDla)
{
    int n = 0;
    for (int s = m.Dni.PierwszyWidocznyMoment; s <= m.Dni.OstatniWidocznyMoment; ++s) {
        // An entity with no entry in a slot still gives one record, as the first test shows;
        // otherwise it gives one record per entry.
        auto dodaj = [&](const TDysp& d) { n += std::max(1, d.IleWpisow(s)); };
        if (planDla == kXmlGrupy)
            for (const auto& o : m.Oddzialy.Lista)
                dodaj(o.Przedmioty);
        else if (planDla == kXmlNauczyciele)
            for (const auto& t : m.Nauczyciele.Lista)
                dodaj(t.Dysp);
        else
            for (const auto& r : m.Sale.Lista)
                dodaj(r.Dysp);
    }
    return n;
}

TEST(Xml, SampleInEveryKindAndEncodingIsValidAgainstItsOwnDeclaration)
{
    if (!JestProgram(QStringLiteral("xmllint")))
        return;
    TStanOkien okna;
    auto m = PlanPrzykladowy(&okna);
#ifdef TABULON_PRZYKLAD
    ASSERT_TRUE(m) << "the sample plan cannot be read";
#else
    GTEST_SKIP() << "this build makes no sample plan";
#endif
    UtrudnijNazwy(*m);
    Katalog k;
    // korzenie is indexed by planDla, so its order must follow the values of kXmlGrupy,
    // kXmlNauczyciele and kXmlSale.
    const char* korzenie[] = {"plan_grup", "plan_naucz", "plan_sal"};
    for (int planDla : {kXmlGrupy, kXmlNauczyciele, kXmlSale}) {
        for (int kodowanie : {0, 1, 2}) {
            for (bool pomijaj : {false, true}) {
                SCOPED_TRACE(testing::Message()
                             << "kind " << planDla << " encoding " << kodowanie << " skip " << pomijaj);
                TUstawieniaXml u;
                u.Pola.fill(true);
                u.PlanDla = planDla;
                u.Kodowanie = kodowanie;
                u.PomijajTag = pomijaj;
                // Texts with &, quotes, < and non-ASCII letters test escaping in every encoding.
                u.Teksty = {W("wykład & „ćw.”"), W("Fizyka – <I>"), "1", W("Uczelnia 'Łódź'")};
                const QString plik = k.Plik("plan.xml");
                const TWynikZapisu w = EksportujXml(*m, {}, u, plik);
                ASSERT_TRUE(w.Udany) << w.Komunikat.toStdString();
                // --valid checks the file against its own DOCTYPE.
                EXPECT_EQ(
                    Uruchom(QStringLiteral("xmllint"), {QStringLiteral("--valid"), QStringLiteral("--noout"), plik}),
                    0);
                std::string wynik;
                const QString korzen = QString::fromLatin1(korzenie[planDla]);
                ASSERT_EQ(Uruchom(QStringLiteral("xmllint"),
                                  {QStringLiteral("--xpath"), QStringLiteral("count(/%1/godz)").arg(korzen), plik},
                                  &wynik),
                          0);
                // The number of godz elements under the root must equal the records expected from
                // the model.
                EXPECT_EQ(std::stoi(wynik), OczekiwaneRekordy(*m, planDla));
                // the awkward name reads back exactly, whatever the encoding
                const char* pole = planDla == kXmlGrupy ? "oddz" : planDla == kXmlNauczyciele ? "naucz" : "sala";
                const std::string nazwa = planDla == kXmlGrupy         ? m->Oddzialy[0].Nazwa
                                          : planDla == kXmlNauczyciele ? m->Nauczyciele[0].Nazwisko
                                                                       : m->Sale[0].Nazwa;
                ASSERT_EQ(Uruchom(QStringLiteral("xmllint"),
                                  {QStringLiteral("--xpath"),
                                   QStringLiteral("string(/%1/%2[1])").arg(korzen, QString::fromLatin1(pole)), plik},
                                  &wynik),
                          0);
                // xmllint ends its output with a newline that the stored name lacks.
                if (wynik.ends_with('\n'))
                    wynik.pop_back();
                // The model's name is converted with Cp1250NaUtf8 before the comparison.
                EXPECT_EQ(wynik, Cp1250NaUtf8(nazwa));
                const std::string t = CzytajPlik(plik);
                // The file ends with the closing root tag and CR LF.
                EXPECT_TRUE(t.ends_with("</" + korzen.toStdString() + ">\r\n"));
            }
        }
    }
}

}  // namespace
