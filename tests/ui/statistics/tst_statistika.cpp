// SPDX-License-Identifier: GPL-3.0-or-later
#include "BajtyOsnov.h"
#include "Cekani.h"
#include "FalesnaInterakce.h"
#include "ModalniOkna.h"
#include "PracovniSlozka.h"
#include "Vstup.h"

#include "core/course/Osnovy.h"
#include "core/course/ZdrojKurzu.h"
#include "core/history/RadekHistorie.h"
#include "core/history/SouborHistorie.h"
#include "core/profile/Profil.h"
#include "ui/app/UHlavni.h"
#include "ui/course/UCvicInfo.h"
#include "ui/statistics/ProcviceniSlabychMist.h"
#include "ui/statistics/TabulkaHodnot.h"
#include "ui/statistics/UPrehledTridy.h"
#include "ui/statistics/UStatistika.h"
#include "ui/tester/UTester.h"
#include "ui/tester/UVyhodnocTest.h"
#include "ui/typing/UCvicOpis.h"
#include "ui/typing/UCvicPismen.h"
#include "ui/typing/UVyhodnocOpis.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace historie;
using namespace trida;
using Okno = FalesnaInterakce::Druh;

namespace {

// Relative to the current directory, which is the working folder m_slozka->cesta() for the whole
// test. Tests read the history back from it through zaznamy(), and some put a folder or a symbolic
// link there so that writing fails.
const QString Historie = QStringLiteral("Uzivatele/Eva.his");

// Turns a course written in source form into the course-file bytes that priprav writes. The
// Q_ASSERT checks only in debug builds, so in a release build a source with errors still goes on
// to preloz.
QByteArray osnovyZeZdroje(const QByteArray& zdroj)
{
    const zdrojkurzu::PrectenyZdroj precteny = zdrojkurzu::precti(zdroj);
    Q_ASSERT(precteny.chyby.empty());
    return zdrojkurzu::preloz(precteny.kurz);
}

// Runs `akce` on the next modal window of type T that opens, whatever opens between.
template <typename T> void cekejNaOkno(std::function<void(T&)> akce, QPointer<QWidget> predchozi)
{
    // Re-arms itself with a zero delay on each event-loop turn until a modal window of type T is
    // active. Because of that it keeps polling, with no limit, if such a window never opens. The
    // handlers therefore run only inside the event loops that the code under test's modal windows
    // spin.
    QTimer::singleShot(0, [=] {
        // With no modal window up, activeModalWidget() gives null and qobject_cast gives null too,
        // so that case also falls through to another try.
        auto* okno = qobject_cast<T*>(QApplication::activeModalWidget());
        if (okno && okno != predchozi)
            akce(*okno);
        else
            cekejNaOkno<T>(akce, predchozi);
    });
}

// Must be called before the action that opens the window, because that window's exec() blocks
// until it closes. The window active at this moment, such as the exercise that will open a result
// dialog, is remembered and passed over.
template <typename T> void priOknu(std::function<void(T&)> akce)
{
    cekejNaOkno<T>(std::move(akce), QApplication::activeModalWidget());
}

// Fixed values make the window texts predictable. Net speed is 200 + cislo, so exercise 2 shows
// 202 and exercise 3 gives 203. The moment and its 3600-second offset are what the expected texts
// below show as 17.12.2026 08:04.
Zaznam zaznam(std::int32_t cislo, std::vector<ZnakZaznamu> znaky,
              Verdikt verdikt = Verdikt::Splneno)
{
    // The record's error count is the sum of the third field of each character, the per-character
    // errors. For example, {a,20,1,…} and {ó,6,2,…} give 3, and 3 of the 250 strokes is the "chyb
    // 3 (1,2 %)" that oknoStatistiky expects.
    Zaznam z;
    z.okamzik = 1797491089;
    z.posunUtc = 3600;
    z.cisloCviceni = cislo;
    z.typ = 4;
    z.sekundy = 60;
    z.uhozy = 250;
    z.cistaRychlost = 200 + cislo;
    z.hrubaRychlost = 250;
    z.pozadavek = 180;
    z.verdikt = verdikt;
    for (const ZnakZaznamu& znak : znaky)
        z.chyby += znak.chyby;
    z.znaky = std::move(znaky);
    return z;
}

} // namespace

class TestStatistika : public QObject {
    Q_OBJECT

    std::unique_ptr<PracovniSlozka> m_slozka;
    // The fake interaction that the main window and every dialog built here receive. Tests queue
    // file names (soubory) and answers (odpovedi) into it and read back the texts of the boxes it
    // was asked to show.
    std::unique_ptr<FalesnaInterakce> m_interakce;
    // Holds a reference to *m_interakce, so it has to be built after it and destroyed before it,
    // as init and cleanup do.
    std::unique_ptr<TFormHlavni> m_hlavni;

    // Creates and loads the profile Eva into the main window's user, then refreshes the window's
    // labels. A course is written into the working folder only for non-null bytes, so priprav({})
    // or QByteArray() leaves the program to find a course elsewhere, as the installed-course case
    // relies on.
    void priprav(const QByteArray& osnovy)
    {
        profily::vytvorProfil(QStringLiteral("Eva"));
        profily::nactiProfil(m_hlavni->uzivatel(), QStringLiteral("Eva"));
        m_hlavni->ObnovPopisky();
        if (!osnovy.isNull())
            m_slozka->zapis(osnovy::NazevSouboru, osnovy);
    }

    // Reads the history file from disk again on every call, so it sees what the windows wrote
    // after the last check.
    std::vector<Zaznam> zaznamy() const { return nacti(Historie).zaznamy; }

private slots:
    void init()
    {
        // A fresh working folder for every test function, made before the profile folder, which is
        // created inside it relative to the current directory.
        m_slozka = std::make_unique<PracovniSlozka>();
        QDir().mkdir(profily::Slozka);
        m_interakce = std::make_unique<FalesnaInterakce>();
        m_hlavni = std::make_unique<TFormHlavni>(*m_interakce);
    }
    // Tears down in reverse: the window before the interaction it refers to, and the folder last,
    // once nothing still writes into it.
    void cleanup()
    {
        m_hlavni.reset();
        m_interakce.reset();
        m_slozka.reset();
    }

    void opisSeZapiseSVysledkem_data()
    {
        // konec selects how the exercise ends: 0 passes, 1 fails the error limit, 2 restarts and 3
        // ends. verdikt is what the single history record has to carry.
        QTest::addColumn<int>("konec");
        QTest::addColumn<int>("verdikt");
        QTest::newRow("passed") << 0 << int(Verdikt::Splneno);
        QTest::newRow("failed") << 1 << int(Verdikt::Nesplneno);
        QTest::newRow("restarted") << 2 << int(Verdikt::Opakovano);
        QTest::newRow("ended") << 3 << int(Verdikt::Ukonceno);
    }
    void opisSeZapiseSVysledkem()
    {
        QFETCH(int, konec);
        QFETCH(int, verdikt);
        // Only the failing row lowers the allowed errors to 1, so the same three mistakes fail it
        // but pass under chyby=5. The check of pozadavek below reads back this limit.
        const QByteArray kurz = konec == 1
                                    ? "cviceni 1 opis chyby=1\n| Čó a\ncviceni 2 info\n| x\n"
                                    : "cviceni 1 opis chyby=5\n| Čó a\ncviceni 2 info\n| x\n";
        priprav(osnovyZeZdroje(kurz));
        priOknu<TFormCvicOpis>([konec](TFormCvicOpis& okno) {
            // A capital typed small, a dead-key character mistyped, a pause.
            vstup::pis(&okno, QStringLiteral("čČ"));
            vstup::slozeny(&okno, QStringLiteral("é"));
            vstup::slozeny(&okno, QStringLiteral("ó"));
            // The timer handler is called directly instead of waiting, so the pause is recorded at
            // the current character, the space.
            okno.TimCasNaUhozTimer();
            if (konec == 2)
                return okno.Nvratdo1->trigger();
            if (konec == 3)
                return okno.Ukoncvien1->trigger();
            // Registered before " a" is typed, because the last key completes the text and opens
            // the result dialog modally.
            priOknu<TFormVyhodnocOpis>([](TFormVyhodnocOpis& v) { v.BitBtnOK->click(); });
            vstup::pis(&okno, QStringLiteral(" a"));
        });
        // What follows: the next exercise, or the same one again; ended untouched.
        if (konec == 0)
            priOknu<TFormCvicInfo>([](TFormCvicInfo& okno) { okno.reject(); });
        else if (konec != 3)
            priOknu<TFormCvicOpis>([](TFormCvicOpis& okno) { okno.Ukoncvien1->trigger(); });
        // Opens the lesson. Every handler queued above runs inside the modal loops that this call
        // starts, so the checks below see the history only once it returns.
        m_hlavni->Lekce1->trigger();

        const std::vector<Zaznam> z = zaznamy();
        QCOMPARE(z.size(), std::size_t(1)); // an exercise ended without a key leaves none
        QCOMPARE(int(z[0].verdikt), verdikt);
        QCOMPARE(z[0].druh, historie::Druh::Kurz);
        QCOMPARE(z[0].cisloCviceni, 1);
        // The value an opis exercise records. drilATestSeZapisou expects 1 for a znaky drill.
        QCOMPARE(z[0].typ, std::uint8_t(2));
        // Three characters with one error each: Č typed small, ó typed as é, and the space left
        // untyped during the pause.
        QCOMPARE(z[0].chyby, 3);
        QCOMPARE(z[0].pozadavek, konec == 1 ? 1 : 5);
        // The space's second field is 1 only for the rows that go on to type it, passed and
        // failed. Restart and end stop before it.
        const std::vector<ZnakZaznamu> chybne = {{U' ', konec < 2 ? 1 : 0, 1, {{ZadnaKlavesa, 1}}},
                                                 {U'ó', 1, 1, {{U'é', 1}}},
                                                 {U'Č', 1, 1, {{U'č', 1}}}};
        std::vector<ZnakZaznamu> znaky = z[0].znaky;
        // Characters typed without a mistake are dropped so that only the errors are compared.
        // Vector equality also needs the order shown, space, ó, Č, which runs by ascending code
        // point.
        std::erase_if(znaky, [](const ZnakZaznamu& s) { return s.chyby == 0; });
        QVERIFY(znaky == chybne);
    }

    // A result the history refuses: a judged run says so in its result dialog and
    // practice goes on; a run ended without a verdict says so in a box of its own.
    void nezapsanyVysledek_data()
    {
        QTest::addColumn<bool>("vyhodnoceno");
        QTest::newRow("judged") << true;
        QTest::newRow("ended") << false;
    }

    void nezapsanyVysledek()
    {
        QFETCH(bool, vyhodnoceno);
        priprav(osnovyZeZdroje("cviceni 1 opis chyby=5\n| a\ncviceni 2 info\n| x\n"));
        // A folder in place of the history file makes the write fail while the rest of the
        // practice goes on.
        QVERIFY(QDir().mkdir(Historie));
        QString radek;
        priOknu<TFormCvicOpis>([&](TFormCvicOpis& okno) {
            if (!vyhodnoceno) {
                vstup::pis(&okno, QStringLiteral("x"));
                return okno.Ukoncvien1->trigger();
            }
            priOknu<TFormVyhodnocOpis>([&](TFormVyhodnocOpis& v) {
                // The label may be absent. radek then stays empty, which is what the ended case,
                // where no result dialog opens at all, expects.
                if (const auto* chyba = v.findChild<QLabel*>(QStringLiteral("lblChybaZapisu")))
                    radek = chyba->text();
                v.BitBtnOK->click();
            });
            vstup::pis(&okno, QStringLiteral("a"));
        });
        // A judged run moves on to exercise 2, whose info window is rejected to end the lesson.
        if (vyhodnoceno)
            priOknu<TFormCvicInfo>([](TFormCvicInfo& okno) { okno.reject(); });
        m_hlavni->Lekce1->trigger();

        const QString text = QStringLiteral("Výsledek se nepodařilo zapsat do historie výsledků. "
                                            "Nelze zapsat soubor Uzivatele/Eva.his: Na místě "
                                            "souboru je složka.");
        QCOMPARE(radek, vyhodnoceno ? text : QString());
        QCOMPARE(m_interakce->texty(Okno::Chyba), vyhodnoceno ? QStringList() : QStringList{text});
        // The unwritten result still counts for progress when judged, 1 → 2. An ended run stays on
        // exercise 1.
        QCOMPARE(m_hlavni->uzivatel().CisloCviceni, vyhodnoceno ? 2 : 1);
    }

    void drilATestSeZapisou()
    {
        priprav(osnovyZeZdroje("cviceni 1 znaky\n| a\n"));
        priOknu<TFormCvicPismen>([](TFormCvicPismen& okno) {
            vstup::pis(&okno, QStringLiteral("a"));
            okno.TimPauzaTimer();
            vstup::pis(&okno, QStringLiteral("x")); // a timed character: counted
            okno.Ukoncvien1->trigger();
        });
        m_hlavni->Lekce1->trigger();

        // The main window is the tester's parent. The tester is not shown; keys go to it directly
        // through vstup::pis.
        TFormTester tester(*m_interakce, m_hlavni->uzivatel(), m_hlavni.get());
        QString vysledek;
        // Registered first, because the last character of the sample finishes the test and opens
        // the result dialog modally.
        priOknu<TFormVyhodnocTest>([&](TFormVyhodnocTest& okno) {
            vysledek = okno.lblCistychUhozZaM->text();
            okno.BitBtnOk->click();
        });
        vstup::pis(&tester,
                   QStringLiteral("Do tohoto okna si můžete nahrát vlastní test a vyzkoušet "
                                  "si na něm rychlost a chybovost svého psaní."));

        const std::vector<Zaznam> z = zaznamy();
        QCOMPARE(z.size(), std::size_t(2));
        QCOMPARE(z[0].typ, std::uint8_t(1));
        // The drill was ended from the menu, so its record is Ukonceno, and its one error is the x
        // typed for a.
        QCOMPARE(z[0].verdikt, Verdikt::Ukonceno);
        QCOMPARE(z[0].chyby, 1);
        QVERIFY(z[0].znaky == (std::vector<ZnakZaznamu>{{U'a', 1, 1, {{U'x', 1}}}}));
        QCOMPARE(z[1].druh, historie::Druh::Test);
        QCOMPARE(z[1].zdroj, QStringLiteral("Ukázkový text"));
        // The sample's 100 characters give 101 strokes, since the capital D counts twice. The
        // requirement is the tester's default of 100.
        QCOMPARE(z[1].uhozy, 101);
        QCOMPARE(z[1].pozadavek, 100);
        // The history keeps the same net speed that the result dialog showed.
        QCOMPARE(QString::number(z[1].cistaRychlost), vysledek);
    }

    void oknoStatistiky()
    {
        NactenaHistorie h;
        h.zaznamy = {
            zaznam(1, {{U'a', 30, 0, {}}}),
            zaznam(2, {{U'a', 20, 1, {{U's', 1}}}, {U'ó', 6, 2, {{U'é', 1}, {ZadnaKlavesa, 1}}}},
                   Verdikt::Nesplneno)};
        // Only the third value of the requirement, 180, is checked below, through lblPozadavek.
        TFormStatistika okno(*m_interakce, QStringLiteral("Eva"), h,
                             TFormStatistika::Pozadavek{2, 4, 180});
        QCOMPARE(okno.windowTitle(), QStringLiteral("Statistika – Eva"));
        QVERIFY(okno.lblVarovani->isHidden());
        // The newest record is the summary. 202 is 200 + 2, and 3 errors of 250 strokes is 1,2 %.
        // "nic" stands for the ZadnaKlavesa miss.
        QCOMPARE(okno.lblPosledni->text(),
                 QStringLiteral("Poslední výsledek: 17.12.2026 08:04, Cvičení 2: 202 čistých úhozů "
                                "za minutu, chyb 3 (1,2 %), nesplněno. Chybné znaky: a (s 1×), "
                                "ó (é 1×, nic 1×)."));
        QVERIFY(okno.lblPozadavek->text().contains(QStringLiteral("180 úhozů za minutu")));
        QCOMPARE(okno.Vysledky->rowCount(), 2);
        QCOMPARE(okno.Vysledky->text(0, 1), QStringLiteral("Cvičení 2")); // the newest first
        QCOMPARE(okno.Cviceni->rowCount(), 2);
        // ó comes first: 2 errors in 6 against a's 1 error in 50 over both records.
        QCOMPARE(okno.Znaky->text(0, 0), QStringLiteral("ó"));
        QCOMPARE(okno.Znaky->text(0, 4), QStringLiteral("é 1×, nic 1×"));
        // Both records share one moment, so the day table has a single row.
        QCOMPARE(okno.Dny->rowCount(), 1);
        QCOMPARE(okno.Prsty->text(9, 0), QStringLiteral("levá ruka"));
        QCOMPARE(okno.Prsty->text(9, 1), QStringLiteral("1"));

        // The fake save dialog returns this queued path.
        m_interakce->soubory.push_back(m_slozka->cesta() + QStringLiteral("/vysledky.csv"));
        okno.BtnExport->click();
        const QByteArray csv = PracovniSlozka::obsah(QStringLiteral("vysledky.csv"));
        // A UTF-8 byte-order mark comes before the semicolon-separated header.
        QVERIFY(csv.startsWith("\xEF\xBB\xBF"
                               "Datum a čas;"));
        // Three CRLF line ends: the header plus one row for each of the two records.
        QCOMPARE(csv.count("\r\n"), 3);

        okno.show();
        okno.BtnProcvicit->click();
        // The practise button closes the window with its own result code, which the caller reads
        // to start practice.
        QCOMPARE(okno.result(), TFormStatistika::Procvicit);
    }

    // Exams are listed on a tab of their own, not among the practice results.
    void zkouskyZvlast()
    {
        NactenaHistorie h;
        Zaznam zkouska = zaznam(0, {{U'a', 30, 0, {}}});
        zkouska.druh = Druh::Zkouska;
        zkouska.zdroj = QStringLiteral("Dopis rodičům");
        // Exam records are told apart by druh. zdroj, the text's title, takes the place of the
        // exercise number in the exams table.
        zkouska.typ = 0;
        h.zaznamy = {zaznam(1, {{U'a', 30, 0, {}}}), zkouska};
        // With std::nullopt no requirement is passed.
        TFormStatistika okno(*m_interakce, QStringLiteral("Eva"), h, std::nullopt);
        QCOMPARE(okno.Vysledky->rowCount(), 1);
        QCOMPARE(okno.Vysledky->text(0, 1), QStringLiteral("Cvičení 1"));
        QCOMPARE(okno.Zkousky->rowCount(), 1);
        QCOMPARE(okno.Zkousky->text(0, 1), QStringLiteral("Dopis rodičům"));
        // Column 3 is the net speed, 200 + 0 for exercise number 0.
        QCOMPARE(okno.Zkousky->text(0, 3), QStringLiteral("200"));
        QCOMPARE(okno.Zkousky->text(0, 7), QStringLiteral("splněno"));
    }

    // An export never replaces one of the program's own files, and another file only when
    // the learner answers Yes.
    void exportSePtaPredNahrazenim()
    {
        priprav({});
        NactenaHistorie h;
        h.zaznamy = {zaznam(1, {{U'a', 30, 0, {}}})};
        TFormStatistika okno(*m_interakce, QStringLiteral("Eva"), h, std::nullopt);
        // A real history line, so the refused target is an actual history file of the profile that
        // priprav created.
        const QByteArray historie = radek(zaznam(1, {}));
        m_slozka->zapis(Historie, historie);
        m_interakce->soubory.push_back(m_slozka->cesta() + QLatin1Char('/') + Historie);
        okno.BtnExport->click();
        // The history keeps its bytes, and only an error box is shown; no replace question is
        // asked.
        QCOMPARE(PracovniSlozka::obsah(Historie), historie);
        QCOMPARE(m_interakce->texty(FalesnaInterakce::Druh::Chyba),
                 QStringList{QStringLiteral("Soubor %1/%2 je soubor programu Ťukal (profil, "
                                            "historie výsledků nebo kurz) a nelze ho přepsat. "
                                            "Zvolte jiný název.")
                                 .arg(m_slozka->cesta(), Historie)});

        const QString jiny = m_slozka->cesta() + QStringLiteral("/tabulka.csv");
        m_slozka->zapis(QStringLiteral("tabulka.csv"), "stara");
        m_interakce->soubory.push_back(jiny);
        okno.BtnExport->click(); // No, the answer Enter gives
        QCOMPARE(PracovniSlozka::obsah(QStringLiteral("tabulka.csv")), QByteArray("stara"));
        QCOMPARE(
            m_interakce->texty(FalesnaInterakce::Druh::Varovani),
            QStringList{QStringLiteral("Soubor %1 již existuje. Chcete ho nahradit?").arg(jiny)});
        m_interakce->soubory.push_back(jiny);
        // The next question is answered Yes, so the third export replaces tabulka.csv.
        m_interakce->odpovedi.push_back(true);
        okno.BtnExport->click();
        // The byte-order mark shows that a fresh export replaced the "stara" content.
        QVERIFY(PracovniSlozka::obsah(QStringLiteral("tabulka.csv")).startsWith("\xEF\xBB\xBF"));
    }

    // A classmate linked Eva's history to her shell's start file: her finished test writes
    // nothing through it, and the result dialog tells her in one line.
    void odkazMistoHistorieSeNezapise()
    {
        priprav({});
        const QByteArray bashrc = "alias ls='ls --color'\n";
        // Written outside the working folder, through "..", so the link target is not one of the
        // program's files.
        m_slozka->zapis(QStringLiteral("../domov/.bashrc"), bashrc);
        // The history path becomes a symbolic link to that file's absolute path.
        QVERIFY(QFile::link(
            QDir(m_slozka->cesta()).absoluteFilePath(QStringLiteral("../domov/.bashrc")),
            Historie));
        TFormTester tester(*m_interakce, m_hlavni->uzivatel(), m_hlavni.get());
        QString radek;
        priOknu<TFormVyhodnocTest>([&](TFormVyhodnocTest& okno) {
            if (const auto* chyba = okno.findChild<QLabel*>(QStringLiteral("lblChybaZapisu")))
                radek = chyba->text();
            okno.BitBtnOk->click();
        });
        vstup::pis(&tester,
                   QStringLiteral("Do tohoto okna si můžete nahrát vlastní test a vyzkoušet "
                                  "si na něm rychlost a chybovost svého psaní."));
        // The link target is left byte for byte as it was.
        QCOMPARE(PracovniSlozka::obsah(QStringLiteral("../domov/.bashrc")), bashrc);
        QCOMPARE(radek, QStringLiteral("Výsledek se nepodařilo zapsat do historie výsledků. "
                                       "Nelze zapsat soubor Uzivatele/Eva.his: Soubor je "
                                       "symbolický odkaz."));
        // No box went through the interaction. The only report is the line in the result dialog.
        QVERIFY(m_interakce->volani.isEmpty());
    }

    void historieJakoSlozkaDaJednoVarovani()
    {
        priprav({});
        QDir().mkdir(Historie);
        // This constructor takes the user and loads the history itself, which meets the folder at
        // the history path.
        TFormStatistika okno(*m_interakce, m_hlavni->uzivatel(), std::nullopt);
        QVERIFY(!okno.lblVarovani->isHidden());
        // A single warning label in the window replaces any dialog, and the result summary shows
        // that there is none.
        QVERIFY(okno.lblVarovani->text().startsWith(QStringLiteral("Historii výsledků")));
        QCOMPARE(okno.lblPosledni->text(), QStringLiteral("Zatím žádné výsledky."));
        QVERIFY(m_interakce->volani.isEmpty());
    }

    void slabaMistaBezHistorieNabidnouKurz()
    {
        priprav({});
        int vyuka = 0;
        // The one confirmation is answered Yes, which has to call the course callback exactly
        // once.
        m_interakce->odpovedi.push_back(true);
        procvicSlabaMista(*m_interakce, m_hlavni->uzivatel(), m_hlavni.get(), [&] { ++vyuka; });
        QCOMPARE(vyuka, 1);
        QCOMPARE(m_interakce->pocet(Okno::Potvrzeni), 1);
        QVERIFY(m_interakce->texty(Okno::Potvrzeni)[0].startsWith(
            QStringLiteral("Výsledků je zatím málo")));
    }

    // The words come from the course the program runs: one a teacher put into the working
    // folder, or the one installed with the program.
    void slabaMistaDrilASlova_data()
    {
        QTest::addColumn<bool>("instalovany");
        QTest::newRow("course in the working folder") << false;
        QTest::newRow("course installed") << true;
    }
    void slabaMistaDrilASlova()
    {
        QFETCH(bool, instalovany);
        const QByteArray kurz = osnovyZeZdroje("cviceni 1 opis chyby=1\n| Moře řve, řeka teče.\n");
        QTemporaryDir data;
        // The scope guard puts the variable back even when a QVERIFY returns early, so later tests
        // see the original search path.
        const QByteArray puvodniData = qgetenv("XDG_DATA_DIRS");
        const auto obnov = qScopeGuard([&] { qputenv("XDG_DATA_DIRS", puvodniData); });
        if (instalovany) {
            // The installed course is placed as tukal/Osnovy.dat under a data folder, and
            // XDG_DATA_DIRS is pointed at that folder.
            QVERIFY(QDir(data.path()).mkpath(QStringLiteral("tukal")));
            QFile soubor(data.filePath(QStringLiteral("tukal/Osnovy.dat")));
            QVERIFY(soubor.open(QIODevice::WriteOnly) && soubor.write(kurz) == kurz.size());
            qputenv("XDG_DATA_DIRS", QFile::encodeName(data.path()));
        }
        // For the installed case no course goes into the working folder, so the words can only
        // come from the installed file.
        priprav(instalovany ? QByteArray() : kurz);
        // Three records with ř at 10 errors in 40 against a at 1 in 200 make ř the weak place
        // chosen below.
        for (int i = 0; i < 3; ++i)
            pridej(Historie,
                   zaznam(1, {{U'ř', 40, 10, {{U'r', 10}}}, {U'a', 200, 1, {{U's', 1}}}}));
        priOknu<TFormCvicPismen>([](TFormCvicPismen& dril) {
            QCOMPARE(dril.windowTitle(), QStringLiteral("Procvičení slabých míst: ř"));
            QCOMPARE(dril.zadani().znaky, QByteArray("\xF8"));
            // The words' window opens after the drill is passed, so its handler is registered from
            // inside the drill's.
            priOknu<TFormCvicOpis>([](TFormCvicOpis& opis) {
                QCOMPARE(opis.windowTitle(), QStringLiteral("Procvičení slabých míst: ř"));
                vstup::pis(&opis, QStringLiteral("ř"));
                opis.Ukoncvien1->trigger();
            });
            // Each correct ř is followed by a pause tick, and StavDrilu::PotrebnychSpravnych such
            // keys pass the drill.
            for (std::uint16_t i = 0; i < StavDrilu::PotrebnychSpravnych; ++i) {
                vstup::pis(&dril, QStringLiteral("ř"));
                dril.TimPauzaTimer();
            }
        });
        procvicSlabaMista(*m_interakce, m_hlavni->uzivatel(), m_hlavni.get(),
                          [] { QFAIL("no course"); });
        const std::vector<Zaznam> z = zaznamy();
        QCOMPARE(z.size(), std::size_t(5)); // the passed drill, then the words' one key
        // Index 3 follows the three records added above. Index 4, the last, is the words' run,
        // ended after one key.
        QCOMPARE(z[3].druh, historie::Druh::Procviceni);
        QCOMPARE(z[3].verdikt, Verdikt::Splneno);
        QCOMPARE(z.back().druh, historie::Druh::Procviceni);
        QCOMPARE(z.back().znaky.front().znak, U'ř');
    }

    void prehledTridy()
    {
        priprav({});
        // A second learner with no history at all, who must still get a row.
        profily::vytvorProfil(QStringLiteral("Adam"));
        pridej(Historie, zaznam(3, {}));
        // The given date is the reference day for the report's period, so the test does not depend
        // on today.
        TFormPrehledTridy okno(*m_interakce, QDate(2026, 12, 17));
        QCOMPARE(okno.windowTitle(), QStringLiteral("Přehled třídy"));
        const QAbstractItemModel* razeni = okno.Zobrazeni->model();
        QCOMPARE(razeni->rowCount(), 2);
        QCOMPARE(razeni->index(0, 0).data().toString(), QStringLiteral("Adam"));
        // Column 6 holds the net speed. Eva's 203 comes from zaznam(3, …) as 200 + 3.
        okno.Zobrazeni->sortByColumn(6, Qt::DescendingOrder);
        QCOMPARE(razeni->index(0, 0).data().toString(), QStringLiteral("Eva"));
        QCOMPARE(razeni->index(0, 6).data().toString(), QStringLiteral("203"));

        m_interakce->soubory.push_back(m_slozka->cesta() + QStringLiteral("/trida.csv"));
        okno.BtnExportClick();
        const QList<QByteArray> csv =
            PracovniSlozka::obsah(QStringLiteral("trida.csv")).split('\n');
        QVERIFY(csv[1].startsWith("Eva;1;17.12.2026 08:04;60;1;0;203;203;"));
        // A learner without results keeps the name and zero counts, with the figure columns left
        // empty.
        QVERIFY(csv[2].startsWith("Adam;1;;0;0;0;;;"));

        // A period without the result leaves its figures out, never the learner.
        okno.CbObdobi->setCurrentIndex(2);
        // A period of 18–20 December leaves out the only record, dated the 17th.
        okno.DeOd->setDate(QDate(2026, 12, 18));
        okno.DeDo->setDate(QDate(2026, 12, 20));
        // Both learners keep their rows; only the figures for the period change.
        QCOMPARE(razeni->rowCount(), 2);
        QCOMPARE(razeni->index(0, 4).data().toString(), QStringLiteral("0"));
        // The last-result column still shows the record outside the period.
        QCOMPARE(razeni->index(0, 2).data().toString(), QStringLiteral("17.12.2026 08:04"));
    }

    // Enter on a learner opens their statistics to read: nothing there practises for them.
    void prehledTridyOtevreStatistiku()
    {
        priprav({});
        pridej(Historie, zaznam(3, {}));
        TFormPrehledTridy okno(*m_interakce, QDate(2026, 12, 17));
        okno.show();
        // Focus and a current row send Return to the view instead of the window's default button.
        okno.Zobrazeni->setFocus();
        okno.Zobrazeni->setCurrentIndex(okno.Zobrazeni->model()->index(0, 0));
        QString jmeno;
        bool procvicit = true;
        // The helper from ModalniOkna.h, not the local one above. Its open handlers are what
        // tst_tester counts in cleanup.
        modalniOkna::priOknu<TFormStatistika>([&](TFormStatistika& statistika) {
            jmeno = statistika.windowTitle();
            // The practise button is hidden when the teacher opens a learner's statistics.
            procvicit = statistika.BtnProcvicit->isVisible();
            statistika.reject();
        });
        QTest::keyClick(okno.Zobrazeni, Qt::Key_Return);
        QVERIFY(jmeno.contains(QStringLiteral("Eva")));
        QVERIFY(!procvicit);
        QVERIFY(okno.isVisible()); // Enter went to the learner, not to "Zavřít"
    }

    // The class report on paper and as a PDF: the period and every learner's row.
    void prehledTridyTiskAPdf()
    {
        priprav({});
        pridej(Historie, zaznam(3, {}));
        TFormPrehledTridy okno(*m_interakce, QDate(2026, 12, 17));
        // Makes the fake print dialog accept, so the report is printed and its text recorded under
        // Okno::Tisk.
        m_interakce->tisknout = true;
        okno.BtnTiskClick();
        // value(0) gives an empty string when nothing was printed, so the checks below fail
        // instead of indexing past the end.
        const QString tisk = m_interakce->texty(Okno::Tisk).value(0);
        QVERIFY2(tisk.contains(QStringLiteral("Období: 14. 12. 2026 – 17. 12. 2026")),
                 qPrintable(tisk));
        QVERIFY(tisk.contains(QStringLiteral("Eva")));

        const QString pdf = m_slozka->cesta() + QStringLiteral("/trida.pdf");
        m_interakce->soubory.push_back(pdf);
        okno.BtnPdfClick();
        QProcess pdftotext;
        // Uses the external pdftotext tool. "-" sends the extracted text to standard output.
        pdftotext.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        // waitForFinished returns false if the tool does not start or does not finish in time.
        QVERIFY(pdftotext.waitForFinished(cekani::NejdeleMs));
        const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
        QVERIFY2(text.contains(QStringLiteral("Přehled třídy")) &&
                     text.contains(QStringLiteral("Eva")) && text.contains(QStringLiteral("203")),
                 qPrintable(text));
    }
};

QTEST_MAIN(TestStatistika)
#include "tst_statistika.moc"
