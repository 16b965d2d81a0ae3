// The date field: a date typed whole is that date, however the field was
// entered and whatever date it showed; typing into a later section alone,
// bad text and Esc keep what the library or the field had.

#include "controls/poledaty.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QLocale>
#include <QTest>

namespace {

// How the field is entered before typing: Tab focus, Ctrl+A selecting all of the text, or a click
// near the left end of the text.
enum class TWejscie { Tab, ZaznaczWszystko, KlikNaPoczatku };

// A shown field of `format` holding `data`, entered as `wejscie`.
struct Pole {
    QWidget okno;
    TPoleDaty* pole;
    QLineEdit* obok;

    Pole(const QString& format, const QDate& data, TWejscie wejscie)
    {
        pole = new TPoleDaty(&okno);
        // The Polish locale fixes the month and weekday names of the long format, and the expected
        // text below uses the same locale.
        pole->setLocale(QLocale(QLocale::Polish, QLocale::Poland));
        pole->setDisplayFormat(format);
        pole->setCalendarPopup(true);
        pole->setDate(data);
        pole->setGeometry(0, 0, 260, 26);
        obok = new QLineEdit(&okno);
        obok->setGeometry(0, 40, 100, 26);
        okno.resize(300, 80);
        okno.show();
        QApplication::setActiveWindow(&okno);
        // A non-fatal check, since googletest fatal assertions cannot be used in a constructor.
        // The window must be active for focus and key clicks to reach the field.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&okno));
        pole->setFocus(Qt::TabFocusReason);
        // The field's inner QLineEdit is the click target and the source of the shown text.
        QLineEdit* l = pole->findChild<QLineEdit*>();
        if (wejscie == TWejscie::ZaznaczWszystko)
            QTest::keyClick(pole, Qt::Key_A, Qt::ControlModifier);
        else if (wejscie == TWejscie::KlikNaPoczatku)
            QTest::mouseClick(l, Qt::LeftButton, {}, QPoint(3, l->height() / 2));
    }
    QString Tekst() const { return pole->findChild<QLineEdit*>()->text(); }
};

}  // namespace

TEST(PoleDaty, ADateTypedWholeIsThatDate)
{
    const QDate poczatki[] = {QDate(2026, 12, 12), QDate(2027, 2, 12), QDate(2026, 4, 30)};
    struct Przypadek {
        const char* wpisane;
        QDate data;
    };
    // Covers a month end, the 2028 leap day, eight digits without separators, a one-digit day and
    // month, and dashes with a two-digit year read as 2026.
    const Przypadek przypadki[] = {{"31.01.2027", QDate(2027, 1, 31)}, {"29.02.2028", QDate(2028, 2, 29)},
                                   {"01.03.2027", QDate(2027, 3, 1)},  {"5.1.2027", QDate(2027, 1, 5)},
                                   {"31012027", QDate(2027, 1, 31)},   {"31-12-26", QDate(2026, 12, 31)}};
    const QString formaty[] = {QStringLiteral("dd.MM.yyyy"), QStringLiteral("dddd, d MMMM yyyy")};
    // 2 formats × 3 start dates × 3 entry modes × 6 inputs × 2 ways of committing gives 216 fresh
    // fields, each with its own window, so no state carries over.
    for (const QString& format : formaty)
        for (const QDate& poczatek : poczatki)
            for (TWejscie w : {TWejscie::Tab, TWejscie::ZaznaczWszystko, TWejscie::KlikNaPoczatku})
                for (const auto& p : przypadki) {
                    SCOPED_TRACE(format.toStdString() + " " + poczatek.toString().toStdString() + " " + p.wpisane +
                                 " entered " + std::to_string(static_cast<int>(w)));
                    // taken on leaving the field and on Enter alike
                    for (bool enter : {false, true}) {
                        Pole f(format, poczatek, w);
                        QTest::keyClicks(f.pole, QString::fromLatin1(p.wpisane));
                        if (enter)
                            QTest::keyClick(f.pole, Qt::Key_Return);
                        else
                            f.obok->setFocus(Qt::TabFocusReason);
                        EXPECT_EQ(f.pole->date(), p.data);
                        // After committing, the field must no longer report Pisanie(), and its
                        // text is redrawn in the field's own format.
                        EXPECT_FALSE(f.pole->Pisanie());
                        EXPECT_EQ(f.Tekst(), QLocale(QLocale::Polish, QLocale::Poland).toString(p.data, format));
                    }
                }
}

TEST(PoleDaty, BadTextAndEscKeepTheDateAndALaterSectionEditsAlone)
{
    const QDate poczatek(2026, 12, 12);
    // Each input is rejected on Enter: 31 February does not exist, and the others are not a whole
    // date. The field keeps 12.12.2026.
    for (const char* zle : {"31.02.2027", "123", "1.2.3.4", "32"}) {
        SCOPED_TRACE(zle);
        Pole f(QStringLiteral("dd.MM.yyyy"), poczatek, TWejscie::Tab);
        QTest::keyClicks(f.pole, QString::fromLatin1(zle));
        QTest::keyClick(f.pole, Qt::Key_Return);
        EXPECT_EQ(f.pole->date(), poczatek);
        EXPECT_EQ(f.Tekst(), QStringLiteral("12.12.2026"));
    }
    {
        Pole f(QStringLiteral("dd.MM.yyyy"), poczatek, TWejscie::Tab);
        QTest::keyClicks(f.pole, QStringLiteral("01.01"));
        // Esc restores the shown text at once, so leaving the field afterwards does not commit the
        // partial 01.01.
        QTest::keyClick(f.pole, Qt::Key_Escape);
        EXPECT_EQ(f.Tekst(), QStringLiteral("12.12.2026"));
        f.obok->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(f.pole->date(), poczatek);
    }
    {
        // a day alone keeps the month and year; Backspace mends a slip
        Pole f(QStringLiteral("dd.MM.yyyy"), poczatek, TWejscie::Tab);
        QTest::keyClicks(f.pole, QStringLiteral("39"));
        QTest::keyClick(f.pole, Qt::Key_Backspace);
        QTest::keyClicks(f.pole, QStringLiteral("1"));
        QTest::keyClick(f.pole, Qt::Key_Return);
        // Typing 39, Backspace, then 1 gives day 31, with month and year kept from 12.12.2026.
        EXPECT_EQ(f.pole->date(), QDate(2026, 12, 31));
    }
    {
        // the year typed over its own section
        Pole f(QStringLiteral("dd.MM.yyyy"), poczatek, TWejscie::Tab);
        // With the year section selected, typing replaces only the year; day and month stay 12.12.
        f.pole->setSelectedSection(QDateTimeEdit::YearSection);
        QTest::keyClicks(f.pole, QStringLiteral("2027"));
        QTest::keyClick(f.pole, Qt::Key_Return);
        EXPECT_EQ(f.pole->date(), QDate(2027, 12, 12));
    }
}

TEST(PoleDaty, ReadsTheTypedText)
{
    const QDate biezaca(2026, 12, 12);
    // Odczytaj fills missing parts from the current date: "7" gives 7 December 2026, "0703" gives
    // 7 March 2026, and "070327" gives a 2027 year. An invalid QDate comes back for 31 April,
    // empty text, four parts, five digits, a three-digit year, letters and 29 February in 2027,
    // which is not a leap year.
    const std::pair<const char*, QDate> przypadki[] = {{"31.01.2027", QDate(2027, 1, 31)},
                                                       {" 7/3/2027 ", QDate(2027, 3, 7)},
                                                       {"7", QDate(2026, 12, 7)},
                                                       {"0703", QDate(2026, 3, 7)},
                                                       {"070327", QDate(2027, 3, 7)},
                                                       {"31.4", QDate()},
                                                       {"", QDate()},
                                                       {"1.2.3.4", QDate()},
                                                       {"12345", QDate()},
                                                       {"1.1.202", QDate()},
                                                       {"1a.1.2027", QDate()},
                                                       {"29.2.2027", QDate()}};
    for (const auto& [tekst, data] : przypadki)
        EXPECT_EQ(TPoleDaty::Odczytaj(QString::fromLatin1(tekst), biezaca), data) << tekst;
}
