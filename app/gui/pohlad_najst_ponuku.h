#pragma once

#include <QDialog>
#include <QLabel>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace fumora {

class PohladTabulky;
class TNajst_ponuku;

// A label that shows as much of its text as fits, with "…", and the whole
// text in its tooltip when it was shortened.
class OrezanyText : public QLabel
{
    Q_OBJECT

public:
    explicit OrezanyText(QWidget *parent = nullptr);
    void nastavText(const QString &text);
    const QString &celyText() const { return m_text; }
    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *udalost) override;

private:
    void orez();
    QString m_text;
};

// "Nájsť ponuku" on screen, laid out by Qt: the search strip on top, the
// list taking whatever room the window gets, the state strip and the desk's
// two lines of figures at the bottom, always in view. A click on a column's
// title sorts, a double-click or Enter opens the chosen quote; typing in the
// list goes on in the search box. Long cells and figures are shortened with
// their whole text in a tooltip. Everything the user does goes back through
// the user-action layer.
class PohladNajstPonuku : public QDialog
{
    Q_OBJECT

public:
    PohladNajstPonuku(TNajst_ponuku &model, QWidget *parent = nullptr);
    ~PohladNajstPonuku() override;

    PohladTabulky *tabulka() const { return m_tabulka; }

protected:
    bool eventFilter(QObject *objekt, QEvent *udalost) override;
    void closeEvent(QCloseEvent *udalost) override;
    void reject() override;

private:
    void nasleduj();
    QPushButton *tlacidlo(const QString &meno);
    QComboBox *zoznam(const QString &meno);

    TNajst_ponuku &m_model;
    int m_pozorovatel = 0;
    bool m_zrkadli = false;
    bool m_umiestnene = false;
    QLabel *m_hladajPopis;
    QLineEdit *m_hladaj;
    QLabel *m_filterPopis;
    QComboBox *m_filter;
    QLabel *m_pocet;
    PohladTabulky *m_tabulka;
    QLabel *m_stavPopis;
    QComboBox *m_stav;
    QPushButton *m_nastav;
    QPushButton *m_pripomenut;
    OrezanyText *m_otvorene;
    OrezanyText *m_stavy;
    QPushButton *m_otvorit;
    QPushButton *m_zavriet;
};

} // namespace fumora
