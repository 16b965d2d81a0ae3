/*
 * Both functions build the library's own QFileDialog with its mode, filters and default suffix,
 * propose a starting file, run the dialog modally and pass the first selected file through
 * NazwaZDialogu. PlikDoZapisu only saves and runs the dialog with exec over its parent. PlikPlanu
 * opens or saves plan files and shows the dialog through PokazModalnie for the opening window.
 * While that dialog is up, a caller's override cursor gives way to the arrow.
 */
#include "gui/plikzapisu.h"

#include "gui/przynaleznosc.h"
#include "model/pliki.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>

QString PlikDoZapisu(QWidget* rodzic, const QString& tytul, const QString& filtr, const QString& przyrostek,
                     const QString& poczatkowy)
{
    QFileDialog d(rodzic, tytul);
    d.setObjectName(QStringLiteral("SaveDialog1"));
    d.setOption(QFileDialog::DontUseNativeDialog);
    d.setAcceptMode(QFileDialog::AcceptSave);
    d.setFileMode(QFileDialog::AnyFile);
    d.setNameFilter(filtr);
    d.setDefaultSuffix(przyrostek);
    if (!poczatkowy.isEmpty()) {
        const QFileInfo fi(poczatkowy);
        // Only a name with a folder moves the dialog: "dir/plan.pdf" opens dir and selects
        // plan.pdf, while a bare "plan.pdf" keeps the dialog's default folder and selects just the
        // name.
        if (poczatkowy.contains(QLatin1Char('/')))
            d.setDirectory(fi.absolutePath());
        d.selectFile(fi.fileName());
    }
    // A cancel, or an accepted dialog with no selection, gives an empty string.
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty())
        return {};
    return NazwaZDialogu(d.selectedFiles().constFirst());
}

QString PlikPlanu(const QWidget& otwierajacy, TDialogPlanu rodzaj, const QString& tytul, const QString& biezacy,
                  const QString& folder, bool przyrostek)
{
    // Created without a parent; PokazModalnie ties it to `otwierajacy` while it is shown.
    QFileDialog d;
    d.setOption(QFileDialog::DontUseNativeDialog);
    d.setWindowTitle(tytul);
    if (przyrostek)
        d.setDefaultSuffix(QStringLiteral("pln"));
    const QString pliki = QStringLiteral("Pliki Planu Lekcji (*.pln)");
    if (rodzaj == TDialogPlanu::Zapis) {
        d.setObjectName(QStringLiteral("SaveDialog1"));
        d.setAcceptMode(QFileDialog::AcceptSave);
        d.setFileMode(QFileDialog::AnyFile);
        d.setNameFilter(pliki);
    } else {
        d.setObjectName(QStringLiteral("OpenDialog1"));
        d.setAcceptMode(QFileDialog::AcceptOpen);
        d.setFileMode(QFileDialog::ExistingFile);
        d.setNameFilters({pliki, QStringLiteral("Wszystkie pliki (*.*)")});
    }
    if (!biezacy.isEmpty()) {
        const QFileInfo fi(biezacy);
        // A name without a folder resolves against the current directory.
        d.setDirectory(fi.absolutePath());
        d.selectFile(fi.fileName());
    } else {
        d.setDirectory(folder);
    }
    // the hourglass of a caller must not hide the arrow in a dialog
    const bool klepsydra = QGuiApplication::overrideCursor() != nullptr;
    if (klepsydra)
        QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
    const int wynik = PokazModalnie(d, otwierajacy);
    // Pops only the arrow pushed above, so the caller's own cursor is back in place once the
    // dialog closes.
    if (klepsydra)
        QGuiApplication::restoreOverrideCursor();
    if (wynik != QDialog::Accepted || d.selectedFiles().isEmpty())
        return {};
    return NazwaZDialogu(d.selectedFiles().constFirst());
}
