/*
 * Builds the catalogue code of a reduction from the four choosers and offers it in d_red1 or hides
 * that control. dR_DN1Click picks the way by the open system; trojplast and jednoplast each put
 * the code together, leave it in the hint of i_red1 and hand it to ukaz. Only trojplast looks for
 * a substitute, through ExistujeRedukciaTRIA, when the exact code is not in the catalogue. A
 * catalogue row number of 0 means "no substitute" throughout.
 */
#include "engine/redukcie.h"

#include "engine/aktivacia.h"
#include "engine/katalog.h"
#include "engine/specifikacia.h"
#include "okna/hlavne_okno.h"
#include "okna/program.h"
#include "tables/dialogy.h"
#include "tables/funkcie.h"
#include "tables/funkcie_tabulky.h"
#include "tables/prostredie.h"

#include <QFileInfo>

#include <optional>

namespace fumora {

namespace {

// Catalogue code column.
constexpr int kKod = 3;
constexpr int kNazov = 8;

// The number in the first three characters of a size ("150/250" -> 150);
// nothing when they are not one.
std::optional<int> velkost(const QString &text)
{
    // All three characters must belong to the number: "080/130" gives 80, while "80/130" would
    // give "80/" and so nothing.
    bool ok = false;
    const int n = text.left(3).toInt(&ok);
    if (!ok)
        return std::nullopt;
    return n;
}

void ponukni(TFUMORA_systems &okno, const QString &nazov, const QString &kod)
{
    okno.d_red1.setCaption(nazov + QLatin1Char(' ') + kod);
    okno.d_red1.setEnabled(true);
    okno.d_red1.Show();
    okno.dCB_red1.Show();
}

// The hint is emptied as well, since elsewhere a control's hint is taken as the code to add; an
// old one must not survive here.
void skry(TFUMORA_systems &okno)
{
    okno.d_red1.setCaption(QString());
    okno.d_red1.setHint(QString());
    okno.d_red1.setEnabled(false);
    okno.d_red1.Hide();
    okno.dCB_red1.Hide();
}

// Exact code first (step 3); a fallback row overrides it (step 4).
void ukaz(TFUMORA_systems &okno, const Katalog &db, const QString &kod, int najdeny)
{
    if (db.Existuje_prvok(kod)) {
        okno.d_red1.setHint(kod);
        ponukni(okno, db.Text_Prvok_STLPEC(kod, kNazov), kod);
    } else {
        skry(okno);
    }
    if (najdeny > 0) {
        // The hint gets the code of the row found, while the caption joins that row's name with
        // the code that was asked for.
        const QString nahrada = db.TAB1.Cells(kKod, najdeny);
        okno.d_red1.setHint(nahrada);
        ponukni(okno, db.TAB1.Cells(kNazov, najdeny), kod);
    }
}

void trojplast(TFUMORA_systems &okno, const Katalog &db)
{
    const QString od = okno.dR_DN1.Text();
    const QString na = okno.dR_DN3.Text();
    const QString typ = QStringLiteral(" - ") + okno.dCB_RTYP.Text();
    const QString kod = QStringLiteral("RDD") + od + QLatin1Char('/') + na + typ;
    okno.i_red1.setHint(kod);

    int riadok = 0;
    // riadok stays 0 when the exact code exists, so ukaz then has nothing to override it with.
    if (!db.Existuje_prvok(kod)) {
        const std::optional<int> z = velkost(od);
        const std::optional<int> k = velkost(na);
        if (!z || !k) {
            // The choice stays as it was rather than offering a wrong element.
            const QString zla = !z ? od : na;
            zaloguj_chybu(okno.program().prostredie(),
                          QStringLiteral("dR_DN1Click: rozmer nie je číslo: ") + zla);
            ShowMessage(okno.program().prostredie(),
                        QStringLiteral("Rozmer redukcie nie je platný: >") + zla +
                            QStringLiteral("<"));
            return;
        }
        // The larger size decides which part must match. In a code such as "RDD130/200/150/250 -
        // X" the from-size starts at character 4 and, being seven characters long and followed by
        // a slash, puts the to-size at 12. Equal sizes search by the from-size.
        if (*k > *z)
            ExistujeRedukciaTRIA(db, na.left(7), typ, riadok, 12);
        else
            ExistujeRedukciaTRIA(db, od.left(7), typ, riadok, 4);
    }
    ukaz(okno, db, kod, riadok);
}

void jednoplast(TFUMORA_systems &okno, const Katalog &katalog, TOvladac *Sender)
{
    // Only a change of make reloads the to-sizes, by the first character of the make. It happens
    // before the code is built, so the code uses the text dR_DN3 has afterwards. A missing or
    // unreadable file does not stop the code from being built.
    if (Sender == &okno.dCB_LS) {
        const QString subor =
            okno.program().prostredie().subor(QStringLiteral("settings\\mona red dn3 ") +
                                              okno.dCB_LS.Text().left(1) + QStringLiteral(".txt"));
        if (QFileInfo(subor).isFile()) {
            try {
                okno.dR_DN3.setItems(nacitaj_riadky(subor));
            } catch (const EInOutError &) {
                zaloguj_chybu(okno.program().prostredie(),
                              QStringLiteral("Zoznam sa nedá načítať: ") + subor);
            }
        }
    }
    const QString kod = QStringLiteral("RD") + okno.dR_DN1.Text() + QLatin1Char('/') +
                        okno.dR_DN3.Text() + QStringLiteral(" - ") + okno.dCB_RTYP.Text();
    okno.i_red1.setHint(kod);
    // The 0 means no substitute: without the exact code the control is hidden.
    ukaz(okno, katalog, kod, 0);
}

} // namespace

bool ExistujeRedukciaTRIA(const Katalog &db, const QString &fragment, const QString &typ,
                          int &riadok, int pozicia)
{
    riadok = 0;
    const TPubStrGrid &t = db.TAB1;
    for (int r = 1; r < t.RowCount(); ++r) {
        const QString kod = t.Cells(kKod, r);
        if (kod.isEmpty())
            continue;
        // mid counts from 0, hence the minus 1: pozicia 4 reads the characters at index 3 to 9.
        if (kod.startsWith(QLatin1String("RDD")) && kod.endsWith(typ) &&
            kod.mid(pozicia - 1, 7) == fragment) {
            riadok = r;
            return true;
        }
    }
    return false;
}

void dR_DN1Click(TFUMORA_systems &okno, const Katalog &katalog, TOvladac *Sender)
{
    const QString &system = okno.otvoreny_system;
    if (je_trojplast(system))
        trojplast(okno, katalog);
    else if (system == QLatin1String("MONA") || system == QLatin1String("FLEXA"))
        jednoplast(okno, katalog, Sender);
}

void zapoj_redukcie(TFUMORA_systems &okno, const Katalog &katalog)
{
    // Each handler passes its own control, which is how jednoplast recognises a change of make.
    for (TComboBox *c : {&okno.dR_DN1, &okno.dR_DN3, &okno.dCB_LS, &okno.dCB_RTYP})
        c->OnClick = [&okno, &katalog, c] {
            dR_DN1Click(okno, katalog, c);
        };
}

} // namespace fumora
