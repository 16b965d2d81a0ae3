#pragma once
// "Wygląd tabeli": the one appearance dialog of every grid, opened from the
// grid's top-left corner. Each change goes to the grid at once; there is no
// "OK" and no undo, closing keeps everything. The grid keeps what it shows
// in its layout record, which its window writes into the plan file.
//
// OpcjeKraty = Otworz, the modal loop, Zakoncz; tests drive the controls
// between Otworz and Zakoncz without the loop. The grid must outlive the
// dialog's use of it (the dialog forgets a grid that is destroyed).

#include "controls/celledi.h"
#include "gui/oknosiatki.h"
#include "gui/uslugi.h"
#include "model/strumien.h"

#include <QDialog>
#include <QPointer>

#include <array>
#include <functional>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QFrame;

// the window's single object
class Tffopcje;
extern Tffopcje* ffopcje;

class Tffopcje : public QDialog, public IWygladSiatek {
    Q_OBJECT
public:
    explicit Tffopcje(QWidget* parent = nullptr);
    ~Tffopcje() override;

    bool OpcjeKraty(Celledi::TCellEdi& siatka, const TUprawnieniaWygladu& u) override;
    void ZamknijDla(const Celledi::TCellEdi& siatka) override;

    // Fills the controls from the grid (nothing is changed yet).
    void Otworz(Celledi::TCellEdi& siatka, const TUprawnieniaWygladu& u);
    // Drops the sizes saved for percent mode; whether anything changed.
    bool Zakoncz();
    bool Zmieniono() const { return zmieniono_; }
    Celledi::TCellEdi* Siatka() const { return siatka_; }

    // The font and colour dialogs (tests put their own answers here). The
    // font chooser gets the font to start from and a call that applies a
    // font at once (its "Zastosuj"); true when accepted, the font then in
    // `f`. The colour chooser likewise with the colour.
    std::function<bool(TCzcionka& f, const std::function<void(const TCzcionka&)>& zastosuj)> WybierzCzcionke;
    std::function<bool(TColor& kolor)> WybierzKolor;

    // Controls, named as the form names them.
    QSpinBox* UpDown1 = nullptr;  // "Szerokość marginesu"
    QSpinBox* UpDown2 = nullptr;  // "Wysokość marginesu"
    QSpinBox* UpDown3 = nullptr;  // "Szerokość oczek"
    QSpinBox* UpDown4 = nullptr;  // "Wysokość oczek"
    QSpinBox* UpDown5 = nullptr;  // "Liczba nieruchomych kolumn: "
    QSpinBox* UpDown6 = nullptr;  // "Liczba nieruchomych wierszy: "
    QSpinBox* UpDown7 = nullptr;  // "Głębokość cieniowania ..."
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QGroupBox* RadioGroup1 = nullptr;
    QGroupBox* RadioGroup2 = nullptr;
    QPushButton* Button1 = nullptr;     // "Czcionka nagłówka"
    QPushButton* Button2 = nullptr;     // "Czcionka tabeli"
    QPushButton* Button3 = nullptr;     // "Czcionka kursora"
    QPushButton* Button4 = nullptr;     // "Zamknij"
    QCheckBox* CheckBox2 = nullptr;     // header font "Jak tabeli"
    QCheckBox* CheckBox3 = nullptr;     // cursor font "Jak tabeli"
    std::array<QFrame*, 6> Ksztalty{};  // Shape1 .. Shape6

    // The font dialog of the form: starts from `f`, sizes 6 to 20, with a
    // "Zastosuj" button.
    static bool DialogCzcionki(QWidget* rodzic, TCzcionka& f, const std::function<void(const TCzcionka&)>& zastosuj);

private:
    void Zbuduj();
    void Rozmiar(bool kolumny, int wartosc);
    void CzcionkaTabeli();
    void CzcionkaWlasna(int ktora);
    void Kolor(int ktory);
    void Zmiana() { zmieniono_ = true; }

    QPointer<Celledi::TCellEdi> siatka_;
    TUprawnieniaWygladu u_;
    bool zmieniono_ = false;
    bool ladowanie_ = false;
    QButtonGroup* poziome_ = nullptr;
    QButtonGroup* pionowe_ = nullptr;
    // what the font dialogs start from
    TCzcionka czcionkaTabeli_, czcionkaNaglowka_, czcionkaKursora_;
    // percent mode: the sizes of the moment of opening
    std::vector<int> szerokosci_, wysokosci_;

    // the single window object points here while the window lives
    TJedyneOkno<Tffopcje> jedyne_{ffopcje, this};
};
