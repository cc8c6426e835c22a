#include "tables/kodovanie.h"

#include <array>
#include <cstring>

namespace fumora {

namespace {

// Bytes 0x80 ... 0xFF of the code page.
constexpr std::array<char16_t, 128> kHorna = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021, 0x0088, 0x2030, 0x0160, 0x2039,
    0x015A, 0x0164, 0x017D, 0x0179, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0098, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A, 0x00A0, 0x02C7, 0x02D8, 0x0141,
    0x00A4, 0x0104, 0x00A6, 0x00A7, 0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x0105, 0x015F, 0x00BB,
    0x013D, 0x02DD, 0x013E, 0x017C, 0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E, 0x0110, 0x0143, 0x0147, 0x00D3,
    0x00D4, 0x0150, 0x00D6, 0x00D7, 0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7, 0x010D, 0x00E9, 0x0119, 0x00EB,
    0x011B, 0x00ED, 0x00EE, 0x010F, 0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

// The byte of each character 0x80 ... 0x2FF the code page holds, 0 for none;
// the few above (dashes, quotes, the euro sign) are looked up in kHorna.
struct Kodovac
{
    constexpr Kodovac()
    {
        for (int b = 0; b < 128; ++b)
            if (kHorna[b] < 0x300)
                bajt[kHorna[b] - 0x80] = static_cast<unsigned char>(0x80 + b);
    }
    std::array<unsigned char, 0x300 - 0x80> bajt{};
};
constexpr Kodovac kKodovac;

char bajt_znaku(char16_t c)
{
    if (c < 0x80)
        return static_cast<char>(c);
    if (c < 0x300) {
        const unsigned char b = kKodovac.bajt[c - 0x80];
        return b ? static_cast<char>(b) : '?';
    }
    if (c >= 0x2000 && c < 0x2200)
        for (int b = 0; b < 128; ++b)
            if (kHorna[b] == c)
                return static_cast<char>(0x80 + b);
    return '?';
}

// Bytes 0x80 and above: the code page's characters where Latin-1 put its own.
void oprav_hornu_polovicu(QByteArrayView bajty, char16_t *ciel)
{
    const auto *d = reinterpret_cast<const unsigned char *>(bajty.data());
    const qsizetype n = bajty.size();
    qsizetype i = 0;
    // Eight bytes at a time: most text is ASCII.
    for (; i + 8 <= n; i += 8) {
        quint64 w;
        std::memcpy(&w, d + i, 8);
        if (!(w & 0x8080808080808080ULL))
            continue;
        for (qsizetype k = i; k < i + 8; ++k)
            if (d[k] >= 0x80)
                ciel[k] = kHorna[d[k] - 0x80];
    }
    for (; i < n; ++i)
        if (d[i] >= 0x80)
            ciel[i] = kHorna[d[i] - 0x80];
}

// The end of the line starting at od: the first CR or LF, or the end.
qsizetype koniec_riadku(QByteArrayView bajty, qsizetype od)
{
    const char *d = bajty.data();
    const qsizetype n = bajty.size();
    const auto *lf = static_cast<const char *>(std::memchr(d + od, '\n', size_t(n - od)));
    const qsizetype koniec = lf ? lf - d : n;
    const auto *cr = static_cast<const char *>(std::memchr(d + od, '\r', size_t(koniec - od)));
    return cr ? cr - d : koniec;
}

} // namespace

bool kodovanie_dostupne()
{
    return true;
}

qsizetype zapis_cp1250(QStringView text, char *z)
{
    const char16_t *d = text.utf16();
    const qsizetype n = text.size();
    qsizetype j = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = d[i];
        if (c < 0x80) {
            z[j++] = static_cast<char>(c);
            continue;
        }
        if (c >= 0xD800 && c < 0xDC00) {
            // A pair is one character, and none of the code page's. A high
            // half left alone at the very end is dropped, as the system
            // converter, which waits for its other half, always did.
            if (i + 1 == n)
                break;
            if (d[i + 1] >= 0xDC00 && d[i + 1] < 0xE000)
                ++i;
            z[j++] = '?';
            continue;
        }
        z[j++] = bajt_znaku(c);
    }
    return j;
}

void pridaj_cp1250(QByteArray &ciel, QStringView text)
{
    const qsizetype zaciatok = ciel.size();
    ciel.resize(zaciatok + text.size());
    ciel.resize(zaciatok + zapis_cp1250(text, ciel.data() + zaciatok));
}

QByteArray do_cp1250(QStringView text)
{
    QByteArray vysledok;
    vysledok.reserve(text.size());
    pridaj_cp1250(vysledok, text);
    return vysledok;
}

QString z_cp1250(QByteArrayView bajty)
{
    QString text;
    z_cp1250(bajty, text);
    return text;
}

void z_cp1250(QByteArrayView bajty, QString &text)
{
    // Widened as Latin-1 (the library's vectorised copy, into the text's own
    // memory when it has room and is not shared), then the upper half mended.
    text = QLatin1StringView(bajty.data(), bajty.size());
    if (text.isEmpty())
        return;
    oprav_hornu_polovicu(bajty, reinterpret_cast<char16_t *>(text.data()));
}

bool RiadkyCp1250::dalsi()
{
    if (!dalsiBajty())
        return false;
    z_cp1250(m_bajtyRiadku, m_riadok);
    return true;
}

bool RiadkyCp1250::dalsiBajty()
{
    const qsizetype n = m_bajty.size();
    if (m_zaciatok >= n)
        return false;
    const qsizetype koniec = koniec_riadku(m_bajty, m_zaciatok);
    m_bajtyRiadku = m_bajty.sliced(m_zaciatok, koniec - m_zaciatok);
    m_zaciatok = koniec + 1;
    if (koniec < n && m_bajty[koniec] == '\r' && m_zaciatok < n && m_bajty[m_zaciatok] == '\n')
        ++m_zaciatok;
    return true;
}

QStringView RiadkyCp1250::dekoduj()
{
    z_cp1250(m_bajtyRiadku, m_riadok);
    return m_riadok;
}

qsizetype pocet_riadkov(QByteArrayView bajty)
{
    // The reader's own split, without decoding: the count cannot drift from it.
    qsizetype pocet = 0;
    for (RiadkyCp1250 r(bajty); r.dalsiBajty();)
        ++pocet;
    return pocet;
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
