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

// What one in-process run of the command leaves behind. navrat starts at -1, so a result that was
// never filled in does not pass for success.
struct Beh
{
    int navrat = -1;
    QString vystup;
    QString chyby;
};

// googletest builds a new fixture for each test, so every test works in its own p and finds no PDF
// or saved job from another test.
class Pdf : public ::testing::Test
{
protected:
    // Puts "pdf --cesta <folder>" in front of the given options and calls cli::spusti directly,
    // without starting a process. The streams write straight into the strings of b, so both texts
    // are complete on return without a flush.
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
    // 1 gives the TRIA sample; any other number gives the OMNA one.
    QString vzor(int n) const
    {
        return p.subor(n == 1 ? QStringLiteral("ponuky\\Vzor 1 - TRIA DN 150.fcp")
                              : QStringLiteral("ponuky\\Vzor 2 - OMNA DN 160.fcp"));
    }
    // Only forms the path; the file is there only once a run has written it.
    QString vystup(const QString &meno) const { return p.subor(meno); }

    test::ProgramovyPriecinok p{true};
};

TEST_F(Pdf, ChybneVolanie)
{
    // All the cases share this target and none removes it, so a file written by one wrong call
    // would also fail the checks of the cases after it.
    const QString pdfSubor = vystup(QStringLiteral("x.pdf"));
    // Each case holds the arguments after the common ones and a piece of the error text expected
    // for them. The repeated --variant is given once as two arguments and once with "=", so both
    // spellings have to count as the same option.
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
    // Help needs no files: it succeeds, and its text goes to the output stream, not to the errors.
    const Beh pomoc = pdf({QStringLiteral("--help")});
    EXPECT_EQ(pomoc.navrat, cli::Hotovo);
    EXPECT_THAT(pomoc.vystup.toStdString(), HasSubstr("--cena-za-kus 0|1"));
}

TEST_F(Pdf, ZlyhanieNechaPdfNezapisane)
{
    const QString pdfSubor = vystup(QStringLiteral("x.pdf"));
    // Both calls are well formed, so they must end with Zlyhanie and not ChybneVolanie: first the
    // quote is missing, then the folder of the target.
    const struct
    {
        QString ponuka, pdf;
        const char *sprava;
    } pripady[] = {
        {p.subor(QStringLiteral("ponuky\\nie je.fcp")), pdfSubor, "sa nepodarilo otvoriť"},
        {vzor(1), vystup(QStringLiteral("nie je/x.pdf")), "sa nedá zapísať"},
    };
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.sprava);
        const Beh b = pdf({c.ponuka, c.pdf});
        EXPECT_EQ(b.navrat, cli::Zlyhanie);
        EXPECT_THAT(b.chyby.toStdString(), HasSubstr(c.sprava));
        EXPECT_FALSE(QFile::exists(c.pdf));
    }
    EXPECT_FALSE(QFile::exists(pdfSubor));
}

// The sample quotes as the print window's variants print them; the text
// check needs poppler's pdftotext (scripts/install-deps.sh).
TEST_F(Pdf, VzoryDoPdf)
{
    // Empty when the program is not on the PATH. The exit status, the page count and the file are
    // then still checked, only the text is not.
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    // je lists texts the PDF must contain, nie those it must not. With bez-cien, for example, the
    // line price 127,92 € has to be gone while the total 2 952,32 € stays.
    const struct
    {
        int vzor;
        QStringList volby;
        // The leading ": " anchors the number, so ": 1 str." does not match a count of 11 pages.
        const char *stran;
        QStringList je, nie;
    } pripady[] = {
        {1,
         {},
         ": 1 str.",
         {"Rúra 1000 mm TRIA DN 150/250", "kg / ks", "127,92 €", "2 952,32 €", "Peter Horváth"},
         {"[ Cena 1ks"}},
        {1,
         {"--variant", "rozsirena"},
         ": 2 str.",
         {"[ Cena 1ks bez DPH 104,00 €", "Spona 90 mm TRIA DN 150/250", "2 952,32 €"},
         {}},
        {1, {"--variant", "bez-cien"}, ": 1 str.", {"39,62 kg", "2 952,32 €"}, {"127,92 €"}},
        {2,
         {"--obrazky", "--cena-za-kus", "0"},
         ": 2 str.",
         {"Štítok komína OMNA", "351,29 €", "1 349,54 €", "Stavby Záhorie s.r.o."},
         {"[ Cena 1ks", "kg / ks"}},
        // The drawing's page after the quote's one.
        {1, {"--vykres"}, ": 2 str.", {"Náčrt komína", "Rúra 1000 mm TRIA DN 150/250"}, {}},
    };
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.volby.join(QLatin1Char(' ')).toStdString());
        const QString pdfSubor = vystup(QStringLiteral("vzor.pdf"));
        const Beh b = pdf(QStringList{vzor(c.vzor), pdfSubor} + c.volby);
        // A failed ASSERT leaves the whole test, so the cases after it do not run.
        ASSERT_EQ(b.navrat, cli::Hotovo) << b.chyby.toStdString();
        EXPECT_THAT(b.vystup.toStdString(), HasSubstr(c.stran));
        ASSERT_TRUE(QFile::exists(pdfSubor));
        if (pdftotext.isEmpty())
            continue;
        QProcess text;
        // "-" as the target makes pdftotext write the text to its standard output.
        text.start(pdftotext, {pdfSubor, QStringLiteral("-")});
        ASSERT_TRUE(text.waitForFinished(30000));
        // The thousands separator (a no-break space) comes out as a space.
        const QString obsah =
            QString::fromUtf8(text.readAllStandardOutput()).replace(QChar(0xA0), QLatin1Char(' '));
        for (const QString &h : c.je)
            EXPECT_TRUE(obsah.contains(h)) << h.toStdString();
        for (const QString &h : c.nie)
            EXPECT_FALSE(obsah.contains(h)) << h.toStdString();
        // The next case writes to the same name; a file left here would satisfy its check that the
        // PDF exists.
        QFile::remove(pdfSubor);
    }
}

// Two chimneys joined into a job with `ponuka --zakazka` print as one PDF:
// the summary page with the sums worked out by hand (2 400,26 + 1 097,19
// without VAT, 2 952,32 + 1 349,54 with), then each quote's page headed.
TEST_F(Pdf, Zakazka)
{
    // The helper pdf() always runs the pdf command, so the ponuka command that puts each sample
    // into the job "Dom" is called directly.
    for (int n : {1, 2}) {
        QString out, err;
        QTextStream o(&out), e(&err);
        ASSERT_EQ(cli::spusti({QStringLiteral("ponuka"), QStringLiteral("--cesta"), p.cesta(),
                               vzor(n), QStringLiteral("--zakazka"), QStringLiteral("Dom")},
                              o, e, p.cesta()),
                  cli::Hotovo)
            << err.toStdString();
    }
    const QString subor = vystup(QStringLiteral("zakazka.pdf"));
    // With --zakazka the target is the only file given; the quotes are found by the job's name.
    const Beh b = pdf({QStringLiteral("--zakazka"), QStringLiteral("Dom"), subor});
    ASSERT_EQ(b.navrat, cli::Hotovo) << b.chyby.toStdString();
    EXPECT_THAT(b.vystup.toStdString(), HasSubstr(": zákazka Dom, 2 komíny, 3 str."));
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (!pdftotext.isEmpty()) {
        QProcess text;
        text.start(pdftotext, {QStringLiteral("-layout"), subor, QStringLiteral("-")});
        ASSERT_TRUE(text.waitForFinished(30000));
        // pdftotext ends each page with a form feed, so three pages split into four parts, the
        // last one empty. Skipping empty parts leaves one entry per page.
        const QStringList strany = QString::fromUtf8(text.readAllStandardOutput())
                                       .replace(QChar(0xA0), QLatin1Char(' '))
                                       .split(QLatin1Char('\f'), Qt::SkipEmptyParts);
        // Has to stop the test on a mismatch, because the lines below index pages 0 to 2.
        ASSERT_EQ(strany.size(), 3);
        EXPECT_THAT(strany[0].toStdString(), HasSubstr("Peter Horváth"));
        EXPECT_THAT(strany[0].toStdString(), HasSubstr("3 497,45"));
        EXPECT_THAT(strany[0].toStdString(), HasSubstr("4 301,86"));
        EXPECT_THAT(strany[1].toStdString(), HasSubstr("Komín 1 z 2"));
        EXPECT_THAT(strany[1].toStdString(), HasSubstr("TRIA"));
        EXPECT_THAT(strany[2].toStdString(), HasSubstr("Komín 2 z 2"));
        EXPECT_THAT(strany[2].toStdString(), HasSubstr("OMNA"));
    }
    // A job name that no quote carries is a failure of a correct call, whereas the missing target
    // below is a wrong call. Only the status is compared, as subor already exists from the run
    // above.
    EXPECT_EQ(pdf({QStringLiteral("--zakazka"), QStringLiteral("Iná"), subor}).navrat,
              cli::Zlyhanie);
    EXPECT_EQ(pdf({QStringLiteral("--zakazka"), QStringLiteral("Dom")}).navrat, cli::ChybneVolanie);
}

} // namespace
} // namespace fumora
