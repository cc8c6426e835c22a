// `fumora-cli ponuka`: opens a quote file headless as "Otvoriť ..." does,
// optionally saves it as "Uložiť" does, and prints its named values, the
// main values and the specification.

#include "app/cli/beh.h"
#include "app/cli/prikazy.h"
#include "app/cli/tabulka.h"
#include "beh/aplikacia.h"
#include "okna/pouzivatel.h"
#include "okna/program.h"
#include "predaj/pult.h"
#include "quote/nastroje_ponuky.h"
#include "tables/pubstrgrid.h"

#include <algorithm>

#include <QDir>
#include <QJsonDocument>
#include <QTextStream>

namespace fumora::cli {

namespace {

// The options after checking. Most of them are independent, but they are carried out in a fixed
// order: save, desk values, order, CSV.
struct Volby
{
    // Optional only until it is filled. citaj_volby() throws when the file is missing, so ponuka()
    // can dereference it without a test.
    std::optional<QString> subor;
    // Works together with ulozDo. False means no save, true with a file answers the save dialog
    // with that file, and true alone leaves the dialog to be cancelled.
    bool uloz = false;
    std::optional<QString> ulozDo;
    std::optional<QString> csv;
    bool json = false;
    // The sales desk's values; set, the quote is saved.
    ZmenaStavu zmena;
    std::optional<QString> objednavka;
};

// What the values mean; the options themselves are read by the table.
Volby citaj_volby(const Zadanie &z)
{
    Volby v;
    // The same option is asked for twice, because --uloz may stand without a value: ma() tells
    // that it was given, hodnota() the file if there was one.
    v.uloz = z.ma(QStringLiteral("--uloz"));
    v.ulozDo = z.hodnota(QStringLiteral("--uloz"));
    v.csv = z.hodnota(QStringLiteral("--csv"));
    v.json = z.ma(QStringLiteral("--json"));
    // An empty name is told apart from a missing option: the first is an error, the second means
    // no CSV.
    if (v.csv && v.csv->isEmpty())
        throw ChybnaVolba{QStringLiteral("Voľbe --csv chýba súbor.")};
    if (const auto stav = z.hodnota(QStringLiteral("--stav"))) {
        // An unknown name gives no state, and the message then lists the accepted ones.
        v.zmena.stav = stav_z_nazvu(*stav);
        if (!v.zmena.stav)
            throw ChybnaVolba{QStringLiteral("Neznámy stav ponuky >%1<; stavy sú: %2.")
                                  .arg(*stav, nazvy_stavov().join(QStringLiteral(", ")))};
    }
    if (const auto datum = z.hodnota(QStringLiteral("--pripomenut"))) {
        const QDate d = datum_z_textu(*datum);
        // Blank text is allowed and clears the reminder. Only text that is there but does not read
        // as a date is refused.
        if (!datum->trimmed().isEmpty() && !d.isValid())
            throw ChybnaVolba{
                QStringLiteral("Voľba --pripomenut čaká dátum dd.mm.rrrr, nie >%1<.").arg(*datum)};
        // The date is written back from its parsed form, so the quote gets one spelling. An empty
        // string is still a set value and means "clear", unlike a missing option, which changes
        // nothing.
        v.zmena.pripomenut = d.isValid() ? text_datumu(d) : QString();
    }
    // Taken without a check, since an empty text has a meaning here too: an empty job name takes
    // the quote out of its job.
    v.zmena.poznamka = z.hodnota(QStringLiteral("--poznamka"));
    v.zmena.zakazka = z.hodnota(QStringLiteral("--zakazka"));
    v.objednavka = z.hodnota(QStringLiteral("--objednavka"));
    if (v.objednavka && v.objednavka->isEmpty())
        throw ChybnaVolba{QStringLiteral("Voľbe --objednavka chýba súbor.")};
    // Too many files is tested before none, so the message can quote both names.
    if (z.argumenty.size() > 1)
        throw ChybnaVolba{QStringLiteral("Súbor ponuky je zadaný dvakrát: >%1< a >%2<.")
                              .arg(z.argumenty.at(0), z.argumenty.at(1))};
    // An empty argument counts as a missing file, so it never reaches the open dialog.
    if (z.argumenty.isEmpty() || z.argumenty.first().isEmpty())
        throw ChybnaVolba{QStringLiteral("Chýba súbor ponuky (SÚBOR.fcp).")};
    v.subor = z.argumenty.first();
    return v;
}

// Pairs in an array, not an object, because an object would sort the names and merge repeated
// ones, while the list's own order is wanted.
QJsonArray kluce_json(const TFUMORA_systems &o)
{
    QJsonArray j;
    const TValueListEditor &h = o.CP_Hodnoty;
    for (int i = 0; i < h.Count(); ++i)
        j.append(QJsonArray{h.Names(i), h.ValueFromIndex(i)});
    return j;
}

// Goes through the list twice, first for the longest name and then for the lines, so that all
// values start in the same column.
QString kluce_text(const TFUMORA_systems &o)
{
    const TValueListEditor &h = o.CP_Hodnoty;
    int sirka = 0;
    for (int i = 0; i < h.Count(); ++i)
        sirka = std::max(sirka, int(h.Names(i).size()));
    QString text = QStringLiteral("Hodnoty ponuky:\n");
    for (int i = 0; i < h.Count(); ++i)
        text += QStringLiteral("  ") +
                (h.Names(i).leftJustified(sirka) + QStringLiteral("  ") + h.ValueFromIndex(i))
                    .trimmed() +
                QLatin1Char('\n');
    // The empty line separates this block from the text of stav_text(), which is printed right
    // after it.
    return text + QLatin1Char('\n');
}

} // namespace

QString navod_ponuka()
{
    return QStringLiteral(
        "Použitie: fumora-cli ponuka --cesta PRIEČINOK SÚBOR.fcp [--uloz [SÚBOR2]]\n"
        "                            [--csv VÝSTUP.csv] [--json]\n"
        "                            [--stav STAV] [--pripomenut dd.mm.rrrr] [--poznamka TEXT]\n"
        "                            [--zakazka NÁZOV] [--objednavka VÝSTUP.csv]\n"
        "\n"
        "Otvorí cenovú ponuku tak, ako ju v hlavnom okne otvára \"Otvoriť ...\" (dialóg na\n"
        "otvorenie dostane SÚBOR.fcp), prípadne ju uloží ako \"Uložiť\", a vypíše jej\n"
        "pomenované hodnoty, hlavné hodnoty, špecifikáciu a správy.\n"
        "\n"
        "  --cesta PRIEČINOK   priečinok programu (settings, obr, ponuky); bez voľby\n"
        "                      premenná FUMORA_CESTA, inak priečinok fumora-cli\n"
        "  SÚBOR.fcp           súbor ponuky; relatívna cesta od aktuálneho priečinka\n"
        "  --uloz [SÚBOR2]     po otvorení uloží ako \"Uložiť\": ponuku otvorenú z priečinka\n"
        "                      ponúk bez dialógu do jej súboru, inak dialóg na uloženie\n"
        "                      dostane SÚBOR2 (bez neho sa zruší); argument začínajúci \"--\"\n"
        "                      nie je SÚBOR2, preto SÚBOR.fcp patrí pred --uloz\n"
        "  --csv VÝSTUP.csv    zapíše špecifikáciu ako CSV (UTF-8 s BOM, bodkočiarka,\n"
        "                      desatinná čiarka, hlavička a riadok Spolu)\n"
        "  --json              jeden objekt JSON: kluce ([kľúč, hodnota] v poradí zoznamu),\n"
        "                      hodnoty, riadky, spravy, povod (pôvod každého riadku)\n"
        "  --stav STAV         nastaví stav ponuky (Rozpracovaná, Odoslaná, Prijatá,\n"
        "                      Zamietnutá, Objednaná; aj bez diakritiky) s dnešným dátumom\n"
        "  --pripomenut DÁTUM  dátum pripomenutia dd.mm.rrrr (prázdny ho zruší)\n"
        "  --poznamka TEXT     poznámka k pripomenutiu\n"
        "  --zakazka NÁZOV     pridá ponuku do zákazky (prázdny názov ju vyberie)\n"
        "                      Stav, pripomenutie a zákazka sa uložia do súboru ponuky.\n"
        "  --objednavka VÝSTUP.csv  zapíše objednávku pre výrobcu (SAP_KOD;NAZOV;POCET;MJ,\n"
        "                      Windows-1250), tú istú ako \"Objednať u výrobcu\"\n"
        "  -h, --help          vypíše tento návod\n"
        "\n"
        "Návratový kód: 0 ponuka je otvorená (a uložená, ak sa má uložiť); 1 ponuku sa\n"
        "nepodarilo otvoriť alebo uložiť, dialóg na uloženie nedostal súbor, alebo sa\n"
        "nepodarilo zapísať CSV alebo objednávku;\n"
        "2 chybná voľba (aj neznámy stav alebo dátum).\n");
}

// Carries out the steps in order on one open quote. A wrong call or a click that cannot be made
// returns at once. A step that fails is remembered in zlyhanie, the later steps are skipped, and
// the state is still printed before the exit status is given.
int ponuka(const Zadanie &z, QTextStream &vystup, QTextStream &chyby,
           const QString &priecinokProgramu)
{
    Volby v;
    try {
        // All values are checked here, before the program exists, so a wrong option cannot leave a
        // quote half changed.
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

    // Holds the first failure. Each later step tests it, so a quote that was not opened or saved
    // is not written anywhere else.
    std::optional<QString> zlyhanie;
    dialogy.odpovedOtvor(cesta_z_prikazoveho_riadku(*v.subor));
    // The dialog's answer has to be in place before the click, which asks for it and uses it up.
    const pouzivatel::Vysledok otvor = pouzivatel::klik(o, QStringLiteral("TL_m_Otvorit"));
    // The click itself was refused, so there is no state worth printing, and the call ends here.
    if (!otvor.ok()) {
        chyby << otvor.chyba << QLatin1Char('\n');
        return ChybneVolanie;
    }
    // The click may succeed without a quote being loaded, for example when the file cannot be
    // read. The empty name shows it.
    if (o.nazov_cenovej_ponuky.isEmpty()) {
        zlyhanie = QStringLiteral("Cenovú ponuku >%1< sa nepodarilo otvoriť.").arg(*v.subor);
    } else if (v.uloz) {
        // Passing no value makes the save dialog answer with a cancel. The answer is given in
        // either case, since it is the window that decides whether a dialog is needed.
        dialogy.odpovedUloz(v.ulozDo ? std::optional(cesta_z_prikazoveho_riadku(*v.ulozDo))
                                     : std::nullopt);
        const pouzivatel::Vysledok uloz = pouzivatel::klik(o, QStringLiteral("TL_m_ulozit"));
        if (!uloz.ok()) {
            chyby << uloz.chyba << QLatin1Char('\n');
            return ChybneVolanie;
        }
        // The click reports only that the button worked. This flag tells whether the quote was
        // really saved, so a cancelled dialog ends as a failure.
        if (!o.ponuka_ulozena)
            zlyhanie = QStringLiteral("Cenová ponuka sa neuložila.");
    }
    // With none of the desk options given, prazdna() holds and the file is not saved a second
    // time.
    if (!v.zmena.prazdna() && !zlyhanie) {
        // As the quote menu sets them; a file outside the quotes folder is
        // saved over itself through the save dialog.
        dialogy.odpovedUloz(cesta_z_prikazoveho_riadku(*v.subor));
        // The answer set above also replaces one that --uloz left unused, so this save goes to the
        // opened file and not to SÚBOR2.
        if (!CP_zmen_stav(o, v.zmena))
            zlyhanie = QStringLiteral("Cenová ponuka sa neuložila.");
    }
    // Written after the saves, from the quote as it now stands in the window. A failed save leaves
    // no order behind.
    if (v.objednavka && !zlyhanie) {
        const QString ciel = cesta_z_prikazoveho_riadku(*v.objednavka);
        try {
            zapis_objednavku(o, ciel);
        } catch (const EPubStrGridError &e) {
            zlyhanie =
                QStringLiteral("Objednávku >%1< sa nepodarilo zapísať. %2").arg(ciel, e.Message());
        }
    }
    // Comes last, so a failed order also stops the CSV. With both options given, a CSV that was
    // written means the order was written too.
    if (v.csv && !zlyhanie) {
        const QString ciel = cesta_z_prikazoveho_riadku(*v.csv);
        try {
            zapis_specifikaciu_csv(o.program().prostredie(), o.Tabulka_specifikacie, ciel);
        } catch (const EPubStrGridError &e) {
            zlyhanie = QStringLiteral("CSV >%1< sa nepodarilo zapísať. %2").arg(ciel, e.Message());
        }
    }

    // Collected after all the steps, so messages from saving and from the desk values are
    // included.
    const QStringList spravy = dialogy.spravy();
    if (v.json) {
        // Shares its parts with stav_json(), but gives the quote's named values in place of the
        // panel controls.
        const QJsonObject koren{
            {QStringLiteral("kluce"), kluce_json(o)},
            {QStringLiteral("hodnoty"), hodnoty_json(o)},
            {QStringLiteral("riadky"), riadky_json(o)},
            {QStringLiteral("spravy"), QJsonArray::fromStringList(spravy)},
            {QStringLiteral("povod"), povod_json(o)},
        };
        // toJson() returns UTF-8 bytes. They are decoded first, so the stream does the encoding
        // itself, as for the plain text.
        vystup << QString::fromUtf8(QJsonDocument(koren).toJson(QJsonDocument::Indented));
    } else {
        vystup << kluce_text(o) << stav_text(o, spravy);
    }
    // Tested after printing, so a failed run still shows the state and messages on the standard
    // output, with the reason on the error stream.
    if (zlyhanie) {
        chyby << *zlyhanie << QLatin1Char('\n');
        return Zlyhanie;
    }
    return Hotovo;
}

} // namespace fumora::cli
