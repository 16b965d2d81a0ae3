#include "viewer/oknaprzegladarki.h"

#include "controls/celledi.h"
#include "gui/fdruk.h"
#include "gui/fintro.h"
#include "gui/fopcje.h"
#include "gui/forsam.h"
#include "gui/oknapomocnicze.h"
#include "gui/przynaleznosc.h"
#include "gui/sesja.h"
#include "model/blad.h"
#include "publish/publikacjahtml.h"
#include "publish/ui/farkusz.h"
#include "publish/ui/fdyspuniwer.h"
#include "publish/ui/fhtml.h"
#include "publish/ui/fplhtml.h"
#include "viewer/vlosa.h"
#include "viewer/vmenu.h"

namespace {

// A companion window as the main window sees it: shown for the cursor cell,
// closed when its button goes up.
class TPomocnik : public IOknoPomocnicze {
public:
    using TPokaz = std::function<void(const TKursorPomocniczych&)>;
    TPomocnik(QWidget& okno, TPokaz pokaz) : okno_(okno), pokaz_(std::move(pokaz)) {}
    void Pokaz(const TKursorPomocniczych& k) override { pokaz_(k); }
    void Zamknij() override
    {
        if (okno_.isVisible())
            okno_.close();
    }

private:
    QWidget& okno_;
    TPokaz pokaz_;
};

}  // namespace

TOknaPrzegladarki::TOknaPrzegladarki(TSesja& sesja) : Sesja(sesja)
{
    UstawKursorKlepsydry(&Klepsydra);
    Menu = std::make_unique<Tfvmenu>(sesja);
    Blad = std::make_unique<Tffpl_err>();
    UstawUjscieBledow(Blad.get());
    Losa = std::make_unique<Tfvlosa>(sesja);
    Orsam = std::make_unique<Tfforsam>(QStringLiteral("Przeglądarka Planów"), nullptr);
    Druk = std::make_unique<Tffdruk>(Menu->Drukarka());
    Intro = std::make_unique<Tffintro>();
    Opcje = std::make_unique<Tffopcje>();
    // the viewer has no pick list: nothing of it asks for one
    sesja.Uslugi = {Druk.get(), Opcje.get(), nullptr};

    Losa->Menu = Menu.get();
    Losa->Intro = Intro.get();
    Menu->UstawLosa(Losa.get());
    Menu->UstawOknoOrsam([this] { PokazModalnie(*Orsam, *Menu); });
    UtworzTowarzyszy();
    UtworzPublikacje();
}

// The availability windows and the plan sheets over the main window: its
// view, its cell builder for the group's week, its cursor and its buttons.
void TOknaPrzegladarki::UtworzTowarzyszy()
{
    Tfvmenu& menu = *Menu;
    Tow.TylkoDoOdczytu = true;
    Tow.Widok = &menu.Widok();
    Tow.OczkoGrupy = [&menu](TTekstOczka& a, int g, int s) { menu.tekst_oczka(a, g, s); };
    Tow.EdytorWidoczny = [&menu] { return menu.isVisible(); };
    Tow.Skok = [&menu](int x, int y, int) { menu.UstawKursor(x, y); };
    Tow.Zwolnij = [&menu](int rodzaj) { menu.OknoZamkniete(rodzaj); };

    DyspSala = std::make_unique<Tffdyspsala>(Sesja, Tow);
    Tow.DyspSala = DyspSala.get();
    DyspOddz = std::make_unique<Tffdyspoddz>(Sesja, Tow);
    Tow.DyspOddz = DyspOddz.get();
    DyspNaucz = std::make_unique<Tffdyspnaucz>(Sesja, Tow);
    Tow.DyspNaucz = DyspNaucz.get();
    PlanNaucz = std::make_unique<Tffplannaucz>(Sesja, Tow);
    Tow.PlanNaucz = PlanNaucz.get();
    PlanSal = std::make_unique<Tffplansal>(Sesja, Tow);
    Tow.PlanSal = PlanSal.get();

    using K = TKursorPomocniczych;
    // in the order of the buttons (kRodzajePrzyciskow)
    const std::array<std::pair<QWidget*, TPomocnik::TPokaz>, kPrzyciskowTowarzyszacych> okna{{
        {DyspNaucz.get(), [this](const K& k) { DyspNaucz->Pokaz(k.Nauczyciel, k.Moment); }},
        {DyspOddz.get(), [this](const K& k) { DyspOddz->Pokaz(k.Grupa, k.Moment); }},
        {DyspSala.get(), [this](const K& k) { DyspSala->Pokaz(k.Sala, k.Moment); }},
        {PlanNaucz.get(), [this](const K& k) { PlanNaucz->Pokaz(k.Moment, k.Nauczyciel); }},
        {PlanSal.get(), [this](const K& k) { PlanSal->Pokaz(k.Moment, k.Sala); }},
    }};
    for (std::size_t i = 0; i < okna.size(); ++i) {
        pomocnicze_[i] = std::make_unique<TPomocnik>(*okna[i].first, okna[i].second);
        menu.UstawOknoPomocnicze(kRodzajePrzyciskow[i], pomocnicze_[i].get());
    }
}

// "Publikuj w Internecie": every student group's plan as web pages. The
// dialog's settings last for the run: the viewer writes no plan file.
void TOknaPrzegladarki::UtworzPublikacje()
{
    ZrodloPublikacji = std::make_unique<Publikacja::TZrodloPublikacji>(
        Publikacja::TZrodloPublikacji{Sesja.Model, Sesja.Plan, Sesja.Okna, [this] { return Menu->Widok(); }});
    Html = std::make_unique<Tffhtml>();
    PlHtml = std::make_unique<Tffplhtml>(*ZrodloPublikacji, *Html);
    Menu->UstawPublikacje([this] { PlHtml->Pokaz(*Menu, Publikacja::kPublGrupy); });
    // the sheets publish their own kinds, a micro-plan its own page
    Tow.Internet = [this](const QWidget& o, int rodzaj) { PlHtml->Pokaz(o, rodzaj); };
    Tow.Html = [this](Celledi::TCellEdi& siatka, const QString& tytul) {
        Html->Pokaz(siatka, siatka, tytul, tytul, false);
    };
}

void TOknaPrzegladarki::UsunTowarzyszy()
{
    Menu->UstawPublikacje(nullptr);
    for (std::size_t i = 0; i < pomocnicze_.size(); ++i)
        Menu->UstawOknoPomocnicze(kRodzajePrzyciskow[i], nullptr);
    Tow = {};
    PlHtml.reset();
    Html.reset();
    ZrodloPublikacji.reset();
    PlanSal.reset();
    PlanNaucz.reset();
    DyspNaucz.reset();
    DyspOddz.reset();
    DyspSala.reset();
    for (auto& p : pomocnicze_)
        p.reset();
}

TOknaPrzegladarki::~TOknaPrzegladarki()
{
    UsunTowarzyszy();
    Menu->UstawOknoOrsam(nullptr);
    Menu->UstawLosa(nullptr);
    Sesja.Uslugi = {};
    Opcje.reset();
    Intro.reset();
    Druk.reset();
    Orsam.reset();
    Losa.reset();
    UstawUjscieBledow(nullptr);
    Blad.reset();
    Menu.reset();
    UstawKursorKlepsydry(nullptr);
}
