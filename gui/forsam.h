#pragma once
// The about box: the program's name and year and the maker's contact
// details. Esc closes it. The planner calls itself "Plan Zajęć", the viewer
// "Przeglądarka Planów".

#include <QDialog>

class QLabel;

class Tfforsam : public QDialog {
    Q_OBJECT
public:
    explicit Tfforsam(QWidget* parent = nullptr);
    Tfforsam(const QString& program, QWidget* parent);
    ~Tfforsam() override;

    QLabel* Opis = nullptr;
};

extern Tfforsam* fforsam;
