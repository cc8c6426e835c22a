#include "quote/zivotny_cyklus.h"

#include "app/model/hlavne_okno.h"
#include "tables/format.h"
#include "tables/funkcie_tabulky.h"
#include "tables/prostredie.h"
#include "tables/pubstrgrid.h"

#include <QFile>

#include <algorithm>

namespace fumora {

namespace {

void menu_otvorenej_ponuky(TFUMORA_systems &o, bool otvorena)
{
    o.TL_m_vytvorit.setEnabled(!otvorena);
    o.TL_m_Otvorit.setEnabled(!otvorena);
    for (TMenuItem *m : {&o.TL_m_ulozit, &o.TL_m_ulozit_ako, &o.TL_m_zavriet, &o.TL_m_vytlacit})
        m->setEnabled(otvorena);
}

} // namespace

void CP_vytvorit(TFUMORA_systems &okno)
{
    TFUMORA_systems &o = okno;
    o.VlastnaCena = false;

    TPanel &volba = o.Panel_volba_systemu;
    volba.setLeft(o.Width() / 2 - volba.Width() / 2);
    volba.setTop(std::max(0, o.Height() / 2 - volba.Height() / 2));
    volba.Show();

    // The first free number: a gap in the sequence is filled.
    const QString zaklad = QStringLiteral("Nová CP");
    int n = 1;
    while (QFile::exists(o.cesta_ponuky + zaklad + QLatin1Char(' ') + QString::number(n) +
                         QStringLiteral(".fcp")))
        ++n;
    o.nazov_cenovej_ponuky = zaklad + QLatin1Char(' ') + QString::number(n);
    o.nazov_cenovej_ponuky_vygenerovany = o.nazov_cenovej_ponuky;
    o.StatusBar1.setPanel(5, o.cesta_ponuky + o.nazov_cenovej_ponuky + QStringLiteral(".fcp"));

    const QDate dnes = Prostredie::instancia().dnes();
    o.Datum_vyhotovenia.setText(kratky_datum(dnes));
    o.Datum_platnosti.setText(kratky_datum(dnes.addDays(31)));

    menu_otvorenej_ponuky(o, true);
    o.ponuka_ulozena = false;
}

void CP_vynulovat(TFUMORA_systems &okno)
{
    TFUMORA_systems &o = okno;
    o.Panel_obsluha.Show();
    for (TPanel *p : {&o.Panel_sumar, &o.Panel_zahlavie, &o.Panel_hlavicka, &o.Panel_skonto,
                      &o.Panel_volba_systemu, &o.Panel_specifikacia, &o.Panel_maska_specifikacie})
        p->Hide();
    menu_otvorenej_ponuky(o, false);

    // One empty data row stays: operations add into empty rows.
    vymaz_tabulku(o.Tabulka_specifikacie);
    o.Tabulka_specifikacie.SetRowCount(2);
    vymaz_tabulku(o.CP_data_tabulka);
    vymaz_sto_riadkov(o.CP_data_tabulka);
    for (TEdit *e : {&o.BM_p1, &o.BM_p2, &o.BM_p3, &o.BM_p4, &o.BM_p5, &o.BM_dlzka1, &o.BM_dlzka2,
                     &o.BM_dlzka3, &o.BM_dlzka4, &o.BM_dlzka5})
        e->setText(QString());
    o.nazov_cenovej_ponuky.clear();
    o.nazov_cenovej_ponuky_vygenerovany.clear();
}

void zapoj_zivotny_cyklus(TFUMORA_systems &okno)
{
    okno.TL_CP_vytvorit.OnClick = [&okno] {
        okno.Panel_obsluha.Hide();
        CP_vytvorit(okno);
    };
    okno.op.CP_vynulovat = [&okno] {
        CP_vynulovat(okno);
    };
}

} // namespace fumora
