#pragma once
// The about box: the program's name and year and the maker's contact
// details. Esc closes it. The planner calls itself "Plan Zajęć", the viewer
// "Przeglądarka Planów".

#include "gui/oknosiatki.h"

#include <QDialog>

class QLabel;

// the window's single object
class Tfforsam;
extern Tfforsam* fforsam;

class Tfforsam : public QDialog {
    Q_OBJECT
public:
    explicit Tfforsam(QWidget* parent = nullptr);
    Tfforsam(const QString& program, QWidget* parent);
    ~Tfforsam() override;

    QLabel* Opis = nullptr;

private:
    // the single window object points here while the window lives
    TJedyneOkno<Tfforsam> jedyne_{fforsam, this};
};
