#pragma once
// What a file dialog offers, read from inside its loop: the settings its
// caller gave it, in one line for a table of cases to compare.

#include "tests/support/modalne.h"

#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>

#include <memory>

// The next file dialog's name, title, filters, default suffix, mode, the
// folder it starts in and the name in its name field, then cancelled:
// "OpenDialog1|Title|Filter;;Filter|pln|open existing own|/folder|name".
inline std::shared_ptr<QString> OpiszDialogPliku()
{
    auto opis = std::make_shared<QString>();
    NaModalnymOknie<QFileDialog>([opis](QFileDialog* d) {
        const auto* pole = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        *opis = QStringList{d->objectName(),
                            d->windowTitle(),
                            d->nameFilters().join(QStringLiteral(";;")),
                            d->defaultSuffix(),
                            QStringLiteral("%1 %2 %3")
                                .arg(d->acceptMode() == QFileDialog::AcceptSave ? "save" : "open",
                                     d->fileMode() == QFileDialog::ExistingFile ? "existing" : "any",
                                     d->testOption(QFileDialog::DontUseNativeDialog) ? "own" : "native"),
                            d->directory().absolutePath(),
                            pole ? pole->text() : QStringLiteral("?")}
                    .join(QLatin1Char('|'));
        d->reject();
    });
    return opis;
}
