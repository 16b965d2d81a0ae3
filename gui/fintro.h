#pragma once
// " Info": the guide text window. Shows a guide file ("Tabulon.rtf" of the
// planner, "view.rtf" of the viewer) in a large window: once a run at the
// start unless "Więcej nie pokazuj ..." is ticked, and whenever the user
// asks. The box's state travels in the settings file as one byte. A file
// that is missing or damaged shows nothing and says nothing.

#include "gui/oknosiatki.h"
#include "gui/podgladklawiszy.h"
#include "model/czytnikrtf.h"
#include "model/tekstoczka.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QFrame;
class QPushButton;
class QTextBrowser;
class QTextDocument;
class TPrzycisk;
class TStrumienOdczytu;
class TStrumienZapisu;

// The guide's text as a rich-text document of the view.
void NaDokument(const TTekstRtf& rtf, QTextDocument& dok);

// the window's single object
class Tffintro;
extern Tffintro* ffintro;

class Tffintro : public QDialog {
    Q_OBJECT
public:
    explicit Tffintro(QWidget* parent = nullptr);
    ~Tffintro() override;

    // Shows `plik` (see the header) over `otwierajacy`'s window. `wpis`: the maker-contact entry of the
    // button; `wymus`: even with the box ticked; `zPolem`: the box is shown;
    // `pierwszyRaz`: only when the window was not shown yet in this run.
    // True when the window was shown.
    bool PokazPlik(const QWidget& otwierajacy, int wpis, const QString& plik, bool wymus, bool zPolem, bool pierwszyRaz,
                   TColor tlo);

    // The settings byte: read when the stream still holds one.
    void odczytaj(TStrumienOdczytu& s);
    void zapisz(TStrumienZapisu& s) const;
    bool WiecejNiePokazuj() const;
    void UstawWiecejNiePokazuj(bool v);

    // Whether the window has been shown in this run.
    bool Pokazane() const { return !nieWyswietlone_; }
    int Wpis() const { return wpis_; }
    // The showing itself (the modal loop; tests count it instead).
    std::function<void()> PokazModalnie;
    // Opens a web address (the desktop's browser; tests record it).
    std::function<void(const QString&)> OtworzAdres;

    QFrame* Panel1 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    TPrzycisk* Przycisk1 = nullptr;
    TPrzycisk* Przycisk2 = nullptr;
    QTextBrowser* Tekst = nullptr;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void Rozmiesc();
    // The window previews keys: Esc closes it.
    bool KlawiszOkna(QKeyEvent& k);

    int wpis_ = 0;
    // the window the text is shown over, while PokazPlik shows it
    const QWidget* otwierajacy_ = nullptr;
    bool nieWyswietlone_ = true;

    // the single window object points here while the window lives
    TJedyneOkno<Tffintro> jedyne_{ffintro, this};
    TPodgladKlawiszy podglad_{*this, [this](QKeyEvent& k) { return KlawiszOkna(k); }};
};
