#include "app/gui/gui_platforma.h"

#include <QApplication>
#include <QFont>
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
    QFont f(meno, body);
    // A face the machine lacks falls back to a plain sans-serif one.
    f.setStyleHint(QFont::SansSerif);
    QApplication::setFont(f);
}

} // namespace fumora
