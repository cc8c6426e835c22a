#pragma once

// The quotes of a folder as a list: what each quote file says about itself,
// read by the grid's file loader and a pure reader of the quote data grid,
// never through the main window. Only a file's head is read, up to the
// specification. A file that cannot be read is listed with the reason.

#include "quote/stav_ponuky.h"

#include <QDateTime>
#include <QHash>
#include <QString>

#include <vector>

namespace fumora {

class TPubStrGrid;

struct ZhrnutiePonuky
{
    QString subor; // full path
    QString cislo;
    QString nazov;
    QString zakaznik;  // first line of the customer
    QString zakaznik2; // second line
    QString datum;
    QString platnost;
    QString system;
    QString dn; // "200" or "200/160"
    QString vyska;
    QString cena_s_DPH;
    QString chyba; // empty for a readable quote
    // The sales desk's values (quote/stav_ponuky.h), read with the block.
    StavPonuky stav = StavPonuky::Rozpracovana;
    QString stav_datum;
    QString pripomenut;
    QString poznamka;
    QString zakazka;
    QString cena_bez_DPH;
};

// The columns of the list, in the order the window shows them.
enum class StlpecPonuky {
    Cislo,
    Nazov,
    Zakaznik,
    Datum,
    Platnost,
    System,
    DN,
    Vyska,
    Cena,
    Stav,
    Pripomenut,
    Zakazka,
    Subor,
    Pocet // not a column: their number
};

QString nadpis_stlpca(StlpecPonuky stlpec);
QString text_stlpca(const ZhrnutiePonuky &z, StlpecPonuky stlpec);

// What a loaded quote data grid says; chyba when it holds no quote.
ZhrnutiePonuky zhrnutie_ponuky(const TPubStrGrid &g);
// Loads the file and reads it; a failure is the entry's chyba.
ZhrnutiePonuky nacitaj_zhrnutie(const QString &subor);
// Every ".fcp" file of the folder, by file name; none for a missing folder.
std::vector<ZhrnutiePonuky> zoznam_ponuk(const QString &priecinok);

// zoznam_ponuk remembering each file's entry by its path, size and time of
// change: a list read again (the find window reopened) reads only the files
// that changed. Unreadable files are read again every time.
class PamatZoznamuPonuk
{
public:
    std::vector<ZhrnutiePonuky> zoznam(const QString &priecinok);

private:
    struct Zaznam
    {
        qint64 velkost = 0;
        QDateTime zmena;
        ZhrnutiePonuky zhrnutie;
    };
    QHash<QString, Zaznam> m_zaznamy;
};

// Lower case without diacritics: "Šťastný" gives "stastny".
QString bez_diakritiky(const QString &text);
// Every word of the search text is part of the number, name, customer,
// system or file name, letters compared without diacritics and case.
bool vyhovuje(const ZhrnutiePonuky &z, const QString &hladane);

// Indices of zoznam in the order of the column: numbers, heights and
// prices by value, dates by date, texts without diacritics; what does not
// read comes last. Stable, so equal rows keep their order.
void zorad_ponuky(std::vector<int> &poradie, const std::vector<ZhrnutiePonuky> &zoznam,
                  StlpecPonuky stlpec, bool zostupne);

} // namespace fumora
