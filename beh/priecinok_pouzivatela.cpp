/*
 * Decides which folder holds the program's data and fills it. A program folder that cannot be
 * written counts as an installation, and predvoleny_priecinok then chooses a folder of the user's
 * own, made by priprav_priecinok_pouzivatela at the first start. Data files are copied there,
 * while pictures and the manual are linked. ponukni_databazu_z_instalacie compares the two
 * database versions and offers the newer one. Copies go through kopiruj, which replaces a file by
 * a rename.
 */
#include "beh/priecinok_pouzivatela.h"

#include "tables/prostredie.h"

#include "tables/dialogy.h"
#include "tables/funkcie.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <system_error>

#include <unistd.h>

namespace fumora {

namespace fs = std::filesystem;

namespace {

// These paths are relative, so that the same constant can be joined to the installation or to the
// user's folder.
const QString kVerziaDat = QStringLiteral("settings/ver_dat.fpl");
const QString kVerziaProgramu = QStringLiteral("settings/ver_fumora.fpl");
// The installation's catalogue version the user chose not to take.
const QString kOdmietnuta = QStringLiteral("settings/ver_dat_instalacie.fpl");
const QString kKotva = QStringLiteral("settings/dovera_aktualizacii.pem");
const QString kManual = QStringLiteral("settings/manual.pdf");

// encodeName gives std::filesystem the same bytes for a name as Qt's own file functions use.
fs::path cesta(const QString &s)
{
    return fs::path(QFile::encodeName(s).toStdString());
}

QString text(const std::error_code &e)
{
    return QString::fromLocal8Bit(e.message().c_str());
}

// An unreadable file gives the same empty array as an empty one, so callers cannot tell them
// apart.
QByteArray obsah(const QString &subor)
{
    QFile f(subor);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString prvy_riadok(const QString &subor)
{
    const QByteArray b = obsah(subor);
    // trimmed drops the carriage return left by a CR LF ending.
    return QString::fromLatin1(b.left(b.indexOf('\n'))).trimmed();
}

// "26,03" as the version files write it; nothing readable counts as 0.
double cislo_verzie(const QString &v)
{
    return QString(v).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
}

// The installation's files of settings/ that the user's folder gets as its
// own copies: all but the manual (a link) and the trust anchor (never there).
QStringList data_instalacie(const QString &instalacia)
{
    QStringList v;
    const QDir d(instalacia + QStringLiteral("/settings"));
    // Only files are listed, so folders inside settings, such as the backups' TEMP, are not
    // copied.
    for (const QString &meno : d.entryList(QDir::Files, QDir::Name)) {
        const QString s = QStringLiteral("settings/") + meno;
        if (s != kManual && s != kKotva)
            v.append(s);
    }
    return v;
}

// Replaces ciel by a copy of zdroj that its owner can write, in one rename,
// so that a half-written catalogue is never left behind.
bool kopiruj(const QString &zdroj, const QString &ciel, QString *chyba)
{
    std::error_code e;
    // The temporary file lies in the target's own folder, because a rename replaces a file in one
    // step only within one file system.
    const fs::path docasny = cesta(ciel + QStringLiteral(".novy"));
    fs::copy_file(cesta(zdroj), docasny, fs::copy_options::overwrite_existing, e);
    // The copy takes over the source's permissions; without this, a read-only file of the
    // installation would stay read-only for the user.
    if (!e)
        fs::permissions(docasny, fs::perms::owner_read | fs::perms::owner_write,
                        fs::perm_options::add, e);
    if (!e)
        fs::rename(docasny, cesta(ciel), e);
    if (e) {
        // A separate code, so that the clean-up does not overwrite the error reported below.
        std::error_code ignorovana;
        fs::remove(docasny, ignorovana);
        if (chyba)
            *chyba = QStringLiteral(">%1<: %2").arg(ciel, text(e));
        return false;
    }
    return true;
}

bool rovnaky_priecinok(const QString &a, const QString &b)
{
    // Canonical paths resolve links, so two spellings of one folder match. They are empty for
    // missing folders, which would look equal without the exists tests.
    const QFileInfo fa(a), fb(b);
    return fa.exists() && fb.exists() && fa.canonicalFilePath() == fb.canonicalFilePath();
}

bool zapis(const QString &subor, const QByteArray &data)
{
    QFile f(subor);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(data) == data.size();
}

} // namespace

QString priecinok_dat_pouzivatela()
{
    QString zaklad = qEnvironmentVariable("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is treated as unset, as the XDG base directory rules require.
    if (zaklad.isEmpty() || QDir::isRelativePath(zaklad))
        zaklad = QDir::homePath() + QStringLiteral("/.local/share");
    return QDir::cleanPath(zaklad + QStringLiteral("/fumora"));
}

bool je_instalacia(const QString &priecinokProgramu)
{
    // Write access alone tells an installation from a folder the program may work in. The answer
    // steers predvoleny_priecinok and kotva_dovery as well as the choice of anchor in
    // over_instalator, so a change here moves all of them.
    return QFileInfo(priecinokProgramu).isDir() &&
           ::access(QFile::encodeName(priecinokProgramu).constData(), W_OK) != 0;
}

QString predvoleny_priecinok(const QString &priecinokProgramu)
{
    if (!je_instalacia(priecinokProgramu))
        return priecinokProgramu;
    const QString ciel = priecinok_dat_pouzivatela();
    // A folder that could not be made is reported by the caller, which finds
    // it missing.
    priprav_priecinok_pouzivatela(priecinokProgramu, ciel);
    return ciel;
}

bool priprav_priecinok_pouzivatela(const QString &instalacia, const QString &ciel, QString *chyba)
{
    std::error_code e;
    // An existing folder is taken as complete: apart from the program's version file, nothing in
    // it is touched.
    if (QFileInfo(ciel).isDir()) {
        // The program's version is the installation's, whatever the user's
        // folder remembers: the version check compares it with the server's.
        const QString v = instalacia + QLatin1Char('/') + kVerziaProgramu;
        const QString u = ciel + QLatin1Char('/') + kVerziaProgramu;
        // The contents are compared first, so an unchanged version file is not rewritten at each
        // start.
        if (QFileInfo(v).isFile() && obsah(v) != obsah(u))
            return kopiruj(v, u, chyba);
        return true;
    }

    // Built beside the target and renamed into place: an interrupted first
    // start leaves no half-made folder that a later start would take as made.
    const QString novy =
        ciel + QStringLiteral(".novy-") + QString::number(QCoreApplication::applicationPid());
    // Common exit for failures, whose false the callers can return directly. remove_all overwrites
    // e, so the reason must be put into text before the call, as the arguments below do.
    auto zlyhanie = [&](const QString &dovod) {
        fs::remove_all(cesta(novy), e);
        if (chyba)
            *chyba = dovod;
        return false;
    };
    fs::create_directories(cesta(novy + QStringLiteral("/settings")), e);
    if (!e)
        fs::create_directories(cesta(novy + QStringLiteral("/ponuky")), e);
    if (e)
        return zlyhanie(QStringLiteral(">%1<: %2").arg(novy, text(e)));

    QString dovod;
    for (const QString &s : data_instalacie(instalacia))
        if (!kopiruj(instalacia + QLatin1Char('/') + s, novy + QLatin1Char('/') + s, &dovod))
            return zlyhanie(dovod);
    const QDir vzory(instalacia + QStringLiteral("/ponuky"));
    for (const QString &meno : vzory.entryList(QDir::Files, QDir::Name))
        if (!kopiruj(vzory.filePath(meno), novy + QStringLiteral("/ponuky/") + meno, &dovod))
            return zlyhanie(dovod);

    // Pictures and the manual are only read: they stay in the installation
    // and follow its updates.
    const std::pair<QString, QString> odkazy[] = {{QStringLiteral("obr"), QStringLiteral("obr")},
                                                  {kManual, kManual}};
    for (const auto &[zdroj, meno] : odkazy) {
        const QString z = instalacia + QLatin1Char('/') + zdroj;
        // A missing picture folder or manual is no error; it is passed over rather than left as a
        // dangling link.
        if (!QFileInfo::exists(z))
            continue;
        fs::create_symlink(cesta(z), cesta(novy + QLatin1Char('/') + meno), e);
        if (e)
            return zlyhanie(QStringLiteral(">%1<: %2").arg(z, text(e)));
    }

    // Copies starting together build in separate folders, told apart by process number. The first
    // rename wins, since a later one cannot replace a folder that has content.
    fs::rename(cesta(novy), cesta(ciel), e);
    if (e) {
        // Another copy of the program made it first.
        const bool hotovy = QFileInfo(ciel).isDir();
        // Called for its clean-up and message; the result is hotovy, so the copy that came second
        // still succeeds when the folder is there.
        zlyhanie(QStringLiteral(">%1<: %2").arg(ciel, text(e)));
        return hotovy;
    }
    return true;
}

bool novsia_databaza_v_instalacii(const QString &instalacia, const QString &cesta)
{
    // A program working in its own folder has no second database to compare with.
    if (rovnaky_priecinok(instalacia, cesta))
        return false;
    const QString v = prvy_riadok(instalacia + QLatin1Char('/') + kVerziaDat);
    if (v.isEmpty())
        return false;
    // A refusal holds for that version's exact text: after "26,03" is refused, "26,04" is offered
    // again.
    if (prvy_riadok(cesta + QLatin1Char('/') + kOdmietnuta) == v)
        return false;
    // For example, "26,03" against a used "25,11" gives 26.03 > 25.11 and an offer. A missing
    // version in the user's folder counts as 0, so any positive one is newer.
    return cislo_verzie(v) > cislo_verzie(prvy_riadok(cesta + QLatin1Char('/') + kVerziaDat));
}

bool prevezmi_databazu_z_instalacie(const QString &instalacia, const QString &cesta,
                                    const Prostredie &prostredie, QString *chyba)
{
    // Beside the merge's own backups.
    const QString databaza = cesta + QStringLiteral("/settings/databaza.csv");
    const QString zalohy = cesta + QStringLiteral("/settings/TEMP");
    if (QFileInfo(databaza).isFile()) {
        if (!QDir().mkpath(zalohy)) {
            if (chyba)
                *chyba = QStringLiteral(">%1<").arg(zalohy);
            return false;
        }
        // A failed backup ends the take-over before any data file is replaced. Backups with the
        // same date code overwrite each other.
        if (!kopiruj(databaza,
                     zalohy + QStringLiteral("/DB_Zaloha") + dnesny_datum_kod(prostredie) +
                         QStringLiteral(".csv"),
                     chyba))
            return false;
    }
    // The files go in name order, so databaza.csv is replaced before ver_dat.fpl. If the database
    // fails to copy, the old version number stays and the offer can be made again.
    for (const QString &s : data_instalacie(instalacia))
        if (!kopiruj(instalacia + QLatin1Char('/') + s, cesta + QLatin1Char('/') + s, chyba))
            return false;
    // An earlier refusal has no meaning once the data are taken over.
    QFile::remove(cesta + QLatin1Char('/') + kOdmietnuta);
    return true;
}

void ponukni_databazu_z_instalacie(const QString &instalacia, const QString &cesta,
                                   Prostredie &prostredie)
{
    if (!novsia_databaza_v_instalacii(instalacia, cesta))
        return;
    const QString nova = prvy_riadok(instalacia + QLatin1Char('/') + kVerziaDat);
    const QString stara = prvy_riadok(cesta + QLatin1Char('/') + kVerziaDat);
    Sprava otazka;
    otazka.druh = DruhSpravy::Otazka;
    otazka.titulok = QStringLiteral("FUMORA Systems");
    otazka.text = QStringLiteral("Nová verzia databázy z inštalácie: %1 (používaná: %2).\r"
                                 "Prevziať ju? Doterajšia databáza ostane ako záloha.")
                      .arg(nova, stara.isEmpty() ? QStringLiteral("-") : stara);
    otazka.tlacidla = {Tlacidlo::Yes, Tlacidlo::No};
    Dialogy &dialogy = prostredie.dialogy();
    // Any answer other than Yes counts as a refusal. The version is stored so that
    // novsia_databaza_v_instalacii finds it and returns false.
    if (dialogy.sprava(otazka) != Tlacidlo::Yes) {
        // Asked once per installed version; the merge stays the user's.
        zapis(cesta + QLatin1Char('/') + kOdmietnuta, nova.toLatin1() + "\r\n");
        return;
    }
    QString dovod;
    // A failure is shown but not stored as a refusal, so it does not itself suppress a later
    // offer.
    if (!prevezmi_databazu_z_instalacie(instalacia, cesta, prostredie, &dovod)) {
        Sprava s;
        s.druh = DruhSpravy::Chyba;
        s.titulok = otazka.titulok;
        s.text = QStringLiteral("Databázu z inštalácie sa nepodarilo prevziať.\r") + dovod;
        dialogy.sprava(s);
    }
}

QString kotva_dovery(const QString &priecinokProgramu, const QString &cesta)
{
    // For an installation cesta is not used at all, which is why over_instalator can pass an empty
    // one.
    return (je_instalacia(priecinokProgramu) ? priecinokProgramu : cesta) + QLatin1Char('/') +
           kKotva;
}

} // namespace fumora
