// `fumora-cli pdf`: opens a quote file as "Otvoriť" does, collects it as the
// print command does and writes its pages into a PDF, headless.

#include "app/cli/beh.h"
#include "app/cli/prikazy.h"
#include "app/cli/tabulka.h"
#include "beh/aplikacia.h"
#include "okna/pouzivatel.h"
#include "predaj/zakazka.h"
#include "print/strana_cp.h"
#include "print/udalosti_tlace.h"
#include "quote/stav_ponuky.h"
#include "tables/dialogy.h"
#include "tables/prostredie.h"

#include <QDir>
#include <QTextStream>

#include <optional>

namespace fumora::cli {

namespace {

// The options after checking. Once citaj_volby() returns, variant and cenaZaKus hold a known value
// or nothing, and subory has one name for a job and two for a single quote.
struct Volby
{
    // Empty means "not given". For cenaZaKus that differs from "0", because the default depends on
    // the variant.
    std::optional<QString> variant, cenaZaKus;
    bool obrazky = false;
    bool podrobnosti = false;
    bool vykres = false;
    std::optional<QString> zakazka;
    QStringList subory; // the quote and the PDF; the PDF alone for a job
};

// What the values mean; the options themselves are read by the table.
Volby citaj_volby(const Zadanie &z)
{
    // Throws ChybnaVolba at the first wrong value, so the user sees one reason at a time.
    Volby v;
    v.variant = z.hodnota(QStringLiteral("--variant"));
    v.cenaZaKus = z.hodnota(QStringLiteral("--cena-za-kus"));
    v.obrazky = z.ma(QStringLiteral("--obrazky"));
    v.podrobnosti = z.ma(QStringLiteral("--podrobnosti"));
    v.vykres = z.ma(QStringLiteral("--vykres"));
    v.subory = z.argumenty;
    // A missing option passes. A given one must match exactly, including letter case.
    if (v.variant && *v.variant != QLatin1String("standard") &&
        *v.variant != QLatin1String("rozsirena") && *v.variant != QLatin1String("bez-cien"))
        throw ChybnaVolba{
            QStringLiteral("Voľba --variant čaká standard|rozsirena|bez-cien, nie >%1<.")
                .arg(*v.variant)};
    if (v.cenaZaKus && *v.cenaZaKus != QLatin1String("0") && *v.cenaZaKus != QLatin1String("1"))
        throw ChybnaVolba{
            QStringLiteral("Voľba --cena-za-kus čaká 0|1, nie >%1<.").arg(*v.cenaZaKus)};
    v.zakazka = z.hodnota(QStringLiteral("--zakazka"));
    if (v.zakazka) {
        // Trimming is only for the test, so a name made of spaces is refused. The name itself goes
        // on as typed.
        if (v.zakazka->trimmed().isEmpty())
            throw ChybnaVolba{QStringLiteral("Voľbe --zakazka chýba názov zákazky.")};
        if (v.vykres)
            throw ChybnaVolba{QStringLiteral("Zákazka sa tlačí bez strany s náčrtom (--vykres).")};
        // For a job the single argument is the PDF. The return below keeps it away from the
        // two-file test that follows.
        if (v.subory.size() != 1)
            throw ChybnaVolba{QStringLiteral("Pri zákazke čakám jeden súbor: výstup .pdf.")};
        return v;
    }
    if (v.subory.size() != 2)
        throw ChybnaVolba{QStringLiteral("Čakám dva súbory: ponuku .fcp a výstup .pdf.")};
    return v;
}

} // namespace

QString navod_pdf()
{
    return QStringLiteral(
        "Použitie: fumora-cli pdf --cesta PRIEČINOK SÚBOR.fcp VÝSTUP.pdf\n"
        "                         [--variant standard|rozsirena|bez-cien] [--obrazky]\n"
        "                         [--podrobnosti] [--cena-za-kus 0|1] [--vykres]\n"
        "       fumora-cli pdf --zakazka NÁZOV --cesta PRIEČINOK VÝSTUP.pdf [--variant ...]\n"
        "\n"
        "Otvorí cenovú ponuku tak ako \"Otvoriť\" v hlavnom okne, pripraví ju ako príkaz\n"
        "\"Vytlačiť ...\" a jej strany zapíše do súboru PDF (A4). So --zakazka zapíše ako\n"
        "\"Vytlačiť zákazku\" všetky ponuky zákazky z priečinka ponuky: prvú stranu so\n"
        "súhrnom a potom strany každej ponuky s nadpisom \"Komín n z N\".\n"
        "\n"
        "  --cesta PRIEČINOK     priečinok programu (settings, obr, ponuky); bez voľby\n"
        "                        premenná FUMORA_CESTA, inak priečinok fumora-cli\n"
        "  --variant VARIANT     standard (predvolená): bez obrázkov a podrobností, ceny za kus;\n"
        "                        rozsirena: s obrázkami a podrobnosťami;\n"
        "                        bez-cien: bez jednotkových cien, ceny a váhy za riadok\n"
        "  --obrazky             tlačí aj obrázky prvkov\n"
        "  --podrobnosti         tlačí aj podrobnosti k prvkom\n"
        "  --cena-za-kus 0|1     1 cena a váha za kus, 0 za riadok\n"
        "  --vykres              pridá stranu s náčrtom komína (nie pri zákazke)\n"
        "  --zakazka NÁZOV       zákazka namiesto jednej ponuky\n"
        "  -h, --help            vypíše tento návod\n"
        "\n"
        "Návratový kód: 0 PDF je zapísané; 1 ponuka sa neotvorila alebo sa PDF nedá zapísať;\n"
        "2 chybná voľba.\n");
}

// Checks the call, builds the program and then takes one of two paths: a job is gathered from the
// quotes folder, a single quote is opened by a click in the main window. Both use the same
// switches of the print window and return 0 only after the PDF has been written.
int pdf(const Zadanie &z, QTextStream &vystup, QTextStream &chyby, const QString &priecinokProgramu)
{
    Volby v;
    try {
        // Options are read before the folder is looked up, so a wrong one ends the call without
        // building the program.
        v = citaj_volby(z);
    } catch (const ChybnaVolba &c) {
        chyby << c.sprava << QLatin1Char('\n');
        return ChybneVolanie;
    }

    int navrat = Hotovo;
    const std::optional<QString> cesta = priecinok_behu(z, priecinokProgramu, chyby, navrat);
    if (!cesta)
        return navrat;
    ProgramBehu program(*cesta, z.hodiny);
    DialogyBehu &dialogy = program.dialogy;
    Aplikacia &app = program.app;
    TFUMORA_systems &o = *app.FUMORA_systems;
    Ttlacovy_formular &t = *app.tlacovy_formular;
    // Prints all messages recorded so far each time it is called, so a path should call it once,
    // after its last step.
    const auto spravy = [&dialogy, &chyby] {
        for (const QString &s : dialogy.spravy())
            chyby << s << QLatin1Char('\n');
    };
    const QString variant = v.variant.value_or(QStringLiteral("standard"));
    const bool rozsirena = variant == QLatin1String("rozsirena");
    const bool bezCien = variant == QLatin1String("bez-cien");
    // Turns the options into the print window's boxes. It is a lambda because the two paths need
    // it at different moments. Example: "--variant bez-cien --cena-za-kus 1" ticks
    // chb_prvok_cena1ks and clears chb_tlac_bez_cien.
    const auto prepinace = [&] {
        // The variant and the single option are joined by "or", so --obrazky adds pictures to
        // standard, but nothing takes them away from rozsirena.
        t.chb_obrazky.setChecked(rozsirena || v.obrazky);
        t.chb_prvok_podrobnost.setChecked(rozsirena || v.podrobnosti);
        // An explicit 0 or 1 wins over the variant. Without it the box is ticked for standard and
        // rozsirena and cleared for bez-cien.
        t.chb_prvok_cena1ks.setChecked(v.cenaZaKus ? *v.cenaZaKus == QLatin1String("1") : !bezCien);
        // Depends on the variant alone: bez-cien clears it and the other two tick it.
        t.chb_tlac_bez_cien.setChecked(!bezCien);
        t.chb_vykres.setChecked(v.vykres);
    };

    if (v.zakazka) {
        const QString subor = cesta_z_prikazoveho_riadku(v.subory.at(0));
        // The boxes are set before the job is prepared, because priprav_zakazku() is given the
        // print window they belong to.
        prepinace();
        QString chyba;
        const std::optional<Zakazka> zakazka =
            priprav_zakazku(o, t, o.cesta_ponuky, *v.zakazka, &chyba);
        // No job means nothing to write. The reason has been left in chyba, and the PDF is not
        // started.
        if (!zakazka) {
            chyby << chyba << QLatin1Char('\n');
            return Zlyhanie;
        }
        // Filled in by the call below and used only after it succeeds.
        int stran = 0;
        if (!uloz_zakazku_pdf(*zakazka, subor, &chyba, &stran)) {
            chyby << QStringLiteral("PDF >%1< sa nedá zapísať: %2\n").arg(subor, chyba);
            return Zlyhanie;
        }
        // The first arg() call fills %1 to %3 with texts, the second puts the page count into %4.
        // The three word forms let the count of quotes be written in correct Slovak.
        vystup << QStringLiteral("%1: zákazka %2, %3, %4 str.\n")
                      .arg(subor, zakazka->nazov,
                           s_poctom(qint64(zakazka->ponuky.size()), QStringLiteral("komín"),
                                    QStringLiteral("komíny"), QStringLiteral("komínov")))
                      .arg(stran);
        return Hotovo;
    }
    const QString ponuka = cesta_z_prikazoveho_riadku(v.subory.at(0));
    const QString subor = cesta_z_prikazoveho_riadku(v.subory.at(1));

    // Opened as "Otvoriť ..." does, its dialog answered with the file.
    dialogy.odpovedOtvor(ponuka);
    // Needs the file answer given just above, because the open dialog is asked during this click
    // and the answer serves only once. ok() tells whether the click could be made, not whether a
    // quote was loaded; that is tested next.
    const pouzivatel::Vysledok otvor = pouzivatel::klik(o, QStringLiteral("TL_m_Otvorit"));
    if (!otvor.ok()) {
        chyby << otvor.chyba << QLatin1Char('\n');
        return Zlyhanie;
    }
    // An empty quote name after the click is the sign that nothing was opened.
    if (o.nazov_cenovej_ponuky.isEmpty()) {
        // The open says why, with the full path; said here only when it did not.
        spravy();
        // The general sentence is added only when no message was recorded, so the user always gets
        // some reason and not the same one twice.
        if (dialogy.spravy().isEmpty())
            chyby << QStringLiteral("Cenovú ponuku >%1< sa nepodarilo otvoriť.\n").arg(ponuka);
        return Zlyhanie;
    }

    // Collected as the print command does, without the window's preview no
    // one would see; the switches as the print window's buttons set them,
    // then the single ones.
    priprav_tlac(o);
    // Set after the preparation and before uloz_pdf(), so the options given on the command line
    // are what the print window holds when its pages are written.
    prepinace();

    QString chyba;
    // The recorded messages are printed on failure too, ahead of the reason, since they may
    // explain it.
    if (!uloz_pdf(t, o, subor, &chyba)) {
        spravy();
        chyby << QStringLiteral("PDF >%1< sa nedá zapísať: %2\n").arg(subor, chyba);
        return Zlyhanie;
    }
    spravy();
    // The page count is read after writing, so it belongs to the document just saved.
    vystup << QStringLiteral("%1: %2 str.\n").arg(subor).arg(t.LIST_POCET);
    return Hotovo;
}

} // namespace fumora::cli
