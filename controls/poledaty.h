#pragma once
// A date field that takes a date typed whole: "31.01.2027", "31012027",
// "5.1.27", day first as every date field of the program shows it.
//
// The library's field edits one section at a time: it checks the day
// against the month shown at that moment and moves on twice when a full
// day is followed by the separator, so "31.01.2027" typed over 12.12.2026
// became 12.01.2027. Here typing that starts in the first section, or over
// a selection of more than one section, is collected as text and taken as
// a whole when Enter is pressed or the field is left; text that names no
// date leaves the date as it was and Esc drops it. Typing into a later
// section alone (the year, say), the arrows, the wheel and the calendar
// stay as the library has them.

#include <QDate>
#include <QDateEdit>

class QValidator;

class TPoleDaty : public QDateEdit {
public:
    explicit TPoleDaty(QWidget* rodzic = nullptr);

    // The date `tekst` names, day first: up to three numbers between any
    // separators, or 1-2, 4, 6 or 8 digits alone (d, ddMM, ddMMyy,
    // ddMMyyyy). A missing month or year is `biezaca`'s; a year of one or
    // two digits lies in this century. Invalid when it names no date.
    static QDate Odczytaj(const QString& tekst, const QDate& biezaca);

    // Typed text not yet taken.
    bool Pisanie() const { return pisanie_; }

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    bool NaPoczatku() const;
    void Zacznij();
    // Takes the typed text; the field shows its date again.
    void Przyjmij();
    void Porzuc();
    void PokazDate();

    bool pisanie_ = false;
    const QValidator* walidator_ = nullptr;
};
