#include "gui/przynaleznosc.h"

#include "gui/polozenie.h"

#include <QApplication>
#include <QDialog>

namespace {

// Another window of the program stays on top of the others (a sheet, the
// finishing tool, the cell's entries): a modal dialog that did not stay on
// top too would open under it, out of reach while it holds the input.
// (The dialog's own windows, a list beside it, do not count.)
bool Wlasne(const QWidget& dialog, const QWidget* w)
{
    for (; w; w = w->parentWidget())
        if (w == &dialog)
            return true;
    return false;
}

bool WierzchniObok(const QWidget& dialog)
{
    for (const QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowFlags().testFlag(Qt::WindowStaysOnTopHint) && !Wlasne(dialog, w))
            return true;
    return false;
}

}  // namespace

QWidget* OknoOtwierajace(const QWidget& dialog, const QWidget* otwierajacy)
{
    const auto nadaje = [&dialog](QWidget* o) { return o && !Wlasne(dialog, o) && o->isVisible(); };
    if (otwierajacy)
        return nadaje(otwierajacy->window()) ? otwierajacy->window() : nullptr;
    if (QWidget* o = QApplication::activeWindow(); nadaje(o))
        return o;
    if (QWidget* o = QApplication::activeModalWidget(); nadaje(o))
        return o;
    return nullptr;
}

TPrzynaleznosc::TPrzynaleznosc(QWidget& dialog, const QWidget* otwierajacy) : dialog_(&dialog)
{
    // a dialog on screen already stays where it is: a new parent would hide it
    if (dialog.isVisible())
        return;
    QWidget* o = OknoOtwierajace(dialog, otwierajacy);
    QWidget* rodzic = o ? o : dialog.parentWidget();
    Qt::WindowFlags flagi = dialog.windowFlags();
    if (WierzchniObok(dialog))
        flagi |= Qt::WindowStaysOnTopHint;
    if (rodzic == dialog.parentWidget() && flagi == dialog.windowFlags())
        return;
    rodzic_ = dialog.parentWidget();
    mialRodzica_ = rodzic_ != nullptr;
    flagi_ = dialog.windowFlags();
    otwierajacy_ = rodzic;
    zmieniono_ = true;
    // the window type and its hints (title bar buttons, on top) are kept
    dialog.setParent(rodzic, flagi);
}

TPrzynaleznosc::~TPrzynaleznosc()
{
    if (!zmieniono_ || !dialog_)
        return;
    if (dialog_->isVisible())
        dialog_->hide();
    // a parent gone meanwhile leaves the dialog a window of its own
    dialog_->setParent(mialRodzica_ ? rodzic_.data() : nullptr, flagi_);
}

int PokazModalnie(QDialog& dialog, const QWidget& otwierajacy)
{
    PilnujTytulu(&dialog);
    TPrzynaleznosc p(dialog, &otwierajacy);
    return dialog.exec();
}

int PokazModalnieNadAktywnym(QDialog& dialog)
{
    PilnujTytulu(&dialog);
    TPrzynaleznosc p(dialog, nullptr);
    return dialog.exec();
}
