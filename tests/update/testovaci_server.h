#pragma once

// A small HTTP/1.1 server on 127.0.0.1 for the update tests: answers GET
// requests from a table of paths, records every request, can stay silent,
// and serves over TLS when given a certificate.

#include <QHash>
#include <QList>
#include <QPointer>
#include <QSslServer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <memory>

namespace fumora::test {

class TestovaciServer
{
public:
    struct Odpoved
    {
        int stav = 200;
        QByteArray telo;
        bool mlci = false;     // accepts the connection and never answers
        int kusov = 1;         // the body in this many parts ...
        int odstupMs = 5;      // ... this far apart
        bool bezKonca = false; // no length, and bytes for as long as the client reads
        qint64 ohlasena = -1;  // a Content-Length other than the body's
    };
    struct Poziadavka
    {
        QByteArray metoda;
        QByteArray cesta;                       // with the query
        QHash<QByteArray, QByteArray> hlavicky; // names in lower case
    };

    // With a configuration: HTTPS.
    explicit TestovaciServer(const QSslConfiguration *tls = nullptr)
    {
        if (tls) {
            auto *s = new QSslServer;
            s->setSslConfiguration(*tls);
            m_server.reset(s);
        } else {
            m_server = std::make_unique<QTcpServer>();
        }
        QObject::connect(m_server.get(), &QTcpServer::pendingConnectionAvailable, m_server.get(),
                         [this] {
                             while (QTcpSocket *s = m_server->nextPendingConnection())
                                 prijmi(s);
                         });
        m_server->listen(QHostAddress::LocalHost, 0);
    }

    QString adresa() const
    {
        return QStringLiteral("%1://127.0.0.1:%2/")
            .arg(dynamic_cast<QSslServer *>(m_server.get()) ? QStringLiteral("https")
                                                            : QStringLiteral("http"))
            .arg(m_server->serverPort());
    }

    // Path without the query; unknown paths get 404.
    void nastav(const QByteArray &cesta, const Odpoved &o) { m_odpovede.insert(cesta, o); }
    void nastav(const QByteArray &cesta, const QByteArray &telo)
    {
        nastav(cesta, Odpoved{200, telo, false, 1, 5});
    }

    QList<Poziadavka> poziadavky;
    // Requests of one path (without the query).
    int pocet(const QByteArray &cesta) const
    {
        int n = 0;
        for (const Poziadavka &p : poziadavky)
            n += p.cesta.split('?').first() == cesta;
        return n;
    }

private:
    void prijmi(QTcpSocket *s)
    {
        s->setParent(m_server.get());
        auto prijate = std::make_shared<QByteArray>();
        const auto citaj = [this, s, prijate] {
            *prijate += s->readAll();
            const qsizetype koniec = prijate->indexOf("\r\n\r\n");
            if (koniec < 0)
                return;
            const QList<QByteArray> riadky = prijate->left(koniec).split('\n');
            prijate->clear();
            Poziadavka p;
            const QList<QByteArray> prvy = riadky.first().trimmed().split(' ');
            p.metoda = prvy.value(0);
            p.cesta = prvy.value(1);
            for (qsizetype i = 1; i < riadky.size(); ++i) {
                const qsizetype d = riadky.at(i).indexOf(':');
                if (d > 0)
                    p.hlavicky.insert(riadky.at(i).left(d).trimmed().toLower(),
                                      riadky.at(i).mid(d + 1).trimmed());
            }
            poziadavky << p;
            const Odpoved o =
                m_odpovede.value(p.cesta.split('?').first(), Odpoved{404, "nie je", false, 1, 5});
            if (o.mlci)
                return;
            const QByteArray dovod = o.stav == 200 ? "OK" : o.stav == 404 ? "Not Found" : "Error";
            if (o.bezKonca) {
                s->write("HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\n"
                         "Connection: close\r\n\r\n");
                const QByteArray kus(64 * 1024, 'v');
                QObject::connect(s, &QTcpSocket::bytesWritten, s, [s, kus] {
                    if (s->bytesToWrite() < 4 * kus.size())
                        s->write(kus);
                });
                s->write(kus);
                return;
            }
            const qint64 dlzka = o.ohlasena >= 0 ? o.ohlasena : o.telo.size();
            s->write("HTTP/1.1 " + QByteArray::number(o.stav) + ' ' + dovod +
                     "\r\nContent-Length: " + QByteArray::number(dlzka) +
                     "\r\nContent-Type: application/octet-stream\r\nConnection: close\r\n\r\n");
            posli(s, o.telo, std::max(1, o.kusov), o.odstupMs);
        };
        QObject::connect(s, &QTcpSocket::readyRead, s, citaj);
        // A TLS server hands over the socket after the handshake, when the
        // request may be waiting already.
        if (s->bytesAvailable() > 0)
            citaj();
    }

    static void posli(QTcpSocket *s, const QByteArray &telo, int kusov, int odstupMs)
    {
        const qsizetype kus = (telo.size() + kusov - 1) / std::max(1, kusov);
        if (telo.size() <= kus || kusov <= 1) {
            s->write(telo);
            s->disconnectFromHost();
            return;
        }
        s->write(telo.left(kus));
        QPointer<QTcpSocket> ziva(s);
        const QByteArray zvysok = telo.mid(kus);
        QTimer::singleShot(odstupMs, s, [ziva, zvysok, kusov, odstupMs] {
            if (ziva)
                posli(ziva, zvysok, kusov - 1, odstupMs);
        });
    }

    std::unique_ptr<QTcpServer> m_server;
    QHash<QByteArray, Odpoved> m_odpovede;
};

} // namespace fumora::test
