// SPDX-License-Identifier: GPL-3.0-or-later
#include "FalesnaInterakce.h"
#include "PracovniSlozka.h"
#include "Vstup.h"
#include "core/keyboard/Klavesnice.h"
#include "core/profile/Profil.h"
#include "core/typing/ParametryOpisu.h"
#include "ui/keyboard/KlavesnicePriPsani.h"
#include "ui/keyboard/KresbaKlavesnice.h"
#include "ui/tester/UTester.h"
#include "ui/typing/NapovedaKlaves.h"
#include "ui/typing/PlochaPsani.h"
#include "ui/typing/UCvicOpis.h"
#include "ui/typing/UCvicPismen.h"

#include <QAccessibleInterface>
#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QTest>

#include <deque>
#include <memory>

namespace {

const QString Profil = QStringLiteral("Uzivatele/Pepa.uzi");

// X11 key codes: the key of ´ and ˇ, the key left of U, the key of ě and 2.
constexpr quint32 KlavesaMrtvych = 21, KlavesaZ = 29, Klavesa2 = 11;

QString svitici(const OknoPsani& okno)
{
    QStringList jmena;
    for (const klavesnice::Panel* p : okno.klavesnice()->kresba->rozsvicene())
        jmena << QString::fromLatin1(p->Jmeno);
    return jmena.join(u' ');
}

QString prsty(const OknoPsani& okno)
{
    return okno.klavesnice()->lblPrsty->text();
}

// The dead key as a composing input method lets the window see it: its release only.
void uvolniMrtvou(QWidget* okno)
{
    QKeyEvent uvolneni(QEvent::KeyRelease, Qt::Key_Dead_Acute, Qt::NoModifier, KlavesaMrtvych, 0,
                       0);
    QApplication::sendEvent(okno, &uvolneni);
}

// A learner and the three typing windows, each built as the program builds it.
struct Uzivatel {
    PracovniSlozka slozka;
    FalesnaInterakce interakce;
    StavUzivatele stav;
    NapovedaKlaves napoveda{interakce, stav};
    // A fresh run for every window.
    std::deque<BehOpisu> opisy;
    std::deque<BehDrilu> drily;

    explicit Uzivatel(const QByteArray& profil = "[Uzivatel]\r\nJmeno=Pepa\r\n")
    {
        slozka.zapis(Profil, profil);
        stav.nastavSoubor(Profil);
    }

    std::unique_ptr<OknoPsani> okno(int ktere, bool sNapovedou = true)
    {
        std::unique_ptr<OknoPsani> okno;
        if (ktere == 0) {
            opisy.emplace_back(ZadaniOpisu{{osnovy::Opis, 0, 50, 0}, "\x8Du \xD3k\r\n"});
            okno = std::make_unique<TFormCvicOpis>(interakce, opisy.back());
        } else if (ktere == 1) {
            drily.emplace_back(ZadaniDrilu{"\xEF"});
            okno = std::make_unique<TFormCvicPismen>(interakce, drily.back());
        } else {
            okno = std::make_unique<TFormTester>(interakce, stav);
        }
        if (sNapovedou)
            okno->pripojNapovedu(napoveda);
        return okno;
    }
};

} // namespace

class TestNapovedaKlaves : public QObject {
    Q_OBJECT

private slots:
    void okna_data()
    {
        QTest::addColumn<int>("okno");
        QTest::newRow("copy exercise") << 0;
        QTest::newRow("character drill") << 1;
        QTest::newRow("tester") << 2;
    }

    // Off, a window is what it was without the keyboard, size included; on, it grows
    // below the text by the keyboard, which is as wide as the window. This test runs on a
    // screen 720 pixels high (768 less a task bar): the copy window and the tester would
    // not fit with the guide's full drawing, so theirs is smaller and centred.
    void oknaRostouDolu_data()
    {
        QTest::addColumn<int>("okno");
        QTest::addColumn<bool>("zmensena");
        QTest::newRow("copy exercise") << 0 << true;
        QTest::newRow("character drill") << 1 << false;
        QTest::newRow("tester") << 2 << true;
    }
    void oknaRostouDolu()
    {
        QFETCH(int, okno);
        QFETCH(bool, zmensena);
        QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry().height(), 720);
        Uzivatel u("[Uzivatel]\r\nJmeno=Pepa\r\n[Psani]\r\nKlavesnice=0\r\n");
        const QSize puvodni = u.okno(okno, false)->size();
        const auto vypnuta = u.okno(okno);
        QCOMPARE(vypnuta->size(), puvodni);
        QVERIFY(vypnuta->klavesnice()->isHidden());
        QVERIFY(!vypnuta->KlavesnicePriPsani1->isChecked());

        u.slozka.zapis(Profil, "[Uzivatel]\r\nJmeno=Pepa\r\n");
        const auto zapnuta = u.okno(okno);
        zapnuta->show();
        QVERIFY(zapnuta->KlavesnicePriPsani1->isChecked());
        const QWidget* k = zapnuta->klavesnice();
        QVERIFY(k->isVisible());
        QCOMPARE(k->width(), puvodni.width());
        QCOMPARE(zapnuta->size(), puvodni + QSize(0, k->height()));
        QCOMPARE(k->geometry().bottom(), zapnuta->height() - 1);
        const QWidget* kresba = zapnuta->klavesnice()->kresba;
        QCOMPARE(kresba->width() < puvodni.width(), zmensena);
        QCOMPARE(kresba->height(), KresbaKlavesnice::vyskaProSirku(kresba->width()));
        QCOMPARE(kresba->geometry().center().x(), k->rect().center().x());
        QVERIFY(zapnuta->height() + OknoPsani::RezervaNaRam <= 720);
    }

    // The drawing as wide as allowed, kept in the height given, but never so small that
    // its labels cannot be read.
    void kresbaVeVysce_data()
    {
        QTest::addColumn<int>("nejsirsi");
        QTest::addColumn<int>("nejvyssi");
        QTest::addColumn<int>("sirka");
        QTest::newRow("room enough") << 632 << 400 << 632;
        QTest::newRow("just the full height") << 602 << 208 << 602;
        QTest::newRow("a pixel less") << 602 << 207 << 599;
        QTest::newRow("short screen") << 632 << 187 << 541;
        QTest::newRow("two thirds at least") << 632 << 50 << 421;
        QTest::newRow("no room at all") << 632 << -30 << 421;
    }
    void kresbaVeVysce()
    {
        QFETCH(int, nejsirsi);
        QFETCH(int, nejvyssi);
        QFETCH(int, sirka);
        QCOMPARE(KresbaKlavesnice::sirkaVeVysce(nejsirsi, nejvyssi), sirka);
        if (sirka * 3 > nejsirsi * 2)
            QVERIFY(KresbaKlavesnice::vyskaProSirku(sirka) <= nejvyssi);
    }

    // The menu command switches the keyboard and writes the choice; a profile that
    // cannot be written is reported and nothing changes.
    void prikazVNabidce_data() { okna_data(); }
    void prikazVNabidce()
    {
        QFETCH(int, okno);
        Uzivatel u;
        const auto o = u.okno(okno);
        o->show();
        const QSize sKlavesnici = o->size();
        QCOMPARE(o->KlavesnicePriPsani1->text(), QStringLiteral("Klávesnice při &psaní"));
        QVERIFY(o->findChild<QMenuBar*>()->actions().contains(o->KlavesnicePriPsani1));

        o->KlavesnicePriPsani1->trigger();
        QVERIFY(o->klavesnice()->isHidden());
        QCOMPARE(o->height(), sKlavesnici.height() - o->klavesnice()->height());
        QCOMPARE(PracovniSlozka::obsah(Profil),
                 QByteArray("[Uzivatel]\r\nJmeno=Pepa\r\n[Psani]\r\nKlavesnice=0\r\n"));

        QFile::setPermissions(Profil, QFileDevice::ReadOwner);
        o->KlavesnicePriPsani1->trigger();
        QCOMPARE(u.interakce.pocet(FalesnaInterakce::Druh::Chyba), 1);
        QVERIFY(!o->KlavesnicePriPsani1->isChecked());
        QVERIFY(o->klavesnice()->isHidden());

        QFile::setPermissions(Profil, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        o->KlavesnicePriPsani1->trigger();
        QVERIFY(o->klavesnice()->isVisible());
        QCOMPARE(o->size(), sKlavesnici);
        QVERIFY(profily::nactiKlavesniciPriPsani(Profil));
    }

    // "Ťu Ók": a capital made on a dead key, a wrong key, the space bar, a capital
    // after the acute.
    void opisKrokZaKrokem()
    {
        Uzivatel u;
        const auto o = u.okno(0);
        o->show();
        QCOMPARE(svitici(*o), QStringLiteral("pnRovno pnLShift"));
        QCOMPARE(prsty(*o), QStringLiteral("pravý malíček + Shift levým malíčkem, potom "
                                           "levý ukazováček + Shift pravým malíčkem"));
        uvolniMrtvou(o.get()); // Shift was let go first: the release says ´
        QCOMPARE(svitici(*o), QStringLiteral("pnT pnPShift"));
        QCOMPARE(prsty(*o), QStringLiteral("levý ukazováček + Shift pravým malíčkem"));
        vstup::slozeny(o.get(), QStringLiteral("Ť"));
        QCOMPARE(svitici(*o), QStringLiteral("pnU"));
        // A wrong key: the error is pending and "u" is still lit.
        vstup::pis(o.get(), QStringLiteral("x"));
        QVERIFY(static_cast<TFormCvicOpis*>(o.get())->stav().psani().ChybaTrva);
        QCOMPARE(svitici(*o), QStringLiteral("pnU"));
        vstup::pis(o.get(), QStringLiteral("u"));
        QCOMPARE(svitici(*o), QStringLiteral("pnMezernik"));
        QCOMPARE(prsty(*o), QStringLiteral("levý nebo pravý palec"));
        vstup::pis(o.get(), QStringLiteral(" "));
        QCOMPARE(svitici(*o), QStringLiteral("pnRovno"));
        uvolniMrtvou(o.get());
        QCOMPARE(svitici(*o), QStringLiteral("pnO pnLShift"));
        vstup::slozeny(o.get(), QStringLiteral("Ó"));
        QCOMPARE(svitici(*o), QStringLiteral("pnK"));
    }

    // The drill lights the character on display and nothing during the pause.
    void drilBehemPauzyNesviti()
    {
        Uzivatel u;
        const auto o = u.okno(1);
        auto* dril = static_cast<TFormCvicPismen*>(o.get());
        o->show();
        QCOMPARE(svitici(*o), QStringLiteral("pnRovno pnLShift")); // ď
        uvolniMrtvou(o.get());
        vstup::slozeny(o.get(), QStringLiteral("ď"));
        QVERIFY(dril->TimPauza->isActive());
        QCOMPARE(svitici(*o), QString());
        QCOMPARE(prsty(*o), QString());
        dril->TimPauzaTimer();
        QCOMPARE(svitici(*o), QStringLiteral("pnRovno pnLShift"));
    }

    // The tester lights the first character again after a restart and for a new text.
    void testerZnovu()
    {
        Uzivatel u;
        const auto o = u.okno(2);
        auto* tester = static_cast<TFormTester*>(o.get());
        o->show();
        QCOMPARE(svitici(*o), QStringLiteral("pnD pnPShift")); // "Do_tohoto…"
        vstup::pis(o.get(), QStringLiteral("Do"));
        QCOMPARE(svitici(*o), QStringLiteral("pnMezernik"));
        tester->Restartovat1Click();
        QCOMPARE(svitici(*o), QStringLiteral("pnD pnPShift"));
        tester->nactiImportovanyText("\r\n\r\n\xE8"
                                     "aj");
        QCOMPARE(svitici(*o), QStringLiteral("pn4"));
    }

    // The finger line is a label whose text a screen reader reads as its name (Qt tells
    // it of each new one); the keyboard carries the lit keys in its description.
    void ctecka()
    {
        Uzivatel u;
        const auto o = u.okno(0);
        o->show();
        uvolniMrtvou(o.get());
        QLabel* radek = o->klavesnice()->lblPrsty;
        QCOMPARE(QAccessible::queryAccessibleInterface(radek)->text(QAccessible::Name),
                 QStringLiteral("levý ukazováček + Shift pravým malíčkem"));
        QVERIFY(radek->accessibleName().isEmpty());
        const QWidget* kresba = o->klavesnice()->kresba;
        QCOMPARE(kresba->accessibleName(), QStringLiteral("Klávesnice"));
        QCOMPARE(kresba->accessibleDescription(), QStringLiteral("pravý Shift + T"));
        QCOMPARE(kresba->focusPolicy(), Qt::NoFocus);
    }

    // The line is never focused, so a screen reader would not speak it: the control that
    // has the focus carries it in its description, beside the error state, and drops it
    // when the keyboard is hidden.
    void prstyNaZamerenemPrvku()
    {
        Uzivatel u;
        const auto opis = u.okno(0);
        opis->show();
        uvolniMrtvou(opis.get());
        const auto popis = [](QWidget* prvek) {
            return QAccessible::queryAccessibleInterface(prvek)->text(QAccessible::Description);
        };
        QWidget* plocha = static_cast<TFormCvicOpis*>(opis.get())->RichEdit;
        QCOMPARE(popis(plocha), QStringLiteral("Bez chyby, levý ukazováček + Shift pravým malíčkem"));
        vstup::slozeny(opis.get(), QStringLiteral("Ť"));
        vstup::pis(opis.get(), QStringLiteral("x"));
        QCOMPARE(popis(plocha), QStringLiteral("Chyba, pravý ukazováček"));

        const auto dril = u.okno(1);
        dril->show();
        QWidget* znak = static_cast<TFormCvicPismen*>(dril.get())->lblZnak;
        QCOMPARE(popis(znak), QStringLiteral("Znak k opsání, pravý malíček + Shift levým malíčkem, "
                                                "potom levý prostředníček"));

        opis->KlavesnicePriPsani1->trigger();
        QCOMPARE(popis(plocha), QStringLiteral("Chyba"));
    }

    // A layout that is not Czech is told once per run of the program, whichever window
    // the learner types in.
    void ciziRozlozeniJednou()
    {
        Uzivatel u;
        const auto tester = u.okno(2);
        tester->show();
        vstup::klavesa(tester.get(), Qt::Key_Y, QStringLiteral("y"), Qt::NoModifier, KlavesaZ);
        QCOMPARE(u.interakce.pocet(FalesnaInterakce::Druh::Zprava), 0);
        vstup::klavesa(tester.get(), Qt::Key_2, QStringLiteral("2"), Qt::NoModifier, Klavesa2);
        QCOMPARE(u.interakce.texty(FalesnaInterakce::Druh::Zprava),
                 QStringList{klavesnice::zpravaOCizimRozlozeni()});
        for (int i = 0; i < 5; ++i)
            vstup::klavesa(tester.get(), Qt::Key_Y, QStringLiteral("y"), Qt::NoModifier, KlavesaZ);
        tester->close();

        const auto opis = u.okno(0);
        opis->show();
        vstup::klavesa(opis.get(), Qt::Key_Y, QStringLiteral("y"), Qt::NoModifier, KlavesaZ);
        vstup::klavesa(opis.get(), Qt::Key_2, QStringLiteral("2"), Qt::NoModifier, Klavesa2);
        QCOMPARE(u.interakce.pocet(FalesnaInterakce::Druh::Zprava), 1);
    }
};

QTEST_MAIN(TestNapovedaKlaves)
#include "tst_napovedaklaves.moc"
