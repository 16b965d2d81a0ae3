#pragma once
// The red error window that shows the data model's numbered messages, and
// the hourglass cursor: the two hooks of the model that the planner installs
// at start-up.

#include "model/blad.h"

#include <QDialog>

class QLabel;
class QToolButton;

class Tffpl_err : public QDialog, public IUjscieBledow {
    Q_OBJECT
public:
    explicit Tffpl_err(QWidget* parent = nullptr);
    ~Tffpl_err() override;

    // Puts the text of `kod` and its help context into the window and shows
    // it modally; returns when the user has closed it. While the window is
    // already showing (a failure during its own modal loop) only the text and
    // the help context change.
    void Pokaz(int kod) override;

    // The help context of the message shown: 2000 + 10 x code.
    int KontekstPomocy() const { return pomoc_; }
    QString Tekst() const;
    // Messages shown since start (for the record a tester reads).
    int Pokazanych() const { return pokazanych_; }

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    QLabel* tekst_;
    QToolButton* przyciskPomocy_;
    QToolButton* przyciskZamknij_;
    int pomoc_ = 0;
    int pokazanych_ = 0;
};

extern Tffpl_err* ffpl_err;

// The hourglass: the application's override cursor, nested as the guards nest.
class TKlepsydraOkien : public IKursorKlepsydry {
public:
    void Wlacz() override;
    void Przywroc() override;
};
