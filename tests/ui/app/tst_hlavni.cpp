// SPDX-License-Identifier: GPL-3.0-or-later
#include "Cekani.h"
#include "FalesnaInterakce.h"
#include "ModalniOkna.h"
#include "PracovniSlozka.h"
#include "Vstup.h"
#include "core/platform/ChybaSouboru.h"
#include "core/profile/Profil.h"
#include "ui/app/UHlavni.h"
#include "ui/app/UInfo.h"
#include "ui/platform/ModalniVysledek.h"
#include "ui/profile/UVyber.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSysInfo>
#include <QTest>

#include <functional>
#include <memory>

using Druh = FalesnaInterakce::Druh;

namespace {

// The exact warning that follows a cancelled selection dialog; tests compare the recorded message
// texts against it.
const QString Varovani =
    QStringLiteral("Jestliže nezvolíte uživatele, pak se program ukončí. Chcete zvolit uživatele?");

// What the learner does in one opening of the user selection dialog.
using Krok = std::function<void(TFormVyber&)>;

// Picks the exactly matching list item and clicks OK. If the item is missing, QVERIFY fails and
// returns from the lambda with the dialog still open, and ModalniOkna then closes it.
Krok zvol(const QString& polozka)
{
    return [polozka](TFormVyber& okno) {
        const auto nalezene = okno.LbUzivatele->findItems(polozka, Qt::MatchExactly);
        QVERIFY(!nalezene.isEmpty());
        okno.LbUzivatele->setCurrentItem(nalezene.constFirst());
        QTest::mouseClick(okno.BitBtnOK, Qt::LeftButton);
    };
}

Krok zrus()
{
    return [](TFormVyber& okno) { QTest::mouseClick(okno.BitBtnCancel, Qt::LeftButton); };
}

// Plays the steps on the selection dialogs as they open one after another; the count
// tells how many dialogs are still to come.
std::shared_ptr<int> pri_vyberech(QList<Krok> kroky, std::shared_ptr<int> zbyva = {})
{
    // The first call sizes the shared counter from the steps (2 for {zrus(), zvol(...)}); the
    // recursive calls pass the same counter on.
    if (!zbyva)
        zbyva = std::make_shared<int>(kroky.size());
    if (kroky.isEmpty())
        return zbyva;
    // The wait for the next dialog is registered while this dialog is still the active modal
    // window, so that wait skips it. The counter drops before the step runs, so it counts dialogs
    // that opened even if a check in the step then fails. `mutable` lets takeFirst change the
    // captured copy.
    modalniOkna::priOknu<TFormVyber>([kroky, zbyva](TFormVyber& vyber) mutable {
        const Krok krok = kroky.takeFirst();
        pri_vyberech(kroky, zbyva);
        --*zbyva;
        krok(vyber);
    });
    return zbyva;
}

} // namespace

// Each test function gets a fresh working folder, fake interaction and main window from init(),
// and cleanup() tears them down.
class TestHlavni : public QObject {
    Q_OBJECT

    std::unique_ptr<PracovniSlozka> m_slozka;
    // Declared before m_hlavni, so it outlives the window that holds a reference to it.
    std::unique_ptr<FalesnaInterakce> m_interakce;
    std::unique_ptr<TFormHlavni> m_hlavni;

    // Writes a CRLF profile; pridej("Pepa", 3) gives "[Uzivatel]\r\nJmeno=Pepa\r\nCislo
    // cviceni=3\r\n". The name goes through toLatin1, so it must be Latin-1 text.
    void pridej(const QString& jmeno, int cislo)
    {
        m_slozka->zapis(profily::cestaProfilu(jmeno),
                        "[Uzivatel]\r\nJmeno=" + jmeno.toLatin1() +
                            "\r\nCislo cviceni=" + QByteArray::number(cislo) + "\r\n");
    }

    QString jmeno() const { return m_hlavni->lblJmenoUzivatele->text(); }
    QString cislo() const { return m_hlavni->lblCisloCviceni->text(); }

    // The start a learner sees: the window shows, becomes active, and asks for a user.
    void spust(QList<Krok> kroky)
    {
        // The waits must exist before show(), because showing and activating the window is what
        // opens the first selection dialog. The counter reaching 0 means every scripted dialog
        // opened; the last wait lets the final one close.
        const auto zbyva = pri_vyberech(kroky);
        m_hlavni->show();
        QVERIFY(QTest::qWaitForWindowActive(m_hlavni.get(), cekani::NejdeleMs));
        QTRY_COMPARE_WITH_TIMEOUT(*zbyva, 0, cekani::NejdeleMs);
        QTRY_VERIFY_WITH_TIMEOUT(!QApplication::activeModalWidget(), cekani::NejdeleMs);
    }

private slots:
    // Tests hide the main window (Konec, or No to the warning), and the application must keep
    // running for the tests after them.
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    void init()
    {
        m_slozka = std::make_unique<PracovniSlozka>();
        QVERIFY(m_slozka->jePlatna());
        m_interakce = std::make_unique<FalesnaInterakce>();
        m_hlavni = std::make_unique<TFormHlavni>(*m_interakce);
    }

    // The window goes before the folder it reads from. The check runs last, so a scripted dialog
    // that never opened fails this test rather than a later one.
    void cleanup()
    {
        m_hlavni.reset();
        m_slozka.reset();
        QCOMPARE(modalniOkna::neotevrenych(), 0); // every scripted window has opened
    }

    // An equal minimum and maximum size makes the window fixed. No user has been chosen yet, so
    // both value labels are empty and the exercise type is 0.
    void vzhled()
    {
        QCOMPARE(m_hlavni->windowTitle(), QStringLiteral("Ťukal 1.02"));
        QCOMPARE(m_hlavni->centralWidget()->size(), QSize(510, 335));
        QCOMPARE(m_hlavni->minimumSize(), m_hlavni->maximumSize());
        QVERIFY(!(m_hlavni->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(m_hlavni->windowFlags() & Qt::WindowMinimizeButtonHint);
        QCOMPARE(m_hlavni->ImagePozadi->geometry(), QRect(0, 0, 510, 335));
        QCOMPARE(m_hlavni->ImagePozadi->pixmap().size(), QSize(510, 335));
        QVERIFY(!m_hlavni->ImagePozadi->accessibleDescription().isEmpty());
        QCOMPARE(m_hlavni->LblPopisekJmenaUzivatele->text(), QStringLiteral("Jméno:"));
        QCOMPARE(m_hlavni->lblPopisekCislaCviceni->text(), QStringLiteral("Číslo cvičení:"));
        QCOMPARE(m_hlavni->lblJmenoUzivatele->pos(), QPoint(84, 16));
        QCOMPARE(m_hlavni->lblCisloCviceni->pos(), QPoint(85, 40));
        QCOMPARE(jmeno(), QString());
        QCOMPARE(cislo(), QString());
        QCOMPARE(m_hlavni->BtnLekce->text(), QStringLiteral("Výuka"));
        QCOMPARE(m_hlavni->BtnLekce->geometry(), QRect(400, 24, 75, 33));
        QCOMPARE(m_hlavni->TypCviceni(), std::uint8_t{0});
    }

    // "Výuka" answers Enter as well as Space, as a button in a dialog does.
    void enterStiskneVyuku_data()
    {
        QTest::addColumn<int>("klavesa");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }
    void enterStiskneVyuku()
    {
        QFETCH(int, klavesa);
        // The key goes straight to the focused button, which must react to it as a click.
        m_hlavni->BtnLekce->setFocus();
        vstup::klavesa(m_hlavni->BtnLekce, static_cast<Qt::Key>(klavesa));
        // No course file here: the lesson runner says so.
        QCOMPARE(m_interakce->texty(Druh::Chyba),
                 QStringList{QStringLiteral("Soubor Osnovy.dat nelze nalézt.")});
    }

    void nabidka()
    {
        // Three top-level entries, and the third is the plain Info action with no submenu.
        const QList<QAction*> lista = m_hlavni->menuBar()->actions();
        QCOMPARE(lista.size(), 3);
        QCOMPARE(lista[0]->text(), QStringLiteral("&Pokyny"));
        QCOMPARE(lista[1]->text(), QStringLiteral("&Uživatel"));
        QCOMPARE(lista[2], m_hlavni->Info1);
        QVERIFY(!m_hlavni->Info1->menu());

        struct Polozka {
            QAction* akce;
            const char* text;
            QKeySequence zkratka;
        };
        // The expected Pokyny menu in order; a nullptr entry stands for a separator, whose text
        // and shortcut go unused. Twelve entries, with separators at 8 and 10.
        const Polozka pokyny[] = {
            {m_hlavni->Lekce1, "&Výuka", QKeySequence(Qt::Key_F2)},
            {m_hlavni->est1, "&Test", QKeySequence(Qt::Key_F3)},
            {m_hlavni->Klvesnice1, "K&lávesnice", QKeySequence(Qt::CTRL | Qt::Key_K)},
            {m_hlavni->KlavesnicePriPsani1, "Klávesnice při &psaní", {}},
            {m_hlavni->Predcitani1, "Př&edčítání", QKeySequence(Qt::CTRL | Qt::Key_R)},
            {m_hlavni->findChild<QMenu*>(QStringLiteral("TempoDrilu1"))->menuAction(),
             "Tempo &drilu",
             {}},
            {m_hlavni->SlabaMista1, "Procvičit &slabá místa", {}},
            {m_hlavni->Zkouska1, "Zk&ouška...", QKeySequence(Qt::Key_F5)},
            {nullptr, "", {}},
            {m_hlavni->Zmnauivatele1, "&Změna uživatele...", {}},
            {nullptr, "", {}},
            {m_hlavni->Konec1, "&Konec", {}},
        };
        const QList<QAction*> vPokynech = lista[0]->menu()->actions();
        // The sizes are compared first, so the loop below cannot index past the table.
        QCOMPARE(vPokynech.size(), int(std::size(pokyny)));
        for (int i = 0; i < vPokynech.size(); ++i) {
            if (!pokyny[i].akce) {
                QVERIFY(vPokynech[i]->isSeparator());
                continue;
            }
            QCOMPARE(vPokynech[i], pokyny[i].akce);
            // The table holds UTF-8 byte literals, hence fromUtf8.
            QCOMPARE(vPokynech[i]->text(), QString::fromUtf8(pokyny[i].text));
            QCOMPARE(vPokynech[i]->shortcut(), pokyny[i].zkratka);
        }
        const QList<QAction*> vUzivateli = lista[1]->menu()->actions();
        QCOMPARE(vUzivateli.size(), 6);
        // The Uživatel menu has three items, a separator, then two more.
        QCOMPARE(vUzivateli.mid(0, 3),
                 (QList<QAction*>{m_hlavni->Pejmenujuivatele1, m_hlavni->Zmnacvien1,
                                  m_hlavni->Nastaven1}));
        QVERIFY(vUzivateli[3]->isSeparator());
        QCOMPARE(vUzivateli.mid(4),
                 (QList<QAction*>{m_hlavni->Statistika1, m_hlavni->PrehledTridy1}));
        QCOMPARE(m_hlavni->Statistika1->text(), QStringLiteral("&Statistika..."));
        QCOMPARE(m_hlavni->Statistika1->shortcut(), QKeySequence(Qt::Key_F4));
        QCOMPARE(m_hlavni->PrehledTridy1->text(), QStringLiteral("&Přehled třídy..."));
        QCOMPARE(m_hlavni->Pejmenujuivatele1->text(), QStringLiteral("Změna &jména..."));
        QCOMPARE(m_hlavni->Zmnacvien1->text(), QStringLiteral("Změna &cvičení..."));
        QCOMPARE(m_hlavni->Nastaven1->text(), QStringLiteral("&Nastavení barev..."));
        QCOMPARE(m_hlavni->Info1->text(), QStringLiteral("&Info"));
    }

    void startSVolbou()
    {
        pridej(QStringLiteral("Adam"), 1);
        pridej(QStringLiteral("Pepa"), 3);
        spust({zvol(QStringLiteral("Pepa"))});
        QCOMPARE(jmeno(), QStringLiteral("Pepa"));
        QCOMPARE(cislo(), QStringLiteral("3"));
        // The profile path is relative to the current directory.
        QCOMPARE(m_hlavni->uzivatel().SouborUzivatele(), QStringLiteral("Uzivatele/Pepa.uzi"));
        QCOMPARE(m_hlavni->uzivatel().CisloCviceni, 3);
        // Choosing a user normally shows no message box at all.
        QVERIFY(m_interakce->volani.isEmpty());
        QVERIFY(m_hlavni->isVisible());
    }

    void startZrusenoAno()
    {
        pridej(QStringLiteral("Pepa"), 2);
        m_interakce->odpovedi = {true};
        // Cancel brings the warning, the scripted Yes answers it, and a second selection dialog
        // opens in which Pepa is chosen.
        spust({zrus(), zvol(QStringLiteral("Pepa"))});
        QCOMPARE(m_interakce->zpravy(), QStringList{Varovani});
        QCOMPARE(m_interakce->pocet(Druh::Varovani), 1);
        QCOMPARE(jmeno(), QStringLiteral("Pepa"));
        QCOMPARE(cislo(), QStringLiteral("2"));
        QVERIFY(m_hlavni->isVisible());
    }

    // No ends the program, and nothing has been read or written.
    void startZrusenoNe()
    {
        m_interakce->odpovedi = {false};
        spust({zrus()});
        QCOMPARE(m_interakce->zpravy(), QStringList{Varovani});
        QVERIFY(!m_hlavni->isVisible());
        // Not even the Uzivatele folder may be created in the current directory.
        QCOMPARE(QDir().entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList());
    }

    // Creating a user chooses nobody: cancelling afterwards still warns.
    void startVytvorenZrusen()
    {
        m_interakce->odpovedi = {false};
        // BtnNovy writes the new profile at once, yet the user is not chosen; the Cancel that
        // follows still warns, and No ends the program.
        spust({[](TFormVyber& okno) {
            okno.EJmenoNovehoUzivatele->setText(QStringLiteral("Nový"));
            QTest::mouseClick(okno.BtnNovy, Qt::LeftButton);
            QTest::mouseClick(okno.BitBtnCancel, Qt::LeftButton);
        }});
        QCOMPARE(m_interakce->zpravy(), QStringList{Varovani});
        QVERIFY(!m_hlavni->isVisible());
        QVERIFY(QFile::exists(QStringLiteral("Uzivatele/Nový.uzi")));
    }

    void zmenaUzivateleZrusena()
    {
        pridej(QStringLiteral("Pepa"), 4);
        pridej(QStringLiteral("Jana"), 9);
        spust({zvol(QStringLiteral("Pepa"))});
        // Cancelling a change of user in the middle of a session keeps the current user and shows
        // no warning, even with another row selected.
        pri_vyberech({[](TFormVyber& okno) {
            okno.LbUzivatele->setCurrentRow(0);
            QTest::mouseClick(okno.BitBtnCancel, Qt::LeftButton);
        }});
        // trigger() blocks in the dialog's exec() until the scripted step closes it, so the
        // results can be checked right after.
        m_hlavni->Zmnauivatele1->trigger();
        QCOMPARE(jmeno(), QStringLiteral("Pepa"));
        QCOMPARE(cislo(), QStringLiteral("4"));
        QCOMPARE(m_hlavni->uzivatel().SouborUzivatele(), QStringLiteral("Uzivatele/Pepa.uzi"));
        QVERIFY(m_interakce->volani.isEmpty());

        pri_vyberech({zvol(QStringLiteral("Jana"))});
        m_hlavni->Zmnauivatele1->trigger();
        QCOMPARE(jmeno(), QStringLiteral("Jana"));
        QCOMPARE(cislo(), QStringLiteral("9"));
    }

    // Deleting oneself empties both labels before the dialog closes; cancelling then warns.
    void smazaniSebe()
    {
        pridej(QStringLiteral("Pepa"), 4);
        spust({zvol(QStringLiteral("Pepa"))});
        QStringList popiskyBehemDialogu;
        // Answers are used in order of the Yes/No boxes: first the delete confirmation, then the
        // warning.
        m_interakce->odpovedi = {true, false}; // delete: Yes; the warning: No
        pri_vyberech({[&](TFormVyber& okno) {
            okno.LbUzivatele->setCurrentRow(0);
            QTest::mouseClick(okno.BtnOdstran, Qt::LeftButton);
            // Read through the captured reference while the selection dialog is still open.
            popiskyBehemDialogu = QStringList{jmeno(), cislo()};
            QTest::mouseClick(okno.BitBtnCancel, Qt::LeftButton);
        }});
        m_hlavni->Zmnauivatele1->trigger();
        QCOMPARE(popiskyBehemDialogu, (QStringList{QString(), QString()}));
        QCOMPARE(
            m_interakce->zpravy(),
            (QStringList{QStringLiteral("Opravdu si přejete vymazat uživatele Pepa?"),
                         QStringLiteral("Soubory uživatele Pepa jsou v koši."), Varovani}));
        QVERIFY(!m_hlavni->isVisible());
        // Gone with her: nobody practises as Pepa any more.
        QVERIFY(!QFile::exists(QStringLiteral("Uzivatele/Pepa.lock")));
        // The in-memory user state still holds the deleted profile's path and number.
        QCOMPARE(m_hlavni->uzivatel().SouborUzivatele(), QStringLiteral("Uzivatele/Pepa.uzi"));
        QCOMPARE(m_hlavni->uzivatel().CisloCviceni, 4);
    }

    // A profile without "Jmeno" counts as no user once the dialog is cancelled.
    void profilBezJmena()
    {
        m_slozka->zapis(QStringLiteral("Uzivatele/Bezejmenny.uzi"),
                        "[Uzivatel]\r\nCislo cviceni=6\r\n");
        // The list shows the file name, but the name label stays empty while the number is read.
        spust({zvol(QStringLiteral("Bezejmenny"))});
        QCOMPARE(jmeno(), QString());
        QCOMPARE(cislo(), QStringLiteral("6"));
        m_interakce->odpovedi = {true};
        // Cancel warns even though a profile is loaded, because it has no name; Yes then leads to
        // a second dialog.
        pri_vyberech({zrus(), zvol(QStringLiteral("Bezejmenny"))});
        m_hlavni->Zmnauivatele1->trigger();
        QCOMPARE(m_interakce->zpravy(), QStringList{Varovani});
    }

    // Only the first activation asks: not a closed modal window, not another program.
    void jenPrvniAktivace()
    {
        pridej(QStringLiteral("Pepa"), 1);
        spust({zvol(QStringLiteral("Pepa"))});

        // The Info dialog closes on Escape; its closing must not count as a fresh activation of
        // the main window.
        modalniOkna::priOknu<TFormInfo>(
            [](TFormInfo& okno) { vstup::klavesa(&okno, Qt::Key_Escape); });
        m_hlavni->Info1->trigger();

        QWidget jinyProgram;
        jinyProgram.show();
        jinyProgram.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&jinyProgram, cekani::NejdeleMs));
        m_hlavni->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_hlavni.get(), cekani::NejdeleMs));
        // Minimising, restoring and activating again must not open the selection dialog; the 50 ms
        // wait gives a wrongly scheduled dialog time to appear.
        m_hlavni->showMinimized();
        m_hlavni->showNormal();
        m_hlavni->activateWindow();
        QTest::qWait(50);
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(jmeno(), QStringLiteral("Pepa"));
    }

    void zmenaCislaCviceni()
    {
        pridej(QStringLiteral("Pepa"), 1);
        spust({zvol(QStringLiteral("Pepa"))});
        // The whole profile is rewritten with the new number, in the same CRLF layout.
        m_hlavni->ZmenCisloCviceni(12);
        QCOMPARE(cislo(), QStringLiteral("12"));
        QCOMPARE(m_hlavni->uzivatel().CisloCviceni, 12);
        QCOMPARE(PracovniSlozka::obsah(QStringLiteral("Uzivatele/Pepa.uzi")),
                 QByteArray("[Uzivatel]\r\nJmeno=Pepa\r\nCislo cviceni=12\r\n"));
    }

    // One learner, one program: a second program choosing the same learner is told which
    // machine has them and picks again; once the first moves on, the learner is free.
    void jedenZakJedenProgram()
    {
        pridej(QStringLiteral("Pepa"), 1);
        pridej(QStringLiteral("Jana"), 1);
        pridej(QStringLiteral("Ota"), 1);
        spust({zvol(QStringLiteral("Pepa"))});
        FalesnaInterakce interakce;
        // A second main window with its own fake interaction stands in for a second program;
        // FormActivate() is called directly to start its first selection.
        TFormHlavni druhy(interakce);
        pri_vyberech({zvol(QStringLiteral("Pepa")), zvol(QStringLiteral("Jana"))});
        druhy.FormActivate();
        // The first choice is refused with this machine's host name, and the second dialog takes
        // Jana.
        QCOMPARE(interakce.texty(Druh::Chyba),
                 QStringList{QStringLiteral("Uživatel Pepa právě cvičí na počítači %1.")
                                 .arg(QSysInfo::machineHostName())});
        QCOMPARE(druhy.uzivatel().JmenoUzivatele(), QStringLiteral("Jana"));

        pri_vyberech({zvol(QStringLiteral("Ota"))});
        // Switching the first window to Ota frees Pepa, so the second program can now take him
        // without a further error.
        m_hlavni->FormActivate();
        QCOMPARE(jmeno(), QStringLiteral("Ota"));

        pri_vyberech({zvol(QStringLiteral("Pepa"))});
        druhy.FormActivate();
        QCOMPARE(druhy.uzivatel().JmenoUzivatele(), QStringLiteral("Pepa"));
        QCOMPARE(interakce.texty(Druh::Chyba).size(), 1);
    }

    // A profile another program renamed or deleted is never written back as a ghost.
    void zmizelyProfil()
    {
        pridej(QStringLiteral("Pepa"), 3);
        spust({zvol(QStringLiteral("Pepa"))});
        QVERIFY(QFile::remove(QStringLiteral("Uzivatele/Pepa.uzi")));
        // ZmenCisloCviceni throws ChybaSouboru and does not recreate the file; the label keeps the
        // old number.
        QVERIFY_THROWS_EXCEPTION(ChybaSouboru, m_hlavni->ZmenCisloCviceni(4));
        QVERIFY(!QFile::exists(QStringLiteral("Uzivatele/Pepa.uzi")));
        QCOMPARE(cislo(), QStringLiteral("3"));
    }

    void zmenaCislaCviceniOdmitnuta()
    {
        pridej(QStringLiteral("Pepa"), 3);
        spust({zvol(QStringLiteral("Pepa"))});
        // A read-only profile makes the write fail, and the label, the in-memory number and the
        // file all stay unchanged.
        QFile::setPermissions(QStringLiteral("Uzivatele/Pepa.uzi"), QFileDevice::ReadOwner);
        QVERIFY_THROWS_EXCEPTION(ChybaSouboru, m_hlavni->ZmenCisloCviceni(4));
        QCOMPARE(cislo(), QStringLiteral("3"));
        QCOMPARE(m_hlavni->uzivatel().CisloCviceni, 3);
        QCOMPARE(PracovniSlozka::obsah(QStringLiteral("Uzivatele/Pepa.uzi")),
                 QByteArray("[Uzivatel]\r\nJmeno=Pepa\r\nCislo cviceni=3\r\n"));
    }

    // The keyboard under the typing text, switched for the current learner: the menu
    // shows what the profile says each time it opens.
    void klavesnicePriPsani()
    {
        pridej(QStringLiteral("Pepa"), 1);
        spust({zvol(QStringLiteral("Pepa"))});
        QMenu* pokyny = m_hlavni->menuBar()->actions()[0]->menu();
        QAction* akce = m_hlavni->KlavesnicePriPsani1;
        QVERIFY(akce->isCheckable());
        // aboutToShow is emitted by hand to refresh the check from the profile; a profile without
        // [Psani] reads as checked.
        emit pokyny->aboutToShow();
        QVERIFY(akce->isChecked());

        // Unchecking appends a [Psani] section with Klavesnice=0 to the profile.
        akce->trigger();
        QCOMPARE(PracovniSlozka::obsah(QStringLiteral("Uzivatele/Pepa.uzi")),
                 QByteArray("[Uzivatel]\r\nJmeno=Pepa\r\nCislo cviceni=1\r\n"
                            "[Psani]\r\nKlavesnice=0\r\n"));
        // The profile is replaced from outside, and the next opening of the menu must reread it.
        m_slozka->zapis(QStringLiteral("Uzivatele/Pepa.uzi"), "[Psani]\r\nKlavesnice=1\r\n");
        emit pokyny->aboutToShow();
        QVERIFY(akce->isChecked());

        QFile::setPermissions(QStringLiteral("Uzivatele/Pepa.uzi"), QFileDevice::ReadOwner);
        // With the file read-only the write fails: one error is shown and the check stays on.
        akce->trigger();
        QCOMPARE(m_interakce->pocet(FalesnaInterakce::Druh::Chyba), 1);
        QVERIFY(akce->isChecked());
    }

    void konec()
    {
        pridej(QStringLiteral("Pepa"), 1);
        spust({zvol(QStringLiteral("Pepa"))});
        // Konec hides the window without asking anything.
        m_hlavni->Konec1->trigger();
        QVERIFY(!m_hlavni->isVisible());
        QVERIFY(m_interakce->volani.isEmpty());
    }

    void info_data()
    {
        QTest::addColumn<int>("klavesa");
        QTest::addColumn<bool>("zavreno");
        // Only Escape closes the Info window; every other key listed must leave it open.
        QTest::newRow("Esc closes") << int(Qt::Key_Escape) << true;
        QTest::newRow("Enter does nothing") << int(Qt::Key_Return) << false;
        QTest::newRow("Space does nothing") << int(Qt::Key_Space) << false;
        QTest::newRow("a letter does nothing") << int(Qt::Key_A) << false;
        QTest::newRow("F4 does nothing") << int(Qt::Key_F4) << false;
    }

    void info()
    {
        QFETCH(int, klavesa);
        QFETCH(bool, zavreno);
        TFormInfo okno;
        okno.show();
        QVERIFY(QTest::qWaitForWindowActive(&okno, cekani::NejdeleMs));
        QCOMPARE(okno.windowTitle(), QStringLiteral("Info"));
        QCOMPARE(okno.size(), QSize(510, 341));
        QVERIFY(!(okno.windowFlags() & Qt::WindowMinimizeButtonHint));
        // Only the letter key carries text, as a real keyboard would send it.
        const QString text = klavesa == Qt::Key_A ? QStringLiteral("a") : QString();
        // The key goes to the focused widget if there is one, otherwise to the window itself.
        vstup::klavesa(QApplication::focusWidget() ? QApplication::focusWidget() : &okno,
                       Qt::Key(klavesa), text);
        QCOMPARE(okno.isVisible(), !zavreno);
        QStringList texty;
        for (const QLabel* l : okno.findChildren<QLabel*>())
            texty.append(l->text());
        QVERIFY(texty.contains(QStringLiteral("Ťukal 1.02")));
        QVERIFY(texty.contains(QStringLiteral("Verze: 1.02")));
    }
};

// QTEST_MAIN creates the QApplication and runs each private slot as a test, calling init() before
// and cleanup() after each one.
QTEST_MAIN(TestHlavni)
#include "tst_hlavni.moc"
