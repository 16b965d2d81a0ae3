#pragma once
// A window that previews keys: every key pressed in it reaches the window's
// own handler before the control that has the focus, as a form with key
// preview on did. A key the handler consumes goes no further; any other goes
// on to the focused control unchanged (a grid still gets its typing and its
// arrows). Dialogs the window opens are windows of their own and are not
// previewed by it; nor is the window's menu bar while it holds the keyboard
// (after Alt): there the keys move through the menus and Esc leaves them.
//
// The window holds the object for as long as the handler may run; it watches
// the application's key presses and picks those aimed at a widget of its
// window, once each (a key a control leaves climbs to its parents, and is
// not offered to the window again on the way).

#include <QObject>
#include <QPointer>

#include <functional>

class QEvent;
class QKeyEvent;
class QWidget;

// True when the window consumed the key.
using TObslugaKlawisza = std::function<bool(QKeyEvent&)>;

class TPodgladKlawiszy : public QObject {
public:
    TPodgladKlawiszy(QWidget& okno, TObslugaKlawisza obsluga);
    ~TPodgladKlawiszy() override;
    TPodgladKlawiszy(const TPodgladKlawiszy&) = delete;
    TPodgladKlawiszy& operator=(const TPodgladKlawiszy&) = delete;

    // While the handler runs: the control the key is aimed at (the one with
    // the focus, or the window itself when no control has it).
    QWidget* Cel() const { return celObslugi_; }

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    QWidget& okno_;
    TObslugaKlawisza obsluga_;
    // the last key the window left to a control, and that control: the same
    // key arriving at one of its parents is that key on its way up
    const QEvent* przepuszczony_ = nullptr;
    QPointer<QWidget> cel_;
    QPointer<QWidget> celObslugi_;
};
