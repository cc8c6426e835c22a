#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

class QNetworkAccessManager;

namespace fumora {

// HTTP GET for the updates: one network manager, the request headers the
// update server is asked with, time-outs, and a wait that keeps the window's
// events running (a local event loop), so the window stays responsive while a
// transfer runs.
class Stahovac
{
public:
    Stahovac();
    // Over another network manager (a test's or a fuzzer's fake replies).
    explicit Stahovac(std::unique_ptr<QNetworkAccessManager> siet);
    ~Stahovac();
    Stahovac(const Stahovac &) = delete;
    Stahovac &operator=(const Stahovac &) = delete;

    struct Odpoved
    {
        bool ok = false;
        QByteArray telo;
        QString chyba; // why it failed, for the user
    };

    // cakanieMs: the longest wait for the next bytes (also for the first);
    // celkomMs: for the whole transfer, 0 for no limit. najviac: the most
    // bytes of body taken; a server that announces or sends more is cut off
    // and the cap reported. priebeh(received, total) while the body arrives;
    // total is -1 when the server does not say. A body that ends before the
    // size the server announced is a broken-off transfer, never a success.
    Odpoved stiahni(const QUrl &adresa, int cakanieMs, int celkomMs, qint64 najviac,
                    const std::function<void(qint64, qint64)> &priebeh = {});

private:
    std::unique_ptr<QNetworkAccessManager> m_siet;
};

} // namespace fumora
