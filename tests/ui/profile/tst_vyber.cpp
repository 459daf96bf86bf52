// SPDX-License-Identifier: GPL-3.0-or-later
#include "Cekani.h"
#include "ChybujiciSystem.h"
#include "FalesnaInterakce.h"
#include "PracovniSlozka.h"
#include "Vstup.h"
#include "core/classroom/HesloUcitele.h"
#include "core/platform/Cp1250.h"
#include "core/profile/Profil.h"
#include "ui/platform/ModalniVysledek.h"
#include "ui/profile/HesloUcitele.h"
#include "ui/profile/UVyber.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using Druh = FalesnaInterakce::Druh;

// One way of closing the window.
using Zavreni = std::function<void(TFormVyber&)>;
// Registered so that QTest can hold a Zavreni in a data column.
Q_DECLARE_METATYPE(Zavreni)

namespace {

// The exact bytes of a freshly created profile: CRLF line ends, the name in CP1250 and exercise 1.
// Tests compare files byte for byte with it.
QByteArray novyProfil(const QString& jmeno)
{
    return "[Uzivatel]\r\nJmeno=" + cp1250::zUnicode(jmeno) + "\r\nCislo cviceni=1\r\n";
}

// The list's texts in display order, as sorting and creation leave them.
QStringList polozky(const TFormVyber& okno)
{
    QStringList texty;
    for (int i = 0; i < okno.LbUzivatele->count(); ++i)
        texty.append(okno.LbUzivatele->item(i)->text());
    return texty;
}

} // namespace

// The user selection dialog, shown (not run modally) so keys and focus act on it; its
// modal result is read back from result().
class TestVyber : public QObject {
    Q_OBJECT

    std::unique_ptr<PracovniSlozka> m_slozka;
    // Reset in init, so queued answers and recorded calls never carry over between tests.
    FalesnaInterakce m_interakce;
    StavUzivatele m_uzivatel;
    // The value of XDG_DATA_HOME before the test, which cleanup puts back.
    QByteArray m_puvodniData;

    void pridej(const QString& jmeno, const QByteArray& obsah = {})
    {
        // The default argument is a null array, which writes a fresh profile. A caller who wants
        // other bytes, such as an older profile, passes them explicitly.
        m_slozka->zapis(profily::cestaProfilu(jmeno), obsah.isNull() ? novyProfil(jmeno) : obsah);
    }

    // The test's own trash, fresh for each test.
    QString kos() const { return m_slozka->cesta() + QStringLiteral("/../data/Trash/files"); }

    std::unique_ptr<TFormVyber> otevri()
    {
        // Shown and not run modally. The wait for activation matters because keys and default
        // buttons follow the focus; a timeout only warns, and the focus checks then report the
        // failure.
        auto okno = std::make_unique<TFormVyber>(m_interakce, m_uzivatel);
        okno->show();
        if (!QTest::qWaitForWindowActive(okno.get(), cekani::NejdeleMs))
            qWarning("the dialog did not become active");
        return okno;
    }

    static void vyber(TFormVyber& okno, const QString& polozka)
    {
        // A failed QVERIFY returns only from this helper; QTest still records the failure.
        const auto nalezene = okno.LbUzivatele->findItems(polozka, Qt::MatchExactly);
        QVERIFY(!nalezene.isEmpty());
        okno.LbUzivatele->setCurrentItem(nalezene.constFirst());
    }

    static void napis(TFormVyber& okno, const QString& text)
    {
        // Focus goes to the name field first, because the default button follows the focused
        // control.
        okno.EJmenoNovehoUzivatele->setFocus();
        vstup::pis(okno.EJmenoNovehoUzivatele, text);
    }

private slots:
    void init()
    {
        // A fresh working folder for each test, with a data folder beside it. Pointing
        // XDG_DATA_HOME there makes the trash, kept in its Trash/files folder, belong to the test.
        m_slozka = std::make_unique<PracovniSlozka>();
        QVERIFY(m_slozka->jePlatna());
        m_interakce = FalesnaInterakce();
        m_uzivatel = StavUzivatele();
        m_puvodniData = qgetenv("XDG_DATA_HOME");
        QVERIFY(QDir().mkpath(m_slozka->cesta() + QStringLiteral("/../data")));
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_slozka->cesta() + QStringLiteral("/../data")));
    }

    void cleanup()
    {
        // The environment is restored before the folders are removed.
        qputenv("XDG_DATA_HOME", m_puvodniData);
        m_slozka.reset();
    }

    void vzhled()
    {
        auto okno = otevri();
        QCOMPARE(okno->windowTitle(), QStringLiteral("Výběr uživatele"));
        QCOMPARE(okno->size(), QSize(472, 214));
        // Equal minimum and maximum sizes, and no maximise or minimise buttons, keep the dialog at
        // one fixed size.
        QCOMPARE(okno->minimumSize(), okno->maximumSize());
        QVERIFY(!(okno->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(!(okno->windowFlags() & Qt::WindowMinimizeButtonHint));
        QCOMPARE(okno->LbUzivatele->geometry(), QRect(184, 3, 286, 161));
        QCOMPARE(okno->GBNovyUz->title(), QStringLiteral("Vytvoření nového uživatele"));
        QCOMPARE(okno->BtnNovy->text(), QStringLiteral("Vytvořit nového uživatele"));
        QCOMPARE(okno->BtnOdstran->text(), QStringLiteral("Vymazat označeného uživatele"));
        QCOMPARE(okno->EJmenoNovehoUzivatele->maxLength(), 20);
    }

    // Enter at once does what the learner most likely wants: a new learner types a name,
    // a returning one finds the current (or only) user selected.
    void pocatecniFokus_data()
    {
        QTest::addColumn<QStringList>("uzivatele");
        QTest::addColumn<QString>("aktualni");
        QTest::addColumn<bool>("vPoliJmena");
        QTest::addColumn<QString>("vybrany");
        // The rows are: no users, so the name field gets the focus; one user, who is selected; the
        // current user, selected among several; and several with none current, so the list has the
        // focus but nothing is selected.
        QTest::newRow("no users: the name field")
            << QStringList{} << QString() << true << QString();
        QTest::newRow("the only user") << QStringList{"Pepa"} << QString() << false << "Pepa";
        QTest::newRow("the current user among several")
            << QStringList{"Adam", "Hana", "Pepa"} << "Hana" << false << "Hana";
        QTest::newRow("several, none current: nothing chosen for the learner")
            << QStringList{"Adam", "Hana"} << QString() << false << QString();
    }
    void pocatecniFokus()
    {
        QFETCH(QStringList, uzivatele);
        QFETCH(QString, aktualni);
        QFETCH(bool, vPoliJmena);
        QFETCH(QString, vybrany);
        for (const QString& jmeno : uzivatele)
            pridej(jmeno);
        if (!aktualni.isEmpty())
            m_uzivatel.nastavJmeno(aktualni);
        auto okno = otevri();
        QCOMPARE(okno->focusWidget(), vPoliJmena
                                          ? static_cast<QWidget*>(okno->EJmenoNovehoUzivatele)
                                          : okno->LbUzivatele);
        QCOMPARE(okno->zvolenaPolozka(), vybrany);
        // OK is enabled exactly when an entry is selected.
        QCOMPARE(okno->BitBtnOK->isEnabled(), !vybrany.isEmpty());
        if (vPoliJmena) {
            // With focus in the name field, Enter creates the user rather than pressing OK.
            napis(*okno, QStringLiteral("Nový"));
            vstup::klavesa(okno->EJmenoNovehoUzivatele, Qt::Key_Return);
            QCOMPARE(polozky(*okno), QStringList{QStringLiteral("Nový")});
        } else if (!vybrany.isEmpty()) {
            vstup::klavesa(okno->LbUzivatele, Qt::Key_Return);
            QCOMPARE(okno->result(), modalni::OK);
        }
    }

    // Tab goes list, OK, Cancel, edit box, create, delete.
    void poradiTabulatoru()
    {
        pridej(QStringLiteral("Pepa"));
        auto okno = otevri();
        vyber(*okno, QStringLiteral("Pepa"));
        // Typing enables the create button, and selecting Pepa enables OK and delete. Disabled
        // widgets take no Tab focus, so all six must be enabled for the chain checked below.
        napis(*okno, QStringLiteral("x"));
        okno->LbUzivatele->setFocus();
        QList<QWidget*> poradi{QApplication::focusWidget()};
        // Six presses pass through the six controls and come back to the list, giving seven
        // entries.
        for (int i = 0; i < 6; ++i) {
            vstup::klavesa(QApplication::focusWidget(), Qt::Key_Tab);
            poradi.append(QApplication::focusWidget());
        }
        QCOMPARE(poradi, (QList<QWidget*>{okno->LbUzivatele, okno->BitBtnOK, okno->BitBtnCancel,
                                          okno->EJmenoNovehoUzivatele, okno->BtnNovy,
                                          okno->BtnOdstran, okno->LbUzivatele}));
    }

    void bezSlozkyJenZrusitAVytvoreni()
    {
        // There is no users folder yet, so the list is empty and only Cancel is usable until a
        // name is typed.
        auto okno = otevri();
        QVERIFY(polozky(*okno).isEmpty());
        QVERIFY(!okno->BitBtnOK->isEnabled());
        QVERIFY(!okno->BtnOdstran->isEnabled());
        QVERIFY(!okno->BtnNovy->isEnabled());
        QVERIFY(okno->BitBtnCancel->isEnabled());

        napis(*okno, QStringLiteral("Čeněk"));
        // Creating also makes the missing Uzivatele folder.
        QTest::mouseClick(okno->BtnNovy, Qt::LeftButton);
        QCOMPARE(PracovniSlozka::obsah(QStringLiteral("Uzivatele/Čeněk.uzi")),
                 novyProfil(QStringLiteral("Čeněk")));
        QCOMPARE(polozky(*okno), QStringList{QStringLiteral("Čeněk")});
        QCOMPARE(okno->zvolenaPolozka(), QStringLiteral("Čeněk"));
        QVERIFY(okno->BitBtnOK->isEnabled());
        QVERIFY(okno->BtnOdstran->isEnabled());
        // After creating, the field is cleared, so the create button is disabled again. Focus
        // returns to the list, whose OK is the default button.
        QCOMPARE(okno->EJmenoNovehoUzivatele->text(), QString());
        QVERIFY(!okno->BtnNovy->isEnabled());
        QCOMPARE(okno->focusWidget(), okno->LbUzivatele);
        QVERIFY(okno->BitBtnOK->isDefault());
        QVERIFY(m_interakce.volani.isEmpty());
        // Creating chose nobody: the current user state is untouched.
        QVERIFY(!m_uzivatel.jeZvolen());
        QVERIFY(okno->isVisible());
    }

    void razeniPoCesku()
    {
        // Mixed case and Czech letters test the collation. Case is ignored, Č follows C, "Ch"
        // comes after H, and Ž is last.
        for (const char* jmeno :
             {"Žofie", "David", "Chrudoš", "adam", "Čeněk", "Hana", "Cyril", "bohouš"})
            pridej(QString::fromUtf8(jmeno));
        auto okno = otevri();
        QCOMPARE(polozky(*okno), (QStringList{"adam", "bohouš", "Cyril", "Čeněk", "David", "Hana",
                                              "Chrudoš", "Žofie"}));
        QVERIFY(okno->LbUzivatele->selectedItems().isEmpty());
    }

    void povoleniVytvoreni_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("povoleno");
        // Blanks alone do not count as a name, but one letter among blanks does.
        QTest::newRow("nothing") << QString() << false;
        QTest::newRow("spaces only") << QStringLiteral("   ") << false;
        QTest::newRow("a space and a letter") << QStringLiteral(" a") << true;
        QTest::newRow("a letter") << QStringLiteral("ř") << true;
    }

    void povoleniVytvoreni()
    {
        QFETCH(QString, text);
        QFETCH(bool, povoleno);
        auto okno = otevri();
        napis(*okno, text);
        QCOMPARE(okno->BtnNovy->isEnabled(), povoleno);
    }

    void nejvyseDvacetZnaku()
    {
        auto okno = otevri();
        // The name is exactly 20 characters, the field's limit, so the extra X typed is dropped.
        napis(*okno, QStringLiteral("Žofie Dvořáková-Malá") + QStringLiteral("X"));
        QCOMPARE(okno->EJmenoNovehoUzivatele->text(), QStringLiteral("Žofie Dvořáková-Malá"));
        vstup::klavesa(okno->EJmenoNovehoUzivatele, Qt::Key_Return);
        QCOMPARE(PracovniSlozka::obsah(QStringLiteral("Uzivatele/Žofie Dvořáková-Malá.uzi")),
                 novyProfil(QStringLiteral("Žofie Dvořáková-Malá")));
    }

    // Enter presses whichever of OK and "Vytvořit" belongs to the control with the focus.
    void enterVSeznamuAVPoliJmena()
    {
        pridej(QStringLiteral("Pepa"));
        pridej(QStringLiteral("Zora"));
        auto okno = otevri();
        QVERIFY(okno->BitBtnOK->isDefault());
        // Nothing is selected, so OK is disabled and Enter in the list neither accepts nor closes.
        vstup::klavesa(okno->LbUzivatele, Qt::Key_Return); // nothing selected: OK is disabled
        QVERIFY(okno->isVisible());

        napis(*okno, QStringLiteral("Jana"));
        // Typing moved the focus to the name field, and the default button moved with it to
        // create.
        QVERIFY(okno->BtnNovy->isDefault());
        QVERIFY(!okno->BitBtnOK->isDefault());
        // The new user is inserted in sorted order, and the dialog stays open.
        vstup::klavesa(okno->EJmenoNovehoUzivatele, Qt::Key_Return);
        QCOMPARE(polozky(*okno), (QStringList{QStringLiteral("Jana"), QStringLiteral("Pepa"),
                                              QStringLiteral("Zora")}));
        QVERIFY(okno->isVisible());

        QCOMPARE(okno->focusWidget(), okno->LbUzivatele);
        QVERIFY(okno->BitBtnOK->isDefault());
        QVERIFY(!okno->BtnNovy->isDefault());
        // Creation selected Jana and gave the focus back to the list, so this Enter accepts with
        // her.
        vstup::klavesa(okno->LbUzivatele, Qt::Key_Return);
        QVERIFY(!okno->isVisible());
        QCOMPARE(okno->result(), modalni::OK);
        QCOMPARE(okno->zvolenaPolozka(), QStringLiteral("Jana"));
    }

    void klavesnicePrvniSipkaVybiraPrvni()
    {
        pridej(QStringLiteral("Adam"));
        pridej(QStringLiteral("Bára"));
        auto okno = otevri();
        // With nothing selected, the first Down selects the first entry rather than the second.
        vstup::klavesa(okno->LbUzivatele, Qt::Key_Down);
        QCOMPARE(okno->zvolenaPolozka(), QStringLiteral("Adam"));
        QVERIFY(okno->BitBtnOK->isEnabled());
        vstup::klavesa(okno->LbUzivatele, Qt::Key_Down);
        QCOMPARE(okno->zvolenaPolozka(), QStringLiteral("Bára"));
    }

    void dvojklik()
    {
        pridej(QStringLiteral("Adam"));
        pridej(QStringLiteral("Bára"));
        auto okno = otevri();
        QWidget* plocha = okno->LbUzivatele->viewport();
        // A double click below the entries selects nothing, so the dialog stays open.
        QTest::mouseDClick(plocha, Qt::LeftButton, {}, QPoint(100, 150)); // below the entries
        QVERIFY(okno->isVisible());
        QVERIFY(okno->zvolenaPolozka().isEmpty());

        const QRect prvni = okno->LbUzivatele->visualItemRect(okno->LbUzivatele->item(0));
        // The click selects the first entry, and the double click on it then accepts.
        QTest::mouseClick(plocha, Qt::LeftButton, {}, prvni.center());
        QTest::mouseDClick(plocha, Qt::LeftButton, {}, prvni.center());
        QVERIFY(!okno->isVisible());
        QCOMPARE(okno->result(), modalni::OK);
        QCOMPARE(okno->zvolenaPolozka(), QStringLiteral("Adam"));
    }

    void zruseni_data()
    {
        QTest::addColumn<Zavreni>("zavri");
        QTest::newRow("Cancel button")
            << Zavreni([](TFormVyber& o) { QTest::mouseClick(o.BitBtnCancel, Qt::LeftButton); });
        QTest::newRow("Esc") << Zavreni(
            [](TFormVyber& o) { vstup::klavesa(o.LbUzivatele, Qt::Key_Escape); });
        QTest::newRow("close box") << Zavreni([](TFormVyber& o) { o.close(); });
    }

    void zruseni()
    {
        QFETCH(Zavreni, zavri);
        pridej(QStringLiteral("Pepa"));
        auto okno = otevri();
        vyber(*okno, QStringLiteral("Pepa"));
        // Each of the three ways ends as Zrusit, even with a user selected.
        zavri(*okno);
        QVERIFY(!okno->isVisible());
        QCOMPARE(okno->result(), modalni::Zrusit);
    }

    // Enter answers No; Yes moves the old files to the trash.
    void nahrazeniExistujiciho_data()
    {
        QTest::addColumn<bool>("ano");
        QTest::newRow("No keeps the old profile") << false;
        QTest::newRow("Yes replaces it") << true;
    }

    void nahrazeniExistujiciho()
    {
        QFETCH(bool, ano);
        // Extra sections make the old profile differ from a fresh one, so the checks can tell
        // which one is on disk.
        const QByteArray stary = novyProfil(QStringLiteral("Pepa")) +
                                 "[Barvy]\r\nPozadi=0\r\n[Tester]\r\nUhozu za chybu=3\r\n";
        pridej(QStringLiteral("Pepa"), stary);
        pridej(QStringLiteral("Adam"));
        auto okno = otevri();
        // The answer to the overwrite warning, queued before the click that asks it.
        m_interakce.odpovedi = {ano};
        napis(*okno, QStringLiteral("Pepa"));
        QTest::mouseClick(okno->BtnNovy, Qt::LeftButton);

        QStringList zpravy{QStringLiteral("Uživatel Pepa již existuje. Vytvoříte-li nového "
                                          "uživatele, existující uživatel bude smazán.\r\nPřejete "
                                          "si přesto vytvořit nového uživatele?")};
        if (ano)
            zpravy.append(QStringLiteral("Soubory uživatele Pepa jsou v koši."));
        QCOMPARE(m_interakce.zpravy(), zpravy);
        // Whatever the answer, exactly one warning is shown. After Yes an information message
        // follows.
        QCOMPARE(m_interakce.pocet(Druh::Varovani), 1);
        if (ano) {
            // Yes writes a fresh profile, moves the old one to the trash unchanged, and selects
            // the user.
            QCOMPARE(PracovniSlozka::obsah(QStringLiteral("Uzivatele/Pepa.uzi")),
                     novyProfil(QStringLiteral("Pepa")));
            QCOMPARE(PracovniSlozka::obsah(kos() + QStringLiteral("/Pepa.uzi")), stary);
            QCOMPARE(okno->zvolenaPolozka(), QStringLiteral("Pepa"));
            QVERIFY(okno->BitBtnOK->isEnabled());
            QCOMPARE(okno->EJmenoNovehoUzivatele->text(), QString());
        } else {
            // No keeps the old file and leaves the typed name in the focused field for editing.
            QCOMPARE(PracovniSlozka::obsah(QStringLiteral("Uzivatele/Pepa.uzi")), stary);
            QCOMPARE(okno->focusWidget(), okno->EJmenoNovehoUzivatele);
            QCOMPARE(okno->EJmenoNovehoUzivatele->text(), QStringLiteral("Pepa"));
            QVERIFY(okno->zvolenaPolozka().isEmpty());
        }
    }

    // Where case matters to the file system, "pepa" is a user of its own, and the one
    // just created is the one selected.
    void jineVelikostiPismen()
    {
        pridej(QStringLiteral("Pepa"));
        auto okno = otevri();
        napis(*okno, QStringLiteral("pepa"));
        QTest::mouseClick(okno->BtnNovy, Qt::LeftButton);
        // "pepa" is created without the overwrite warning, and Pepa's file stays as it was.
        QVERIFY(m_interakce.volani.isEmpty());
        QCOMPARE(okno->zvolenaPolozka(), QStringLiteral("pepa"));
        QCOMPARE(PracovniSlozka::obsah(QStringLiteral("Uzivatele/Pepa.uzi")),
                 novyProfil(QStringLiteral("Pepa")));
    }

    void nelzeVytvorit_data()
    {
        QTest::addColumn<QString>("pripad");
        QTest::addColumn<QString>("jmeno");
        QTest::addColumn<QStringList>("zpravy");
        // Each row expects exactly the listed error messages.
        const QString soubor = QStringLiteral("Nemohu vytvořit uživatelský soubor ");
        // Without the folder nothing can be written: the one message says why.
        QTest::newRow("a file where the folder should be")
            << "soubor"
            << "Pepa" << QStringList{QStringLiteral("Nemohu vytvořit adresář Uzivatele")};
        QTest::newRow("read-only folder") << "jen pro cteni"
                                          << "Pepa" << QStringList{soubor + "Pepa.uzi"};
        QTest::newRow("a path for a name") << ""
                                           << "../Pepa" << QStringList{soubor + "../Pepa.uzi"};
        // ".." plus the ".uzi" suffix reads "...uzi" in the message.
        QTest::newRow("dot dot") << ""
                                 << ".." << QStringList{soubor + "...uzi"};
        QTest::newRow("backslash") << ""
                                   << "a\\b" << QStringList{soubor + "a\\b.uzi"};
    }

    void nelzeVytvorit()
    {
        QFETCH(QString, pripad);
        QFETCH(QString, jmeno);
        QFETCH(QStringList, zpravy);
        if (pripad == QStringLiteral("soubor")) {
            // A plain file named Uzivatele blocks the folder, so nothing can be written.
            m_slozka->zapis(QStringLiteral("Uzivatele"), "x");
        } else {
            pridej(QStringLiteral("Adam"));
            // Relative paths here and below resolve against the current directory, which the
            // checks take to be the working folder. Owner read and search rights without write
            // make the folder refuse new files.
            if (pripad == QStringLiteral("jen pro cteni"))
                QFile::setPermissions(QStringLiteral("Uzivatele"),
                                      QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        }
        auto okno = otevri();
        const QStringList pred = polozky(*okno);
        // Selecting an entry first lets the test check that a failed creation keeps the list as it
        // was.
        if (!pred.isEmpty())
            vyber(*okno, pred.constFirst());
        napis(*okno, jmeno);
        QTest::mouseClick(okno->BtnNovy, Qt::LeftButton);

        QCOMPARE(m_interakce.zpravy(), zpravy);
        QCOMPARE(m_interakce.pocet(Druh::Chyba), zpravy.size());
        // The typed name stays in the field so that it can be corrected.
        QCOMPARE(okno->EJmenoNovehoUzivatele->text(), jmeno);
        QCOMPARE(polozky(*okno), pred);
        // Nothing appeared anywhere, inside the working folder or next to it.
        QCOMPARE(QDir().entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{QStringLiteral("Uzivatele")});
        // A name like "../Pepa" must not have put a profile in the parent folder.
        QCOMPARE(QDir(QStringLiteral("..")).entryList({QStringLiteral("*.uzi")}), QStringList());
        // Skipped for the "soubor" row, where Uzivatele is a file and not a folder.
        if (pripad != QStringLiteral("soubor"))
            QCOMPARE(QDir(QStringLiteral("Uzivatele")).entryList(QDir::Files),
                     QStringList{QStringLiteral("Adam.uzi")});
    }

    void smazani_data()
    {
        QTest::addColumn<QString>("aktualni");
        QTest::addColumn<bool>("ano");
        QTest::addColumn<bool>("smazan");
        QTest::newRow("another user, Yes") << "Jana" << true << true;
        QTest::newRow("another user, No") << "Jana" << false << false;
        QTest::newRow("the current user, Yes") << "Pepa" << true << true;
        QTest::newRow("the current user, No") << "Pepa" << false << false;
        // A current user differing only in case is not Pepa, so deleting Pepa keeps the current
        // user and sends no signal.
        QTest::newRow("same name in another case is someone else") << "pepa" << true << true;
    }

    void smazani()
    {
        QFETCH(QString, aktualni);
        QFETCH(bool, ano);
        QFETCH(bool, smazan);
        pridej(QStringLiteral("Pepa"));
        pridej(QStringLiteral("Jana"));
        m_uzivatel.nastavJmeno(aktualni);
        m_uzivatel.nastavSoubor(profily::cestaProfilu(aktualni));
        // A non-default exercise number shows whether deleting touches any field other than the
        // name.
        m_uzivatel.CisloCviceni = 5;
        auto okno = otevri();
        QSignalSpy smazanAktualni(okno.get(), &TFormVyber::aktualniUzivatelSmazan);
        vyber(*okno, QStringLiteral("Pepa"));
        QVERIFY(okno->BtnOdstran->isEnabled());
        m_interakce.odpovedi = {ano};
        QTest::mouseClick(okno->BtnOdstran, Qt::LeftButton);

        QStringList zpravy{QStringLiteral("Opravdu si přejete vymazat uživatele Pepa?")};
        if (smazan)
            zpravy.append(QStringLiteral("Soubory uživatele Pepa jsou v koši."));
        QCOMPARE(m_interakce.zpravy(), zpravy);
        QCOMPARE(m_interakce.pocet(Druh::Varovani), 1); // Enter answers No
        QCOMPARE(QFile::exists(QStringLiteral("Uzivatele/Pepa.uzi")), !smazan);
        // Only deleting the current user emits the signal and clears the name. The profile path
        // and exercise number stay as they were.
        const bool byl = smazan && aktualni == QStringLiteral("Pepa");
        QCOMPARE(smazanAktualni.count(), byl ? 1 : 0);
        QCOMPARE(m_uzivatel.JmenoUzivatele(), byl ? QString() : aktualni);
        QCOMPARE(m_uzivatel.SouborUzivatele(), profily::cestaProfilu(aktualni));
        QCOMPARE(m_uzivatel.CisloCviceni, 5);
        if (smazan) {
            // After deletion nothing is selected, so OK and delete are disabled.
            QCOMPARE(polozky(*okno), QStringList{QStringLiteral("Jana")});
            QVERIFY(!okno->BitBtnOK->isEnabled());
            QVERIFY(!okno->BtnOdstran->isEnabled());
        } else {
            QCOMPARE(okno->zvolenaPolozka(), QStringLiteral("Pepa"));
        }
    }

    // With a teacher's password set, another learner goes only with it; the current
    // learner deletes themselves without it.
    void hesloUcitele_data()
    {
        QTest::addColumn<QString>("aktualni");
        QTest::addColumn<QStringList>("hesla");
        QTest::addColumn<bool>("smazan");
        QTest::newRow("another learner, right password") << "Jana" << QStringList{"tajné"} << true;
        QTest::newRow("another learner, wrong password") << "Jana" << QStringList{"tajne"} << false;
        QTest::newRow("another learner, prompt cancelled") << "Jana" << QStringList{} << false;
        QTest::newRow("oneself, no password asked") << "Pepa" << QStringList{} << true;
    }

    void hesloUcitele()
    {
        QFETCH(QString, aktualni);
        QFETCH(QStringList, hesla);
        QFETCH(bool, smazan);
        pridej(QStringLiteral("Pepa"));
        // Two queued answers are used to set the password. The stored file must hold an argon2id
        // hash and no trace of the plain text.
        m_interakce.hesla = {QStringLiteral("tajné"), QStringLiteral("tajné")};
        ucitel::nastavHeslo(m_interakce, nullptr);
        const QByteArray ulozene = PracovniSlozka::obsah(ucitel::SouborTridy);
        QVERIFY(ulozene.contains("$argon2id$") && !ulozene.contains("tajn"));
        // Reset so that only the prompts of the deletion are counted.
        m_interakce = FalesnaInterakce();

        m_uzivatel.nastavJmeno(aktualni);
        m_uzivatel.nastavSoubor(profily::cestaProfilu(aktualni));
        auto okno = otevri();
        vyber(*okno, QStringLiteral("Pepa"));
        m_interakce.odpovedi = {true};
        // An empty list stands for a cancelled prompt.
        m_interakce.hesla = {hesla.begin(), hesla.end()};
        QTest::mouseClick(okno->BtnOdstran, Qt::LeftButton);
        QCOMPARE(m_interakce.pocet(Druh::Heslo), aktualni == QStringLiteral("Pepa") ? 0 : 1);
        QCOMPARE(QFile::exists(QStringLiteral("Uzivatele/Pepa.uzi")), !smazan);
        // Only a wrong password gives an error message; a cancelled prompt ends silently.
        QCOMPARE(m_interakce.texty(Druh::Chyba),
                 hesla == QStringList{"tajne"}
                     ? QStringList{QStringLiteral("Heslo učitele není správné.")}
                     : QStringList());
    }

    // A profile that stays says so, and its user stays selected and current.
    void smazaniSeNepovedlo_data()
    {
        QTest::addColumn<bool>("jenProCteni");
        QTest::addColumn<QString>("duvod");
        QTest::newRow("read-only profile") << true << QStringLiteral("Přístup byl odepřen.");
        QTest::newRow("no trash and no folder to take the files")
            << false << QStringLiteral("Část cesty není složka.");
    }

    void smazaniSeNepovedlo()
    {
        QFETCH(bool, jenProCteni);
        QFETCH(QString, duvod);
        pridej(QStringLiteral("Pepa"));
        m_uzivatel.nastavJmeno(QStringLiteral("Pepa"));
        if (jenProCteni)
            QFile::setPermissions(QStringLiteral("Uzivatele/Pepa.uzi"), QFileDevice::ReadOwner);
        if (!jenProCteni) {
            // A file stands where the data home should be, and another where Uzivatele/Smazane
            // would be, so neither place can take the profile. Cleanup restores XDG_DATA_HOME as
            // it was before init.
            m_slozka->zapis(QStringLiteral("../zadna-data"), "");
            qputenv("XDG_DATA_HOME", QFile::encodeName(m_slozka->cesta() + "/../zadna-data"));
            m_slozka->zapis(QStringLiteral("Uzivatele/Smazane"), "");
        }
        auto okno = otevri();
        QSignalSpy smazanAktualni(okno.get(), &TFormVyber::aktualniUzivatelSmazan);
        vyber(*okno, QStringLiteral("Pepa"));
        m_interakce.odpovedi = {true};
        QTest::mouseClick(okno->BtnOdstran, Qt::LeftButton);
        const QStringList chyby = m_interakce.texty(Druh::Chyba);
        // On failure, every message shown is printed, joined by "|".
        QVERIFY2(chyby.size() == 1, qPrintable(m_interakce.zpravy().join(u'|')));
        QVERIFY2(
            chyby[0].startsWith(QStringLiteral("Uživatele Pepa se nepovedlo vymazat. Nelze ")) &&
                chyby[0].endsWith(duvod),
            qPrintable(chyby[0]));
        // The profile remains byte for byte, its user stays listed, selected and current, and no
        // deletion signal is sent.
        QCOMPARE(PracovniSlozka::obsah(QStringLiteral("Uzivatele/Pepa.uzi")),
                 novyProfil(QStringLiteral("Pepa")));
        QCOMPARE(polozky(*okno), QStringList{QStringLiteral("Pepa")});
        QCOMPARE(okno->zvolenaPolozka(), QStringLiteral("Pepa"));
        QCOMPARE(m_uzivatel.JmenoUzivatele(), QStringLiteral("Pepa"));
        QCOMPARE(smazanAktualni.count(), 0);
    }

    // Blanks around a typed name are no part of it: the file, the stored name and the
    // entry all read "Pepa".
    void mezeryKolemJmena()
    {
        auto okno = otevri();
        // Leading and trailing blanks are trimmed.
        napis(*okno, QStringLiteral("  Pepa "));
        QTest::mouseClick(okno->BtnNovy, Qt::LeftButton);
        QVERIFY(m_interakce.volani.isEmpty());
        // Hidden files are listed too, so no stray files remain beside the profile.
        QCOMPARE(QDir(QStringLiteral("Uzivatele")).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("Pepa.uzi")});
        QCOMPARE(PracovniSlozka::obsah(QStringLiteral("Uzivatele/Pepa.uzi")),
                 novyProfil(QStringLiteral("Pepa")));
        QCOMPARE(okno->zvolenaPolozka(), QStringLiteral("Pepa"));

        // Typed again with other blanks, it is the same user.
        napis(*okno, QStringLiteral("Pepa\t"));
        // The second creation sees the existing user and warns once. No answer is queued, so
        // nothing is replaced.
        QTest::mouseClick(okno->BtnNovy, Qt::LeftButton);
        QCOMPARE(m_interakce.pocet(Druh::Varovani), 1);
    }

    // A write that fails on the way leaves no profile and says so; an existing profile
    // that was to be replaced waits in the trash when its replacement cannot be written.
    void zapisSelze_data()
    {
        QTest::addColumn<bool>("existuje");
        QTest::addColumn<int>("volani");
        // Each row makes one kind of file call fail with ENOSPC: the write, the sync or the
        // rename.
        QTest::newRow("new user, full disk on writing") << false << int(ChybujiciSystem::Zapis);
        QTest::newRow("new user, full disk on syncing")
            << false << int(ChybujiciSystem::Synchronizace);
        QTest::newRow("replacing, full disk on writing") << true << int(ChybujiciSystem::Zapis);
        QTest::newRow("new user, rename refused") << false << int(ChybujiciSystem::Prejmenovani);
    }

    void zapisSelze()
    {
        QFETCH(bool, existuje);
        QFETCH(int, volani);
        const QByteArray stary = novyProfil(QStringLiteral("Pepa")) + "[Barvy]\r\nPozadi=1\r\n";
        if (existuje)
            pridej(QStringLiteral("Pepa"), stary);
        else
            pridej(QStringLiteral("Adam"));
        auto okno = otevri();
        ChybujiciSystem system;
        system.selzi({static_cast<ChybujiciSystem::Volani>(volani), 1}, ENOSPC);
        napis(*okno, QStringLiteral("Pepa"));
        // Yes to the overwrite warning, which only the replacing row shows.
        m_interakce.odpovedi = {true};
        QTest::mouseClick(okno->BtnNovy, Qt::LeftButton);
        QCOMPARE(m_interakce.texty(Druh::Chyba),
                 QStringList{QStringLiteral("Nemohu vytvořit uživatelský soubor Pepa.uzi")});
        // The profile replaced can be brought back from the trash.
        QCOMPARE(PracovniSlozka::obsah(QStringLiteral("Uzivatele/Pepa.uzi")),
                 QByteArray("<chybí>"));
        if (existuje)
            QCOMPARE(PracovniSlozka::obsah(kos() + QStringLiteral("/Pepa.uzi")), stary);
        // When replacing, the old profile is in the trash and the folder is empty. For a new user
        // only Adam.uzi is left, with no partial file.
        QCOMPARE(QDir(QStringLiteral("Uzivatele")).entryList(QDir::Files | QDir::Hidden).size(),
                 existuje ? 0 : 1);
        // The name stays typed so the learner can try again.
        QCOMPARE(okno->EJmenoNovehoUzivatele->text(), QStringLiteral("Pepa"));
    }
};

QTEST_MAIN(TestVyber)
#include "tst_vyber.moc"
