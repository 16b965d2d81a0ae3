#pragma once
// The viewer as an application: "Przeglądarka Planów 2025", no help file.
// It creates the session and the viewer's windows, runs the event loop and
// frees everything in reverse order. A numbered message that no window
// caught was shown already and the program goes on; any other exception
// that reaches the event loop shows message 36 and ends the program with a
// non-zero exit code.

#include <QApplication>
#include <QStringList>

class TAplikacjaPrzegladarki : public QApplication {
    Q_OBJECT
public:
    TAplikacjaPrzegladarki(int& argc, char** argv);

    bool notify(QObject* odbiorca, QEvent* zdarzenie) override;

    // Runs the viewer; the exit code.
    int Uruchom();

    bool Przerwana() const { return przerwana_; }

private:
    bool przerwana_ = false;
    QStringList argumenty_;
};
