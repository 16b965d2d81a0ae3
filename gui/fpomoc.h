#pragma once
// The help window and the F1 key of every window. The pages are ours, plain
// HTML in the help folder beside the program (model/pomoc.h keeps the table
// of contexts and pages); the window is one object for the whole run,
// created by the program's wiring, and shows the page of a context in a
// text browser that follows the links between pages.
//
// A window says once which page is its own: UstawKontekstPomocy(this, 600)
// in its constructor gives it the context and the F1 key. F1 reads the
// context when pressed, so a window whose context changes (the error window,
// one per message) calls it again with the new one.
//
// Opened from a modal dialog the help window is modal too, or the dialog
// would leave it without input; it belongs to the dialog (the window manager
// keeps it above) and opens beside it, leaving the dialog's buttons in sight.
// Esc closes it.

#include <QUrl>
#include <QWidget>

class QTextBrowser;
class QToolButton;

class Tffpomoc : public QWidget {
    Q_OBJECT
public:
    explicit Tffpomoc(QWidget* parent = nullptr);
    ~Tffpomoc() override;

    // Shows the page of `kontekst`; a context without a page, or whose file
    // is missing, shows what BrakStronyPomocy says.
    void Pokaz(int kontekst);

    // The context asked for last and the page shown for it (empty when it
    // had none).
    int Kontekst() const { return kontekst_; }
    QUrl Strona() const;
    // The folder of the pages; the one beside the program by default.
    void UstawFolder(const QString& folder) { folder_ = folder; }
    QString Folder() const;

    QTextBrowser* Przegladarka;

private:
    void DopasujDoModalnych();
    void PolozObok(const QWidget& dialog);
    void PokazTytul();

    QToolButton* wstecz_;
    QToolButton* dalej_;
    QToolButton* spis_;
    QString folder_;
    int kontekst_ = 0;
    bool brak_ = false;  // the text of a missing page is shown
};

extern Tffpomoc* ffpomoc;

// Opens the page of `kontekst` in the help window; false when the program
// has no help window (a test that builds one window alone).
bool OtworzPomoc(int kontekst);

// The window's help context: F1 anywhere in the window opens its page.
// Calling it again only changes the context.
void UstawKontekstPomocy(QWidget* okno, int kontekst);
// The context a window carries; 0 when none.
int KontekstPomocyOkna(const QWidget* okno);
