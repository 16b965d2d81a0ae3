#pragma once
// Answering the export dialogs' file dialogs and message boxes from inside
// their loops.

#include "tests/support/modalne.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <memory>

// Picks `plik` in the next file dialog; its title comes back.
inline std::shared_ptr<QString> WybierzPlik(const QString& plik, QWidget* nad)
{
    auto tytul = std::make_shared<QString>();
    NaModalnymOknie<QFileDialog>(
        [plik, tytul](QFileDialog* d) {
            *tytul = d->windowTitle();
            d->selectFile(plik);
            if (auto* pole = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                pole->setText(plik);
            static_cast<QDialog*>(d)->done(QDialog::Accepted);
        },
        nad);
    return tytul;
}

// Closes the next message box over `nad`; its text comes back.
inline std::shared_ptr<QString> ZamknijKomunikat(QWidget* nad)
{
    auto tekst = std::make_shared<QString>();
    NaModalnymOknie<QMessageBox>(
        [tekst](QMessageBox* box) {
            *tekst = box->text();
            box->accept();
        },
        nad);
    return tekst;
}

// What a save dialog did with a bare name typed into it.
struct TGolaNazwa {
    QString Przyrostek;  // the dialog's default suffix
    QString Pytanie;     // the text of the question that followed "Save"; empty: none came
};

// In the next file dialog, opens `folder`, types the bare `nazwa` and presses
// "Save". A question that follows is answered `odpowiedz`; a dialog still
// open after that is cancelled. Leaves no watcher of its own or of others.
inline std::shared_ptr<TGolaNazwa> ZapiszGolaNazwa(const QString& folder, const QString& nazwa,
                                                   QMessageBox::StandardButton odpowiedz, QWidget* nad = nullptr)
{
    auto wynik = std::make_shared<TGolaNazwa>();
    NaModalnymOknie<QFileDialog>(
        [=](QFileDialog* d) {
            wynik->Przyrostek = d->defaultSuffix();
            d->setDirectory(folder);
            auto* pole = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (!pole) {
                ADD_FAILURE() << "the file dialog has no name field (a system dialog?)";
                d->reject();
                return;
            }
            pole->setText(nazwa);
            NaModalnym(
                [=](QWidget* p) {
                    auto* box = qobject_cast<QMessageBox*>(p);
                    if (!box) {
                        p->close();
                        return;
                    }
                    wynik->Pytanie = box->text();
                    if (QAbstractButton* b = box->button(odpowiedz))
                        b->click();
                    else
                        box->reject();
                },
                d, 1000);
            // "Save": the dialog's own check of the name, with its question
            static_cast<QDialog*>(d)->accept();
            // no question came (a new name): nothing waits for one any longer
            ZatrzymajObserwatory();
            if (d->isVisible())
                d->reject();
        },
        nad);
    return wynik;
}
