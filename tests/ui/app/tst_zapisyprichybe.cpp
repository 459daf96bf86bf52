// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChybujiciSystem.h"
#include "FalesnaInterakce.h"
#include "ModalniOkna.h"
#include "PracovniSlozka.h"
#include "Vstup.h"

#include "core/course/Osnovy.h"
#include "core/history/NovyZaznam.h"
#include "core/history/SouborHistorie.h"
#include "core/profile/Profil.h"
#include "ui/app/UHlavni.h"
#include "ui/profile/UZmenaCviceni.h"
#include "ui/profile/UZmenaJmena.h"
#include "ui/settings/UNastaveni.h"
#include "ui/tester/UTestObtiz.h"
#include "ui/tester/UTester.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <cerrno>

using Druh = FalesnaInterakce::Druh;

namespace {

const QString Pepa = QStringLiteral("Uzivatele/Pepa.uzi");
const QByteArray Profil = "[Uzivatel]\r\nJmeno=Pepa\r\nCislo cviceni=3\r\n[Barvy]\r\nPozadi=7\r\n";
const QByteArray StaryTest = "TST\x01\x00\x02\x00stary";

enum Cesta { Barvy, CisloCviceni, Prejmenovani, NastaveniTestu_, UlozeniTestu };

// The main window with Pepa chosen, and every command that writes a file, each run with
// the system call given failing on a full disk.
struct Okno {
    Okno()
    {
        slozka.zapis(Pepa, Profil);
        slozka.zapis(osnovy::NazevSouboru,
                     osnovy::zapisOsnovy(std::vector<QByteArray>(9, QByteArray(1, '\0'))));
        slozka.zapis(QStringLiteral("Testy/stary.tst"), StaryTest);
        profily::nactiProfil(hlavni.uzivatel(), QStringLiteral("Pepa"));
        hlavni.ObnovPopisky();
    }

    void proved(Cesta cesta)
    {
        switch (cesta) {
        case Barvy:
            modalniOkna::priOknu<TFormNastaveni>(
                [](TFormNastaveni& okno) { okno.BitBtnOK->click(); });
            hlavni.Nastaven1->trigger();
            break;
        case CisloCviceni:
            modalniOkna::priOknu<TFormZmenaCviceni>([](TFormZmenaCviceni& dialog) {
                dialog.SpinENoveCisloCviceni->setValue(5);
                dialog.BitBtn1->click();
            });
            hlavni.Zmnacvien1->trigger();
            break;
        case Prejmenovani:
            modalniOkna::priOknu<TFormZmenaJmena>([](TFormZmenaJmena& dialog) {
                vstup::pis(dialog.ENoveJmeno, QStringLiteral("Jana"));
                dialog.BitBtnOK->click();
            });
            hlavni.Pejmenujuivatele1->trigger();
            break;
        case NastaveniTestu_:
        case UlozeniTestu:
            interakce.soubory = {QStringLiteral("Testy/stary.tst")};
            interakce.odpovedi = {true}; // yes, replace it
            modalniOkna::priOknu<TFormTester>([cesta](TFormTester& tester) {
                if (cesta == UlozeniTestu) {
                    tester.Uloittestjako1->trigger();
                } else {
                    modalniOkna::priOknu<TFormTestObtiz>([](TFormTestObtiz& obtiznost) {
                        obtiznost.BtnOtiznost[2]->click();
                        obtiznost.BitBtn1->click();
                    });
                    tester.Nastavenobtnosti1->trigger();
                }
                tester.close();
            });
            hlavni.est1->trigger();
            break;
        }
    }

    PracovniSlozka slozka;
    FalesnaInterakce interakce;
    TFormHlavni hlavni{interakce};
};

} // namespace

// Every command that writes a file, on a disk that fills up at each step of the write:
// the file it was to replace stays byte for byte, the learner is told why, and what the
// window shows is what the files hold.
class TestZapisyPriChybe : public QObject {
    Q_OBJECT

private slots:
    void plnyDisk_data()
    {
        QTest::addColumn<int>("cesta");
        QTest::addColumn<int>("volani");
        const std::pair<const char*, Cesta> cesty[] = {
            {"colours", Barvy},
            {"exercise number", CisloCviceni},
            {"name after a rename", Prejmenovani},
            {"test settings", NastaveniTestu_},
            {"test save", UlozeniTestu},
        };
        const std::pair<const char*, ChybujiciSystem::Volani> body[] = {
            {"open", ChybujiciSystem::Otevreni},       {"write", ChybujiciSystem::Zapis},
            {"sync", ChybujiciSystem::Synchronizace},  {"close", ChybujiciSystem::Zavreni},
            {"rename", ChybujiciSystem::Prejmenovani},
        };
        for (const auto& [nazevCesty, cesta] : cesty)
            for (const auto& [nazevBodu, volani] : body)
                QTest::addRow("%s, %s", nazevCesty, nazevBodu) << int(cesta) << int(volani);
    }

    void plnyDisk()
    {
        QFETCH(int, cesta);
        QFETCH(int, volani);
        Okno o;
        ChybujiciSystem system;
        // The last call of its kind is the write's own: the opens and closes before it
        // read, and a rename of the profile comes before the write of the new name.
        int posledni = 0;
        {
            Okno vzor;
            for (const ChybujiciSystem::Bod& bod :
                 system.bodyOperace([&] { vzor.proved(static_cast<Cesta>(cesta)); }))
                if (bod.volani == volani)
                    posledni = bod.poradi;
            // A changed exercise is put on record after the profile is written: the calls
            // of a first record in a history come last.
            if (cesta == CisloCviceni)
                for (const ChybujiciSystem::Bod& bod : system.bodyOperace([] {
                         historie::pridej(QStringLiteral("Uzivatele/Nova.his"),
                                          historie::zaznamZmenyCviceni(3, 5));
                     }))
                    if (bod.volani == volani)
                        --posledni;
        }
        QVERIFY(posledni > 0);
        system.selzi({static_cast<ChybujiciSystem::Volani>(volani), posledni}, ENOSPC);
        o.proved(static_cast<Cesta>(cesta));
        system.nechejProjit();

        const QStringList chyby = o.interakce.texty(Druh::Chyba);
        QCOMPARE(chyby.size(), 1);
        QVERIFY2(chyby.constFirst().endsWith(QStringLiteral(": Na disku není dostatek místa.")) ||
                     chyby.constFirst() == QStringLiteral("Uživatele se nepovedlo přejmenovat"),
                 qPrintable(chyby.constFirst()));
        const QString profil =
            cesta == Prejmenovani && QFile::exists(QStringLiteral("Uzivatele/Jana.uzi"))
                ? QStringLiteral("Uzivatele/Jana.uzi")
                : Pepa;
        QCOMPARE(PracovniSlozka::obsah(profil), Profil);
        QCOMPARE(PracovniSlozka::obsah(QStringLiteral("Testy/stary.tst")), StaryTest);
        QCOMPARE(o.hlavni.lblCisloCviceni->text(), QStringLiteral("3"));
        // No temporary file is left behind.
        QCOMPARE(QDir(QStringLiteral("Uzivatele"))
                     .entryList({QStringLiteral("*.uzi"), QStringLiteral(".tukal-*")},
                                QDir::Files | QDir::Hidden)
                     .size(),
                 1);
        QCOMPARE(QDir(QStringLiteral("Testy")).entryList(QDir::Files | QDir::Hidden).size(), 1);
    }
};

QTEST_MAIN(TestZapisyPriChybe)
#include "tst_zapisyprichybe.moc"
