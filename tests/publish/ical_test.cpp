// Calendar files of a plan grid and their index page.
#include "cells/oczkoplanu.h"
#include "model/pliki.h"
#include "plan/stanokien.h"
#include "publish/kalendarz.h"
#include "publish/kalendarzrfc.h"
#include "tests/publish/strony.h"
#include "tests/support/katalog.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QTimeZone>
#include <QUrl>

#include <set>

#include <sys/stat.h>

using namespace Publikacja;

namespace {

// A fixed "now": it becomes each event's DTSTAMP, 20250901T103000 in UTC, so two runs write
// identical files.
const QDateTime kTeraz(QDate(2025, 9, 1), QTime(10, 30), QTimeZone::utc());

// Two days of three periods labelled as users write them, two entities; the
// grid's row 0 holds the names, rows 1.. the shown slots.
struct Kalendarz {
    // The grid's columns 1 and 2 hold entities 0 and 1; rows 1 to 6 are day 0's three periods,
    // then day 1's.
    Instytucja in{2, 3, 2, 2, 2, 0};
    SiatkaTestowa s{3, 7, false, false};
    TStanICalendar st;

    Kalendarz()
    {
        // Day 0 mixes a range, a start only and a comma; day 1 has blanks around a dash, a range
        // and a late start, each traced in the next test.
        const char* etykiety[2][3] = {{"8.15-9.00", "9:15", "10,15"}, {"8:00 - 8:45", "12.00-13.30", "23.30"}};
        for (int d = 0; d < 2; ++d)
            for (int h = 0; h < 3; ++h)
                in.m.Dni.Dni[static_cast<std::size_t>(d)].Godziny[static_cast<std::size_t>(h)].Etykieta =
                    etykiety[d][h];
        // A comma, a semicolon, backslashes and a second line in a name: only the first line
        // reaches the calendar's PRODID.
        s.Oczka[{1, 0}] = {{U("Kowalski, Jan; \\dr\\\r\nII linia")}};
        s.Oczka[{2, 0}] = {{U("Łódź")}};
        // 2025-09-01 dates the first day and the last day sets UNTIL; the prefix "n" gives files
        // n1.ics and n2.ics, numbered by column.
        st.PierwszyDzien = DniOdEpoki(QDate(2025, 9, 1));
        st.OstatniDzien = DniOdEpoki(QDate(2026, 1, 30));
        st.Przedrostek = "n";
    }
    // Cell of column c (entity c - 1) at shown slot s.
    void Zajecia(int c, int s, OczkoTestowe o) { this->s.Oczka[{c, s + 1}] = std::move(o); }
    // A fresh exporter on each call, so changes to the model, grid or settings made later in a
    // test are picked up.
    TEksportIcal Eksport() const { return TEksportIcal(in.m, s.g, st); }
};

TEST(ICalendar, TimesOfDayInTheSpellingsUsersWrite)
{
    // Each case is the text, whether an end time is wanted, and the expected HHMMSS or nullptr for
    // a refusal. Dots, colons and commas separate, blanks around are allowed, seconds after a
    // colon are dropped but refused after a dot, the hour must be below 24 and the minutes two
    // digits below 60. Asking for an end adds 45 minutes, 9.00 to 094500, and stops at 235900.
    const std::vector<std::tuple<const char*, bool, const char*>> przypadki = {
        {"8.15", false, "081500"},    {"08:15", false, "081500"},  {" 8,15 ", false, "081500"},
        {"8:15:30", false, "081500"}, {"9.00", true, "094500"},    {"23.30", true, "235900"},
        {"0:00", false, "000000"},    {"8", false, nullptr},       {"", false, nullptr},
        {"abc", false, nullptr},      {"24:00", false, nullptr},   {"8:60", false, nullptr},
        {"8:5", false, nullptr},      {"8.15.00", false, nullptr}, {"8:15:61", false, nullptr},
        {"-8:15", false, nullptr},    {"8:15 am", false, nullptr},
    };
    for (const auto& [tekst, plus, oczekiwane] : przypadki) {
        const auto g = GodzinaIcs(tekst, plus);
        if (oczekiwane)
            EXPECT_EQ(g.value_or("brak"), oczekiwane) << tekst;
        else
            EXPECT_FALSE(g.has_value()) << tekst;
    }
    // LinieTekstu splits at "\r\n" or a lone "\r": -1 joins all lines with "/", a number picks
    // that line counting from 0, past the end gives empty, and a bare "\n" is dropped rather than
    // breaking.
    EXPECT_EQ(LinieTekstu("a\r\nb\rc", -1), "a/b/c");
    EXPECT_EQ(LinieTekstu("a\r\nb\rc", 1), "b");
    EXPECT_EQ(LinieTekstu("a\r\nb", 5), "");
    EXPECT_EQ(LinieTekstu("a\nb", -1), "ab");
}

TEST(ICalendar, EachRowTakesItsTimesFromItsPeriodLabel)
{
    Kalendarz k;
    const TEksportIcal e = k.Eksport();
    const std::vector<std::pair<const char*, const char*>> oczekiwane = {
        {"20250901T081500", "20250901T090000"},  // "8.15-9.00"
        {"20250901T091500", "20250901T101500"},  // "9:15": the next label's start
        {"20250901T101500", "20250901T110000"},  // last of the day: 45 minutes
        {"20250902T080000", "20250902T084500"},  // blanks around the dash
        {"20250902T120000", "20250902T133000"}, {"20250902T233000", "20250902T235900"},  // never past midnight
    };
    // An end comes from the label's own range, else from the next label's start, else 45 minutes
    // after the start, and never passes 23:59.
    for (int r = 1; r <= 6; ++r) {
        TCzasZajec c;
        QString blad;
        ASSERT_TRUE(e.CzasZajec(r, c, blad)) << r << " " << blad.toStdString();
        EXPECT_EQ(c.Start, oczekiwane[static_cast<std::size_t>(r - 1)].first);
        EXPECT_EQ(c.Koniec, oczekiwane[static_cast<std::size_t>(r - 1)].second);
    }
    // the next label's own dash does not spoil the end
    k.in.m.Dni.Dni[0].Godziny[2].Etykieta = "10.15-11.00";
    TCzasZajec c;
    QString blad;
    ASSERT_TRUE(k.Eksport().CzasZajec(2, c, blad));
    // Row 2's label has no end, so its end is this label's start, 10:15, not the 11:00 after the
    // dash.
    EXPECT_EQ(c.Koniec, "20250901T101500");
    // an end before the start is no time either
    k.in.m.Dni.Dni[0].Godziny[0].Etykieta = "9.00-8.15";
    // An end earlier than the start makes CzasZajec return false.
    EXPECT_FALSE(k.Eksport().CzasZajec(1, c, blad));
}

TEST(ICalendar, DatesComeFromTheCalendarOrTheFirstDayAndFollowTheShownRange)
{
    Kalendarz k;
    // shown from the second day on: row 1 is day 1's first period
    k.in.m.Dni.PierwszyWidocznyDzien = 1;
    // With day 0 hidden, row 1 is Tuesday, 2025-09-02: the first day plus one.
    k.in.m.Dni.Przelicz();
    TCzasZajec c;
    QString blad;
    ASSERT_TRUE(k.Eksport().CzasZajec(1, c, blad));
    EXPECT_EQ(c.Start, "20250902T080000");
    // with calendar dates the plan's own date counts, and nothing repeats
    k.in.m.Dni.PierwszyWidocznyDzien = 0;
    // With calendar dates on, row 4, day 1's first period, is dated one day after DataPoczatkowa,
    // not after the settings' first day.
    k.in.m.Dni.DatyWlaczone = true;
    k.in.m.Dni.DataPoczatkowa = DniOdEpoki(QDate(2025, 10, 6));
    k.in.m.Dni.Przelicz();
    ASSERT_TRUE(k.Eksport().CzasZajec(4, c, blad));
    EXPECT_EQ(c.Start.substr(0, 8), DataIcs(DataZDni(k.in.m.Dni.DataPoczatkowa).addDays(1)));
    k.Zajecia(1, 0, {{U("A")}});
    // Ics returns the calendar of grid column 1; the event of row 1 starts at 8:15 on
    // DataPoczatkowa itself, as a single event with no weekly rule.
    const std::string t = k.Eksport().Ics(1, kTeraz);
    EXPECT_NE(t.find("DTSTART;TZID=Europe/Warsaw:" + DataIcs(DataZDni(k.in.m.Dni.DataPoczatkowa)) + "T081500"),
              std::string::npos);
    EXPECT_EQ(t.find("RRULE:FREQ=WEEKLY"), std::string::npos);
}

TEST(ICalendar, RepeatRuleEndsInUtcAtTheStartOfTheDayAfterTheLastDay)
{
    // PolnocUtc is local midnight in Warsaw written in UTC: two hours back in summer time, one in
    // winter time.
    EXPECT_EQ(PolnocUtc(QDate(2025, 7, 1)), "20250630T220000Z");
    EXPECT_EQ(PolnocUtc(QDate(2026, 1, 31)), "20260130T230000Z");
    EXPECT_EQ(PolnocUtc(QDate(2025, 3, 30)), "20250329T230000Z");  // the clocks go forward later that night
    EXPECT_EQ(PolnocUtc(QDate(2025, 3, 31)), "20250330T220000Z");
    // Summer time ends later that night, so its midnight is still two hours ahead of UTC.
    EXPECT_EQ(PolnocUtc(QDate(2025, 10, 26)), "20251025T220000Z");
    EXPECT_EQ(PolnocUtc(QDate(2025, 10, 27)), "20251026T230000Z");
}

TEST(ICalendar, LinesAreFoldedAt75OctetsWithoutSplittingACharacter)
{
    // Forty ASCII bytes, then letters of two bytes in UTF-8, so the 75-octet limits fall at
    // different points inside and between letters.
    const std::string dluga =
        "SUMMARY:" +
        Cp1250NaUtf8(W(std::string(40, 'x').append("ąęółżźćń ąęółżźćń ąęółżźćń ąęółżźćń ąęółżźćń").c_str()));
    const std::string t = LiniaIcs(dluga);
    std::string odtworzona;
    std::size_t od = 0;
    bool pierwsza = true;
    // Split at each CRLF; the text must end with one, as the ASSERT demands for the last line.
    while (od < t.size()) {
        const std::size_t koniec = t.find("\r\n", od);
        ASSERT_NE(koniec, std::string::npos);
        std::string linia = t.substr(od, koniec - od);
        EXPECT_LE(linia.size(), 75u);
        // A sequence cut in the middle would decode to a replacement character and not re-encode
        // to the same bytes.
        EXPECT_TRUE(QString::fromUtf8(linia).toUtf8().toStdString() == linia) << "split inside a character";
        // Every continuation line starts with one space, dropped before joining.
        if (!pierwsza) {
            ASSERT_EQ(linia.front(), ' ');
            linia.erase(0, 1);
        }
        odtworzona += linia;
        pierwsza = false;
        od = koniec + 2;
    }
    EXPECT_EQ(odtworzona, dluga);
    // Comma, semicolon and backslash get a backslash, CRLF becomes "\n", and a tab or a control
    // character becomes a space.
    EXPECT_EQ(TekstIcs("a,b;c\\d\r\ne\tf\x01"), "a\\,b\\;c\\\\d\\ne f ");
}

TEST(ICalendar, EventsOfEveryNonEmptyCellParseWithTheirTextsAndTimes)
{
    // JestProgram fails the test when Python is missing; returning just skips the rest.
    if (!JestProgram(kPython))
        return;
    Kalendarz k;
    // Comma, semicolon and backslashes in a summary must come back unchanged once the reader
    // undoes the escapes.
    k.Zajecia(1, 0, {{U("Fizyka, wykład; \\A\\")}});
    k.Zajecia(1, 1, {{U(".....")}});           // the placeholder: no event
    k.Zajecia(1, 2, {{U("G1"), U("G2")}, 2});  // two sub-cell columns
    k.Zajecia(1, 4, {{U("dwie\r\nlinie")}});
    // The placeholder sub-cell is skipped but the other keeps its number, hence " Grupa 2: B"
    // below.
    k.Zajecia(2, 0, {{U("....."), U("B")}, 2});
    k.Zajecia(2, 5, {{U("późno")}});
    Folder f;
    TEksportIcal e = k.Eksport();
    const TWynikZapisu w = e.Eksportuj(f.Plik("kalendarze.html"), kTeraz);
    ASSERT_TRUE(w.Udany) << w.Komunikat.toStdString();
    // Pliki lists the folder's names sorted: the index under the given name, then the prefix plus
    // each column number.
    EXPECT_EQ(f.Pliki(), (QStringList{"kalendarze.html", "n1.ics", "n2.ics"}));

    const QJsonObject o = Python("czytaj_ics.py", {f.Plik("n1.ics"), f.Plik("n2.ics")});
    const QJsonObject n1 = o[f.Plik("n1.ics")].toObject();
    // The PRODID is a fixed prefix and the first line of the column's name cell in row 0.
    EXPECT_EQ(n1["prodid"].toString(), U("-//Orsam 05//Kowalski, Jan; \\dr\\"));
    EXPECT_EQ(n1["strefy"].toArray(), QJsonArray{QStringLiteral("Europe/Warsaw")});
    const QJsonArray z1 = n1["zdarzenia"].toArray();
    // Rows 1, 3 and 5 give events; the placeholder at row 2 gives none.
    ASSERT_EQ(z1.size(), 3);
    EXPECT_EQ(z1[0].toObject()["podsumowanie"].toString(), U("Fizyka, wykład; \\A\\"));
    EXPECT_EQ(z1[0].toObject()["start"].toString(), QStringLiteral("20250901T081500"));
    EXPECT_EQ(z1[0].toObject()["koniec"].toString(), QStringLiteral("20250901T090000"));
    EXPECT_EQ(z1[0].toObject()["strefa"].toString(), QStringLiteral("Europe/Warsaw"));
    // UNTIL is the start of 2026-01-31, the day after OstatniDzien, in UTC: 23:00 of the 30th in
    // winter time.
    EXPECT_EQ(z1[0].toObject()["until"].toString(), QStringLiteral("20260130T230000+0000"));
    EXPECT_EQ(z1[0].toObject()["dtstamp"].toString(), QStringLiteral("20250901T103000+0000"));
    EXPECT_EQ(z1[1].toObject()["podsumowanie"].toString(), U(" Grupa 1: G1 Grupa 2: G2"));
    EXPECT_EQ(z1[2].toObject()["podsumowanie"].toString(), U("dwie/linie"));
    // The third event is row 5, day 1's "12.00-13.30".
    EXPECT_EQ(z1[2].toObject()["start"].toString(), QStringLiteral("20250902T120000"));
    const QJsonArray z2 = o[f.Plik("n2.ics")].toObject()["zdarzenia"].toArray();
    ASSERT_EQ(z2.size(), 2);
    EXPECT_EQ(z2[0].toObject()["podsumowanie"].toString(), U(" Grupa 2: B"));
    EXPECT_EQ(z2[1].toObject()["podsumowanie"].toString(), U("późno"));

    // unique in a file, the same in a second run
    std::set<QString> uidy;
    for (const auto& z : z1)
        uidy.insert(z.toObject()["uid"].toString());
    // UIDs differ within a file, and a second run with the same kTeraz writes the same bytes, so
    // nothing in them changes between runs.
    EXPECT_EQ(uidy.size(), 3u);
    const std::string pierwszy = CzytajPlik(f.Plik("n1.ics"));
    ASSERT_TRUE(k.Eksport().Eksportuj(f.Plik("kalendarze.html"), kTeraz).Udany);
    EXPECT_EQ(CzytajPlik(f.Plik("n1.ics")), pierwszy);
    EXPECT_TRUE(pierwszy.ends_with("END:VCALENDAR\r\n"));
}

TEST(ICalendar, IndexLinksEveryFileWrittenWithEscapedNames)
{
    Kalendarz k;
    // A prefix with Polish letters and a trailing space; the link percent-encodes its UTF-8 form,
    // and the link text escapes the name cell's "&" and "<".
    k.st.Przedrostek = W("kal żółw ");
    // One link per table row, as the single link inside "<tr><td>" shows.
    k.st.LinkowWWierszu = 1;
    k.st.Tytul = W("Kalendarze <nauczycieli> & sal");
    k.s.Oczka[{1, 0}] = {{U("A&B <c>")}};
    Folder f;
    TEksportIcal e = k.Eksport();
    ASSERT_TRUE(e.Eksportuj(f.Plik("index.html"), kTeraz).Udany);
    const std::string t = CzytajPlik(f.Plik("index.html"));
    EXPECT_TRUE(LinieCrLfProczOstatniej(t));
    // The index is written in UTF-8 whatever the prefix's encoding.
    EXPECT_NE(t.find("charset=utf-8"), std::string::npos);
    EXPECT_NE(t.find("<tr><td><a href=\"kal%20%C5%BC%C3%B3%C5%82w%201.ics\">A&amp;B &lt;c&gt;</a></td></tr>\r\n"),
              std::string::npos)
        << t;
    const QJsonObject o =
        Python("czytaj_html.py", {QStringLiteral("utf-8"), f.Plik("index.html")})[f.Plik("index.html")].toObject();
    EXPECT_EQ(o["tytul"].toString(), U("Kalendarze <nauczycieli> & sal"));
    const QJsonArray linki = o["linki"].toArray();
    ASSERT_EQ(linki.size(), 2);
    // Each link, decoded from percent-encoding, names a file that exists in the folder.
    for (const auto& l : linki)
        EXPECT_TRUE(QFileInfo::exists(f.Plik(QUrl::fromPercentEncoding(l.toArray()[0].toString().toUtf8()))))
            << l.toArray()[0].toString().toStdString();
    // a prefix that leaves the folder is refused
    k.st.Przedrostek = "../n";
    const TWynikZapisu w = k.Eksport().Eksportuj(f.Plik("index.html"), kTeraz);
    EXPECT_FALSE(w.Udany);
    EXPECT_FALSE(w.Komunikat.isEmpty());
}

TEST(ICalendar, ABadLabelStopsBeforeAnyFileWithTheDayAndTheLabel)
{
    Kalendarz k;
    Folder f;
    f.Zapisz("index.html", "stary indeks");
    // Day 1's period 1 is row 5, which has no event yet.
    k.in.m.Dni.Dni[1].Godziny[1].Etykieta = W("po obiedzie");
    // no event in that row: nothing to stop
    k.Zajecia(1, 0, {{U("A")}});
    ASSERT_TRUE(k.Eksport().Eksportuj(f.Plik("index.html"), kTeraz).Udany);
    // Snapshot after the good run, compared with the folder after the failing one.
    const auto przed = f.Zawartosc();
    // an event in that row in the second column only
    k.Zajecia(2, 4, {{U("B")}});
    const TWynikZapisu w = k.Eksport().Eksportuj(f.Plik("index.html"), kTeraz);
    EXPECT_FALSE(w.Udany);
    // The message names the day and the raw label, and the folder must still match the snapshot.
    EXPECT_EQ(w.Komunikat, U("Niewłaściwy format godziny: Wtorek, po obiedzie"));
    EXPECT_EQ(f.Zawartosc(), przed);
}

TEST(ICalendar, FailedFilesLeaveWhatWasThereAndTheIndexUnwritten)
{
    Kalendarz k;
    k.Zajecia(1, 0, {{U("A")}});
    k.Zajecia(2, 0, {{U("B")}});
    Folder f;
    f.Zapisz("index.html", "stary indeks");
    f.Zapisz("n1.ics", "stary kalendarz");
    const auto przed = f.Zawartosc();

    // A directory under n2.ics makes the second calendar fail; neither the index nor n1.ics may
    // change, though n1.ics comes first.
    ASSERT_TRUE(QDir(f.dir.path()).mkdir(QStringLiteral("n2.ics")));
    TWynikZapisu w = k.Eksport().Eksportuj(f.Plik("index.html"), kTeraz);
    EXPECT_FALSE(w.Udany);
    EXPECT_TRUE(w.Komunikat.contains(f.Plik("n2.ics"))) << w.Komunikat.toStdString();
    EXPECT_EQ(CzytajPlik(f.Plik("index.html")), "stary indeks");
    EXPECT_EQ(f.Zawartosc(), przed);
    QDir(f.dir.path()).rmdir(QStringLiteral("n2.ics"));

    // Under a size limit of 100 the first calendar already fails, so the message names n1.ics.
    ZLimitemRozmiaru(100, [&] {
        const TWynikZapisu d = k.Eksport().Eksportuj(f.Plik("index.html"), kTeraz);
        EXPECT_FALSE(d.Udany);
        EXPECT_TRUE(d.Komunikat.contains(f.Plik("n1.ics"))) << d.Komunikat.toStdString();
    });
    // With the folder read-only, n1.ics, the first file, is again the one named.
    ZFolderemTylkoDoOdczytu(f.dir.path(), [&](const QString& cel) {
        const TWynikZapisu d = k.Eksport().Eksportuj(cel + QStringLiteral("/index.html"), kTeraz);
        EXPECT_FALSE(d.Udany);
        EXPECT_TRUE(d.Komunikat.contains(cel + QStringLiteral("/n1.ics"))) << d.Komunikat.toStdString();
    });
    // After all three failures every file keeps its old text.
    EXPECT_EQ(f.Zawartosc(), przed);
}

TEST(ICalendar, CalendarsAndIndexLandUnderTheBytesOfTheirNames)
{
    Kalendarz k;
    k.Zajecia(1, 0, {{U("A")}});
    k.Zajecia(2, 0, {{U("B")}});
    Folder f;
    // Bytes that are not valid UTF-8 on their own, in both the folder and the index name;
    // NazwaZBajtow turns them into a file name that must lead back to the same bytes on disk.
    for (const char b : {'\xff', '\xfe', '\xe9'}) {
        const QByteArray folder = f.dir.path().toUtf8() + "/kal" + b;
        ASSERT_EQ(::mkdir(folder.constData(), 0755), 0);
        const QByteArray indeks = QByteArray("spis") + b + ".html";
        const TWynikZapisu w = k.Eksport().Eksportuj(NazwaZBajtow(folder + '/' + indeks), kTeraz);
        ASSERT_TRUE(w.Udany) << w.Komunikat.toStdString();
        // The folder must hold exactly the index under its byte name and the two calendars beside
        // it.
        EXPECT_EQ(WpisyKatalogu(folder), (std::set<QByteArray>{indeks, "n1.ics", "n2.ics"}));
        EXPECT_TRUE(WczytajPlik(NazwaZBajtow(folder + "/n1.ics")).starts_with("BEGIN:VCALENDAR"));
        // Cleared and removed, so each byte starts fresh and the parent ends empty.
        OproznijKatalog(folder);
        ::rmdir(folder.constData());
    }
    EXPECT_TRUE(WpisyKatalogu(f.dir.path().toUtf8()).empty());
}

// The plan editor's grid of the sample: a calendar per group, an event per
// non-empty cell, every file parsed.
TEST(ICalendar, SamplePlanEditorGridGivesACalendarPerGroup)
{
    if (!JestProgram(kPython))
        return;
    // With the sample macro defined a null model fails the test; without it the test skips.
    auto m = PlanPrzykladowy();
#ifdef TABULON_PRZYKLAD
    ASSERT_TRUE(m) << "the sample plan cannot be read";
#else
    GTEST_SKIP() << "this build makes no sample plan";
#endif
    UtrudnijNazwy(*m);
    TPlan plan(*m);
    plan.Przelicz();
    const TWidokPlanu widok;
    const TKoloryTabel kolory;
    Celledi::TCellEdiModel g;
    // One column per group after column 0, one row per visible moment after row 0, each cell
    // filled by OczkoPlanu.
    g.UstawIlx(m->Oddzialy.Ile() + 1);
    g.UstawIly(m->Dni.WidoczneMomenty + 1);
    g.OnOczko = [&](Celledi::TCellEdiModel*, int x, int y, TTekstOczka& a) {
        OczkoPlanu(*m, plan, widok, kolory, x, y, a);
    };
    TStanICalendar st;
    st.PierwszyDzien = DniOdEpoki(QDate(2025, 10, 6));
    st.OstatniDzien = DniOdEpoki(QDate(2026, 1, 30));
    // The prefix "o" gives o1.ics, o2.ics and so on, one per group column.
    st.Przedrostek = "o";
    Folder f;
    TEksportIcal e(*m, g, st);
    const TWynikZapisu w = e.Eksportuj(f.Plik("index.html"), kTeraz);
    ASSERT_TRUE(w.Udany) << w.Komunikat.toStdString();
    QStringList pliki;
    for (int c = 1; c <= m->Oddzialy.Ile(); ++c)
        pliki << f.Plik(QStringLiteral("o%1.ics").arg(c));
    const QJsonObject o = Python("czytaj_ics.py", pliki);
    int wszystkich = 0;
    for (int c = 1; c <= m->Oddzialy.Ile(); ++c) {
        // Podsumowanie is empty for a cell with no event, so counting non-empty ones per column
        // gives each file's expected event count.
        int niepuste = 0;
        for (int r = 1; r < g.Ily(); ++r)
            niepuste += e.Podsumowanie(c, r).empty() ? 0 : 1;
        EXPECT_EQ(o[pliki[c - 1]].toObject()["zdarzenia"].toArray().size(), niepuste) << c;
        wszystkich += niepuste;
    }
    EXPECT_GT(wszystkich, 0);
    // The PRODID carries the first group's name, converted from Windows-1250.
    EXPECT_EQ(o[pliki[0]].toObject()["prodid"].toString(),
              QStringLiteral("-//Orsam 05//") + Cp1250NaQString(m->Oddzialy[0].Nazwa));
}

}  // namespace
