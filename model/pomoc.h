#pragma once
// The help pages: short pages of our own, one for every help context that a
// window carries and one for every numbered message (context 2000 + 10 x
// code, which the error window's help button asks for). They are plain HTML
// files in the folder "help" beside the programs; F1, the help buttons and
// "Rozkład - &pomoc" (context 1, the table of contents) open the page of
// their context in a help window or the desktop's browser.

#include <QString>

#include <span>

// Context 1: the main window and the table of contents.
constexpr int kKontekstSpisuTresci = 1;

struct TStronaPomocy {
    int Kontekst;
    const char* Plik;   // inside the help folder
    const char* Tytul;  // UTF-8, as the page's title
};

// Every help context with its page, ascending by context.
std::span<const TStronaPomocy> StronyPomocy();
// The page of a context; nullptr when the context has none.
const TStronaPomocy* StronaPomocy(int kontekst);

// The help folder beside the running program.
QString FolderPomocy();
// The full name of a context's page in `folder` (the help folder beside the
// program when empty); empty when the context has no page or its file is
// missing.
QString PlikPomocy(int kontekst, const QString& folder = {});
// What the help window shows when a context has no page (HTML, Polish).
QString BrakStronyPomocy(int kontekst);
