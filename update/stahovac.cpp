/*
 * Performs a blocking-style GET on top of Qt's asynchronous network classes. stiahni sends the
 * request, runs a local event loop until the reply finishes, and turns the outcome into either a
 * body or an error text for the user. Since events keep running meanwhile, the caller can be
 * entered again during a transfer and has to guard against that itself.
 */
#include "update/stahovac.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace fumora {

namespace {

// deleteLater leaves the deletion to the event loop, as Qt asks for replies, instead of destroying
// one that may still have events under way.
struct NeskorZmaz
{
    void operator()(QNetworkReply *r) const { r->deleteLater(); }
};

QString sekundy(int ms)
{
    // Whole seconds get no decimals, others one, with a decimal comma: 15000 gives "15" and 1500
    // gives "1,5".
    return QString::number(ms / 1000.0, 'f', ms % 1000 == 0 ? 0 : 1)
        .replace(QLatin1Char('.'), QLatin1Char(','));
}

} // namespace

Stahovac::Stahovac()
    : m_siet(std::make_unique<QNetworkAccessManager>())
{}

Stahovac::~Stahovac() = default;

Stahovac::Odpoved Stahovac::stiahni(const QUrl &adresa, int cakanieMs, int celkomMs,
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
    // This limit counts silence, not total time: it starts again whenever bytes move, so a slow
    // but steady transfer passes it.
    poziadavka.setTransferTimeout(cakanieMs);

    std::unique_ptr<QNetworkReply, NeskorZmaz> odpoved(m_siet->get(poziadavka));
    QNetworkReply *r = odpoved.get();
    if (priebeh)
        QObject::connect(r, &QNetworkReply::downloadProgress, r, priebeh);

    QEventLoop slucka;
    QObject::connect(r, &QNetworkReply::finished, &slucka, &QEventLoop::quit);
    bool vyprsalo = false;
    // Declared after vyprsalo and therefore destroyed before it, so the timeout can't write to a
    // variable that is gone.
    QTimer celkovo;
    if (celkomMs > 0) {
        celkovo.setSingleShot(true);
        QObject::connect(&celkovo, &QTimer::timeout, r, [r, &vyprsalo] {
            vyprsalo = true;
            // abort makes the reply emit finished, which in turn ends slucka.
            r->abort();
        });
        celkovo.start(celkomMs);
    }
    // A reply that has already finished will not emit the signal again, and exec would then wait
    // for nothing.
    if (!r->isFinished())
        slucka.exec();
    bool prerusene = false;
    if (!r->isFinished()) {
        // The application is ending and left every event loop.
        prerusene = true;
        r->abort();
    }

    const int stav = r->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QString dovodStavu = r->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
    switch (r->error()) {
    case QNetworkReply::NoError:
        // A status of 0 means that the reply carries no HTTP status, so only a real one outside
        // 200 to 299 is refused here.
        if (stav != 0 && (stav < 200 || stav > 299)) {
            o.chyba = QStringLiteral("Server odpovedal %1 %2 (%3).")
                          .arg(stav)
                          .arg(dovodStavu, adresa.toString());
            return o;
        }
        o.ok = true;
        o.telo = r->readAll();
        return o;
    case QNetworkReply::OperationCanceledError:
    case QNetworkReply::TimeoutError:
        // An abort and the transfer timeout can arrive as the same error code, so the two flags
        // tell the cases apart; with neither set, it was the silence limit cakanieMs.
        if (prerusene)
            o.chyba = QStringLiteral("Prenos z >%1< bol prerušený.").arg(adresa.toString());
        else if (vyprsalo)
            o.chyba = QStringLiteral("Prenos z >%1< nebol dokončený do %2 s.")
                          .arg(adresa.toString(), sekundy(celkomMs));
        else
            o.chyba = QStringLiteral("Server >%1< neodpovedal do %2 s.")
                          .arg(adresa.toString(), sekundy(cakanieMs));
        return o;
    default:
        // With a status the server did answer, and its code and reason say more than Qt's text,
        // which serves for failures such as a refused connection.
        if (stav != 0)
            o.chyba = QStringLiteral("Server odpovedal %1 %2 (%3).")
                          .arg(stav)
                          .arg(dovodStavu, adresa.toString());
        else
            o.chyba = r->errorString();
        return o;
    }
}

} // namespace fumora
