#include "okna/formular.h"

namespace fumora {

TFormular::TFormular(const QString &meno)
    : TOvladac(m_ovladace, meno, MimoRegistra{})
{
    setVisible(false);
    setBounds(0, 0, 640, 480);
}

void TFormular::setMinSize(int sirka, int vyska)
{
    if (m_minSirka == sirka && m_minVyska == vyska)
        return;
    m_minSirka = sirka;
    m_minVyska = vyska;
    zmena();
}

void TFormular::Show()
{
    if (Visible())
        return;
    setVisible(true);
    vyvolaj(OnShow);
}

void TFormular::ShowModal()
{
    const bool predtym = m_modalne;
    m_modalne = true;
    zmena();
    Show();
    if (Visible() && m_modalnaSlucka)
        m_modalnaSlucka(*this);
    if (Visible())
        Close();
    m_modalne = predtym;
    zmena();
}

void TFormular::Close()
{
    // OnClose may itself ask to close (the settings dialog saves and closes).
    if (!Visible() || m_zatvara)
        return;
    m_zatvara = true;
    // The query may wait in a dialog; a second close meanwhile is ignored.
    if (OnCloseQuery && !OnCloseQuery()) {
        m_zatvara = false;
        return;
    }
    vyvolaj(OnClose);
    m_zatvara = false;
    setVisible(false);
}

} // namespace fumora
