/*
 * Runs one HTTP GET to its end and hands back either the whole body or a Slovak sentence saying
 * why there is none. The reply's signals fill local variables of stiahni while a local event loop
 * waits; the signal handlers note a reason in a flag before they abort, and the code after the
 * loop turns flags, HTTP status and Qt error into the result. The flags have to be read before
 * Qt's error, because different causes end in the same cancelled reply. Since other events run
 * during the wait, callers must guard themselves against being entered again.
 */
#include "update/stahovac.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace fumora {

namespace {

// Deletes the reply through the event loop, as Qt asks for replies, so that it is not destroyed
// while one of its own signals may still be on the stack.
struct NeskorZmaz
{
    void operator()(QNetworkReply *r) const { r->deleteLater(); }
};

// Whole seconds get no decimal and others get one, with a decimal comma: 3000 gives "3" and 1500
// gives "1,5".
QString sekundy(int ms)
{
    return QString::number(ms / 1000.0, 'f', ms % 1000 == 0 ? 0 : 1)
        .replace(QLatin1Char('.'), QLatin1Char(','));
}

// What went wrong with the connection, in the user's words (Qt's own texts
// are English).
QString dovod_siete(QNetworkReply::NetworkError chyba, const QUrl &adresa)
{
    // An address without a host is named in full, so the message does not show empty brackets.
    const QString server = adresa.host().isEmpty() ? adresa.toString() : adresa.host();
    switch (chyba) {
    case QNetworkReply::ConnectionRefusedError:
        return QStringLiteral("Server >%1< odmietol spojenie (služba nebeží alebo ju blokuje "
                              "firewall).")
            .arg(server);
    case QNetworkReply::RemoteHostClosedError:
        return QStringLiteral("Server >%1< ukončil spojenie skôr, ako odpovedal.").arg(server);
    case QNetworkReply::HostNotFoundError:
        return QStringLiteral("Server >%1< sa nenašiel. Skontrolujte pripojenie na internet.")
            .arg(server);
    case QNetworkReply::SslHandshakeFailedError:
        return QStringLiteral("Zabezpečené spojenie so serverom >%1< sa nepodarilo overiť.")
            .arg(server);
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
        return QStringLiteral("Sieť nie je dostupná. Skontrolujte pripojenie na internet.");
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
    case QNetworkReply::ProxyAuthenticationRequiredError:
        return QStringLiteral("Spojenie cez proxy server zlyhalo.");
    // The whole address is shown here instead of the host, since the mistake may lie in its
    // scheme.
    case QNetworkReply::ProtocolUnknownError:
    case QNetworkReply::ProtocolInvalidOperationError:
        return QStringLiteral("Adresa >%1< nie je platná adresa servera (http alebo https).")
            .arg(adresa.toString());
    default:
        return QStringLiteral("Spojenie so serverom >%1< zlyhalo (chyba siete %2).")
            .arg(server)
            .arg(int(chyba));
    }
}

} // namespace

Stahovac::Stahovac()
    : m_siet(std::make_unique<QNetworkAccessManager>())
{}

// Takes ownership of the manager. It must not be null, as stiahni uses it unchecked.
Stahovac::Stahovac(std::unique_ptr<QNetworkAccessManager> siet)
    : m_siet(std::move(siet))
{}

// Defined here because the header only forward-declares QNetworkAccessManager, and unique_ptr
// needs the complete type to delete it.
Stahovac::~Stahovac() = default;

// On failure ok stays false, telo stays empty and chyba holds the reason; the body is moved into
// the result at the very end, so a partial one is not handed out.
Stahovac::Odpoved Stahovac::stiahni(const QUrl &adresa, int cakanieMs, int celkomMs, qint64 najviac,
                                    const std::function<void(qint64, qint64)> &priebeh)
{
    Odpoved o;
    if (!adresa.isValid() ||
        (adresa.scheme() != QLatin1String("http") && adresa.scheme() != QLatin1String("https"))) {
        o.chyba = QStringLiteral("Adresa >%1< nie je platná adresa servera (http alebo https).")
                      .arg(adresa.toString());
        return o;
    }

    QNetworkRequest poziadavka(adresa);
    poziadavka.setRawHeader("Accept",
                            "text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8");
    poziadavka.setRawHeader("User-Agent", "Mozilla/3.0 (compatible; Indy Library)");
    poziadavka.setRawHeader("Cache-Control", "no-cache");
    poziadavka.setRawHeader("Pragma", "no-cache");
    poziadavka.setRawHeader("Connection", "close");
    // "Connection: close" belongs to HTTP/1.1; HTTP/2 forbids it.
    poziadavka.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    poziadavka.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                            QNetworkRequest::AlwaysNetwork);
    // This limit starts anew whenever bytes move, so a slow but steady server can outlast it;
    // celkomMs bounds the transfer as a whole.
    poziadavka.setTransferTimeout(cakanieMs);

    std::unique_ptr<QNetworkReply, NeskorZmaz> odpoved(m_siet->get(poziadavka));
    QNetworkReply *r = odpoved.get();
    // The body is taken as it comes, so that no more than the cap is held.
    r->setReadBufferSize(64 * 1024);
    bool prilisVela = false;
    QByteArray telo;
    // Reads at most one byte past the cap, which is enough to notice an overrun. With a cap of 100
    // and 90 bytes held, 11 more are read at most, and a size of 101 stops the transfer.
    const auto zober = [r, &telo, &prilisVela, najviac] {
        const qint64 ohlasene = r->header(QNetworkRequest::ContentLengthHeader).toLongLong();
        const qint64 zostava = std::max<qint64>(0, najviac - telo.size()) + 1;
        const QByteArray kus = r->read(std::min(r->bytesAvailable(), zostava));
        telo += kus;
        if (ohlasene > najviac || telo.size() > najviac) {
            prilisVela = true;
            telo.clear();
            r->abort();
        }
    };
    // Stops an announced oversize as soon as the headers arrive, before body is read. A missing
    // length reads as 0 and passes, which leaves the check to zober.
    QObject::connect(r, &QNetworkReply::metaDataChanged, r, [r, &prilisVela, najviac] {
        if (r->header(QNetworkRequest::ContentLengthHeader).toLongLong() > najviac) {
            prilisVela = true;
            r->abort();
        }
    });
    QObject::connect(r, &QNetworkReply::readyRead, r, zober);
    if (priebeh)
        QObject::connect(r, &QNetworkReply::downloadProgress, r, priebeh);

    QEventLoop slucka;
    QObject::connect(r, &QNetworkReply::finished, &slucka, &QEventLoop::quit);
    // Set before the abort, so that the total limit can be told from the wait for the next bytes:
    // both may end as a cancelled reply.
    bool vyprsalo = false;
    QTimer celkovo;
    if (celkomMs > 0) {
        celkovo.setSingleShot(true);
        QObject::connect(&celkovo, &QTimer::timeout, r, [r, &vyprsalo] {
            vyprsalo = true;
            r->abort();
        });
        celkovo.start(celkomMs);
    }
    // A reply that has already finished will not emit finished again, and the loop would then wait
    // without end.
    if (!r->isFinished())
        slucka.exec();
    bool prerusene = false;
    if (!r->isFinished()) {
        // The application is ending and left every event loop.
        prerusene = true;
        r->abort();
    }

    const auto prilisVelka = [&o, &adresa, najviac] {
        o.chyba = QStringLiteral("Odpoveď z >%1< je väčšia ako %2 bajtov; prenos sa zastavil.")
                      .arg(adresa.toString())
                      .arg(najviac);
        return o;
    };
    // Comes before the error switch, because the abort at the cap would otherwise be reported as a
    // time-out.
    if (prilisVela)
        return prilisVelka();
    const int stav = r->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QString dovodStavu = r->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
    // Status 0 means the reply carried no HTTP status; the decision is then left to Qt's error
    // code.
    const bool uspesnyStav = stav == 0 || (stav >= 200 && stav <= 299);
    switch (r->error()) {
    case QNetworkReply::NoError: {
        if (!uspesnyStav) {
            o.chyba = QStringLiteral("Server odpovedal %1 %2 (%3).")
                          .arg(stav)
                          .arg(dovodStavu, adresa.toString());
            return o;
        }
        // Takes what arrived after the last readyRead. The size comparison below would otherwise
        // count too few bytes.
        zober();
        if (prilisVela)
            return prilisVelka();
        // Without an announced length a body cut short cannot be recognised here, so the
        // comparison is skipped.
        bool jeDlzka = false;
        const qint64 ohlasene =
            r->header(QNetworkRequest::ContentLengthHeader).toLongLong(&jeDlzka);
        if (jeDlzka && ohlasene != telo.size()) {
            o.chyba = QStringLiteral("Prenos z >%1< sa prerušil po %2 z %3 bajtov.")
                          .arg(adresa.toString())
                          .arg(telo.size())
                          .arg(ohlasene);
            return o;
        }
        o.ok = true;
        o.telo = std::move(telo);
        return o;
    }
    case QNetworkReply::OperationCanceledError:
    case QNetworkReply::TimeoutError:
        if (prerusene)
            o.chyba = QStringLiteral("Prenos z >%1< bol prerušený.").arg(adresa.toString());
        else if (vyprsalo)
            o.chyba = QStringLiteral("Prenos z >%1< nebol dokončený do %2 s.")
                          .arg(adresa.toString(), sekundy(celkomMs));
        else
            o.chyba = QStringLiteral("Server >%1< neodpovedal do %2 s.")
                          .arg(adresa.toString(), sekundy(cakanieMs));
        return o;
    // With a failing status such as 404 the server's own answer is reported; without a status the
    // connection is to blame.
    default:
        // The server said yes and the connection broke before the end.
        if (stav != 0 && uspesnyStav)
            o.chyba = QStringLiteral("Prenos z >%1< sa prerušil: %2")
                          .arg(adresa.toString(), dovod_siete(r->error(), adresa));
        else if (stav != 0)
            o.chyba = QStringLiteral("Server odpovedal %1 %2 (%3).")
                          .arg(stav)
                          .arg(dovodStavu, adresa.toString());
        else
            o.chyba = dovod_siete(r->error(), adresa);
        return o;
    }
}

} // namespace fumora
