#pragma once

// What became of a quote after it was printed: its state with the date it
// was set, a follow-up date with a note, and the job (several chimneys of
// one customer) it belongs to. All are extra named values of the quote
// file's value block, which every version keeps as it found them: a file
// without them is a quote in work ("Rozpracovaná").

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace fumora {

class Prostredie;
class TPubStrGrid;
class TValueListEditor;
struct ZhrnutiePonuky;

namespace kluc_stavu {
inline const QString stav = QStringLiteral("stav");
inline const QString datum = QStringLiteral("stav_datum");
inline const QString pripomenut = QStringLiteral("pripomenut");
inline const QString poznamka = QStringLiteral("pripomenut_poznamka");
inline const QString zakazka = QStringLiteral("zakazka");
// All of them, in the order a file gets them.
inline const QString vsetky[] = {stav, datum, pripomenut, poznamka, zakazka};
} // namespace kluc_stavu

enum class StavPonuky { Rozpracovana, Odoslana, Prijata, Zamietnuta, Objednana };

// "Rozpracovaná", "Odoslaná", "Prijatá", "Zamietnutá", "Objednaná".
QString nazov_stavu(StavPonuky stav);
// The five names in that order.
const QStringList &nazvy_stavov();
// A state by its name, with or without diacritics and in any case
// ("prijata"); nothing for another text.
std::optional<StavPonuky> stav_z_nazvu(const QString &text);
// The stored value: empty or unknown (an older file) is "Rozpracovaná".
StavPonuky stav_z_hodnoty(const QString &hodnota);
// Still waiting for the customer's answer.
bool je_otvoreny(StavPonuky stav);

// A count with its noun as Slovak agrees them: "1 komín", "2 komíny" (2 to
// 4), "5 komínov" (and 0).
QString s_poctom(qint64 pocet, const QString &jeden, const QString &dva_az_styri,
                 const QString &viac);

// Dates as the quote's date fields write them.
QString text_datumu(const QDate &d);
QDate datum_z_textu(const QString &text);

// A change of the values; what is unset stays. A follow-up given as an
// empty text clears it (with its note).
struct ZmenaStavu
{
    std::optional<StavPonuky> stav;
    std::optional<QString> pripomenut; // "dd.mm.rrrr" or empty
    std::optional<QString> poznamka;
    std::optional<QString> zakazka;
    bool prazdna() const { return !stav && !pripomenut && !poznamka && !zakazka; }
};

// Asks for a follow-up date (empty clears it) and a note in two input
// boxes; a date that does not read is said and asked again. Nothing when
// the user cancels.
std::optional<ZmenaStavu> opytaj_pripomenutie(Prostredie &p, const QString &datum,
                                              const QString &poznamka);

// The pairs the change sets: a new state is dated today.
QHash<QString, QString> hodnoty_zmeny(const ZmenaStavu &zmena, const QDate &dnes);
// Sets them in the open quote's value list.
void nastav_stav(TValueListEditor &hodnoty, const ZmenaStavu &zmena, const QDate &dnes);

// Sets the pairs in a loaded quote grid's value block, in place or after its
// last pair; false when the block has no room or the grid is no quote.
bool nastav_v_bloku_hodnot(TPubStrGrid &g, const QHash<QString, QString> &pary);

// A quote that is not open: only its value block changes, the rest of the
// file stays byte for byte; written whole or not at all, the previous file
// kept as ".bak". Refused while another copy has the quote open. The reason
// when it could not be written, else nothing.
std::optional<QString> zmen_stav_suboru(const Prostredie &p, const QString &subor,
                                        const ZmenaStavu &zmena);

// --- The desk: what the list of quotes says as a whole, on a given day.

// Still open and its validity date has passed.
bool po_platnosti(const ZhrnutiePonuky &z, const QDate &dnes);
// A follow-up due today or overdue.
bool pripomenut_teraz(const ZhrnutiePonuky &z, const QDate &dnes);

struct PultPonuk
{
    int otvorenych = 0;
    float suma_otvorenych_s_DPH = 0.0f;
    int pocty[5] = {}; // by state, in the order of StavPonuky
    // Quotes made in the last 12 months (today included) and how many of
    // them were accepted ("Prijatá" or "Objednaná").
    int za_rok = 0;
    int prijatych_za_rok = 0;
};

// Over the readable quotes of indexy (all when null).
PultPonuk spocitaj_pult(const std::vector<ZhrnutiePonuky> &ponuky, const std::vector<int> *indexy,
                        const QDate &dnes);
// The two bottom lines: open quotes with their sum, the counts by state.
QString text_otvorenych(const PultPonuk &p);
QString text_stavov(const PultPonuk &p);

} // namespace fumora
