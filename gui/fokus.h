#pragma once
// Giving the focus to a control of another window, as a desktop does: the
// control's window becomes the active window (the window manager's, so the
// next key the user types reaches it), then the control takes the focus.
// While a modal window holds the input, only the control is made its
// window's focus: the modal window keeps the keys.

#include <vector>

class QWidget;

// The program's windows on the screen now, to tell afterwards whether one
// was opened meanwhile.
class TOknaNaEkranie {
public:
    TOknaNaEkranie();
    // A window is on the screen now that was not then.
    bool Otwarto() const;

private:
    std::vector<const QWidget*> okna_;
};

// `ponow`: ask for the activation even when the window holds it already,
// because a window just opened takes it as the window manager maps it.
void FokusDoOkna(QWidget& kontrolka, bool ponow = false);
