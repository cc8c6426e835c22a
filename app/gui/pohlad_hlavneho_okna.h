#pragma once

#include "app/gui/pohlad_ovladacov.h"

#include <QHash>
#include <QMainWindow>

class QAction;
class QLabel;
class QMenu;
class QScrollArea;

namespace fumora {

class TFUMORA_systems;

// The main window on screen: the model's controls on a scrolling canvas, the
// main menu and the specification table's context menu built from the
// model's menu items, the status bar from StatusBar1. Closing the window
// closes the model's window, which ends the program.
class PohladHlavnehoOkna : public QMainWindow
{
    Q_OBJECT

public:
    explicit PohladHlavnehoOkna(TFUMORA_systems &okno);
    ~PohladHlavnehoOkna() override;

    PohladOvladacov &ovladace() const { return *m_ovladace; }
    // The action of a menu item (for tests); null when it has none.
    QAction *akcia(const QString &menoPolozky) const;
    QMenu *kontextoveMenu() const { return m_kontextove; }

protected:
    void closeEvent(QCloseEvent *udalost) override;
    void resizeEvent(QResizeEvent *udalost) override;
    void changeEvent(QEvent *udalost) override;

private:
    void vytvorMenu(TOvladac &koren, QWidget *kam);
    void obnovMenu(TMenuItem &polozka);
    void obnovStavovyRiadok();
    void obnovOkno();
    void obnovInych(const QList<TOvladac *> &ovladace);
    // Writes the restored window's size to "settings\okno.ini".
    void ulozVelkost();

    TFUMORA_systems &m_okno;
    QScrollArea *m_oblast;
    QWidget *m_platno;
    PohladOvladacov *m_ovladace;
    QMenu *m_kontextove = nullptr;
    QHash<TMenuItem *, QAction *> m_akcie;
    QHash<TMenuItem *, QMenu *> m_podmenu;
    QList<QLabel *> m_panely;
    bool m_zobrazene = false;
    // The scroll position shown, in design units.
    int m_posun = 0;
    // The size the user last gave the restored window; invalid for none.
    QSize m_velkost;
};

} // namespace fumora
