/*
 * Tests the error message table, which keeps its texts in Windows-1250, the reporting of a raised
 * code to a sink and to a register, the nested hourglass cursor, and recoding between
 * Windows-1250, UTF-8 and QString. The sink and the cursor are global hooks: each test puts in its
 * spy and puts back the old hook or null before it ends, so later tests do not call a destroyed
 * object.
 */
#include "model/blad.h"
#include "model/cp1250.h"

#include <gtest/gtest.h>

#include <QString>

TEST(Messages, TextsAreExactWindows1250)
{
    struct Case {
        int code;
        const char* utf8;
    } cases[] = {
        {1, " Odczyt danych z archiwum nie powiódł się"},
        {3, " Zapis danych do archiwun nie powiódł się"},
        {4, " Niewłaściwa wersja pliku z danymi o szkole"},
        {12, " Limit nauczycieli jest już wyczerpany"},
        {31, " Niekompletny Przydział Czynności"},
        {34, " Generacja plików - kalendarzy nie powiodła się"},
        {36, " Nieznany błąd (F1 - komentarz)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TekstKomunikatu(c.code), Utf8NaCp1250(c.utf8)) << c.code;
    // Byte-exact: "ó" is 0xF3, "ł" 0xB3 and "ę" 0xEA in the code page.
    EXPECT_EQ(TekstKomunikatu(1), " Odczyt danych z archiwum nie powi\xF3"
                                  "d\xB3 si\xEA");
    // Codes 5, 35, 37 and -1 have no message; of the 37 codes from 0 to 36 exactly 35 exist, so 5
    // and 35 are the only gaps there, and every message starts with a space.
    for (int code : {5, 35, 37, -1})
        EXPECT_FALSE(IstniejeKomunikat(code)) << code;
    int count = 0;
    for (int code = 0; code <= 36; ++code)
        if (IstniejeKomunikat(code)) {
            ++count;
            EXPECT_EQ(TekstKomunikatu(code)[0], ' ') << code;
        }
    EXPECT_EQ(count, 35);
    EXPECT_EQ(KontekstPomocy(12), 2120);
}

namespace {
struct Spy : IUjscieBledow {
    std::vector<int> shown;
    void Pokaz(int kod) override { shown.push_back(kod); }
};
struct CursorSpy : IKursorKlepsydry {
    std::vector<std::string> log;
    void Wlacz() override { log.push_back("on"); }
    void Przywroc() override { log.push_back("off"); }
};
}  // namespace

TEST(Messages, RaisedCodeReachesTheSinkOnceBeforeTheThrow)
{
    Spy spy;
    // UstawUjscieBledow returns the sink it replaces, which goes back in once the check is done.
    IUjscieBledow* old = UstawUjscieBledow(&spy);
    try {
        // ZglosBlad shows the code through the sink and then throws EOrsamError carrying it; FAIL
        // catches a call that returns instead.
        ZglosBlad(14);
        FAIL();
    } catch (const EOrsamError& e) {
        EXPECT_EQ(e.Kod(), 14);
        EXPECT_EQ(spy.shown, std::vector<int>{14});
    }
    UstawUjscieBledow(old);

    // With the register cleared, ZglosBlad(4) records exactly one code while still throwing.
    WyczyscRejestrBledow();
    EXPECT_THROW(ZglosBlad(4), EOrsamError);
    EXPECT_EQ(ZarejestrowaneBledy(), std::vector<int>{4});
}

TEST(Messages, HourglassRestoresOnEveryWayOut)
{
    CursorSpy spy;
    UstawKursorKlepsydry(&spy);
    try {
        KlepsydrKursor outer;
        KlepsydrKursor inner;
        // The throw destroys inner before outer, so the log reads on, on, off, off with no restore
        // missed.
        throw 1;
    } catch (int) {
    }
    UstawKursorKlepsydry(nullptr);
    EXPECT_EQ(spy.log, (std::vector<std::string>{"on", "on", "off", "off"}));
}

TEST(Recoding, EveryByteGivesValidUtf8AndComesBack)
{
    std::string all;
    for (int b = 0; b < 256; ++b)
        all.push_back(static_cast<char>(b));
    const std::string utf8 = Cp1250NaUtf8(all);
    const QString q = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    // UTF-8 that Qt could not decode would not come back equal, and a length of 256 means each
    // byte became one character.
    EXPECT_EQ(q.toUtf8().toStdString(), utf8);  // invalid UTF-8 would not survive
    EXPECT_EQ(q.size(), 256);
    EXPECT_EQ(Utf8NaCp1250(utf8), all);
    EXPECT_EQ(QStringNaCp1250(Cp1250NaQString(all)), all);
}

TEST(Recoding, PolishLetters)
{
    const std::string cp = "\xB9\xE6\xEA\xB3\xF1\xF3\x9C\x9F\xBF\xA5\xC6\xCA\xA3\xD1\xD3\x8C\x8F\xAF";
    EXPECT_EQ(Cp1250NaUtf8(cp), "ąćęłńóśźżĄĆĘŁŃÓŚŹŻ");
    EXPECT_EQ(Utf8NaCp1250("ąćęłńóśźżĄĆĘŁŃÓŚŹŻ"), cp);
    // Characters outside the code page, and a cut UTF-8 sequence, each become one '?'.
    EXPECT_EQ(Utf8NaCp1250("日本"), "??");
    EXPECT_EQ(Utf8NaCp1250("a\xC3"), "a?");  // cut sequence
}
