#include "app/gui/gui_platforma.h"
#include "beh/linux_platforma.h"

#include "app/gui/rozlozenie.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QLocale>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>
#include <QTranslator>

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
    // The match is case-sensitive; an unknown name leaves the current style in place.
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
    // With a horizontal factor of 1.25, a width of 1920 becomes 1536; the cast drops fractions.
    return {int(plocha.width() / m.x), int(plocha.height() / m.y)};
}

QFont pismo_okna(const QString &meno, int body)
{
    QString tvar = meno;
    // A fallback replaces the name only while the current one is not installed.
    for (const QString &nahrada :
         {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")})
        if (!QFontDatabase::hasFamily(tvar))
            tvar = nahrada;
    QFont f(tvar, body);
    f.setStyleHint(QFont::SansSerif);
    return f;
}

namespace {

// Qt's Slovak catalogue predates the platform theme's button texts
// ("Cancel", "Save" in QPlatformTheme): those are taken from the button
// box's own translations, which the catalogue still has.
class PrekladQt : public QTranslator
{
public:
    using QTranslator::QTranslator;
    QString translate(const char *kontext, const char *text, const char *rozlisenie,
                      int n) const override
    {
        QString t = QTranslator::translate(kontext, text, rozlisenie, n);
        if (t.isEmpty() && qstrcmp(kontext, "QPlatformTheme") == 0)
            t = QTranslator::translate("QDialogButtonBox", text, rozlisenie, n);
        return t;
    }
    bool isEmpty() const override { return false; }
};

} // namespace

bool nacitaj_preklady_qt()
{
    auto *preklad = new PrekladQt(QCoreApplication::instance());
    if (!preklad->load(QLocale(QLocale::Slovak, QLocale::Slovakia), QStringLiteral("qtbase"),
                       QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete preklad;
        return false;
    }
    return QCoreApplication::installTranslator(preklad);
}

} // namespace fumora
