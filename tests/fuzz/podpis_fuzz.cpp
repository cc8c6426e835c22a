// The installer's signature file: any bytes as the detached signature of a
// fixed package, checked against the installation's trust anchor.

#include "tables/prostredie.h"
#include "tests/fuzz/podpora.h"
#include "update/podpis.h"

namespace {
QString balik;
QString kotva;
} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    using namespace fumora;
    fuzz::priprav(true);
    const QByteArray b("balík novej verzie");
    balik = fuzz::zapis_vstup(QStringLiteral("settings\\fuzz.deb"),
                              reinterpret_cast<const uint8_t *>(b.constData()), size_t(b.size()));
    kotva = fuzz::prostredie().subor(QStringLiteral("settings\\dovera_aktualizacii.pem"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace fumora;
    const QString podpis = fuzz::zapis_vstup(QStringLiteral("settings\\fuzz.deb.p7s"), data, size);
    // Nothing the fuzzer writes is signed by the anchor's publisher.
    const VysledokPodpisu v = over_podpis(balik, podpis, kotva, QStringLiteral(FUMORA_VYDAVATEL));
    if (v.platny)
        __builtin_trap();
    fuzz::dokonci();
    return 0;
}
