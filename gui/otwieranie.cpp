#include "gui/otwieranie.h"

#include "gui/komunikat.h"

#include <QPointer>
#include <QProcess>
#include <QUrl>
#include <QWidget>

#include <memory>

namespace {

QString& Program()
{
    static QString program;
    return program;
}

}  // namespace

void UstawProgramOtwierajacy(const QString& program) { Program() = program; }

QString ProgramOtwierajacy() { return Program().isEmpty() ? QStringLiteral("xdg-open") : Program(); }

void OtworzProgramemSystemu(const QUrl& adres, QObject* kontekst, std::function<void()> gdyNie)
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
    const auto koniec = [proces, okno, zgloszone, gdyNie = std::move(gdyNie)](bool udane) {
        if (*zgloszone)
            return;
        *zgloszone = true;
        proces->deleteLater();
        if (!udane && okno && gdyNie)
            gdyNie();
    };
    QObject::connect(proces, &QProcess::finished, proces, [koniec](int kod, QProcess::ExitStatus stan) {
        koniec(stan == QProcess::NormalExit && kod == 0);
    });
    QObject::connect(proces, &QProcess::errorOccurred, proces, [koniec](QProcess::ProcessError blad) {
        // a crash or a lost pipe is followed by finished(); a program that
        // never started is not
        if (blad == QProcess::FailedToStart)
            koniec(false);
    });
    proces->start();
}

void OtworzStrone(QWidget* okno, const QString& adres)
{
    QPointer<QWidget> nad(okno);
    OtworzProgramemSystemu(QUrl(adres), okno, [nad, adres] {
        Ostrzezenie(nad, nad ? nad->windowTitle() : QString(),
                    QStringLiteral("Nie udało się otworzyć strony „%1”: nie ma programu, który otwiera strony "
                                   "internetowe.")
                        .arg(adres));
    });
}
