/*
 * Test helpers for the export tests. MalyPlan keeps a model `m`, a helper `in` and a plan `p`; the
 * constructor sets lessons and hour labels, then builds `p`, and each `Wpisz` records an entry and
 * recomputes `p`. The other functions load the sample plan, give its first entities names full of
 * special characters, run an external program with a time limit and read a file back as raw bytes.
 */
#include "tests/publish/eksporty.h"

#include "plan/plik.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QStandardPaths>

namespace {
// Two minutes; a program still running after this, or one that crashed, makes `Uruchom` return -1.
constexpr int kLimitCzasuMs = 120000;
}

MalyPlan::MalyPlan()
{
    // Labels come from the period index, so period 0 reads "8:00" and period 3 reads "11:00".
    for (auto& d : m.Dni.Dni)
        for (std::size_t h = 0; h < d.Godziny.size(); ++h)
            d.Godziny[h].Etykieta = std::to_string(8 + h) + ":00";
    in.Lekcja(0, 0, 2, 0);
    in.Lekcja(0, 1, 1, 1);
    in.Lekcja(1, 0, 2, 0);
    in.Lekcja(1, 2, 1, 1);
    m.Nauczyciele[0].Imie = "dr";
    m.Opcje.ImiePrzedNazwiskiem = 0;
    // Built only after the lessons are set, so the first `Przelicz` sees them.
    p = std::make_unique<TPlan>(m);
    p->Przelicz();
}

void MalyPlan::Wpisz(int g, int s, int przedmiot, int sala)
{
    m.Oddzialy[g].Przedmioty.DodajWpis(s, static_cast<short>(przedmiot));
    m.Oddzialy[g].Sale.DodajWpis(s, static_cast<short>(sala));
    // Only a teacher or room index inside its list gets the entry; otherwise only the group side
    // is written.
    const int t = m.Prog.Nauczyciel(m, g, przedmiot);
    if (t >= 0 && t < m.Nauczyciele.Ile())
        m.Nauczyciele[t].Dysp.DodajWpis(s, static_cast<short>(g));
    if (sala >= 0 && sala < m.Sale.Ile())
        m.Sale[sala].Dysp.DodajWpis(s, static_cast<short>(g));
    // Recomputed after every entry, so later queries on `p` see it.
    p->Przelicz();
}

std::unique_ptr<TModel> PlanPrzykladowy(TStanOkien* okna)
{
#ifdef TABULON_PRZYKLAD
    auto m = std::make_unique<TModel>();
    TStanOkien st;
    // On a read failure, `*okna` stays untouched.
    if (!CzytajPlan(*m, st, QString::fromUtf8(TABULON_PRZYKLAD)))
        return nullptr;
    if (okna)
        *okna = st;
    return m;
#else
    (void)okna;
    return nullptr;
#endif
}

void UtrudnijNazwy(TModel& m)
{
    if (m.Oddzialy.Ile() > 0)
        m.Oddzialy[0].Nazwa = W("Łódź <A&B> \"gr\" – 'ż'");
    if (m.Nauczyciele.Ile() > 0)
        m.Nauczyciele[0].Nazwisko = W("Świątek & <Syn> – \"Źdźbło\"");
    if (m.Sale.Ile() > 0)
        m.Sale[0].Nazwa = W("Aula <Ć> & 'Ę' – „nowa”");
    if (m.Przedmioty.Ile() > 0)
        m.Przedmioty[0].Nazwa = W("Fizyka & chemia – <wykład> \"A\"");
    const int s = m.Dni.PierwszyWidocznyMoment;
    // Retouches go on the first visible moment, so every export that shows that slot meets them.
    if (m.Oddzialy.Ile() > 0)
        m.Oddzialy[0].Retusz.Ustaw(W("Zastępstwo & <odwołane> – \"x\""), kKolorRetuszu, static_cast<unsigned>(s));
    if (m.Nauczyciele.Ile() > 0)
        m.Nauczyciele[0].Retusz.Ustaw(W("Urlop – ‘ą’ & <ę>"), 0x0000FF, static_cast<unsigned>(s));
    if (m.Sale.Ile() > 0)
        m.Sale[0].Retusz.Ustaw(W("Remont {sali} \\ – „ó”"), kKolorRetuszu, static_cast<unsigned>(s));
}

bool JestProgram(const QString& program)
{
    const bool jest = !QStandardPaths::findExecutable(program).isEmpty();
    if (!jest)
        ADD_FAILURE() << program.toStdString() << " is missing: run scripts/install-deps";
    return jest;
}

int Uruchom(const QString& program, const QStringList& argumenty, std::string* wyjscie, const QString& katalog)
{
    QProcess p;
    if (!katalog.isEmpty())
        p.setWorkingDirectory(katalog);
    p.setProcessChannelMode(QProcess::SeparateChannels);
    p.start(program, argumenty);
    // The exit code is returned only for a normal exit within the time limit.
    if (!p.waitForFinished(kLimitCzasuMs) || p.exitStatus() != QProcess::NormalExit)
        return -1;
    if (wyjscie) {
        const QByteArray b = p.readAllStandardOutput();
        wyjscie->assign(b.constData(), static_cast<std::size_t>(b.size()));
    }
    return p.exitCode();
}

std::string CzytajPlik(const QString& nazwa)
{
    QFile f(nazwa);
    // A file that cannot be opened gives the same empty string as an empty file.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray b = f.readAll();
    return std::string(b.constData(), static_cast<std::size_t>(b.size()));
}
