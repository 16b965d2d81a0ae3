#pragma once
// The file dialogs of both programs: the save-file question that every
// export and the print to a PDF file ask, and the plan file's open and save
// dialogs.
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

// The plan file's dialogs: the library's own, for "*.pln" files (the open
// dialog offers every file as well), with a name typed without a suffix
// given ".pln" unless `przyrostek` is false. The dialog starts at the file
// `biezacy` (a name in a folder), or in `folder` when there is none; it
// belongs to `otwierajacy` while shown (gui/przynaleznosc.h), and a caller's
// hourglass gives way to the arrow meanwhile. The chosen file as the file
// system gave it; empty when cancelled.
enum class TDialogPlanu { Odczyt, Zapis };
QString PlikPlanu(const QWidget& otwierajacy, TDialogPlanu rodzaj, const QString& tytul, const QString& biezacy,
                  const QString& folder, bool przyrostek = true);
