#pragma once
// A named pipe with no writer, for tests of readers that must refuse it at
// once. Should the code under test wait for a writer all the same, a watchdog
// opens the pipe for writing after a few seconds and closes it again, so the
// waiting reader sees an empty stream and the test fails on Zwolniona()
// instead of hanging the run.

#include <QByteArray>
#include <QString>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

class TRuraBezPisarza {
public:
    static constexpr std::chrono::seconds kCierpliwosc{5};

    explicit TRuraBezPisarza(const QByteArray& sciezka) : sciezka_(sciezka)
    {
        utworzona_ = ::mkfifo(sciezka_.constData(), 0600) == 0;
    }
    explicit TRuraBezPisarza(const QString& sciezka) : TRuraBezPisarza(sciezka.toUtf8()) {}
    ~TRuraBezPisarza()
    {
        Zatrzymaj();
        ::unlink(sciezka_.constData());
    }
    TRuraBezPisarza(const TRuraBezPisarza&) = delete;
    TRuraBezPisarza& operator=(const TRuraBezPisarza&) = delete;

    bool Utworzona() const { return utworzona_; }
    QString Sciezka() const { return QString::fromUtf8(sciezka_); }

    // Runs `f` under the watchdog.
    template <class F>
    void Uruchom(F&& f)
    {
        {
            std::lock_guard l(m_);
            koniec_ = false;
        }
        straznik_ = std::thread([this] { Pilnuj(); });
        f();
        Zatrzymaj();
    }

    // Whether the watchdog had to open the pipe: the reader waited for a writer.
    bool Zwolniona() const { return zwolniona_; }

private:
    void Pilnuj()
    {
        std::unique_lock l(m_);
        if (cv_.wait_for(l, kCierpliwosc, [this] { return koniec_; }))
            return;
        zwolniona_ = true;
        while (!koniec_) {
            const int fd = ::open(sciezka_.constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0)
                ::close(fd);
            cv_.wait_for(l, std::chrono::milliseconds(10), [this] { return koniec_; });
        }
    }

    void Zatrzymaj()
    {
        {
            std::lock_guard l(m_);
            koniec_ = true;
        }
        cv_.notify_all();
        if (straznik_.joinable())
            straznik_.join();
    }

    QByteArray sciezka_;
    bool utworzona_ = false;
    std::atomic<bool> zwolniona_{false};
    std::mutex m_;
    std::condition_variable cv_;
    bool koniec_ = false;
    std::thread straznik_;
};
