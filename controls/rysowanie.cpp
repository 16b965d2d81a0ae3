#include "controls/rysowanie.h"

#include "controls/core/rysunek.h"
#include "model/cp1250.h"

#include <QFontMetrics>
#include <QImage>
#include <QLinearGradient>
#include <QPaintDevice>
#include <QPainter>
#include <QPolygon>
#include <QStaticText>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <memory>
#include <unordered_map>

namespace Celledi {

QColor NaQColor(TColor c)
{
    const TColor r = RozwiazKolor(c);
    return QColor(Czerwony(r), Zielony(r), Niebieski(r));
}

void UstawZastepstwaCzcionek()
{
    static const bool ustawione = [] {
        // The stored records name the faces of another system. Liberation's
        // faces have the same metrics as Arial, Times New Roman and Courier
        // New, so texts fit the sizes the records give; the old bitmap sans
        // face has no free twin and takes the metric twin of Arial.
        const QString sans = QStringLiteral("Liberation Sans");
        const QString zapas = QStringLiteral("DejaVu Sans");
        QFont::insertSubstitutions(QStringLiteral("Arial"), {sans, zapas});
        QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), {sans, zapas});
        QFont::insertSubstitutions(QStringLiteral("Microsoft Sans Serif"), {sans, zapas});
        QFont::insertSubstitutions(QStringLiteral("Tahoma"), {sans, zapas});
        QFont::insertSubstitutions(QStringLiteral("Verdana"), {zapas, sans});
        QFont::insertSubstitutions(QStringLiteral("Times New Roman"),
                                   {QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")});
        QFont::insertSubstitutions(QStringLiteral("Courier New"),
                                   {QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono")});
        return true;
    }();
    (void)ustawione;
}

QFont NaQFont(const TCzcionka& f)
{
    UstawZastepstwaCzcionek();
    QFont q(Cp1250NaQString(f.nazwa));
    q.setPointSize(std::max(1, f.rozmiar));
    q.setBold(f.pogrubiona);
    q.setItalic(f.kursywa);
    q.setUnderline(f.podkreslona);
    q.setStrikeOut(f.przekreslona);
    return q;
}

namespace {

// A line as the class library draws it: from `a` towards `b`, the end point
// itself left out.
void Linia(QPainter& p, QPoint a, QPoint b)
{
    const int dx = (b.x() > a.x()) - (b.x() < a.x());
    const int dy = (b.y() > a.y()) - (b.y() < a.y());
    const QPoint koniec(b.x() - dx, b.y() - dy);
    if (koniec == a - QPoint(dx, dy))
        return;
    p.drawLine(a, koniec);
}

// The font of a record at a size. Cells ask for the same few fonts over and
// over; building a QFont from a face name each time is slow.
const QFont& CzcionkaQt(const TCzcionka& f, int rozmiar)
{
    struct Wpis {
        TCzcionka f;
        int rozmiar;
        QFont q;
    };
    static std::vector<Wpis> pamiec;
    for (const Wpis& w : pamiec)
        if (w.rozmiar == rozmiar && w.f == f)
            return w.q;
    if (pamiec.size() >= 16)
        pamiec.erase(pamiec.begin());
    QFont q = NaQFont(f);
    q.setPointSize(rozmiar);
    pamiec.push_back({f, rozmiar, q});
    return pamiec.back().q;
}

}  // namespace

const QFont& CzcionkaOczka(const TCzcionka& f, int rozmiar, int wysokosc, const QPaintDevice* urzadzenie)
{
    struct Wpis {
        TCzcionka f;
        int rozmiar, wysokosc, dpi;
        QFont q;
    };
    static std::vector<Wpis> pamiec;
    const int dpi = urzadzenie ? urzadzenie->logicalDpiY() : 0;
    for (const Wpis& w : pamiec)
        if (w.rozmiar == rozmiar && w.wysokosc == wysokosc && w.dpi == dpi && w.f == f)
            return w.q;
    if (pamiec.size() >= 32)
        pamiec.erase(pamiec.begin());

    // Inside the 1-pixel inset above and below.
    const int miejsce = wysokosc - 2;
    auto wysokoscTekstu = [urzadzenie](const QFont& q) {
        const QFontMetrics m = urzadzenie ? QFontMetrics(q, urzadzenie) : QFontMetrics(q);
        return m.ascent() + m.descent();
    };
    QFont q = CzcionkaQt(f, rozmiar);
    if (wysokoscTekstu(q) > miejsce) {
        // the largest pixel size below the record's that fits; 2 pixels
        // when none does
        const double naCal = dpi > 0 ? dpi : QFontMetrics(q).fontDpi();
        int mniej = 2, wiecej = static_cast<int>(std::ceil(rozmiar * naCal / 72.0));
        if (wiecej > mniej) {
            QFont k = q;
            auto miesci = [&](int px) {
                k.setPixelSize(px);
                return wysokoscTekstu(k) <= miejsce;
            };
            // `mniej` fits or is the floor, `wiecej` does not fit
            while (wiecej - mniej > 1) {
                const int s = mniej + (wiecej - mniej) / 2;
                (miesci(s) ? mniej : wiecej) = s;
            }
            q.setPixelSize(mniej);
        }
    }
    pamiec.push_back({f, rozmiar, wysokosc, dpi, q});
    return pamiec.back().q;
}

namespace {

// A filled gradient rectangle. The few sizes and colours on screen repeat
// for every cell, so each is rendered once and then copied.
void WypelnijGradientem(QPainter& p, const QRect& r, TColor od, TColor doK, bool poziomo)
{
    struct Klucz {
        TColor od, doK;
        int w, h;
        bool poziomo;
        bool operator==(const Klucz&) const = default;
    };
    struct Wpis {
        Klucz k;
        QImage obraz;
    };
    static std::vector<Wpis> pamiec;
    if (r.width() <= 0 || r.height() <= 0)
        return;
    if (r.width() > 2000 || r.height() > 2000) {
        QLinearGradient gr(r.topLeft(),
                           poziomo ? QPointF(r.left() + r.width(), r.top()) : QPointF(r.left(), r.top() + r.height()));
        gr.setColorAt(0, NaQColor(od));
        gr.setColorAt(1, NaQColor(doK));
        p.fillRect(r, gr);
        return;
    }
    const Klucz k{od, doK, r.width(), r.height(), poziomo};
    for (const Wpis& w : pamiec)
        if (w.k == k) {
            p.drawImage(r.topLeft(), w.obraz);
            return;
        }
    QImage obraz(r.size(), QImage::Format_RGB32);
    {
        QPainter q(&obraz);
        QLinearGradient gr(QPointF(0, 0), poziomo ? QPointF(r.width(), 0) : QPointF(0, r.height()));
        gr.setColorAt(0, NaQColor(od));
        gr.setColorAt(1, NaQColor(doK));
        q.fillRect(QRect(QPoint(0, 0), r.size()), gr);
    }
    if (pamiec.size() >= 64)
        pamiec.erase(pamiec.begin());
    pamiec.push_back({k, obraz});
    p.drawImage(r.topLeft(), obraz);
}

// Texts laid out once and drawn many times, kept per font and resolution
// (cells, headers and selected cells alternate; every window of the screen
// shares them): at most 8 fonts of 4096 texts.
template <class W>
struct TTeksty {
    struct Tablica {
        QFont czcionka;
        int dpiX, dpiY;
        // the line's height as the font gives it
        double wysokosc;
        std::unordered_map<QString, W> teksty;
    };
    std::vector<Tablica> tablice;

    // The texts of the painter's font on its device.
    Tablica& Czcionki(const QPainter& p)
    {
        const int dpiX = p.device()->logicalDpiX(), dpiY = p.device()->logicalDpiY();
        Tablica* t = nullptr;
        for (Tablica& x : tablice)
            if (x.dpiX == dpiX && x.dpiY == dpiY && x.czcionka == p.font()) {
                t = &x;
                break;
            }
        if (!t) {
            if (tablice.size() >= 8)
                tablice.erase(tablice.begin());
            tablice.push_back({p.font(), dpiX, dpiY, QFontMetricsF(p.font(), p.device()).height(), {}});
            t = &tablice.back();
        }
        if (t->teksty.size() > 4096)
            t->teksty.clear();
        return *t;
    }
};

// One line of text laid out once and drawn many times: owners show the same
// few names in every visible cell, and laying text out is the costliest
// part of a paint.
void TekstJednejLinii(QPainter& p, const QRect& r, const QRect& przyciecie, int flagi, const QString& tekst)
{
    struct Wpis {
        QStaticText s;
        QSizeF rozmiar;
    };
    static TTeksty<Wpis> tablice;
    auto& t = tablice.Czcionki(p);
    auto& pamiec = t.teksty;
    auto it = pamiec.find(tekst);
    if (it == pamiec.end()) {
        Wpis w{QStaticText(tekst), {}};
        w.s.setTextFormat(Qt::PlainText);
        w.s.setPerformanceHint(QStaticText::AggressiveCaching);
        w.s.prepare(QTransform(), p.font());
        w.rozmiar = w.s.size();
        it = pamiec.emplace(tekst, std::move(w)).first;
    }
    // the font's line height: the static text's size is a pixel taller and
    // would lift centred text by half a pixel
    const QSizeF rozmiar(it->second.rozmiar.width(), std::min(it->second.rozmiar.height(), t.wysokosc));
    double x = r.left(), y = r.top();
    if (flagi & Qt::AlignHCenter)
        x += (r.width() - rozmiar.width()) / 2;
    else if (flagi & Qt::AlignRight)
        x += r.width() - rozmiar.width();
    if (flagi & Qt::AlignVCenter)
        y += (r.height() - rozmiar.height()) / 2;
    else if (flagi & Qt::AlignBottom)
        y += r.height() - rozmiar.height();
    // Clip only what does not fit.
    const bool przytnij = rozmiar.width() > r.width() || rozmiar.height() > r.height();
    if (przytnij) {
        p.save();
        p.setClipRect(przyciecie, Qt::IntersectClip);
    }
    p.drawStaticText(QPointF(x, y), it->second.s);
    if (przytnij)
        p.restore();
}

// Text of several lines laid out once and drawn many times, placed as the
// painter places it in a rectangle (lines on whole pixels one under another,
// the font's leading between them, each line aligned on its own). Only the
// top-aligned plain case the cells use; false: draw it the usual way.
bool TekstWieluLinii(QPainter& p, const QRect& r, int flagi, const QString& tekst)
{
    const QFont& f = p.font();
    if ((flagi & (Qt::AlignVCenter | Qt::AlignBottom)) || f.underline() || f.strikeOut() || f.overline() ||
        p.layoutDirection() != Qt::LeftToRight || tekst.contains(QChar(0x9C)))
        return false;
    static TTeksty<std::shared_ptr<QTextLayout>> tablice;
    auto& pamiec = tablice.Czcionki(p).teksty;
    auto it = pamiec.find(tekst);
    if (it == pamiec.end()) {
        QString linie = tekst;
        for (QChar& z : linie)
            if (z == QChar('\r') || z == QChar('\t'))
                z = QChar(' ');
            else if (z == QChar('\n'))
                z = QChar::LineSeparator;
        // spaces at a line's ends count differently there: left to it
        for (const QString& l : linie.split(QChar::LineSeparator))
            if (!l.isEmpty() && (l.front().isSpace() || l.back().isSpace()))
                return false;
        auto uklad = std::make_shared<QTextLayout>(linie, f, p.device());
        QTextOption o;
        o.setTextDirection(Qt::LeftToRight);
        o.setAlignment(Qt::AlignLeft);
        uklad->setTextOption(o);
        uklad->setCacheEnabled(true);
        const qreal odstep = QFontMetricsF(f, p.device()).leading();
        qreal y = -odstep;
        uklad->beginLayout();
        for (QTextLine l = uklad->createLine(); l.isValid(); l = uklad->createLine()) {
            l.setLineWidth(0x01000000);
            y = std::ceil(y + odstep);
            l.setPosition(QPointF(0, y));
            y += l.ascent() + l.descent();  // not height(): that is rounded up
        }
        uklad->endLayout();
        it = pamiec.emplace(tekst, std::move(uklad)).first;
    }
    const QTextLayout& u = *it->second;
    for (int i = 0; i < u.lineCount(); ++i) {
        const QTextLine l = u.lineAt(i);
        qreal x = 0;
        if (flagi & Qt::AlignRight)
            x = r.width() - l.horizontalAdvance();
        else if (flagi & Qt::AlignHCenter)
            x = (r.width() - l.horizontalAdvance()) / 2;
        l.draw(&p, QPointF(r.x() + x, r.y()));
    }
    return true;
}

QPen Pioro(TColor kolor, int grubosc)
{
    QPen pen(NaQColor(kolor));
    pen.setWidth(std::max(1, grubosc));
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

}  // namespace

void kresl_oczko(TCellEdiModel& g, QPainter& canvas, bool drukowanie, int col, int row, const QRect& rect,
                 TGridDrawState state, int tryb_koloru, double zoom)
{
    TRodzajCzcionki rodzaj;
    const TTekstOczka a = g.PrzygotujOczko(col, row, state, rodzaj);
    RysujOczko(g, canvas, drukowanie, col, row, rect, state, tryb_koloru, zoom, a, rodzaj);
}

void RysujOczko(TCellEdiModel& g, QPainter& canvas, bool drukowanie, int col, int row, const QRect& rect,
                TGridDrawState state, int tryb_koloru, double zoom, const TTekstOczka& a, TRodzajCzcionki rodzaj)
{
    const TCzcionka& cz = g.Czcionka(rodzaj);

    canvas.save();
    canvas.setFont(CzcionkaOczka(cz, RozmiarCzcionki(cz.rozmiar, zoom), rect.height(), canvas.device()));

    const bool zaznaczona = (state & gdSelected) && col > 0 && row > 0;
    const bool kursor = (state & gdFocused) != 0;
    const int ilx = std::max(1, a.Ilx);
    const int ily = std::max(1, a.Ily);
    const TProstokat r{rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height()};
    const TPodoczko pusty;

    for (int j = 0; j < ily; ++j) {
        for (int i = 0; i < ilx; ++i) {
            const std::size_t k = static_cast<std::size_t>(i) + static_cast<std::size_t>(j) * ilx;
            // An owner may leave the division and the sub-cells out of step.
            const TPodoczko& p = k < a.Podoczka.size() ? a.Podoczka[k] : pusty;
            const TProstokat s = ProstokatPodoczka(r, ilx, ily, i, j);
            const QRect sr(s.lewo, s.gora, s.Szerokosc(), s.Wysokosc());
            const TBarwy b = BarwyPodoczka(g, p, zaznaczona, kursor, tryb_koloru, cz.kolor);
            const TColor pedzel = RozwiazKolor(b.pedzel);
            if (g.EkstraKolorZmiana() < 1 || drukowanie) {
                canvas.fillRect(sr, NaQColor(pedzel));
            } else {
                const auto [od, doK] = KonceGradientu(pedzel, g.EkstraKolorZmiana());
                WypelnijGradientem(canvas, sr, od, doK, g.EkstraKolorHorGrad());
            }
            if (p.Tekst.isEmpty())
                continue;
            int flagi = Qt::TextSingleLine;
            QString tekst = p.Tekst;
            switch (p.JustVert) {
            case 1: flagi |= Qt::AlignVCenter; break;
            case 2: flagi |= Qt::AlignBottom; break;
            default: flagi = Qt::AlignTop; break;
            }
            if (flagi & Qt::TextSingleLine) {
                tekst.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
                tekst.replace(QChar('\n'), QChar(' '));
                tekst.replace(QChar('\r'), QChar(' '));
            } else {
                tekst.remove(QChar('\r'));
            }
            flagi |= p.Just == 1 ? Qt::AlignHCenter : (p.Just == 2 ? Qt::AlignRight : Qt::AlignLeft);
            canvas.setPen(NaQColor(b.tekst));
            const QRect tr = sr.adjusted(1, 1, -1, -1);
            if (tr.width() <= 0 || tr.height() <= 0)
                continue;
            // The text is placed inside the inset; the accents of capitals
            // rise above a face's ascent and may take the inset rows.
            const QRect przyciecie(tr.left(), sr.top(), tr.width(), sr.height());
            // The printer keeps to plain drawText: its pages are drawn once.
            if (!drukowanie && !tekst.contains(QChar('\n'))) {
                TekstJednejLinii(canvas, tr, przyciecie, flagi, tekst);
            } else {
                canvas.save();
                canvas.setClipRect(przyciecie, Qt::IntersectClip);
                if (drukowanie || !TekstWieluLinii(canvas, tr, flagi, tekst))
                    canvas.drawText(tr, flagi | Qt::TextDontClip, tekst);
                canvas.restore();
            }
        }
    }

    if (a.GruboscLinii > 0 && (ilx > 1 || ily > 1)) {
        canvas.setPen(Pioro(a.KolorLinii, a.GruboscLinii));
        const int w = r.Szerokosc() / ilx, h = r.Wysokosc() / ily;
        for (int i = 1; i < ilx; ++i)
            Linia(canvas, QPoint(r.lewo + i * w, r.gora), QPoint(r.lewo + i * w, r.dol));
        for (int j = 1; j < ily; ++j)
            Linia(canvas, QPoint(r.lewo, r.gora + j * h), QPoint(r.prawo, r.gora + j * h));
    }

    if (!drukowanie && g.OnGrafOczko) {
        canvas.save();
        g.OnGrafOczko(&g, col - 1, row - 1, r.lewo, r.gora);
        canvas.restore();
    }

    if (a.Ramka != 0 && a.GruboscRamki > 0) {
        canvas.setPen(Pioro(a.KolorRamki, a.GruboscRamki));
        const QPoint lg(r.lewo, r.gora), pg(r.prawo, r.gora), pd(r.prawo, r.dol), ld(r.lewo, r.dol);
        if (a.Ramka & 1)
            Linia(canvas, lg, pg);
        if (a.Ramka & 2)
            Linia(canvas, pg, pd);
        if (a.Ramka & 4)
            Linia(canvas, pd, ld);
        if (a.Ramka & 8)
            Linia(canvas, ld, lg);
    }

    if (col == 0 && row == 0 && !drukowanie && g.OnLeftTopAkcja) {
        // Three small squares that show the corner can be clicked.
        const int sa = r.Szerokosc() / 7, sb = r.Wysokosc() / 3;
        canvas.setPen(QPen(Qt::white, 1));
        const TColor kolory[3] = {0x0000FF, 0x00FF00, 0xFF0000};
        for (int k = 0; k < 3; ++k) {
            canvas.setBrush(NaQColor(kolory[k]));
            const int x1 = (2 * k + 1) * sa - 1, x2 = (2 * k + 2) * sa + 1;
            canvas.drawRect(QRect(QPoint(r.lewo + x1, r.gora + sb - 1), QPoint(r.lewo + x2 - 1, r.gora + 2 * sb)));
        }
    }
    canvas.restore();
}

int IniStrony(TCellEdiModel& g, const QPaintDevice& drukarka, int sx, int sy, int szer, int wys, int y0, float zoom,
              bool zaznaczenie, double lewy, double prawy, double gorny, double dolny, bool leweNaglowki,
              bool gorneNaglowki, int trybKoloru)
{
    TParametryDruku d;
    d.px = drukarka.logicalDpiX();
    d.py = drukarka.logicalDpiY();
    d.W = drukarka.width();
    d.H = drukarka.height();
    d.sx = sx;
    d.sy = sy;
    return g.IniStrony(d, szer, wys, y0, zoom, zaznaczenie, lewy, prawy, gorny, dolny, leweNaglowki, gorneNaglowki,
                       trybKoloru);
}

bool DrukujStrone(TCellEdiModel& g, QPainter& canvas, int strona, int& y, const QString& tytul, bool podglad,
                  bool powtorz_tytul)
{
    if (strona < 0 || strona >= g.StanDruku().Stron())
        return false;
    TUkladStrony u;
    if (!g.UkladStrony(strona, tytul, podglad, powtorz_tytul, u)) {
        y = 0;
        return false;
    }
    const TStanDruku& s = g.StanDruku();
    QFont tf = NaQFont(g.Font());
    tf.setPointSize(std::max(1, static_cast<int>(std::trunc(10 * u.ff))));
    canvas.save();
    canvas.setFont(tf);
    const QFontMetrics fm(tf, canvas.device());
    const int th = fm.height();
    const int ty = static_cast<int>(std::trunc((u.opis.y0 - (th + s.D) / 2) * u.fy));
    canvas.setPen(Qt::black);
    canvas.drawText(QRect(u.tytulX, ty, std::max(1, canvas.device()->width() - u.tytulX), th),
                    Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, u.tytul);
    canvas.restore();

    const double zoom = static_cast<double>(s.zoom) * u.ff;
    for (std::size_t ri = 0; ri < u.wiersze.size(); ++ri) {
        const int top = u.yKrawedzie[ri], bottom = u.yKrawedzie[ri + 1];
        for (std::size_t ci = 0; ci < u.kolumny.size(); ++ci) {
            const int left = u.xKrawedzie[ci], right = u.xKrawedzie[ci + 1];
            const QRect rect(left, top, right - left, bottom - top);
            kresl_oczko(g, canvas, true, u.kolumny[ci], u.wiersze[ri], rect, 0, s.trybKoloru, zoom);
            canvas.save();
            canvas.setPen(QPen(Qt::black, 0));
            canvas.drawLine(left, top, right, top);
            canvas.drawLine(right, top, right, bottom);
            canvas.drawLine(right, bottom, left, bottom);
            canvas.drawLine(left, bottom, left, top);
            canvas.restore();
        }
    }
    y = u.dol;
    return true;
}

void RysujKsztalty(QPainter& canvas, const std::vector<TKsztalt>& ksztalty)
{
    canvas.save();
    for (const TKsztalt& k : ksztalty) {
        if (k.punkty.empty())
            continue;
        canvas.setPen(QPen(NaQColor(k.pioro), 1));
        canvas.setBrush(k.wypelniony ? QBrush(NaQColor(k.pedzel)) : QBrush(Qt::NoBrush));
        QPolygon wiel;
        for (const auto& p : k.punkty)
            wiel << QPoint(p.x, p.y);
        switch (k.rodzaj) {
        case TKsztalt::Rodzaj::Elipsa:
            if (k.punkty.size() >= 2)
                canvas.drawEllipse(QRect(wiel[0], wiel[1]));
            break;
        case TKsztalt::Rodzaj::Prostokat:
            if (k.punkty.size() >= 2)
                canvas.drawRect(QRect(wiel[0], wiel[1]).adjusted(0, 0, -1, -1));
            break;
        case TKsztalt::Rodzaj::Linia:
            if (k.punkty.size() >= 2)
                canvas.drawLine(wiel[0], wiel[1]);
            break;
        case TKsztalt::Rodzaj::Wielokat: canvas.drawPolygon(wiel); break;
        }
    }
    canvas.restore();
}

}  // namespace Celledi
