#pragma once
// The load bars: the plans of all teachers, student groups or rooms as
// running text for a word processor instead of tables. Per entity its name,
// then day by day the busy periods with what happens in each, gaps marked
// "[Okienko]", each kind of text in its colour; saved as an RTF document.
//
// The dialog is a thin shell over this: it holds a TUstawieniaRtf for the
// run (nothing of it goes into the plan file), shows the runs of the built
// document as its preview, and saves it with ZapiszRtf to SciezkaPlanyRtf.

#include "publish/rtfoczka.h"
#include "publish/zapisplik.h"

#include <QString>

#include <string>
#include <vector>

struct TModel;

// "Pokazuj godziny".
enum class TGodzinyRtf : int { Zawsze = 0, PrzyZmianieCiagu = 1, NaKtoraDoSzkoly = 2, Nigdy = 3 };

// The font of the whole text; its colour is the colour of ordinary text.
struct TCzcionkaRtf {
    QString Nazwa = QStringLiteral("Arial");
    int Rozmiar = 10;  // points
    bool Pogrubiona = false;
    bool Kursywa = false;
    bool Podkreslona = false;
    TColor Kolor = 0x000000;
    bool operator==(const TCzcionkaRtf&) const = default;
};

// What the dialog holds; the form's defaults.
struct TUstawieniaRtf {
    int PlanyDla = kRtfNauczyciele;
    bool PomijajBezZajec = true;  // "Pomijaj, gdy nie ma zajęć"
    TGodzinyRtf PokazujGodziny = TGodzinyRtf::NaKtoraDoSzkoly;
    TColor KolorNazwy = 0x00FF0000;    // blue
    TColor KolorDaty = 0x00008000;     // green
    TColor KolorCzasu = 0x00008000;    // green
    TColor KolorOkienka = 0x000000FF;  // red
    TColor KolorRetuszu = 0x00008080;  // olive
    TCzcionkaRtf Czcionka;
    bool operator==(const TUstawieniaRtf&) const = default;
};

// Coloured text in paragraphs, as a rich-text control builds it.
class TDokumentRtf {
public:
    struct TKawalek {
        QString Tekst;
        TColor Kolor = 0;
        bool NowaLinia = false;  // a paragraph break; Tekst is empty then
    };

    explicit TDokumentRtf(TCzcionkaRtf czcionka = {});

    // Appends at the end; an empty text does nothing.
    void DopiszTekst(const QString& tekst, TColor kolor);
    void NowaLinia();

    const std::vector<TKawalek>& Kawalki() const { return kawalki_; }
    const TCzcionkaRtf& Czcionka() const { return czcionka_; }
    // The text alone, paragraphs ended by "\n".
    QString TekstZwykly() const;
    // The RTF document: the font, a colour table of the colours used, the
    // coloured runs and the paragraphs.
    std::string Rtf() const;

private:
    TCzcionkaRtf czcionka_;
    std::vector<TKawalek> kawalki_;
};

// Builds the load bars of every entity of the chosen kind over the shown
// days, each cell from the kind's builder.
TDokumentRtf ZbudujPaskiObciazen(const TModel& m, const TUstawieniaRtf& u, const TBudowniczyOczka& budowniczy);

// "plany.rtf" beside the plan file; in the Documents folder when the plan has
// no file yet (a fresh account may have no such folder: the save makes it,
// UtworzFolderPliku).
QString SciezkaPlanyRtf(const QString& plikPlanu);

// Saves the document whole; a failure leaves the old file and names it.
TWynikZapisu ZapiszRtf(const TDokumentRtf& d, const QString& plik);
