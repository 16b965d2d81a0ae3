// The record tables without their windows: what each column shows, how keys,
// clicks, the text box and a paste change the records, the search, adding
// and deleting, the gap-limit rule, partner pairs and room owners.

#include "dataentry/fdaneuniwerrdzen.h"
#include "dataentry/fnauczrdzen.h"
#include "dataentry/foddzrdzen.h"
#include "dataentry/fprzedmrdzen.h"
#include "dataentry/fsalerdzen.h"
#include "model/blad.h"
#include "model/cp1250.h"
#include "tests/support/instytucja.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A pick list that records what it was offered and answers with a fixed id.
struct TListaNiby {
    // Id the list hands back to the table; -1 is the answer used below for a list closed without a
    // choice, which must change nothing.
    int Odpowiedz = -1;
    // Rodzaj and Znak keep what the most recent call passed; they hold -1 and 0 until the list is
    // first opened.
    int Rodzaj = -1;
    char16_t Znak = 0;
    std::vector<int> Oferowane;
    // Counts every opening, so a test can tell a key that reached the list from one that was
    // turned away before it.
    int Wywolan = 0;
    // The returned callback captures this, so each TListaNiby must outlive every table action it
    // is handed to; each call overwrites the fields above.
    TWyborListy Funkcja()
    {
        return [this](int rodzaj, const std::vector<TPozycjaMenu>& p, char16_t znak) {
            ++Wywolan;
            Rodzaj = rodzaj;
            Znak = znak;
            // Cleared first so Oferowane holds the latest offer only, not the union of all the
            // offers so far.
            Oferowane.clear();
            for (const auto& q : p)
                Oferowane.push_back(q.Id);
            return Odpowiedz;
        };
    }
};

// Clearing the error registry before each test lets ZarejestrowaneBledy show only the codes raised
// by that test's own calls.
class TabeleDanych : public ::testing::Test {
protected:
    void SetUp() override { WyczyscRejestrBledow(); }

    // One key or click on (x, y) with these rows selected.
    TSkutekAkcji Akcja(TTabelaDanych& t, int x, int y, TKlawisz k, std::vector<int> wiersze = {}, int przycisk = 0)
    {
        // With no selection given, the action works on the cursor row y alone.
        if (wiersze.empty())
            wiersze = {y};
        // The key goes in through the member, and the tests read ostatniKlawisz afterwards: 0
        // means the table took the key, an unchanged key means it was refused.
        ostatniKlawisz = k;
        // przycisk 0 sends a key, 1 a left click and 2 a right click, as the size test shows; the
        // editor, the grid's address and a fresh callback go in with every action.
        return t.Akcja(x, y, ostatniKlawisz, przycisk, wiersze, edytor, &siatka, lista.Funkcja());
    }

    TMiniEdi edytor;
    int siatka = 0;  // identifies "the grid" for the number editor
    TListaNiby lista;
    TKlawisz ostatniKlawisz = 0;
};

// Gives teacher t `okienek` gaps on day 0 (lessons in the first slot and the
// slot after the gaps).
void UstawOkienka(TModel& m, int t, int okienek)
{
    // Entries at slot 0 and slot okienek + 1 leave the slots between them empty; for okienek 2 the
    // entries lie in slots 0 and 3, giving the 2 gaps shown as "4 [2]" below.
    m.Nauczyciele[t].Dysp.DodajWpis(0, 0);
    m.Nauczyciele[t].Dysp.DodajWpis(okienek + 1, 0);
}

}  // namespace

// ---- what the columns show ----

TEST_F(TabeleDanych, CellTextsPerColumn)
{
    Instytucja in(1, 10, 2, 2, 3, 1);
    TModel& m = in.m;
    m.Nauczyciele[0].Imie = "dr Anna";
    // Limit 4 with the 2 gaps set next is expected as "4 [2]", limit first and gaps in brackets;
    // teacher 1, left alone, reads "10 [0]".
    m.Nauczyciele[0].LimitOkienek = 4;
    UstawOkienka(m, 0, 2);
    // This single mark is paired with "1" in column 3 for teacher 0, while teacher 1 shows ""
    // there.
    m.Nauczyciele[0].Dysp.UstawZnacznik(5, 1);
    // A size of 0 is expected as empty text, while group 0 keeps "20".
    m.Oddzialy[1].Liczebnosc = 0;
    // Subjects 0 and 2 name each other, so column 1 of subject 0 shows "S2".
    m.Przedmioty[0].Partner = 2;
    m.Przedmioty[2].Partner = 0;
    // Column 1 must show dots for this partner instead of reading past the subject list.
    m.Przedmioty[1].Partner = 999;  // dangling, as a damaged file may hold
    // 1234 teams are shown with a space between the thousands: "1 234".
    for (int i = 0; i < 1234; ++i) {
        m.Przedmioty[1].Zespoly.DodajZespol();
    }
    // Slot 0 holds kind 0 with index 1 ("T1"), slot 1 kind 2 with index 0 ("S0"), and slot 2 no
    // owner, shown as dots in column 4.
    m.Sale[0].Wlasciciel = {1, 0, kBrakIndeksu};
    m.Sale[0].RodzajWlasciciela = {0, 2, kBrakWlasciciela};

    // The tables work on m itself, so the later changes to m, such as the colour and owner below,
    // show in cells read after the tables were made.
    auto n = NowaTabela(TRodzajTabeli::Nauczyciele, m);
    auto o = NowaTabela(TRodzajTabeli::Oddzialy, m);
    auto p = NowaTabela(TRodzajTabeli::Przedmioty, m);
    auto s = NowaTabela(TRodzajTabeli::Sale, m);
    struct Przypadek {
        TTabelaDanych* t;
        int x, y;
        const char* tekst;
    };
    // The case (n, 0, 5) asks for a row past the teachers and expects dots; empty strings are
    // columns that show nothing for that record.
    const Przypadek przypadki[] = {
        {n.get(), 0, 0, "T0"},    {n.get(), 1, 0, "dr Anna"}, {n.get(), 2, 0, "4 [2]"}, {n.get(), 3, 0, "1"},
        {n.get(), 3, 1, ""},      {n.get(), 2, 1, "10 [0]"},  {o.get(), 1, 0, "20"},    {o.get(), 1, 1, ""},
        {o.get(), 2, 0, ""},      {p.get(), 1, 0, "S2"},      {p.get(), 1, 1, "....."}, {p.get(), 2, 1, "1 234"},
        {p.get(), 2, 0, "....."}, {s.get(), 2, 0, "T1"},      {s.get(), 3, 0, "S0"},    {s.get(), 4, 0, "....."},
        {s.get(), 1, 0, "30"},    {n.get(), 0, 5, "....."},
    };
    // On failure the message gives the column and row of the case.
    for (const auto& c : przypadki)
        EXPECT_EQ(c.t->TekstKomorki(c.x, c.y), QString::fromUtf8(c.tekst)) << c.x << "," << c.y;

    // the subjects' teams column keeps the grid's colour; the others take the record's
    m.Przedmioty[0].Kolor = 0x123456;
    TTekstOczka a, b;
    // Oczko fills a whole cell description, colour included, which TekstKomorki alone would not
    // show.
    p->Oczko(1, 0, a);
    p->Oczko(2, 0, b);
    EXPECT_EQ(a.Podoczko(0, 0).Kolor, 0x123456u);
    EXPECT_NE(b.Podoczko(0, 0).Kolor, 0x123456u);

    // an owner index beyond its kind shows nothing
    m.Sale[0].Wlasciciel[2] = 7;
    // Kind 1 is the groups' kind ('O' below lists groups), and index 7 lies past them.
    m.Sale[0].RodzajWlasciciela[2] = 1;
    EXPECT_EQ(s->TekstKomorki(4, 0), QString());
}

TEST_F(TabeleDanych, EmptyTableShowsDotsAndAnswersEveryActionWithItsMessage)
{
    // A default model has no record of any kind, so every table is empty.
    TModel m;
    // Each kind pairs with the single error code its empty table is expected to register.
    const std::pair<TRodzajTabeli, int> tabele[] = {{TRodzajTabeli::Nauczyciele, 15},
                                                    {TRodzajTabeli::Oddzialy, 21},
                                                    {TRodzajTabeli::Przedmioty, 26},
                                                    {TRodzajTabeli::Sale, 30}};
    // The registry is cleared for each kind so the expected list holds that kind's code alone.
    for (const auto& [rodzaj, kod] : tabele) {
        WyczyscRejestrBledow();
        auto t = NowaTabela(rodzaj, m);
        EXPECT_EQ(t->TekstKomorki(0, 0), QStringLiteral("....."));
        // The key is consumed (reset to 0) even though nothing changes and no record is created.
        const TSkutekAkcji s = Akcja(*t, 0, 0, 'a');
        EXPECT_EQ(ostatniKlawisz, 0);
        EXPECT_FALSE(s.Zmiana);
        EXPECT_EQ(ZarejestrowaneBledy(), std::vector<int>{kod});
        EXPECT_EQ(t->Ile(), 0);
    }
}

// ---- typing, the text box, paste ----

TEST_F(TabeleDanych, TypingEditsTheCursorRecordOnly)
{
    Instytucja in(1, 5, 0, 2, 0);
    auto t = NowaTabela(TRodzajTabeli::Nauczyciele, in.m);
    // Rows 0 and 1 are selected, yet only cursor row 1 gets the letter; size keys, by contrast, go
    // to every selected row.
    EXPECT_TRUE(Akcja(*t, 0, 1, 'x', {0, 1}).Zmiana);
    // A non-ASCII key is stored in the model's CP1250 text and read back as "ł".
    EXPECT_TRUE(Akcja(*t, 1, 1, u'ł').Zmiana);
    EXPECT_EQ(in.m.Nauczyciele[0].Nazwisko, "T0");
    EXPECT_EQ(in.m.Nauczyciele[1].Nazwisko, "T1x");
    EXPECT_EQ(Cp1250NaQString(in.m.Nauczyciele[1].Imie), QStringLiteral("ł"));
    // the limit of 50 characters
    in.m.Nauczyciele[1].Nazwisko = std::string(50, 'a');
    // At 50 characters a further key is refused with no change.
    EXPECT_FALSE(Akcja(*t, 0, 1, 'b').Zmiana);
    EXPECT_EQ(in.m.Nauczyciele[1].Nazwisko.size(), 50u);
}

TEST_F(TabeleDanych, TextBoxWritesEverySelectedRow)
{
    Instytucja in(1, 5, 8, 0, 2);
    auto o = NowaTabela(TRodzajTabeli::Oddzialy, in.m);
    // The returned rows are those written; row 9 lies past the 8 groups and is dropped from the
    // result.
    EXPECT_EQ(o->ZapiszTekst(0, {2, 3, 4, 5, 9}, "Nowa"), (std::vector<int>{2, 3, 4, 5}));
    for (int g = 0; g < 8; ++g)
        EXPECT_EQ(in.m.Oddzialy[g].Nazwa, g >= 2 && g <= 5 ? "Nowa" : "G" + std::to_string(g));
    // sizes: the whole text as a number, else 0; kept within 0..1000
    const std::pair<const char*, int> liczby[] = {{"70000", 1000}, {" 35 ", 35}, {"12a", 0}, {"-4", 0}, {"", 0}};
    // "70000" is cut to 1000 and " 35 " is taken despite its spaces, while "12a", "-4" and "" all
    // end as 0.
    for (const auto& [tekst, wynik] : liczby) {
        o->ZapiszTekst(1, {0}, tekst);
        EXPECT_EQ(in.m.Oddzialy[0].Liczebnosc, wynik) << tekst;
    }
    // read-only columns are never written
    EXPECT_TRUE(o->ZapiszTekst(2, {0}, "x").empty());
    auto p = NowaTabela(TRodzajTabeli::Przedmioty, in.m);
    // The subjects' partner column cannot be written as text; partners come only from the pick
    // list.
    EXPECT_FALSE(p->MemoEdytowalne(1));
    EXPECT_TRUE(p->ZapiszTekst(1, {0}, "x").empty());
}

TEST_F(TabeleDanych, PasteStoresSizesWithinTheirRangeAndTextsUncut)
{
    Instytucja in(1, 5, 1, 1, 1, 1);
    auto o = NowaTabela(TRodzajTabeli::Oddzialy, in.m);
    auto s = NowaTabela(TRodzajTabeli::Sale, in.m);
    // Unlike the text box, paste takes a leading number: "42 osoby" stores 42 where ZapiszTekst
    // would store 0.
    const std::pair<const char*, int> liczby[] = {{"70000", 1000}, {"42 osoby", 42}, {"abc", 0}, {"-7", 0}};
    for (const auto& [tekst, wynik] : liczby) {
        // Wklej reports success even when the stored value differs from the pasted text, as with
        // the cut to 1000.
        EXPECT_TRUE(o->Wklej(1, 0, tekst));
        EXPECT_EQ(in.m.Oddzialy[0].Liczebnosc, wynik) << tekst;
        EXPECT_TRUE(s->Wklej(1, 0, tekst));
        EXPECT_EQ(in.m.Sale[0].Pojemnosc, wynik) << tekst;
    }
    // 120 characters pasted whole, well past the 50-character limit on typing.
    const std::string dluga(120, 'n');
    auto n = NowaTabela(TRodzajTabeli::Nauczyciele, in.m);
    EXPECT_TRUE(n->Wklej(1, 0, dluga));
    EXPECT_EQ(in.m.Nauczyciele[0].Imie, dluga);
    // The gap-limit column refuses paste, and row 3 is expected to hold no record.
    EXPECT_FALSE(n->Wklej(2, 0, "5"));
    EXPECT_FALSE(n->Wklej(0, 3, "poza"));
    auto p = NowaTabela(TRodzajTabeli::Przedmioty, in.m);
    // A partner cannot be pasted by name.
    EXPECT_FALSE(p->Wklej(1, 0, "S0"));
    // Kopiuj gives the cell text as a plain string, and "" for row 1 here.
    EXPECT_EQ(n->Kopiuj(0, 0), "T0");
    EXPECT_EQ(n->Kopiuj(0, 1), "");
}

TEST_F(TabeleDanych, SizeKeysGoToEverySelectedRow)
{
    Instytucja in(1, 5, 3, 0, 0, 2);
    auto o = NowaTabela(TRodzajTabeli::Oddzialy, in.m);
    // Starting from 0, the typed digit gives exactly 7 in group 0.
    in.m.Oddzialy[0].Liczebnosc = 0;
    // Rows 0 and 2 are selected, so group 1 keeps its 20; CalaKolumna is reported for this change
    // over several rows.
    TSkutekAkcji s = Akcja(*o, 1, 0, '7', {0, 2});
    EXPECT_TRUE(s.Zmiana);
    EXPECT_TRUE(s.CalaKolumna);
    EXPECT_EQ(in.m.Oddzialy[0].Liczebnosc, 7);
    EXPECT_EQ(in.m.Oddzialy[1].Liczebnosc, 20);
    EXPECT_EQ(in.m.Oddzialy[2].Liczebnosc, 7);
    // a left click adds one, a right click takes one
    Akcja(*o, 1, 0, 0, {0}, 1);
    EXPECT_EQ(in.m.Oddzialy[0].Liczebnosc, 8);
    Akcja(*o, 1, 0, 0, {0}, 2);
    EXPECT_EQ(in.m.Oddzialy[0].Liczebnosc, 7);
    // a letter is refused and left alone
    s = Akcja(*o, 1, 0, 'k');
    EXPECT_FALSE(s.Zmiana);
    EXPECT_EQ(ostatniKlawisz, 'k');
    auto sale = NowaTabela(TRodzajTabeli::Sale, in.m);
    in.m.Sale[1].Pojemnosc = 1000;
    // A room already at 1000 refuses the left click's extra one.
    EXPECT_FALSE(Akcja(*sale, 1, 1, 0, {1}, 1).Zmiana);
    EXPECT_EQ(in.m.Sale[1].Pojemnosc, 1000);
}

// ---- the teachers' gap limit ----

TEST_F(TabeleDanych, GapLimitGoesToTheSelectedTeachersWhoseGapsAllowIt)
{
    Instytucja in(1, 10, 1, 2, 0);
    TModel& m = in.m;
    // A gets 3 gaps, B 6, through the slots left empty by UstawOkienka.
    UstawOkienka(m, 0, 3);  // A
    UstawOkienka(m, 1, 6);  // B
    m.Nauczyciele[0].LimitOkienek = 0;
    m.Nauczyciele[1].LimitOkienek = 8;
    auto t = NowaTabela(TRodzajTabeli::Nauczyciele, m);
    EXPECT_EQ(t->TekstKomorki(2, 1), QStringLiteral("8 [6]"));

    // 2 is below A's gaps: refused, nothing changes
    TSkutekAkcji s = Akcja(*t, 2, 0, '2', {0, 1});
    EXPECT_FALSE(s.Zmiana);
    EXPECT_EQ(ostatniKlawisz, '2');
    EXPECT_EQ(m.Nauczyciele[0].LimitOkienek, 0);

    // '5' passes A's 3 gaps but not B's 6, so only A changes, and CalaKolumna stays false even
    // with two rows selected.
    s = Akcja(*t, 2, 0, '5', {0, 1});
    EXPECT_TRUE(s.Zmiana);
    EXPECT_FALSE(s.CalaKolumna);
    EXPECT_EQ(m.Nauczyciele[0].LimitOkienek, 5);
    EXPECT_EQ(m.Nauczyciele[1].LimitOkienek, 8);  // B's 6 gaps are above 5

    // a value both allow reaches both; the maximum is 200
    auto& nt = static_cast<TTabelaNauczycieli&>(*t);
    // The result counts the teachers changed: 7 is at least 3 and at least 6, so both, giving 2.
    EXPECT_EQ(nt.UstawLimitOkienek({0, 1}, 7), 2);
    EXPECT_EQ(m.Nauczyciele[1].LimitOkienek, 7);
    m.Nauczyciele[0].LimitOkienek = 200;
    // At 200 the left click's extra one is refused.
    EXPECT_FALSE(Akcja(*t, 2, 0, 0, {0}, 1).Zmiana);
    EXPECT_EQ(m.Nauczyciele[0].LimitOkienek, 200);
}

// ---- partners ----

TEST_F(TabeleDanych, PairingFreesBothFormerPartners)
{
    Instytucja in(1, 5, 1, 0, 8);
    TModel& m = in.m;
    auto t = NowaTabela(TRodzajTabeli::Przedmioty, m);
    auto& p = static_cast<TTabelaPrzedmiotow&>(*t);
    // UstawPartnera pairs both ways: 1 with 2, and 4 with 7.
    p.UstawPartnera(1, 2);
    p.UstawPartnera(4, 7);

    lista.Odpowiedz = 4;
    // 's' in the partner column opens the subject list with that letter, and the list answers 4.
    TSkutekAkcji s = Akcja(*t, 1, 1, 's');
    EXPECT_TRUE(s.Zmiana);
    EXPECT_EQ(lista.Rodzaj, kListaPrzedmiotow);
    EXPECT_EQ(lista.Znak, u's');
    // offered: everything but the subject itself and its partner
    EXPECT_EQ(lista.Oferowane, (std::vector<int>{0, 3, 4, 5, 6, 7}));
    EXPECT_EQ(m.Przedmioty[1].Partner, 4);
    // The new pair is set on both sides, and the former partners 2 and 7 are freed below.
    EXPECT_EQ(m.Przedmioty[4].Partner, 1);
    EXPECT_EQ(m.Przedmioty[2].Partner, kBrakIndeksu);
    EXPECT_EQ(m.Przedmioty[7].Partner, kBrakIndeksu);

    // a closed list changes nothing
    lista.Odpowiedz = -1;
    // A left click opens the same list; the -1 answer leaves the pair 1 and 4 as it was.
    EXPECT_FALSE(Akcja(*t, 1, 1, 0, {1}, 1).Zmiana);
    EXPECT_EQ(m.Przedmioty[1].Partner, 4);

    // Delete and '.' unpair; on a subject without a partner they change nothing
    EXPECT_TRUE(Akcja(*t, 1, 4, '~').Zmiana);
    EXPECT_EQ(m.Przedmioty[1].Partner, kBrakIndeksu);
    EXPECT_EQ(m.Przedmioty[4].Partner, kBrakIndeksu);
    // '.' on a subject with no partner changes nothing, but the key is still consumed.
    EXPECT_FALSE(Akcja(*t, 1, 4, '.').Zmiana);
    EXPECT_EQ(ostatniKlawisz, 0);
    // Only the 's' key and the left click opened the list; unpairing does not.
    EXPECT_EQ(lista.Wywolan, 2);
}

TEST_F(TabeleDanych, TeamsColumnOpensTheEditorAndShowsDisagreeingTeams)
{
    Instytucja in(1, 5, 2, 1, 1);
    in.Zespol(0, {0, 1});
    in.Lekcja(0, 0, 2, 0);
    auto t = NowaTabela(TRodzajTabeli::Przedmioty, in.m);
    auto& p = static_cast<TTabelaPrzedmiotow&>(*t);
    // Straight after the helper set the lessons, the team's groups agree.
    EXPECT_FALSE(p.NiezgodneZespoly(0));
    // the setter spreads over the team; a direct change makes them disagree
    in.m.Przedmioty[0].Program.OczkoDoZmiany(1).Godziny = 3;
    EXPECT_TRUE(p.NiezgodneZespoly(0));
    // Any key in the teams column asks the caller to open the teams window and is consumed.
    const TSkutekAkcji s = Akcja(*t, 2, 0, 'z');
    EXPECT_EQ(s.Otworz, TOknoAkcji::Zespoly);
    EXPECT_EQ(ostatniKlawisz, 0);
}

// ---- room owners ----

TEST_F(TabeleDanych, OwnerKeysOfferOnlyRecordsThatDoNotOwnTheRoomYet)
{
    Instytucja in(1, 5, 2, 3, 2, 2);
    TModel& m = in.m;
    auto t = NowaTabela(TRodzajTabeli::Sale, m);

    lista.Odpowiedz = 1;
    // Columns 2 to 4 are the room's three owner slots; 'n' opens the teacher list, and all three
    // teachers are offered while the room has no owner.
    EXPECT_TRUE(Akcja(*t, 2, 0, 'n').Zmiana);
    EXPECT_EQ(lista.Rodzaj, kListaNauczycieli);
    EXPECT_EQ(lista.Oferowane, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(t->TekstKomorki(2, 0), QStringLiteral("T1"));

    // teacher 1 owns slot 1 now: 'N' in slot 2 offers the other two
    lista.Odpowiedz = 0;
    // Uppercase 'N' also lists teachers; teacher 1, owner of the first slot, is left out.
    EXPECT_TRUE(Akcja(*t, 3, 0, 'N').Zmiana);
    EXPECT_EQ(lista.Oferowane, (std::vector<int>{0, 2}));
    lista.Odpowiedz = 1;  // a stale answer is refused
    // An answer naming a teacher who already owns the room is refused, and only teacher 2 was
    // offered.
    EXPECT_FALSE(Akcja(*t, 4, 0, 'n').Zmiana);
    EXPECT_EQ(lista.Oferowane, (std::vector<int>{2}));
    // after slot 1 is cleared teacher 1 is offered again
    EXPECT_TRUE(Akcja(*t, 2, 0, '.').Zmiana);
    EXPECT_EQ(m.Sale[0].RodzajWlasciciela[0], kBrakWlasciciela);
    // Teacher 1 is offered again now that the first slot is empty.
    Akcja(*t, 4, 0, 'n');
    EXPECT_EQ(lista.Oferowane, (std::vector<int>{1, 2}));

    // the other kinds; other keys do nothing; the other room is untouched
    lista.Odpowiedz = 1;
    // 'O' lists groups and 'p' subjects; each answer replaces the third slot's owner, shown as
    // "G1" and then "S1".
    Akcja(*t, 4, 0, 'O');
    EXPECT_EQ(lista.Rodzaj, kListaOddzialow);
    EXPECT_EQ(t->TekstKomorki(4, 0), QStringLiteral("G1"));
    Akcja(*t, 4, 0, 'p');
    EXPECT_EQ(lista.Rodzaj, kListaPrzedmiotow);
    EXPECT_EQ(t->TekstKomorki(4, 0), QStringLiteral("S1"));
    // The count is kept so the test can show that 'x' never reaches the list.
    const int wywolan = lista.Wywolan;
    EXPECT_FALSE(Akcja(*t, 4, 0, 'x').Zmiana);
    EXPECT_EQ(ostatniKlawisz, 'x');
    EXPECT_EQ(lista.Wywolan, wywolan);
    // All the actions were on room 0; room 1's first slot stays empty.
    EXPECT_EQ(m.Sale[1].Wlasciciel[0], kBrakIndeksu);
}

TEST_F(TabeleDanych, AvailabilityColumnsAskForTheirWindow)
{
    Instytucja in(1, 5, 1, 1, 1, 1);
    // The availability column sits at a different place in each kind of table: 3 for teachers, 2
    // for groups, 5 for rooms.
    const std::pair<TRodzajTabeli, int> kolumny[] = {
        {TRodzajTabeli::Nauczyciele, 3}, {TRodzajTabeli::Oddzialy, 2}, {TRodzajTabeli::Sale, 5}};
    for (const auto& [rodzaj, x] : kolumny) {
        auto t = NowaTabela(rodzaj, in.m);
        // A left click there asks for the availability window.
        EXPECT_EQ(Akcja(*t, x, 0, 0, {0}, 1).Otworz, TOknoAkcji::Dyspozycja);
    }
}

// ---- search, add, delete ----

TEST_F(TabeleDanych, SearchGoesRoundCaseSensitiveWithTheCursorRowLast)
{
    Instytucja in(1, 5, 0, 4, 0);
    const char* nazwiska[] = {"Nowak", "kowalski", "Kowal", "Zieliński"};
    for (int i = 0; i < 4; ++i)
        in.m.Nauczyciele[i].Nazwisko = nazwiska[i];
    auto t = NowaTabela(TRodzajTabeli::Nauczyciele, in.m);
    // Szukaj starts after the cursor row, wraps round, checks the cursor row last, and returns -1
    // when nothing matches.
    const struct {
        const char* wzor;
        int kursor, wynik;
    } przypadki[] = {
        {"Kowal", 0, 2}, {"owal", 1, 2},   {"owal", 2, 1},
        {"Nowak", 3, 0}, {"Kowal", 2, 2},  // only the cursor's own record: the cursor stays
        {"kowal", 2, 1}, {"KOWAL", 0, -1}, {"", 0, -1},
    };
    for (const auto& c : przypadki)
        EXPECT_EQ(t->Szukaj(c.wzor, c.kursor), c.wynik) << c.wzor << " from " << c.kursor;
}

TEST_F(TabeleDanych, AddInsertsAtTheCursorAndStopsAtTheCapacity)
{
    TModel m;
    // One day of three hours; Przelicz brings the moment count up to date, and new rooms take a
    // table that long (3, checked below).
    m.Dni.Dni.assign(1, TDzien{});
    m.Dni.Dni[0].Godziny.assign(3, TGodz{});
    m.Dni.Przelicz();
    auto t = NowaTabela(TRodzajTabeli::Sale, m);
    // Dodaj(at, count) returns how many records it added.
    EXPECT_EQ(t->Dodaj(0, 3), 3);
    ASSERT_EQ(m.Sale.Ile(), 3);
    m.Sale[0].Nazwa = "a";
    m.Sale[1].Nazwa = "b";
    // Two rooms inserted at row 1 push "b" from row 1 to row 3, while "a" stays at 0.
    EXPECT_EQ(t->Dodaj(1, 2), 2);
    EXPECT_EQ(m.Sale[0].Nazwa, "a");
    EXPECT_EQ(m.Sale[3].Nazwa, "b");
    EXPECT_EQ(m.Sale[1].Dysp.Ile(), 3);

    // Five rooms exist, so asking for kSal more adds only kSal - 5 and registers the capacity
    // code.
    EXPECT_EQ(t->Dodaj(5, Pojemnosc::kSal), Pojemnosc::kSal - 5);
    EXPECT_EQ(m.Sale.Ile(), Pojemnosc::kSal);
    EXPECT_EQ(ZarejestrowaneBledy(), std::vector<int>{27});
}

TEST_F(TabeleDanych, DeleteRefusedForARecordInThePlan)
{
    Instytucja in(1, 5, 1, 2, 0);
    // An entry in slot 1 puts teacher 0 in the plan.
    in.m.Nauczyciele[0].Dysp.DodajWpis(1, 0);
    auto t = NowaTabela(TRodzajTabeli::Nauczyciele, in.m);
    // Deleting that teacher is refused with its code.
    EXPECT_FALSE(t->Usun(0));
    EXPECT_EQ(ZarejestrowaneBledy(), std::vector<int>{14});
    EXPECT_TRUE(t->Usun(1));
    // After the first deletion there is no record at row 1, so a second delete there fails.
    EXPECT_FALSE(t->Usun(1));
    EXPECT_EQ(in.m.Nauczyciele.Ile(), 1);
}
