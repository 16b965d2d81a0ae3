#pragma once
// "Orsam 05": the one print dialog of every grid. It lets the user set the
// title, the margins, the scale, the part of the grid and the colouring,
// shows one page as a preview, prints a range of pages and can keep the
// sheet in the printer, so that the next grid printed continues below the
// previous one on the same sheet. The pages and their drawing are the grid's
// (IniStrony, DrukujStrone); the dialog drives them.
//
// The printer is the main window's QPrinter: a system printer or, always
// available, a PDF file. The open job (a painter on the printer) and the
// height already used on its sheet live from one call of Drukuj to the next.
// Drukuj = Przygotuj, the modal loop; tests drive the controls and the
// handlers between Przygotuj and the end without the loop.

#include "controls/celledi.h"
#include "gui/oknosiatki.h"
#include "gui/uslugi.h"

#include <QDialog>
#include <QImage>
#include <QPointer>

#include <functional>
#include <memory>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPainter;
class QPrinter;
class QPushButton;
class QSpinBox;

// the window's single object
class Tffdruk;
extern Tffdruk* ffdruk;

class Tffdruk : public QDialog, public IDrukSiatek {
    Q_OBJECT
public:
    explicit Tffdruk(QPrinter& drukarka, QWidget* parent = nullptr);
    ~Tffdruk() override;

    QString Drukuj(Celledi::TCellEdi& siatka, const QString& tytul) override;

    // Steps before the modal loop: the grid, the title, the preview's size at
    // the first call, the pages.
    void Przygotuj(Celledi::TCellEdi& siatka, const QString& tytul);
    // Pagination with the dialog's settings; the labels and ranges follow.
    void UstawStrony();
    // Sizes the preview box from the printer's page.
    void UstawPodglad();
    // "Drukuj": prints the pages from "Drukuj od" to "do strony"; false
    // when it failed (the status line says so, nothing else changes).
    bool DrukujStrony();
    // "Opcje": aborts an open job, the printer set-up, then the preview's
    // size and the pages anew.
    void Opcje();
    // "<<" and ">>".
    void PoprzedniaStrona();
    void NastepnaStrona();

    // The page-count text: "1 strona", "3 strony", "5 stron".
    static QString TekstStron(int ile);

    bool ZadanieOtwarte() const;
    int IleStron() const { return ileStron_; }
    int PokazanaStrona() const { return pokazanaStrona_; }
    int ZajetaWysokosc() const { return zajetaWysokosc_; }
    // The preview box in the dialog's coordinates.
    QRect ProstokatPodgladu() const;
    // What is already printed on the open sheet, the preview's size.
    const QImage& Podglad() const { return podglad_; }
    // The preview as the box shows it.
    QImage ObrazPodgladu();
    QPrinter& Drukarka() { return drukarka_; }

    // The printer set-up dialog ("Opcje"); true when accepted. Tests answer it.
    std::function<bool(QPrinter&)> UstawieniaDrukarki;
    // The name of the PDF file when the printer writes one and has no name
    // yet, or after a print that failed; empty cancels the print.
    std::function<QString(const QString& tytul)> PlikPdf;

    // Controls, named as the form names them.
    QLineEdit* Edit1 = nullptr;   // "Tytuł"
    QSpinBox* UpDown1 = nullptr;  // "Lewy [mm]"
    QSpinBox* UpDown2 = nullptr;  // "Prawy [mm]"
    QSpinBox* UpDown3 = nullptr;  // "Górny [mm]"
    QSpinBox* UpDown4 = nullptr;  // "Dolny [mm]"
    QSpinBox* UpDown5 = nullptr;  // "Rozmiar [%]"
    QCheckBox* CheckBox1 = nullptr;
    QCheckBox* CheckBox2 = nullptr;
    QCheckBox* CheckBox3 = nullptr;
    QGroupBox* RadioGroup1 = nullptr;
    QCheckBox* CheckBox4 = nullptr;  // "Wysuń kartkę po wydrukowaniu tej tabeli."
    QCheckBox* CheckBox5 = nullptr;  // "Powtarzaj tytuł na każdej stronie"
    QSpinBox* UpDown6 = nullptr;     // "Drukuj od"
    QSpinBox* UpDown7 = nullptr;     // "do strony"
    QLabel* Label2 = nullptr;        // page count
    QLabel* Label6 = nullptr;        // printer
    QLabel* Panel4 = nullptr;        // status line
    QLabel* Label11 = nullptr;       // "<<"
    QLabel* Label12 = nullptr;       // "Strona 1  >>"
    QWidget* PaintBox1 = nullptr;    // preview
    QPushButton* Button1 = nullptr;  // "Drukuj"
    QPushButton* Button2 = nullptr;  // "Zamknij"
    QPushButton* Button3 = nullptr;  // "Opcje"

    // Paints the preview on `p` (the box's canvas).
    void RysujPodglad(QPainter& p);

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void Zbuduj();
    void ZbudujUstawienia(QWidget* lewa);
    void ZbudujZakres(QWidget* lewa);
    void WyczyscPodglad();
    void ZakonczZadanie();
    void PrzerwijZadanie();
    void Niepowodzenie();
    bool RozpocznijZadanie();
    void NowaKartka();
    int TrybKoloru() const;

    QPrinter& drukarka_;
    std::unique_ptr<QPainter> zadanie_;  // the open job
    QPointer<Celledi::TCellEdi> siatka_;
    QButtonGroup* kolorowanie_ = nullptr;
    QImage podglad_;
    bool pierwszyRaz_ = true;
    int ileStron_ = 0;
    int pokazanaStrona_ = 0;
    int zajetaWysokosc_ = 0;
    bool ladowanie_ = false;
    bool pytajOPlik_ = false;  // the last job failed: its PDF file is asked for again

    // the single window object points here while the window lives
    TJedyneOkno<Tffdruk> jedyne_{ffdruk, this};
};
