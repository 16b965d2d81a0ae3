/*
 * Date field that also accepts a date typed freely. A digit typed at the start of the field
 * switches into typing mode. That mode removes the field's validator and clears the text, and
 * keystrokes then edit the plain text. Enter, Tab, another key, a click or losing focus passes the
 * text through Odczytaj and applies the date if it is valid and within range. Escape restores the
 * shown date without changing it. The validator is saved on entry and put back whenever typing
 * mode ends.
 */
#include "controls/poledaty.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QValidator>

namespace {

// Typed text is never allowed to grow past this many characters.
constexpr int kNajdluzszyTekst = 10;  // "dd.MM.yyyy"
// Added to a year of one or two digits.
constexpr int kStulecie = 2000;

bool Separator(QChar c) { return c == u'.' || c == u',' || c == u'-' || c == u'/' || c == u' '; }

}  // namespace

TPoleDaty::TPoleDaty(QWidget* rodzic) : QDateEdit(rodzic) {}

QDate TPoleDaty::Odczytaj(const QString& tekst, const QDate& biezaca)
{
    const QString t = tekst.trimmed();
    if (t.isEmpty())
        return {};
    QStringList czesci;
    bool tylkoCyfry = true;
    for (QChar c : t) {
        if (!c.isDigit() && !Separator(c))
            return {};
        tylkoCyfry = tylkoCyfry && c.isDigit();
    }
    // Digits only are split by length: "0312" is day 3 and month 12 of the current year, and
    // "030524" is 3 May 2024.
    if (tylkoCyfry) {
        switch (t.size()) {
        case 1:
        case 2: czesci = {t}; break;
        case 4: czesci = {t.left(2), t.mid(2)}; break;
        case 6:
        case 8: czesci = {t.left(2), t.mid(2, 2), t.mid(4)}; break;
        default: return {};
        }
    } else {
        static const QRegularExpression kSeparatory(QStringLiteral("[.,\\-/ ]+"));
        // With separators, runs of them count as one, so "3..5" is day 3, month 5.
        czesci = t.split(kSeparatory, Qt::SkipEmptyParts);
        if (czesci.isEmpty() || czesci.size() > 3)
            return {};
    }
    const int dzien = czesci[0].toInt();
    const int miesiac = czesci.size() > 1 ? czesci[1].toInt() : biezaca.month();
    int rok = biezaca.year();
    if (czesci.size() > 2) {
        const QString r = czesci[2];
        // A year part of 3 or more than 4 digits rejects the date.
        if (r.size() == 3 || r.size() > 4)
            return {};
        rok = r.toInt() + (r.size() <= 2 ? kStulecie : 0);
    }
    // An impossible day or month gives an invalid QDate, which Przyjmij does not apply.
    return QDate(rok, miesiac, dzien);
}

bool TPoleDaty::NaPoczatku() const
{
    const QLineEdit* l = lineEdit();
    // a selection over a separator holds more than one section
    if (l->hasSelectedText())
        for (QChar c : l->selectedText())
            if (!c.isLetterOrNumber())
                return true;
    // the first section, or the day where a weekday's name comes first
    return currentSectionIndex() == 0 || currentSection() == QDateTimeEdit::DaySection;
}

void TPoleDaty::Zacznij()
{
    QLineEdit* l = lineEdit();
    // the library's check of every keystroke is what splits the date apart
    walidator_ = l->validator();
    // Keeps the clearing from being reported through the line edit's signals.
    const QSignalBlocker b(l);
    l->setValidator(nullptr);
    l->clear();
    pisanie_ = true;
}

void TPoleDaty::PokazDate()
{
    QLineEdit* l = lineEdit();
    const QSignalBlocker b(l);
    l->setValidator(walidator_);
    l->setText(textFromDateTime(dateTime()));
    l->setCursorPosition(0);
}

void TPoleDaty::Przyjmij()
{
    if (!pisanie_)
        return;
    pisanie_ = false;
    const QDate d = Odczytaj(lineEdit()->text(), date());
    // The shown date and the validator are restored before the new date is set, so a rejected
    // entry leaves the old date on screen.
    PokazDate();
    // A valid date outside the minimum and maximum is dropped as well.
    if (d.isValid() && d >= minimumDate() && d <= maximumDate())
        setDate(d);
}

void TPoleDaty::Porzuc()
{
    if (!pisanie_)
        return;
    pisanie_ = false;
    PokazDate();
}

void TPoleDaty::keyPressEvent(QKeyEvent* e)
{
    const QString t = e->text();
    const bool bezSkrotu = !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    const bool znak = bezSkrotu && t.size() == 1 && (t[0].isDigit() || Separator(t[0]));
    QLineEdit* l = lineEdit();
    // Typing mode starts only on a digit, and only at the first section or the day section.
    if (!pisanie_ && znak && t[0].isDigit() && NaPoczatku())
        Zacznij();
    if (pisanie_) {
        const QSignalBlocker b(l);
        const bool zaznaczenie = e->modifiers() & Qt::ShiftModifier;
        if (znak) {
            // Selected text is not counted, because the insert replaces it.
            if (l->text().size() - l->selectedText().size() < kNajdluzszyTekst)
                l->insert(t);
            e->accept();
            return;
        }
        switch (e->key()) {
        case Qt::Key_Backspace:
            l->backspace();
            e->accept();
            return;
        case Qt::Key_Delete:
            l->del();
            e->accept();
            return;
        case Qt::Key_Left:
            l->cursorBackward(zaznaczenie);
            e->accept();
            return;
        case Qt::Key_Right:
            l->cursorForward(zaznaczenie);
            e->accept();
            return;
        case Qt::Key_Home:
            l->home(zaznaczenie);
            e->accept();
            return;
        case Qt::Key_End:
            l->end(zaznaczenie);
            e->accept();
            return;
        case Qt::Key_Escape:
            // Escape is consumed here and not passed on to QDateEdit.
            Porzuc();
            e->accept();
            return;
        default: break;
        }
    }
    // any other key (Enter, Tab, the arrows up and down) acts on the date
    // the typing names
    Przyjmij();
    // Escape returns above, so a key that reaches this call has already had any typed text applied
    // by Przyjmij.
    QDateEdit::keyPressEvent(e);
}

void TPoleDaty::focusOutEvent(QFocusEvent* e)
{
    // Leaving the field applies the typed date like Enter does.
    Przyjmij();
    QDateEdit::focusOutEvent(e);
}

void TPoleDaty::mousePressEvent(QMouseEvent* e)
{
    Przyjmij();
    QDateEdit::mousePressEvent(e);
}
