#pragma once
// The message boxes of the windows. A message may list any number of lines
// (the pages of a publication that could not be written, the files of a
// batch): the box shows its first lines and how many more there are, and
// the whole text in its details, where it scrolls. A message of a few lines
// shows as it is. Either way the box, its details open or not, fits the
// available height of its screen: lines that would push its buttons past
// the edge stay in the details only.

#include <QMessageBox>
#include <QString>

class QWidget;

// The lines of a message shown in the box's text at most; the rest is in
// its details. With long file names a line takes two or three rows of the
// box, and ten of them leave room on a screen 800 pixels high.
inline constexpr int kWierszyKomunikatu = 10;

// The text the box shows of `tekst`, of its first `wierszy` lines: all of
// it when it has no more; else those lines and one that says how many
// follow. Lines longer than `znakow` characters are cut (0: none is).
QString TekstWidoczny(const QString& tekst, int wierszy = kWierszyKomunikatu, int znakow = 0);

// Shows `tekst` with `ikona` and an "OK" button over `nad`, as above, and
// waits until it is closed.
void PokazKomunikat(QWidget* nad, QMessageBox::Icon ikona, const QString& tytul, const QString& tekst);

inline void Ostrzezenie(QWidget* nad, const QString& tytul, const QString& tekst)
{
    PokazKomunikat(nad, QMessageBox::Warning, tytul, tekst);
}
