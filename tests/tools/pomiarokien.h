#pragma once
// Measuring the windows of a running program on a real X server with a
// window manager: each step opens one window (or a few); every top-level
// window that comes up during the step, modal or not, is measured once its
// frame has settled, and closed again unless the walk keeps it open. A modal
// window is measured and closed from inside its own loop, so a step that
// runs a dialog's exec() returns once the dialog has been measured.
//
// What is measured: the caption, the client size, the frame's place and
// size, whether the title bar can be grabbed on the screen, whether the
// frame lies wholly on the screen, and every visible child widget laid out
// smaller than its minimum size hint (squeezed below what it needs).

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <set>
#include <vector>

class QWidget;

struct TPomiarOkna {
    QString Krok;    // what opened it
    int Numer = 0;   // its place among the step's windows (0 the first)
    QString Podpis;  // the caption
    QString Klasa;
    QSize Wnetrze;    // client size
    QRect Ramka;      // the frame on the screen
    QSize Naturalny;  // the window's size hint
    bool TytulNaEkranie = false;
    bool CalaNaEkranie = false;
    QStringList Scisniete;  // "Class name WxH < WxH"
};

class TPomiarOkien : public QObject {
    Q_OBJECT
public:
    TPomiarOkien();

    // Windows of the walk that stay open between steps (the main window,
    // the editor): measured when a step asks, never closed by the walk.
    void Zachowaj(QWidget* okno) { trwale_.insert(okno); }
    void Zwolnij(QWidget* okno) { trwale_.erase(okno); }

    // Runs `otworz` as step `nazwa` and waits until every window it brought
    // up has been measured and closed. A step that brings up no window
    // within the bound is recorded as such. `trwale`, a window the walk
    // keeps, is measured too once `otworz` has shown it.
    void Krok(const QString& nazwa, const std::function<void()>& otworz, QWidget* trwale = nullptr);
    // The same, leaving the step's windows open (measured); `Zamknij`
    // closes them later.
    std::vector<QWidget*> KrokBezZamykania(const QString& nazwa, const std::function<void()>& otworz);
    void Zamknij(const std::vector<QWidget*>& okna);
    // Measures a window already shown (kept by the walk) as step `nazwa`.
    void Zmierz(const QString& nazwa, QWidget* okno);

    // Each measured window's frame, as the screen shows it, goes as a
    // picture into `folder` (numbered in the order measured).
    void ZapisujZrzuty(const QString& folder) { zrzuty_ = folder; }

    const std::vector<TPomiarOkna>& Pomiary() const { return pomiary_; }
    // One line per measured window, tab-separated, under a header naming
    // the screen.
    bool ZapiszTsv(const QString& plik) const;

private:
    struct TSledzone {
        QPointer<QWidget> okno;
        QRect ramka;
        QElapsedTimer stoi;
        bool zmierzone = false;
        bool zamykane = false;
        int prob = 0;
    };

    void Tyknij();
    bool Ustalone(TSledzone& s);
    TPomiarOkna Odczytaj(const QWidget* okno) const;
    // Records the window's measure as the step's next (and its picture).
    void Dopisz(const QString& krok, const QWidget* okno);
    void Zacznij(const QString& nazwa, bool zamykaj);
    // A step whose windows were none is recorded as such.
    void Zakoncz();
    void ZglosKomunikat(const QWidget* okno) const;
    void Zrzut(const TPomiarOkna& p) const;
    bool Czekaj(const std::function<bool()>& warunek, int ms) const;
    bool Nowe(QWidget* w) const;
    bool WszystkieZmierzone() const;
    void Zaznacz(QWidget* w);

    QTimer zegar_;
    std::set<QWidget*> trwale_;
    std::vector<TSledzone> sledzone_;
    std::set<QWidget*> znane_;  // windows seen in this step
    QString krok_;
    std::size_t przed_ = 0;  // measures taken before the step
    bool zamykaj_ = true;
    std::vector<TPomiarOkna> pomiary_;
    QString zrzuty_;
};

// The Markdown table of the measurements at several screens: one row per
// window (step and place), one column per screen. `pliki` are files
// ZapiszTsv wrote; the table and the windows' squeezed widgets go to `wynik`.
bool ScalTabele(const QStringList& pliki, const QString& wynik);
