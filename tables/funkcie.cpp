#include "tables/funkcie.h"

#include "tables/davka_logu.h"
#include "tables/format.h"
#include "tables/kodovanie.h"
#include "tables/nahradenie.h"
#include "tables/prostredie.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace fumora {

EInOutError::EInOutError(const QString &sprava_, const QString &subor_)
    : std::runtime_error((sprava_ + QStringLiteral(": ") + subor_).toStdString())
    , sprava(sprava_)
    , subor(subor_)
{}

namespace {

const QByteArray koniecRiadku("\r\n");

void zapis(const QString &subor, QIODevice::OpenMode rezim, const QByteArray &obsah)
{
    QFile f(skutocna_cesta(subor));
    if (!f.open(rezim))
        throw EInOutError(f.errorString(), subor);
    // Once the file is open a failed write goes unreported: these are log
    // lines and empty files, and no caller has anything to recover.
    if (!obsah.isEmpty())
        f.write(obsah);
    f.close();
}

// Reads one line up to CR, LF or CR LF. At the end of the file (or on a read
// error) the line is empty.
QByteArray citajRiadok(QFile &f)
{
    QByteArray riadok;
    char c;
    while (f.getChar(&c)) {
        if (c == '\n')
            break;
        if (c == '\r') {
            char dalsi;
            if (f.peek(&dalsi, 1) == 1 && dalsi == '\n')
                f.getChar(&dalsi);
            break;
        }
        riadok.append(c);
    }
    return riadok;
}

void citaj(const QString &subor, int n, QString &text)
{
    QFile f(skutocna_cesta(subor));
    if (!f.open(QIODevice::ReadOnly))
        throw EInOutError(f.errorString(), subor);
    QByteArray riadok;
    for (int i = 1; i <= n; ++i) {
        // Past the end every further line is empty.
        if (f.atEnd()) {
            riadok.clear();
            break;
        }
        riadok = citajRiadok(f);
    }
    text = z_cp1250(riadok);
}

// Lines held back by DavkaLogu, per run: its guards and each log's bytes,
// in the order the logs were first written.
struct OdlozenyLog
{
    int davok = 0;
    std::vector<std::pair<QString, QByteArray>> subory;
    // The last log's name as written by the caller, the folder it was
    // below and its entry: the path is found once, not for every line.
    QString relativna;
    QString cesta;
    qsizetype posledny = -1;
};

std::mutex zamokOdlozenych;
std::map<const Prostredie *, OdlozenyLog> odlozene;

constexpr qsizetype kNajviacOdlozenych = 1 << 20;

void vypis(std::vector<std::pair<QString, QByteArray>> subory)
{
    for (const auto &[subor, obsah] : subory)
        try {
            zapis(subor, QIODevice::WriteOnly | QIODevice::Append, obsah);
        } catch (const EInOutError &) {
            // as zaloguj_chybu: a log that cannot be written breaks nothing
        }
}

void zapisLog(const Prostredie &p, const QString &relativna, const QString &sprava)
{
    const QDateTime teraz = p.teraz();
    const QString riadok = kratky_datum(teraz.date()) + QStringLiteral(" - ") +
                           dlhy_cas(teraz.time()) + QStringLiteral(" : ") + sprava;
    std::vector<std::pair<QString, QByteArray>> plne;
    {
        std::unique_lock<std::mutex> z(zamokOdlozenych);
        const auto it = odlozene.find(&p);
        if (it == odlozene.end()) {
            z.unlock();
            pripis_riadok(p.subor(relativna), riadok);
            return;
        }
        OdlozenyLog &o = it->second;
        auto &s = o.subory;
        if (o.posledny < 0 || o.relativna != relativna || o.cesta != p.cesta()) {
            const QString subor = p.subor(relativna);
            auto f = std::find_if(s.begin(), s.end(),
                                  [&subor](const auto &x) { return x.first == subor; });
            if (f == s.end())
                f = s.insert(s.end(), {subor, QByteArray()});
            o.posledny = f - s.begin();
            o.relativna = relativna;
            o.cesta = p.cesta();
        }
        QByteArray &obsah = s[std::size_t(o.posledny)].second;
        pridaj_cp1250(obsah, riadok);
        obsah += koniecRiadku;
        if (obsah.size() >= kNajviacOdlozenych) {
            plne.swap(s);
            o.posledny = -1;
        }
    }
    vypis(std::move(plne));
}

bool jeCifra(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// A decimal number as the process format writes it, rewritten for
// std::from_chars: blanks, sign, digits, decimal separator and digits,
// exponent, blanks. Nothing when s has another form.
struct CisloVTexte
{
    std::string text;  // without a "+" sign, "." as the decimal point
    long long rad = 0; // decimal exponent of the first non-zero digit, saturated
    bool zaporne = false;
};

std::optional<CisloVTexte> rozober(const QString &s)
{
    const QChar oddelovac = format_nastavenia().desatinny_oddelovac;
    CisloVTexte c;
    const qsizetype n = s.size();
    qsizetype i = 0;
    while (i < n && s[i] == QLatin1Char(' '))
        ++i;
    if (i < n && (s[i] == QLatin1Char('+') || s[i] == QLatin1Char('-'))) {
        c.zaporne = s[i] == QLatin1Char('-');
        if (c.zaporne)
            c.text += '-';
        ++i;
    }
    qsizetype cifry = 0;
    long long celeCifry = 0;
    std::optional<long long> prvaNenulova;
    while (i < n && jeCifra(s[i])) {
        if (!prvaNenulova && s[i] != QLatin1Char('0'))
            prvaNenulova = celeCifry;
        c.text += char(s[i].unicode());
        ++celeCifry;
        ++cifry;
        ++i;
    }
    if (i < n && s[i] == oddelovac) {
        c.text += '.';
        ++i;
        long long poradie = 0;
        while (i < n && jeCifra(s[i])) {
            if (!prvaNenulova && s[i] != QLatin1Char('0'))
                prvaNenulova = celeCifry + poradie;
            c.text += char(s[i].unicode());
            ++poradie;
            ++cifry;
            ++i;
        }
    }
    if (cifry == 0)
        return std::nullopt;
    long long exponent = 0;
    if (i < n && (s[i] == QLatin1Char('e') || s[i] == QLatin1Char('E'))) {
        c.text += 'e';
        ++i;
        bool zapornyExponent = false;
        if (i < n && (s[i] == QLatin1Char('+') || s[i] == QLatin1Char('-'))) {
            zapornyExponent = s[i] == QLatin1Char('-');
            if (zapornyExponent)
                c.text += '-';
            ++i;
        }
        int cifryExponentu = 0;
        while (i < n && jeCifra(s[i])) {
            c.text += char(s[i].unicode());
            if (exponent < 1'000'000'000)
                exponent = exponent * 10 + (s[i].unicode() - '0');
            ++cifryExponentu;
            ++i;
        }
        if (cifryExponentu == 0)
            return std::nullopt;
        if (zapornyExponent)
            exponent = -exponent;
    }
    while (i < n && s[i] == QLatin1Char(' '))
        ++i;
    if (i != n)
        return std::nullopt;
    c.rad = prvaNenulova ? celeCifry - 1 - *prvaNenulova + exponent : 0;
    return c;
}

// Reads the number into T. Nothing when it is too large for T; a number too
// small for T reads as zero, its nearest value.
template <typename T>
std::optional<T> precitaj(const CisloVTexte &c)
{
    T hodnota{};
    const char *zaciatok = c.text.data();
    const char *koniec = zaciatok + c.text.size();
    const auto [p, chyba] = std::from_chars(zaciatok, koniec, hodnota);
    if (chyba == std::errc() && p == koniec)
        return hodnota;
    if (chyba == std::errc::result_out_of_range && c.rad < 0)
        return c.zaporne ? -T(0) : T(0);
    return std::nullopt;
}

// A finite value rounded half away from zero to hundredths, from its exact
// binary value: the integer digits and the two decimal digits.
struct Stotiny
{
    bool zaporne = false;
    std::string cele;
    std::string desatinne;
};

Stotiny naStotiny(long double hodnota)
{
    Stotiny v;
    // Every long double of at least 0.004 has its exact value within 72
    // decimals, so 80 leave nothing to round before the third decimal.
    constexpr int presnost = 80;
    std::string buf(LDBL_MAX_10_EXP + presnost + 8, '\0');
    const auto r = std::to_chars(buf.data(), buf.data() + buf.size(), std::fabs(hodnota),
                                 std::chars_format::fixed, presnost);
    const std::string text(buf.data(), r.ptr);
    const auto bodka = text.find('.');
    std::string cifry = text.substr(0, bodka) + text.substr(bodka + 1, 2);
    if (text[bodka + 3] >= '5') {
        auto k = cifry.size();
        while (k > 0 && cifry[k - 1] == '9')
            cifry[--k] = '0';
        if (k == 0)
            cifry.insert(cifry.begin(), '1');
        else
            ++cifry[k - 1];
    }
    v.cele = cifry.substr(0, cifry.size() - 2);
    v.desatinne = cifry.substr(cifry.size() - 2);
    // A value that rounds to zero loses its sign.
    v.zaporne = std::signbit(hodnota) && cifry.find_first_not_of('0') != std::string::npos;
    return v;
}

// naStotiny for a float without the long decimal expansion: |x| is m * 2^e
// with m below 2^24, so the hundredths and the part left over are exact in
// 64-bit integers. Nothing for the few values too large for that.
std::optional<std::uint64_t> stotinyFloatu(float x)
{
    int e2 = 0;
    const float f = std::frexp(std::fabs(x), &e2);
    const auto m = static_cast<std::uint64_t>(std::ldexp(f, 24));
    const int e = e2 - 24;
    std::uint64_t q = 0; // hundredths, half away from zero
    if (m != 0 && e >= 0) {
        if (e > 32)
            return std::nullopt;
        q = (m << e) * 100;
    } else if (m != 0 && e > -40) {
        const int k = -e;
        const std::uint64_t p = m * 100;
        q = p >> k;
        if (2 * (p - (q << k)) >= (std::uint64_t(1) << k))
            ++q;
    } // else below 2^-16 (or zero): rounds to 0
    return q;
}

} // namespace

void vytvor_prazdny_subor(const QString &subor)
{
    zapis(subor, QIODevice::WriteOnly | QIODevice::Truncate, {});
}

void zapis_subor(const QString &subor, const QString &text)
{
    zapis_riadky(subor, {text});
}

void zapis_riadky(const QString &subor, const QStringList &riadky)
{
    QByteArray obsah;
    for (const QString &r : riadky)
        obsah += do_cp1250(r) + koniecRiadku;
    if (const auto chyba = nahrad_subor(skutocna_cesta(subor), obsah))
        throw EInOutError(chyba->dovod, subor);
}

void pripis_riadok(const QString &subor, const QString &text)
{
    // Appending creates a missing file. Emptying one first would drop a line
    // another program of the run (a price list's cell) has just added.
    zapis(subor, QIODevice::WriteOnly | QIODevice::Append, do_cp1250(text) + koniecRiadku);
}

void citaj_prvy_riadok(const QString &subor, QString &text)
{
    citaj(subor, 1, text);
}

void citaj_riadok(const QString &subor, int n, QString &text)
{
    citaj(subor, n, text);
}

DavkaLogu::DavkaLogu(const Prostredie &p)
    : m_prostredie(p)
{
    const std::lock_guard<std::mutex> z(zamokOdlozenych);
    ++odlozene[&p].davok;
}

DavkaLogu::~DavkaLogu()
{
    std::vector<std::pair<QString, QByteArray>> subory;
    {
        const std::lock_guard<std::mutex> z(zamokOdlozenych);
        const auto it = odlozene.find(&m_prostredie);
        if (--it->second.davok > 0)
            return;
        subory = std::move(it->second.subory);
        odlozene.erase(it);
    }
    vypis(std::move(subory));
}

void zapis_chybu(const Prostredie &p, const QString &sprava)
{
    zapisLog(p, QStringLiteral("settings\\lo_er.txt"), sprava);
}

void zaloguj_chybu(const Prostredie &p, const QString &sprava)
{
    try {
        zapis_chybu(p, sprava);
    } catch (const EInOutError &) {
    }
}

void zapis_udalost(const Prostredie &p, const QString &sprava)
{
    zapisLog(p, QStringLiteral("settings\\lo_ev.txt"), sprava);
}

QString dve_cifry(int n)
{
    if (n > 2000)
        n -= 2000;
    if (n >= 0 && n <= 9)
        return QLatin1Char('0') + QString::number(n);
    return QString::number(n);
}

QString dnesny_datum_kod(const Prostredie &p)
{
    const QDate dnes = p.dnes();
    return dve_cifry(dnes.year()) + dve_cifry(dnes.month()) + dve_cifry(dnes.day());
}

namespace {

// The short plain numbers a build reads by the thousand ("250", "12,5"):
// seven digits are exact in a float, and one division by an exact power of
// ten rounds as reading the decimal text does. Nothing for any other form.
std::optional<float> kratke_cislo(const QString &s)
{
    static constexpr float kMocniny[] = {1.0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f, 1e6f, 1e7f};
    if (s.size() > 8)
        return std::nullopt;
    const QChar oddelovac = format_nastavenia().desatinny_oddelovac;
    std::uint32_t hodnota = 0;
    int cifry = 0;
    int desatinne = -1; // digits after the separator; -1 without one
    for (const QChar c : s) {
        if (jeCifra(c)) {
            hodnota = hodnota * 10 + (c.unicode() - u'0');
            ++cifry;
            if (desatinne >= 0)
                ++desatinne;
        } else if (c == oddelovac && desatinne < 0) {
            desatinne = 0;
        } else {
            return std::nullopt;
        }
    }
    if (cifry == 0 || cifry > 7)
        return std::nullopt;
    return static_cast<float>(hodnota) / kMocniny[std::max(desatinne, 0)];
}

} // namespace

std::optional<float> precitaj_cislo(const QString &s)
{
    if (s.isEmpty())
        return 0.0f;
    if (const auto f = kratke_cislo(s))
        return *f;
    if (const auto c = rozober(s)) {
        if (const auto hodnota = precitaj<float>(*c))
            return *hodnota;
    }
    return std::nullopt;
}

float text_na_cislo(const Prostredie &p, const QString &s)
{
    if (const auto x = precitaj_cislo(s))
        return *x;
    zapis_chybu(p, QStringLiteral(" Float ") + s + QStringLiteral(" = 0"));
    return 0.0f;
}

QString cislo_na_text(float x)
{
    if (std::isnan(x))
        return QStringLiteral("NAN");
    if (std::isinf(x))
        return x < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    // Recalculating the bill of materials writes thousands of these a build.
    if (const auto q = stotinyFloatu(x)) {
        char16_t t[32];
        int n = 0;
        if (*q != 0 && std::signbit(x))
            t[n++] = u'-';
        char cele[24];
        const auto r = std::to_chars(cele, cele + sizeof cele, *q / 100);
        for (const char *c = cele; c != r.ptr; ++c)
            t[n++] = char16_t(*c);
        if (const auto d = static_cast<int>(*q % 100); d != 0) {
            t[n++] = format_nastavenia().desatinny_oddelovac.unicode();
            t[n++] = char16_t(u'0' + d / 10);
            if (d % 10 != 0)
                t[n++] = char16_t(u'0' + d % 10);
        }
        return QString(reinterpret_cast<const QChar *>(t), n);
    }
    const Stotiny v = naStotiny(x);
    QString text = QString::fromLatin1(v.cele.data(), qsizetype(v.cele.size()));
    if (v.zaporne)
        text.prepend(QLatin1Char('-'));
    std::string desatinne = v.desatinne;
    while (!desatinne.empty() && desatinne.back() == '0')
        desatinne.pop_back();
    if (!desatinne.empty())
        text += format_nastavenia().desatinny_oddelovac +
                QString::fromLatin1(desatinne.data(), qsizetype(desatinne.size()));
    return text;
}

int text_na_cele(const QString &s)
{
    const qsizetype n = s.size();
    qsizetype i = 0;
    while (i < n && s[i] == QLatin1Char(' '))
        ++i;
    std::string cislo;
    if (i < n && (s[i] == QLatin1Char('+') || s[i] == QLatin1Char('-'))) {
        if (s[i] == QLatin1Char('-'))
            cislo += '-';
        ++i;
    }
    const std::size_t bezCifier = cislo.size();
    while (i < n && jeCifra(s[i]))
        cislo += char(s[i++].unicode());
    if (cislo.size() == bezCifier)
        return 0;
    while (i < n && s[i] == QLatin1Char(' '))
        ++i;
    if (i != n)
        return 0;
    int hodnota = 0;
    const auto [p, chyba] = std::from_chars(cislo.data(), cislo.data() + cislo.size(), hodnota);
    if (chyba != std::errc() || p != cislo.data() + cislo.size())
        return 0;
    return hodnota;
}

QString format_ceny(const QString &s)
{
    QString vysledok = QStringLiteral("---");
    const auto c = rozober(s.isEmpty() ? QStringLiteral("0") : s);
    if (!c)
        return vysledok;
    const auto hodnota = precitaj<long double>(*c);
    if (!hodnota)
        return vysledok;

    const auto &f = format_nastavenia();
    const Stotiny v = naStotiny(*hodnota);
    vysledok.clear();
    if (v.zaporne)
        vysledok += QLatin1Char('-');
    const auto dlzka = v.cele.size();
    for (std::size_t k = 0; k < dlzka; ++k) {
        if (k > 0 && (dlzka - k) % 3 == 0)
            vysledok += f.oddelovac_tisicov;
        vysledok += QLatin1Char(v.cele[k]);
    }
    vysledok += f.desatinny_oddelovac +
                QString::fromLatin1(v.desatinne.data(), qsizetype(v.desatinne.size()));
    return vysledok;
}

} // namespace fumora
