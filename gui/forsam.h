#pragma once
// The about box: the program's name and year and the maker's contact
// details. Esc closes it.

#include <QDialog>

class QLabel;

class Tfforsam : public QDialog {
    Q_OBJECT
public:
    explicit Tfforsam(QWidget* parent = nullptr);
    ~Tfforsam() override;

    QLabel* Opis = nullptr;
};

extern Tfforsam* fforsam;
