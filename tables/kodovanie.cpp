/*
 * Converts between QString and Windows-1250 bytes with Qt's converters and cuts text into lines.
 * Encoding tries the whole text at once and repeats the work character by character when something
 * does not fit. The two line splitters follow the same rules and differ in returning copies or
 * views.
 */
#include "tables/kodovanie.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace fumora {

namespace {
constexpr const char *kNazov = "windows-1250";
}

bool kodovanie_dostupne()
{
    return QStringEncoder(kNazov).isValid() && QStringDecoder(kNazov).isValid();
}

QByteArray do_cp1250(const QString &text)
{
    QStringEncoder e(kNazov);
    QByteArray vysledok = e.encode(text);
    if (!e.hasError())
        return vysledok;
    // The converter marks what it cannot hold with SUB; Windows writes "?".
    // Encode code point by code point so a real SUB in the text stays itself.
    vysledok.clear();
    for (qsizetype i = 0; i < text.size();) {
        // A surrogate pair is one character and so becomes one question mark, not two.
        const qsizetype dlzka = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        // A converter remembers that it failed, so each character gets a new one.
        QStringEncoder jeden(kNazov);
        const QByteArray b = jeden.encode(QStringView(text).mid(i, dlzka));
        vysledok += jeden.hasError() ? QByteArray("?") : b;
        i += dlzka;
    }
    return vysledok;
}

QString z_cp1250(const QByteArray &bajty)
{
    QStringDecoder d(kNazov);
    return d.decode(bajty);
}

QStringList rozdel_riadky(const QString &text)
{
    QStringList riadky;
    qsizetype zaciatok = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            continue;
        riadky.append(text.mid(zaciatok, i - zaciatok));
        if (c == QLatin1Char('\r') && i + 1 < n && text.at(i + 1) == QLatin1Char('\n'))
            ++i;
        zaciatok = i + 1;
    }
    if (zaciatok < n)
        riadky.append(text.mid(zaciatok));
    return riadky;
}

// The views point into the caller's text, which has to outlive them unchanged.
std::vector<QStringView> riadky_textu(QStringView text)
{
    std::vector<QStringView> riadky;
    qsizetype zaciatok = 0;
    const qsizetype n = text.size();
    const char16_t *d = text.utf16();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = d[i];
        // CR is 13 and LF is 10, so the first comparison alone dismisses nearly every character of
        // ordinary text.
        if (c > u'\r' || (c != u'\r' && c != u'\n'))
            continue;
        riadky.push_back(text.mid(zaciatok, i - zaciatok));
        if (c == u'\r' && i + 1 < n && d[i + 1] == u'\n')
            ++i;
        zaciatok = i + 1;
    }
    if (zaciatok < n)
        riadky.push_back(text.mid(zaciatok));
    return riadky;
}

} // namespace fumora
