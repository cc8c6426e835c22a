#pragma once

#include <QWidget>

class QLabel;
class QPushButton;
class QTabWidget;

namespace fumora {

class PohladTabulky;
class TDatabaza;

// The catalogue window on screen: the load button and the path label in a
// strip on top, below them the tabs "databaza" (the catalogue grid, edited in
// place; rows and columns are moved by dragging their fixed cells) and
// "nastavenia". It follows the model's caption, visibility and texts and
// hands clicks back through the user-action API.
class PohladDatabazy : public QWidget
{
    Q_OBJECT

public:
    explicit PohladDatabazy(TDatabaza &model, QWidget *parent = nullptr);
    ~PohladDatabazy() override;

    PohladTabulky *tabulka() const { return m_tabulka; }
    QPushButton *tlacidlo() const { return m_nacitaj; }
    QLabel *popis() const { return m_popis; }
    QTabWidget *zalozky() const { return m_zalozky; }

protected:
    bool eventFilter(QObject *objekt, QEvent *udalost) override;
    void closeEvent(QCloseEvent *udalost) override;

private:
    void nasleduj();

    TDatabaza &m_model;
    int m_pozorovatel = 0;
    bool m_zrkadli = false;
    QPushButton *m_nacitaj;
    QLabel *m_popis;
    QTabWidget *m_zalozky;
    PohladTabulky *m_tabulka;
    // A fixed cell pressed for a drag: its row (column) and which one moves.
    int m_tahanyRiadok = -1;
    int m_tahanyStlpec = -1;
};

} // namespace fumora
