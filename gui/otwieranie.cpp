#include "gui/otwieranie.h"

#include "gui/komunikat.h"

#include <QApplication>
#include <QMainWindow>
#include <QPointer>
#include <QProcess>
#include <QUrl>
#include <QWidget>

#include <memory>
#include <optional>

namespace {

QString& Program()
{
    static QString program;
    return program;
}

int& WToku()
{
    static int ile = 0;
    return ile;
}

// xdg-open's status when it found no program for the address
constexpr int kBrakProgramu = 3;

TNieOtwarto Przyczyna(int kod, QProcess::ExitStatus stan)
{
    return stan == QProcess::NormalExit && kod == kBrakProgramu ? TNieOtwarto::BrakProgramu : TNieOtwarto::BladProgramu;
}

bool NaEkranie(const QWidget* w) { return w && w->window()->isVisible(); }

// A window of the program the user sees: the one in use, else a main window
// (the user may have gone on to the program the opener did start); null
// when none is on the screen.
QWidget* OknoWidoczne()
{
    for (QWidget* w : {QApplication::activeWindow(), QApplication::activeModalWidget()})
        if (NaEkranie(w))
            return w->window();
    QWidget* inne = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible() || (w->windowType() != Qt::Window && w->windowType() != Qt::Dialog))
            continue;
        if (qobject_cast<QMainWindow*>(w))
            return w;
        if (!inne)
            inne = w;
    }
    return inne;
}

}  // namespace

void UstawProgramOtwierajacy(const QString& program) { Program() = program; }

QString ProgramOtwierajacy() { return Program().isEmpty() ? QStringLiteral("xdg-open") : Program(); }

int OtwieraniaWToku() { return WToku(); }

void OtworzProgramemSystemu(const QUrl& adres, QObject* kontekst, std::function<void(TNieOtwarto)> gdyNie)
{
    // No parent: a program still open when the planner quits (the opener
    // may wait for it) is not ended with it.
    auto* proces = new QProcess;
    proces->setProgram(ProgramOtwierajacy());
    proces->setArguments({adres.toString(QUrl::FullyEncoded)});
    proces->setStandardInputFile(QProcess::nullDevice());
    // what the opener says goes where it went before, to the program's stderr
    proces->setProcessChannelMode(QProcess::ForwardedChannels);
    QPointer<QObject> okno(kontekst);
    auto zgloszone = std::make_shared<bool>(false);
    const auto koniec = [proces, okno, zgloszone, gdyNie = std::move(gdyNie)](std::optional<TNieOtwarto> porazka) {
        if (*zgloszone)
            return;
        *zgloszone = true;
        proces->deleteLater();
        if (porazka && okno && gdyNie)
            gdyNie(*porazka);
        --WToku();
    };
    QObject::connect(proces, &QProcess::finished, proces, [koniec](int kod, QProcess::ExitStatus stan) {
        koniec(stan == QProcess::NormalExit && kod == 0 ? std::nullopt : std::optional(Przyczyna(kod, stan)));
    });
    QObject::connect(proces, &QProcess::errorOccurred, proces, [koniec](QProcess::ProcessError blad) {
        // a crash or a lost pipe is followed by finished(); a program that
        // never started is not
        if (blad == QProcess::FailedToStart)
            koniec(TNieOtwarto::BrakProgramu);
    });
    ++WToku();
    proces->start();
}

void OstrzezenieOtwierania(QWidget* okno, const QString& tekst)
{
    Ostrzezenie(NaEkranie(okno) ? okno : OknoWidoczne(), okno ? okno->windowTitle() : QString(), tekst);
}

void OtworzStrone(QWidget* okno, const QString& adres)
{
    QPointer<QWidget> nad(okno);
    OtworzProgramemSystemu(QUrl(adres), okno, [nad, adres](TNieOtwarto p) {
        OstrzezenieOtwierania(nad, p == TNieOtwarto::BrakProgramu
                                       ? QStringLiteral("Nie udało się otworzyć strony „%1”: nie ma programu, który "
                                                        "otwiera strony internetowe.")
                                             .arg(adres)
                                       : QStringLiteral("Nie udało się otworzyć strony „%1”: program, który otwiera "
                                                        "strony internetowe, zgłosił błąd.")
                                             .arg(adres));
    });
}
