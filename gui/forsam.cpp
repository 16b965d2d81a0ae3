/*
 * Builds the modal about box: one rich-text label headed by the program name and year, then a
 * paragraph per maker contact entry with its name, a web link and a mail link, and a Zamknij
 * button that rejects the dialog.
 */
#include "gui/forsam.h"

#include "gui/fpomoc.h"
#include "gui/kontakt.h"
#include "model/pomoc.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// Null until a dialog exists; the jedyne_ member points it at the live dialog.
Tfforsam* fforsam = nullptr;

Tfforsam::Tfforsam(QWidget* parent) : Tfforsam(QStringLiteral("Plan Zajęć"), parent) {}

Tfforsam::Tfforsam(const QString& program, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("fforsam"));
    setWindowTitle(QStringLiteral("Orsam 05"));
    // the about box has no page of its own: F1 opens the table of contents
    UstawKontekstPomocy(this, kKontekstSpisuTresci);
    setModal(true);
    auto* l = new QVBoxLayout(this);
    // Names are HTML-escaped because the label renders rich text.
    QString tekst = QStringLiteral("<h3>%1 %2</h3>").arg(program.toHtmlEscaped(), kRokProgramu);
    for (const TWpisKontaktu& k : KontaktProducenta())
        tekst += QStringLiteral("<p><b>%1</b><br><a href=\"%2\">%2</a><br><a href=\"mailto:%3\">%3</a></p>")
                     .arg(k.Nazwa.toHtmlEscaped(), k.Adres.toHtmlEscaped(), k.Poczta.toHtmlEscaped());
    Opis = new QLabel(tekst, this);
    Opis->setObjectName(QStringLiteral("Opis"));
    Opis->setTextFormat(Qt::RichText);
    Opis->setOpenExternalLinks(true);
    Opis->setTextInteractionFlags(Qt::TextBrowserInteraction);
    l->addWidget(Opis);
    auto* przyciski = new QDialogButtonBox(QDialogButtonBox::Close, this);
    przyciski->button(QDialogButtonBox::Close)->setText(QStringLiteral("Zamknij"));
    // The Close button reports rejected, so reject ends the dialog.
    connect(przyciski, &QDialogButtonBox::rejected, this, &QDialog::reject);
    l->addWidget(przyciski);
}

Tfforsam::~Tfforsam() = default;
