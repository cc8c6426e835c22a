/*
 * Drives the openssl command line to build a small certificate hierarchy in a temporary directory
 * and to sign byte arrays with it. Everything passes between steps as files there: a name such as
 * "ca" stands for ca.pem and ca.key, which later steps find by that name. Authorities must
 * therefore exist before the publishers they certify, and a publisher before it signs. A failing
 * openssl run is recorded as a test failure and not thrown, so callers carry on after it. One
 * instance is shared by the whole test program, and its files live as long as it does.
 */
#pragma once

// Certificates made by the test with the openssl tool: two certification
// authorities (the trusted one and a stranger) and publishers they certify,
// and detached CMS signatures of files.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace fumora::test {

class Certifikaty
{
public:
    // The two authorities come first because each later call reads the .pem and .key of its
    // authority. The publishers then differ from "vydavatel" in one respect at a time, so a
    // refused signature points to one check.
    Certifikaty()
    {
        ca(QStringLiteral("ca"), QStringLiteral("FUMORA Test CA"));
        ca(QStringLiteral("cudzia_ca"), QStringLiteral("Cudzia CA"));
        vydavatel(QStringLiteral("vydavatel"), QStringLiteral("ca"),
                  QStringLiteral(FUMORA_VYDAVATEL), QStringLiteral("codeSigning"));
        // Same authority and purpose as "vydavatel", but another common name.
        vydavatel(QStringLiteral("iny"), QStringLiteral("ca"), QStringLiteral("Iný vydavateľ"),
                  QStringLiteral("codeSigning"));
        // The expected common name and purpose, but issued by the stranger, so only the chain
        // tells it apart.
        vydavatel(QStringLiteral("falosny"), QStringLiteral("cudzia_ca"),
                  QStringLiteral(FUMORA_VYDAVATEL), QStringLiteral("codeSigning"));
        // The right name and authority with a purpose other than code signing.
        vydavatel(QStringLiteral("posta"), QStringLiteral("ca"), QStringLiteral(FUMORA_VYDAVATEL),
                  QStringLiteral("emailProtection"));
        // A TLS server certificate for 127.0.0.1.
        vydavatel(QStringLiteral("server"), QStringLiteral("ca"), QStringLiteral("127.0.0.1"),
                  QStringLiteral("serverAuth"), QStringLiteral("subjectAltName=IP:127.0.0.1"));
    }

    QString subor(const QString &meno) const { return m_dir.filePath(meno); }
    // A file that can't be opened gives an empty array, the same as an empty file.
    QByteArray obsah(const QString &meno) const
    {
        QFile f(subor(meno));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // The detached DER signature of data by a publisher.
    QByteArray podpis(const QByteArray &data, const QString &kto) const
    {
        // Each call reuses data.bin and data.p7s, so calls must not overlap.
        QFile d(subor(QStringLiteral("data.bin")));
        EXPECT_TRUE(d.open(QIODevice::WriteOnly | QIODevice::Truncate));
        d.write(data);
        d.close();
        // -binary keeps openssl from translating line ends, so the signature covers exactly the
        // bytes of data. Without -nodetach the output leaves the content out.
        spusti({QStringLiteral("cms"), QStringLiteral("-sign"), QStringLiteral("-binary"),
                QStringLiteral("-in"), subor(QStringLiteral("data.bin")), QStringLiteral("-signer"),
                subor(kto + QStringLiteral(".pem")), QStringLiteral("-inkey"),
                subor(kto + QStringLiteral(".key")), QStringLiteral("-outform"),
                QStringLiteral("DER"), QStringLiteral("-out"), subor(QStringLiteral("data.p7s"))});
        return obsah(QStringLiteral("data.p7s"));
    }

private:
    // ASSERT_* returns from this function only and needs a void return type, which is why results
    // travel through files and not through a return value. The wait also fails when openssl can't
    // be started.
    void spusti(const QStringList &argumenty) const
    {
        QProcess p;
        p.setWorkingDirectory(m_dir.path());
        p.start(QStringLiteral("openssl"), argumenty);
        ASSERT_TRUE(p.waitForFinished(30'000)) << "openssl did not finish";
        ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    }

    // The part of an "openssl req" command that creates a new P-256 key in meno.key. -nodes leaves
    // the key unencrypted; otherwise openssl would ask for a passphrase.
    QStringList kluc(const QString &meno) const
    {
        return {QStringLiteral("-newkey"),
                QStringLiteral("ec"),
                QStringLiteral("-pkeyopt"),
                QStringLiteral("ec_paramgen_curve:prime256v1"),
                QStringLiteral("-nodes"),
                QStringLiteral("-keyout"),
                subor(meno + QStringLiteral(".key"))};
    }

    // With -x509, req writes a self-signed certificate at once, with no request file between.
    // keyCertSign and CA:TRUE are what let it issue the publishers' certificates.
    void ca(const QString &meno, const QString &cn)
    {
        spusti(
            QStringList{QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-utf8")} +
            kluc(meno) +
            QStringList{QStringLiteral("-out"), subor(meno + QStringLiteral(".pem")),
                        QStringLiteral("-days"), QStringLiteral("30"), QStringLiteral("-subj"),
                        QStringLiteral("/CN=") + cn, QStringLiteral("-addext"),
                        QStringLiteral("basicConstraints=critical,CA:TRUE"),
                        QStringLiteral("-addext"),
                        QStringLiteral("keyUsage=critical,keyCertSign,cRLSign")});
    }

    // Two steps: a request with a fresh key, then a certificate issued from it by the authority.
    // The parameter ca is the authority's file name and hides the method ca here.
    void vydavatel(const QString &meno, const QString &ca, const QString &cn, const QString &eku,
                   const QString &navyse = {})
    {
        // The extensions go through a file because x509 -req takes them from -extfile. An empty
        // navyse merely adds a blank line. Closing the file flushes it before openssl reads it.
        QFile ext(subor(meno + QStringLiteral(".ext")));
        EXPECT_TRUE(ext.open(QIODevice::WriteOnly));
        ext.write("keyUsage=critical,digitalSignature\nextendedKeyUsage=" + eku.toUtf8() + "\n" +
                  navyse.toUtf8() + "\n");
        ext.close();
        spusti(QStringList{QStringLiteral("req"), QStringLiteral("-new"), QStringLiteral("-utf8")} +
               kluc(meno) +
               QStringList{QStringLiteral("-out"), subor(meno + QStringLiteral(".csr")),
                           QStringLiteral("-subj"), QStringLiteral("/CN=") + cn});
        // -CAcreateserial makes the authority's serial number file when it doesn't exist yet, so
        // the first certificate of each authority needs no preparation.
        spusti({QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"),
                subor(meno + QStringLiteral(".csr")), QStringLiteral("-CA"),
                subor(ca + QStringLiteral(".pem")), QStringLiteral("-CAkey"),
                subor(ca + QStringLiteral(".key")), QStringLiteral("-CAcreateserial"),
                QStringLiteral("-days"), QStringLiteral("30"), QStringLiteral("-extfile"),
                subor(meno + QStringLiteral(".ext")), QStringLiteral("-out"),
                subor(meno + QStringLiteral(".pem"))});
    }

    // Deletes the directory, private keys included, when the object is destroyed.
    QTemporaryDir m_dir;
};

// Made once per test program, on first use.
inline Certifikaty &certifikaty()
{
    // Creating keys starts many processes, so the cost is paid once; tests share the files and
    // must not alter them.
    static Certifikaty c;
    return c;
}

} // namespace fumora::test
