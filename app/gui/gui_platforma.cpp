#include "app/gui/gui_platforma.h"
#include "beh/linux_platforma.h"

#include "app/gui/rozlozenie.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>

namespace fumora {

QStringList GuiPlatforma::styly() const
{
    return QStyleFactory::keys();
}

QString GuiPlatforma::aktivny_styl() const
{
    // The factory's spelling, so that the list can select it.
    const QString aktivny = QApplication::style()->name();
    for (const QString &s : QStyleFactory::keys())
        if (s.compare(aktivny, Qt::CaseInsensitive) == 0)
            return s;
    return aktivny;
}

void GuiPlatforma::nastav_styl(const QString &styl)
{
    if (QStyleFactory::keys().contains(styl))
        QApplication::setStyle(styl);
}

void GuiPlatforma::nastav_pismo(const QString &meno, int body)
{
    QApplication::setFont(pismo_okna(meno, body));
}

QSize GuiPlatforma::pracovna_plocha() const
{
    const QSize plocha = LinuxPlatforma::pracovna_plocha();
    const Mierka m = mierka_pisma(QApplication::font());
    return {int(plocha.width() / m.x), int(plocha.height() / m.y)};
}

QFont pismo_okna(const QString &meno, int body)
{
    QString tvar = meno;
    for (const QString &nahrada :
         {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")})
        if (!QFontDatabase::hasFamily(tvar))
            tvar = nahrada;
    QFont f(tvar, body);
    f.setStyleHint(QFont::SansSerif);
    return f;
}

} // namespace fumora
