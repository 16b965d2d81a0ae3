/*
 * Tests the load strips built by ZbudujPaskiObciazen, both as plain text and as RTF. Most tests
 * fill a MalyPlan and build a TDokumentRtf through Paski, which joins BudowniczyOczekRtf to
 * ZbudujPaskiObciazen. They then compare TekstZwykly, or the colour of each piece, with expected
 * lines. The markup test builds a TDokumentRtf by hand and checks the raw RTF. The converter tests
 * save the file with ZapiszRtf, run unrtf on it and read its HTML back as text. The last tests
 * check that a failed save reports the path and keeps the old file, and that the PLNTOOL tool
 * writes the core's bytes.
 */
#include "cells/oczkoplanu.h"
#include "publish/rtfpaski.h"
#include "publish/xmleksport.h"
#include "tests/publish/eksporty.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <unistd.h>

namespace {

// Teacher T0 busy in the second and the fourth period of day 0, T1 idle.
struct PlanNauczyciela : MalyPlan {
    // Slots run across the days, four to a day here, so slot 3 is the fourth period of day 0 and
    // slot 4 is the first period of day 1.
    PlanNauczyciela()
    {
        Wpisz(0, 1, 0, 0);
        Wpisz(1, 3, 0, 1);
    }
};

// The kind comes from u.PlanyDla. The default view lets cells carry group, subject and room, as
// the expected texts below show.
TDokumentRtf Paski(const MalyPlan& p, const TUstawieniaRtf& u, const TWidokPlanu& w = {})
{
    return ZbudujPaskiObciazen(p.m, u, BudowniczyOczekRtf(u.PlanyDla, p.m, *p.p, w));
}

// Expected strings are UTF-8 literals, so the Polish day names are compared byte for byte.
std::string Utf8(const QString& t) { return t.toStdString(); }

TEST(Rtf, GapsBetweenBusyPeriodsAndTheHourOfTheFirstLesson)
{
    PlanNauczyciela p;
    // With default settings the hour is written once, at the first lesson (slot 1, so 9:00). The
    // idle slot 2 between the two lessons becomes [Okienko], while the idle slot 0 before the
    // first lesson gives nothing.
    const TDokumentRtf d = Paski(p, {});
    EXPECT_EQ(Utf8(d.TekstZwykly()), "\nT0\n"
                                     "Poniedziałek, 9:00: [G0  S0  R0], [Okienko], [G1  S0  R1]. \n");
    // the name, the day with the hour, the gap each in its colour (day and
    // hour share their default green)
    const TUstawieniaRtf u;
    // Line breaks are skipped. Every other piece is kept with its colour, and cell texts carry
    // colour 0.
    std::vector<std::pair<std::string, TColor>> kolory;
    for (const auto& k : d.Kawalki())
        if (!k.NowaLinia)
            kolory.emplace_back(Utf8(k.Tekst), k.Kolor);
    // The separators join the default-coloured cell text around them, so the gap stands alone as
    // its own piece and the colour changes exactly there.
    const std::vector<std::pair<std::string, TColor>> oczekiwane = {
        {"T0", u.KolorNazwy},    {"Poniedziałek, 9:00: ", u.KolorDaty},
        {"[G0  S0  R0], ", 0},   {"[Okienko]", u.KolorOkienka},
        {", [G1  S0  R1]. ", 0},
    };
    EXPECT_EQ(kolory, oczekiwane);
}

TEST(Rtf, HourLabelsInEachMode)
{
    MalyPlan p;
    // g0: S0 in periods 0 and 1, nothing in 2, S0 in 3: equal texts around a gap
    p.Wpisz(0, 0, 0);
    p.Wpisz(0, 1, 0);
    p.Wpisz(0, 3, 0);
    TUstawieniaRtf u;
    u.PlanyDla = kRtfGrupy;
    // Zawsze labels every slot. PrzyZmianieCiagu labels only where the run changes: slot 1 repeats
    // slot 0's text and gets no label, but the gap and slot 3 after it do. NaKtoraDoSzkoly labels
    // only the first lesson, and Nigdy labels nothing.
    const std::pair<TGodzinyRtf, const char*> przypadki[] = {
        {TGodzinyRtf::Zawsze, "Poniedziałek, 8:00: [S0  T0], 9:00: [S0  T0], 10:00: [Okienko], 11:00: [S0  T0]. "},
        {TGodzinyRtf::PrzyZmianieCiagu, "Poniedziałek, 8:00: [S0  T0], [S0  T0], 10:00: [Okienko], 11:00: [S0  T0]. "},
        {TGodzinyRtf::NaKtoraDoSzkoly, "Poniedziałek, 8:00: [S0  T0], [S0  T0], [Okienko], [S0  T0]. "},
        {TGodzinyRtf::Nigdy, "Poniedziałek, [S0  T0], [S0  T0], [Okienko], [S0  T0]. "},
    };
    for (const auto& [tryb, linia] : przypadki) {
        u.PokazujGodziny = tryb;
        // The mode is printed as a number on failure, so the failing case can be told apart.
        EXPECT_EQ(Utf8(Paski(p, u).TekstZwykly()), std::string("\nG0\n") + linia + "\n") << static_cast<int>(tryb);
    }
}

TEST(Rtf, EachKindTakesItsOwnCellsAndDaysFollowInOneParagraph)
{
    PlanNauczyciela p;
    p.Wpisz(0, 4, 1, 1);  // day 1, period 0: g0 S1 by T1 in R1
    // With this option the teacher T0 is written as "dr T0" in every kind below.
    p.m.Opcje.ImiePrzedNazwiskiem = 1;
    TUstawieniaRtf u;
    // With no hours, the lines show only how cells, gaps and days are joined.
    u.PokazujGodziny = TGodzinyRtf::Nigdy;

    u.PlanyDla = kRtfGrupy;
    // Each group lists only its own entries. A second day follows in the same paragraph, after its
    // day name. G0 has no gap because its two lessons fall on different days.
    EXPECT_EQ(Utf8(Paski(p, u).TekstZwykly()), "\nG0\nPoniedziałek, [S0  dr T0  R0]. Wtorek, [S1  T1  R1]. \n"
                                               "\nG1\nPoniedziałek, [S0  dr T0  R1]. \n");
    // A room's cells name group, subject and teacher but not the room. R1 holds g1's lesson on day
    // 0 and g0's on day 1.
    u.PlanyDla = kRtfSale;
    EXPECT_EQ(Utf8(Paski(p, u).TekstZwykly()), "\nR0\nPoniedziałek, [G0  S0  dr T0]. \n"
                                               "\nR1\nPoniedziałek, [G1  S0  dr T0]. Wtorek, [G0  S1  T1]. \n");
    // the view shapes the text; the teacher's name carries the first name
    u.PlanyDla = kRtfNauczyciele;
    // With groups and rooms hidden, a teacher's cells carry only the subject. T1 teaches only on
    // day 1, so its line starts with Wtorek, and days without lessons are left out.
    EXPECT_EQ(Utf8(Paski(p, u, {.PokazujGrupe = false, .PokazujSale = false}).TekstZwykly()),
              "\ndr T0\nPoniedziałek, [S0], [Okienko], [S0]. \n"
              "\nT1\nWtorek, [S1]. \n");
}

TEST(Rtf, RetouchedSlotsIdleEntitiesAndEmptyKinds)
{
    PlanNauczyciela p;
    // The retouch on slot 3 replaces that cell's text. Its CR LF becomes the two spaces that
    // separate the parts of a cell.
    p.m.Nauczyciele[0].Retusz.Ustaw(W("Zastępstwo\r\nza X"), kKolorRetuszu, 3);
    TUstawieniaRtf u;
    // With idle entities kept, T1, who has no lessons, still gets its name followed by an empty
    // line.
    u.PomijajBezZajec = false;
    const TDokumentRtf d = Paski(p, u);
    EXPECT_EQ(Utf8(d.TekstZwykly()), "\nT0\nPoniedziałek, 9:00: [G0  S0  R0], [Okienko], [Zastępstwo  za X]. \n"
                                     "\nT1\n\n");
    // The retouched cell must arrive as a single piece in the retouch colour.
    bool wKolorzeRetuszu = false;
    for (const auto& k : d.Kawalki())
        wKolorzeRetuszu |= k.Tekst == QStringLiteral("[Zastępstwo  za X]") && k.Kolor == u.KolorRetuszu;
    EXPECT_TRUE(wKolorzeRetuszu);

    // a retouch alone keeps a teacher in, a ban does not
    p.m.Nauczyciele[1].Dysp.UstawZnacznik(2, 1);
    u.PomijajBezZajec = true;
    // A ban alone does not count as a lesson, so T1 is dropped once idle entities are skipped.
    EXPECT_EQ(Utf8(Paski(p, u).TekstZwykly()).find("T1"), std::string::npos);

    // One day of two periods, with no groups, teachers, subjects or rooms.
    Instytucja pusta(1, 2, 0, 0, 0, 0);
    TPlan plan(pusta.m);
    u.PlanyDla = kRtfSale;
    // With no rooms at all the document has no pieces, not even a blank line.
    EXPECT_TRUE(ZbudujPaskiObciazen(pusta.m, u, BudowniczyOczekRtf(kRtfSale, pusta.m, plan, {})).Kawalki().empty());
}

TEST(Rtf, MarkupEscapesBracesBackslashesAndNonAsciiText)
{
    TCzcionkaRtf c;
    c.Nazwa = QStringLiteral("Times New Roman");
    c.Rozmiar = 12;
    c.Pogrubiona = true;
    TDokumentRtf d(c);
    d.DopiszTekst(QStringLiteral("a{b}\\c Łó\t"), 0x000000);
    d.DopiszTekst(QStringLiteral("[Okienko]"), 0x0000FF);
    d.NowaLinia();
    const std::string r = d.Rtf();
    // The header starts the document and declares its code page. The font table names the chosen
    // font.
    EXPECT_TRUE(r.starts_with("{\\rtf1\\ansi\\ansicpg1250"));
    EXPECT_NE(r.find("\\fcharset238 Times New Roman;}"), std::string::npos);
    // The colour table starts with an empty entry, so 0x000000 becomes cf1 and 0x0000FF, written
    // as red 255, becomes cf2.
    EXPECT_NE(r.find("{\\colortbl;\\red0\\green0\\blue0;\\red255\\green0\\blue0;}"), std::string::npos);
    EXPECT_NE(r.find("\\fs24\\b\\cf1 a\\{b\\}\\\\c \\u321\\'a3\\u243\\'f3\\tab \\cf2 [Okienko]\\par\r\n}"),
              std::string::npos)
        << r;
}

// ---- through a converter ----

// unrtf's HTML as text: tags dropped, line breaks kept, the entities it
// writes for the characters our fixtures hold decoded.
std::string HtmlNaTekst(std::string html)
{
    QString t = QString::fromUtf8(html);
    // Each <br> and the whitespace after it become one newline before the other tags are stripped,
    // so the line structure survives.
    t.replace(QRegularExpression(QStringLiteral("<br>\\s*")), QStringLiteral("\n"));
    t.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    const std::pair<const char*, const char*> nazwy[] = {
        {"oacute", "ó"}, {"Oacute", "Ó"}, {"ndash", "–"}, {"bdquo", "„"}, {"rdquo", "”"},
        {"ldquo", "“"},  {"lsquo", "‘"},  {"rsquo", "’"}, {"quot", "\""}, {"lt", "<"},
        {"gt", ">"},     {"nbsp", " "},   {"amp", "&"},
    };
    // Numeric references are replaced one at a time, each time searching again from the start
    // until none is left.
    QRegularExpression liczba(QStringLiteral("&#(\\d+);"));
    for (auto m = liczba.match(t); m.hasMatch(); m = liczba.match(t))
        t.replace(m.capturedStart(), m.capturedLength(), QChar(m.captured(1).toInt()));
    // &amp; comes last in the table, so an escaped "&amp;lt;" decodes to "&lt;" and not further to
    // "<".
    for (auto [n, z] : nazwy)
        t.replace(QStringLiteral("&%1;").arg(QString::fromLatin1(n)), QString::fromUtf8(z));
    return t.toStdString();
}

// unrtf keeps one of several blanks in a row; compare with that in mind.
std::string JednaSpacja(std::string t)
{
    // The predicate matches a space that follows a space, so std::unique shrinks every run of
    // spaces to one and leaves all other characters alone.
    t.erase(std::unique(t.begin(), t.end(), [](char a, char b) { return a == ' ' && b == ' '; }), t.end());
    return t;
}

// The converter's exit code and its HTML output.
struct Konwersja {
    int kod = -1;
    std::string html;
};

Konwersja Unrtf(const QString& plik)
{
    Konwersja k;
    k.kod = Uruchom(QStringLiteral("unrtf"), {QStringLiteral("--html"), plik}, &k.html);
    return k;
}

TEST(Rtf, ConvertedDocumentShowsTheGapLineAndTheGapInRed)
{
    // The test passes without checking anything when unrtf is not installed.
    if (!JestProgram(QStringLiteral("unrtf")))
        return;
    PlanNauczyciela p;
    // Braces, a backslash and non-ASCII letters in the name test the escaping through a real
    // reader.
    p.m.Nauczyciele[0].Nazwisko = W("Kowalski {dr} \\ Łódź");
    QTemporaryDir dir;
    const QString plik = SciezkaPlanyRtf(dir.filePath(QStringLiteral("plan.pln")));
    // The RTF file takes the plan file's folder and the fixed name plany.rtf.
    EXPECT_EQ(plik, dir.filePath(QStringLiteral("plany.rtf")));
    ASSERT_TRUE(ZapiszRtf(Paski(p, {}), plik).Udany);

    const Konwersja k = Unrtf(plik);
    ASSERT_EQ(k.kod, 0);
    const std::string t = HtmlNaTekst(k.html);
    // The expected text is collapsed the way unrtf collapses spaces, while the two-space
    // separators inside cells stay in the literal.
    EXPECT_NE(t.find(JednaSpacja("Kowalski {dr} \\ Łódź\nPoniedziałek, 9:00: [G0  S0  R0], [Okienko], [G1  S0  R1]. ")),
              std::string::npos)
        << t;
    // The gap reaches the HTML in red. The name comes out blue, with its non-ASCII letters written
    // as numeric or named entities and ended by <br>.
    EXPECT_NE(k.html.find("<font color=\"#ff0000\">[Okienko]</font>"), std::string::npos) << k.html;
    EXPECT_NE(k.html.find("<font color=\"#0000ff\">Kowalski {dr} \\ &#321;&oacute;d&#378;<br>"), std::string::npos)
        << k.html;
}

TEST(Rtf, SampleInEveryKindConvertsWithItsAwkwardNames)
{
    // The test is skipped silently without unrtf, and through GTEST_SKIP when the build makes no
    // sample plan.
    if (!JestProgram(QStringLiteral("unrtf")))
        return;
    TStanOkien okna;
    auto m = PlanPrzykladowy(&okna);
#ifdef TABULON_PRZYKLAD
    ASSERT_TRUE(m) << "the sample plan cannot be read";
#else
    GTEST_SKIP() << "this build makes no sample plan";
#endif
    UtrudnijNazwy(*m);
    TPlan plan(*m);
    plan.Przelicz();
    QTemporaryDir dir;
    const QString plik = dir.filePath(QStringLiteral("plany.rtf"));
    // nazwy is indexed by the kind constant, so its order must follow the values of
    // kRtfNauczyciele, kRtfGrupy and kRtfSale.
    const std::string nazwy[] = {Cp1250NaUtf8(m->Nauczyciele[0].Opis(ImiePrzedNazwiskiem(*m))),
                                 Cp1250NaUtf8(m->Oddzialy[0].Nazwa), Cp1250NaUtf8(m->Sale[0].Nazwa)};
    for (int rodzaj : {kRtfNauczyciele, kRtfGrupy, kRtfSale}) {
        SCOPED_TRACE(rodzaj);
        TUstawieniaRtf u;
        u.PlanyDla = rodzaj;
        // PrzyZmianieCiagu puts hour labels inside the lines, so the round trip also covers them.
        u.PokazujGodziny = TGodzinyRtf::PrzyZmianieCiagu;
        const TDokumentRtf d = ZbudujPaskiObciazen(*m, u, BudowniczyOczekRtf(rodzaj, *m, plan, {}));
        ASSERT_TRUE(ZapiszRtf(d, plik).Udany);
        const Konwersja k = Unrtf(plik);
        ASSERT_EQ(k.kod, 0);
        const std::string t = HtmlNaTekst(k.html);
        EXPECT_NE(t.find(nazwy[rodzaj]), std::string::npos) << nazwy[rodzaj];
        // the converter reads back the text as built, paragraph for paragraph
        std::string oczekiwany = JednaSpacja(Utf8(d.TekstZwykly()));
        // Both sides lose their tabs and their trailing newlines and spaces, so only the body of
        // the text has to match.
        oczekiwany.erase(std::remove(oczekiwany.begin(), oczekiwany.end(), '\t'), oczekiwany.end());
        std::string odczytany = t;
        odczytany.erase(std::remove(odczytany.begin(), odczytany.end(), '\t'), odczytany.end());
        while (!odczytany.empty() && (odczytany.back() == '\n' || odczytany.back() == ' '))
            odczytany.pop_back();
        while (!oczekiwany.empty() && (oczekiwany.back() == '\n' || oczekiwany.back() == ' '))
            oczekiwany.pop_back();
        // The converter's text may hold more around it; the whole built text must appear in it.
        EXPECT_NE(odczytany.find(oczekiwany), std::string::npos);
    }
}

TEST(Rtf, AFolderThatCannotBeWrittenGivesAMessageAndLosesNothing)
{
    PlanNauczyciela p;
    const TDokumentRtf d = Paski(p, {});
    QTemporaryDir dir;
    const QString ro = dir.filePath(QStringLiteral("ro"));
    ASSERT_TRUE(QDir().mkpath(ro));
    const QString plik = ro + QStringLiteral("/plany.rtf");
    {
        QFile f(plik);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The old file the failed save must leave untouched.
        f.write("stary");
    }
    // The folder becomes read and search only for its owner, so no file can be created or renamed
    // in it.
    QFile::setPermissions(ro, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // root writes anywhere: a folder of the kernel's own stands in for it
    const bool root = geteuid() == 0;
    const QString cel = root ? QStringLiteral("/proc/plany.rtf") : plik;
    const TWynikZapisu w = ZapiszRtf(d, cel);
    // Permissions are restored before any check, so QTemporaryDir can still remove the folder even
    // when a check fails.
    QFile::setPermissions(ro, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_FALSE(w.Udany);
    EXPECT_TRUE(w.Komunikat.contains(cel)) << w.Komunikat.toStdString();
    // The existing file keeps its old bytes.
    EXPECT_EQ(CzytajPlik(plik), "stary");
    // No temporary or partial file is left beside it.
    EXPECT_EQ(QDir(ro).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("plany.rtf")});
    // the document is still there to be saved elsewhere
    ASSERT_TRUE(ZapiszRtf(d, plik).Udany);
    EXPECT_EQ(CzytajPlik(plik), d.Rtf());
}

}  // namespace

namespace {

#ifdef PLNTOOL
// The developer tool writes what the core writes, with the plan file's own settings.
TEST(Plntool, ExportsTheSameBytesAsTheCoreAndReportsRefusals)
{
    TStanOkien okna;
    auto m = PlanPrzykladowy(&okna);
#ifdef TABULON_PRZYKLAD
    ASSERT_TRUE(m);
    const QString przyklad = QString::fromUtf8(TABULON_PRZYKLAD);
#else
    GTEST_SKIP() << "this build makes no sample plan";
#endif
    QTemporaryDir dir;
    const QString tool = QString::fromUtf8(PLNTOOL);
    const QString xml = dir.filePath(QStringLiteral("plan.xml"));
    // The tool exports the sample's rooms as XML with --encoding win; the core side below pairs
    // this with Kodowanie 2.
    ASSERT_EQ(Uruchom(tool, {QStringLiteral("export"), QStringLiteral("xml"), przyklad, xml, QStringLiteral("--kind"),
                             QStringLiteral("rooms"), QStringLiteral("--encoding"), QStringLiteral("win")}),
              0);
    // The settings come from the plan's own options and window state, as the tool is expected to
    // use them, with kind and encoding overridden to match the command line.
    TUstawieniaXml u = UstawieniaXml(m->Opcje, okna.PlXml);
    u.PlanDla = kXmlSale;
    u.Kodowanie = 2;
    TStrumienTekstu t;
    PiszXml(*m, {}, u, t);
    // Byte-for-byte equality with the core writer.
    EXPECT_EQ(CzytajPlik(xml), t.Tekst);

    const QString rtf = dir.filePath(QStringLiteral("plany.rtf"));
    // The RTF export defaults to teachers; --hours always matches TGodzinyRtf::Zawsze.
    ASSERT_EQ(Uruchom(tool, {QStringLiteral("export"), QStringLiteral("rtf"), przyklad, rtf, QStringLiteral("--hours"),
                             QStringLiteral("always")}),
              0);
    TPlan plan(*m);
    plan.Przelicz();
    TUstawieniaRtf r;
    r.PokazujGodziny = TGodzinyRtf::Zawsze;
    EXPECT_EQ(CzytajPlik(rtf), ZbudujPaskiObciazen(*m, r, BudowniczyOczekRtf(kRtfNauczyciele, *m, plan, {})).Rtf());

    const QString brak = dir.filePath(QStringLiteral("brak.xml"));
    // This refused field list must end with exit code 65 and create no file.
    EXPECT_EQ(Uruchom(tool, {QStringLiteral("export"), QStringLiteral("xml"), przyklad, brak,
                             QStringLiteral("--fields"), QStringLiteral("rok")}),
              65);
    EXPECT_FALSE(QFile::exists(brak));
    // A folder given as the RTF target must end with exit code 73.
    EXPECT_EQ(Uruchom(tool, {QStringLiteral("export"), QStringLiteral("rtf"), przyklad, dir.path()}), 73);
}
#endif

}  // namespace
