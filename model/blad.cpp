/*
 * Turns the numbered message table into Windows-1250 strings on first use and routes every
 * EOrsamError to a sink. The sink is either the one installed with UstawUjscieBledow or a built-in
 * recorder, whose codes ZarejestrowaneBledy lists until WyczyscRejestrBledow. The message is shown
 * while the exception is being constructed, before it is thrown. The sink and the hourglass hook
 * are process-wide pointers swapped with std::exchange, so a caller can put the previous one back.
 */
#include "model/blad.h"

#include "model/cp1250.h"

#include <array>
#include <utility>

namespace {

struct TKomunikat {
    int kod;
    const char* utf8;
};

// The texts as the user reads them; "archiwun" is the program's own spelling.
constexpr TKomunikat kKomunikaty[] = {
    {0, " Za mało pamięci w komputerze"},
    {1, " Odczyt danych z archiwum nie powiódł się"},
    {2, " Odczyt danych z Arkusza Organizacyjnego nie powiódł się"},
    {3, " Zapis danych do archiwun nie powiódł się"},
    {4, " Niewłaściwa wersja pliku z danymi o szkole"},
    {6, " Limit godzin w dniu jest już wyczerpany"},
    {7, " Godzina nie jest zdefiniowana i nie może być usunięta"},
    {8, " Operacja spowoduje przekroczenie limitu okienek"},
    {9, " Limit dni jest już wyczerpany"},
    {10, " Nie zdefiniowano dnia"},
    {11, " Nie zdefiniowano ani jednej godziny lekcyjnej"},
    {12, " Limit nauczycieli jest już wyczerpany"},
    {13, " Tutaj nie ma nauczyciela"},
    {14, " Ten nauczyciel uczestniczy w planie"},
    {15, " Nie zdefiniowano ani jednego nauczyciela"},
    {16, " Nowy nauczyciel nie może zamienić starego"},
    {17, " Okienka nauczyciela ponad limitem"},
    {18, " Limit grup studenckich jest już wyczerpany"},
    {19, " Tutaj nie ma grupy studenckiej"},
    {20, " Ta grupa studencka uczestniczy w planie"},
    {21, " Nie zdefiniowano ani jednej grupy studenckiej"},
    {22, " Okienka grupy studenckiej"},
    {23, " Limit przedmiotów jest już wyczerpany"},
    {24, " Tutaj nie ma przedmiotu"},
    {25, " Ten przedmiot uczestniczy w planie"},
    {26, " Nie zdefiniowano ani jednego przedmiotu"},
    {27, " Limit sal jest już wyczerpany"},
    {28, " Tutaj nie ma sali lekcyjnej"},
    {29, " Ta sala uczestniczy w planie"},
    {30, " Nie zdefiniowano ani jednej sali"},
    {31, " Niekompletny Przydział Czynności"},
    {32, " Limit retuszy jest już wyczerpany"},
    {33, " Wydruk nie powiódł się"},
    {34, " Generacja plików - kalendarzy nie powiodła się"},
    {36, " Nieznany błąd (F1 - komentarz)"},
};

// Must be at least every kod in kKomunikaty, or building the table writes past its end.
constexpr int kNajwiekszyKod = 36;

// Built once, on the first call; codes absent from kKomunikaty (5 and 35 among them) stay empty
// strings and so count as having no message.
const std::array<std::string, kNajwiekszyKod + 1>& Tabela()
{
    static const auto tabela = [] {
        std::array<std::string, kNajwiekszyKod + 1> t;
        for (const auto& k : kKomunikaty)
            t[static_cast<std::size_t>(k.kod)] = Utf8NaCp1250(k.utf8);
        return t;
    }();
    return tabela;
}

class TRejestr : public IUjscieBledow {
public:
    void Pokaz(int kod) override { kody.push_back(kod); }
    std::vector<int> kody;
};

TRejestr& Rejestr()
{
    static TRejestr r;
    return r;
}

// Both start null, so messages go to the recorder and the hourglass guard does nothing until hooks
// are installed.
IUjscieBledow* g_ujscie = nullptr;
IKursorKlepsydry* g_kursor = nullptr;

}  // namespace

const std::string& TekstKomunikatu(int kod)
{
    // A static empty string, so the returned reference stays valid for codes outside the table.
    static const std::string pusty;
    if (!IstniejeKomunikat(kod))
        return pusty;
    return Tabela()[static_cast<std::size_t>(kod)];
}

bool IstniejeKomunikat(int kod)
{
    return kod >= 0 && kod <= kNajwiekszyKod && !Tabela()[static_cast<std::size_t>(kod)].empty();
}

IUjscieBledow* UstawUjscieBledow(IUjscieBledow* ujscie) { return std::exchange(g_ujscie, ujscie); }

const std::vector<int>& ZarejestrowaneBledy() { return Rejestr().kody; }
void WyczyscRejestrBledow() { Rejestr().kody.clear(); }

EOrsamError::EOrsamError(int kod) : kod_(kod)
{
    // The message is shown by the constructor, so it appears for every EOrsamError built, not only
    // for those raised through ZglosBlad.
    if (g_ujscie)
        g_ujscie->Pokaz(kod);
    else
        Rejestr().Pokaz(kod);
}

const char* EOrsamError::what() const noexcept { return "EOrsamError"; }

void ZglosBlad(int kod) { throw EOrsamError(kod); }

IKursorKlepsydry* UstawKursorKlepsydry(IKursorKlepsydry* hook) { return std::exchange(g_kursor, hook); }

// The hook is captured here, so the destructor restores through the same hook even if another was
// installed in between.
KlepsydrKursor::KlepsydrKursor() : hook_(g_kursor)
{
    if (hook_)
        hook_->Wlacz();
}

KlepsydrKursor::~KlepsydrKursor()
{
    if (hook_)
        hook_->Przywroc();
}
