#pragma once
// The numbered steps of the planner's tool dialogs: a large step number
// beside a framed group with the step's title.

#include <QString>

class QGroupBox;
class QLabel;
class QVBoxLayout;
class QWidget;

// Adds step `numer` ("1.") to `uklad` of `okno`; the group is named `nazwa`.
QGroupBox* DodajKrok(QWidget* okno, QVBoxLayout* uklad, const char* nazwa, const QString& numer, const QString& tytul);

// A label in bold, `skala` times the window's font.
QLabel* Naglowek(QWidget* rodzic, const QString& tekst, double skala);
