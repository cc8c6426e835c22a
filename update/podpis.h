#pragma once

#include <QString>

namespace fumora {

struct VysledokPodpisu
{
    bool platny = false;
    QString dovod;   // for the user, when not valid
    QString detaily; // OpenSSL's own account, for the error log
};

// Checks the detached CMS signature (DER or PEM) of a file: it must verify
// against the file's bytes, its signer's certificate must chain to a
// certificate of the trust anchor file (PEM, installed with the program),
// allow code signing, and name the expected publisher as its common name.
// Certificates that come with the signature only help to build the chain;
// none of them is trusted by itself.
VysledokPodpisu over_podpis(const QString &subor, const QString &podpis, const QString &kotva,
                            const QString &vydavatel);

} // namespace fumora
