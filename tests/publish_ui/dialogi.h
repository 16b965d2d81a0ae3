#pragma once
// Answering the export dialogs' file dialogs and message boxes from inside
// their loops.

#include "modalne.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

// Picks `plik` in the next file dialog; its title comes back.
inline std::shared_ptr<QString> WybierzPlik(const QString& plik, QWidget* nad)
{
    auto tytul = std::make_shared<QString>();
    NaModalnym(
        [plik, tytul](QWidget* w) {
            auto* d = qobject_cast<QFileDialog*>(w);
            if (!d) {
                ADD_FAILURE() << "expected a file dialog, got " << w->metaObject()->className();
                w->close();
                return;
            }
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
    NaModalnym(
        [tekst](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            if (!box) {
                ADD_FAILURE() << "expected a message box, got " << w->metaObject()->className();
                w->close();
                return;
            }
            *tekst = box->text();
            box->accept();
        },
        nad);
    return tekst;
}
