/*
 * Decides whether a downloaded installer may be accepted, by way of OpenSSL's CMS functions.
 * over_podpis loads the anchor certificates into a store, reads the signature as DER or PEM,
 * verifies it against the installer's bytes, and then checks name and key usage for each signer.
 * The order matters: the signers can be asked for only after a successful CMS_verify. Refusals
 * leave through zamietnute, which pairs a reason for the user with a detail for the log.
 */
#include "update/podpis.h"

#include <QFile>

// pem.h first: cms.h declares its PEM readers only after it.
#include <openssl/pem.h>

#include <openssl/bio.h>
#include <openssl/cms.h>
#include <openssl/err.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <memory>

namespace fumora {

namespace {

// The freeing function is part of the type, so the pointers carry no extra state. unique_ptr calls
// it only for a non-null pointer, on whichever return path the scope is left.
template <auto Uvolni>
struct Uvolnovac
{
    template <class T>
    void operator()(T *p) const
    {
        Uvolni(p);
    }
};
using Bio = std::unique_ptr<BIO, Uvolnovac<BIO_free_all>>;
using Cms = std::unique_ptr<CMS_ContentInfo, Uvolnovac<CMS_ContentInfo_free>>;
using Certifikat = std::unique_ptr<X509, Uvolnovac<X509_free>>;
using Sklad = std::unique_ptr<X509_STORE, Uvolnovac<X509_STORE_free>>;

// What OpenSSL queued up about the last failure, and an empty queue after.
QString chyby_openssl()
{
    // ERR_get_error removes the oldest entry and returns 0 once the queue is empty, so the
    // messages are joined oldest first.
    QString t;
    while (const unsigned long e = ERR_get_error()) {
        char riadok[256];
        ERR_error_string_n(e, riadok, sizeof riadok);
        if (!t.isEmpty())
            t += QStringLiteral("; ");
        t += QString::fromLatin1(riadok);
    }
    return t;
}

Bio citaj_subor(const QString &subor)
{
    return Bio(BIO_new_file(QFile::encodeName(subor).constData(), "rb"));
}

QString bezne_meno(X509 *certifikat)
{
    const X509_NAME *meno = X509_get_subject_name(certifikat);
    // The search starts after the given index, so -1 means from the first entry, and passing i
    // below looks for a second match.
    const int i = X509_NAME_get_index_by_NID(meno, NID_commonName, -1);
    if (i < 0)
        return {};
    // A second common name makes the identity ambiguous.
    if (X509_NAME_get_index_by_NID(meno, NID_commonName, i) >= 0)
        return {};
    const ASN1_STRING *data = X509_NAME_ENTRY_get_data(X509_NAME_get_entry(meno, i));
    unsigned char *utf8 = nullptr;
    // OpenSSL allocates utf8 and returns its length in bytes, negative on failure. The buffer
    // belongs to this function and is freed after the copy into t; data still belongs to the
    // certificate.
    const int dlzka = ASN1_STRING_to_UTF8(&utf8, data);
    if (dlzka < 0)
        return {};
    const QString t = QString::fromUtf8(reinterpret_cast<const char *>(utf8), dlzka);
    OPENSSL_free(utf8);
    return t;
}

bool na_podpisovanie_kodu(X509 *certifikat)
{
    // The flag must be tested first: without the extension X509_get_extended_key_usage returns all
    // bits set, and the second test alone would accept such a certificate.
    return (X509_get_extension_flags(certifikat) & EXFLAG_XKUSAGE) &&
           (X509_get_extended_key_usage(certifikat) & XKU_CODE_SIGN);
}

VysledokPodpisu zamietnute(const QString &dovod, const QString &detaily = {})
{
    // An empty detaily stands for "ask OpenSSL", which also drains its queue.
    return {false, dovod, detaily.isEmpty() ? chyby_openssl() : detaily};
}

} // namespace

VysledokPodpisu over_podpis(const QString &subor, const QString &podpis, const QString &kotva,
                            const QString &vydavatel)
{
    // Errors left in this thread's queue by earlier OpenSSL calls would otherwise turn up in
    // detaily.
    ERR_clear_error();

    Sklad sklad(X509_STORE_new());
    {
        Bio b = citaj_subor(kotva);
        int pocet = 0;
        while (b) {
            Certifikat c(PEM_read_bio_X509(b.get(), nullptr, nullptr, nullptr));
            if (!c)
                break;
            // The store takes its own reference, so c can release its one at the end of each
            // round.
            if (X509_STORE_add_cert(sklad.get(), c.get()) == 1)
                ++pocet;
        }
        ERR_clear_error(); // the end of the file reads as an error
        if (pocet == 0)
            return zamietnute(QStringLiteral("Program nemá certifikát, ktorým by overil vydavateľa "
                                             "(súbor >%1< chýba alebo je poškodený).")
                                  .arg(kotva),
                              QStringLiteral("trust anchor missing"));
    }
    // The purpose is checked below (code signing), not as for e-mail.
    X509_STORE_set_purpose(sklad.get(), X509_PURPOSE_ANY);

    Cms cms;
    {
        Bio b = citaj_subor(podpis);
        if (!b)
            return zamietnute(QStringLiteral("Inštalátor nie je podpísaný."),
                              QStringLiteral("no signature file"));
        cms.reset(d2i_CMS_bio(b.get(), nullptr));
        if (!cms) {
            // The DER attempt has already consumed bytes from b, so the PEM attempt opens the file
            // anew.
            Bio pem = citaj_subor(podpis);
            cms.reset(PEM_read_bio_CMS(pem.get(), nullptr, nullptr, nullptr));
        }
    }
    if (!cms || OBJ_obj2nid(CMS_get0_type(cms.get())) != NID_pkcs7_signed)
        return zamietnute(QStringLiteral("Podpis inštalátora je poškodený."));
    // An attached signature would vouch for its own copy, not for this file.
    if (CMS_is_detached(cms.get()) != 1)
        return zamietnute(QStringLiteral("Podpis inštalátora nie je oddelený podpis súboru."),
                          QStringLiteral("signature not detached"));

    Bio obsah = citaj_subor(subor);
    if (!obsah)
        return zamietnute(QStringLiteral("Inštalátor sa nedá čítať."));
    // The content comes from obsah because a detached signature holds none. This call covers both
    // the digest and the chain to the store.
    if (CMS_verify(cms.get(), nullptr, sklad.get(), obsah.get(), nullptr, CMS_BINARY) != 1)
        return zamietnute(QStringLiteral("Podpis nesedí s inštalátorom (súbor bol zmenený) alebo "
                                         "nepochádza od dôveryhodného vydavateľa."));

    STACK_OF(X509) *podpisujuci = CMS_get0_signers(cms.get());
    const int pocet = podpisujuci ? sk_X509_num(podpisujuci) : 0;
    VysledokPodpisu v{pocet > 0, {}, {}};
    for (int i = 0; v.platny && i < pocet; ++i) {
        X509 *c = sk_X509_value(podpisujuci, i);
        const QString meno = bezne_meno(c);
        if (meno != vydavatel)
            v = zamietnute(QStringLiteral("Inštalátor podpísal >%1<, nie vydavateľ programu >%2<.")
                               .arg(meno, vydavatel),
                           QStringLiteral("signer CN mismatch"));
        else if (!na_podpisovanie_kodu(c))
            v = zamietnute(QStringLiteral("Certifikát vydavateľa nie je určený na podpisovanie "
                                          "programov."),
                           QStringLiteral("no codeSigning extended key usage"));
    }
    // Frees only the list; the certificates in it belong to cms, so the loop must be done with
    // them while cms lives.
    sk_X509_free(podpisujuci);
    if (pocet == 0)
        return zamietnute(QStringLiteral("Podpis inštalátora nemá podpisovateľa."));
    return v;
}

} // namespace fumora
