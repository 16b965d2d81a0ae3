#pragma once
// A dialog shown modally belongs, while it is shown, to the window that
// opened it: that window is its parent, so the window manager keeps the
// dialog above it, also above a window that stays on top of the others, and
// the dialog takes the keys. Dialogs created once and shared by many windows
// (print, appearance, pick list, exports, calendars, batch, ...) take their
// opener as parent for each showing and go back to their own parent (most
// have none) when closed.
//
// The opener is the window of the widget the caller names: the window whose
// command opens the dialog. A dialog no window opens (the error report,
// raised from below) takes the active window (the one the user has just
// clicked or typed in), else the active modal dialog. No opener (a hidden
// window, nothing active, the dialog itself or one of its own children)
// leaves the parent as it is. While another window of the program that stays on top is on screen,
// the dialog stays on top as well, or it would open under that window.

#include <QPointer>
#include <QWidget>

class QDialog;

class TPrzynaleznosc {
public:
    // Without `otwierajacy` the dialog belongs to the active window.
    TPrzynaleznosc(QWidget& dialog, const QWidget* otwierajacy);
    ~TPrzynaleznosc();
    TPrzynaleznosc(const TPrzynaleznosc&) = delete;
    TPrzynaleznosc& operator=(const TPrzynaleznosc&) = delete;

    // The window the dialog belongs to while shown; null when left as it was.
    QWidget* Otwierajacy() const { return zmieniono_ ? otwierajacy_.data() : nullptr; }

private:
    QPointer<QWidget> dialog_;
    QPointer<QWidget> rodzic_;
    QPointer<QWidget> otwierajacy_;
    Qt::WindowFlags flagi_;
    bool mialRodzica_ = false;
    bool zmieniono_ = false;
};

// The window that opens a dialog now, as above (the active one without
// `otwierajacy`); null when none.
QWidget* OknoOtwierajace(const QWidget& dialog, const QWidget* otwierajacy);

// exec() of `dialog` while it belongs to the window of `otwierajacy`.
int PokazModalnie(QDialog& dialog, const QWidget& otwierajacy);
// exec() of a dialog that no window names as its opener, while it belongs
// to the active window: the error report, raised from below through the
// model's sink (and the variant list of the engine driven by no window's
// command, as tests drive it).
int PokazModalnieNadAktywnym(QDialog& dialog);
