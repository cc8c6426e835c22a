#pragma once

// The program started on a copy of the installation data, signed in, with
// the user data written: for the tests of the quote file, its lifecycle, the
// specification table view and the quick search.

#include "beh/aplikacia.h"
#include "beh/linux_platforma.h"
#include "okna/pouzivatel.h"
#include "okna/prihlasenie.h"
#include "tables/kodovanie.h"
#include "tests/support/testsupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

namespace fumora::test {

class Ponuka_test : public ::testing::Test
{
protected:
    Ponuka_test()
    {
        p.zapis(QStringLiteral("settings\\set_n1.fpl"),
                cp1250(QStringLiteral("Ing. Ján Malý\r\nKomíny Malý s.r.o., Nitra\r\n"
                                      "+421 900 000 001\r\nmaly@komin.example\r\nID 77\r\n")));
        p.zapis(QStringLiteral("settings\\u1.dhl"),
                chranena_podoba(kod_zamestnanca()).toLatin1() + "\r\n");
    }

    // A new run; the one before ends first, dropping its quote.
    TFUMORA_systems &spusti()
    {
        if (app && o().Visible()) {
            o().nazov_cenovej_ponuky.clear();
            o().Close();
        }
        app = std::make_unique<Aplikacia>(p.prostredie(), platforma);
        EXPECT_TRUE(app->spusti());
        p.dialogy().vymaz();
        return o();
    }
    TFUMORA_systems &o() { return *app->FUMORA_systems; }

    static void ok(const pouzivatel::Vysledok &v) { ASSERT_TRUE(v.ok()) << v.chyba.toStdString(); }
    void klik(const char *meno) { ok(pouzivatel::klik(o(), QLatin1String(meno))); }
    void pis(const char *meno, const QString &text)
    {
        ok(pouzivatel::pis(o(), QLatin1String(meno), text));
    }

    // New quote and an assembly of the bundled data, as a user builds it.
    void postav(const char *tlacidlo = "TL_tria", const char *dn = "150", const char *vyska = "8")
    {
        klik("TL_CP_vytvorit");
        klik(tlacidlo);
        ok(pouzivatel::vyber(o(), QStringLiteral("SPC_CB_din"), QLatin1String(dn)));
        pis("SPC_CB_vyska", QLatin1String(vyska));
        klik("MASKA_TL_vygenerovat_zostavu");
    }

    // A file of the quotes folder, as a real path.
    QString ponuky(const QString &meno) const { return p.subor(QStringLiteral("ponuky\\") + meno); }
    // The next save or open dialog is answered with this file.
    void odpovedz(const QString &subor) { p.dialogy().odpovedz(std::optional<QString>(subor)); }
    void zrus() { p.dialogy().odpovedz(std::optional<QString>()); }

    QList<ZaznamDialogy::Zaznam> dialogy(ZaznamDialogy::Zaznam::Druh druh)
    {
        QList<ZaznamDialogy::Zaznam> z;
        for (const auto &d : p.dialogy().zaznamy())
            if (d.druh == druh)
                z << d;
        return z;
    }
    QStringList spravy() { return p.dialogy().spravy(); }
    QString chybovy_log() const { return z_cp1250(p.citaj(QStringLiteral("settings\\lo_er.txt"))); }

    // The cells of the specification table, row by row.
    static QList<QStringList> bunky(const TPubStrGrid &t)
    {
        QList<QStringList> b;
        for (int r = 0; r < t.RowCount(); ++r) {
            QStringList riadok;
            for (int c = 0; c < t.ColCount(); ++c)
                riadok << t.Cells(c, r);
            b << riadok;
        }
        return b;
    }

    ProgramovyPriecinok p{true};
    QTemporaryDir znacky;
    ZaznamPlatforma platforma{znacky.path()};
    std::unique_ptr<Aplikacia> app;
};

} // namespace fumora::test
