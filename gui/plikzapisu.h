#pragma once
// The save-file question of both programs: every export and the print to a
// PDF file ask it.
//
// The library's own dialog is used with the form's filter and its default
// suffix, so that a bare name the user types becomes NAME.suffix before the
// dialog checks it: an existing NAME.suffix is then named in the question
// "replace it?". (A system dialog confirms the bare name and the suffix is
// added after it closed, which replaced NAME.suffix unasked; so did adding
// the suffix to the dialog's answer by hand.)

#include <QString>

class QWidget;

// The chosen file (the names the file system gave back kept as they are);
// empty when cancelled. `poczatkowy` is the file proposed, a name in a
// folder or a bare name.
QString PlikDoZapisu(QWidget* rodzic, const QString& tytul, const QString& filtr, const QString& przyrostek,
                     const QString& poczatkowy = {});
