#pragma once

#include "okna/ovladace.h"

#include <QSize>

#include <functional>

namespace fumora {

namespace detail {
// Built before the window's base, so that the controls can register.
struct RegistrOkna
{
    Registr m_ovladace;
};
} // namespace detail

// A window of the program: its controls (found by name), its own state and
// the show/close life of the toolkit. Windows start hidden.
class TFormular : private detail::RegistrOkna, public TOvladac
{
public:
    explicit TFormular(const QString &meno);

    Registr &ovladace() { return m_ovladace; }
    const Registr &ovladace() const { return m_ovladace; }
    // A control of this window by name; null when there is none.
    TOvladac *ovladac(const QString &meno) const { return m_ovladace.najdi(meno); }
    template <class T>
    T *ovladac(const QString &meno) const
    {
        return m_ovladace.najdi<T>(meno);
    }

    enum class Stav { Normalne, Maximalizovane };
    Stav WindowState() const { return m_stav; }
    void setWindowState(Stav s) { nastav(m_stav, s); }

    enum class Okraj { Menitelny, Dialog, Ziadny };
    Okraj BorderStyle() const { return m_okraj; }
    void setBorderStyle(Okraj o) { nastav(m_okraj, o); }

    // Centred on the screen when shown.
    bool NaStredObrazovky() const { return m_naStred; }
    void setNaStredObrazovky(bool s) { nastav(m_naStred, s); }

    // 255 is opaque.
    int AlphaBlendValue() const { return m_alfa; }
    void setAlphaBlendValue(int a) { nastav(m_alfa, a); }

    // The size the window gets back when it stops being maximised.
    QSize ObnovenaVelkost() const { return m_obnovena; }
    void setObnovenaVelkost(const QSize &v) { nastav(m_obnovena, v); }

    int MinWidth() const { return m_minSirka; }
    int MinHeight() const { return m_minVyska; }
    void setMinSize(int sirka, int vyska);

    // The window's font face (FontSize is the control's).
    const QString &FontName() const { return m_pismo; }
    void setFontName(const QString &meno) { nastav(m_pismo, meno); }

    int VertScrollPosition() const { return m_posun; }
    void setVertScrollPosition(int p) { nastav(m_posun, p); }

    // Shows the window; OnShow runs when it was hidden.
    void Show();
    // Shows the window and returns when it has been closed. The modal loop
    // is the view's (setModalnaSlucka); without one the window is closed at
    // once, as if the user had closed it.
    void ShowModal();
    bool jeModalne() const { return m_modalne; }
    // Closes the window: OnCloseQuery may refuse, else OnClose runs and the
    // window hides.
    void Close();

    // The view runs the modal loop here; it must return once the window
    // is no longer visible. Tests put a script of user actions here.
    void setModalnaSlucka(std::function<void(TFormular &)> slucka)
    {
        m_modalnaSlucka = std::move(slucka);
    }

    std::function<void()> OnShow;
    // Asked before closing; false keeps the window open.
    std::function<bool()> OnCloseQuery;
    std::function<void()> OnClose;
    std::function<void()> OnResize;

protected:
    // For FUMORA_OVLADAC (oblast.h) in windows that declare controls themselves.
    Registr &r = m_ovladace;

private:
    Stav m_stav = Stav::Normalne;
    Okraj m_okraj = Okraj::Menitelny;
    bool m_naStred = false;
    int m_alfa = 255;
    QSize m_obnovena{640, 480};
    int m_minSirka = 0;
    int m_minVyska = 0;
    QString m_pismo;
    int m_posun = 0;
    bool m_modalne = false;
    bool m_zatvara = false;
    std::function<void(TFormular &)> m_modalnaSlucka;
};

} // namespace fumora
