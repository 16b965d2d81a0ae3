#pragma once
// The timetable of the shown range as one XML file for other systems: a flat
// sequence of activity records seen from the student groups, the teachers or
// the rooms, with an internal DTD. Each record carries the fields the user
// ticked and may use; the ticks and four constant texts live in the plan's
// options, the kind and the encoding in the dialog's block of the plan file.
//
// The dialog is a thin shell over this: it loads TUstawieniaXml when it
// opens, enables its check boxes from DostepnePolaXml, stores the settings
// back when it closes, and calls EksportujXml with the chosen file name.

#include "cells/oczkoplanu.h"
#include "publish/zapisplik.h"

#include <array>
#include <string>
#include <vector>

struct TModel;
class TOpcje;
struct TStanPlXml;

// "Plan dla:" (not the order of the other exporters).
inline constexpr int kXmlGrupy = 0;
inline constexpr int kXmlNauczyciele = 1;
inline constexpr int kXmlSale = 2;

// The fields of a record, in element order.
// clang-format off
enum TPoleXmlNr : int {
    kXmlRok, kXmlMies, kXmlDzien, kXmlDzienTyg, kXmlGodz,
    kXmlOddz, kXmlOddzRetusz, kXmlOddzZakaz, kXmlOddzKolor, kXmlOddzZmiana,
    kXmlNaucz, kXmlImie, kXmlNauczRetusz, kXmlNauczZakaz, kXmlNauczKolor, kXmlNauczZmiana,
    kXmlPrzedm, kXmlPrzedmKolor,
    kXmlSala, kXmlSalaRetusz, kXmlSalaZakaz, kXmlSalaKolor, kXmlSalaZmiana,
    kXmlPrzedmRodz, kXmlKier, kXmlSem, kXmlTyp,
    kPolXml
};
// clang-format on

// What must be on for a field's check box to be usable.
enum class TWarunekPolaXml { Zawsze, Daty, Grupa, Nauczyciel, Imie, Przedmiot, Sala };

struct TPoleXml {
    const char* Nazwa;     // the element and the check box's name
    const char* Etykieta;  // the check box's caption, UTF-8
    bool Domyslne;         // ticked on the form
    TWarunekPolaXml Warunek;
};
extern const std::array<TPoleXml, kPolXml> kPolaXml;

// Where the four constant texts and the skip switch sit in the options.
inline constexpr int kTekstowXml = 4;
inline constexpr int kPrzelacznikPomijania = kPolXml;

// What the dialog holds when "Utwórz plik XML" is pressed.
struct TUstawieniaXml {
    int PlanDla = kXmlGrupy;
    int Kodowanie = 0;        // 0 ISO-8859-2, 1 UTF-8, 2 Windows-1250
    bool PomijajTag = false;  // "Pomijaj tag, gdy nie ma danej"
    std::array<bool, kPolXml> Pola{};
    std::array<std::string, kTekstowXml> Teksty;  // przedmrodz, kier, sem, typ; Windows-1250
    bool operator==(const TUstawieniaXml&) const = default;
};

// The settings as the dialog opens: kind and encoding from its block (clamped
// to the choices), switches and texts from the options. Options that never
// held a switch (all 28 off, as in every new plan) give the form's ticks.
TUstawieniaXml UstawieniaXml(const TOpcje& o, const TStanPlXml& st);
// Stores them back as the dialog closes; true when anything changed.
bool ZachowajUstawieniaXml(const TUstawieniaXml& u, TOpcje& o, TStanPlXml& st);

// Which check boxes are usable: the plan editor's "&Co widać?" items, the
// plan's calendar dates and the first-name option.
std::array<bool, kPolXml> DostepnePolaXml(const TModel& m, const TWidokPlanu& w);
// The fields that take part (usable and ticked), in element order.
std::vector<int> PolaXmlWUzyciu(const TModel& m, const TWidokPlanu& w, const TUstawieniaXml& u);

// Why this export would give no valid file (nothing ticked, or no record at
// all, which the DTD does not allow); empty when it can go ahead.
QString PowodOdmowyXml(const TModel& m, const TWidokPlanu& w, const TUstawieniaXml& u);

// The file's bytes into `out`; the caller has checked PowodOdmowyXml.
void PiszXml(const TModel& m, const TWidokPlanu& w, const TUstawieniaXml& u, TStrumienEksportu& out);

// The whole export under the hourglass: refused with a message and nothing
// written, or written whole, or failed with the old file left as it was.
TWynikZapisu EksportujXml(const TModel& m, const TWidokPlanu& w, const TUstawieniaXml& u, const QString& plik);
