// fumora-cli pdf on a copy of the installation data: wrong calls, a quote
// that does not open, and the bundled sample quotes written as PDFs.

#include "app/cli/prikazy.h"
#include "tests/support/testsupport.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTextStream>

#include <gmock/gmock.h>

namespace fumora {
namespace {

using ::testing::HasSubstr;

struct Beh
{
    int navrat = -1;
    QString vystup;
    QString chyby;
};

class Pdf : public ::testing::Test
{
protected:
    Beh pdf(const QStringList &volby)
    {
        Beh b;
        QTextStream out(&b.vystup);
        QTextStream err(&b.chyby);
        b.navrat = cli::spusti(
            QStringList{QStringLiteral("pdf"), QStringLiteral("--cesta"), p.cesta()} + volby, out,
            err, p.cesta());
        return b;
    }
    QString vzor(int n) const
    {
        return p.subor(n == 1 ? QStringLiteral("ponuky\\Vzor 1 - TRIA DN 150.fcp")
                              : QStringLiteral("ponuky\\Vzor 2 - OMNA DN 160.fcp"));
    }
    QString vystup(const QString &meno) const { return p.subor(meno); }

    test::ProgramovyPriecinok p{true};
};

TEST_F(Pdf, ChybneVolanie)
{
    const QString pdfSubor = vystup(QStringLiteral("x.pdf"));
    const struct
    {
        QStringList volby;
        const char *sprava;
    } pripady[] = {
        {{vzor(1)}, "Čakám dva súbory"},
        {{vzor(1), pdfSubor, pdfSubor}, "Čakám dva súbory"},
        {{vzor(1), pdfSubor, "--variant", "plna"}, "--variant čaká standard|rozsirena|bez-cien"},
        {{vzor(1), pdfSubor, "--variant"}, "Voľbe --variant chýba hodnota"},
        {{vzor(1), pdfSubor, "--variant", "standard", "--variant=rozsirena"}, "dvakrát"},
        {{vzor(1), pdfSubor, "--cena-za-kus", "2"}, "--cena-za-kus čaká 0|1"},
        {{vzor(1), pdfSubor, "--obrazky=1"}, "Voľba --obrazky nemá hodnotu"},
        {{vzor(1), pdfSubor, "--farebne"}, "Neznáma voľba >--farebne<"},
    };
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.volby.join(QLatin1Char(' ')).toStdString());
        const Beh b = pdf(c.volby);
        EXPECT_EQ(b.navrat, cli::ChybneVolanie);
        EXPECT_THAT(b.chyby.toStdString(), HasSubstr(c.sprava));
        EXPECT_FALSE(QFile::exists(pdfSubor));
    }
    const Beh pomoc = pdf({QStringLiteral("--help")});
    EXPECT_EQ(pomoc.navrat, cli::Hotovo);
    EXPECT_THAT(pomoc.vystup.toStdString(), HasSubstr("--cena-za-kus 0|1"));
}

TEST_F(Pdf, PonukaSaNeotvorila)
{
    const QString pdfSubor = vystup(QStringLiteral("x.pdf"));
    const Beh b = pdf({p.subor(QStringLiteral("ponuky\\nie je.fcp")), pdfSubor});
    EXPECT_EQ(b.navrat, cli::Zlyhanie);
    EXPECT_THAT(b.chyby.toStdString(), HasSubstr("sa neotvorila"));
    EXPECT_FALSE(QFile::exists(pdfSubor));
}

} // namespace
} // namespace fumora
