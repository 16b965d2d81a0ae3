// The help pages: every help context a window carries and every numbered
// message has a page; every page is well-formed UTF-8 HTML whose title is the
// table's, whose links lead to pages that exist, and no page is left out of
// the table.

#include "model/blad.h"
#include "model/cp1250.h"
#include "model/pomoc.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QXmlStreamReader>

#include <set>

namespace {

const QString kFolder = QStringLiteral(TABULON_TEST_DATA "/../../help");

// The help contexts of the windows of both programs.
const std::set<int> kKontekstyOkien = {1,   35,  36,  40,  60,  70,  80,  110, 120, 130, 140, 150, 160,
                                       170, 180, 190, 195, 200, 300, 600, 615, 630, 640, 645, 650, 690,
                                       700, 900, 910, 920, 930, 940, 950, 960, 970, 980, 1000};
constexpr int kNajwiekszyKodKomunikatu = 99;

struct TOdczytanaStrona {
    QString tytul;
    QString tekst;
    std::vector<QString> linki;
    QString blad;
};

TOdczytanaStrona Odczytaj(const QString& plik)
{
    TOdczytanaStrona s;
    QFile f(plik);
    if (!f.open(QIODevice::ReadOnly)) {
        s.blad = QStringLiteral("cannot open");
        return s;
    }
    const QByteArray bajty = f.readAll();
    QStringDecoder utf8(QStringDecoder::Utf8);
    s.tekst = utf8.decode(bajty);
    if (utf8.hasError()) {
        s.blad = QStringLiteral("not UTF-8");
        return s;
    }
    QXmlStreamReader xml(bajty);
    bool wTytule = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            wTytule = xml.name() == QLatin1String("title");
            if (xml.name() == QLatin1String("a"))
                s.linki.push_back(xml.attributes().value(QLatin1String("href")).toString());
        } else if (xml.isCharacters() && wTytule) {
            s.tytul += xml.text();
        } else if (xml.isEndElement()) {
            wTytule = false;
        }
    }
    if (xml.hasError())
        s.blad = xml.errorString();
    return s;
}

}  // namespace

TEST(Pomoc, EveryWindowAndMessageHasAContextInTheTable)
{
    std::set<int> oczekiwane = kKontekstyOkien;
    for (int kod = 0; kod <= kNajwiekszyKodKomunikatu; ++kod)
        if (IstniejeKomunikat(kod))
            oczekiwane.insert(KontekstPomocy(kod));
    std::set<int> wTabeli;
    int poprzedni = 0;
    for (const TStronaPomocy& s : StronyPomocy()) {
        EXPECT_GT(s.Kontekst, poprzedni) << "the table is ascending";
        poprzedni = s.Kontekst;
        wTabeli.insert(s.Kontekst);
        EXPECT_EQ(StronaPomocy(s.Kontekst), &s);
    }
    EXPECT_EQ(wTabeli, oczekiwane);
    EXPECT_EQ(StronaPomocy(kKontekstSpisuTresci)->Plik, std::string("index.html"));
}

TEST(Pomoc, EveryPageExistsIsWellFormedAndLinksOnlyToPages)
{
    std::set<QString> plikiTabeli;
    for (const TStronaPomocy& s : StronyPomocy()) {
        SCOPED_TRACE(s.Plik);
        const QString plik = PlikPomocy(s.Kontekst, kFolder);
        ASSERT_FALSE(plik.isEmpty()) << "missing page";
        plikiTabeli.insert(QString::fromUtf8(s.Plik));
        const TOdczytanaStrona strona = Odczytaj(plik);
        EXPECT_TRUE(strona.blad.isEmpty()) << strona.blad.toStdString();
        EXPECT_EQ(strona.tytul.toStdString(), s.Tytul);
        for (const QString& link : strona.linki)
            EXPECT_TRUE(QFile::exists(QDir(kFolder).filePath(link))) << link.toStdString();
    }
    // and no page lies in the folder that no context opens
    for (const QString& plik : QDir(kFolder).entryList(QDir::Files))
        EXPECT_TRUE(plikiTabeli.count(plik)) << plik.toStdString();
}

// A message's page quotes the message as the error window shows it.
TEST(Pomoc, MessagePagesQuoteTheirMessage)
{
    for (int kod = 0; kod <= kNajwiekszyKodKomunikatu; ++kod) {
        if (!IstniejeKomunikat(kod))
            continue;
        const TOdczytanaStrona strona = Odczytaj(PlikPomocy(KontekstPomocy(kod), kFolder));
        const QString komunikat = QString::fromStdString(Cp1250NaUtf8(TekstKomunikatu(kod))).trimmed();
        EXPECT_TRUE(strona.tekst.contains(komunikat)) << kod;
    }
}

TEST(Pomoc, AContextWithoutAPageSaysSo)
{
    EXPECT_EQ(StronaPomocy(5), nullptr);
    EXPECT_TRUE(PlikPomocy(2050, kFolder).isEmpty());  // message 5 does not exist
    EXPECT_TRUE(PlikPomocy(600, QDir::tempPath() + QStringLiteral("/brak-pomocy")).isEmpty());
    EXPECT_TRUE(BrakStronyPomocy(2050).contains(QStringLiteral("2050")));
}
