// `fumora-cli skript`: a user's session headless. Every line of the script is
// one thing a user does, done through the same user actions as the Qt view,
// so a sequence of quotes and assemblies behaves as it does on screen.

#include "app/cli/beh.h"
#include "app/cli/prikazy.h"
#include "app/cli/tabulka.h"
#include "beh/aplikacia.h"
#include "beh/linux_platforma.h"
#include "beh/priecinok_pouzivatela.h"
#include "okna/pouzivatel.h"
#include "tables/dialogy.h"
#include "tables/kodovanie.h"
#include "tables/prostredie.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QTextStream>

#include <deque>
#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

namespace fumora::cli {

namespace {

// Dialogs of a script: each takes the next answer the script queued; one
// with no answer queued is cancelled.
class SkriptoveDialogy : public Dialogy
{
public:
    // Answers wait first in, first out. The line number stays with the text, so an answer that
    // fits no button, or one left over at the end, can be reported by the line it came from.
    void pridaj(const QString &text, int riadok) { m_odpovede.push_back({text, riadok}); }

    // The text is recorded before an answer is looked for, so a message shown with no answer
    // queued still appears in the next state. An empty button list is read as a single OK. The
    // answer leaves the queue even when it fits no button of this box, so it cannot slip on to a
    // later dialog.
    Tlacidlo sprava(const Sprava &s) override
    {
        m_spravy << s.text;
        const QList<Tlacidlo> tlacidla = s.tlacidla.isEmpty() ? QList{Tlacidlo::Ok} : s.tlacidla;
        const auto odpoved = dalsia();
        if (!odpoved)
            return unikove_tlacidlo(tlacidla);
        QStringList nazvy;
        for (Tlacidlo t : tlacidla) {
            // Case is ignored, so "ok" presses OK; apart from that the whole caption must match.
            if (nazov_tlacidla(t).compare(odpoved->text, Qt::CaseInsensitive) == 0)
                return t;
            nazvy << nazov_tlacidla(t);
        }
        // Nobody can press a button the box does not have.
        if (!m_chyba)
            m_chyba = QStringLiteral("správa >%1< nemá tlačidlo >%2< (odpoveď z riadku %3), má %4.")
                          .arg(s.text, odpoved->text, QString::number(odpoved->riadok),
                               nazvy.join(QStringLiteral(", ")));
        // The program needs some button back, so the box closes as if dismissed. The mismatch
        // waits in m_chyba, where Beh::vykonaj() collects it once the action has returned; a
        // second mismatch in the same action does not replace the first.
        return unikove_tlacidlo(tlacidla);
    }
    std::optional<QString> vstup(const QString &, const QString &, const QString &, bool) override
    {
        // A queued but empty answer is returned as an empty text, which differs from the cancel
        // above. subor() treats the same empty answer as a cancel.
        const auto odpoved = dalsia();
        if (!odpoved)
            return std::nullopt;
        return odpoved->text;
    }
    std::optional<QString> otvorSubor(const VyberSuboru &vyber) override { return subor(vyber); }
    std::optional<QString> ulozSubor(const VyberSuboru &vyber) override { return subor(vyber); }

    // Messages shown since the previous call.
    QStringList nove_spravy()
    {
        // m_vypisane is the index of the first message not handed out yet. With three messages and
        // m_vypisane 2, mid(2) gives the third and the mark moves to 3.
        const QStringList nove = m_spravy.mid(m_vypisane);
        m_vypisane = int(m_spravy.size());
        return nove;
    }
    // A queued answer that no button took, once.
    std::optional<QString> vezmi_chybu() { return std::exchange(m_chyba, std::nullopt); }
    // Answers no dialog took: their lines.
    QList<int> nepouzite() const
    {
        QList<int> riadky;
        for (const Odpoved &o : m_odpovede)
            riadky << o.riadok;
        return riadky;
    }

private:
    struct Odpoved
    {
        QString text;
        int riadok;
    };
    // The one place where an answer leaves the queue. Every dialog calls it once, so one dialog
    // uses up one answer, in the order they were queued. The entry is copied before pop_front(),
    // which destroys the original.
    std::optional<Odpoved> dalsia()
    {
        if (m_odpovede.empty())
            return std::nullopt;
        Odpoved o = m_odpovede.front();
        m_odpovede.pop_front();
        return o;
    }
    // A name typed into the dialog lands in the folder it shows.
    std::optional<QString> subor(const VyberSuboru &vyber)
    {
        // An empty answer is used up here and cancels the dialog; that lets a script cancel one
        // file dialog and still answer the next.
        const auto odpoved = dalsia();
        if (!odpoved || odpoved->text.isEmpty())
            return std::nullopt;
        // A relative name is joined to the dialog's folder: "a.csv" in /p becomes /p/a.csv. An
        // absolute path stays as it was written.
        return QDir(vyber.priecinok).absoluteFilePath(odpoved->text);
    }

    std::deque<Odpoved> m_odpovede;
    QStringList m_spravy;
    int m_vypisane = 0;
    std::optional<QString> m_chyba;
};

// One line: the action, the control or window, and the text after them.
struct Riadok
{
    QString akcia;
    QString meno;
    QString text;
    bool sTextom = false; // something followed the name
};

// Index of the first blank (space or tab), -1 for none.
int medzera(const QString &text)
{
    for (int i = 0; i < text.size(); ++i)
        if (text.at(i).isSpace())
            return i;
    return -1;
}

// Expects a line without leading blanks, as vykonaj() passes it, since the first blank ends the
// action. From "pis POLE  8,5" come the action "pis", the name "POLE" and the text " 8,5": one
// blank separates, the second belongs to the text.
Riadok rozdel(const QString &riadok)
{
    Riadok r;
    const int m = medzera(riadok);
    r.akcia = m < 0 ? riadok : riadok.left(m);
    // A bare action has neither name nor text. For "odpoved" this means an empty answer, which is
    // still queued.
    if (m < 0)
        return r;
    const QString zvysok = riadok.mid(m + 1);
    // An answer has no name, so everything after the first blank is its text, with inner and
    // trailing blanks kept.
    if (r.akcia == QLatin1String("odpoved")) {
        r.text = zvysok;
        r.sTextom = true;
        return r;
    }
    // The name, then the text as written after the one blank that ends it.
    int zaciatok = 0;
    // Extra blanks between the action and the name are dropped, unlike those between the name and
    // the text.
    while (zaciatok < zvysok.size() && zvysok.at(zaciatok).isSpace())
        ++zaciatok;
    const int koniec = medzera(zvysok.mid(zaciatok));
    r.meno = koniec < 0 ? zvysok.mid(zaciatok) : zvysok.mid(zaciatok, koniec);
    // koniec counts from zaciatok, hence the sum. A single blank after the name already sets
    // sTextom, with an empty text; urob() relies on this to tell a missing item from an empty one.
    if (koniec >= 0) {
        r.text = zvysok.mid(zaciatok + koniec + 1);
        r.sTextom = true;
    }
    return r;
}

// The script's run over the started program.
class Beh
{
public:
    // The references are kept, not copied, and the modal loops hold this object. It must therefore
    // stay where it is, with everything it refers to, as long as a window may be shown modally.
    Beh(Aplikacia &app, SkriptoveDialogy &dialogy, QTextStream &zdroj, bool json,
        QTextStream &vystup)
        : m_app(app)
        , m_dialogy(dialogy)
        , m_zdroj(zdroj)
        , m_json(json)
        , m_vystup(vystup)
    {
        // A window shown modally takes the next lines until it is closed.
        for (TFormular *okno : okna())
            okno->setModalnaSlucka([this](TFormular &o) {
                // Modal windows can nest; the innermost is at the back, and najdi() and zatvor
                // compare against that one.
                m_modalne.push_back(&o);
                vykonaj([&o] { return o.Visible(); });
                m_modalne.pop_back();
            });
    }

    // Runs the lines while pokial() holds, up to the end or the first line a
    // user could not do.
    void vykonaj(const std::function<bool()> &pokial = {})
    {
        // m_chyba is shared by the nested loops, so one failed line stops them all. pokial() is
        // asked before a line is read; asked afterwards, the line following the close would be
        // lost to the outer loop.
        while (!m_chyba && (!pokial || pokial()) && !m_zdroj.atEnd()) {
            const QString riadok = m_zdroj.readLine();
            // Counted before blank lines and comments are skipped, so the number in a message is
            // the line's number in the script.
            ++m_cislo;
            // Leading blanks alone are removed. Trailing ones may be part of the text for pis,
            // vyber or odpoved.
            QString t = riadok;
            while (!t.isEmpty() && t.front().isSpace())
                t.remove(0, 1);
            if (t.trimmed().isEmpty() || t.startsWith(QLatin1Char('#')))
                continue;
            // The action's own refusal comes first; a mismatched dialog answer is asked for when
            // the action itself went through. Either one stops the script.
            std::optional<QString> chyba = urob(rozdel(t));
            if (!chyba)
                chyba = m_dialogy.vezmi_chybu();
            if (chyba)
                m_chyba = QStringLiteral("Riadok %1 (%2): %3")
                              .arg(QString::number(m_cislo), t.trimmed(), *chyba);
        }
    }

    const std::optional<QString> &chyba() const { return m_chyba; }

private:
    std::vector<TFormular *> okna() const
    {
        // The main window last: a window over it is the one the user sees.
        std::vector<TFormular *> v;
        // A null window is left out, so okno() and najdi() can use the entries unchecked. The
        // order also settles ties: when two shown windows have a control of the same name, najdi()
        // takes the earlier one.
        for (TFormular *o : std::initializer_list<TFormular *>{
                 m_app.tlacovy_formular.get(), m_app.Databaza.get(), m_app.Nastavenia.get(),
                 m_app.Prvok_info.get(), m_app.Generator.get(), m_app.Form_Update.get(),
                 m_app.FUMORA_systems.get()})
            if (o)
                v.push_back(o);
        return v;
    }

    TFormular *okno(const QString &meno) const
    {
        for (TFormular *o : okna())
            if (o->Name() == meno)
                return o;
        return nullptr;
    }

    // The window a control is used in: "OKNO.MENO" names it; otherwise the
    // open modal window, or the shown window that has such a control.
    std::optional<QString> najdi(QString meno, TFormular *&kde, TOvladac *&co) const
    {
        // The caller may use kde and co when no reason is returned; on the early refusals co is
        // not set at all.
        kde = nullptr;
        // "Databaza.X" splits at index 8 into the window "Databaza" and the control "X". A dot in
        // first place does not count as a separator.
        if (const int bodka = int(meno.indexOf(QLatin1Char('.'))); bodka > 0) {
            kde = okno(meno.left(bodka));
            if (!kde)
                return QStringLiteral("Okno >%1< neexistuje.").arg(meno.left(bodka));
            meno = meno.mid(bodka + 1);
        } else {
            // The first window with the control is kept, and gives way to a later one just when it
            // is hidden and the later one is shown. If no such window is shown, the hidden one is
            // kept and dosiahni() decides.
            for (TFormular *o : okna())
                if (o->ovladac(meno) && (!kde || (o->Visible() && !kde->Visible())))
                    kde = o;
            if (!kde)
                return QStringLiteral("Ovládač >%1< neexistuje.").arg(meno);
        }
        co = kde->ovladac(meno);
        if (!co)
            return QStringLiteral("Ovládač >%1< v okne >%2< neexistuje.").arg(meno, kde->Name());
        // While a modal window is open, a control of another window is refused even when it is
        // named as OKNO.MENO.
        if (!m_modalne.empty() && m_modalne.back() != kde)
            return QStringLiteral("Okno >%1< čaká na zatvorenie, ovládač >%2< sa nedá použiť.")
                .arg(m_modalne.back()->Name(), meno);
        return dosiahni(*kde, *co);
    }

    // Brings a user action's result to the convention used here: nothing means done, a text is the
    // reason for the refusal.
    static std::optional<QString> vysledok(const pouzivatel::Vysledok &v)
    {
        if (v.ok())
            return std::nullopt;
        return v.chyba;
    }

    void stav()
    {
        TFUMORA_systems &o = *m_app.FUMORA_systems;
        // Taking the messages also marks them as reported, so a message appears in a single state.
        const QStringList spravy = m_dialogy.nove_spravy();
        if (m_json) {
            m_vystup << QString::fromUtf8(
                            QJsonDocument(stav_json(o, spravy)).toJson(QJsonDocument::Compact))
                     << QLatin1Char('\n');
        } else {
            // The blank line stands between text states, not before the first. JSON output stays
            // at one object per line and does not use the counter.
            if (m_stavov++ > 0)
                m_vystup << QLatin1Char('\n');
            m_vystup << QStringLiteral("Stav po riadku %1:\n").arg(m_cislo) << stav_text(o, spravy);
        }
        // Written out before the next line is read, so whoever feeds the script through a pipe can
        // react to the state.
        m_vystup.flush();
    }

    // Returns the reason without a line number; vykonaj() adds it. The form of the line is checked
    // before a control is looked up, so a malformed line touches nothing in the program.
    std::optional<QString> urob(const Riadok &r)
    {
        const QString &a = r.akcia;
        auto bezTextu = [&r]() -> std::optional<QString> {
            if (r.meno.isEmpty())
                return QStringLiteral("chýba meno.");
            // Trailing blanks after the name are tolerated; other text is refused rather than
            // ignored.
            if (r.sTextom && !r.text.trimmed().isEmpty())
                return QStringLiteral("za menom >%1< nemá byť nič ďalšie.").arg(r.meno);
            return std::nullopt;
        };

        if (a == QLatin1String("stav")) {
            if (!r.meno.isEmpty())
                return QStringLiteral("stav nemá parametre.");
            stav();
            return std::nullopt;
        }
        // The answer must stand before the line that opens the dialog, because the dialog asks for
        // it while that line's action is still running.
        if (a == QLatin1String("odpoved")) {
            m_dialogy.pridaj(r.text, m_cislo);
            return std::nullopt;
        }
        if (a == QLatin1String("zatvor")) {
            if (auto chyba = bezTextu())
                return chyba;
            TFormular *o = okno(r.meno);
            if (!o)
                return QStringLiteral("Okno >%1< neexistuje.").arg(r.meno);
            // Of nested modal windows just the innermost can be closed. Once it is no longer
            // visible, the loop started for it in the constructor ends.
            if (!m_modalne.empty() && m_modalne.back() != o)
                return QStringLiteral("Okno >%1< čaká na zatvorenie.")
                    .arg(m_modalne.back()->Name());
            return vysledok(pouzivatel::zatvor(*o));
        }

        const bool klik = a == QLatin1String("klik");
        const bool dvojklik = a == QLatin1String("dvojklik");
        const bool vyber = a == QLatin1String("vyber");
        const bool pis = a == QLatin1String("pis");
        if (!klik && !dvojklik && !vyber && !pis)
            return QStringLiteral("neznáma akcia >%1<; akcie: klik, dvojklik, vyber, pis, zatvor, "
                                  "odpoved, stav.")
                .arg(a);
        if (klik || dvojklik) {
            if (auto chyba = bezTextu())
                return chyba;
        } else if (r.meno.isEmpty()) {
            return QStringLiteral("chýba meno.");
        } else if (vyber && !r.sTextom) {
            // pis has no such check: without a text it passes on an empty one. "vyber X" is
            // refused here, while "vyber X" followed by a blank asks for an empty item.
            return QStringLiteral("chýba položka.");
        }

        TFormular *kde = nullptr;
        TOvladac *co = nullptr;
        if (auto chyba = najdi(r.meno, kde, co))
            return chyba;
        // The control's own name, because r.meno may still carry the window in front of the dot.
        const QString &meno = co->Name();
        if (klik)
            return vysledok(pouzivatel::klik(*kde, meno));
        if (dvojklik)
            return vysledok(pouzivatel::dvojklik(*kde, meno));
        if (pis)
            return vysledok(pouzivatel::pis(*kde, meno, r.text));
        // A date picker has no items to compare with, so the text is parsed first; 31.02.2024 is
        // refused here, before the window is touched.
        if (auto *datum = dynamic_cast<TDateTimePicker *>(co)) {
            const QDate d = QDate::fromString(r.text, QStringLiteral("dd.MM.yyyy"));
            if (!d.isValid())
                return QStringLiteral("dátum >%1< nie je v tvare dd.mm.rrrr.").arg(r.text);
            return vysledok(pouzivatel::vyber_datum(*kde, datum->Name(), d));
        }
        return vysledok(pouzivatel::vyber(*kde, meno, r.text));
    }

    Aplikacia &m_app;
    SkriptoveDialogy &m_dialogy;
    QTextStream &m_zdroj;
    const bool m_json;
    QTextStream &m_vystup;
    std::vector<TFormular *> m_modalne;
    // Once set, no further line runs at any depth of modal windows.
    std::optional<QString> m_chyba;
    int m_cislo = 0;
    int m_stavov = 0;
};

} // namespace

QString navod_skript()
{
    return QStringLiteral(
        "Použitie: fumora-cli skript --cesta PRIEČINOK [SÚBOR] [--json]\n"
        "\n"
        "Vykoná kroky používateľa zo SÚBORU (bez neho alebo pre \"-\" zo štandardného vstupu),\n"
        "jeden na riadok, tak ako ich robí používateľ v okne programu. Program sa spustí bez\n"
        "prihlásenia, s nastaveniami z priečinka programu. Prázdne riadky a riadky začínajúce\n"
        "znakom \"#\" sa preskočia.\n"
        "\n"
        "Kroky:\n"
        "  klik MENO              klik na ovládač (tlačidlo, zaškrtávacie pole, prepínač,\n"
        "                         položku menu, záložku)\n"
        "  dvojklik MENO          dvojklik na ovládač\n"
        "  vyber MENO POLOŽKA     výber položky zoznamu (dátum v tvare dd.mm.rrrr)\n"
        "  pis MENO TEXT          prepíše text poľa, znak po znaku cez filter klávesov\n"
        "  zatvor OKNO            zatvorí okno (FUMORA_systems, Nastavenia, Databaza, ...)\n"
        "  odpoved TEXT           odpoveď najbližšiemu dialógu: názov súboru, nápis tlačidla\n"
        "                         správy (OK, Áno, Nie, Zrušiť, ...) alebo text; dialóg bez\n"
        "                         odpovede sa zruší\n"
        "  stav                   vypíše stav zostavy a správy zobrazené od minulého stavu\n"
        "\n"
        "MENO je meno ovládača; ovládač iného ako zobrazeného okna sa zadá ako OKNO.MENO.\n"
        "Ovládač na záložke, ktorá nie je vpredu, používateľ najprv prepne na ňu.\n"
        "\n"
        "Voľby:\n"
        "  --cesta PRIEČINOK      priečinok programu (settings, obr, ponuky); bez voľby\n"
        "                         premenná FUMORA_CESTA, inak priečinok fumora-cli\n"
        "  --json                 každý stav ako jeden objekt JSON na riadok: riadky,\n"
        "                         hodnoty, ovladace, spravy\n"
        "  -h, --help             vypíše tento návod\n"
        "\n"
        "Návratový kód: 0 skript prebehol celý; 2 chybná voľba alebo prvý krok, ktorý\n"
        "používateľ v tej chvíli nemôže urobiť (správa uvedie riadok).\n");
}

// Arguments, folder and script source are checked before the program is started, so a wrong call
// ends without any window having been created.
int skript(const Zadanie &z, QTextStream &vystup, QTextStream &chyby,
           const QString &priecinokProgramu, QTextStream *vstup,
           const std::function<void(TFUMORA_systems &)> &priprav)
{
    if (z.argumenty.size() > 1) {
        chyby << QStringLiteral("Skript je zadaný dvakrát: >%1< a >%2<.\n")
                     .arg(z.argumenty.at(0), z.argumenty.at(1));
        return ChybneVolanie;
    }
    const std::optional<QString> subor =
        z.argumenty.isEmpty() ? std::nullopt : std::optional(z.argumenty.first());
    const bool json = z.ma(QStringLiteral("--json"));
    int navrat = Hotovo;
    const std::optional<QString> cesta = priecinok_behu(z, priecinokProgramu, chyby, navrat);
    if (!cesta)
        return navrat;
    const QString &priecinok = *cesta;

    // Declared before the stream that reads it: locals are destroyed in reverse order, so the
    // stream goes first, while its device still exists.
    QFile f;
    std::unique_ptr<QTextStream> zo_suboru;
    // A named file takes precedence over vstup. With "-" or no file, vstup is read when given,
    // otherwise standard input.
    if (subor && *subor != QLatin1String("-")) {
        f.setFileName(*subor);
        if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
            chyby << QStringLiteral("Skript >%1< sa nedá čítať: %2\n").arg(*subor, f.errorString());
            return ChybneVolanie;
        }
    } else if (!vstup) {
        if (!f.open(stdin, QIODevice::ReadOnly | QIODevice::Text)) {
            chyby << QStringLiteral("Štandardný vstup sa nedá čítať.\n");
            return ChybneVolanie;
        }
    }
    // After this vstup is not null: either a file or standard input was opened, or the caller
    // supplied a stream.
    if (f.isOpen()) {
        zo_suboru = std::make_unique<QTextStream>(&f);
        vstup = zo_suboru.get();
    }

    // The order of these objects matters: the environment holds the dialogs, the program uses the
    // environment and the platform, and the run refers to the program. Each must outlive those
    // declared after it.
    SkriptoveDialogy dialogy;
    Prostredie prostredie(QDir(priecinok).absolutePath(), z.hodiny, &dialogy);
    // No marker or document is ever asked for: the run is alone by design.
    ZaznamPlatforma platforma{QDir::tempPath()};
    Aplikacia app(prostredie, platforma);
    beh::zobraz_bez_prihlasenia(app);
    // An empty function must not be called. The modal loops are set by Beh below, so a window that
    // priprav opened modally would not read script lines.
    if (priprav)
        priprav(*app.FUMORA_systems);

    Beh beh(app, dialogy, *vstup, json, vystup);
    beh.vykonaj();
    vystup.flush();
    // On a failed step the unused answers are not listed, since lines further on might still have
    // used them.
    if (beh.chyba()) {
        chyby << *beh.chyba() << QLatin1Char('\n');
        return ChybneVolanie;
    }
    // Left-over answers are reported on chyby but do not change the exit status: every line was
    // carried out.
    for (int riadok : dialogy.nepouzite())
        chyby << QStringLiteral("Odpoveď z riadku %1 nevzal žiadny dialóg.\n").arg(riadok);
    return Hotovo;
}

} // namespace fumora::cli
