#pragma once
// What the exporters' tests share: a small institution whose entries are put
// into the group, teacher and room tables alike, the sample plan with
// awkward names, and the external checkers run on written files.

#include "engine/plan.h"
#include "model/cp1250.h"
#include "model/model.h"
#include "plan/stanokien.h"
#include "tests/support/instytucja.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <string>

// Text of the model in Windows-1250 from UTF-8 source text.
inline std::string W(const char* utf8) { return Utf8NaCp1250(utf8); }

// Two days of four periods labelled "8:00".."11:00", two groups, two
// teachers, three subjects, two rooms; curriculum g0 S0 by T0, g0 S1 by T1,
// g1 S0 by T0, g1 S2 by T1. Teacher T0's first name "dr" is not shown.
struct MalyPlan {
    Instytucja in{2, 4, 2, 2, 3, 2};
    TModel& m = in.m;
    std::unique_ptr<TPlan> p;

    MalyPlan();
    // One entry, written consistently into all three kinds of table.
    void Wpisz(int g, int s, int przedmiot, int sala = kBrakIndeksu);
    // Rebuilds the working model after the entries changed.
    void Przelicz() { p->Przelicz(); }
};

// The sample faculty placed by the engine (built with the programs), or null
// when this build has none.
std::unique_ptr<TModel> PlanPrzykladowy(TStanOkien* okna = nullptr);
// Names and retouches of the sample given Polish letters, an en dash, "<",
// "&" and quotes.
void UtrudnijNazwy(TModel& m);

// Runs a checker; the exit code, or -1 when the program is missing or did not
// finish. Standard output in `wyjscie`.
int Uruchom(const QString& program, const QStringList& argumenty, std::string* wyjscie = nullptr,
            const QString& katalog = {});
// Fails the test when the checker is not installed (scripts/install-deps
// installs every one of them).
bool JestProgram(const QString& program);

std::string CzytajPlik(const QString& nazwa);
