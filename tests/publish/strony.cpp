/*
 * Implements the helpers shared by the web-page and calendar tests. SiatkaTestowa wires the grid's
 * callbacks to Wypelnij, which answers from the Oczka table. Python runs a checker script and
 * parses its JSON. Folder reads and writes files in a temporary folder. ZFolderemTylkoDoOdczytu
 * runs a writer against a folder that cannot be written, and LinieCrLfProczOstatniej checks line
 * ends.
 */
#include "tests/publish/strony.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

#include <unistd.h>

SiatkaTestowa::SiatkaTestowa(int ilx, int ily, bool gorne, bool lewe)
{
    g.UstawIlx(ilx);
    g.UstawIly(ily);
    using Celledi::TCellEdiModel;
    // Header callbacks are installed only when asked for; data cells always get one.
    if (gorne)
        g.OnTopInfo = [this](TCellEdiModel*, int x, TTekstOczka& a) { Wypelnij(x, -1, a); };
    if (lewe)
        g.OnLeftInfo = [this](TCellEdiModel*, int y, TTekstOczka& a) { Wypelnij(-1, y, a); };
    g.OnOczko = [this](TCellEdiModel*, int x, int y, TTekstOczka& a) { Wypelnij(x, y, a); };
}

void SiatkaTestowa::Wypelnij(int x, int y, TTekstOczka& a) const
{
    const auto it = Oczka.find({x, y});
    if (it == Oczka.end())
        return;
    const OczkoTestowe& o = it->second;
    // Five texts at two columns give (5 + 1) / 2 = 3 rows. No texts still give a 1 x 1 split.
    const int kolumn = std::max(1, o.Kolumn);
    const int wierszy = std::max<int>(1, static_cast<int>((o.Teksty.size() + kolumn - 1) / kolumn));
    // The preset colour of the first sub-cell is read before the split and then copied to every
    // sub-cell.
    const TColor kolor = a.Podoczka.front().Kolor;
    a.UstawPodzial(kolumn, wierszy);
    for (auto& p : a.Podoczka)
        p.Kolor = kolor;
    for (std::size_t i = 0; i < o.Teksty.size(); ++i)
        a.Podoczka[i].Tekst = o.Teksty[i];
    // 0xFFFFFFFF means keep the preset; any other value colours only the first sub-cell.
    if (o.Kolor != 0xFFFFFFFF)
        a.Podoczka.front().Kolor = o.Kolor;
}

QJsonObject Python(const char* skrypt, const QStringList& argumenty)
{
    // beside this file; the compiler's name of it may be relative to a folder
    // that is not the test's working folder
    const QString sciezka = QStringLiteral(TABULON_TEST_DATA "/../publish/") + QString::fromUtf8(skrypt);
    std::string wyjscie;
    const int kod = Uruchom(kPython, QStringList{sciezka} + argumenty, &wyjscie);
    EXPECT_EQ(kod, 0) << skrypt << " failed on " << argumenty.join(QLatin1Char(' ')).toStdString();
    // On failure an empty object is returned, so callers find no keys instead of reading partial
    // output.
    if (kod != 0)
        return {};
    return QJsonDocument::fromJson(QByteArray::fromStdString(wyjscie)).object();
}

std::map<QString, std::string> Folder::Zawartosc() const
{
    std::map<QString, std::string> z;
    for (const QString& n : Pliki())
        z[n] = CzytajPlik(Plik(n));
    return z;
}

void Folder::Zapisz(const char* n, const std::string& dane) const
{
    QFile f(Plik(n));
    // ASSERT_TRUE returns from this function on failure, so nothing is written when the file
    // cannot be opened.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(dane.data(), static_cast<qint64>(dane.size()));
}

void ZFolderemTylkoDoOdczytu(const QString& folder, const std::function<void(const QString& cel)>& f)
{
    // Rights are restored after f, so the temporary folder can be removed. Root, for whom the mode
    // changes nothing, gets /proc as its target instead.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    f(geteuid() == 0 ? QStringLiteral("/proc") : folder);
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// Each LF must be preceded by CR, and that CR must be the first one after the previous line. So
// "a\r\nb" passes, while "a\r\r\nb" and "a\nb" fail. The tail after the last LF must hold no CR,
// and an empty text passes.
bool LinieCrLfProczOstatniej(const std::string& t)
{
    std::size_t od = 0;
    for (;;) {
        const std::size_t lf = t.find('\n', od);
        if (lf == std::string::npos)
            return t.find('\r', od) == std::string::npos;
        if (lf == 0 || t[lf - 1] != '\r' || t.find('\r', od) != lf - 1)
            return false;
        od = lf + 1;
    }
}
