/*
 * Puts the offer search model on screen as a modeless dialog with a search box, two lists, a table
 * and buttons. What the user does goes to the model through the pouzivatel functions, and the
 * widgets decide nothing themselves. The model's changes come back through a listener, registered
 * once the widgets exist, that runs nasleduj and copies the model's state into them. The flag
 * m_zrkadli keeps that copying from starting itself again or being taken for user input. Labels
 * for long captions shorten their text to the width they get.
 */
#include "app/gui/pohlad_najst_ponuku.h"

#include "app/gui/pohladtabulky.h"
#include "okna/pouzivatel.h"
#include "quote/okno_najst_ponuku.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QToolTip>
#include <QVBoxLayout>

namespace fumora {

OrezanyText::OrezanyText(QWidget *parent)
    : QLabel(parent)
{
    // Plain text, so a caption containing something like a tag is shown as written and measured
    // the same way it is drawn.
    setTextFormat(Qt::PlainText);
}

void OrezanyText::nastavText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    orez();
    // The preferred width comes from m_text, so the layout has to ask for it again.
    updateGeometry();
}

QSize OrezanyText::minimumSizeHint() const
{
    // Any width: the text gives way, not the window.
    return {0, QLabel::minimumSizeHint().height()};
}

// Measured on the full text, not on the shortened one the label holds: otherwise a label once cut
// would ask only for its cut width and would not grow back when room appears.
QSize OrezanyText::sizeHint() const
{
    return {fontMetrics().horizontalAdvance(m_text) + 8, QLabel::sizeHint().height()};
}

void OrezanyText::resizeEvent(QResizeEvent *udalost)
{
    QLabel::resizeEvent(udalost);
    orez();
}

// Cuts afresh from m_text each time, so widening the label brings the hidden words back. The
// tooltip is set only while something is cut off.
void OrezanyText::orez()
{
    const QString kratky = fontMetrics().elidedText(m_text, Qt::ElideRight, width());
    setText(kratky);
    setToolTip(kratky == m_text ? QString() : m_text);
}

PohladNajstPonuku::PohladNajstPonuku(TNajst_ponuku &model, QWidget *parent)
    : QDialog(parent)
    , m_model(model)
    , m_hladajPopis(new QLabel(this))
    , m_hladaj(new QLineEdit(this))
    , m_filterPopis(new QLabel(this))
    , m_filter(zoznam(model.CB_filter_stavu.Name()))
    , m_pocet(new QLabel(this))
    , m_tabulka(new PohladTabulky(model.prostredie(), &model.zoznam, this))
    , m_stavPopis(new QLabel(this))
    , m_stav(zoznam(model.CB_nastav_stav.Name()))
    , m_nastav(tlacidlo(model.TL_nastav_stav.Name()))
    , m_pripomenut(tlacidlo(model.TL_pripomenut.Name()))
    , m_otvorene(new OrezanyText(this))
    , m_stavy(new OrezanyText(this))
    , m_otvorit(tlacidlo(model.TL_otvorit.Name()))
    , m_zavriet(tlacidlo(model.TL_zavriet.Name()))
{
    setObjectName(model.Name());
    setModal(false);
    m_hladaj->setObjectName(model.ED_hladaj.Name());
    m_hladajPopis->setBuddy(m_hladaj);
    m_filterPopis->setBuddy(m_filter);
    m_stavPopis->setBuddy(m_stav);
    m_pocet->setObjectName(model.LA_pocet.Name());
    m_otvorene->setObjectName(model.LA_otvorene.Name());
    m_stavy->setObjectName(model.LA_stavy.Name());
    m_tabulka->setObjectName(QStringLiteral("LV_ponuky_pohlad"));
    m_tabulka->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tabulka->setEditTriggers(QAbstractItemView::NoEditTriggers);
    if (auto *d = qobject_cast<DelegatBunky *>(m_tabulka->itemDelegate()))
        d->nastavOrezavanie(true);
    // The file name is the least needed: it gives way, so that every
    // column is in view without scrolling sideways.
    m_tabulka->nastavPoddajnyStlpec(int(StlpecPonuky::Subor), 48);
    // Both need the filter: mouse and tooltip events arrive at the viewport, key presses at the
    // table itself. The filter checks which of the two it was called for.
    m_tabulka->installEventFilter(this);
    m_tabulka->viewport()->installEventFilter(this);

    auto *hore = new QHBoxLayout;
    hore->addWidget(m_hladajPopis);
    hore->addWidget(m_hladaj, 2);
    hore->addSpacing(12);
    hore->addWidget(m_filterPopis);
    hore->addWidget(m_filter);
    hore->addSpacing(12);
    hore->addWidget(m_pocet, 1);

    auto *stav = new QHBoxLayout;
    stav->addWidget(m_stavPopis);
    stav->addWidget(m_stav);
    stav->addWidget(m_nastav);
    stav->addWidget(m_pripomenut);
    stav->addStretch(1);

    auto *dole = new QHBoxLayout;
    auto *sumy = new QVBoxLayout;
    sumy->addWidget(m_otvorene);
    sumy->addWidget(m_stavy);
    dole->addLayout(sumy, 1);
    dole->addWidget(m_otvorit, 0, Qt::AlignBottom);
    dole->addWidget(m_zavriet, 0, Qt::AlignBottom);

    auto *rozlozenie = new QVBoxLayout(this);
    rozlozenie->addLayout(hore);
    rozlozenie->addWidget(m_tabulka, 1);
    rozlozenie->addLayout(stav);
    rozlozenie->addLayout(dole);

    // textEdited stays silent on setText, so text mirrored from the model does not return to it as
    // typing.
    connect(m_hladaj, &QLineEdit::textEdited, this, [this](const QString &text) {
        pouzivatel::text_od_pouzivatela(m_model.ED_hladaj, text);
    });
    // The model is told the list's object name and the chosen item's text, not its index, so the
    // object names must stay equal to the model's control names.
    for (QComboBox *k : {m_filter, m_stav})
        connect(k, &QComboBox::activated, this, [this, k](int i) {
            if (!m_zrkadli)
                (void)pouzivatel::vyber(m_model, k->objectName(), k->itemText(i));
        });

    // Whichever control changed, the whole dialog is mirrored again. The handle is kept for the
    // destructor.
    m_pozorovatel = model.ovladace().prihlas([this](TOvladac &) { nasleduj(); });
    // Within the screen with its frame, which is not known before the first
    // showing.
    QSize velkost(model.Width(), model.Height());
    // Each dimension is limited on its own: with 1366 x 728 available the limit is 1358 x 688, so
    // a 1400 x 600 model opens at 1358 x 600.
    if (const QScreen *s = QGuiApplication::primaryScreen())
        velkost = velkost.boundedTo(s->availableGeometry().size() - QSize(8, 40));
    resize(velkost);
    // The first copy is made by hand, as no change has been reported yet; a model already visible
    // shows the dialog here.
    nasleduj();
}

PohladNajstPonuku::~PohladNajstPonuku()
{
    // The listener captures this, so it must be gone before the dialog is. The model has to
    // outlive the dialog for this call.
    m_model.ovladace().odhlas(m_pozorovatel);
}

// Runs while the constructor is still initialising members, so it uses only the dialog as parent;
// m_model is first read when the button is clicked.
QPushButton *PohladNajstPonuku::tlacidlo(const QString &meno)
{
    auto *t = new QPushButton(this);
    t->setObjectName(meno);
    // Enter belongs to the list (opens) and the search box, not to a button.
    t->setAutoDefault(false);
    connect(t, &QPushButton::clicked, this, [this, meno] {
        (void)pouzivatel::klik(m_model, meno); // a disabled button is simply not pressed
    });
    return t;
}

QComboBox *PohladNajstPonuku::zoznam(const QString &meno)
{
    auto *k = new QComboBox(this);
    k->setObjectName(meno);
    k->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return k;
}

void PohladNajstPonuku::nasleduj()
{
    // A change reported while the copying below runs ends here instead of recursing.
    if (m_zrkadli)
        return;
    m_zrkadli = true;
    setWindowTitle(m_model.Caption());
    m_hladajPopis->setText(m_model.LA_hladaj.Caption());
    // Setting equal text would still move the cursor to the end, disturbing someone typing in the
    // middle of the word.
    if (m_hladaj->text() != m_model.ED_hladaj.Text()) {
        const QSignalBlocker b(m_hladaj);
        m_hladaj->setText(m_model.ED_hladaj.Text());
    }
    m_filterPopis->setText(m_model.LA_filter_stavu.Caption());
    m_stavPopis->setText(m_model.LA_nastav_stav.Caption());
    for (const auto &[k, m] : {std::pair{m_filter, &m_model.CB_filter_stavu},
                               std::pair{m_stav, &m_model.CB_nastav_stav}}) {
        const QSignalBlocker b(k);
        QStringList polozky;
        for (int i = 0; i < k->count(); ++i)
            polozky << k->itemText(i);
        // Refilled only when the items differ. Clearing loses the current index, so it is set
        // afterwards in either case.
        if (polozky != m->Items()) {
            k->clear();
            k->addItems(m->Items());
        }
        k->setCurrentIndex(m->ItemIndex());
    }
    m_pocet->setText(m_model.LA_pocet.Caption());
    m_otvorene->nastavText(m_model.LA_otvorene.Caption());
    m_stavy->nastavText(m_model.LA_stavy.Caption());
    for (const auto &[t, m] :
         {std::pair{m_nastav, &m_model.TL_nastav_stav},
          std::pair{m_pripomenut, &m_model.TL_pripomenut},
          std::pair{m_otvorit, &m_model.TL_otvorit}, std::pair{m_zavriet, &m_model.TL_zavriet}}) {
        t->setText(m->Caption());
        t->setToolTip(m->Hint());
        t->setEnabled(m->Enabled());
    }
    if (m_model.Visible() && !isVisible()) {
        // Centred at the first showing only; later the dialog reappears where the user left it.
        if (!m_umiestnene && m_model.NaStredObrazovky())
            if (const QScreen *s = QGuiApplication::primaryScreen()) {
                QRect r = geometry();
                r.moveCenter(s->availableGeometry().center());
                move(r.topLeft());
            }
        m_umiestnene = true;
        show();
        m_hladaj->setFocus();
    } else if (!m_model.Visible() && isVisible()) {
        hide();
    }
    m_zrkadli = false;
}

// QDialog's own handler is not called: for a visible dialog it would go through reject and ask the
// model to close a second time.
void PohladNajstPonuku::closeEvent(QCloseEvent *udalost)
{
    (void)pouzivatel::zatvor(m_model);
    udalost->accept();
}

// Escape arrives here. The dialog does not hide itself; nasleduj hides it once the model is no
// longer visible.
void PohladNajstPonuku::reject()
{
    (void)pouzivatel::zatvor(m_model);
}

bool PohladNajstPonuku::eventFilter(QObject *objekt, QEvent *u)
{
    PohladTabulky *t = m_tabulka;
    const QString meno = m_model.LV_ponuky.Name();
    switch (u->type()) {
    case QEvent::MouseButtonPress: {
        if (objekt != t->viewport())
            break;
        auto *mys = static_cast<QMouseEvent *>(u);
        const QModelIndex i = t->indexAt(mys->position().toPoint());
        // Row 0 is the fixed heading row, and offers start at row 1. The press is consumed, so the
        // table does not act on it too.
        if (mys->button() == Qt::LeftButton && i.isValid() && i.row() == 0) {
            (void)pouzivatel::klik_na_pevnu_bunku(m_model, meno, i.column(), 0);
            return true;
        }
        break;
    }
    case QEvent::MouseButtonDblClick: {
        if (objekt != t->viewport())
            break;
        auto *mys = static_cast<QMouseEvent *>(u);
        const QModelIndex i = t->indexAt(mys->position().toPoint());
        if (i.isValid() && i.row() > 0)
            (void)pouzivatel::dvojklik(m_model, meno);
        // Consumed even on the heading or empty space, where the model hears nothing of it.
        return true;
    }
    case QEvent::ToolTip: {
        // A cell shortened to its column shows its whole text.
        if (objekt != t->viewport())
            break;
        auto *h = static_cast<QHelpEvent *>(u);
        const QModelIndex i = t->indexAt(h->pos());
        const QString text = i.isValid() ? i.data(Qt::DisplayRole).toString() : QString();
        // The 8 pixels allow for the cell's margins: a 95 pixel text in a 100 pixel column counts
        // as shortened, since 103 is more than 100.
        if (!text.isEmpty() &&
            t->fontMetrics().horizontalAdvance(text) + 8 > t->columnWidth(i.column()))
            QToolTip::showText(h->globalPos(), text, t->viewport());
        else
            QToolTip::hideText();
        return true;
    }
    case QEvent::KeyPress: {
        if (objekt != t)
            break;
        auto *k = static_cast<QKeyEvent *>(u);
        // Typing in the list goes on in the search box.
        if (k->text().size() == 1 && k->text().at(0).isPrint()) {
            m_hladaj->setFocus();
            m_hladaj->insert(k->text());
            emit m_hladaj->textEdited(m_hladaj->text());
            return true;
        }
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            pouzivatel::filtruj_klaves(m_model.LV_ponuky, QLatin1Char('\r'));
            return true;
        }
        break;
    }
    default:
        break;
    }
    // Events that left the switch by break go on to their widget as usual, which keeps row
    // selection and the arrow keys working.
    return QDialog::eventFilter(objekt, u);
}

} // namespace fumora
