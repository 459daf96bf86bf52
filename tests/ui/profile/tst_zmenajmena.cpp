// SPDX-License-Identifier: GPL-3.0-or-later
#include "FalesnaInterakce.h"
#include "ModalniOkna.h"
#include "PracovniSlozka.h"
#include "Vstup.h"

#include "core/platform/IniSoubor.h"
#include "core/profile/Profil.h"
#include "ui/app/UHlavni.h"
#include "ui/platform/ModalniVysledek.h"
#include "ui/profile/UZmenaJmena.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using Druh = FalesnaInterakce::Druh;

namespace {

// The main window with "Pepa" chosen, at exercise 7 and with a colour of his own.
struct Okno {
    Okno()
    {
        QDir().mkdir(profily::Slozka);
        profily::vytvorProfil(QStringLiteral("Pepa"));
        profily::zapisCisloCviceni(profily::cestaProfilu(QStringLiteral("Pepa")), 7);
        SadaBarev barvy;
        // A colour and exercise 7 are written before loading, so the rename test can show that
        // both move to the new file.
        barvy.BarvaPozadi = 0x123456;
        profily::zapisBarvy(profily::cestaProfilu(QStringLiteral("Pepa")), barvy);
        profily::nactiProfil(hlavni.uzivatel(), QStringLiteral("Pepa"));
        hlavni.ObnovPopisky();
    }

    // "Změna jména..." with `jmeno` typed and confirmed.
    void prejmenuj(const QString& jmeno)
    {
        // Registered before the trigger because the dialog is modal; the name is typed and
        // confirmed with OK.
        modalniOkna::priOknu<TFormZmenaJmena>([jmeno](TFormZmenaJmena& dialog) {
            vstup::pis(dialog.ENoveJmeno, jmeno);
            dialog.BitBtnOK->click();
        });
        hlavni.Pejmenujuivatele1->trigger();
    }

    PracovniSlozka slozka;
    FalesnaInterakce interakce;
    TFormHlavni hlavni{interakce};
};

} // namespace

class TestZmenaJmena : public QObject {
    Q_OBJECT

private slots:
    // Every scripted window has opened.
    void cleanup() { QCOMPARE(modalniOkna::neotevrenych(), 0); }

    // OK stays disabled while the name is empty or only spaces, and one non-space letter enables
    // it. The last step shows that longer input is cut to 20 characters.
    void dialogPovoliJmenoSNecimKromeMezer()
    {
        TFormZmenaJmena dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Změna jména"));
        QVERIFY(dialog.ENoveJmeno->text().isEmpty());
        QVERIFY(!dialog.BitBtnOK->isEnabled());
        vstup::pis(dialog.ENoveJmeno, QStringLiteral("   "));
        QVERIFY(!dialog.BitBtnOK->isEnabled());
        vstup::pis(dialog.ENoveJmeno, QStringLiteral("Ž"));
        QVERIFY(dialog.BitBtnOK->isEnabled());
        dialog.ENoveJmeno->clear();
        QVERIFY(!dialog.BitBtnOK->isEnabled());
        vstup::pis(dialog.ENoveJmeno, QStringLiteral("Příliš dlouhé jméno uživatele"));
        QCOMPARE(dialog.ENoveJmeno->text().size(), 20);
    }

    void escZrusi()
    {
        TFormZmenaJmena dialog;
        // Shown non-modally, so Esc can be sent directly. The result then has to be
        // modalni::Zrusit.
        dialog.show();
        vstup::klavesa(dialog.ENoveJmeno, Qt::Key_Escape);
        QCOMPARE(dialog.result(), modalni::Zrusit);
    }

    void prejmenovaniZachovaCisloABarvy()
    {
        Okno o;
        o.prejmenuj(QStringLiteral("Jana Nová"));
        QVERIFY(o.interakce.zpravy().isEmpty());
        // The old file is gone and the user, path and label all follow the new name, while the
        // label still reads 7.
        QVERIFY(!QFile::exists(QStringLiteral("Uzivatele/Pepa.uzi")));
        QCOMPARE(o.hlavni.uzivatel().SouborUzivatele(), QStringLiteral("Uzivatele/Jana Nová.uzi"));
        QCOMPARE(o.hlavni.uzivatel().JmenoUzivatele(), QStringLiteral("Jana Nová"));
        QCOMPARE(o.hlavni.lblJmenoUzivatele->text(), QStringLiteral("Jana Nová"));
        QCOMPARE(o.hlavni.lblCisloCviceni->text(), QStringLiteral("7"));

        const IniSoubor profil = IniSoubor::nacti(QStringLiteral("Uzivatele/Jana Nová.uzi"));
        // The stored name is single-byte text rather than UTF-8, so "á" takes one byte.
        QCOMPARE(profil.ctiText("Uzivatel", "Jmeno", {}), QByteArray("Jana Nov\xE1"));
        QCOMPARE(profil.ctiCislo("Uzivatel", "Cislo cviceni", 0), 7);
        // The colour written by the constructor has survived the rename.
        QCOMPARE(profily::nactiBarvy(o.hlavni.uzivatel().SouborUzivatele()).BarvaPozadi, 0x123456u);
    }

    void nepovedenePrejmenovani_data()
    {
        QTest::addColumn<QString>("jmeno");
        // Each row is either a name another profile already uses or one containing a path
        // separator or made only of dots. Every row must fail with the same message.
        QTest::newRow("another user's name") << QStringLiteral("Jana");
        QTest::newRow("a path separator") << QStringLiteral("../Jana");
        QTest::newRow("a backslash") << QStringLiteral("a\\b");
        QTest::newRow("two dots") << QStringLiteral("..");
        QTest::newRow("one dot") << QStringLiteral(".");
    }

    void nepovedenePrejmenovani()
    {
        QFETCH(QString, jmeno);
        Okno o;
        profily::vytvorProfil(QStringLiteral("Jana"));
        const QByteArray janin = PracovniSlozka::obsah(QStringLiteral("Uzivatele/Jana.uzi"));
        const QByteArray pepuv = PracovniSlozka::obsah(QStringLiteral("Uzivatele/Pepa.uzi"));

        o.prejmenuj(jmeno);

        QCOMPARE(o.interakce.texty(Druh::Chyba),
                 QStringList{QStringLiteral("Uživatele se nepovedlo přejmenovat")});
        QCOMPARE(PracovniSlozka::obsah(QStringLiteral("Uzivatele/Pepa.uzi")), pepuv);
        QCOMPARE(PracovniSlozka::obsah(QStringLiteral("Uzivatele/Jana.uzi")), janin);
        QCOMPARE(o.hlavni.uzivatel().SouborUzivatele(), QStringLiteral("Uzivatele/Pepa.uzi"));
        QCOMPARE(o.hlavni.lblJmenoUzivatele->text(), QStringLiteral("Pepa"));
        // Only Pepa's and Jana's files remain, so a failed rename leaves no stray file behind.
        QCOMPARE(QDir(QStringLiteral("Uzivatele")).entryList(QDir::Files).size(), 2);
    }

    void chybejiciProfilNelzePrejmenovat()
    {
        Okno o;
        // With the source file gone, the rename fails, and no file for Jana is created.
        QFile::remove(QStringLiteral("Uzivatele/Pepa.uzi"));
        o.prejmenuj(QStringLiteral("Jana"));
        QCOMPARE(o.interakce.texty(Druh::Chyba),
                 QStringList{QStringLiteral("Uživatele se nepovedlo přejmenovat")});
        QVERIFY(!QFile::exists(QStringLiteral("Uzivatele/Jana.uzi")));
        QCOMPARE(o.hlavni.uzivatel().JmenoUzivatele(), QStringLiteral("Pepa"));
    }

    void zruseniNicNezmeni()
    {
        Okno o;
        modalniOkna::priOknu<TFormZmenaJmena>([](TFormZmenaJmena& dialog) {
            vstup::pis(dialog.ENoveJmeno, QStringLiteral("Jana"));
            dialog.BitBtnCancel->click();
        });
        o.hlavni.Pejmenujuivatele1->trigger();
        QVERIFY(QFile::exists(QStringLiteral("Uzivatele/Pepa.uzi")));
        QVERIFY(!QFile::exists(QStringLiteral("Uzivatele/Jana.uzi")));
        QVERIFY(o.interakce.zpravy().isEmpty());
    }

    void novyNazevZustaneIKdyzNejdeZapsatJmeno()
    {
        // A read-only profile can be renamed, but not written into afterwards.
        Okno o;
        QFile::setPermissions(QStringLiteral("Uzivatele/Pepa.uzi"),
                              QFile::ReadOwner | QFile::ReadUser);
        o.prejmenuj(QStringLiteral("Jana"));

        // The rename itself succeeds: Jana.uzi exists and the user and label follow it. Writing
        // the new name into it fails, though, so a different error is shown and the stored name is
        // still "Pepa".
        QCOMPARE(o.interakce.pocet(Druh::Chyba), 1);
        QVERIFY(o.interakce.texty(Druh::Chyba).constFirst() !=
                QStringLiteral("Uživatele se nepovedlo přejmenovat"));
        QVERIFY(QFile::exists(QStringLiteral("Uzivatele/Jana.uzi")));
        QCOMPARE(
            IniSoubor::nacti(QStringLiteral("Uzivatele/Jana.uzi")).ctiText("Uzivatel", "Jmeno", {}),
            QByteArray("Pepa"));
        QCOMPARE(o.hlavni.uzivatel().SouborUzivatele(), QStringLiteral("Uzivatele/Jana.uzi"));
        QCOMPARE(o.hlavni.lblJmenoUzivatele->text(), QStringLiteral("Jana"));
    }
};

QTEST_MAIN(TestZmenaJmena)
#include "tst_zmenajmena.moc"
