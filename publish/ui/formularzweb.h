#pragma once
// The parts of form the web export dialogs share: the page ("Tytuł",
// "Wstęp", colours, font size, "Kodowanie"), the menu of links (colours, font
// size, "Ile kolumn") and the plan tables ("Przed:", the grid switches, the
// cell margins, "Po:"). A dialog derives from the parts it shows, so their
// controls are its own members under the names its form gives them; it
// builds each part's controls first and lays the parts out after, in its own
// order, and moves its settings to and from the controls through the parts.
//
// The texts go to the fields as a window's block keeps them and come back
// the same way (polaeksportu.h: UstawTekstBloku, TekstBloku); an export
// takes them from the fields with CR LF (StronaDoEksportu, TabeleDoEksportu).
//
// The transfers take any settings record with the fields of the part under
// the names the records share (Tytul, Wstep, KolorStrony, KolorCzcionki,
// RozmiarCzcionki, Kodowanie; Przed, Krata, StalyRozmiar, Margines, Po).

#include "model/tekstoczka.h"

#include <cstdint>
#include <string>

class QCheckBox;
class QFormLayout;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QSpinBox;
class QWidget;

namespace PublikacjaUi {

class TKodowanie;
class TKsztaltKoloru;

// How the page's colours and font size stand in its form.
enum class TWierszKolorow {
    Caly,   // one row across the form, each control after its label
    Kolor,  // a row headed "Kolor" whose field holds the page's colour and
            // the other two after their labels
};

class TPolaStrony {
public:
    QLineEdit* Edit1 = nullptr;        // "Tytuł"
    QPlainTextEdit* Memo1 = nullptr;   // "Wstęp"
    TKsztaltKoloru* Shape1 = nullptr;  // the page's colour
    TKsztaltKoloru* Shape2 = nullptr;  // "Kolor czcionki"
    QSpinBox* Edit3 = nullptr;         // "Rozmiar czcionki"
    TKodowanie* RadioGroup1 = nullptr;

protected:
    // The controls, children of `okno`, "Wstęp" `wysokoscNotatki` high.
    void ZbudujStrone(QWidget* okno, int wysokoscNotatki);
    // The page's form; `dodatkowe` (when given) stands alone in a row
    // before "Kodowanie".
    QFormLayout* UlozStrone(QWidget* okno, TWierszKolorow kolory, QWidget* dodatkowe = nullptr) const;

    template <class S>
    void StronaNaPola(const S& s) const
    {
        NaPola(s.Tytul, s.Wstep, s.KolorStrony, s.KolorCzcionki, s.RozmiarCzcionki, s.Kodowanie);
    }
    template <class S>
    void StronaZPol(S& s) const
    {
        ZPol(s.Tytul, s.Wstep, s.KolorStrony, s.KolorCzcionki, s.RozmiarCzcionki, s.Kodowanie);
    }
    // The texts as an export writes them: each line break CR LF, whatever
    // line breaks the block keeps (StronaZPol).
    template <class S>
    void StronaDoEksportu(S& s) const
    {
        TekstyDoEksportu(s.Tytul, s.Wstep);
    }

private:
    void TekstyDoEksportu(std::string& tytul, std::string& wstep) const;
    void NaPola(const std::string& tytul, const std::string& wstep, TColor kolor, TColor czcionka, int rozmiar,
                int kodowanie) const;
    void ZPol(std::string& tytul, std::string& wstep, TColor& kolor, TColor& czcionka, std::int32_t& rozmiar,
              std::int32_t& kodowanie) const;
};

class TPolaMenu {
public:
    TKsztaltKoloru* Shape4 = nullptr;  // "Kolor" of a link
    TKsztaltKoloru* Shape5 = nullptr;  // "Kolor aktywny"
    QSpinBox* Edit4 = nullptr;         // "Rozmiar czcionki"
    QSpinBox* Edit5 = nullptr;         // "Ile kolumn"

protected:
    void ZbudujMenu(QWidget* okno);
    // The group "Menu", a child of `okno`.
    QGroupBox* UlozMenu(QWidget* okno) const;
    // (The records name the font size each their own way.)
    void MenuNaPola(TColor kolor, TColor aktywny, int rozmiar, int kolumn) const;
    void MenuZPol(TColor& kolor, TColor& aktywny, std::int32_t& rozmiar, std::int32_t& kolumn) const;
};

class TPolaTabel {
public:
    QPlainTextEdit* Memo2 = nullptr;  // "Przed:"
    QCheckBox* CheckBox1 = nullptr;   // "Pokazuj kratę tabeli"
    QCheckBox* CheckBox3 = nullptr;   // "Wymuszaj rozmiar kraty ..."
    QSpinBox* Edit2 = nullptr;        // "Mikromarginesy w oczkach"
    QPlainTextEdit* Memo3 = nullptr;  // "Po:"

protected:
    void ZbudujTabele(QWidget* okno, int wysokoscNotatki);
    // The rows of the part added to `f`, which comes back.
    QFormLayout* UlozTabele(QFormLayout* f) const;

    template <class S>
    void TabeleNaPola(const S& s) const
    {
        NaPola(s.Przed, s.Krata, s.StalyRozmiar, s.Margines, s.Po);
    }
    template <class S>
    void TabeleZPol(S& s) const
    {
        ZPol(s.Przed, s.Krata, s.StalyRozmiar, s.Margines, s.Po);
    }
    template <class S>
    void TabeleDoEksportu(S& s) const
    {
        TekstyDoEksportu(s.Przed, s.Po);
    }

private:
    void TekstyDoEksportu(std::string& przed, std::string& po) const;
    void NaPola(const std::string& przed, bool krata, bool staly, int margines, const std::string& po) const;
    void ZPol(std::string& przed, bool& krata, bool& staly, std::int32_t& margines, std::string& po) const;
};

}  // namespace PublikacjaUi
