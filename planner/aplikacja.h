#pragma once
// The planner as an application: it creates the shared data and every window
// once, installs the model's message and hourglass hooks, runs the event
// loop and frees everything in reverse order. A numbered message that no
// window caught was shown already and the program goes on; any other
// exception that reaches the event loop ends the program after its message:
// a library exception in the exception box, anything else message 36.

#include <QApplication>
#include <QStringList>

class TAplikacja : public QApplication {
    Q_OBJECT
public:
    TAplikacja(int& argc, char** argv);

    bool notify(QObject* odbiorca, QEvent* zdarzenie) override;

    // Runs the planner; the exit code.
    int Uruchom();

    // An exception reached the event loop and the program is ending.
    bool Przerwana() const { return przerwana_; }

private:
    void Zakoncz();

    bool przerwana_ = false;
    // the arguments after the program's name, file names as their bytes are
    QStringList argumenty_;
};
