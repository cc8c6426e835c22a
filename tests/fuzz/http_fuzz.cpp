// The HTTP body handling of the downloads over a fake reply: the input is a
// status, an announced length (or none), an error at the end (or none), a
// cap and the body in parts. Whatever the server does, a success holds no
// more than the cap and, with a length announced, exactly that length.

#include "tests/fuzz/podpora.h"
#include "update/stahovac.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

#include <cstring>
#include <memory>

namespace {

// A length of -1 means that none is announced; 0 is a real announced length.
struct Scenar
{
    int stav = 200;
    qint64 ohlasena = -1;
    bool chybaNaKonci = false;
    qint64 najviac = 0;
    QList<QByteArray> kusy;
};

// Bytes 0 and 1 give the status, 2 the flags, 3 to 5 the length, 6 and 7 the cap, and the body
// starts at 8.
Scenar scenar(const uint8_t *data, size_t size)
{
    Scenar s;
    // Reading past the end gives 0, so short inputs work too: an empty one is status 100, no
    // length, a cap of 1 and one empty part.
    auto bajt = [&](size_t i) -> uint8_t {
        return i < size ? data[i] : 0;
    };
    // Stays within 100 to 599: the bytes 0x64 0x00 are 100 and give status 200.
    s.stav = 100 + (bajt(0) | (bajt(1) << 8)) % 500;
    // The mask on the top byte limits the length to 23 bits, 8388607 at most, and it can't turn
    // negative.
    if (bajt(2) & 1)
        s.ohlasena = bajt(3) | (bajt(4) << 8) | (qint64(bajt(5) & 0x7f) << 16);
    s.chybaNaKonci = bajt(2) & 2;
    // From 1 to 65536, so the cap is never 0.
    s.najviac = 1 + (bajt(6) | (bajt(7) << 8));
    QByteArray kus;
    for (size_t i = 8; i < size; ++i) {
        // 0xFF ends a part.
        if (data[i] == 0xFF) {
            s.kusy << kus;
            kus.clear();
        } else {
            kus += char(data[i]);
        }
    }
    // The last part needs no 0xFF after it and is added even when empty, so there is always at
    // least one part.
    s.kusy << kus;
    return s;
}

// A reply that plays the scenario through the event loop, as a socket would.
class FalosnaOdpoved : public QNetworkReply
{
public:
    // The start waits for the event loop, so the caller can connect to the signals first. With
    // this as the timer's context, a deleted reply is not called any more. Unbuffered leaves m_buf
    // as the place where unread data waits.
    FalosnaOdpoved(const QNetworkRequest &r, Scenar s, QObject *rodic)
        : QNetworkReply(rodic)
        , m_s(std::move(s))
    {
        setRequest(r);
        setUrl(r.url());
        setOperation(QNetworkAccessManager::GetOperation);
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
        QTimer::singleShot(0, this, [this] { zaciatok(); });
    }
    // The flag is set before the signals go out, so a slot that calls abort() again does nothing
    // and finished() is not sent twice.
    void abort() override
    {
        if (m_koniec)
            return;
        m_koniec = true;
        setError(OperationCanceledError, QStringLiteral("Operation canceled"));
        emit errorOccurred(OperationCanceledError);
        setFinished(true);
        emit finished();
    }
    qint64 bytesAvailable() const override
    {
        return m_buf.size() + QNetworkReply::bytesAvailable();
    }
    bool isSequential() const override { return true; }

protected:
    // With nothing buffered it returns 0, no data for now, and not -1, which would mean the end or
    // an error.
    qint64 readData(char *data, qint64 maxlen) override
    {
        const qint64 n = std::min<qint64>(maxlen, m_buf.size());
        if (n <= 0)
            return 0;
        std::memcpy(data, m_buf.constData(), size_t(n));
        m_buf.remove(0, n);
        return n;
    }

private:
    void zaciatok()
    {
        setAttribute(QNetworkRequest::HttpStatusCodeAttribute, m_s.stav);
        setAttribute(QNetworkRequest::HttpReasonPhraseAttribute, QByteArray("X"));
        if (m_s.ohlasena >= 0)
            setHeader(QNetworkRequest::ContentLengthHeader, m_s.ohlasena);
        emit metaDataChanged();
        dalsi(0);
    }
    // Each part comes in its own turn of the event loop, so the reader sees the body grow. If a
    // slot aborts during readyRead(), the turn already planned finds m_koniec set and stops.
    void dalsi(int i)
    {
        if (m_koniec)
            return;
        if (i < m_s.kusy.size()) {
            m_buf += m_s.kusy.at(i);
            emit readyRead();
            QTimer::singleShot(0, this, [this, i] { dalsi(i + 1); });
            return;
        }
        m_koniec = true;
        // An error at the end takes precedence over one from the status, and either is set before
        // finished(), where the receiver can look at it.
        if (m_s.chybaNaKonci) {
            setError(RemoteHostClosedError, QStringLiteral("closed"));
            emit errorOccurred(RemoteHostClosedError);
        } else if (m_s.stav >= 400) {
            setError(ContentNotFoundError, QStringLiteral("error"));
            emit errorOccurred(ContentNotFoundError);
        }
        setFinished(true);
        emit finished();
    }

    Scenar m_s;
    QByteArray m_buf;
    bool m_koniec = false;
};

class FalosnaSiet : public QNetworkAccessManager
{
public:
    // Set before each download; createRequest() copies it into the reply.
    Scenar scenar;

protected:
    QNetworkReply *createRequest(Operation, const QNetworkRequest &r, QIODevice *) override
    {
        return new FalosnaOdpoved(r, scenar, this);
    }
};

// Not the owner: the downloader receives the object, and this pointer only serves to change the
// scenario between inputs.
FalosnaSiet *siet = nullptr;
fumora::Stahovac *stahovac = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fumora::fuzz::priprav();
    auto s = std::make_unique<FalosnaSiet>();
    siet = s.get();
    stahovac = new fumora::Stahovac(std::move(s));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    siet->scenar = scenar(data, size);
    const Scenar &s = siet->scenar;
    const fumora::Stahovac::Odpoved o =
        stahovac->stiahni(QUrl(QStringLiteral("http://127.0.0.1/pr_v.xcv")), 5000, 0, s.najviac);
    // A success also needs a 2xx status and no error at the end. With 5 bytes announced and 3
    // delivered, for example, ok must be false.
    if (o.ok && (o.telo.size() > s.najviac || (s.ohlasena >= 0 && o.telo.size() != s.ohlasena) ||
                 s.stav < 200 || s.stav > 299 || s.chybaNaKonci))
        __builtin_trap();
    // A failure has to carry a message.
    if (!o.ok && o.chyba.isEmpty())
        __builtin_trap();
    fumora::fuzz::dokonci();
    return 0;
}
