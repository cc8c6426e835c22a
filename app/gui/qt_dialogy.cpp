#include "app/gui/qt_dialogy.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

namespace fumora {

namespace {
// The window the dialog belongs to. Pending mirrorings of the models run
// first, so that a window the model has just shown does not come up over
// the dialog.
QWidget *rodic()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    // An open modal dialog comes first, so that a dialog raised from it lies above it. With no
    // modal or active window, as when another program has the focus, a visible main window serves;
    // null leaves the dialog without a parent.
    if (QWidget *w = QApplication::activeModalWidget())
        return w;
    if (QWidget *w = QApplication::activeWindow())
        return w;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && qobject_cast<QMainWindow *>(w))
            return w;
    return nullptr;
}

QMessageBox::ButtonRole rola(Tlacidlo t)
{
    switch (t) {
    case Tlacidlo::Cancel:
    case Tlacidlo::Abort:
    case Tlacidlo::Close:
        return QMessageBox::RejectRole;
    case Tlacidlo::No:
    case Tlacidlo::NoToAll:
        return QMessageBox::NoRole;
    case Tlacidlo::Yes:
    case Tlacidlo::YesToAll:
        return QMessageBox::YesRole;
    default:
        return QMessageBox::AcceptRole;
    }
}

QString titulokAplikacie(const QString &titulok)
{
    if (!titulok.isEmpty())
        return titulok;
    return QStringLiteral("FUMORA Systems");
}
} // namespace

Tlacidlo QtDialogy::sprava(const Sprava &sprava)
{
    QMessageBox box(rodic());
    box.setWindowTitle(titulokAplikacie(sprava.titulok));
    box.setText(sprava.text);
    switch (sprava.druh) {
    case DruhSpravy::Informacia:
        box.setIcon(QMessageBox::Information);
        break;
    case DruhSpravy::Varovanie:
        box.setIcon(QMessageBox::Warning);
        break;
    case DruhSpravy::Chyba:
        box.setIcon(QMessageBox::Critical);
        break;
    case DruhSpravy::Otazka:
        box.setIcon(QMessageBox::Question);
        break;
    case DruhSpravy::Vlastna:
        break;
    }
    const QList<Tlacidlo> tlacidla =
        sprava.tlacidla.isEmpty() ? QList<Tlacidlo>{Tlacidlo::Ok} : sprava.tlacidla;
    QList<QPair<QAbstractButton *, Tlacidlo>> mapa;
    QAbstractButton *unik = nullptr;
    const Tlacidlo unikove = unikove_tlacidlo(tlacidla);
    for (qsizetype i = 0; i < tlacidla.size(); ++i) {
        const Tlacidlo t = tlacidla.at(i);
        QPushButton *b = box.addButton(
            sprava.tlacidla.isEmpty() ? nazov_tlacidla(t) : nazov_tlacidla(sprava, i), rola(t));
        mapa.append({b, t});
        if (!unik && t == unikove)
            unik = b;
    }
    box.setDefaultButton(static_cast<QPushButton *>(mapa.first().first));
    // Esc or the window's close button: the cancelling answer, else the default.
    box.setEscapeButton(unik);
    box.exec();
    for (const auto &[b, t] : mapa)
        if (box.clickedButton() == b)
            return t;
    return tlacidla.first();
}

std::optional<QString> QtDialogy::vstup(const QString &titulok, const QString &vyzva,
                                        const QString &predvolene, bool skryte)
{
    QInputDialog d(rodic());
    d.setWindowTitle(titulok);
    d.setLabelText(vyzva);
    d.setTextValue(predvolene);
    d.setTextEchoMode(skryte ? QLineEdit::Password : QLineEdit::Normal);
    d.setOkButtonText(QStringLiteral("OK"));
    d.setCancelButtonText(QStringLiteral("Zrušiť"));
    // Wide enough for its title beside the title bar's buttons.
    // (The dialog sizes itself to its field.)
    if (auto *pole = d.findChild<QLineEdit *>()) {
        pole->setMinimumWidth(QFontMetrics(d.font()).horizontalAdvance(titulok) * 3 / 2 + 120);
        // Typing starts in the field the moment the dialog shows, also when
        // the window manager activates it late.
        pole->setFocus(Qt::OtherFocusReason);
        QTimer::singleShot(0, &d, [&d, pole] {
            // In the middle of the screen: the main window may still be
            // growing to its maximised size when the sign-in shows.
            if (const QScreen *s = d.screen()) {
                QRect r = d.frameGeometry();
                r.moveCenter(s->availableGeometry().center());
                d.move(r.topLeft());
            }
            d.raise();
            d.activateWindow();
            pole->setFocus(Qt::ActiveWindowFocusReason);
        });
    }
    // Its own size, with no resize grip on its frame.
    if (d.layout())
        d.layout()->setSizeConstraint(QLayout::SetFixedSize);
    if (d.exec() != QDialog::Accepted)
        return std::nullopt;
    return d.textValue();
}

std::optional<QString> QtDialogy::otvorSubor(const VyberSuboru &vyber)
{
    QString start = vyber.priecinok;
    // Folder "C:/ponuky" and name "a.txt" give "C:/ponuky/a.txt": the dialog opens in the folder
    // with that file selected.
    if (!vyber.nazov.isEmpty())
        start += QLatin1Char('/') + vyber.nazov;
    const QString s = QFileDialog::getOpenFileName(rodic(), vyber.titulok, start, vyber.filter);
    if (s.isEmpty())
        return std::nullopt;
    return s;
}

std::optional<QString> QtDialogy::ulozSubor(const VyberSuboru &vyber)
{
    QString start = vyber.priecinok;
    if (!vyber.nazov.isEmpty())
        start += QLatin1Char('/') + vyber.nazov;
    // An instance, so that the default extension takes part in the
    // overwrite question.
    QFileDialog d(rodic(), vyber.titulok, start, vyber.filter);
    d.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without an extension gets this one: "ponuka" with "txt" comes back as
    // "ponuka.txt".
    d.setDefaultSuffix(vyber.pripona);
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty())
        return std::nullopt;
    const QString s = d.selectedFiles().constFirst();
    if (s.isEmpty())
        return std::nullopt;
    return s;
}

} // namespace fumora
