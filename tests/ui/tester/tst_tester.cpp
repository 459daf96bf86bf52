// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/tester/UTester.h"

#include "Cekani.h"
#include "FalesnaInterakce.h"
#include "ModalniOkna.h"
#include "PracovniSlozka.h"
#include "Vstup.h"
#include "core/platform/Cp1250.h"
#include "core/platform/IniSoubor.h"
#include "core/profile/Profil.h"
#include "ui/tester/CiselnePole.h"
#include "ui/tester/UTestObtiz.h"
#include "ui/tester/UVyhodnocTest.h"
#include "ui/typing/PlochaPsani.h"
#include "ui/typing/ZaoblenyObdelnik.h"

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

using modalniOkna::priOknu;

namespace {

// The tester's built-in sample with CRLF line ends. Its 100 characters plus three CRLF pairs make
// the 106 checked in vytvoreniCteProfil.
const QString Ukazka = QStringLiteral("Do tohoto okna si můžete nahrát vlastní test \r\n"
                                      "a vyzkoušet si na něm rychlost a chybovost svého \r\n"
                                      "psaní.\r\n");
// The sample's characters, as a learner types them (no line breaks).
const QString UkazkaKNapsani = QStringLiteral("Do tohoto okna si můžete nahrát vlastní test "
                                              "a vyzkoušet si na něm rychlost a chybovost svého "
                                              "psaní.");
// Colours in the profile's order, red in the low byte, as barva unpacks them. The profiles below
// write the same values in decimal: 16711680 is Modra, 65535 Zluta and 8421504 Seda.
constexpr std::uint32_t Modra = 0xFF0000, Zluta = 0x00FFFF, Seda = 0x808080, Cerna = 0;
const QString Profil = QStringLiteral("Uzivatele/Pepa.uzi");

// Files for import are written in Windows-1250, as that is how the tester holds its text.
QByteArray text1250(const QString& text)
{
    return cp1250::zUnicode(text);
}

QColor barva(std::uint32_t hodnota)
{
    // 0xFF0000 gives QColor(0, 0, 255), blue, and 0x0000FF gives red.
    return QColor(hodnota & 0xFF, (hodnota >> 8) & 0xFF, (hodnota >> 16) & 0xFF);
}

QColor barvaTextu(const QWidget* prvek)
{
    return prvek->palette().color(QPalette::WindowText);
}

// The QVERIFY returns from this helper alone when opening fails; the calling test goes on.
void zapisSoubor(const QString& cesta, const QByteArray& obsah)
{
    QFile soubor(cesta);
    QVERIFY(soubor.open(QIODevice::WriteOnly));
    soubor.write(obsah);
}

} // namespace

// The tester window: its states, menus, keys, files and dialogs.
class TestTester : public QObject {
    Q_OBJECT

    std::unique_ptr<PracovniSlozka> m_slozka;

    // A learner with a profile (none until a test writes one) and a tester of their own.
    struct Tester {
        // Declared before okno, so it is built first and destroyed after the window that holds a
        // reference to it.
        FalesnaInterakce interakce;
        StavUzivatele uzivatel;
        std::unique_ptr<TFormTester> okno;

        Tester()
        {
            uzivatel.nastavJmeno(QStringLiteral("Pepa"));
            uzivatel.nastavSoubor(Profil);
            // No parent window; the tester reads its settings from the profile file set just
            // above.
            okno = std::make_unique<TFormTester>(interakce, uzivatel);
        }
        // Shown and active, as the main window opens it.
        bool ukaz()
        {
            okno->show();
            // Keys from vstup go to the active window, so every test checks that it became active
            // within the wait limit.
            return QTest::qWaitForWindowActive(okno.get(), cekani::NejdeleMs);
        }
        TFormTester& operator*() { return *okno; }
        TFormTester* operator->() { return okno.get(); }

        void pis(const QString& text) { vstup::pis(okno.get(), text); }
        void klavesa(Qt::Key k, const QString& text) { vstup::klavesa(okno.get(), k, text); }
        // Converts RichEdit's Windows-1250 text back to Unicode so that it compares with Ukazka.
        QString text() const { return cp1250::naUnicode(okno->RichEdit->text()); }
        bool pripraven() const
        {
            // Idle: the run timer is stopped and the instructions menu, save and open are enabled.
            return !okno->TimCelkCas().isActive() && okno->Pokyny1->menuAction()->isEnabled() &&
                   okno->Uloittestjako1->isEnabled() && okno->Nsthotovtest1->isEnabled();
        }
        bool bezi() const
        {
            // Running: the run timer is active, the file actions are locked, and only restart and
            // end remain.
            return okno->TimCelkCas().isActive() && !okno->Pokyny1->menuAction()->isEnabled() &&
                   !okno->Uloittestjako1->isEnabled() && !okno->Nsthotovtest1->isEnabled() &&
                   okno->Restartovat1->isEnabled() && okno->Konec1->isEnabled();
        }
        // Opens `obsah` as a prepared test.
        void otevriTest(const QByteArray& obsah, const QString& jmeno = QStringLiteral("t.tst"))
        {
            zapisSoubor(jmeno, obsah);
            // The fake open dialog returns this queued absolute path.
            interakce.soubory.push_back(QDir::current().absoluteFilePath(jmeno));
            okno->Nsthotovtest1->trigger();
        }
        void importuj(const QByteArray& obsah)
        {
            zapisSoubor(QStringLiteral("t.txt"), obsah);
            // Queued as a relative path, so the import resolves it against the current working
            // folder.
            interakce.soubory.push_back(QStringLiteral("t.txt"));
            okno->Natitextzesouboru1->trigger();
        }
        // A prepared test or an imported text file, as a row of a table says.
        void nacti(bool jeTest, const QByteArray& obsah)
        {
            if (jeTest)
                otevriTest(obsah);
            else
                importuj(obsah);
        }
    };

    void zapisProfil(const QByteArray& obsah)
    {
        // Every profile starts with the user's section and name. The tester or colour sections a
        // test passes are appended after it.
        m_slozka->zapis(Profil, "[Uzivatel]\r\nJmeno=Pepa\r\n" + obsah);
    }

private slots:
    // The Czech locale gives the decimal comma in values such as "0,99".
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Czech, QLocale::CzechRepublic)); }

    void init()
    {
        m_slozka = std::make_unique<PracovniSlozka>();
        QVERIFY(m_slozka->jePlatna());
        // The default folder of the save and open dialogs, checked in zkratkyMimoBeh.
        QDir().mkpath(QStringLiteral("Testy"));
        zapisProfil({});
    }

    void cleanup()
    {
        m_slozka.reset();
        // Every window handler registered with modalniOkna::priOknu must have found its window.
        QCOMPARE(modalniOkna::neotevrenych(), 0);
    }

    void vytvoreniCteProfil()
    {
        // 65656 is 65536 + 120, so keeping the low 16 bits leaves 120. The colours are Modra for
        // wrong text and Zluta for correct characters.
        zapisProfil("[Tester]\r\nUhozu na splneni=65656\r\nUhozu za chybu=10\r\n"
                    "[Barvy]\r\nChybne pismo=16711680\r\nSpravne znaky=65535\r\n");
        Tester t;
        QVERIFY(t.ukaz());
        QCOMPARE(t->windowTitle(), QStringLiteral("Ťukal - Tester"));
        QCOMPARE(t->lblUhozuNaPostup->text(), QStringLiteral("120")); // the low 16 bits
        QCOMPARE(t->lblUhozuZaChybu->text(), QStringLiteral("10"));
        QCOMPARE(barvaTextu(t->lblUhozy), barva(Modra));
        QCOMPARE(t->ShPozicePozadi->vypln(), barva(Modra));
        QCOMPARE(t->ShPozice->vypln(), barva(Zluta));
        QCOMPARE(t.text(), Ukazka);
        // 100 characters of the sample plus three CRLF pairs.
        QCOMPARE(t->RichEdit->text().size(), 106);
        QVERIFY(t.pripraven());
        for (QLabel* l : {t->lblUhozy, t->lblProcent, t->lblCas, t->lblPocetChyb})
            QCOMPARE(l->text(), QStringLiteral("0"));
    }

    void bezProfiluVychoziHodnoty()
    {
        QFile::remove(Profil);
        Tester t;
        QVERIFY(t.ukaz());
        // Without a profile the requirement is 100 strokes and an error costs 20.
        QCOMPARE(t->lblUhozuNaPostup->text(), QStringLiteral("100"));
        QCOMPARE(t->lblUhozuZaChybu->text(), QStringLiteral("20"));
        QCOMPARE(barvaTextu(t->lblUhozy), barva(0x0000FF));
        QCOMPARE(t->RichEdit->pozadi(), barva(0xFFFFFF));
    }

    void prvniKlavesaSpustiBeh_data()
    {
        QTest::addColumn<QString>("klavesa");
        QTest::addColumn<int>("chyb");
        QTest::addColumn<int>("uhozu");
        // The capital D counts as 2 strokes. A wrong first key starts the run at −20, one error at
        // the default 20 strokes.
        QTest::newRow("right") << "D" << 0 << 2;
        QTest::newRow("wrong") << "x" << 1 << -20;
    }

    void prvniKlavesaSpustiBeh()
    {
        QFETCH(QString, klavesa);
        Tester t;
        QVERIFY(t.ukaz());
        t.pis(klavesa);
        QVERIFY(t.bezi());
        QTEST(t->stav().psani().PocetChyb, "chyb");
        QTEST(t->lblPocetChyb->text().toInt(), "chyb");
        QTEST(t->stav().psani().PocetUhozu, "uhozu");
    }

    void radaChybSePocitaJednou()
    {
        // The error background is Seda, and wrong text is drawn in Modra.
        zapisProfil("[Barvy]\r\nPozadi pri chybe=8421504\r\nChybne pismo=16711680\r\n");
        Tester t;
        QVERIFY(t.ukaz());
        t.pis(QStringLiteral("Do"));
        // Return, Backspace, Escape and Tab all stand where a space is expected, so they are one
        // unbroken error: 4 beeps but 1 error.
        t.klavesa(Qt::Key_Return, QStringLiteral("\r"));
        t.klavesa(Qt::Key_Backspace, QStringLiteral("\b"));
        t.klavesa(Qt::Key_Escape, QStringLiteral("\x1b"));
        t.klavesa(Qt::Key_Tab, QStringLiteral("\t"));
        QVERIFY(t->isVisible()); // Escape is a typed key here
        QCOMPARE(t->lblPocetChyb->text(), QStringLiteral("1"));
        // D is 2 and o is 1, so 3 strokes, minus 20 for the single error.
        QCOMPARE(t->stav().psani().PocetUhozu, 3 - 20);
        QCOMPARE(t.interakce.pocet(FalesnaInterakce::Druh::Pipnuti), 4);
        QCOMPARE(t->RichEdit->pozadi(), barva(Seda));
        t.pis(QStringLiteral(" "));
        // The mistyped place at index 2 keeps the error colour, while o at index 1 is green.
        QCOMPARE(t->RichEdit->barvaZnaku(2), barva(Modra));
        QCOMPARE(t->RichEdit->barvaZnaku(1), barva(0x00FF00));
        QCOMPARE(t->RichEdit->pozadi(), barva(0xFFFFFF));
        // One-based: the three typed characters move the position from 1 to 4.
        QCOMPARE(t->stav().psani().Pozice, 4);
    }

    void mrtveKlavesy()
    {
        Tester t;
        QVERIFY(t.ukaz());
        t.importuj(text1250(QStringLiteral("ďÓ")));
        // A composed ď matches, and a composed character that Windows-1250 cannot hold counts as
        // an error without moving on.
        vstup::slozeny(t.okno.get(), QStringLiteral("ď"));
        vstup::slozeny(t.okno.get(), QStringLiteral("ḱ")); // nothing Windows-1250 can hold
        QCOMPARE(t->stav().psani().Pozice, 2);
        QCOMPARE(t->stav().psani().PocetChyb, 1);
    }

    void postup()
    {
        Tester t;
        QVERIFY(t.ukaz());
        t.pis(QStringLiteral("D"));
        QCOMPARE(t->lblProcent->text(), QStringLiteral("2")); // 200 / 105
        QCOMPARE(t->ShPozice->width(), 5);                    // 500 / 105
        t.pis(UkazkaKNapsani.mid(1, 44));
        QCOMPARE(t->stav().psani().Pozice, 48);                // over the line break at once
        QCOMPARE(t->lblProcent->text(), QStringLiteral("46")); // 4800 / 105
        QCOMPARE(t->ShPozice->width(), 114);                   // 12000 / 105
    }

    void posouvaPredKurzorem()
    {
        Tester t;
        QVERIFY(t.ukaz());
        QByteArray dlouhy;
        for (int i = 0; i < 400; ++i)
            dlouhy += "abcdefghi ";
        // 4000 characters, so the run goes far past the first screen.
        t.importuj(dlouhy);
        for (int i = 0; i < 1500; ++i) {
            t.pis(QString(QChar(dlouhy[i % dlouhy.size()])));
            const std::int32_t pozice = t->stav().psani().Pozice;
            // Pozice is one-based and already past the last typed character, so pozice - 2 is that
            // character's index. The view must also show 16 characters after it.
            QVERIFY2(t->RichEdit->jeVidet(pozice - 2 + 16), qPrintable(QString::number(pozice)));
            QVERIFY(t->RichEdit->jeVidet(pozice - 2));
        }
    }

    void restart()
    {
        // The wrong-text colour is Zluta, normal text Seda, and the background Modra.
        zapisProfil(
            "[Barvy]\r\nChybne pismo=65535\r\nNormalni pismo=8421504\r\nPozadi=16711680\r\n");
        Tester t;
        QVERIFY(t.ukaz());
        t.pis(QStringLiteral("Dx"));
        // One tick of the run clock before the restart, so Sekundy has something to reset.
        t->TimCelkCasTimer();
        QTest::keyClick(t.okno.get(), Qt::Key_R, Qt::ControlModifier);
        QVERIFY(t.pripraven());
        QCOMPARE(t->lblUhozy->text(), QStringLiteral("0"));
        // The speed label goes back to red, the colour that barva(0x0000FF) gives without a
        // profile, rather than keeping the profile's wrong-text colour.
        QCOMPARE(barvaTextu(t->lblUhozy), QColor(255, 0, 0)); // not BarvaChybnych
        for (QLabel* l : {t->lblProcent, t->lblCas, t->lblPocetChyb})
            QCOMPARE(l->text(), QStringLiteral("0"));
        QCOMPARE(t->ShPozice->width(), 0);
        QCOMPARE(t->stav().psani().Pozice, 1);
        QCOMPARE(t->stav().psani().Sekundy, 0);
        QCOMPARE(t->stav().psani().PocetUhozu, 0);
        QVERIFY(!t->stav().psani().ChybaTrva);
        QCOMPARE(t->RichEdit->barvaZnaku(0), barva(Seda));
        QCOMPARE(t->RichEdit->pozadi(), barva(Modra));
        QCOMPARE(t->RichEdit->kurzor(), 0);
        QCOMPARE(t.text(), Ukazka); // the same text again

        t.pis(QStringLiteral("D")); // a new run counts from nothing
        // Counting starts from zero again: D gives 2 and not 2 plus the earlier strokes.
        QCOMPARE(t->stav().psani().PocetUhozu, 2);
    }

    void zamceneZkratkyBehemBehu()
    {
        Tester t;
        QVERIFY(t.ukaz());
        t.pis(QStringLiteral("D"));
        // During a run the shortcuts neither open a dialog nor count as typed errors.
        QTest::keyClick(t.okno.get(), Qt::Key_S, Qt::ControlModifier);
        QTest::keyClick(t.okno.get(), Qt::Key_O, Qt::ControlModifier);
        QVERIFY(t.interakce.volani.isEmpty());
        QCOMPARE(t->stav().psani().PocetChyb, 0);
        QVERIFY(t.bezi());
    }

    void zkratkyMimoBeh()
    {
        Tester t;
        QVERIFY(t.ukaz());
        QTest::keyClick(t.okno.get(), Qt::Key_S, Qt::ControlModifier);
        QTest::keyClick(t.okno.get(), Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(t.interakce.pocet(FalesnaInterakce::Druh::Uloz), 1);
        QCOMPARE(t.interakce.pocet(FalesnaInterakce::Druh::Otevri), 1);
        // The save dialog came first and was opened in the Testy folder.
        QVERIFY(t.interakce.volani[0].text.endsWith(QStringLiteral("/Testy")));
    }

    void rychlostZaSekundu_data()
    {
        QTest::addColumn<QString>("napsano");
        QTest::addColumn<QString>("rychlost");
        QTest::addColumn<bool>("dost");
        // Requirement 300. D is 2 strokes in 1 s, so 120 per minute, below it. "Do t" is 2 + 1 + 1
        // + 1 = 5 strokes, 300, enough when equal. x is −20, so −1200.
        QTest::newRow("below the requirement") << "D"
                                               << "120" << false;
        QTest::newRow("equal to it") << "Do t"
                                     << "300" << true; // 5 strokes in 1 s
        QTest::newRow("negative") << "x"
                                  << "-1200" << false;
    }

    void rychlostZaSekundu()
    {
        zapisProfil("[Tester]\r\nUhozu na splneni=300\r\n[Barvy]\r\nChybne pismo=16711680\r\n");
        QFETCH(QString, napsano);
        QFETCH(bool, dost);
        Tester t;
        QVERIFY(t.ukaz());
        t.pis(napsano);
        QCOMPARE(t->lblUhozy->text(), QStringLiteral("0")); // not recomputed on a key
        // The speed is computed only on a tick. One tick makes the time 1 s.
        t->TimCelkCasTimer();
        QCOMPARE(t->lblCas->text(), QStringLiteral("1"));
        QTEST(t->lblUhozy->text(), "rychlost");
        // Green when the requirement is met, otherwise the profile's wrong-text colour.
        QCOMPARE(barvaTextu(t->lblUhozy), barva(dost ? 0x00FF00 : Modra));
    }

    void celyTestSeVyhodnotiARestartuje()
    {
        Tester t;
        QVERIFY(t.ukaz());
        QStringList cisla;
        bool otevrenBehemVyhodnoceni = false;
        priOknu<TFormVyhodnocTest>([&](TFormVyhodnocTest& d) {
            // While the result dialog is up, the run clock has stopped and saving is still locked.
            otevrenBehemVyhodnoceni =
                !t->TimCelkCas().isActive() && !t->Uloittestjako1->isEnabled();
            for (QLabel* l :
                 {d.lblCasPsani, d.lblCistychUhozZaM, d.lblChybovost, d.lblHrubychUhozZaM,
                  d.lblCelkHrubUhoz, d.lblCelkNapsaUhoz, d.lblKonecnyPocetChyb,
                  d.lblKolikUhozuZaChybu, d.lblVysledekVyhodnoceni})
                cisla << l->text();
            // Keys typed at the dialog's button are taken as more typing and do not close it;
            // Return does.
            vstup::pis(d.BitBtnOk, QStringLiteral("xy")); // still typing: the dialog stays
            QVERIFY(d.isVisible());
            vstup::klavesa(d.BitBtnOk, Qt::Key_Return, QStringLiteral("\r"));
        });
        t.pis(UkazkaKNapsani.left(50));
        // A wrong key between the two halves costs 20 strokes and leaves the position in place.
        t.pis(QStringLiteral("#")); // one error: 20 strokes off
        // 30 ticks make the run last 30 s.
        for (int i = 0; i < 30; ++i)
            t->TimCelkCasTimer();
        t.pis(UkazkaKNapsani.mid(50));
        QVERIFY(otevrenBehemVyhodnoceni);
        // 100 characters, "D" weighs 2: 101 gross, 81 net strokes in 30 s.
        const QStringList ocekavane{
            "30", "162", "0,99", "202", "101", "81", "1", "20", "Test byl úspěšně splněn."};
        QCOMPARE(cisla, ocekavane);
        QCOMPARE(t->lblUhozy->text(), QStringLiteral("0")); // restarted
        QVERIFY(t.pripraven());
        // The run restarted after the dialog closed, back on the first character.
        QCOMPARE(t->stav().psani().Pozice, 1);
        QCOMPARE(t->lblProcent->text(), QStringLiteral("0"));
    }

    // A text typed out before the first tick counts as one second.
    void hotovoDrivNezZaSekundu()
    {
        Tester t;
        QVERIFY(t.ukaz());
        t.importuj("ab");
        QString cas, rychlost, verdikt;
        priOknu<TFormVyhodnocTest>([&](TFormVyhodnocTest& d) {
            cas = d.lblCasPsani->text();
            rychlost = d.lblCistychUhozZaM->text();
            verdikt = d.lblVysledekVyhodnoceni->text();
            d.close();
        });
        // No tick came, yet the time is 1 s. So 2 strokes give 120 per minute, which passes the
        // default 100.
        t.pis(QStringLiteral("ab"));
        QCOMPARE(cas, QStringLiteral("1"));
        QCOMPARE(rychlost, QStringLiteral("120"));
        QCOMPARE(verdikt, QStringLiteral("Test byl úspěšně splněn."));
        QVERIFY(t.pripraven());
    }

    void neuspesnyTest()
    {
        Tester t;
        QVERIFY(t.ukaz());
        t.importuj("a");
        QString verdikt;
        priOknu<TFormVyhodnocTest>([&](TFormVyhodnocTest& okno) {
            verdikt = okno.lblVysledekVyhodnoceni->text();
            okno.close();
        });
        t.pis(QStringLiteral("a")); // 1 stroke in a second: 60 < 100
        QCOMPARE(verdikt, QStringLiteral("Test byl neúspěšný"));
    }

    // Empty lines that open a text are skipped like every other line break.
    void prazdneRadkyNaZacatku_data()
    {
        QTest::addColumn<bool>("test");
        QTest::addColumn<QByteArray>("obsah");
        // A test file starts with "TST" and four header bytes before its text. The lone LF after
        // the CRLF also ends a line.
        QTest::newRow("test") << true << QByteArray("TST\x01\x00\x02\x00\r\n\nab\r\n", 14);
        QTest::newRow("import") << false << QByteArray("\r\n\r\nab");
    }

    void prazdneRadkyNaZacatku()
    {
        QFETCH(bool, test);
        QFETCH(QByteArray, obsah);
        Tester t;
        QVERIFY(t.ukaz());
        t.nacti(test, obsah);
        // Both loaders keep the empty lines as CRLF pairs.
        QCOMPARE(t.text(), QStringLiteral("\r\n\r\nab\r\n"));
        bool vyhodnoceno = false;
        priOknu<TFormVyhodnocTest>([&](TFormVyhodnocTest& okno) {
            vyhodnoceno = true;
            okno.close();
        });
        t.pis(QStringLiteral("ab"));
        QVERIFY(vyhodnoceno);
        QCOMPARE(t->stav().psani().PocetChyb, 0);
        // Past the two empty lines' four characters, the first a is index 4, which is position 5
        // counted from one.
        QCOMPARE(t->stav().psani().Pozice, 5); // after the restart, on "a" again
    }

    void prazdnyTextNicNespusti()
    {
        Tester t;
        QVERIFY(t.ukaz());
        // An empty import leaves nothing to type, so no key starts a run.
        t.importuj({});
        QVERIFY(t->RichEdit->text().isEmpty());
        t.pis(QStringLiteral("a"));
        QVERIFY(t.pripraven());
        QCOMPARE(t->stav().psani().PocetChyb, 0);
        // With only line breaks, Return does not start a run either.
        t.importuj("\r\n\n"); // only empty lines: nothing to type either
        t.klavesa(Qt::Key_Return, QStringLiteral("\r"));
        QVERIFY(t.pripraven());
    }

    void ulozeniUkazky()
    {
        Tester t;
        QVERIFY(t.ukaz());
        const QString cesta = QDir::current().absoluteFilePath(QStringLiteral("Testy/ukazka.tst"));
        zapisSoubor(cesta, QByteArray(500, 'x'));
        // Replaced only when the learner says Yes; No is the answer Enter gives.
        t.interakce.soubory.push_back(cesta);
        t->Uloittestjako1->trigger();
        // The first save got the default No, so the file keeps its 500 bytes.
        QCOMPARE(PracovniSlozka::obsah(cesta), QByteArray(500, 'x'));
        QCOMPARE(
            t.interakce.texty(FalesnaInterakce::Druh::Varovani),
            QStringList{QStringLiteral("Soubor %1 již existuje. Chcete ho nahradit?").arg(cesta)});
        t.interakce.soubory.push_back(cesta);
        t.interakce.odpovedi.push_back(true);
        t->Uloittestjako1->trigger();
        const QByteArray bajty = PracovniSlozka::obsah(cesta);
        // 7 header bytes plus the sample's 106 characters.
        QCOMPARE(bajty.size(), 113);
        // Every space kept as "_", as test files always have.
        QCOMPARE(bajty, QByteArray("TST\x64\x00\x14\x00", 7) + text1250(Ukazka).replace(' ', '_'));
        QCOMPARE(t.interakce.texty(FalesnaInterakce::Druh::Uloz),
                 QStringList(2, QDir::current().absoluteFilePath(QStringLiteral("Testy"))));

        // The learner's own profile is never a test, whatever the answer would be.
        const QByteArray profil = PracovniSlozka::obsah(Profil);
        // The profile path is refused before any question, even with Yes queued.
        t.interakce.soubory.push_back(Profil);
        t.interakce.odpovedi.push_back(true);
        t->Uloittestjako1->trigger();
        QCOMPARE(PracovniSlozka::obsah(Profil), profil);
        QVERIFY(t.interakce.texty(FalesnaInterakce::Druh::Chyba)
                    .constLast()
                    .contains(QStringLiteral("je soubor programu Ťukal")));
    }

    void ulozeniAOtevreniTamAZpet()
    {
        zapisProfil("[Tester]\r\nUhozu na splneni=150\r\nUhozu za chybu=5\r\n");
        const QString cesta = QStringLiteral("Testy/a.tst");
        {
            // The first tester saves under the profile's 150 and 5 and is destroyed when this
            // block ends.
            Tester t;
            QVERIFY(t.ukaz());
            t.importuj("Prvni radek\r\n\r\nTreti radek s cislem 25.");
            t.interakce.soubory.push_back(cesta);
            t->Uloittestjako1->trigger();
        }
        zapisProfil({});
        Tester t;
        QVERIFY(t.ukaz());
        // The second tester starts from a default profile, so 150 and 5 can only come from the
        // file.
        t.otevriTest(PracovniSlozka::obsah(cesta));
        // The file keeps every space as "_", as test files always have.
        QVERIFY(PracovniSlozka::obsah(cesta).endsWith(
            "Prvni_radek\r\n\r\n\r\nTreti_\r\nradek_s_\r\ncislem_25.\r\n"));
        QCOMPARE(t.text(),
                 QStringLiteral("Prvni radek\r\n\r\n\r\nTreti \r\nradek s \r\ncislem 25.\r\n"));
        QCOMPARE(t->lblUhozuNaPostup->text(), QStringLiteral("150"));
        QCOMPARE(t->lblUhozuZaChybu->text(), QStringLiteral("5"));
        QCOMPARE(t->nastaveni(), (NastaveniTestu{150, 5}));
        // Opening a test changes only the window's settings; the profile file keeps its defaults.
        QCOMPARE(profily::nactiNastaveniTestu(Profil),
                 NastaveniTestu{}); // the profile keeps its own
        t.pis(QStringLiteral("x"));
        // One error now costs the file's 5 strokes.
        QCOMPARE(t->stav().psani().PocetUhozu, -5);
        QVERIFY(t.interakce.zpravy().isEmpty());
    }

    void spatnyFormat_data()
    {
        QTest::addColumn<QByteArray>("obsah");
        // Each row fails as a test file: the mark is wrong or missing, or the file is shorter than
        // the 7 header bytes.
        QTest::newRow("lower-case mark") << QByteArray("tst\x64\x00\x14\x00"
                                                       "ab",
                                                       9);
        QTest::newRow("other file") << QByteArray("Hello world");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("two bytes") << QByteArray("TS");
        QTest::newRow("only the mark") << QByteArray("TST");
        QTest::newRow("six bytes") << QByteArray("TST\x64\x00\x14", 6);
    }

    void spatnyFormat()
    {
        QFETCH(QByteArray, obsah);
        Tester t;
        QVERIFY(t.ukaz());
        t.otevriTest(obsah, QStringLiteral("Testy/spatny.tst"));
        QCOMPARE(t.interakce.texty(FalesnaInterakce::Druh::Chyba),
                 QStringList{QStringLiteral("Soubor ") +
                             QDir::current().absoluteFilePath(QStringLiteral("Testy/spatny.tst")) +
                             QStringLiteral(" nemá požadovaný formát.")});
        // After a refused file the window keeps the sample and the default requirement.
        QCOMPARE(t.text(), Ukazka);
        QCOMPARE(t->lblUhozuNaPostup->text(), QStringLiteral("100"));
    }

    void texty_data()
    {
        QTest::addColumn<bool>("test");
        QTest::addColumn<QByteArray>("obsah");
        QTest::addColumn<QString>("zobrazeno");
        QTest::newRow("test: seven bytes, no text")
            << true << QByteArray("TST\x01\x00\x02\x00", 7) << "";
        QTest::newRow("test: real spaces stay") << true
                                                << QByteArray("TST\x01\x00\x02\x00"
                                                              "a b\r\n",
                                                              12)
                                                << "a b\r\n";
        QTest::newRow("test: _ is a space") << true
                                            << QByteArray("TST\x01\x00\x02\x00"
                                                          "a_b\r\n",
                                                          12)
                                            << "a b\r\n";
        QTest::newRow("test: NUL ends the text") << true
                                                 << QByteArray("TST\x01\x00\x02\x00"
                                                               "ab\0cd",
                                                               12)
                                                 << "ab\r\n";
        // A lone CR or LF ends a line just as CRLF does, and the shown text always ends with CRLF.
        QTest::newRow("test: lone CR and LF end lines") << true
                                                        << QByteArray("TST\x01\x00\x02\x00"
                                                                      "a\rb\nc",
                                                                      12)
                                                        << "a\r\nb\r\nc\r\n";
        QTest::newRow("import: 25-character word")
            << false << QByteArray("abcdefghijklmnopqrstuvwxy konec")
            << "abcdefghij\r\nklmnopqrst\r\nuvwxy konec\r\n";
        QTest::newRow("import: NUL ends the text")
            << false << QByteArray("ab cd\0ef", 8) << "ab cd\r\n";
        // Text that is not valid UTF-8 is read as Windows-1250. Valid UTF-8 is read as UTF-8, with
        // or without its byte-order mark.
        QTest::newRow("import: Windows-1250") << false
                                              << QByteArray("\x8A\xED\xF8"
                                                            " \x9E"
                                                            "lu\x9D")
                                              << "Šíř žluť\r\n";
        QTest::newRow("import: UTF-8") << false << QByteArray("Šíř žluť") << "Šíř žluť\r\n";
        QTest::newRow("import: UTF-8 with its mark, quotes, a dash, an ellipsis")
            << false << QByteArray("\xEF\xBB\xBF„Ahoj“ – čau…") << "\"Ahoj\" - \r\nčau...\r\n";
    }

    // A character Windows-1250 cannot hold is left out and named; the rest loads.
    void importVynechaANazveZnaky()
    {
        Tester t;
        // The window is not shown here: importing needs no active window.
        t.importuj(QByteArray("„Čaj“ 😀"));
        QCOMPARE(t.text(), QStringLiteral("\"Čaj\" \r\n"));
        QCOMPARE(t.interakce.texty(FalesnaInterakce::Druh::Zprava),
                 QStringList{QStringLiteral("Tyto znaky nelze v testu napsat, proto byly z textu "
                                            "vynechány: 😀 (U+1F600).")});
    }

    // The surface holds the focus, so a screen reader reads the text to type with its caret
    // on the next character; keys typed there, Tab and dead keys included, are the test's.
    void plochaMaFokusAKlavesy()
    {
        Tester t;
        QVERIFY(t.ukaz());
        // The typing surface has the focus as soon as the window is active.
        QCOMPARE(QApplication::focusWidget(), t->RichEdit);
        vstup::pis(t->RichEdit, QStringLiteral("Do"));
        // Tab stays in the surface as a typed key instead of moving the focus.
        vstup::klavesa(t->RichEdit, Qt::Key_Tab, QStringLiteral("\t"));
        QCOMPARE(QApplication::focusWidget(), t->RichEdit);
        QCOMPARE(t->stav().psani().Pozice, 3);
        QCOMPARE(t->stav().psani().PocetChyb, 1);
        QAccessibleInterface* plocha = QAccessible::queryAccessibleInterface(t->RichEdit);
        QVERIFY(plocha->state().focused);
        // The accessible description tells whether the typing is in an error.
        QCOMPARE(plocha->text(QAccessible::Description), QStringLiteral("Chyba"));
        // The caret is Pozice − 1: the zero-based index of the character to type next.
        QCOMPARE(plocha->textInterface()->cursorPosition(), 2);
        vstup::pis(t->RichEdit, QStringLiteral(" "));
        QCOMPARE(plocha->text(QAccessible::Description), QStringLiteral("Bez chyby"));
        QCOMPARE(plocha->textInterface()->cursorPosition(), 3);
        // The run is restarted first, so the new text is imported with no run going.
        t->Restartovat1Click();
        t.importuj(text1250(QStringLiteral("ďa")));
        vstup::slozeny(t->RichEdit, QStringLiteral("ď"));
        QCOMPARE(t->stav().psani().Pozice, 2);
    }

    void texty()
    {
        QFETCH(bool, test);
        QFETCH(QByteArray, obsah);
        Tester t;
        QVERIFY(t.ukaz());
        t.nacti(test, obsah);
        QTEST(t.text(), "zobrazeno");
        QVERIFY(t.interakce.zpravy().isEmpty());
        // A test file brings its own requirement, 1 in these headers; an import keeps the
        // profile's 100.
        QCOMPARE(t->lblUhozuNaPostup->text(), test ? QStringLiteral("1") : QStringLiteral("100"));
    }

    // Once shown as "_", a space of a test can be typed like any other.
    void mezeraVTestuJdeNapsat()
    {
        Tester t;
        QVERIFY(t.ukaz());
        // The header's last two bytes are zero, so an error costs nothing here.
        t.otevriTest(QByteArray("TST\x01\x00\x00\x00"
                                "a b\r\n",
                                12));
        bool vyhodnoceno = false;
        priOknu<TFormVyhodnocTest>([&](TFormVyhodnocTest& okno) {
            vyhodnoceno = true;
            okno.close();
        });
        t.pis(QStringLiteral("a b"));
        QVERIFY(vyhodnoceno);
    }

    void zrusenaVolbaSouboruNicNemeni()
    {
        Tester t;
        QVERIFY(t.ukaz());
        t->Natitextzesouboru1->trigger();
        t->Nsthotovtest1->trigger();
        t->Uloittestjako1->trigger();
        // With no file queued, each fake dialog returns nothing, and all three actions stop there.
        QCOMPARE(t.interakce.volani.size(), 3);
        QCOMPARE(t.text(), Ukazka);
        QVERIFY(QDir(QStringLiteral("Testy")).isEmpty());
    }

    void chybySouboruHlasiObecnaZprava()
    {
        Tester t;
        QVERIFY(t.ukaz());
        // Each queued path is in a missing folder or names a missing file.
        t.interakce.soubory = {QStringLiteral("Testy/chybi.tst"), QStringLiteral("Testy/chybi.txt"),
                               QStringLiteral("Chybi/x.tst")};
        t->Nsthotovtest1->trigger();
        t->Natitextzesouboru1->trigger();
        t->Uloittestjako1->trigger();
        const QStringList chyby = t.interakce.texty(FalesnaInterakce::Druh::Chyba);
        QCOMPARE(chyby.size(), 3);
        for (const QString& chyba : chyby)
            QVERIFY2(chyba.contains(QStringLiteral("Systém nemůže nalézt uvedenou cestu.")),
                     qPrintable(chyba));
        QCOMPARE(t.text(), Ukazka);
    }

    void obtiznostSeZapiseDoProfilu()
    {
        Tester t;
        QVERIFY(t.ukaz());
        priOknu<TFormTestObtiz>([](TFormTestObtiz& d) {
            QCOMPARE(d.SpinEUhozuNaSplneni->text(), QStringLiteral("100"));
            QCOMPARE(d.SpinEUhozuZaChybu->text(), QStringLiteral("20"));
            // The third preset sets 120 strokes and 10 per error, and BitBtn1 confirms it.
            d.BtnOtiznost[2]->click();
            d.BitBtn1->click();
        });
        t->Nastavenobtnosti1->trigger();
        QCOMPARE(t->lblUhozuNaPostup->text(), QStringLiteral("120"));
        QCOMPARE(t->lblUhozuZaChybu->text(), QStringLiteral("10"));
        QCOMPARE(profily::nactiNastaveniTestu(Profil), (NastaveniTestu{120, 10}));
        const IniSoubor ini = IniSoubor::nacti(Profil);
        // Writing the settings keeps the profile's other sections.
        QCOMPARE(ini.ctiText("Uzivatel", "Jmeno", {}), QByteArray("Pepa"));
        t.pis(QStringLiteral("x"));
        // An error now costs the new 10 strokes.
        QCOMPARE(t->stav().psani().PocetUhozu, -10);
    }

    void zrusenaObtiznostNicNemeni()
    {
        Tester t;
        QVERIFY(t.ukaz());
        const QByteArray profil = PracovniSlozka::obsah(Profil);
        priOknu<TFormTestObtiz>([](TFormTestObtiz& d) {
            d.BtnOtiznost[4]->click();
            // BitBtn2 cancels, so the preset just chosen is thrown away.
            d.BitBtn2->click();
        });
        t->Nastavenobtnosti1->trigger();
        QCOMPARE(t->lblUhozuNaPostup->text(), QStringLiteral("100"));
        // The profile file stays byte for byte as it was.
        QCOMPARE(PracovniSlozka::obsah(Profil), profil);
    }

    void neZapsanyProfilHlasiObecnaZprava()
    {
        StavUzivatele u;
        FalesnaInterakce interakce;
        // The profile is in a missing folder, so writing the settings fails.
        u.nastavSoubor(QStringLiteral("Chybi/Pepa.uzi"));
        TFormTester t(interakce, u);
        priOknu<TFormTestObtiz>([](TFormTestObtiz& d) {
            d.BtnOtiznost[4]->click();
            d.BitBtn1->click();
        });
        t.Nastavenobtnosti1->trigger();
        // One error box reports the failed write.
        QCOMPARE(interakce.pocet(FalesnaInterakce::Druh::Chyba), 1);
        QCOMPARE(t.lblUhozuNaPostup->text(), QStringLiteral("200")); // taken before the write
    }
};

QTEST_MAIN(TestTester)
#include "tst_tester.moc"
