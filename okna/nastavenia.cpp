/*
 * Runs a dialog that edits five text fields and keeps them as five lines of one file. A showing
 * loads them through FormShow and nacitaj_nastavenia; a closing writes them through uloz, called
 * by the button's path or by OnClose. Two flags tie these paths together: m_zatvaraPoUlozeni stops
 * the button's Close from saving a second time, and m_neulozene stops the next load from
 * overwriting text that could not be saved. An EInOutError ends in a message here and goes no
 * further.
 */
#include "okna/nastavenia.h"
#include "okna/program.h"

#include "okna/hlavne_okno.h"
#include "tables/dialogy.h"
#include "tables/funkcie.h"
#include "tables/prostredie.h"

#include <QFile>

namespace fumora {

TNastavenia::TNastavenia(TFUMORA_systems &hlavne)
    : TFormular(QStringLiteral("Nastavenia"))
    , m_hlavne(hlavne)
{
    setCaption(QStringLiteral("Nastavenia FUMORA Systems"));
    setBorderStyle(Okraj::Ziadny);
    setNaStredObrazovky(true);
    setAlphaBlendValue(250);
    setBounds(0, 0, 470, 330);

    PageControl1.setBounds(0, 0, 470, 330);
    TabSheet1.setCaption(QStringLiteral("Hlavné nastavenia"));
    TabSheet2.setCaption(QStringLiteral("Ostatné nastavenia"));
    TabSheet3.setCaption(QStringLiteral("Administrátor"));
    for (TTabSheet *t : {&TabSheet1, &TabSheet2, &TabSheet3})
        t->setBounds(0, 0, 466, 300);

    Label1.setCaption(QStringLiteral("Informácie o používateľovi:"));
    Label1.setBounds(16, 12, 300, 20);
    Ed_n1.setBounds(16, 34, 430, 24);
    Ed_n2.setBounds(16, 62, 430, 24);
    Label2.setCaption(QStringLiteral("kontakt:"));
    Label2.setBounds(16, 96, 150, 20);
    Ed_kontakt.setBounds(170, 94, 276, 24);
    Label3.setCaption(QStringLiteral("email:"));
    Label3.setBounds(16, 128, 150, 20);
    Ed_mail.setBounds(170, 126, 276, 24);
    Label4.setCaption(QStringLiteral("identifikačné údaje:"));
    Label4.setBounds(16, 160, 150, 20);
    ED_ident.setBounds(170, 158, 276, 24);
    ED_ident.setEnabled(false);
    Button1.setCaption(QStringLiteral("Uložiť nastavenia / Zavrieť okno"));
    Button1.setBounds(170, 210, 276, 40);

    CheckBox1.setCaption(QStringLiteral("SKONTO"));
    CheckBox1.setBounds(16, 16, 200, 22);
    for (TButton *b : {&TL_zavriet2, &TL_zavriet3}) {
        b->setCaption(QStringLiteral("Uložiť nastavenia / Zavrieť okno"));
        b->setBounds(170, 210, 276, 40);
        b->OnClick = [this] {
            Button1Click();
        };
    }

    Button1.OnClick = [this] {
        Button1Click();
    };
    OnShow = [this] {
        FormShow();
    };
    // Closing by Esc or by the window's close button saves like the button.
    OnClose = [this] {
        // The button's path has already run uloz by now; a second run after a failed save would
        // show the error message twice.
        if (!m_zatvaraPoUlozeni)
            uloz();
    };
}

QString TNastavenia::subor(const Prostredie &prostredie)
{
    return prostredie.subor(QStringLiteral("settings\\set_n1.fpl"));
}

void TNastavenia::FormShow()
{
    nacitaj_nastavenia();
    // admin_mode is read at each showing, so a change of mode takes effect the next time the
    // dialog opens.
    TabSheet2.setVisible(m_hlavne.admin_mode);
    TabSheet3.setVisible(m_hlavne.admin_mode);
    PageControl1.setActivePageIndex(0);
}

void TNastavenia::nacitaj_nastavenia()
{
    if (m_neulozene)
        return;
    const QString s = subor(m_hlavne.program().prostredie());
    if (!QFile::exists(s)) {
        try {
            vytvor_prazdny_subor(s);
        } catch (const EInOutError &) {
            ShowMessage(m_hlavne.program().prostredie(), QStringLiteral("chyba otvarania"));
        }
        // The new file has nothing to read, so the fields keep the text they already had.
        return;
    }
    TEdit *polia[] = {&Ed_n1, &Ed_n2, &Ed_kontakt, &Ed_mail, &ED_ident};
    try {
        for (int i = 0; i < 5; ++i) {
            QString riadok;
            citaj_riadok(s, i + 1, riadok);
            polia[i]->setText(riadok);
        }
    } catch (const EInOutError &) {
        ShowMessage(m_hlavne.program().prostredie(), QStringLiteral("chyba otvarania"));
    }
}

void TNastavenia::uloz()
{
    const QString s = subor(m_hlavne.program().prostredie());
    try {
        // All five lines at once: a failed save keeps the previous file whole.
        QStringList riadky;
        for (const TEdit *e : {&Ed_n1, &Ed_n2, &Ed_kontakt, &Ed_mail, &ED_ident})
            riadky << e->Text();
        zapis_riadky(s, riadky);
        m_neulozene = false;
    } catch (const EInOutError &) {
        m_neulozene = true;
        ShowMessage(m_hlavne.program().prostredie(), QStringLiteral("chyba ukladania"));
    }
}

void TNastavenia::ulozit_nastavenia()
{
    uloz();
    // Raised only around Close, so a later closing by Esc saves again.
    m_zatvaraPoUlozeni = true;
    Close();
    m_zatvaraPoUlozeni = false;
}

} // namespace fumora
