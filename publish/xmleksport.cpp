/*
 * Writes the plan as an XML file of flat records. EksportujXml refuses through PowodOdmowyXml,
 * opens the file and calls PiszXml, which clamps the settings, picks the fields both chosen and
 * available under the view, and drives a TPisarzXml: a header with an inline DTD, then the records
 * of every group, teacher or room for each shown slot, then the closing root. The writer keeps one
 * string per field in v_: Moment fills the slot's fields, the Rekordy methods fill and clear the
 * entity fields around each record, and Rekord writes the used fields. UstawieniaXml and
 * ZachowajUstawieniaXml move the dialog's settings from and to the stored options.
 */
#include "publish/xmleksport.h"

#include "model/blad.h"
#include "model/cp1250.h"
#include "model/model.h"
#include "model/pomocnicze.h"
#include "plan/stanokien.h"

#include <QDate>

#include <algorithm>

// Each entry gives the element name, its label, whether it is on by default and the view condition
// for using it; u.Pola and v_ are indexed by position in this table, so fields appear in this
// order in the DTD and in every record.
const std::array<TPoleXml, kPolXml> kPolaXml = {{
    {"rok", "Rok", true, TWarunekPolaXml::Daty},
    {"mies", "Miesiąc", true, TWarunekPolaXml::Daty},
    {"dzien", "Dzień", true, TWarunekPolaXml::Daty},
    {"dzientyg", "Dzień tygodnia", true, TWarunekPolaXml::Zawsze},
    {"godz", "Godzina", true, TWarunekPolaXml::Zawsze},
    {"oddz", "Oddział", true, TWarunekPolaXml::Grupa},
    {"oddzretusz", "Retusz oddziału", false, TWarunekPolaXml::Grupa},
    {"oddzzakaz", "Zakaz oddziału", false, TWarunekPolaXml::Grupa},
    {"oddzkolor", "Kolor oddziału", false, TWarunekPolaXml::Grupa},
    {"oddzzmiana", "Znacznik wersji", false, TWarunekPolaXml::Grupa},
    {"naucz", "Nauczyciel", true, TWarunekPolaXml::Nauczyciel},
    {"imie", "Imię, stopień", true, TWarunekPolaXml::Imie},
    {"nauczretusz", "Retusz nauczyciela", false, TWarunekPolaXml::Nauczyciel},
    {"nauczzakaz", "Zakaz nauczyciela", false, TWarunekPolaXml::Nauczyciel},
    {"nauczkolor", "Kolor nauczyciela", false, TWarunekPolaXml::Nauczyciel},
    {"nauczzmiana", "Znacznik wersji", false, TWarunekPolaXml::Nauczyciel},
    {"przedm", "Przedmiot", true, TWarunekPolaXml::Przedmiot},
    {"przedmkolor", "Kolor przedmiotu", false, TWarunekPolaXml::Przedmiot},
    {"sala", "Sala", true, TWarunekPolaXml::Sala},
    {"salaretusz", "Retusz sali", false, TWarunekPolaXml::Sala},
    {"salazakaz", "Zakaz sali", false, TWarunekPolaXml::Sala},
    {"salakolor", "Kolor sali", false, TWarunekPolaXml::Sala},
    {"salazmiana", "Znacznik wersji", false, TWarunekPolaXml::Sala},
    {"przedmrodz", "Rodzaj przedmiotu", false, TWarunekPolaXml::Przedmiot},
    {"kier", "Kierunek nauki", false, TWarunekPolaXml::Zawsze},
    {"sem", "Semestr nauki", false, TWarunekPolaXml::Zawsze},
    {"typ", "Typ szkoły", false, TWarunekPolaXml::Zawsze},
}};

namespace {

// The highest encoding index into kZestawyZnakow; settings are clamped to 0..2.
constexpr int kKodowanOstatnie = 2;
constexpr const char* kKoniecLinii = "\r\n";
constexpr const char* kBrakDanej = "?";
constexpr const char* kTak = "Tak";

// Root element names, indexed by PlanDla after clamping to kXmlGrupy..kXmlSale.
const char* const kKorzenie[] = {"plan_grup", "plan_naucz", "plan_sal"};
const char* const kZestawyZnakow[] = {"iso-8859-2", "utf-8", "Windows-1250"};

bool Wazny(int i, int ile) { return i >= 0 && i < ile; }

// A record value as the file carries it: control characters other than TAB,
// CR and LF are not XML characters at all and become blanks; then escaping
// and recoding. In Windows-1250 output the five bytes that code page leaves
// undefined would stop every decoder, so they become character references.
void KodujWartosc(int tryb, std::string& t)
{
    // A TAB, CR or LF stays; any other byte below 0x20 becomes a blank.
    for (char& c : t) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20 && c != '\t' && c != '\r' && c != '\n')
            c = ' ';
    }
    // Both encodings escape and recode in one call; Windows-1250 output keeps the bytes and only
    // escapes markup.
    if (tryb == kKodowanieIso88592 || tryb == kKodowanieUtf8) {
        KodujZnakiIZnaczniki(tryb, t);
        return;
    }
    KodujZnacznikiHtml(t);
    // A byte 0x80..0x9F that Cp1250NaUnicode returns as the same number is taken as undefined.
    const auto niezdefiniowany = [](char c) {
        const auto b = static_cast<unsigned char>(c);
        return b >= 0x80 && b < 0xA0 && Cp1250NaUnicode(b) == b;
    };
    // Most values have no such byte and keep their escaped text without a copy.
    if (std::none_of(t.begin(), t.end(), niezdefiniowany))
        return;
    std::string out;
    out.reserve(t.size() + 8);
    for (char c : t) {
        if (niezdefiniowany(c))
            out += "&#" + std::to_string(static_cast<unsigned char>(c)) + ";";
        else
            out += c;
    }
    t = std::move(out);
}

// Writes one export to one stream: Naglowek first, then Moment for each slot, then Koniec with the
// same root.
class TPisarzXml {
public:
    TPisarzXml(const TModel& m, const TUstawieniaXml& u, std::vector<int> pola, TStrumienEksportu& out)
        : m_(m), u_(u), pola_(std::move(pola)), out_(out)
    {
    }

    // The root's content model repeats the field sequence with "+", so records follow each other
    // directly inside the root: for fields rok and oddz of a group plan it reads "<!ELEMENT
    // plan_grup (rok, oddz)+>".
    void Naglowek(const char* korzen)
    {
        std::string t = "<?xml version=\"1.0\" encoding=\"";
        t += kZestawyZnakow[u_.Kodowanie];
        t += "\" standalone=\"yes\" ?>";
        t += kKoniecLinii;
        t += std::string("<!DOCTYPE ") + korzen + " [" + kKoniecLinii;
        t += std::string("<!ELEMENT ") + korzen + " (";
        for (std::size_t i = 0; i < pola_.size(); ++i) {
            if (i)
                t += ", ";
            t += kPolaXml[static_cast<std::size_t>(pola_[i])].Nazwa;
            // With PomijajTag set Rekord leaves out empty fields, so each element is declared
            // optional.
            if (u_.PomijajTag)
                t += '?';
        }
        t += std::string(")+>") + kKoniecLinii;
        for (int p : pola_)
            t += std::string("<!ELEMENT ") + kPolaXml[static_cast<std::size_t>(p)].Nazwa + " (#PCDATA)>" + kKoniecLinii;
        t += std::string("]>") + kKoniecLinii + "<" + korzen + ">" + kKoniecLinii;
        out_.Pisz(t);
    }

    void Koniec(const char* korzen) { out_.Pisz(std::string("</") + korzen + ">" + kKoniecLinii); }

    void Moment(int s);

private:
    // Clears the entity fields kXmlOddz..kXmlSalaZmiana before an entity's records, so values of
    // the previous group, teacher or room do not carry over.
    void CzyscEncje()
    {
        for (int p = kXmlOddz; p <= kXmlSalaZmiana; ++p)
            v_[static_cast<std::size_t>(p)].clear();
    }
    void PolaGrupy(int g, int s, bool wersja);
    void PolaNauczyciela(int t, int s, bool wersja);
    void PolaPrzedmiotu(int p);
    void PolaSali(int r, int s, bool wersja);
    void RekordyGrupy(int g, int s);
    void RekordyNauczyciela(int t, int s);
    void RekordySali(int r, int s);
    void Rekord();

    // The retouch text at slot s, or empty without one; the retouch colour is read and dropped.
    static std::string Retusz(const TNewRetusz& r, int s)
    {
        std::string t;
        TColor k = 0;
        return r.Daj(static_cast<unsigned int>(s), t, k) ? t : std::string();
    }

    const TModel& m_;
    const TUstawieniaXml& u_;
    // Indices into kPolaXml, ascending.
    const std::vector<int> pola_;
    TStrumienEksportu& out_;
    // One value per field; empty means no data for this record.
    std::array<std::string, kPolXml> v_;
    // Buffers reused by Rekord from one record to the next.
    std::string wartosc_, rekord_;
};

void TPisarzXml::PolaGrupy(int g, int s, bool wersja)
{
    // An index outside the groups leaves the group fields as the caller cleared them.
    if (!Wazny(g, m_.Oddzialy.Ile()))
        return;
    const TOddz& o = m_.Oddzialy[g];
    v_[kXmlOddz] = o.Nazwa;
    v_[kXmlOddzRetusz] = Retusz(o.Retusz, s);
    // A ban gives "Tak", else empty, which Rekord turns into "?" or leaves out.
    v_[kXmlOddzZakaz] = o.Przedmioty.Znacznik(s) ? kTak : "";
    v_[kXmlOddzKolor] = KolorHtml(o.Kolor).Tekst();
    // The version number only when the caller asks for it; RekordyGrupy asks only for a group with
    // entries at the slot.
    v_[kXmlOddzZmiana] = wersja ? std::to_string(o.Przedmioty.Wersja(s)) : std::string();
}

void TPisarzXml::PolaNauczyciela(int t, int s, bool wersja)
{
    if (!Wazny(t, m_.Nauczyciele.Ile()))
        return;
    const TNaucz& n = m_.Nauczyciele[t];
    v_[kXmlNaucz] = n.Nazwisko;
    v_[kXmlImie] = n.Imie;
    v_[kXmlNauczRetusz] = Retusz(n.Retusz, s);
    v_[kXmlNauczZakaz] = n.Dysp.Znacznik(s) ? kTak : "";
    v_[kXmlNauczKolor] = KolorHtml(n.Kolor).Tekst();
    v_[kXmlNauczZmiana] = wersja ? std::to_string(n.Dysp.Wersja(s)) : std::string();
}

void TPisarzXml::PolaPrzedmiotu(int p)
{
    if (!Wazny(p, m_.Przedmioty.Ile()))
        return;
    // Only name and colour; the subject kind field is filled from the user's texts in Moment.
    v_[kXmlPrzedm] = m_.Przedmioty[p].Nazwa;
    v_[kXmlPrzedmKolor] = KolorHtml(m_.Przedmioty[p].Kolor).Tekst();
}

void TPisarzXml::PolaSali(int r, int s, bool wersja)
{
    if (!Wazny(r, m_.Sale.Ile()))
        return;
    const TSala& sala = m_.Sale[r];
    v_[kXmlSala] = sala.Nazwa;
    v_[kXmlSalaRetusz] = Retusz(sala.Retusz, s);
    v_[kXmlSalaZakaz] = sala.Dysp.Znacznik(s) ? kTak : "";
    v_[kXmlSalaKolor] = KolorHtml(sala.Kolor).Tekst();
    v_[kXmlSalaZmiana] = wersja ? std::to_string(sala.Dysp.Wersja(s)) : std::string();
}

// The teacher of subject p for group g; none for a subject that does not exist.
int NauczycielWpisu(const TModel& m, int g, int p)
{
    // The subject is checked first, so Prog.Nauczyciel is asked only about a subject that exists.
    return Wazny(p, m.Przedmioty.Ile()) ? m.Prog.Nauczyciel(m, g, p) : kBrakIndeksu;
}

// One record per entry of group g at slot s; two entries give two records, each repeating the
// group's fields. A group without entries still gives one record, with its own fields and no
// version number.
void TPisarzXml::RekordyGrupy(int g, int s)
{
    const TOddz& o = m_.Oddzialy[g];
    const int n = o.Przedmioty.IleWpisow(s);
    CzyscEncje();
    PolaGrupy(g, s, n > 0);
    if (n == 0) {
        Rekord();
        return;
    }
    for (int j = 0; j < n; ++j) {
        // Clears the teacher, subject and room fields of the previous entry and keeps the group's.
        for (int p = kXmlNaucz; p <= kXmlSalaZmiana; ++p)
            v_[static_cast<std::size_t>(p)].clear();
        const int przedmiot = o.Przedmioty.Wpis(s, j);
        PolaNauczyciela(NauczycielWpisu(m_, g, przedmiot), s, true);
        PolaPrzedmiotu(przedmiot);
        // The room of entry j sits at the same position j of the group's room list.
        PolaSali(o.Sale.Wpis(s, j), s, true);
        Rekord();
    }
}

// One record per group in the teacher's table at the slot; the teacher's fields stay across them.
void TPisarzXml::RekordyNauczyciela(int t, int s)
{
    const TDysp& d = m_.Nauczyciele[t].Dysp;
    const int n = d.IleWpisow(s);
    CzyscEncje();
    PolaNauczyciela(t, s, n > 0);
    if (n == 0) {
        Rekord();
        return;
    }
    for (int j = 0; j < n; ++j) {
        for (int p : {kXmlOddz, kXmlOddzRetusz, kXmlOddzZakaz, kXmlOddzKolor, kXmlOddzZmiana, kXmlPrzedm,
                      kXmlPrzedmKolor, kXmlSala, kXmlSalaRetusz, kXmlSalaZakaz, kXmlSalaKolor, kXmlSalaZmiana})
            v_[static_cast<std::size_t>(p)].clear();
        const int g = d.Wpis(s, j);
        PolaGrupy(g, s, true);
        // A group index outside the model still gives a record, with the teacher's fields only.
        if (!Wazny(g, m_.Oddzialy.Ile())) {
            Rekord();
            continue;
        }
        // The first subject of the group at this slot that this teacher
        // teaches; a group that lists none (inconsistent tables) gives a
        // record with the group alone.
        const TOddz& o = m_.Oddzialy[g];
        for (int p = 0; p < o.Przedmioty.IleWpisow(s); ++p) {
            const int przedmiot = o.Przedmioty.Wpis(s, p);
            if (NauczycielWpisu(m_, g, przedmiot) != t)
                continue;
            PolaPrzedmiotu(przedmiot);
            PolaSali(o.Sale.Wpis(s, p), s, true);
            break;
        }
        Rekord();
    }
}

// One record per group in the room's table at the slot; the room's fields stay across them.
void TPisarzXml::RekordySali(int r, int s)
{
    const TDysp& d = m_.Sale[r].Dysp;
    const int n = d.IleWpisow(s);
    CzyscEncje();
    PolaSali(r, s, n > 0);
    if (n == 0) {
        Rekord();
        return;
    }
    for (int j = 0; j < n; ++j) {
        // Clears group, teacher and subject fields; the room fields set above stay.
        for (int p = kXmlOddz; p <= kXmlPrzedmKolor; ++p)
            v_[static_cast<std::size_t>(p)].clear();
        const int g = d.Wpis(s, j);
        PolaGrupy(g, s, true);
        if (Wazny(g, m_.Oddzialy.Ile())) {
            // The subject at the room's first position in the group's list;
            // none when the group does not list the room (inconsistent tables).
            const TOddz& o = m_.Oddzialy[g];
            // The room's position in the group's room list names the subject at the same position
            // of the subject list.
            const int p = o.Sale.Indeks(s, static_cast<short>(r));
            if (p >= 0) {
                const int przedmiot = o.Przedmioty.Wpis(s, p);
                PolaNauczyciela(NauczycielWpisu(m_, g, przedmiot), s, true);
                PolaPrzedmiotu(przedmiot);
            }
        }
        Rekord();
    }
}

// Writes the used fields in pola_ order, one element per line, and a blank line after the record.
void TPisarzXml::Rekord()
{
    rekord_.clear();
    for (int p : pola_) {
        wartosc_ = v_[static_cast<std::size_t>(p)];
        if (wartosc_.empty()) {
            if (u_.PomijajTag)
                continue;
            wartosc_ = kBrakDanej;
        } else {
            // Only non-empty values are encoded; the "?" placeholder needs no escaping.
            KodujWartosc(u_.Kodowanie, wartosc_);
        }
        const char* nazwa = kPolaXml[static_cast<std::size_t>(p)].Nazwa;
        rekord_ += '<';
        rekord_ += nazwa;
        rekord_ += '>';
        rekord_ += wartosc_;
        rekord_ += "</";
        rekord_ += nazwa;
        rekord_ += '>';
        rekord_ += kKoniecLinii;
    }
    rekord_ += kKoniecLinii;
    out_.Pisz(rekord_);
}

// Clears every field, then fills the slot's own fields (date, weekday, hour label and the user's
// texts) shared by the records of the slot.
void TPisarzXml::Moment(int s)
{
    int d = 0, h = 0;
    m_.Dni.DzienIGodzina(s, d, h);
    for (auto& v : v_)
        v.clear();
    double data = 0;
    // Year, month and day stay empty when the week has no date for the day or the date is invalid.
    if (m_.Dni.DataDnia(d, data)) {
        const QDate q = DataZDni(data);
        if (q.isValid()) {
            v_[kXmlRok] = std::to_string(q.year());
            v_[kXmlMies] = std::to_string(q.month());
            v_[kXmlDzien] = std::to_string(q.day());
        }
    }
    v_[kXmlDzienTyg] = TDni::NazwaDnia(d);
    // The hour label only for a day and period that exist.
    if (Wazny(d, m_.Dni.IleDni()) && Wazny(h, m_.Dni.IleGodzinDnia(d)))
        v_[kXmlGodz] = m_.Dni.Dni[static_cast<std::size_t>(d)].Godziny[static_cast<std::size_t>(h)].Etykieta;
    // The fields from kXmlPrzedmRodz on take the user's texts, the same in every record.
    for (int i = 0; i < kTekstowXml; ++i)
        v_[static_cast<std::size_t>(kXmlPrzedmRodz + i)] = u_.Teksty[static_cast<std::size_t>(i)];

    switch (u_.PlanDla) {
    case kXmlNauczyciele:
        for (int t = 0; t < m_.Nauczyciele.Ile(); ++t)
            RekordyNauczyciela(t, s);
        break;
    case kXmlSale:
        for (int r = 0; r < m_.Sale.Ile(); ++r)
            RekordySali(r, s);
        break;
    // Any other PlanDla value writes group records.
    default:
        for (int g = 0; g < m_.Oddzialy.Ile(); ++g)
            RekordyGrupy(g, s);
        break;
    }
}

// The shown slots that exist: [pierwszy, ostatni].
void ZakresMomentow(const TModel& m, int& pierwszy, int& ostatni)
{
    // Clamps the shown slots to those that exist: shown 0..40 with 30 slots gives 0..29; nothing
    // shown leaves ostatni below pierwszy, an empty range.
    pierwszy = std::max(m.Dni.PierwszyWidocznyMoment, 0);
    ostatni = std::min(m.Dni.OstatniWidocznyMoment, m.Dni.IleMomentow - 1);
}

int IleEncji(const TModel& m, int planDla)
{
    switch (planDla) {
    case kXmlNauczyciele: return m.Nauczyciele.Ile();
    case kXmlSale: return m.Sale.Ile();
    default: return m.Oddzialy.Ile();
    }
}

}  // namespace

TUstawieniaXml UstawieniaXml(const TOpcje& o, const TStanPlXml& st)
{
    TUstawieniaXml u;
    // Stored plan kind and encoding are clamped into range.
    u.PlanDla = std::clamp<int>(st.PlanDla, kXmlGrupy, kXmlSale);
    u.Kodowanie = std::clamp<int>(st.Kodowanie, 0, kKodowanOstatnie);
    // The first kPolXml + 1 switch bytes all zero are taken as settings never saved, and then each
    // field takes its table default instead of being off.
    const bool nigdyZapisane = std::all_of(o.XmlPrzelaczniki.begin(), o.XmlPrzelaczniki.begin() + kPolXml + 1,
                                           [](std::uint8_t b) { return b == 0; });
    for (int i = 0; i < kPolXml; ++i) {
        const auto k = static_cast<std::size_t>(i);
        u.Pola[k] = nigdyZapisane ? kPolaXml[k].Domyslne : o.XmlPrzelaczniki[k] != 0;
    }
    // The skip switch has its own place in the same switch array.
    u.PomijajTag = o.XmlPrzelaczniki[kPrzelacznikPomijania] != 0;
    for (int i = 0; i < kTekstowXml; ++i)
        u.Teksty[static_cast<std::size_t>(i)] = o.XmlTeksty[static_cast<std::size_t>(i)];
    return u;
}

bool ZachowajUstawieniaXml(const TUstawieniaXml& u, TOpcje& o, TStanPlXml& st)
{
    // Copies taken before writing let the return value tell whether the options or the plan state
    // changed.
    const TOpcje przed = o;
    const TStanPlXml stPrzed = st;
    for (int i = 0; i < kPolXml; ++i)
        o.XmlPrzelaczniki[static_cast<std::size_t>(i)] = u.Pola[static_cast<std::size_t>(i)] ? 1 : 0;
    o.XmlPrzelaczniki[kPrzelacznikPomijania] = u.PomijajTag ? 1 : 0;
    for (int i = 0; i < kTekstowXml; ++i)
        o.XmlTeksty[static_cast<std::size_t>(i)] = u.Teksty[static_cast<std::size_t>(i)];
    st.PlanDla = u.PlanDla;
    st.Kodowanie = u.Kodowanie;
    st.PomijajTag = u.PomijajTag;
    for (int i = 0; i < kPolXml; ++i)
        st.Pola[static_cast<std::size_t>(i)] = u.Pola[static_cast<std::size_t>(i)] ? 1 : 0;
    return o.XmlPrzelaczniki != przed.XmlPrzelaczniki || o.XmlTeksty != przed.XmlTeksty || !(st == stPrzed);
}

// A field is usable when its table condition holds: dates only when the week has dates, the
// name-and-degree field only when teachers are shown and names come before surnames, the others
// when the view shows their kind.
std::array<bool, kPolXml> DostepnePolaXml(const TModel& m, const TWidokPlanu& w)
{
    std::array<bool, kPolXml> a{};
    for (int i = 0; i < kPolXml; ++i) {
        bool v = true;
        switch (kPolaXml[static_cast<std::size_t>(i)].Warunek) {
        case TWarunekPolaXml::Zawsze: v = true; break;
        case TWarunekPolaXml::Daty: v = m.Dni.DatyWlaczone; break;
        case TWarunekPolaXml::Grupa: v = w.PokazujGrupe; break;
        case TWarunekPolaXml::Nauczyciel: v = w.PokazujNauczyciela; break;
        case TWarunekPolaXml::Imie: v = w.PokazujNauczyciela && ImiePrzedNazwiskiem(m); break;
        case TWarunekPolaXml::Przedmiot: v = w.PokazujPrzedmiot; break;
        case TWarunekPolaXml::Sala: v = w.PokazujSale; break;
        }
        a[static_cast<std::size_t>(i)] = v;
    }
    return a;
}

std::vector<int> PolaXmlWUzyciu(const TModel& m, const TWidokPlanu& w, const TUstawieniaXml& u)
{
    const auto dostepne = DostepnePolaXml(m, w);
    // Indices ascend, so the DTD and every record list the fields in table order.
    std::vector<int> pola;
    for (int i = 0; i < kPolXml; ++i)
        if (dostepne[static_cast<std::size_t>(i)] && u.Pola[static_cast<std::size_t>(i)])
            pola.push_back(i);
    return pola;
}

QString PowodOdmowyXml(const TModel& m, const TWidokPlanu& w, const TUstawieniaXml& u)
{
    // Refusals come in this order: no usable field, no shown slot, no entity of the chosen kind;
    // an empty string lets the export go on.
    if (PolaXmlWUzyciu(m, w, u).empty())
        return QStringLiteral("Zaznacz przynajmniej jedno pole rekordu (pola niedostępne przy obecnym "
                              "ustawieniu „Co widać?” się nie liczą). Plik XML bez pól nie byłby poprawny.");
    int pierwszy = 0, ostatni = -1;
    ZakresMomentow(m, pierwszy, ostatni);
    if (ostatni < pierwszy)
        return QStringLiteral("Plan nie ma widocznych godzin lekcyjnych: plik XML nie miałby ani jednego rekordu.");
    if (IleEncji(m, std::clamp(u.PlanDla, kXmlGrupy, kXmlSale)) == 0) {
        static const char* const kCzego[] = {"grup studenckich", "nauczycieli", "sal"};
        // PlanDla is clamped here as in PiszXml, so kCzego is indexed within its three names.
        return QStringLiteral("Plan nie ma %1: plik XML nie miałby ani jednego rekordu.")
            .arg(QString::fromLatin1(kCzego[std::clamp(u.PlanDla, kXmlGrupy, kXmlSale)]));
    }
    return {};
}

void PiszXml(const TModel& m, const TWidokPlanu& w, const TUstawieniaXml& u, TStrumienEksportu& out)
{
    // The clamping works on a copy, so the caller's settings stay as they were.
    TUstawieniaXml uu = u;
    uu.PlanDla = std::clamp(u.PlanDla, kXmlGrupy, kXmlSale);
    uu.Kodowanie = std::clamp(u.Kodowanie, 0, kKodowanOstatnie);
    const char* korzen = kKorzenie[uu.PlanDla];
    TPisarzXml p(m, uu, PolaXmlWUzyciu(m, w, uu), out);
    p.Naglowek(korzen);
    int pierwszy = 0, ostatni = -1;
    ZakresMomentow(m, pierwszy, ostatni);
    // Slots are written in ascending order, each with all its records.
    for (int s = pierwszy; s <= ostatni; ++s)
        p.Moment(s);
    p.Koniec(korzen);
}

TWynikZapisu EksportujXml(const TModel& m, const TWidokPlanu& w, const TUstawieniaXml& u, const QString& plik)
{
    if (const QString powod = PowodOdmowyXml(m, w, u); !powod.isEmpty())
        return TWynikZapisu::Porazka(powod);
    // The hourglass cursor lasts until the function returns.
    KlepsydrKursor klepsydra;
    TZapisPliku f(plik);
    // A file that does not open returns its failure before anything is written.
    if (TWynikZapisu wynik = f.Otworz(); !wynik)
        return wynik;
    PiszXml(m, w, u, f);
    // Zakoncz's result is the export's result.
    return f.Zakoncz();
}
