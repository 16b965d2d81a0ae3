#pragma once
// The glyphs of the data windows' flat tool buttons, drawn rather than
// shipped: a sign or a few letters on a light square, in the command's colour.

#include <QIcon>
#include <QString>

class QToolButton;
class QWidget;

enum class TIkona { Dodaj, Skasuj, Drukuj, Kolor, Zamknij, Kopiuj };

// `dopisek`: a letter beside the sign ("D" for a day, "G" for an hour).
QIcon IkonaNarzedzia(TIkona ikona, const QString& dopisek = {});

// A flat square tool button with a hint, named for tests.
QToolButton* PrzyciskNarzedzia(QWidget* rodzic, const QString& nazwa, const QString& podpowiedz, TIkona ikona, int bok,
                               const QString& dopisek = {});
