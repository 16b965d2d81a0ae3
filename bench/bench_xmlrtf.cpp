// The XML export, the RTF load bars, the spreadsheet hand-off and the HTML
// publication of a 400-group plan, each against writing the same bytes raw in
// the same run: "x_surowo" is the export's time over the time of writing its
// bytes whole through the temporary file and rename; "s" is the export's own
// time per run (the goal is under a second for each export, under two for the
// whole publication). The hand-off writes no file: its time is building the
// clipboard's text, its bytes that text in UTF-8. The groups' publication is
// also timed on a real disk, with and without another program's unflushed
// data pending there.
#include "bench/generator.h"
#include "plan/stanokien.h"
#include "publish/arkuszkalk.h"
#include "publish/publikacjahtml.h"
#include "publish/rtfpaski.h"
#include "publish/xmleksport.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <memory>
#include <random>
#include <vector>

#include <fcntl.h>
#include <linux/magic.h>
#include <sys/statfs.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A generated institution of 400 groups over 6 days of 14 periods with about
// two thirds of every group's slots placed: each entry a subject of the
// group's curriculum with its teacher and a room, in all three kinds of table.
struct TPlanEksportu {
    std::unique_ptr<TModel> m = std::make_unique<TModel>();
    std::unique_ptr<TPlan> plan;
    QTemporaryDir katalog;

    TPlanEksportu()
    {
        TParametryInstytucji p;
        p.Grup = 400;
        p.Dni = 6;
        p.Godzin = 14;
        GenerujInstytucje(*m, p);
        std::mt19937 los(11);
        const int momentow = m->Dni.IleMomentow;
        for (int g = 0; g < m->Oddzialy.Ile(); ++g) {
            std::vector<short> przedmioty;
            for (int s = 0; s < m->Przedmioty.Ile(); ++s)
                if (m->Prog.Godziny(*m, g, s) > 0)
                    przedmioty.push_back(static_cast<short>(s));
            if (przedmioty.empty())
                continue;
            for (int k = 0; k < momentow; ++k) {
                if (los() % 3 == 0)
                    continue;
                const short s = przedmioty[los() % przedmioty.size()];
                const auto sala = static_cast<short>(los() % static_cast<unsigned>(m->Sale.Ile()));
                m->Oddzialy[g].Przedmioty.DodajWpis(k, s);
                m->Oddzialy[g].Sale.DodajWpis(k, sala);
                const int t = m->Prog.Nauczyciel(*m, g, s);
                if (t >= 0 && t < m->Nauczyciele.Ile())
                    m->Nauczyciele[t].Dysp.DodajWpis(k, static_cast<short>(g));
                m->Sale[sala].Dysp.DodajWpis(k, static_cast<short>(g));
            }
        }
        plan = std::make_unique<TPlan>(*m);
        plan->Przelicz();
    }
    QString Plik(const char* n) const { return katalog.filePath(QString::fromLatin1(n)); }
};

TPlanEksportu& Plan()
{
    static TPlanEksportu p;
    return p;
}

using Zegar = std::chrono::steady_clock;

template <class F>
double Czas(F&& f)
{
    const auto t0 = Zegar::now();
    f();
    return std::chrono::duration<double>(Zegar::now() - t0).count();
}

void Liczniki(benchmark::State& st, double eksport, double surowo, std::size_t bajtow)
{
    const auto n = static_cast<double>(st.iterations());
    st.SetBytesProcessed(static_cast<int64_t>(st.iterations()) * static_cast<int64_t>(bajtow));
    st.counters["x_surowo"] = surowo > 0 ? eksport / surowo : 0;
    st.counters["s"] = n > 0 ? eksport / n : 0;
    st.counters["MB"] = static_cast<double>(bajtow) / 1e6;
}

// Argument: the kind ("Plan dla:"); every field ticked, UTF-8.
void BM_EksportXml(benchmark::State& st)
{
    TPlanEksportu& p = Plan();
    TUstawieniaXml u;
    u.Pola.fill(true);
    u.Kodowanie = 1;
    u.PlanDla = static_cast<int>(st.range(0));
    TStrumienTekstu tekst;
    PiszXml(*p.m, {}, u, tekst);
    const QString nazwa = p.Plik("plan.xml");
    const QString surowy = p.Plik("surowy.xml");
    double eksport = 0, surowo = 0;
    for (auto _ : st) {
        surowo += Czas([&] { benchmark::DoNotOptimize(ZapiszPlik(surowy, tekst.Tekst).Udany); });
        eksport += Czas([&] {
            if (!EksportujXml(*p.m, {}, u, nazwa))
                st.SkipWithError("the XML export failed");
        });
    }
    Liczniki(st, eksport, surowo, tekst.Tekst.size());
}

// Argument: the kind ("Plany dla"); hour labels at every change of run.
void BM_EksportRtf(benchmark::State& st)
{
    TPlanEksportu& p = Plan();
    TUstawieniaRtf u;
    u.PlanyDla = static_cast<int>(st.range(0));
    u.PokazujGodziny = TGodzinyRtf::PrzyZmianieCiagu;
    const TWidokPlanu widok;
    const std::string bajty = ZbudujPaskiObciazen(*p.m, u, BudowniczyOczekRtf(u.PlanyDla, *p.m, *p.plan, widok)).Rtf();
    const QString nazwa = p.Plik("plany.rtf");
    const QString surowy = p.Plik("surowy.rtf");
    double eksport = 0, surowo = 0;
    for (auto _ : st) {
        surowo += Czas([&] { benchmark::DoNotOptimize(ZapiszPlik(surowy, bajty).Udany); });
        eksport += Czas([&] {
            const TDokumentRtf d = ZbudujPaskiObciazen(*p.m, u, BudowniczyOczekRtf(u.PlanyDla, *p.m, *p.plan, widok));
            if (!ZapiszRtf(d, nazwa))
                st.SkipWithError("the RTF export failed");
        });
    }
    Liczniki(st, eksport, surowo, bajty.size());
}

// Argument: the source ("Plany dla"), with the wizard's defaults.
void BM_OpisArkusza(benchmark::State& st)
{
    TPlanEksportu& p = Plan();
    const TStanOkien okna;
    TStanExcela u;
    u.Zrodlo = static_cast<int>(st.range(0));
    const QByteArray bajty = OpisDlaArkusza(*p.m, *p.plan, {}, okna, u).toUtf8();
    const QString surowy = p.Plik("surowy.txt");
    const std::string_view widok(bajty.constData(), static_cast<std::size_t>(bajty.size()));
    double eksport = 0, surowo = 0;
    for (auto _ : st) {
        surowo += Czas([&] { benchmark::DoNotOptimize(ZapiszPlik(surowy, widok).Udany); });
        eksport += Czas([&] { benchmark::DoNotOptimize(OpisDlaArkusza(*p.m, *p.plan, {}, okna, u).size()); });
    }
    Liczniki(st, eksport, surowo, static_cast<std::size_t>(bajty.size()));
}

// Every group, teacher and room published, each plan in a page of its own
// (argument 1) or all of a kind in the main page (0), against writing the
// same pages raw (straight into each file, without the temporary file, the
// rename and the one flush of the disk that keep a publication whole).
void BM_PublikacjaHtml(benchmark::State& st)
{
    using namespace Publikacja;
    TPlanEksportu& p = Plan();
    const TStanOkien okna;
    const TZrodloPublikacji z{*p.m, *p.plan, okna, {}};
    TStanPlHtml ustawienia;
    ustawienia.OddzielnePliki = st.range(0) != 0;
    ustawienia.Kodowanie = 1;
    const QDir katalog(p.katalog.path());
    katalog.mkpath(QStringLiteral("www"));
    katalog.mkpath(QStringLiteral("surowo"));

    // the bytes of every page, for the raw baseline
    std::vector<std::pair<QString, std::string>> strony;
    TUstawieniaHtml pisarz;
    for (int rodzaj : {kPublNauczyciele, kPublGrupy, kPublSale}) {
        TPublikacjaHtml pub(z, rodzaj);
        const QString glowna = QStringLiteral("surowo/plan%1.html").arg(rodzaj);
        strony.emplace_back(katalog.filePath(glowna), pub.StronaGlowna(ustawienia, pisarz));
        if (ustawienia.OddzielnePliki)
            for (int i = 0; i < pub.Ile(); ++i)
                strony.emplace_back(katalog.filePath(QStringLiteral("surowo/") + NazwaStronyPlanu(rodzaj, i)),
                                    pub.StronaPlanu(i, ustawienia, pisarz));
    }
    std::size_t bajtow = 0;
    for (const auto& s : strony)
        bajtow += s.second.size();

    double eksport = 0, surowo = 0;
    for (auto _ : st) {
        // raw: each page straight into its file, no temporary file, no flush
        surowo += Czas([&] {
            for (const auto& [nazwa, bajty] : strony) {
                QFile f(nazwa);
                benchmark::DoNotOptimize(f.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                                         f.write(bajty.data(), static_cast<qint64>(bajty.size())) ==
                                             static_cast<qint64>(bajty.size()));
            }
        });
        eksport += Czas([&] {
            for (int rodzaj : {kPublNauczyciele, kPublGrupy, kPublSale}) {
                TPublikacjaHtml pub(z, rodzaj);
                if (!pub.Publikuj(ustawienia, pisarz, katalog.filePath(QStringLiteral("www/plan%1.html").arg(rodzaj))))
                    st.SkipWithError("the publication failed");
            }
        });
    }
    Liczniki(st, eksport, surowo, bajtow);
    st.counters["plikow"] = static_cast<double>(strony.size());
}

// Where the publication on a real disk goes: $TABULON_BENCH_DYSK or
// /var/tmp. A file system in memory (tmpfs) never waits for a disk and shows
// nothing of what this measures.
QString FolderNaDysku()
{
    const QByteArray z = qgetenv("TABULON_BENCH_DYSK");
    return z.isEmpty() ? QStringLiteral("/var/tmp") : QString::fromLocal8Bit(z);
}

bool WPamieci(const QString& folder)
{
    struct statfs s {};
    return ::statfs(folder.toLocal8Bit().constData(), &s) == 0 && s.f_type == TMPFS_MAGIC;
}

// Another program's large file written and not flushed: a child process
// writes `mb` megabytes and exits without waiting for the disk.
bool ObceDane(const QByteArray& plik, int mb)
{
    const pid_t p = ::fork();
    if (p < 0)
        return false;
    if (p == 0) {
        const int fd = ::open(plik.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (fd < 0)
            ::_exit(1);
        std::vector<char> blok(1 << 20);
        for (std::size_t i = 0; i < blok.size(); ++i)
            blok[i] = static_cast<char>(i * 7 + 13);
        for (int i = 0; i < mb; ++i)
            if (::write(fd, blok.data(), blok.size()) != static_cast<ssize_t>(blok.size()))
                ::_exit(1);
        ::_exit(::close(fd) == 0 ? 0 : 1);
    }
    int stan = 0;
    return ::waitpid(p, &stan, 0) == p && WIFEXITED(stan) && WEXITSTATUS(stan) == 0;
}

// Every group's plan published in a page of its own (401 files) into a folder
// on a real disk, with nothing else waiting for the disk (argument 0) or just
// after another program wrote $TABULON_BENCH_OBCE_MB (1200) megabytes to the
// same file system without flushing them (1). "s" is a publication's time;
// the other program's file is written and removed outside it.
void BM_PublikacjaGrupNaDysku(benchmark::State& st)
{
    using namespace Publikacja;
    TPlanEksportu& p = Plan();
    const QString gdzie = FolderNaDysku();
    if (WPamieci(gdzie)) {
        st.SkipWithError("the folder is in memory (tmpfs): set TABULON_BENCH_DYSK to a folder on a disk");
        return;
    }
    QTemporaryDir katalog(gdzie + QStringLiteral("/tabulon-bench-XXXXXX"));
    if (!katalog.isValid()) {
        st.SkipWithError("no folder for the publication");
        return;
    }
    const bool obce = st.range(0) != 0;
    const int mb = qEnvironmentVariableIsSet("TABULON_BENCH_OBCE_MB")
                       ? std::clamp(qEnvironmentVariableIntValue("TABULON_BENCH_OBCE_MB"), 1, 4096)
                       : 1200;
    const QByteArray obcy = katalog.filePath(QStringLiteral("obce.dat")).toLocal8Bit();
    const TStanOkien okna;
    const TZrodloPublikacji z{*p.m, *p.plan, okna, {}};
    TStanPlHtml ustawienia;
    ustawienia.OddzielnePliki = true;
    ustawienia.Kodowanie = 1;
    TUstawieniaHtml pisarz;
    const QString glowna = katalog.filePath(QStringLiteral("www/grupy.html"));
    QDir(katalog.path()).mkpath(QStringLiteral("www"));
    // the pages are there from a publication before, as they are when a plan is published again
    if (!TPublikacjaHtml(z, kPublGrupy).Publikuj(ustawienia, pisarz, glowna)) {
        st.SkipWithError("the publication failed");
        return;
    }
    ::sync();

    double sekund = 0;
    for (auto _ : st) {
        st.PauseTiming();
        if (obce && !ObceDane(obcy, mb)) {
            ::unlink(obcy.constData());
            st.SkipWithError("the other program's file could not be written");
            break;
        }
        st.ResumeTiming();
        sekund += Czas([&] {
            TPublikacjaHtml pub(z, kPublGrupy);
            if (!pub.Publikuj(ustawienia, pisarz, glowna))
                st.SkipWithError("the publication failed");
        });
        st.PauseTiming();
        // the other program's file goes, and what of it reached the disk settles
        ::unlink(obcy.constData());
        ::sync();
        st.ResumeTiming();
    }
    st.counters["s"] = st.iterations() > 0 ? sekund / static_cast<double>(st.iterations()) : 0;
    st.counters["obce_MB"] = obce ? mb : 0;
    st.counters["plikow"] = TPublikacjaHtml(z, kPublGrupy).Ile() + 1;
}

}  // namespace

BENCHMARK(BM_OpisArkusza)->DenseRange(kExcelNauczyciele, kExcelMikroSal)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PublikacjaHtml)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PublikacjaGrupNaDysku)->Arg(0)->Arg(1)->Iterations(6)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EksportXml)->Arg(kXmlGrupy)->Arg(kXmlNauczyciele)->Arg(kXmlSale)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EksportRtf)->Arg(kRtfNauczyciele)->Arg(kRtfGrupy)->Arg(kRtfSale)->Unit(benchmark::kMillisecond);
