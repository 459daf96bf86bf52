// SPDX-License-Identifier: GPL-3.0-or-later
#include "BajtyOsnov.h"
#include "FalesnaInterakce.h"
#include "ModalniOkna.h"
#include "PracovniSlozka.h"
#include "Vstup.h"

#include "core/course/Osnovy.h"
#include "core/course/ZdrojKurzu.h"
#include "core/platform/IniSoubor.h"
#include "core/profile/Profil.h"
#include "ui/app/UHlavni.h"
#include "ui/course/UCvicInfo.h"
#include "ui/platform/ModalniVysledek.h"
#include "ui/typing/PlochaPsani.h"
#include "ui/typing/UCvicOpis.h"
#include "ui/typing/UCvicPismen.h"
#include "ui/typing/UVyhodnocOpis.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

using Druh = FalesnaInterakce::Druh;
using modalniOkna::priOknu;

namespace {

// Parses a course source text (lines of the form "cviceni N type" with "| " text lines) and
// translates it into the binary course file. Sources here are fixed strings, so any parse error is
// a bug in the test itself.
QByteArray osnovyZeZdroje(const QByteArray& zdroj)
{
    const zdrojkurzu::PrectenyZdroj precteny = zdrojkurzu::precti(zdroj);
    Q_ASSERT(precteny.chyby.empty());
    return zdrojkurzu::preloz(precteny.kurz);
}

const QString SouborPepy = QStringLiteral("Uzivatele/Pepa.uzi");

} // namespace

// Drives the main window's lesson command against course files written by each test. It checks
// which exercise window opens, how passing, failing or ending an exercise moves the number in
// memory, on the label and in the profile file, and what the learner is told when the course is
// missing, damaged, empty or finished.
class TestVyuka : public QObject {
    Q_OBJECT

    std::unique_ptr<PracovniSlozka> m_slozka;
    std::unique_ptr<FalesnaInterakce> m_interakce;
    // The main window is built on *m_interakce, so it is declared after it and must be destroyed
    // before it.
    std::unique_ptr<TFormHlavni> m_hlavni;

    // Pepa at exercise `cislo` with the course `osnovy` beside the program.
    void priprav(std::int32_t cislo, const QByteArray& osnovy)
    {
        // The number is written to the file before the profile is loaded, so memory and file start
        // equal. ObnovPopisky then brings the label up to date.
        profily::vytvorProfil(QStringLiteral("Pepa"));
        profily::zapisCisloCviceni(SouborPepy, cislo);
        profily::nactiProfil(m_hlavni->uzivatel(), QStringLiteral("Pepa"));
        m_hlavni->ObnovPopisky();
        // A null array means no course file at all (the "missing" row). A non-null empty array
        // such as "" still writes an empty file, which counts as a damaged one.
        if (!osnovy.isNull())
            m_slozka->zapis(osnovy::NazevSouboru, osnovy);
    }

    std::int32_t cisloVProfilu() const
    {
        // A missing key reads as 0, which no test expects, so a lost number shows up as a failure.
        return IniSoubor::nacti(SouborPepy).ctiCislo("Uzivatel", "Cislo cviceni", 0);
    }

    void vyuka() { m_hlavni->Lekce1->trigger(); }

private slots:
    // Each test gets a new working folder, a new profile folder, a new fake interaction and a new
    // main window, so no file or window state carries over between tests. The window is made last
    // because it takes the interaction.
    void init()
    {
        m_slozka = std::make_unique<PracovniSlozka>();
        QDir().mkdir(profily::Slozka);
        m_interakce = std::make_unique<FalesnaInterakce>();
        m_hlavni = std::make_unique<TFormHlavni>(*m_interakce);
    }

    void cleanup()
    {
        // The count is read while the scripts are still pending. It is compared only after
        // everything is reset, so a failing compare still leaves the next test a clean start.
        const int neotevrenych = modalniOkna::neotevrenych();
        m_hlavni.reset();
        m_interakce.reset();
        m_slozka.reset();
        QCOMPARE(neotevrenych, 0); // every scripted window has opened
    }

    void splnenaStrankaPostoupiAOtevreDalsi()
    {
        priprav(1, osnovyZeZdroje("cviceni 1 info\n| Vítejte\ncviceni 2 info\n| Druhá\n"));
        priOknu<TFormCvicInfo>([this](TFormCvicInfo& okno) {
            QCOMPARE(okno.windowTitle(), QStringLiteral("Cvičení 1"));
            QCOMPARE(okno.MemoInfo->toPlainText(), QStringLiteral("Vítejte"));
            QCOMPARE(okno.parentWidget(), m_hlavni.get());
            // The second page is scripted inside the first page's action, so it is expected only
            // once the first page has passed.
            priOknu<TFormCvicInfo>([this](TFormCvicInfo& druhe) {
                QCOMPARE(druhe.windowTitle(), QStringLiteral("Cvičení 2"));
                QCOMPARE(druhe.MemoInfo->toPlainText(), QStringLiteral("Druhá"));
                // The label already shows 2 while the second page is open, so the advance is
                // stored before the next exercise opens.
                QCOMPARE(m_hlavni->lblCisloCviceni->text(), QStringLiteral("2"));
                druhe.BitBtnNepokracovat->click();
            });
            okno.BitBtnCviceniSplneno->click();
        });
        m_hlavni->BtnLekce->click();
        QVERIFY(m_interakce->zpravy().isEmpty());
        QCOMPARE(m_hlavni->uzivatel().CisloCviceni, 2);
        QCOMPARE(cisloVProfilu(), 2);
        QCOMPARE(m_hlavni->TypCviceni(), std::uint8_t(0));
    }

    void posledniCviceniVedeKDokonceni()
    {
        priprav(2, osnovyZeZdroje("cviceni 1 info\n| A\ncviceni 2 znaky\n| fj \n"));
        priOknu<TFormCvicPismen>([](TFormCvicPismen& okno) {
            QCOMPARE(okno.windowTitle(), QStringLiteral("Cvičení 2"));
            QCOMPARE(okno.zadani().znaky, QByteArray("fj ")); // the drill gets its space as it is
            // PotrebnychSpravnych correct keys, each followed by the pause timer, pass the drill.
            for (std::uint16_t i = 0; i < StavDrilu::PotrebnychSpravnych; ++i) {
                okno.FormKeyPress(okno.stav().OcekavanyZnak());
                okno.TimPauzaTimer();
            }
        });
        // The drill's own message of the pass, then the end of the course.
        vyuka();
        // Index 0 holds the drill's own pass message and index 1 holds the end of the course.
        // Passing exercise 2 of 2 stores 3, one past the last exercise.
        QCOMPARE(m_interakce->texty(Druh::Zprava).value(1),
                 QStringLiteral("Všechna cvičení jste již úspěšně dokončil."));
        QCOMPARE(cisloVProfilu(), 3);
        QCOMPARE(m_hlavni->lblCisloCviceni->text(), QStringLiteral("3"));

        // The course stays complete: every later "Výuka" says so again, nothing opens.
        vyuka();
        // Three messages in all: the drill's pass, the first end of the course, and the end
        // repeated by the second run.
        QCOMPARE(m_interakce->pocet(Druh::Zprava), 3);
        QCOMPARE(cisloVProfilu(), 3);
    }

    void ukoncenyDrilNicNemeni()
    {
        priprav(1, osnovyZeZdroje("cviceni 1 znaky\n| asdf\n"));
        // Ending from the menu neither passes nor fails the drill: the number stays at 1 and no
        // message is shown.
        priOknu<TFormCvicPismen>([](TFormCvicPismen& okno) { okno.Ukoncvien1->trigger(); });
        vyuka();
        QVERIFY(m_interakce->zpravy().isEmpty());
        QCOMPARE(cisloVProfilu(), 1);
    }

    void splnenyOpisPostoupi()
    {
        // Typed through to the end without an error: the result dialog, then the next one.
        priprav(1, osnovyZeZdroje("cviceni 1 opis chyby=0\n| ab\ncviceni 2 info\n| Dál\n"));
        priOknu<TFormCvicOpis>([](TFormCvicOpis& okno) {
            // The result dialog is scripted before typing starts, because typing the last
            // character is what opens it.
            priOknu<TFormVyhodnocOpis>(
                [](TFormVyhodnocOpis& vysledek) { vysledek.BitBtnOK->click(); });
            vstup::pis(&okno, QStringLiteral("ab"));
        });
        priOknu<TFormCvicInfo>([](TFormCvicInfo& okno) {
            QCOMPARE(okno.windowTitle(), QStringLiteral("Cvičení 2"));
            okno.reject();
        });
        vyuka();
        QCOMPARE(cisloVProfilu(), 2);
        QVERIFY(m_interakce->zpravy().isEmpty());
    }

    void nesplnenyNeboRestartovanyOpisSeOpakuje()
    {
        // Three information pages come first, so number 4 opens the copy exercise directly.
        // chyby=0 allows no wrong key.
        priprav(4, osnovyZeZdroje("cviceni 1 info\ncviceni 2 info\ncviceni 3 info\n"
                                  "cviceni 4 opis chyby=0\n| ab\n"));
        // A failed or restarted copy must not rewrite the profile, so its bytes are compared
        // afterwards.
        const QByteArray profil = PracovniSlozka::obsah(SouborPepy);
        QPointer<TFormCvicOpis> prvni;
        priOknu<TFormCvicOpis>([&](TFormCvicOpis& okno) {
            prvni = &okno;
            priOknu<TFormCvicOpis>([&](TFormCvicOpis& znovu) {
                // A fresh window for the same exercise; the failed one is gone.
                QVERIFY(prvni.isNull());
                QCOMPARE(znovu.windowTitle(), QStringLiteral("Cvičení 4"));
                QCOMPARE(znovu.stav().psani().PocetChyb, 0);
                priOknu<TFormCvicOpis>(
                    [](TFormCvicOpis& potreti) { potreti.Ukoncvien1->trigger(); });
                // The restart opens a third window for the same exercise, which is then ended from
                // the menu.
                znovu.Nvratdo1->trigger(); // Ctrl+R
            });
            // A wrong key, then the text: failed (7).
            priOknu<TFormVyhodnocOpis>(
                [](TFormVyhodnocOpis& vysledek) { vysledek.BitBtnOK->click(); });
            vstup::pis(&okno, QStringLiteral("xab"));
        });
        vyuka();
        QCOMPARE(PracovniSlozka::obsah(SouborPepy), profil);
        QCOMPARE(m_hlavni->uzivatel().CisloCviceni, 4);
        QVERIFY(m_interakce->zpravy().isEmpty());
    }

    void opisDostaneParametryBarvyAText_data()
    {
        QTest::addColumn<QByteArray>("zaznam");
        QTest::addColumn<int>("limit");
        QTest::addColumn<int>("kriterium");
        QTest::addColumn<int>("penalizace");
        QTest::addColumn<QByteArray>("text");
        // The record's first byte is its type, and the number of parameter fields depends on it.
        // Type 2 has one field, the criterion. Type 3 has a limit and a criterion. Type 4 has a
        // criterion and a penalty. Type 5 has all three. The text then gets a CRLF appended,
        // unless it is empty.
        QTest::newRow("type 2") << typ(2) + u32(3) + "a b " << 0 << 3 << 0
                                << QByteArray("a b \r\n");
        QTest::newRow("type 3") << typ(3) + u32(60) + u32(2) + "x" << 60 << 2 << 0
                                << QByteArray("x\r\n");
        QTest::newRow("type 4") << typ(4) + u32(150) + u32(10) + "y" << 0 << 150 << 10
                                << QByteArray("y\r\n");
        QTest::newRow("type 5") << typ(5) + u32(300) + u32(120) + u32(5) + " z" << 300 << 120 << 5
                                << QByteArray(" z\r\n");
        QTest::newRow("the low 16 bits of each field")
            << typ(5) + u32(70000) + u32(65536) + u32(0xFFFFFFFF) + "q" << 4464 << 0 << 65535
            << QByteArray("q\r\n");
        QTest::newRow("an empty text") << typ(2) + u32(1) << 0 << 1 << 0 << QByteArray();
    }

    void opisDostaneParametryBarvyAText()
    {
        QFETCH(QByteArray, zaznam);
        QFETCH(int, limit);
        QFETCH(int, kriterium);
        QFETCH(int, penalizace);
        QFETCH(QByteArray, text);
        priprav(1, osnovy::zapisOsnovy({zaznam}));
        SadaBarev barvy;
        barvy.BarvaPisma = 0x112233;
        barvy.BarvaPozadi = 0x445566;
        profily::zapisBarvy(SouborPepy, barvy);

        priOknu<TFormCvicOpis>([&](TFormCvicOpis& okno) {
            QCOMPARE(okno.windowTitle(), QStringLiteral("Cvičení 1"));
            QCOMPARE(int(m_hlavni->TypCviceni()), int(static_cast<std::uint8_t>(zaznam.at(0))));
            const ParametryOpisu& parametry = okno.stav().parametry();
            QCOMPARE(int(parametry.TypCviceni), int(static_cast<std::uint8_t>(zaznam.at(0))));
            QCOMPARE(int(parametry.CasovyLimit), limit);
            QCOMPARE(int(parametry.Kriterium), kriterium);
            QCOMPARE(int(parametry.UhozuZaChybu), penalizace);
            QCOMPARE(okno.RichEdit->text(), text);
            // The stored colour is read with its lowest byte as red, so 0x445566 gives red 0x66,
            // green 0x55 and blue 0x44.
            QCOMPARE(okno.RichEdit->pozadi(), QColor(0x66, 0x55, 0x44));
            okno.Ukoncvien1->trigger();
        });
        vyuka();
        QVERIFY(m_interakce->zpravy().isEmpty());
        QCOMPARE(cisloVProfilu(), 1);
    }

    void typ6AVyseNicNeukaze()
    {
        priprav(2,
                osnovyZeZdroje("cviceni 1 info\ncviceni 2 bajty\n| \\x09text\ncviceni 3 info\n"));
        vyuka();
        // A record of type 9 opens no window and shows no message. The main window still records
        // type 9, and the number stays at 2.
        QVERIFY(m_interakce->volani.isEmpty());
        QCOMPARE(int(m_hlavni->TypCviceni()), 9);
        QCOMPARE(cisloVProfilu(), 2);
        // The file is not held: the next "Výuka" reads it again.
        QVERIFY(QFile::remove(osnovy::NazevSouboru));
        vyuka();
        QCOMPARE(m_interakce->texty(Druh::Chyba),
                 QStringList{QStringLiteral("Soubor Osnovy.dat nelze nalézt.")});
    }

    void vadnyNeboChybejiciSoubor_data()
    {
        QTest::addColumn<QByteArray>("osnovy"); // null: no file at all
        QTest::addColumn<QString>("chyba");
        const QString chybi = QStringLiteral("Soubor Osnovy.dat nelze nalézt.");
        const QString vadny = QStringLiteral("Chyba při práci se souborem Osnovy.dat.");
        QTest::newRow("missing") << QByteArray() << chybi;
        QTest::newRow("empty") << QByteArray("") << vadny;
        // Two bytes cannot hold the four-byte count.
        QTest::newRow("count cut short") << QByteArray("\x01\x00", 2) << vadny;
        // The count says 3, but only one length follows.
        QTest::newRow("length table cut short") << u32(3) + u32(1) << vadny;
        // The length says 10, but only the type byte and three characters follow.
        QTest::newRow("record cut short") << u32(1) + u32(10) + typ(0) + "abc" << vadny;
        // A type 5 record needs three four-byte fields (13 bytes), but only one field is present.
        QTest::newRow("parameters cut short") << u32(1) + u32(13) + typ(5) + u32(1) << vadny;
        // The length is far larger than the bytes actually present.
        QTest::newRow("a length of gigabytes")
            << u32(1) + u32(0xFFFFFF00) + typ(2) + u32(0) << vadny;
    }

    void vadnyNeboChybejiciSoubor()
    {
        QFETCH(QByteArray, osnovy);
        QFETCH(QString, chyba);
        priprav(1, osnovy);
        const QByteArray profil = PracovniSlozka::obsah(SouborPepy);
        vyuka();
        QCOMPARE(m_interakce->texty(Druh::Chyba), QStringList{chyba});
        // The error is the only call made to the interaction: no window and no other message.
        QCOMPARE(m_interakce->volani.size(), 1);
        QCOMPARE(PracovniSlozka::obsah(SouborPepy), profil);
        QCOMPARE(m_hlavni->uzivatel().CisloCviceni, 1);
    }

    void souborSmazanyMeziCvicenimi()
    {
        priprav(1, osnovyZeZdroje("cviceni 1 info\ncviceni 2 info\n"));
        priOknu<TFormCvicInfo>([](TFormCvicInfo& okno) {
            // The file is removed while the first page is open. The advance is still stored, and
            // only reading the next exercise fails.
            QVERIFY(QFile::remove(osnovy::NazevSouboru)); // closed while the page shows
            okno.BitBtnCviceniSplneno->click();
        });
        vyuka();
        QCOMPARE(cisloVProfilu(), 2);
        QCOMPARE(m_interakce->texty(Druh::Chyba),
                 QStringList{QStringLiteral("Soubor Osnovy.dat nelze nalézt.")});
    }

    void profilNejdeZapsatPriPostupu()
    {
        priprav(1, osnovyZeZdroje("cviceni 1 info\ncviceni 2 info\n"));
        // The profile is made read-only, so writing the advance fails.
        QFile::setPermissions(SouborPepy, QFile::ReadOwner | QFile::ReadUser);
        priOknu<TFormCvicInfo>([](TFormCvicInfo& okno) { okno.BitBtnCviceniSplneno->click(); });
        vyuka(); // no second page: the run ends at the failed write
        QCOMPARE(m_interakce->pocet(Druh::Chyba), 1);
        // The error names the profile file, and the label, memory and file all stay at 1.
        QVERIFY(m_interakce->texty(Druh::Chyba)
                    .constFirst()
                    .contains(QStringLiteral("Uzivatele/Pepa.uzi")));
        QCOMPARE(m_hlavni->uzivatel().CisloCviceni, 1);
        QCOMPARE(m_hlavni->lblCisloCviceni->text(), QStringLiteral("1"));
        QCOMPARE(cisloVProfilu(), 1);
    }

    void cisloPodJednaSpustiPrvniCviceni()
    {
        // A number below 1 starts at the first exercise, and passing it stores 2.
        priprav(-3, osnovyZeZdroje("cviceni 1 info\n| První\ncviceni 2 info\n"));
        priOknu<TFormCvicInfo>([](TFormCvicInfo& okno) {
            QCOMPARE(okno.windowTitle(), QStringLiteral("Cvičení 1"));
            QCOMPARE(okno.MemoInfo->toPlainText(), QStringLiteral("První"));
            priOknu<TFormCvicInfo>([](TFormCvicInfo& druhe) { druhe.close(); });
            okno.BitBtnCviceniSplneno->click();
        });
        vyuka();
        QCOMPARE(cisloVProfilu(), 2);
    }

    void prazdnyKurzJeDokoncen()
    {
        // A count of zero exercises: number 1 is already past the end, so the end of the course is
        // reported at once and nothing opens.
        priprav(1, u32(0));
        vyuka();
        QCOMPARE(m_interakce->texty(Druh::Zprava),
                 QStringList{QStringLiteral("Všechna cvičení jste již úspěšně dokončil.")});
    }
};

QTEST_MAIN(TestVyuka)
#include "tst_vyuka.moc"
