// The long texts of the window blocks go through the planner as the file
// holds them: a text another program wrote with bare LF line breaks, at the
// block's cap, is shown in its dialog's field and written back unchanged by
// every save, whether the dialog was opened or not.
#include "gui/fintro.h"
#include "model/cp1250.h"
#include "plan/plik.h"
#include "plan/zapis/zapisplanu.h"
#include "planner/oknaplanisty.h"
#include "planner/ufplan.h"
#include "publish/publikacjahtml.h"
#include "publish/ui/fplhtml.h"
#include "tests/planner/pomocnicze.h"
#include "tests/support/modele.h"

#include <gtest/gtest.h>

#include <QPlainTextEdit>

namespace {

// `bajtow` bytes of Polish lines, each ended by a bare LF, `linii` of them.
std::string TekstZLf(std::size_t bajtow, std::size_t linii)
{
    const std::string wzor = Utf8NaCp1250("Zażółć gęślą jaźń, ");
    const std::size_t naLinie = bajtow / linii - 1;
    std::string linia;
    while (linia.size() < naLinie)
        linia += wzor;
    linia.resize(naLinie);
    std::string t;
    for (std::size_t i = 0; i < linii; ++i)
        t += linia + '\n';
    while (t.size() < bajtow)
        t += 'x';
    return t;
}

}  // namespace

TEST(TekstyOkien, ATextWithBareLfsAtTheCapIsSavedAsRead)
{
    const auto kMaks = static_cast<std::size_t>(kMaksTekstuOkna);
    const std::string tekst = TekstZLf(kMaks, 655);
    ASSERT_EQ(tekst.size(), kMaks);
    ASSERT_EQ(std::count(tekst.begin(), tekst.end(), '\n'), 655);
    ASSERT_EQ(tekst.find('\r'), std::string::npos);

    QTemporaryDir folder;
    const QString f = folder.path() + QLatin1Char('/');
    {
        auto m = std::make_unique<TModel>();
        TStanOkien st;
        ASSERT_TRUE(CzytajPlan(*m, st, PlikPrzykladu()));
        for (const TTekstOkna& t : TekstyOkien())
            if (t.Pole)
                *t.Pole(st) = tekst;
        st.Odczytane[kOknoPlHtml] = st.Odczytane[kOknoICalendar] = true;
        ASSERT_TRUE(ZapiszPlan(*m, st, f + QStringLiteral("lf.pln")));
    }
    const auto teksty = [&](const QString& plik) {
        auto m = std::make_unique<TModel>();
        TStanOkien st;
        EXPECT_TRUE(CzytajPlan(*m, st, plik)) << plik.toStdString();
        std::vector<std::string> t;
        for (const TTekstOkna& o : TekstyOkien())
            if (o.Pole)
                t.push_back(*o.Pole(st));
        return t;
    };
    const std::vector<std::string> oczekiwane(teksty(f + QStringLiteral("lf.pln")).size(), tekst);
    ASSERT_EQ(teksty(f + QStringLiteral("lf.pln")), oczekiwane);

    TSesja sesja;
    WyczyscRejestrBledow();
    sesja.Model.Prog.Parametry.UstawFoldery(f, f, f);
    {
        TOknaPlanisty okna(sesja);
        okna.Intro->PokazModalnie = [] {};
        ASSERT_TRUE(okna.Pllosa->CzytajPlan(f + QStringLiteral("lf.pln"), 2, false));
        okna.Menu->MenuPlanClick();
        ASSERT_TRUE(okna.Edytor->isVisible());
        // the dialog holds the text whole, each bare LF a line break
        EXPECT_EQ(okna.PlHtml->Memo1->document()->blockCount(), 656);
        ASSERT_TRUE(okna.Pllosa->ZapiszPlan(f + QStringLiteral("zapisany.pln"), false));
        for (const std::string& t : teksty(f + QStringLiteral("zapisany.pln")))
            EXPECT_TRUE(t == tekst) << t.size() << " bytes, " << std::count(t.begin(), t.end(), '\r') << " CRs";

        // the publication's dialog opened and closed: still the same bytes
        NaModalnym([&](QWidget* w) {
            EXPECT_EQ(w, okna.PlHtml.get());
            static_cast<QDialog*>(w)->reject();
        });
        okna.PlHtml->Pokaz(*okna.Edytor, Publikacja::kPublGrupy);
        ASSERT_TRUE(okna.Pllosa->ZapiszPlan(f + QStringLiteral("po_oknie.pln"), false));
        const std::vector<std::string> poOknie = teksty(f + QStringLiteral("po_oknie.pln"));
        for (std::size_t i = 0; i < poOknie.size(); ++i)
            EXPECT_TRUE(poOknie[i] == tekst) << TekstyOkien()[i].Opis << ": " << poOknie[i].size() << " bytes";
        ZatrzymajObserwatory();
        sesja.Model.Prog.Zmieniony = false;
    }
}
