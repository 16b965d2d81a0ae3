#pragma once
// Answering the export dialogs' modal windows from inside their loops: the
// dialog itself, the file dialog and the message boxes.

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

// Runs `akcja` on the next modal window other than `pomin` that comes up.
inline void NaModalnym(std::function<void(QWidget*)> akcja, QWidget* pomin = nullptr, int ms = 5000)
{
    auto* t = new QTimer;
    t->setInterval(5);
    auto zegar = std::make_shared<QElapsedTimer>();
    zegar->start();
    QPointer<QWidget> bez(pomin);
    QObject::connect(t, &QTimer::timeout, [t, akcja, zegar, ms, bez, pomin] {
        QWidget* w = QApplication::activeModalWidget();
        if (w && w->isVisible() && (pomin == nullptr || w != bez.data())) {
            t->stop();
            t->deleteLater();
            akcja(w);
        } else if (zegar->elapsed() > ms) {
            t->stop();
            t->deleteLater();
            ADD_FAILURE() << "no modal window came up";
        }
    });
    t->start();
}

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
