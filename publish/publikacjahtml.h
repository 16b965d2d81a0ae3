#pragma once
// The individual plans of all teachers, all student groups or all rooms
// published as a family of HTML pages: a main page with a menu of links,
// then either every plan in the same file under an anchor, or every plan in
// a page of its own beside the main page ("n1.html", "o2.html", "s3.html").
//
// Each plan is the grid of the kind's availability window (the micro-plan of
// one teacher, group or room), laid out as the window's block in the plan
// file keeps it and bound to each entity in turn without being shown; the
// one-grid writer (stronahtml.h) turns it into HTML. The writer's settings
// are the ones its dialog shows, and the publication leaves in them what it
// used, as that dialog's callers all do.
//
// Every file is written whole or not at all; the failures of a publication
// are collected and reported together.

#include "cells/oczkoplanu.h"
#include "publish/stronahtml.h"
#include "publish/zapisplik.h"

#include <QString>

#include <functional>
#include <memory>
#include <string>

struct TModel;
struct TStanOkien;
struct TStanPlHtml;
class TPlan;

namespace Publikacja {

// The kinds of a publication (not the XML export's order).
enum TRodzajPublikacji : int { kPublNauczyciele = 0, kPublGrupy = 1, kPublSale = 2 };

inline constexpr int kMinLinkow = 1;
inline constexpr int kMaksLinkow = 20;

// What a publication reads: the plan, its working model, the window states
// of the plan file (the availability windows' grids) and the plan editor's
// "&Co widać?" at the moment of publishing (its defaults when empty).
struct TZrodloPublikacji {
    TModel& Model;
    const TPlan& Plan;
    const TStanOkien& Okna;
    std::function<TWidokPlanu()> Widok;
};

// Every number of the dialog's block inside its control's range.
void Ogranicz(TStanPlHtml& st);

int IleEncji(const TModel& m, int rodzaj);
// The name shown for entity i (Windows-1250): a teacher's description, a
// group's or a room's name.
std::string NazwaEncji(const TModel& m, int rodzaj, int i);
// "n", "o" or "s".
char LiteraPublikacji(int rodzaj);
// The file of entity i's own page: letter + (i + 1) + ".html".
QString NazwaStronyPlanu(int rodzaj, int i);
// Whether a main page of that name would be overwritten by a plan page of
// the kind (letter, digits, ".html").
bool NazwaZajetaPrzezPlan(int rodzaj, const QString& nazwaPliku);

class TPublikacjaHtml {
public:
    TPublikacjaHtml(const TZrodloPublikacji& zrodlo, int rodzaj);
    ~TPublikacjaHtml();
    TPublikacjaHtml(const TPublikacjaHtml&) = delete;
    TPublikacjaHtml& operator=(const TPublikacjaHtml&) = delete;

    int Rodzaj() const { return rodzaj_; }
    int Ile() const;

    // The main page; with every plan in one file (st.OddzielnePliki off) it
    // carries the plans, and the writer's settings take the table's.
    std::string StronaGlowna(const TStanPlHtml& st, TUstawieniaHtml& pisarz);
    // The page of entity i as written beside the main page; the writer's
    // settings take the page's.
    std::string StronaPlanu(int i, const TStanPlHtml& st, TUstawieniaHtml& pisarz);

    // The whole publication: the main page to `plik`, then (with separate
    // files) every plan page beside it. A name a plan page would take is
    // refused before anything is written; a main page that cannot be
    // written stops it; the plan pages that fail are collected and reported
    // in one message.
    TWynikZapisu Publikuj(const TStanPlHtml& st, TUstawieniaHtml& pisarz, const QString& plik);

private:
    struct TSiatka;
    // The availability window's grid bound to entity i (-1: none, laid out only).
    const Celledi::TCellEdiModel& Siatka(int i);

    const TZrodloPublikacji& zrodlo_;
    int rodzaj_;
    TWidokPlanu widok_;
    std::unique_ptr<TSiatka> siatka_;
};

}  // namespace Publikacja
