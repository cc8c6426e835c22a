/*
 * Writes a text grid to disk and reads it back, in a line format with a six-line head (delimiter,
 * counts, default row height, captions, placement) and in a shorter comma-separated one; a third
 * output is an HTML table. Saves build the whole text in memory, encode it as CP1250 or UTF-8 and
 * pass the bytes to nahradSubor. Loads split the bytes into lines and apply each through the
 * grid's setters inside an AktualizaciaTabulky, so observers get one Reset. Line order carries
 * meaning: counts and default height have to precede the row and column sizes. The helpers in
 * subory_tabulky turn file failures into EPubStrGridError.
 */
#include "tables/subory_tabulky.h"

#include "tables/kodovanie.h"
#include "tables/nahradenie.h"
#include "tables/prostredie.h"
#include "tables/pubstrgrid.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace fumora {

namespace {

// A second name for the file, sharing its content: the backup costs neither
// time nor space. False where the file system has no such links.
bool tvrdy_odkaz(const QString &subor, const QString &odkaz)
{
#ifdef Q_OS_UNIX
    // link() fails when the second name already exists, so a caller that wants to replace an old
    // link has to remove it first, as ulozRiadky does.
    return ::link(QFile::encodeName(subor).constData(), QFile::encodeName(odkaz).constData()) == 0;
#else
    Q_UNUSED(subor);
    Q_UNUSED(odkaz);
    // Makes ulozRiadky fall back to a real copy for its backup.
    return false;
#endif
}

// A value the component reads as an integer, or the conversion error.
int naCele(QStringView s)
{
    if (const auto v = TPubStrGrid::TryStrToInt(s))
        return *v;
    throw EPubStrGridError(QStringLiteral("'%1' is not a valid integer value").arg(s));
}

// The text between a prefix of the given length and a marker; empty when the
// marker is missing (and so a conversion error for the caller).
QStringView medzi(QStringView riadok, qsizetype zaciatok, QStringView znacka)
{
    // For "Row 12 Height: 30" with zaciatok 4 and the marker " Height: ", p is 6 and the result is
    // "12". The comparison covers both a missing marker (-1) and one that begins inside the
    // prefix.
    const qsizetype p = riadok.indexOf(znacka);
    if (p < zaciatok)
        return {};
    return riadok.mid(zaciatok, p - zaciatok);
}

// The text after the first occurrence of the marker, up to the end of the line: "Row 12 Height:
// 30" with "Height: " gives "30". A missing marker gives an empty view, which naCele rejects and
// LoadFromFileUniCode replaces by a default.
QStringView za(QStringView riadok, QStringView znacka)
{
    const qsizetype p = riadok.indexOf(znacka);
    return p < 0 ? QStringView() : riadok.mid(p + znacka.size());
}

// A cell line "c|r|text" whose c and r are plain decimal numbers, as every
// save writes them, read from its bytes: its numbers and where its text
// starts. Anything else (and a number too long to be sure of) is left to
// the full reading.
struct BunkaRiadku
{
    int stlpec;
    int riadok;
    qsizetype text;
};

// For "3|12|a|b" the result is column 3, row 12 and text offset 5; later bars belong to the text.
// Only LoadHeadFromFile uses it, to compare the row number before it decodes anything.
std::optional<BunkaRiadku> jednoducha_bunka(QByteArrayView b)
{
    qsizetype i = 0;
    // Reads one number and the bar after it, moving the shared position i on, so that the second
    // call starts where the first one stopped.
    auto cislo = [&b, &i](int &v) {
        const qsizetype od = i;
        v = 0;
        // Nine digits at most keep v within an int (999999999). With a tenth digit the loop stops
        // on a digit instead of a bar, and the line goes to the full reading.
        while (i < b.size() && i - od < 9 && b[i] >= '0' && b[i] <= '9')
            v = v * 10 + (b[i++] - '0');
        if (i == od || i >= b.size() || b[i] != '|')
            return false;
        ++i;
        return true;
    };
    BunkaRiadku v{};
    if (!cislo(v.stlpec) || !cislo(v.riadok))
        return std::nullopt;
    v.text = i;
    return v;
}

} // namespace

// ---------------------------------------------------------------- the grid's formats

void TPubStrGrid::ulozRiadky(const QString &F, bool utf8)
{
    // The order of the lines below is the one nacitajRiadok counts on: it tells the first six by
    // their number and the rest by how they begin.
    QString t;
    const QString crlf = QStringLiteral("\r\n");
    const QString d(m_cellDelimiter);
    t += d + crlf;
    // Rows come before columns here; SimplSaveToFile writes them the other way round.
    t += QString::number(m_rowCount) + d + QString::number(m_colCount) + crlf;
    t += QString::number(m_defaultRowHeight) + crlf;
    t += m_caption1 + crlf;
    t += m_caption2 + crlf;
    t += (m_caption2Placement == TCaption2Placement::cpTop ? QStringLiteral("Top")
                                                           : QStringLiteral("Bottom")) +
         crlf;
    // Only sizes that differ from the default and lie within the counts get a line.
    for (const auto &[i, h] : m_vysky)
        if (i < m_rowCount && h != m_defaultRowHeight)
            t += QStringLiteral("Row %1 Height: %2").arg(i).arg(h) + crlf;
    for (const auto &[j, w] : m_sirky)
        if (j < m_colCount && w != m_defaultColWidth)
            t += QStringLiteral("Column %1 Width: %2").arg(j).arg(w) + crlf;
    // m_riadky may be shorter than the row count, as rows without stored texts need no entry, or
    // longer, as texts beyond the counts are kept. The smaller of the two bounds the loop.
    const int riadky = std::min(m_rowCount, static_cast<int>(m_riadky.size()));
    for (int r = 0; r < riadky; ++r)
        for (const Bunka &b : m_riadky[r]) {
            // The cells of a row are sorted by column, so the first one beyond the count ends the
            // row.
            if (b.stlpec >= m_colCount)
                break;
            t += QString::number(b.stlpec);
            t += d;
            t += QString::number(r);
            t += d;
            t += b.text;
            t += crlf;
        }
    // The closing empty line has no prefix and no bar, so both loaders of this format pass over
    // it.
    t += crlf;
    const QByteArray obsah = utf8 ? t.toUtf8() : do_cp1250(t);

    const QString cesta = skutocna_cesta(F);
    std::function<void()> zaloha;
    if (m_autoBackup && QFileInfo(cesta).isFile())
        zaloha = [cesta] {
            // The previous file goes to ".bak" only once the new one is
            // written, and keeps its name until the new one takes it: a
            // failed save leaves the file itself as it was. Failures here are
            // ignored, as a missing backup costs nothing the save needs.
            const QString bak = subory_tabulky::zmenPriponu(cesta, QStringLiteral(".bak"));
            // Neither link() nor QFile::copy overwrites an existing file, so the backup of an
            // earlier save has to go first.
            QFile::remove(bak);
            if (!tvrdy_odkaz(cesta, bak))
                QFile::copy(cesta, bak);
        };
    subory_tabulky::nahradSubor(F, obsah, zaloha);
}

void TPubStrGrid::SaveToFile(const QString &F)
{
    ulozRiadky(F, false);
}

void TPubStrGrid::SaveToFileUniCode(const QString &F)
{
    ulozRiadky(F, true);
}

void TPubStrGrid::LoadFromFile(const QString &F)
{
    // A missing file is no error here and leaves the grid as it is; SimplLoadFromFile raises one
    // instead.
    if (!QFileInfo::exists(skutocna_cesta(F)))
        return;
    LoadFromBytes(subory_tabulky::citajSubor(F));
}

void TPubStrGrid::LoadFromBytes(const QByteArray &obsah)
{
    // Returning before the guard means that empty content signals no Reset either.
    if (obsah.isEmpty())
        return;
    // Nothing is cleared beforehand, so cells the file does not mention keep their texts. When a
    // malformed line throws, the lines before it stay applied.
    AktualizaciaTabulky a(*this);
    RiadkyCp1250 riadky(obsah);
    // The -1 switches the row limit off, so nacitajRiadok has no reason to return false and its
    // result can be ignored.
    for (size_t k = 0; riadky.dalsi(); ++k)
        nacitajRiadok(riadky.riadok(), k, -1);
}

bool TPubStrGrid::LoadHeadFromFile(const QString &F, int poRiadok,
                                   const std::function<bool(int, int)> &bunka)
{
    const QString cesta = skutocna_cesta(F);
    if (!QFileInfo::exists(cesta))
        return false;
    QFile f(cesta);
    if (!f.open(QIODevice::ReadOnly))
        throw EPubStrGridError(QStringLiteral("Cannot open file \"%1\". %2")
                                   .arg(QDir::toNativeSeparators(F), f.errorString()));
    // Opened only after the file is, so that a file which cannot be opened signals no Reset.
    AktualizaciaTabulky a(*this);
    // Block by block, whole lines at a time: the last line of a block may
    // go on in the next.
    QByteArray obsah;
    // Counts all bytes read, since obsah is trimmed after each block and its size says nothing
    // about the file's.
    qint64 precitane = 0;
    qsizetype blok = 4 * 1024;
    // Lives outside the block loop because the line number decides what a line means; it must run
    // on from one block to the next.
    size_t k = 0;
    while (true) {
        const qsizetype pred = obsah.size();
        // The new block goes behind the unfinished line left from the previous one, whose length
        // is pred.
        obsah.resize(pred + blok);
        const qint64 n = f.read(obsah.data() + pred, blok);
        if (n < 0 || f.error() != QFileDevice::NoError)
            throw EPubStrGridError(QStringLiteral("Cannot read file \"%1\". %2")
                                       .arg(QDir::toNativeSeparators(F), f.errorString()));
        obsah.resize(pred + qsizetype(n));
        precitane += n;
        if (precitane > subory_tabulky::NajvacsiSubor)
            throw EPubStrGridError(
                QStringLiteral("File \"%1\" is too large").arg(QDir::toNativeSeparators(F)));
        const bool koniec = n == 0;
        // Only text up to the last line feed is complete: "a\nbc" gives 2, and "bc" waits for the
        // next block. Without a line feed po is 0, no line is taken and the buffer grows. At the
        // end of the file the rest counts as the last line even without a line feed.
        const qsizetype po = koniec ? obsah.size() : obsah.lastIndexOf('\n') + 1;
        RiadkyCp1250 riadky(QByteArrayView(obsah).first(po));
        QString text;
        for (; riadky.dalsiBajty(); ++k) {
            // Past the six lines of the head, a cell's line is decoded only
            // for the text it stores.
            if (k >= 6)
                if (const auto b = jednoducha_bunka(riadky.bajty())) {
                    // Tested before the filter and before storing, so nothing of row poRiadok is
                    // written. The test relies on rows being in ascending order in the file; the
                    // first cell at the limit ends the reading.
                    if (poRiadok >= 0 && b->riadok >= poRiadok)
                        return true;
                    if (!bunka || bunka(b->stlpec, b->riadok)) {
                        z_cp1250(riadky.bajty().sliced(b->text), text);
                        SetCell(b->stlpec, b->riadok, text);
                    }
                    continue;
                }
            // False means that a cell in the full reading reached the row limit, which this method
            // reports as true.
            if (!nacitajRiadok(riadky.dekoduj(), k, poRiadok, bunka))
                return true;
        }
        if (koniec)
            return false;
        obsah.remove(0, po);
        // Blocks double from 4 KiB up to 1 MiB: a short head costs one small read, a long one does
        // not need thousands of them.
        blok = std::min<qsizetype>(2 * blok, 1024 * 1024);
    }
}

// Line k of a file in the grid's format; false, with nothing written, for
// a cell of row poRiadok or beyond (none when poRiadok is negative).
bool TPubStrGrid::nacitajRiadok(QStringView riadok, size_t k, int poRiadok,
                                const std::function<bool(int, int)> &bunka)
{
    const QChar bar = QLatin1Char('|');
    // k counts from 0, the cases from 1 like the lines of the file.
    switch (k + 1) {
    case 1:
        if (riadok.isEmpty())
            throw EPubStrGridError(QStringLiteral("Range check error: empty first line"));
        m_cellDelimiter = riadok.at(0);
        break;
    case 2: {
        const qsizetype p = riadok.indexOf(bar);
        // Without a bar an empty text goes to naCele, which throws before the column count is
        // looked at.
        SetRowCount(naCele(p < 0 ? QStringView() : riadok.left(p)));
        SetColCount(naCele(riadok.mid(p + 1)));
        break;
    }
    case 3:
        // Has to come before the "Row" lines, because setting the default height drops the rows'
        // own heights.
        SetDefaultRowHeight(naCele(riadok));
        break;
    case 4:
        m_caption1 = riadok.toString();
        break;
    case 5:
        m_caption2 = riadok.toString();
        break;
    case 6:
        // Whatever is not exactly "Top" counts as bottom, an empty line included.
        m_caption2Placement = riadok == QLatin1String("Top") ? TCaption2Placement::cpTop
                                                             : TCaption2Placement::cpBottom;
        break;
    default:
        if (riadok.startsWith(QLatin1String("Row"))) {
            const int i = naCele(medzi(riadok, 4, u" Height: "));
            SetRowHeights(i, naCele(za(riadok, u"Height: ")));
        } else if (riadok.startsWith(QLatin1String("Column"))) {
            const int j = naCele(medzi(riadok, 7, u" Width: "));
            SetColWidths(j, naCele(za(riadok, u"Width: ")));
        } else if (const qsizetype p1 = riadok.indexOf(bar); p1 >= 0) {
            // "2|5|a|b" gives column 2, row 5 and the text "a|b": only the first two bars
            // separate. A missing second bar is a conversion error, while a line without a bar is
            // ignored.
            const int c = naCele(riadok.left(p1));
            const QStringView zvysok = riadok.mid(p1 + 1);
            const qsizetype p2 = zvysok.indexOf(bar);
            const int r = naCele(p2 < 0 ? QStringView() : zvysok.left(p2));
            if (poRiadok >= 0 && r >= poRiadok)
                return false;
            // An empty bunka accepts every cell. Cells beyond the counts are stored too, unlike in
            // LoadFromFileUniCode.
            if (!bunka || bunka(c, r))
                SetCell(c, r, zvysok.mid(p2 + 1).toString());
        }
        break;
    }
    return true;
}

void TPubStrGrid::LoadFromFileUniCode(const QString &F)
{
    if (!QFileInfo::exists(skutocna_cesta(F)))
        return;
    const QByteArray obsah = subory_tabulky::citajSubor(F);
    if (obsah.isEmpty())
        return;
    // A byte-order mark selects the encoding; without one the bytes are read as UTF-8, which is
    // what SaveToFileUniCode writes.
    const auto bom = QStringConverter::encodingForData(obsah);
    QStringDecoder dekoder(bom.value_or(QStringConverter::Utf8));
    const QString text = dekoder.decode(obsah);
    // The views own no text, so the decoded string has to stay alive and unchanged until the loop
    // is done.
    const std::vector<QStringView> riadky = riadky_textu(text);
    AktualizaciaTabulky a(*this);
    const QChar bar = QLatin1Char('|');
    // The tolerant counterpart of naCele: an unreadable number yields the given substitute instead
    // of an exception, so a damaged line does not stop this load.
    auto alebo = [](QStringView s, int inak) {
        return TryStrToInt(s).value_or(inak);
    };
    for (size_t k = 0; k < riadky.size(); ++k) {
        const QStringView riadok = riadky[k];
        // A skipped line still counts in k, so the head keeps its numbering; the setting on that
        // line keeps its present value.
        if (riadok.isEmpty())
            continue;
        switch (k + 1) {
        case 1:
            m_cellDelimiter = riadok.at(0);
            break;
        case 2:
            if (const qsizetype p = riadok.indexOf(bar); p >= 0) {
                SetRowCount(alebo(riadok.left(p), m_rowCount));
                SetColCount(alebo(riadok.mid(p + 1), m_colCount));
            }
            break;
        case 3:
            SetDefaultRowHeight(alebo(riadok, m_defaultRowHeight));
            break;
        case 4:
            m_caption1 = riadok.toString();
            break;
        case 5:
            m_caption2 = riadok.toString();
            break;
        case 6:
            m_caption2Placement = riadok == QLatin1String("Top") ? TCaption2Placement::cpTop
                                                                 : TCaption2Placement::cpBottom;
            break;
        default:
            if (riadok.startsWith(QLatin1String("Row"))) {
                // An unreadable index becomes -1, which lies outside the counts, so SetRowHeights
                // changes nothing. The same holds for columns below.
                const int i = alebo(medzi(riadok, 4, u" Height: "), -1);
                SetRowHeights(i, alebo(za(riadok, u"Height: "), m_defaultRowHeight));
            } else if (riadok.startsWith(QLatin1String("Column"))) {
                const int j = alebo(medzi(riadok, 7, u" Width: "), -1);
                SetColWidths(j, alebo(za(riadok, u"Width: "), m_defaultColWidth));
            } else if (const qsizetype p1 = riadok.indexOf(bar); p1 >= 0) {
                const QStringView zvysok = riadok.mid(p1 + 1);
                const qsizetype p2 = zvysok.indexOf(bar);
                // Leaves the switch only; the loop goes on with the next line.
                if (p2 < 0)
                    break;
                const int c = alebo(riadok.left(p1), -1);
                const int r = alebo(zvysok.left(p2), -1);
                // Cells outside the counts are dropped here, as are those whose column or row
                // could not be read and became -1.
                if (c >= 0 && r >= 0 && c < m_colCount && r < m_rowCount)
                    SetCell(c, r, zvysok.mid(p2 + 1).toString());
            }
            break;
        }
    }
}

void TPubStrGrid::SimplSaveToFile(const QString &F) const
{
    QString t;
    const QString crlf = QStringLiteral("\r\n");
    // Columns first, then rows, and a fixed comma whatever m_cellDelimiter is. Sizes and captions
    // have no place in this format.
    t += QString::number(m_colCount) + QLatin1Char(',') + QString::number(m_rowCount) + crlf;
    const int riadky = std::min(m_rowCount, static_cast<int>(m_riadky.size()));
    for (int r = 0; r < riadky; ++r)
        for (const Bunka &b : m_riadky[r]) {
            if (b.stlpec >= m_colCount)
                break;
            t += QString::number(b.stlpec) + QLatin1Char(',') + QString::number(r) +
                 QLatin1Char(',') + b.text + crlf;
        }
    // Without a third argument no backup is made, even when m_autoBackup is set.
    subory_tabulky::nahradSubor(F, do_cp1250(t));
}

void TPubStrGrid::SimplLoadFromFile(const QString &F)
{
    const QByteArray obsah =
        subory_tabulky::citajSubor(F, QStringLiteral("File %1 not found").arg(F));
    AktualizaciaTabulky a(*this);
    const QChar ciarka = QLatin1Char(',');
    RiadkyCp1250 riadky(obsah);
    for (size_t k = 0; riadky.dalsi(); ++k) {
        const QStringView riadok = riadky.riadok();
        const qsizetype p1 = riadok.indexOf(ciarka);
        if (k == 0) {
            // An empty first line leaves both counts as they are.
            if (riadok.isEmpty())
                continue;
            SetColCount(naCele(p1 < 0 ? QStringView() : riadok.left(p1)));
            SetRowCount(naCele(riadok.mid(p1 + 1)));
            continue;
        }
        // Each line after the first has to be a cell; one without a comma raises the conversion
        // error. "1,2,a,b" gives column 1, row 2 and the text "a,b".
        const int c = naCele(p1 < 0 ? QStringView() : riadok.left(p1));
        const QStringView zvysok = riadok.mid(p1 + 1);
        const qsizetype p2 = zvysok.indexOf(ciarka);
        const int r = naCele(p2 < 0 ? QStringView() : zvysok.left(p2));
        SetCell(c, r, zvysok.mid(p2 + 1).toString());
    }
}

void TPubStrGrid::WriteHTML(QStringList &lines) const
{
    // A caption spans the written columns. Column 0 is left out of the table, so a grid of 5
    // columns gives colspan=4.
    auto titulok = [&](const QString &text) {
        return QStringLiteral("<tr><th nowrap colspan=%1>%2</th></tr>")
            .arg(m_colCount - 1)
            .arg(text);
    };
    auto bunka = [&](int c, int r) {
        const QString t = Cells(c, r);
        // The line break gives an empty cell some content, so that browsers draw it like the
        // others.
        return t.isEmpty() ? QStringLiteral("<br>") : t;
    };
    lines.append(QStringLiteral("<table border=1>"));
    if (!m_caption1.isEmpty())
        lines.append(titulok(m_caption1));
    if (m_caption2Placement == TCaption2Placement::cpTop && !m_caption2.isEmpty())
        lines.append(titulok(m_caption2));
    lines.append(QStringLiteral("<tr>"));
    // Row 0 supplies the header cells; the data rows below therefore start at 1.
    for (int c = 1; c < m_colCount; ++c)
        lines.append(QStringLiteral("<th nowrap>") + bunka(c, 0) + QStringLiteral("</th>"));
    lines.append(QStringLiteral("</tr>"));
    for (int r = 1; r < m_rowCount; ++r) {
        lines.append(QStringLiteral("<tr>"));
        for (int c = 1; c < m_colCount; ++c)
            lines.append(QStringLiteral("<td nowrap>") + bunka(c, r) + QStringLiteral("</td>"));
        lines.append(QStringLiteral("</tr>"));
    }
    if (m_caption2Placement == TCaption2Placement::cpBottom && !m_caption2.isEmpty())
        lines.append(titulok(m_caption2));
    lines.append(QStringLiteral("</table><p>"));
}

void TPubStrGrid::Load()
{
    if (!m_fileName.isEmpty())
        LoadFromFile(m_fileName);
}

void TPubStrGrid::Save()
{
    if (!m_fileName.isEmpty())
        SaveToFile(m_fileName);
}

// ---------------------------------------------------------------- file helpers

namespace subory_tabulky {

// A non-empty chybaOtvorenia replaces the whole message for a failed open, system reason included.
// Read errors and the size limit keep the messages of citajOtvoreny.
QByteArray citajSubor(const QString &F, const QString &chybaOtvorenia)
{
    QFile f(skutocna_cesta(F));
    if (!f.open(QIODevice::ReadOnly))
        throw EPubStrGridError(chybaOtvorenia.isEmpty()
                                   ? QStringLiteral("Cannot open file \"%1\". %2")
                                         .arg(QDir::toNativeSeparators(F), f.errorString())
                                   : chybaOtvorenia);
    return citajOtvoreny(f);
}

// Reads from the file's current position to its end; f must already be open for reading.
QByteArray citajOtvoreny(QFile &f)
{
    const QString F = f.fileName();
    // In blocks up to one byte past the limit: pipes and devices report no
    // size, and read(NajvacsiSubor + 1) would take that much memory for a
    // file of a few bytes.
    QByteArray obsah;
    // Starts at 0 so that the block loop below also runs when the sized read is skipped for a
    // sequential device.
    qint64 n = 0;
    if (!f.isSequential()) {
        // Straight into the buffer: a catalogue read again on every system
        // choice is not copied a second time.
        const qsizetype velkost =
            qsizetype(std::clamp<qint64>(f.size() - f.pos() + 1, 1, NajvacsiSubor + 1));
        // One byte more than the remaining size: for 100 bytes the buffer holds 101, so the loop
        // ends on a read that returns nothing, not on a full buffer. The surplus is cut off
        // afterwards.
        obsah.resize(velkost);
        qsizetype precitane = 0;
        while (precitane < velkost &&
               (n = f.read(obsah.data() + precitane, velkost - precitane)) > 0)
            precitane += qsizetype(n);
        obsah.resize(precitane);
    }
    char blok[65536];
    // Picks up what the reported size did not cover, such as a file that has grown meanwhile, and
    // stops once the limit is exceeded. After a failed read n is negative and the loop does not
    // run.
    while (n >= 0 && obsah.size() <= NajvacsiSubor && (n = f.read(blok, sizeof blok)) > 0)
        obsah.append(blok, qsizetype(n));
    if (n < 0 || f.error() != QFileDevice::NoError)
        throw EPubStrGridError(QStringLiteral("Cannot read file \"%1\". %2")
                                   .arg(QDir::toNativeSeparators(F), f.errorString()));
    // A file of exactly NajvacsiSubor bytes is still accepted.
    if (obsah.size() > NajvacsiSubor)
        throw EPubStrGridError(
            QStringLiteral("File \"%1\" is too large").arg(QDir::toNativeSeparators(F)));
    return obsah;
}

void nahradSubor(const QString &F, const QByteArray &obsah,
                 const std::function<void()> &predNahradenim)
{
    // The work is done on the resolved path, while the messages below show F as the caller gave
    // it.
    const auto chyba = nahrad_subor(skutocna_cesta(F), obsah, predNahradenim);
    if (!chyba)
        return;
    throw EPubStrGridError((chyba->vytvorenie ? QStringLiteral("Cannot create file \"%1\". %2")
                                              : QStringLiteral("Cannot write file \"%1\". %2"))
                               .arg(QDir::toNativeSeparators(F), chyba->dovod));
}

bool tvrdyOdkaz(const QString &F, const QString &odkaz)
{
    // A link to a symbolic link would follow the file's replacement.
    const QString cesta = skutocna_cesta(F);
    // Also false when the name odkaz is already taken, since nothing is removed here.
    return !QFileInfo(cesta).isSymLink() && tvrdy_odkaz(cesta, skutocna_cesta(odkaz));
}

// pripona brings its own dot: "dir/t.tab" with ".bak" gives "dir/t.bak". A name without an
// extension just gets it appended.
QString zmenPriponu(const QString &F, const QString &pripona)
{
    const qsizetype lomka =
        std::max(F.lastIndexOf(QLatin1Char('/')), F.lastIndexOf(QLatin1Char('\\')));
    const qsizetype bodka = F.lastIndexOf(QLatin1Char('.'));
    // A dot before the last separator belongs to a directory: in "a.b/c" bodka is 1 and lomka 3,
    // so the result is "a.b/c.bak". With neither present both are -1 and the name is kept whole.
    return (bodka > lomka ? F.left(bodka) : F) + pripona;
}

} // namespace subory_tabulky

} // namespace fumora
