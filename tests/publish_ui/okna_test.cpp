// The web export dialogs: what they show, what they write, how they report.
#include "cells/oczkoplanu.h"
#include "controls/core/celledimodel.h"
#include "engine/plan.h"
#include "gui/sesja.h"
#include "model/blad.h"
#include "model/cp1250.h"
#include "plan/plik.h"
#include "plan/zapis/zapisplanu.h"
#include "publish/kalendarz.h"
#include "publish/publikacjahtml.h"
#include "publish/ui/fhtml.h"
#include "publish/ui/ficalendar.h"
#include "publish/ui/fplhtml.h"
#include "publish/ui/fplxml.h"
#include "publish/ui/polaeksportu.h"
#include "tests/publish_ui/dialogi.h"
#include "tests/support/instytucja.h"
#include "tests/support/modalne.h"
#include "tests/support/modele.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

using namespace Publikacja;

namespace {

std::string Czytaj(const QString& plik)
{
    QFile f(plik);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll().toStdString();
}

// Two days of three periods, three groups with a lesson each, the plan
// editor's grid over them.
struct Stanowisko {
    Instytucja in{2, 3, 3, 2, 2, 1};
    TStanOkien okna;
    TPlan plan{in.m};
    TZrodloPublikacji zrodlo{in.m, plan, okna, {}};
    Celledi::TCellEdiModel siatka;
    TWidokPlanu widok;
    TKoloryTabel kolory;
    QTemporaryDir folder;

    Stanowisko()
    {
        for (auto& d : in.m.Dni.Dni)
            for (std::size_t h = 0; h < d.Godziny.size(); ++h)
                d.Godziny[h].Etykieta = std::to_string(8 + h) + ".00-" + std::to_string(8 + h) + ".45";
        for (int g = 0; g < 3; ++g) {
            in.Lekcja(g, 0, 1, 0);
            in.m.Oddzialy[g].Przedmioty.DodajWpis(g, 0);
            in.m.Oddzialy[g].Sale.DodajWpis(g, 0);
            in.m.Nauczyciele[0].Dysp.DodajWpis(g, static_cast<short>(g));
            in.m.Sale[0].Dysp.DodajWpis(g, static_cast<short>(g));
        }
        in.m.Oddzialy[1].Nazwa = Utf8NaCp1250("Łódź & <B>");
        plan.Przelicz();
        siatka.UstawIlx(in.m.Oddzialy.Ile() + 1);
        siatka.UstawIly(in.m.Dni.WidoczneMomenty + 1);
        siatka.OnOczko = [this](Celledi::TCellEdiModel*, int x, int y, TTekstOczka& a) {
            OczkoPlanu(in.m, plan, widok, kolory, x, y, a);
        };
        WyczyscRejestrBledow();
    }
    QString Plik(const char* n) const { return folder.filePath(QString::fromUtf8(n)); }
};

// A picture of a dialog for a person to look at, kept in the build folder.
void Zrzut(QWidget* w, const char* nazwa)
{
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/../zrzuty");
    QDir().mkpath(folder);
    w->resize(w->sizeHint());
    EXPECT_TRUE(w->grab().save(folder + QLatin1Char('/') + QString::fromLatin1(nazwa)));
}

TEST(HtmlDialog, WritesThePageOfTheGridWithTheTypedTextsInCrLf)
{
    Stanowisko s;
    Tffhtml d;
    const QString plik = s.Plik("strona.html");
    bool zapisano = false;
    NaModalnym([&](QWidget* w) {
        ASSERT_EQ(w, &d);
        EXPECT_EQ(d.Edit1->text(), QStringLiteral("Plan grupy"));
        EXPECT_FALSE(d.Label9->isVisible());
        EXPECT_TRUE(d.Memo2->toPlainText().startsWith(QStringLiteral("Data publikacji: ")));
        // Enter in a text field writes nothing and keeps the dialog open
        QTest::keyClick(d.Edit1, Qt::Key_Return);
        EXPECT_TRUE(d.isVisible());
        d.Memo2->setPlainText(QStringLiteral("pierwsza\ndruga"));
        d.Edit2->setValue(4);
        Zrzut(&d, "fhtml.png");
        WybierzPlik(plik, &d);
        zapisano = d.Button3Click();
        QTest::keyClick(&d, Qt::Key_Escape);
    });
    d.Pokaz(BezOkna(), s.siatka, QStringLiteral("Plan grupy"), QStringLiteral("<b>Wstęp</b>"), true);
    ASSERT_TRUE(zapisano) << d.OstatniBlad.toStdString();
    EXPECT_FALSE(d.isVisible());
    const std::string t = Czytaj(plik);
    EXPECT_EQ(t, StronaHtml(s.siatka, d.Ustawienia()));
    EXPECT_NE(t.find("pierwsza\r\ndruga<br>\r\n"), std::string::npos);
    EXPECT_NE(t.find("cellpadding=\"4\""), std::string::npos);
    EXPECT_NE(t.find("<b>Wst\xEAp</b><br>\r\n"), std::string::npos);  // markup as typed, in ISO-8859-2
}

TEST(PublicationDialog, PublishesTheKindAndLeavesItsTablesInTheWritersDialog)
{
    Stanowisko s;
    Tffhtml pisarz;
    Tffplhtml d(s.zrodlo, pisarz);
    int zmian = 0;
    d.Zmieniono = [&] { ++zmian; };
    const QString plik = s.Plik("plan.html");
    NaModalnym([&](QWidget* w) {
        ASSERT_EQ(w, &d);
        EXPECT_EQ(d.Rodzaj(), kPublGrupy);
        EXPECT_EQ(d.IleEncji(), 3);
        d.Edit5->setValue(2);
        d.RadioGroup1->UstawWybor(1);
        d.Edit2->setValue(3);
        Zrzut(&d, "fplhtml.png");
        WybierzPlik(plik, &d);
        EXPECT_TRUE(d.Button1Click()) << d.OstatniBlad.toStdString();
        d.reject();
    });
    EXPECT_TRUE(d.Pokaz(BezOkna(), kPublGrupy));
    EXPECT_EQ(QDir(s.folder.path()).entryList(QDir::Files),
              (QStringList{"o1.html", "o2.html", "o3.html", "plan.html"}));
    EXPECT_NE(Czytaj(plik).find(">Łódź &amp; &lt;B&gt;</a></td></tr>\r\n"), std::string::npos);
    EXPECT_GT(zmian, 0);
    // the tables carry the date of publication, which the block does not
    // keep while the user leaves it as shown
    EXPECT_NE(Czytaj(s.Plik("o1.html")).find("Data publikacji: "), std::string::npos);
    TStanOkien nietkniety;
    d.ZapiszStanOkna(nietkniety);
    EXPECT_EQ(nietkniety.PlHtml.Przed, TStanPlHtml().Przed);
    // the writer's dialog opens with what the publication used
    EXPECT_EQ(pisarz.Ustawienia().Kodowanie, 1);
    EXPECT_EQ(pisarz.Ustawienia().Margines, 3);

    // the block: read values (clamped), written as the controls hold them
    TStanOkien st;
    st.PlHtml.LinkowWWierszu = 0;
    st.PlHtml.Tytul = Utf8NaCp1250("Plany zajęć");
    st.PlHtml.Przed = "a\r\nb";
    st.Odczytane[kOknoPlHtml] = true;
    d.ZastosujStanOkna(st);
    EXPECT_EQ(d.Edit5->value(), 1);
    EXPECT_EQ(d.Edit1->text(), QStringLiteral("Plany zajęć"));
    EXPECT_EQ(d.Memo2->toPlainText(), QStringLiteral("a\nb"));
    TStanOkien zapis;
    d.ZapiszStanOkna(zapis);
    EXPECT_EQ(zapis.PlHtml.Tytul, st.PlHtml.Tytul);
    EXPECT_EQ(zapis.PlHtml.Przed, "a\r\nb");
    EXPECT_EQ(zapis.PlHtml.LinkowWWierszu, 1);
}

// The fields of the publication dialogs' texts, as the block keeps them.
struct TPolaTekstow {
    Tffhtml pisarz;
    Tffplhtml html;
    Tfficalendar ical;
    explicit TPolaTekstow(Stanowisko& s) : html(s.zrodlo, pisarz), ical(s.in.m) {}
    // in the order of the texts of the blocks (TekstyOkien)
    std::vector<QWidget*> Pola()
    {
        return {html.Edit1, html.Memo1, html.Memo2, html.Memo3, ical.Edit1, ical.Memo1, ical.Edit2};
    }
    void Zastosuj(TStanOkien st)
    {
        st.Odczytane[kOknoPlHtml] = st.Odczytane[kOknoICalendar] = true;
        html.ZastosujStanOkna(st);
        ical.ZastosujStanOkna(st);
    }
    TStanOkien Zbierz()
    {
        TStanOkien st;
        html.ZapiszStanOkna(st);
        ical.ZapiszStanOkna(st);
        return st;
    }
};

QString TekstWPolu(QWidget* w)
{
    if (auto* e = qobject_cast<QLineEdit*>(w))
        return e->text();
    return static_cast<QPlainTextEdit*>(w)->toPlainText();
}

std::size_t BajtyPola(QWidget* w) { return PublikacjaUi::TekstPola(TekstWPolu(w)).size(); }

void UstawPole(QWidget* w, const QString& t, int kursor)
{
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        e->setText(t);
        e->setCursorPosition(kursor);
        return;
    }
    auto* m = static_cast<QPlainTextEdit*>(w);
    m->setPlainText(t);
    QTextCursor c = m->textCursor();
    c.setPosition(kursor);
    m->setTextCursor(c);
}

// Polish text of `bajtow` bytes in the file: lines of a memo, one line in a
// line edit.
QString TekstNaBajty(std::size_t bajtow, bool wiersze)
{
    const QString linia = QStringLiteral("Zażółć gęślą jaźń") + (wiersze ? QStringLiteral("\n") : QString());
    const std::size_t naLinie = PublikacjaUi::TekstPola(linia).size();
    return linia.repeated(static_cast<qsizetype>(bajtow / naLinie)) +
           QString(static_cast<qsizetype>(bajtow % naLinie), QLatin1Char('x'));
}

// The fields of the texts a plan file keeps take no more than the file
// takes: typing stops at the cap, of a paste only what fits goes in (one
// step for the undo), and a text at the cap goes through the plan file and
// back into the fields unchanged.
// Tab walks each dialog's fields in the order its form shows them: the
// publication's "Każdy plan umieszczaj w oddzielnym pliku html" between the
// font's size and the encoding.
TEST(PublicationDialogs, TabFollowsTheFormsOrder)
{
    Stanowisko s;
    Tffhtml html;
    Tffplhtml pl(s.zrodlo, html);
    Tfficalendar ical(s.in.m);
    const auto kolejnosc = [](QWidget& okno) {
        QStringList k;
        for (QWidget* w = okno.nextInFocusChain(); w && w != &okno; w = w->nextInFocusChain())
            if ((w->focusPolicy() & Qt::TabFocus) && !qobject_cast<QAbstractSpinBox*>(w->parentWidget()))
                k << (w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName());
        return k.join(QLatin1Char(' ')).toStdString();
    };
    const std::string strona = "Edit1 Memo1 Edit3 ";
    const std::string kodowanie = "QRadioButton QRadioButton QRadioButton ";
    const std::string tabele = "Memo2 CheckBox1 CheckBox3 Edit2 Memo3 ";
    EXPECT_EQ(kolejnosc(html), strona + kodowanie + tabele + "Button3 Button2");
    EXPECT_EQ(kolejnosc(pl), strona + "CheckBox2 " + kodowanie + "Edit4 Edit5 " + tabele + "Button1 Button2");
    EXPECT_EQ(kolejnosc(ical),
              strona + kodowanie + "Edit4 Edit5 DateTimePicker1 DateTimePicker2 Edit2 Button1 Button2");
}

TEST(PublicationDialogs, TextFieldsTakeNoMoreThanTheBlockKeeps)
{
    Stanowisko s;
    TPolaTekstow d(s);
    const auto kMaks = static_cast<std::size_t>(kMaksTekstuOkna);
    const std::vector<QWidget*> pola = d.Pola();
    ASSERT_EQ(pola.size(), 7u);
    for (QWidget* pole : pola) {
        const bool memo = qobject_cast<QPlainTextEdit*>(pole) != nullptr;
        SCOPED_TRACE(pole->parentWidget()->objectName().toStdString() + "." + pole->objectName().toStdString());
        const auto pisz = [&](const char* co) {
            if (auto* e = qobject_cast<QLineEdit*>(pole))
                e->insert(QString::fromUtf8(co));
            else
                static_cast<QPlainTextEdit*>(pole)->insertPlainText(QString::fromUtf8(co));
        };
        const auto cofnij = [&] {
            if (auto* e = qobject_cast<QLineEdit*>(pole))
                e->undo();
            else
                static_cast<QPlainTextEdit*>(pole)->undo();
        };

        // typed at the end: the last key that fits goes in, then nothing
        const QString prawie = TekstNaBajty(kMaks - 1, memo);
        UstawPole(pole, prawie, static_cast<int>(prawie.size()));
        QTest::keyClick(pole, Qt::Key_Return);  // a line break takes two bytes
        EXPECT_EQ(TekstWPolu(pole), prawie);
        QTest::keyClicks(pole, QStringLiteral("ab"));
        EXPECT_EQ(TekstWPolu(pole), prawie + QLatin1Char('a'));
        EXPECT_EQ(BajtyPola(pole), kMaks);

        // pasted in the middle: what fits goes in there, the rest stays
        const QString mniej = TekstNaBajty(kMaks - 5, memo);
        UstawPole(pole, mniej, 10);
        pisz("0123456789");
        EXPECT_EQ(TekstWPolu(pole), mniej.left(10) + QStringLiteral("01234") + mniej.mid(10));
        cofnij();
        EXPECT_EQ(TekstWPolu(pole), mniej);
        // a pasted line break counts its CR too
        pisz("\n\n\n");
        EXPECT_LE(BajtyPola(pole), kMaks);
        if (memo)
            EXPECT_EQ(TekstWPolu(pole), mniej.left(10) + QStringLiteral("\n\n") + mniej.mid(10));
    }

    // at the cap, through the plan file and back
    std::vector<QString> wpisane;
    for (QWidget* pole : pola) {
        wpisane.push_back(TekstNaBajty(kMaks, qobject_cast<QPlainTextEdit*>(pole) != nullptr));
        UstawPole(pole, wpisane.back(), 0);
        EXPECT_EQ(BajtyPola(pole), kMaks);
    }
    const std::string plik = BajtyPlanu(s.in.m, d.Zbierz());
    TModel m;
    TStanOkien st;
    ASSERT_TRUE(CzytajPlanZBajtow(m, st, plik));
    for (std::size_t i = 0; i < pola.size(); ++i)
        EXPECT_EQ(TekstyOkien()[i].Pole(st)->size(), kMaks) << TekstyOkien()[i].Opis;
    TPolaTekstow odczytane(s);
    odczytane.Zastosuj(st);
    const std::vector<QWidget*> nowe = odczytane.Pola();
    for (std::size_t i = 0; i < nowe.size(); ++i)
        EXPECT_EQ(TekstWPolu(nowe[i]), wpisane[i]) << TekstyOkien()[i].Opis;
    EXPECT_EQ(BajtyPlanu(s.in.m, odczytane.Zbierz()), plik);
}

// A text the block holds goes back into the block as it was, whatever its
// line breaks: one with bare LFs (another program wrote it) at the cap is
// not cut, and what the user types into it stays within the cap, its line
// breaks LF alone as the text has them; a text with CR LF counts its CR.
// The exports write the fields' texts with CR LF, as they always did.
TEST(PublicationDialogs, TheBlocksTextsComeBackAsReadAndTypingStaysWithinTheCap)
{
    Stanowisko s;
    const auto kMaks = static_cast<std::size_t>(kMaksTekstuOkna);
    const auto tekstZ = [](std::size_t bajtow, const std::string& koniecLinii) {
        const std::string linia = Utf8NaCp1250("Zażółć gęślą jaźń") + koniecLinii;
        std::string t;
        while (t.size() + linia.size() <= bajtow)
            t += linia;
        return t + std::string(bajtow - t.size(), 'x');
    };
    struct TPrzypadek {
        const char* Opis;
        std::string Tekst;
        std::size_t KoniecLinii;  // bytes a typed line break takes (0: nothing typed)
    };
    const TPrzypadek przypadki[] = {
        {"bare LFs at the cap", tekstZ(kMaks, "\n"), 1},
        {"CR LF at the cap", tekstZ(kMaks, "\r\n"), 2},
        {"bare LFs short of the cap", tekstZ(kMaks - 3, "\n"), 1},
        {"CR LF short of the cap", tekstZ(kMaks - 3, "\r\n"), 2},
        // mixed breaks, a lone CR, a no-break space: as read, while untouched
        {"mixed",
         Utf8NaCp1250("a\r\nb\nc\rd\xC2\xA0"
                      "e\n"),
         0},
    };
    for (const TPrzypadek& p : przypadki) {
        SCOPED_TRACE(p.Opis);
        TPolaTekstow d(s);
        TStanOkien st;
        for (const TTekstOkna& t : TekstyOkien())
            if (t.Pole)
                *t.Pole(st) = p.Tekst;
        d.Zastosuj(st);
        TStanOkien zapis = d.Zbierz();
        for (const TTekstOkna& t : TekstyOkien())
            if (t.Pole)
                EXPECT_TRUE(*t.Pole(zapis) == p.Tekst) << t.Opis << ": " << t.Pole(zapis)->size() << " bytes";

        if (p.KoniecLinii == 0)
            continue;

        // typed at the end of each memo: line breaks and letters as far as
        // the cap lets them in, each break as the text has them
        const std::string przerwa = p.KoniecLinii == 1 ? "\n" : "\r\n";
        const std::vector<QWidget*> pola = d.Pola();
        std::vector<std::string> oczekiwane;
        for (QWidget* pole : pola) {
            std::string t = p.Tekst;
            if (auto* m = qobject_cast<QPlainTextEdit*>(pole)) {
                QTextCursor c = m->textCursor();
                c.movePosition(QTextCursor::End);
                m->setTextCursor(c);
                const std::pair<Qt::Key, std::string> klawisze[] = {{Qt::Key_Return, przerwa}, {Qt::Key_Y, "y"}};
                for (int i = 0; i < 3; ++i)
                    for (const auto& [klawisz, znaki] : klawisze) {
                        QTest::keyClick(m, klawisz);
                        if (t.size() + znaki.size() <= kMaks)
                            t += znaki;
                    }
            }
            oczekiwane.push_back(t);
        }
        zapis = d.Zbierz();
        for (std::size_t i = 0; i < pola.size(); ++i) {
            const std::string& z = *TekstyOkien()[i].Pole(zapis);
            EXPECT_LE(z.size(), kMaks) << TekstyOkien()[i].Opis;
            EXPECT_TRUE(z == oczekiwane[i]) << TekstyOkien()[i].Opis << ": " << z.size() << " bytes, not "
                                            << oczekiwane[i].size() << "; ends " << z.substr(z.size() - 12);
        }
    }
}

// The publication's pages carry its texts with CR LF, while its block keeps
// them as read.
TEST(PublicationDialog, PublishesTheBlocksTextsWithCrLf)
{
    Stanowisko s;
    Tffhtml pisarz;
    Tffplhtml d(s.zrodlo, pisarz);
    TStanOkien st;
    st.PlHtml.Wstep = "pierwsza\ndruga";
    st.PlHtml.Po = "po\npo";
    st.Odczytane[kOknoPlHtml] = true;
    d.ZastosujStanOkna(st);
    const QString plik = s.Plik("plan.html");
    NaModalnym([&](QWidget*) {
        WybierzPlik(plik, &d);
        EXPECT_TRUE(d.Button1Click()) << d.OstatniBlad.toStdString();
        d.reject();
    });
    EXPECT_TRUE(d.Pokaz(BezOkna(), kPublGrupy));
    EXPECT_NE(Czytaj(plik).find("pierwsza\r\ndruga<br>\r\n"), std::string::npos);
    EXPECT_NE(Czytaj(s.Plik("o1.html")).find("po\r\npo"), std::string::npos);
    EXPECT_EQ(pisarz.Ustawienia().Po, "po\r\npo");
    TStanOkien zapis;
    d.ZapiszStanOkna(zapis);
    EXPECT_EQ(zapis.PlHtml.Wstep, "pierwsza\ndruga");
    EXPECT_EQ(zapis.PlHtml.Po, "po\npo");
}

TEST(PublicationDialog, FailuresComeInOneMessageNamingTheFiles)
{
    Stanowisko s;
    Tffhtml pisarz;
    Tffplhtml d(s.zrodlo, pisarz);
    int zmian = 0;
    d.Zmieniono = [&] { ++zmian; };
    ASSERT_TRUE(QDir(s.folder.path()).mkdir(QStringLiteral("o2.html")));
    ASSERT_TRUE(QDir(s.folder.path()).mkdir(QStringLiteral("o3.html")));
    std::shared_ptr<QString> komunikat;
    NaModalnym([&](QWidget*) {
        WybierzPlik(s.Plik("plan.html"), &d);
        // the message box comes after the file dialog
        QTimer::singleShot(0, [&] { komunikat = ZamknijKomunikat(&d); });
        EXPECT_FALSE(d.Button1Click());
        d.reject();
    });
    d.Pokaz(BezOkna(), kPublGrupy);
    ASSERT_TRUE(komunikat);
    EXPECT_TRUE(komunikat->contains(s.Plik("o2.html"))) << komunikat->toStdString();
    EXPECT_TRUE(komunikat->contains(s.Plik("o3.html")));
    EXPECT_EQ(*komunikat, d.OstatniBlad);
    // publishing with the settings as they were changes nothing of the plan
    EXPECT_EQ(zmian, 0);
}

TEST(CalendarDialog, PickersFollowThePlansDatesAndTheCallerNamesTheFiles)
{
    Stanowisko s;
    Tfficalendar d(s.in.m);
    int zmian = 0;
    d.Zmieniono = [&] { ++zmian; };
    for (bool daty : {false, true}) {
        s.in.m.Dni.DatyWlaczone = daty;
        NaModalnym([&](QWidget*) {
            EXPECT_EQ(d.DateTimePicker1->isEnabled(), !daty);
            EXPECT_EQ(d.DateTimePicker2->isEnabled(), !daty);
            EXPECT_TRUE(
                d.Label14->text().contains(daty ? QStringLiteral("plan długi") : QStringLiteral("powtarzalny")));
            EXPECT_EQ(d.Edit1->text(), QStringLiteral("Kalendarze oddziałów"));
            EXPECT_EQ(d.Edit2->text(), QStringLiteral("o"));
            if (!daty)
                Zrzut(&d, "ficalendar.png");
            QTest::keyClick(d.Edit2, Qt::Key_Return);
            EXPECT_TRUE(d.isVisible());
            QTest::keyClick(&d, Qt::Key_Escape);
        });
        EXPECT_FALSE(d.Pokaz(BezOkna(), QStringLiteral("Kalendarze oddziałów"), QStringLiteral("o"), s.siatka));
    }
    // opening and closing changes nothing of the plan
    EXPECT_EQ(zmian, 0);
    s.in.m.Dni.DatyWlaczone = false;

    // written: a calendar per group and the index
    d.DateTimePicker1->setDate(QDate(2025, 10, 6));
    NaModalnym([&](QWidget*) {
        d.DateTimePicker1->setDate(QDate(2025, 10, 6));
        d.DateTimePicker2->setDate(QDate(2026, 1, 30));
        WybierzPlik(s.Plik("kalendarze.html"), &d);
        EXPECT_TRUE(d.Button1Click()) << d.OstatniBlad.toStdString();
        d.reject();
    });
    EXPECT_TRUE(d.Pokaz(BezOkna(), QStringLiteral("Kalendarze oddziałów"), QStringLiteral("o"), s.siatka));
    EXPECT_EQ(QDir(s.folder.path()).entryList(QDir::Files),
              (QStringList{"kalendarze.html", "o1.ics", "o2.ics", "o3.ics"}));
    EXPECT_NE(Czytaj(s.Plik("o1.ics")).find("DTSTART;TZID=Europe/Warsaw:20251006T080000"), std::string::npos);
    TStanOkien zapis;
    d.ZapiszStanOkna(zapis);
    EXPECT_EQ(DataZDni(zapis.ICalendar.OstatniDzien), QDate(2026, 1, 30));
    EXPECT_EQ(zapis.ICalendar.Przedrostek, "o");
}

TEST(CalendarDialog, WithoutAStoredDateThePickersShowTheWeeksFirstDayAndATypedDateIsTaken)
{
    Stanowisko s;
    // the week stored from a Wednesday starts on the Monday after it: shown
    s.in.m.Dni.DataPoczatkowa = DniOdEpoki(QDate(2027, 1, 13));
    s.in.m.Dni.Przelicz();
    Tfficalendar d(s.in.m);
    NaModalnym([&](QWidget*) {
        EXPECT_EQ(d.DateTimePicker1->date(), QDate(2027, 1, 18));
        EXPECT_EQ(d.DateTimePicker2->date(), QDate(2027, 1, 18));
        d.reject();
    });
    d.Pokaz(BezOkna(), QStringLiteral("Kalendarze oddziałów"), QStringLiteral("o"), s.siatka);
    // shown and closed untouched, the block still holds no date
    TStanOkien zapis;
    d.ZapiszStanOkna(zapis);
    EXPECT_LT(zapis.ICalendar.PierwszyDzien, 1);
    EXPECT_LT(zapis.ICalendar.OstatniDzien, 1);

    // a date typed whole is that date, and it is what the block stores
    NaModalnym([&](QWidget*) {
        d.DateTimePicker1->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(d.DateTimePicker1, QStringLiteral("31.01.2027"));
        QTest::keyClick(d.DateTimePicker1, Qt::Key_Tab);
        EXPECT_EQ(d.DateTimePicker1->date(), QDate(2027, 1, 31));
        d.reject();
    });
    d.Pokaz(BezOkna(), QStringLiteral("Kalendarze oddziałów"), QStringLiteral("o"), s.siatka);
    d.ZapiszStanOkna(zapis);
    EXPECT_EQ(DataZDni(zapis.ICalendar.PierwszyDzien), QDate(2027, 1, 31));
    EXPECT_LT(zapis.ICalendar.OstatniDzien, 1);

    // a stored date is kept, whatever the week's start
    TStanOkien st;
    st.Odczytane[kOknoICalendar] = true;
    st.ICalendar = zapis.ICalendar;
    st.ICalendar.OstatniDzien = DniOdEpoki(QDate(2027, 6, 25));
    Tfficalendar drugi(s.in.m);
    drugi.ZastosujStanOkna(st);
    NaModalnym([&](QWidget*) {
        EXPECT_EQ(drugi.DateTimePicker1->date(), QDate(2027, 1, 31));
        EXPECT_EQ(drugi.DateTimePicker2->date(), QDate(2027, 6, 25));
        drugi.reject();
    });
    drugi.Pokaz(BezOkna(), QStringLiteral("Kalendarze oddziałów"), QStringLiteral("o"), s.siatka);
}

TEST(CalendarDialog, ABadLabelShowsTheDayAndTheLabelThenMessage34)
{
    Stanowisko s;
    s.in.m.Dni.Dni[0].Godziny[1].Etykieta = "dziewiąta";
    Tfficalendar d(s.in.m);
    std::shared_ptr<QString> komunikat;
    NaModalnym([&](QWidget*) {
        WybierzPlik(s.Plik("kalendarze.html"), &d);
        QTimer::singleShot(0, [&] { komunikat = ZamknijKomunikat(&d); });
        EXPECT_FALSE(d.Button1Click());
        d.reject();
    });
    EXPECT_FALSE(d.Pokaz(BezOkna(), QStringLiteral("Kalendarze oddziałów"), QStringLiteral("o"), s.siatka));
    ASSERT_TRUE(komunikat);
    EXPECT_TRUE(komunikat->startsWith(QStringLiteral("Niewłaściwy format godziny: Poniedziałek")))
        << komunikat->toStdString();
    EXPECT_EQ(ZarejestrowaneBledy(), std::vector<int>{34});
    EXPECT_TRUE(QDir(s.folder.path()).entryList(QDir::Files).isEmpty());
}

TEST(SaveDialogs, EveryExportAsksBeforeABareNameReplacesItsFile)
{
    Stanowisko s;
    TSesja sesja;
    sesja.Model = s.in.m;
    sesja.Model.Prog.Zmieniony = false;
    Tffhtml html;
    Tffplhtml plhtml(s.zrodlo, html);
    Tfficalendar ical(s.in.m);
    Tffplxml xml(sesja);
    struct Przypadek {
        const char* nazwa;
        QDialog* okno;
        const char* plik;
        std::function<void()> zapisz;  // the dialog's own "write" button
        std::function<void()> pokaz;
    };
    const Przypadek przypadki[] = {
        {"html", &html, "plan.html", [&] { html.Button3Click(); },
         [&] { html.Pokaz(BezOkna(), s.siatka, QStringLiteral("Plan"), QString(), true); }},
        {"publication", &plhtml, "plan.html", [&] { plhtml.Button1Click(); },
         [&] { plhtml.Pokaz(BezOkna(), kPublGrupy); }},
        {"calendar", &ical, "plan.html", [&] { ical.Button1Click(); },
         [&] { ical.Pokaz(BezOkna(), QStringLiteral("Kalendarze oddziałów"), QStringLiteral("o"), s.siatka); }},
        {"xml", &xml, "plan.xml", [&] { xml.Button1->click(); }, [&] { xml.Pokaz(BezOkna()); }},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        QTemporaryDir folder;
        const QString istniejacy = folder.filePath(QString::fromLatin1(p.plik));
        {
            QFile f(istniejacy);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("stary");
        }
        std::shared_ptr<TGolaNazwa> wynik;
        NaModalnym([&](QWidget*) {
            wynik = ZapiszGolaNazwa(folder.path(), QStringLiteral("plan"), QMessageBox::No, p.okno);
            p.zapisz();
            p.okno->reject();
        });
        p.pokaz();
        ASSERT_TRUE(wynik);
        EXPECT_EQ(wynik->Przyrostek, QFileInfo(istniejacy).suffix());
        EXPECT_TRUE(wynik->Pytanie.contains(QString::fromLatin1(p.plik))) << wynik->Pytanie.toStdString();
        EXPECT_EQ(Czytaj(istniejacy), "stary");
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QString::fromLatin1(p.plik)});
    }
}

}  // namespace
