#pragma once

#include "app/gui/pohlad_ovladacov.h"

#include <QHash>
#include <QMainWindow>

class QAction;
class QLabel;
class QMenu;
class QScrollArea;
class QSplitter;

namespace fumora {

class TFUMORA_systems;

// The main window on screen: the model's controls on areas laid out by Qt
// (the header; the start panel, the system choice or the basic settings; the
// system, the table and its figures; the drawing, the components and the
// summary), all on a canvas that scrolls only where the screen is smaller
// than what the areas need; the main menu and the specification table's
// context menu built from the model's menu items, the status bar from
// StatusBar1. Closing the window closes the model's window, which ends the
// program.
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
    // Writes the restored window's size and the splitters' positions to
    // "settings\okno.ini".
    void ulozVelkost();
    void obnovOblasti();

    TFUMORA_systems &m_okno;
    QScrollArea *m_oblast;
    QWidget *m_platno;
    PohladOvladacov *m_ovladace;
    // The areas' scroll boxes, the right column with the components' area,
    // and the work area's splitter.
    QScrollArea *m_volba = nullptr;
    QScrollArea *m_sumar = nullptr;
    QWidget *m_pravy = nullptr;
    QWidget *m_sucasti = nullptr;
    QSplitter *m_delenie = nullptr;
    // The splitter's positions came from the settings or were set once.
    bool m_delenieObnovene = false;
    // The components' width last given room.
    int m_sirkaSucasti = 0;
    // The start panel, system choice or basic settings last shown.
    QList<QWidget *> m_ukazanaVolba;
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
