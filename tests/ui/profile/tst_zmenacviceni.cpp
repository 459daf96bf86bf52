// SPDX-License-Identifier: GPL-3.0-or-later
#include "FalesnaInterakce.h"
#include "ModalniOkna.h"
#include "PracovniSlozka.h"
#include "Vstup.h"

#include "core/course/Osnovy.h"
#include "core/history/SouborHistorie.h"
#include "core/platform/IniSoubor.h"
#include "core/profile/Profil.h"
#include "ui/app/UHlavni.h"
#include "ui/profile/HesloUcitele.h"
#include "ui/profile/UZmenaCviceni.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTest>

using Druh = FalesnaInterakce::Druh;

namespace {

// A course file of `pocet` exercises; the change dialog reads only the count.
QByteArray osnovySPoctem(std::uint32_t pocet)
{
    // Builds a vector of `pocet` one-byte entries for zapisOsnovy, so `pocet` 0 writes a course
    // with no exercises, which the "an empty course gives 1" row relies on.
    return osnovy::zapisOsnovy(std::vector<QByteArray>(pocet, QByteArray(1, '\0')));
}

struct Okno {
    // The number is written into the profile file before nactiProfil, so the loaded user already
    // holds `cisloCviceni`. ObnovPopisky then brings the labels up to date, which lets the tests
    // compare lblCisloCviceni with the stored value. Swapping the write and the load would leave
    // the user with whatever the new profile held.
    explicit Okno(std::int32_t cisloCviceni)
    {
        QDir().mkdir(profily::Slozka);
        profily::vytvorProfil(QStringLiteral("Pepa"));
        profily::zapisCisloCviceni(profily::cestaProfilu(QStringLiteral("Pepa")), cisloCviceni);
        profily::nactiProfil(hlavni.uzivatel(), QStringLiteral("Pepa"));
        hlavni.ObnovPopisky();
    }

    // "Změna cvičení..." with `akce` done in the dialog; the value the dialog offered.
    int zmen(std::function<void(TFormZmenaCviceni&)> akce)
    {
        int nabidnuto = -1;
        // The handler has to be registered before trigger, because the dialog is modal and trigger
        // returns only once it has closed. The spin box value is read before `akce` types
        // anything, so `nabidnuto` is the number first offered. It stays -1 if no dialog opened.
        modalniOkna::priOknu<TFormZmenaCviceni>([&](TFormZmenaCviceni& dialog) {
            nabidnuto = dialog.SpinENoveCisloCviceni->value();
            akce(dialog);
        });
        hlavni.Zmnacvien1->trigger();
        return nabidnuto;
    }

    // Reads the number back from the profile file rather than from the user in memory, so the
    // tests see what was persisted. It yields 0 when the key is absent.
    std::int32_t cisloVProfilu() const
    {
        return IniSoubor::nacti(QStringLiteral("Uzivatele/Pepa.uzi"))
            .ctiCislo("Uzivatel", "Cislo cviceni", 0);
    }

    PracovniSlozka slozka;
    // `interakce` is declared before `hlavni` because `hlavni` is initialised with it, and members
    // are built in declaration order.
    FalesnaInterakce interakce;
    TFormHlavni hlavni{interakce};
};

void napis(TFormZmenaCviceni& dialog, const QString& text)
{
    // Selecting everything first makes the typed text replace the offered value. Without it,
    // typing "3" over an offered 12 would produce a longer number instead of 3.
    dialog.SpinENoveCisloCviceni->selectAll();
    vstup::pis(dialog.SpinENoveCisloCviceni, text);
}

} // namespace

class TestZmenaCviceni : public QObject {
    Q_OBJECT

private slots:
    // Every scripted window has opened.
    void cleanup() { QCOMPARE(modalniOkna::neotevrenych(), 0); }

    // The Czech locale uses a comma as its decimal separator. That is what makes the "2,5" row a
    // decimal number, which the test expects to end up as 1.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Czech, QLocale::CzechRepublic)); }

    void presunNaCviceni_data()
    {
        QTest::addColumn<int>("pocet");
        QTest::addColumn<int>("cislo");
        QTest::addColumn<QString>("napsano"); // typed, then Enter; empty: Enter alone
        QTest::addColumn<int>("nabidnuto");
        QTest::addColumn<int>("vysledek");
        // Profile at 41 in a 40-exercise course: the dialog offers 40, and Enter alone keeps 40.
        // The later rows clamp 99 to 40 and turn 0, -7 and 2,5 into 1. An empty course and a
        // stored -5 both offer and store 1.
        QTest::newRow("a completed course offers the last exercise")
            << 40 << 41 << QString() << 40 << 40;
        QTest::newRow("backwards") << 40 << 12 << QStringLiteral("3") << 12 << 3;
        QTest::newRow("above the course: the last") << 40 << 5 << QStringLiteral("99") << 5 << 40;
        QTest::newRow("0: the first") << 40 << 5 << QStringLiteral("0") << 5 << 1;
        QTest::newRow("a negative number: the first") << 40 << 5 << QStringLiteral("-7") << 5 << 1;
        QTest::newRow("no whole number: the first") << 40 << 5 << QStringLiteral("2,5") << 5 << 1;
        QTest::newRow("a single exercise") << 1 << 1 << QStringLiteral("9") << 1 << 1;
        QTest::newRow("an empty course gives 1") << 0 << 3 << QString() << 1 << 1;
        QTest::newRow("a number below 1 in the profile") << 40 << -5 << QString() << 1 << 1;
    }

    void presunNaCviceni()
    {
        QFETCH(int, pocet);
        QFETCH(int, cislo);
        QFETCH(QString, napsano);
        QFETCH(int, nabidnuto);
        QFETCH(int, vysledek);
        Okno o(cislo);
        o.slozka.zapis(osnovy::NazevSouboru, osnovySPoctem(pocet));
        const int nabidka = o.zmen([&](TFormZmenaCviceni& dialog) {
            // A null QString means nothing is typed and Enter accepts the offered number.
            // QString() is null, while a typed empty string would not be.
            if (!napsano.isNull())
                napis(dialog, napsano);
            vstup::klavesa(dialog.SpinENoveCisloCviceni, Qt::Key_Return, QStringLiteral("\r"));
        });
        QCOMPARE(nabidka, nabidnuto);
        // Clamping is silent: no message of any kind may be shown.
        QVERIFY(o.interakce.zpravy().isEmpty());
        // The result has to agree in three places: the user in memory, the label and the profile
        // file.
        QCOMPARE(o.hlavni.uzivatel().CisloCviceni, vysledek);
        QCOMPARE(o.hlavni.lblCisloCviceni->text(), QString::number(vysledek));
        QCOMPARE(o.cisloVProfilu(), vysledek);
    }

    // Every change is on record; with a teacher's password, skipping ahead asks for it.
    void skokZaznamenan_data()
    {
        QTest::addColumn<QString>("napsano");
        QTest::addColumn<QStringList>("hesla");
        QTest::addColumn<int>("vysledek");
        QTest::newRow("the next exercise asks nothing") << "6" << QStringList{} << 6;
        QTest::newRow("backwards asks nothing") << "2" << QStringList{} << 2;
        QTest::newRow("skipping with the password") << "9" << QStringList{"tajné"} << 9;
        QTest::newRow("skipping with a wrong one") << "9" << QStringList{"tajne"} << 5;
    }

    void skokZaznamenan()
    {
        QFETCH(QString, napsano);
        QFETCH(QStringList, hesla);
        QFETCH(int, vysledek);
        Okno o(5);
        o.slozka.zapis(osnovy::NazevSouboru, osnovySPoctem(40));
        // These are the queued password answers used up by nastavHeslo when it sets the teacher's
        // password "tajné".
        o.interakce.hesla = {QStringLiteral("tajné"), QStringLiteral("tajné")};
        ucitel::nastavHeslo(o.interakce, nullptr);
        // Reassigning drops the calls and answers left over from setting the password, so the
        // prompt count below covers only the change dialog.
        o.interakce = FalesnaInterakce();
        o.interakce.hesla = {hesla.begin(), hesla.end()};
        o.zmen([&](TFormZmenaCviceni& dialog) {
            napis(dialog, napsano);
            vstup::klavesa(dialog.SpinENoveCisloCviceni, Qt::Key_Return, QStringLiteral("\r"));
        });
        // One prompt per queued answer: none for 6 (the next exercise after 5) or for going back
        // to 2, and one for skipping to 9. The wrong answer "tajne" lacks the accent, so the
        // profile stays at 5.
        QCOMPARE(o.interakce.pocet(Druh::Heslo), hesla.size());
        QCOMPARE(o.cisloVProfilu(), vysledek);
        const std::vector<historie::Zaznam> zaznamy =
            historie::nacti(QStringLiteral("Uzivatele/Pepa.his")).zaznamy;
        // A refused skip leaves no history at all. An accepted change adds exactly one
        // ZmenaCviceni record with the new number, and its `pozadavek` holds 5, the number the
        // profile had before.
        QCOMPARE(zaznamy.size(), std::size_t(vysledek == 5 ? 0 : 1));
        if (vysledek != 5) {
            QCOMPARE(zaznamy[0].druh, historie::Druh::ZmenaCviceni);
            QCOMPARE(zaznamy[0].cisloCviceni, vysledek);
            QCOMPARE(zaznamy[0].pozadavek, 5);
        }
    }

    void sipkyKrokujiVMezich()
    {
        // Starting at 39 of 40, three Up presses stop at the last exercise, 40. One Down press
        // returns to 39, and confirming stores 39.
        Okno o(39);
        o.slozka.zapis(osnovy::NazevSouboru, osnovySPoctem(40));
        o.zmen([](TFormZmenaCviceni& dialog) {
            for (int i = 0; i < 3; ++i)
                vstup::klavesa(dialog.SpinENoveCisloCviceni, Qt::Key_Up);
            QCOMPARE(dialog.SpinENoveCisloCviceni->value(), 40);
            vstup::klavesa(dialog.SpinENoveCisloCviceni, Qt::Key_Down);
            dialog.BitBtn1->click();
        });
        QCOMPARE(o.cisloVProfilu(), 39);
    }

    void pismenaPipnouANeprojdou()
    {
        Okno o(5);
        o.slozka.zapis(osnovy::NazevSouboru, osnovySPoctem(40));
        o.zmen([](TFormZmenaCviceni& dialog) {
            // The letter is refused with exactly one beep while both digits get through, so "1a8"
            // becomes 18.
            napis(dialog, QStringLiteral("1a8"));
            dialog.BitBtn1->click();
        });
        QCOMPARE(o.interakce.pocet(Druh::Pipnuti), 1);
        QCOMPARE(o.cisloVProfilu(), 18);
    }

    void zruseniNicNezmeni_data()
    {
        QTest::addColumn<bool>("esc");
        QTest::newRow("Esc in the number box") << true;
        QTest::newRow("Cancel button") << false;
    }

    void zruseniNicNezmeni()
    {
        QFETCH(bool, esc);
        Okno o(5);
        o.slozka.zapis(osnovy::NazevSouboru, osnovySPoctem(40));
        // Raw bytes are kept so that the comparison after cancelling shows the file was not
        // rewritten at all, rather than only that the number stayed the same.
        const QByteArray profil = PracovniSlozka::obsah(QStringLiteral("Uzivatele/Pepa.uzi"));
        o.zmen([esc](TFormZmenaCviceni& dialog) {
            napis(dialog, QStringLiteral("20"));
            if (esc)
                vstup::klavesa(dialog.SpinENoveCisloCviceni, Qt::Key_Escape);
            else
                dialog.BitBtn2->click();
        });
        QCOMPARE(PracovniSlozka::obsah(QStringLiteral("Uzivatele/Pepa.uzi")), profil);
        QCOMPARE(o.hlavni.uzivatel().CisloCviceni, 5);
    }

    void vadneOsnovy_data()
    {
        QTest::addColumn<QByteArray>("osnovy"); // null: no file
        QTest::addColumn<bool>("slozka");       // "Osnovy.dat" is a folder
        QTest::addColumn<int>("druh");
        QTest::addColumn<QString>("zprava");
        // A missing file and a folder of that name give the same error. A file shorter than its
        // count gives a plain message with a different text instead.
        QTest::newRow("missing") << QByteArray() << false << int(Druh::Chyba)
                                 << QStringLiteral("Soubor Osnovy.dat nelze nalézt.");
        QTest::newRow("a folder of that name") << QByteArray() << true << int(Druh::Chyba)
                                               << QStringLiteral("Soubor Osnovy.dat nelze nalézt.");
        QTest::newRow("shorter than its count")
            << QByteArray("\x05\x00", 2) << false << int(Druh::Zprava)
            << QStringLiteral("Chyba při práci se souborem Osnovy.dat");
    }

    void vadneOsnovy()
    {
        QFETCH(QByteArray, osnovy);
        QFETCH(bool, slozka);
        QFETCH(int, druh);
        QFETCH(QString, zprava);
        Okno o(5);
        if (slozka)
            QVERIFY(QDir().mkdir(osnovy::NazevSouboru));
        else if (!osnovy.isNull())
            o.slozka.zapis(osnovy::NazevSouboru, osnovy);
        o.hlavni.Zmnacvien1->trigger(); // no dialog may open
        // Exactly one call is recorded, and the profile keeps 5.
        QCOMPARE(o.interakce.volani.size(), 1);
        QCOMPARE(int(o.interakce.volani.constFirst().druh), druh);
        QCOMPARE(o.interakce.volani.constFirst().text, zprava);
        QCOMPARE(o.cisloVProfilu(), 5);
    }

    void profilNejdeZapsat()
    {
        Okno o(5);
        o.slozka.zapis(osnovy::NazevSouboru, osnovySPoctem(40));
        // A read-only profile makes the write fail. The test then checks that one error is shown
        // and that the user and label still hold 5, i.e. memory changes only after a successful
        // write.
        QFile::setPermissions(QStringLiteral("Uzivatele/Pepa.uzi"),
                              QFile::ReadOwner | QFile::ReadUser);
        o.zmen([](TFormZmenaCviceni& dialog) {
            napis(dialog, QStringLiteral("9"));
            dialog.BitBtn1->click();
        });
        QCOMPARE(o.interakce.pocet(Druh::Chyba), 1);
        QCOMPARE(o.hlavni.uzivatel().CisloCviceni, 5);
        QCOMPARE(o.hlavni.lblCisloCviceni->text(), QStringLiteral("5"));
        QCOMPARE(o.cisloVProfilu(), 5);
    }
};

QTEST_MAIN(TestZmenaCviceni)
#include "tst_zmenacviceni.moc"
