// Reading plan files read-only: the versions taken and refused, a damaged or
// refused file leaving the plan shown before as it was, only the data and
// the options read, a plan in a read-only folder.
#include "model/blad.h"
#include "plan/plik.h"
#include "plan/zapis/zapisplanu.h"
#include "tests/support/modele.h"
#include "tests/tools/zrzut.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

namespace {

std::string PlikBogaty()
{
    TModel m;
    WypelnijModelBogaty(m);
    return BajtyPlanu(m, StanOkienBogaty());
}

// The data and the options of a model, as the canonical text shows them (the
// window states are the viewer's own and not compared).
std::string Dane(const TModel& m) { return ZrzutPlanu(m, TStanOkien()); }

}  // namespace

TEST(OdczytPrzegladarki, VersionsTakenAndRefused)
{
    struct TPrzypadek {
        int wersja;
        bool czytany;
    };
    std::vector<TPrzypadek> przypadki{{56, true}, {57, true}, {58, false}, {59, false}, {105, false}};
    for (int v = 60; v <= 104; ++v)
        przypadki.push_back({v, true});
    TModel wczesniej;
    WypelnijModelBogaty(wczesniej);
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.wersja);
        TStaryPlik stary;
        stary.Wersja = p.wersja;
        stary.Okna = StanOkienBogaty();
        TModel m;
        WypelnijModelBogaty(m);
        WyczyscRejestrBledow();
        EXPECT_EQ(CzytajDanePlanuZBajtow(m, ZbudujStaryPlik(stary)), p.czytany);
        if (p.czytany) {
            EXPECT_TRUE(ZarejestrowaneBledy().empty());
            EXPECT_EQ(m.Prog.Wersja, p.wersja);
            EXPECT_EQ(m.Dni.IleDni(), 2);
        } else {
            EXPECT_EQ(ZarejestrowaneBledy(), (std::vector<int>{4, 1}));
            EXPECT_EQ(Dane(m), Dane(wczesniej));
        }
    }
}

// Only the data sections and the options are read: a file cut anywhere after
// the options opens whole, one cut before them is refused and changes nothing.
TEST(OdczytPrzegladarki, ReadsUpToTheOptionsAndNothingAfter)
{
    TModel zrodlo;
    WypelnijModelBogaty(zrodlo);
    const std::string b = BajtyPlanu(zrodlo, StanOkienBogaty());
    TModel pelny;
    ASSERT_TRUE(CzytajDanePlanuZBajtow(pelny, b));
    EXPECT_EQ(pelny.Automat.Ile(), 0) << "saved runs are not the viewer's";
    const std::string caly = Dane(pelny);

    // where the options end: the first cut that reads
    std::size_t koniecOpcji = 0;
    const TModel poprzedni;  // a new plan: what a refused file must leave
    const std::string przed = Dane(poprzedni);
    for (std::size_t n = 0; n <= b.size(); ++n) {
        WyczyscRejestrBledow();
        TModel m = poprzedni;
        if (CzytajDanePlanuZBajtow(m, b.substr(0, n))) {
            if (!koniecOpcji)
                koniecOpcji = n;
            ASSERT_EQ(Dane(m), caly) << n;
        } else {
            ASSERT_EQ(koniecOpcji, 0u) << "a longer cut failed after a shorter one read: " << n;
            ASSERT_EQ(ZarejestrowaneBledy(), std::vector<int>{1}) << n;
            ASSERT_EQ(Dane(m), przed) << n;
        }
    }
    EXPECT_GT(koniecOpcji, 0u);
    EXPECT_LT(koniecOpcji, b.size()) << "the saved runs and window blocks follow the options";
}

TEST(OdczytPrzegladarki, DamagedBytesNeverCrashAndKeepThePlanWhenRefused)
{
    const std::string b = PlikBogaty();
    TModel poprzedni;
    WypelnijModelBogaty(poprzedni);
    const std::string przed = Dane(poprzedni);
    for (std::size_t i = 0; i < b.size(); i += 7) {
        for (unsigned char bajt : {0x00, 0x7F, 0xFF}) {
            std::string zle = b;
            zle[i] = static_cast<char>(bajt);
            TModel m = poprzedni;
            WyczyscRejestrBledow();
            if (!CzytajDanePlanuZBajtow(m, zle))
                ASSERT_EQ(Dane(m), przed) << i;
        }
    }
}

TEST(OdczytPrzegladarki, AFileWithoutRoomsHasNone)
{
    TModel zrodlo;
    WypelnijModelBogaty(zrodlo);
    ASSERT_GT(zrodlo.Sale.Ile(), 0);
    std::string b = BajtyPlanu(zrodlo, StanOkienBogaty());
    // section 3 marked absent in the directory
    const std::int32_t brak = -1;
    b.replace(static_cast<std::size_t>(kSekcjaSal) * 4, 4, reinterpret_cast<const char*>(&brak), 4);
    TModel m;
    WypelnijModelBogaty(m);
    ASSERT_TRUE(CzytajDanePlanuZBajtow(m, b));
    EXPECT_EQ(m.Sale.Ile(), 0);
    EXPECT_EQ(m.Oddzialy.Ile(), zrodlo.Oddzialy.Ile());
}

TEST(OdczytPrzegladarki, FilesOnDisk)
{
    QTemporaryDir folder;
    const QString tylkoDoOdczytu = folder.path() + QStringLiteral("/zamkniety");
    ASSERT_TRUE(QDir().mkpath(tylkoDoOdczytu));
    const QString plik = tylkoDoOdczytu + QStringLiteral("/plan.pln");
    {
        TModel m;
        WypelnijModelBogaty(m);
        ASSERT_TRUE(ZapiszPlan(m, StanOkienBogaty(), plik));
    }
    ASSERT_EQ(chmod(QFile::encodeName(plik).constData(), 0444), 0);
    ASSERT_EQ(chmod(QFile::encodeName(tylkoDoOdczytu).constData(), 0555), 0);

    TModel m;
    WyczyscRejestrBledow();
    EXPECT_TRUE(CzytajDanePlanu(m, plik));
    EXPECT_TRUE(ZarejestrowaneBledy().empty());
    EXPECT_GT(m.Oddzialy.Ile(), 0);

    // a missing file, an empty name and a folder: message 1, the plan stays
    const std::string przed = Dane(m);
    for (const QString& zla : {tylkoDoOdczytu + QStringLiteral("/brak.pln"), QString(), tylkoDoOdczytu}) {
        WyczyscRejestrBledow();
        EXPECT_FALSE(CzytajDanePlanu(m, zla)) << zla.toStdString();
        EXPECT_EQ(ZarejestrowaneBledy(), std::vector<int>{1});
        EXPECT_EQ(Dane(m), przed);
    }
    chmod(QFile::encodeName(tylkoDoOdczytu).constData(), 0755);
}
