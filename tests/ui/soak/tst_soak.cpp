// SPDX-License-Identifier: GPL-3.0-or-later
// The soak: every typing window and dialog takes a long seeded stream of random events
// (keys, dead-key commits, timer ticks, menu commands, close requests) and keeps its
// invariants after each one. SOAK_EVENTS sets the events per window, SOAK_SEED the run;
// a failure names both, and the event, so it repeats exactly.

#include "FalesnaInterakce.h"
#include "NahodnyVstup.h"
#include "PracovniSlozka.h"
#include "core/platform/IniSoubor.h"
#include "core/profile/Profil.h"
#include "ui/app/UInfo.h"
#include "ui/course/UCvicInfo.h"
#include "ui/exam/UVysledekZkousky.h"
#include "ui/keyboard/UKlavesnice.h"
#include "ui/profile/UVyber.h"
#include "ui/profile/UZmenaCviceni.h"
#include "ui/profile/UZmenaJmena.h"
#include "ui/settings/UNastaveni.h"
#include "ui/tester/UTestObtiz.h"
#include "ui/tester/UTester.h"
#include "ui/tester/UVyhodnocTest.h"
#include "ui/typing/PlochaPsani.h"
#include "ui/typing/UCvicOpis.h"
#include "ui/typing/UCvicPismen.h"
#include "ui/typing/UVyhodnocOpis.h"
#include "ui/typing/UkazatelCasu.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

using soak::Nahoda;

namespace {

// The one profile name every soaked window works under. porusenyProfil reads it back after each
// event.
const QString Jmeno = QStringLiteral("Soak");
// Passed to every copy run and written into the profile. The painted colours are checked against
// it. Red is in the low byte, so 0x0000FF is red and 0xAAAAFF is pink.
const SadaBarev Barvy{0x000000, 0x00AA00, 0x0000FF, 0xFFFFFF, 0xAAAAFF};

QColor barva(std::uint32_t hodnota)
{
    // Unpacks the profile form: the low byte is red, then green, then blue. For example, 0x00AA00
    // gives (0,170,0) and 0xAAAAFF gives (255,170,170).
    return QColor(hodnota & 0xFF, (hodnota >> 8) & 0xFF, (hodnota >> 16) & 0xFF);
}

bool jeCislo(const QString& text, int& cislo)
{
    bool ok = false;
    // QString::toInt leaves 0 and reports failure on empty or non-numeric text. The label checks
    // therefore reject "" as well as "abc".
    cislo = text.toInt(&ok);
    return ok;
}

// A copy text as courses hold them (words, spaces, CR LF between lines, a file name with
// "_"), now and then any bytes at all, empty lines, or nothing.
QByteArray nahodnyText(Nahoda& nahoda)
{
    // About 5% of texts are 0 to 79 random bytes. Of the rest, about 3% are empty or only line
    // breaks.
    if (nahoda.sance(5))
        return nahoda.bajty(nahoda.cislo(80));
    if (nahoda.sance(3))
        return nahoda.sance(50) ? QByteArray() : QByteArray("\r\n\r\n");
    static const std::vector<QString> slova = {
        QStringLiteral("pes"),       QStringLiteral("kočka"),
        QStringLiteral("žluťoučký"), QStringLiteral("kůň"),
        QStringLiteral("úpěl"),      QStringLiteral("ďábelské"),
        QStringLiteral("ódy."),      QStringLiteral("Ťukal,"),
        QStringLiteral("ŘEŘICHA"),   QStringLiteral("1234"),
        QStringLiteral("(x)"),       QStringLiteral("§ß?"),
        QStringLiteral("fjfj"),      QStringLiteral("Ďábel!"),
        QStringLiteral("a;b:c"),     QStringLiteral("seznam_knih.txt")};
    QString text;
    // 1 to 40 words, each followed by a space in 85% of cases or by CR LF otherwise. The text then
    // goes to Windows-1250 bytes as course files hold it.
    const int pocet = nahoda.mezi(1, 40);
    for (int i = 0; i < pocet; ++i) {
        text += nahoda.z(slova);
        text += nahoda.sance(85) ? QStringLiteral(" ") : QStringLiteral("\r\n");
    }
    return cp1250::zUnicode(text);
}

// The character the text wants next, as the learner would type it.
QChar ocekavanyZnak(const QByteArray& text, std::int32_t pozice)
{
    // Pozice is 1-based, so Pozice 1 wants text[0]. Outside 1..size, as after the last character
    // or on an empty text, an 'x' is typed so the window still gets a key.
    if (pozice < 1 || pozice > text.size())
        return u'x';
    // The Windows-1250 byte is turned back into the Unicode character a keyboard would deliver.
    return cp1250::znak(static_cast<unsigned char>(text[pozice - 1]));
}

// The cursor within the text, characters before it typed (right or wrong colour),
// characters from it on untouched, and the background telling whether an error lasts.
QString porusenaPlocha(const PlochaPsani& plocha, const StavPsani& stav)
{
    const QByteArray& text = plocha.text();
    // Pozice may reach size + 1 once every character is typed. The cursor is 0-based and may sit
    // just past the last byte.
    if (stav.Pozice < 1 || stav.Pozice > text.size() + 1)
        return QStringLiteral("Pozice %1 mimo text délky %2").arg(stav.Pozice).arg(text.size());
    if (plocha.kurzor() < 0 || plocha.kurzor() > text.size())
        return QStringLiteral("kurzor %1 mimo text délky %2").arg(plocha.kurzor()).arg(text.size());
    if (stav.PocetChyb < 0)
        return QStringLiteral("záporný počet chyb");
    // The background must follow ChybaTrva exactly: the error background while an error lasts, the
    // plain one otherwise.
    const QColor pozadi = barva(stav.ChybaTrva ? Barvy.BarvaPozadiPriChybe : Barvy.BarvaPozadi);
    if (plocha.pozadi() != pozadi)
        return QStringLiteral("pozadí %1 nesouhlasí s příznakem chyby %2")
            .arg(plocha.pozadi().name())
            .arg(stav.ChybaTrva);
    for (std::int32_t p = 0; p < text.size(); ++p) {
        // Line breaks have no visible colour, so they are skipped.
        if (text[p] == '\r' || text[p] == '\n')
            continue;
        const QColor znak = plocha.barvaZnaku(p);
        // p is 0-based and Pozice 1-based. With Pozice 4, characters 0 to 2 are typed. Each typed
        // character may be either right or wrong, and every untyped one must be in the plain text
        // colour.
        const bool napsany = p < stav.Pozice - 1;
        if (napsany ? znak != barva(Barvy.BarvaSpravnych) && znak != barva(Barvy.BarvaChybnych)
                    : znak != barva(Barvy.BarvaPisma))
            return QStringLiteral("znak %1 má barvu %2, Pozice %3")
                .arg(p)
                .arg(znak.name())
                .arg(stav.Pozice);
    }
    return {};
}

// What a screen reader asks of the typing surface stays within its text.
QString porusenaPristupnost(PlochaPsani* plocha)
{
    QAccessibleInterface* rozhrani = QAccessible::queryAccessibleInterface(plocha);
    QAccessibleTextInterface* text = rozhrani ? rozhrani->textInterface() : nullptr;
    // A surface without an accessible text interface has nothing to check.
    if (!text)
        return {};
    const int delka = text->characterCount();
    const int kurzor = text->cursorPosition();
    if (kurzor < 0 || kurzor > delka)
        return QStringLiteral("přístupný kurzor %1 mimo %2 znaků").arg(kurzor).arg(delka);
    int zacatek = 0, konec = 0;
    // The results of these three queries are not checked. They only make each reader request run
    // against the current state.
    text->textAtOffset(kurzor, QAccessible::LineBoundary, &zacatek, &konec);
    text->text(0, delka);
    text->characterRect(kurzor);
    return {};
}

QString porusenyProfil()
{
    const QString cesta = profily::cestaProfilu(Jmeno);
    // Before the profile exists there is nothing to compare, so it is not a violation.
    if (!QFile::exists(cesta))
        return {};
    StavUzivatele stav;
    profily::nactiProfil(stav, Jmeno);
    if (stav.JmenoUzivatele() != Jmeno)
        return QStringLiteral("profil čte jméno „%1“").arg(stav.JmenoUzivatele());
    return {};
}

// One window under soak: creates a fresh run, sends one event, checks the invariants.
class Soak {
public:
    // The dialog closer draws from the same generator, so its OK or Cancel answers also repeat
    // with the seed.
    explicit Soak(Nahoda& nahoda) : m_nahoda(nahoda), m_zavirac(nahoda) {}
    virtual ~Soak() = default;

    // okno is null before the first run. novyBeh replaces the window, udalost sends one event and
    // describes it, and poruseni returns an empty string or the broken rule.
    virtual QWidget* okno() const = 0;
    virtual void novyBeh() = 0;
    virtual QString udalost() = 0;
    virtual QString poruseni() const = 0;

    // Runs `pocet` events; false with the reason where an invariant broke.
    bool spust(int pocet, QString& zprava)
    {
        for (int i = 0; i < pocet; ++i) {
            // A window closed by the previous event, whether by its close box, a menu command or
            // the end of a run, is replaced by a fresh run before the next event.
            if (!okno() || !okno()->isVisible()) {
                novyBeh();
                ++m_behu;
            }
            const QString popis = udalost();
            // Events the handlers posted are delivered first, so the checks see the state after
            // the event took full effect.
            QCoreApplication::sendPostedEvents();
            // A window that has just closed is not checked, but the profile still is.
            QString chyba = okno()->isVisible() ? poruseni() : QString();
            if (chyba.isEmpty())
                chyba = porusenyProfil();
            if (!chyba.isEmpty()) {
                // The message names the seed, the 1-based event number, its description and the
                // run, which is enough to repeat the failure.
                zprava = QStringLiteral("semínko %1, událost %2 (%3), běh %4: %5")
                             .arg(soak::seminko())
                             .arg(i + 1)
                             .arg(popis)
                             .arg(m_behu)
                             .arg(chyba);
                return false;
            }
        }
        return true;
    }

    int behu() const { return m_behu; }
    int dialogu() const { return m_zavirac.zavreno(); }

protected:
    // Paints the whole window now, off screen, or asks what a screen reader would.
    QString obcas(PlochaPsani* plocha)
    {
        // Half the time the window is painted into a pixmap. Otherwise the screen-reader queries
        // run.
        if (m_nahoda.sance(50)) {
            okno()->grab();
            return QStringLiteral("vykreslení");
        }
        const QString chyba = porusenaPristupnost(plocha);
        return chyba.isEmpty() ? QStringLiteral("dotaz čtečky") : chyba;
    }

    // Where the rest of a typing window's mix of events starts: below `zkratka` one of the
    // window's shortcuts, below `zavreni` its close box, below `obcasne` the window's
    // occasional event; from there on any key.
    struct Hranice {
        // All three bounds are compared with the same druh, so they must rise. With {710, 713,
        // 730}, druh 711 closes the window, 720 sends the occasional event, and 900 sends a random
        // key. A druh below 710 that fell through the window's earlier branches sends a shortcut.
        int zkratka, zavreni, obcasne;
    };
    QString konecSmesi(QWidget& o, int druh, Hranice hranice,
                       const std::function<QString()>& obcasne)
    {
        if (druh < hranice.zkratka)
            return soak::posliZkratku(&o, m_nahoda);
        if (druh < hranice.zavreni) {
            o.close();
            return QStringLiteral("zavírací tlačítko");
        }
        if (druh < hranice.obcasne)
            return obcasne();
        return soak::posliNahodnouKlavesu(&o, m_nahoda);
    }

    // The generator belongs to the test slot and outlives the soak.
    Nahoda& m_nahoda;
    // One set of scripted answers is shared by every run of the window.
    FalesnaInterakce m_interakce;

private:
    soak::ZaviracDialogu m_zavirac;
    int m_behu = 0;
};

class SoakOpisu : public Soak {
public:
    SoakOpisu(std::uint8_t typ, Nahoda& nahoda) : Soak(nahoda), m_typ(typ) {}

    QWidget* okno() const override { return m_okno.get(); }

    void novyBeh() override
    {
        // The window is destroyed before m_beh is replaced, because the window refers to the run.
        m_okno.reset();
        ParametryOpisu parametry;
        parametry.TypCviceni = m_typ;
        parametry.CasovyLimit =
            static_cast<std::uint16_t>(m_nahoda.sance(3) ? 0 : m_nahoda.mezi(1, 120));
        parametry.Kriterium =
            static_cast<std::uint16_t>(m_nahoda.sance(5) ? 65535 : m_nahoda.mezi(0, 300));
        parametry.UhozuZaChybu =
            static_cast<std::uint16_t>(m_nahoda.sance(5) ? 65535 : m_nahoda.mezi(0, 50));
        // The run paints with the same Barvy that porusenaPlocha checks.
        m_beh = std::make_unique<BehOpisu>(ZadaniOpisu{parametry, nahodnyText(m_nahoda), Barvy});
        m_okno = std::make_unique<TFormCvicOpis>(m_interakce, *m_beh);
        m_okno->show();
    }

    QString udalost() override
    {
        TFormCvicOpis& o = *m_okno;
        const int druh = m_nahoda.cislo(1000);
        // Half of the events type the expected character, so runs advance through the text and
        // reach its end instead of piling up errors.
        if (druh < 500) {
            const QChar znak = ocekavanyZnak(o.RichEdit->text(), o.stav().psani().Pozice);
            soak::napisZnak(&o, znak, m_nahoda);
            return QStringLiteral("správný znak „%1“").arg(znak);
        }
        if (druh < 700) {
            // The timer slots are called directly, and only while their timer is active, so each
            // call matches a real tick. The pause check runs 30% of the time, so the total clock
            // ticks more often.
            if (o.TimCasNaUhoz->isActive() && m_nahoda.sance(30)) {
                o.TimCasNaUhozTimer();
                return QStringLiteral("TimCasNaUhozTimer");
            }
            if (o.TimCelkCas->isActive()) {
                o.TimCelkCasTimer();
                return QStringLiteral("TimCelkCasTimer");
            }
        }
        return konecSmesi(o, druh, {710, 713, 730}, [&] { return obcas(o.RichEdit); });
    }

    QString poruseni() const override
    {
        const TFormCvicOpis& o = *m_okno;
        const StavOpisu& opis = o.stav();
        const StavPsani& stav = opis.psani();
        if (const QString chyba = porusenaPlocha(*o.RichEdit, stav); !chyba.isEmpty())
            return chyba;
        if (o.lblPocetChyb->text() != QString::number(stav.PocetChyb))
            return QStringLiteral("počet chyb ukazuje %1, je %2")
                .arg(o.lblPocetChyb->text())
                .arg(stav.PocetChyb);
        // isVisibleTo asks about the window itself, so the check holds even though the window is
        // not on screen.
        if (stav.ChybaTrva != o.ImChyba->isVisibleTo(&o))
            return QStringLiteral("obrázek chyby nesouhlasí s příznakem chyby");
        // Each timer must run exactly while the state says its clock or pause watch is on.
        if (opis.HodinyBezi() != o.TimCelkCas->isActive() ||
            opis.HlidaPauzu() != o.TimCasNaUhoz->isActive())
            return QStringLiteral("časovače nesouhlasí se stavem: hodiny %1, pauza %2")
                .arg(opis.HodinyBezi())
                .arg(opis.HlidaPauzu());
        // The remaining time is checked only when the run has a limit, and the speed only when the
        // run is on speed.
        if (opis.parametry().maCasovyLimit() &&
            o.lblCelkCas->text() != QString::number(opis.ZbyvajiciCas()))
            return QStringLiteral("zbývající čas ukazuje %1, zbývá %2")
                .arg(o.lblCelkCas->text())
                .arg(opis.ZbyvajiciCas());
        if (opis.parametry().naRychlost() &&
            o.LblUhozy->text() != QString::number(opis.ZobrazenaRychlost()))
            return QStringLiteral("úhozy ukazují „%1“, rychlost je %2")
                .arg(o.LblUhozy->text())
                .arg(opis.ZobrazenaRychlost());
        return {};
    }

private:
    std::uint8_t m_typ;
    std::unique_ptr<BehOpisu> m_beh;
    std::unique_ptr<TFormCvicOpis> m_okno;
};

class SoakPismen : public Soak {
public:
    using Soak::Soak;

    QWidget* okno() const override { return m_okno.get(); }

    void novyBeh() override
    {
        m_okno.reset();
        // The drill draws its characters from the soak's generator, so its choices repeat with the
        // seed.
        m_beh = std::make_unique<BehDrilu>(ZadaniDrilu{znakyCviceni()},
                                           [this](int pocet) { return m_nahoda.cislo(pocet); });
        m_okno = std::make_unique<TFormCvicPismen>(m_interakce, *m_beh);
        m_okno->show();
    }

    QString udalost() override
    {
        TFormCvicPismen& o = *m_okno;
        const int druh = m_nahoda.cislo(1000);
        // While nothing is shown, during a pause, these events fall through to the timers instead.
        if (druh < 450 && !o.lblZnak->text().isEmpty()) {
            const QChar znak = cp1250::znak(static_cast<unsigned char>(o.stav().OcekavanyZnak()));
            soak::napisZnak(&o, znak, m_nahoda);
            return QStringLiteral("zobrazený znak „%1“").arg(znak);
        }
        if (druh < 750) {
            if (o.TimPauza->isActive()) {
                o.TimPauzaTimer();
                return QStringLiteral("TimPauzaTimer");
            }
            if (o.TimCasNaNapsani->isActive()) {
                o.TimCasNaNapsaniTimer();
                return QStringLiteral("TimCasNaNapsaniTimer");
            }
        }
        return konecSmesi(o, druh, {760, 763, 775}, [&] {
            o.grab();
            return QStringLiteral("vykreslení");
        });
    }

    QString poruseni() const override
    {
        const TFormCvicPismen& o = *m_okno;
        // Reaching PotrebnychSpravnych must close the drill. Only visible windows are checked, so
        // an open window with that count breaks the rule.
        if (o.PocetSpravnych() >= StavDrilu::PotrebnychSpravnych)
            return QStringLiteral("%1 správných a okno je stále otevřené").arg(o.PocetSpravnych());
        int pokus = 0;
        if (!jeCislo(o.lblCisloPokusu->text(), pokus) || pokus < 1)
            return QStringLiteral("číslo pokusu „%1“").arg(o.lblCisloPokusu->text());
        const UkazatelCasu& cas = *o.PBCasNaNapsani;
        if (cas.value() < 0 || cas.value() > cas.maximum())
            return QStringLiteral("čas na napsání %1 mimo rozsah").arg(cas.value());
        // The pause and the time to type must never both be running.
        if (o.TimPauza->isActive() && o.TimCasNaNapsani->isActive())
            return QStringLiteral("pauza a čas na napsání běží zároveň");
        const QString znak = o.lblZnak->text();
        // For a non-empty set, the character label is empty exactly while the pause runs.
        if (!o.zadani().znaky.isEmpty() && znak.isEmpty() != o.TimPauza->isActive())
            return QStringLiteral("znak „%1“ při pauze %2").arg(znak).arg(o.TimPauza->isActive());
        // The label shows a space as "_", so the set is mapped the same way before looking the
        // character up.
        if (!znak.isEmpty() &&
            !cp1250::naUnicode(o.zadani().znaky).replace(u' ', u'_').contains(znak))
            return QStringLiteral("zobrazený znak „%1“ není ze cvičení").arg(znak);
        return {};
    }

private:
    // A drill's set as courses hold it, now and then any bytes, rarely none.
    QByteArray znakyCviceni()
    {
        // 2% of sets are empty, and 5% are 1 to 6 random bytes.
        if (m_nahoda.sance(2))
            return {};
        if (m_nahoda.sance(5))
            return m_nahoda.bajty(m_nahoda.mezi(1, 6));
        // 1 to 12 consecutive keyboard characters starting at one of the first 60. A slice can run
        // from the ASCII letters and digits into the Czech letters.
        const int od = m_nahoda.cislo(60);
        return cp1250::zUnicode(soak::znakyKlavesnice().sliced(od, m_nahoda.mezi(1, 12)));
    }

    std::unique_ptr<BehDrilu> m_beh;
    std::unique_ptr<TFormCvicPismen> m_okno;
};

class SoakTesteru : public Soak {
public:
    SoakTesteru(Nahoda& nahoda, const StavUzivatele& uzivatel) : Soak(nahoda), m_uzivatel(uzivatel)
    {
        // Testy/slozka.tst is made a directory, so the file picker's "folder" answer names
        // something that exists but is no file.
        QDir().mkpath(QStringLiteral("Testy/slozka.tst"));
    }

    QWidget* okno() const override { return m_okno.get(); }

    void novyBeh() override
    {
        m_okno.reset();
        m_okno = std::make_unique<TFormTester>(m_interakce, m_uzivatel);
        m_okno->show();
    }

    QString udalost() override
    {
        TFormTester& o = *m_okno;
        const int druh = m_nahoda.cislo(1000);
        if (druh < 500) {
            const QChar znak = ocekavanyZnak(o.RichEdit->text(), o.stav().psani().Pozice);
            soak::napisZnak(&o, znak, m_nahoda);
            return QStringLiteral("správný znak „%1“").arg(znak);
        }
        // The clock tick is tried only while the clock runs. Otherwise druh 500 to 649 falls
        // through to a menu command.
        if (druh < 620 && o.TimCelkCas().isActive()) {
            o.TimCelkCasTimer();
            return QStringLiteral("TimCelkCasTimer");
        }
        if (druh < 650)
            return prikaz();
        return konecSmesi(o, druh, {660, 662, 680}, [&] { return obcas(o.RichEdit); });
    }

    QString poruseni() const override
    {
        const TFormTester& o = *m_okno;
        const StavPsani& stav = o.stav().psani();
        if (const QString chyba = porusenaPlocha(*o.RichEdit, stav); !chyba.isEmpty())
            return chyba;
        if (o.lblPocetChyb->text() != QString::number(stav.PocetChyb))
            return QStringLiteral("počet chyb ukazuje %1, je %2")
                .arg(o.lblPocetChyb->text())
                .arg(stav.PocetChyb);
        if (o.lblCas->text() != QString::number(stav.Sekundy))
            return QStringLiteral("čas ukazuje %1, je %2").arg(o.lblCas->text()).arg(stav.Sekundy);
        // The progress label must parse and lie within 0 to 100.
        int procent = 0;
        if (!jeCislo(o.lblProcent->text(), procent) || procent < 0 || procent > 100)
            return QStringLiteral("postup „%1“ %").arg(o.lblProcent->text());
        // The clock runs exactly while the test runs, and the finished-test menu item is enabled
        // exactly while it does not.
        if (o.TimCelkCas().isActive() != o.stav().Bezi() ||
            o.TimCelkCas().isActive() == o.Nsthotovtest1->isEnabled())
            return QStringLiteral("hodiny a nabídka souborů nesouhlasí s během testu");
        return {};
    }

private:
    // A menu command the window offers now, with a file from the soak's pool where it
    // asks for one: a saved test, random bytes, a test with a random header, a missing
    // file, a folder, or Cancel.
    QString prikaz()
    {
        TFormTester& o = *m_okno;
        std::vector<QAction*> povolene;
        const bool pokynyPovoleny = o.Pokyny1->menuAction()->isEnabled();
        // These commands can be chosen whenever they are enabled.
        for (QAction* akce : {o.Restartovat1, o.Uloittestjako1, o.Nsthotovtest1, o.Konec1})
            if (akce->isEnabled())
                povolene.push_back(akce);
        // These two also need their Pokyny1 menu enabled, since a user reaches them only through
        // it.
        for (QAction* akce : {o.Natitextzesouboru1, o.Nastavenobtnosti1})
            if (akce->isEnabled() && pokynyPovoleny)
                povolene.push_back(akce);
        if (povolene.empty())
            return QStringLiteral("žádný povolený příkaz");
        QAction* akce = m_nahoda.z(povolene);
        const QString soubor = nahodnySoubor();
        // Any file dialog the command opens answers with this path.
        m_interakce.soubory = {soubor};
        akce->trigger();
        return QStringLiteral("příkaz „%1“ se souborem „%2“").arg(akce->text(), soubor);
    }

    QString nahodnySoubor()
    {
        // Writes the bytes when it can and returns the path either way.
        auto zapis = [](const QString& cesta, const QByteArray& obsah) {
            QFile soubor(cesta);
            if (soubor.open(QIODevice::WriteOnly | QIODevice::Truncate))
                soubor.write(obsah);
            return cesta;
        };
        // Seven cases. Case 1 is not written here: it exists only after a save command drew the
        // same path. Case 5 is never created.
        switch (m_nahoda.cislo(7)) {
        case 0:
            return {};
        case 1:
            return QStringLiteral("Testy/ulozeny.tst");
        case 2:
            return zapis(QStringLiteral("Testy/nahodny.txt"), m_nahoda.bajty(m_nahoda.cislo(400)));
        case 3:
            return zapis(QStringLiteral("Testy/nahodny.tst"),
                         "TST" + m_nahoda.bajty(4) + nahodnyText(m_nahoda));
        case 4:
            return zapis(QStringLiteral("Testy/text.txt"), nahodnyText(m_nahoda));
        case 5:
            return QStringLiteral("Testy/chybi.tst");
        default:
            return QStringLiteral("Testy/slozka.tst");
        }
    }

    const StavUzivatele& m_uzivatel;
    std::unique_ptr<TFormTester> m_okno;
};

// A dialog under soak: keys and commits to whatever has the focus, clicks on its buttons
// and labels, list choices, close requests; the file dialogs and message boxes it opens
// answer at random.
class SoakDialogu : public Soak {
public:
    using Tovarna = std::function<std::unique_ptr<QDialog>(Interakce&, StavUzivatele&)>;

    SoakDialogu(Nahoda& nahoda, Tovarna tovarna) : Soak(nahoda), m_tovarna(std::move(tovarna))
    {
        // Each dialog soak loads its own copy of the shared profile, apart from the test's
        // m_uzivatel.
        profily::nactiProfil(m_uzivatel, Jmeno);
    }

    QWidget* okno() const override { return m_okno.get(); }

    void novyBeh() override
    {
        // Before a closed dialog is discarded, its result is applied as the main window would
        // apply it.
        if (m_okno)
            poZavreni();
        m_okno.reset();
        m_okno = m_tovarna(m_interakce, m_uzivatel);
        m_okno->show();
        // The dialog is made the active window so focusWidget and the keys behave as for a dialog
        // in use.
        QApplication::setActiveWindow(m_okno.get());
    }

    QString udalost() override
    {
        QDialog& o = *m_okno;
        // Fresh answers for every event: two yes or no replies, and one colour drawn from all
        // 24-bit RGB values.
        m_interakce.odpovedi = {m_nahoda.sance(50), m_nahoda.sance(50)};
        m_interakce.barvy = {QColor::fromRgb(static_cast<QRgb>(m_nahoda.cislo(1 << 24)))};
        // Keys go to the focused widget, or to the dialog when nothing has focus.
        QWidget* cil = o.focusWidget() ? o.focusWidget() : &o;
        const int druh = m_nahoda.cislo(100);
        // The bands are cumulative. When a dialog has none of the widgets a band wants, druh falls
        // through to the next band that covers it.
        if (druh < 15) {
            vstup::klavesa(cil, m_nahoda.sance(70) ? Qt::Key_Tab : Qt::Key_Backtab);
            return QStringLiteral("Tab");
        }
        if (druh < 30) {
            const auto tlacitka = viditelne<QAbstractButton>();
            if (!tlacitka.empty()) {
                QAbstractButton* tlacitko = m_nahoda.z(tlacitka);
                tlacitko->click();
                return QStringLiteral("tlačítko „%1“").arg(tlacitko->text());
            }
        }
        if (druh < 38) {
            const auto popisky = viditelne<QLabel>();
            if (!popisky.empty()) {
                QLabel* popisek = m_nahoda.z(popisky);
                QTest::mouseClick(popisek, Qt::LeftButton);
                return QStringLiteral("klik na „%1“").arg(popisek->text());
            }
        }
        if (druh < 44) {
            const auto seznamy = viditelne<QListWidget>();
            if (!seznamy.empty()) {
                QListWidget* seznam = m_nahoda.z(seznamy);
                // Gives −1 to count − 1. −1 clears the current row, and an empty list only ever
                // gets −1.
                seznam->setCurrentRow(m_nahoda.cislo(seznam->count() + 1) - 1);
                return QStringLiteral("řádek seznamu %1").arg(seznam->currentRow());
            }
        }
        if (druh < 52) {
            const auto pole = viditelne<QLineEdit>();
            if (!pole.empty()) {
                const QString& jmeno = m_nahoda.z(jmena());
                QLineEdit* cil = m_nahoda.z(pole);
                cil->setFocus();
                // Ctrl+A and Backspace empty the field before the name is typed one character at a
                // time.
                QTest::keyClick(cil, Qt::Key_A, Qt::ControlModifier);
                vstup::klavesa(cil, Qt::Key_Backspace, QStringLiteral("\b"));
                for (const QChar znak : jmeno)
                    soak::napisZnak(cil, znak, m_nahoda);
                return QStringLiteral("jméno „%1“").arg(jmeno);
            }
        }
        if (druh < 54) {
            o.close();
            return QStringLiteral("zavírací tlačítko");
        }
        if (druh < 56) {
            o.grab();
            return QStringLiteral("vykreslení");
        }
        return soak::posliNahodnouKlavesu(cil, m_nahoda);
    }

    // Every listed profile loads under the name it is listed by.
    QString poruseni() const override
    {
        for (const QString& polozka : profily::seznamUzivatelu()) {
            StavUzivatele stav;
            profily::nactiProfil(stav, polozka);
            // A listed name longer than DelkaJmena only has to match its first DelkaJmena
            // characters.
            if (stav.JmenoUzivatele() != polozka.left(StavUzivatele::DelkaJmena))
                return QStringLiteral("profil „%1“ se načte jako „%2“")
                    .arg(polozka, stav.JmenoUzivatele());
        }
        return {};
    }

private:
    // Names a learner might give, the awkward ones among them.
    static const std::vector<QString>& jmena()
    {
        // Includes surrounding spaces, a path separator, dot names, a tab, a non-Windows-1250
        // letter, a long name and an empty one.
        static const std::vector<QString> jmena = {QStringLiteral("Pepa"),
                                                   QStringLiteral(" Pepa "),
                                                   QStringLiteral("Žofie Nováková"),
                                                   QStringLiteral("abcdefghijklmnopqrstuvwxyz"),
                                                   QStringLiteral("a/b"),
                                                   QStringLiteral(".."),
                                                   QStringLiteral("Ωmega"),
                                                   QStringLiteral(".skrytý"),
                                                   QStringLiteral("tab\tulátor"),
                                                   QString()};
        return jmena;
    }

    template <typename T> std::vector<T*> viditelne() const
    {
        std::vector<T*> prvky;
        // Only the widgets a user could reach: visible within the dialog and enabled.
        for (T* prvek : m_okno->findChildren<T*>())
            if (prvek->isVisibleTo(m_okno.get()) && prvek->isEnabled())
                prvky.push_back(prvek);
        return prvky;
    }

    // The colours the learner confirmed go to the profile, as the main window does.
    void poZavreni()
    {
        auto* nastaveni = qobject_cast<TFormNastaveni*>(m_okno.get());
        // Only the settings dialog closed with OK saves. Every other dialog and result is dropped.
        if (nastaveni && nastaveni->result() == QDialog::Accepted) {
            const QString profil = profily::cestaProfilu(Jmeno);
            nastaveni->UlozBarvyZDialogu(profil);
            // The colours read back from the profile must equal the ones the dialog held.
            QCOMPARE(profily::nactiBarvy(profil), nastaveni->barvy());
        }
    }

    Tovarna m_tovarna;
    StavUzivatele m_uzivatel;
    std::unique_ptr<QDialog> m_okno;
};

} // namespace

// Registers the factory type so it can be a QTest data column.
Q_DECLARE_METATYPE(SoakDialogu::Tovarna)

class TestSoak : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // Every window starts from the one profile, whatever the last one left.
        QVERIFY(m_slozka.jePlatna());
        // The profile folder is emptied and recreated, so each slot starts with exactly the one
        // profile.
        QDir(profily::Slozka).removeRecursively();
        QDir().mkpath(profily::Slozka);
        QDir().mkpath(QStringLiteral("Testy"));
        profily::vytvorProfil(Jmeno);
        profily::nactiProfil(m_uzivatel, Jmeno);
        // The soak colours are written into that profile, so dialogs that load it start from
        // Barvy.
        profily::zapisBarvy(m_uzivatel.SouborUzivatele(), Barvy);
    }

    void opis_data()
    {
        QTest::addColumn<int>("typ");
        // One data row for each exercise type from 2 to 5.
        for (int typ = 2; typ <= 5; ++typ)
            QTest::addRow("typ %d", typ) << typ;
    }
    void opis()
    {
        QFETCH(int, typ);
        // Each slot adds its own offset to SOAK_SEED (+typ, +10, +20, +30), so the slots draw
        // different sequences from one seed.
        Nahoda nahoda(soak::seminko() + static_cast<quint32>(typ));
        SoakOpisu soak(static_cast<std::uint8_t>(typ), nahoda);
        over(soak);
    }

    void pismena()
    {
        Nahoda nahoda(soak::seminko() + 10);
        SoakPismen soak(nahoda);
        over(soak);
    }

    void tester()
    {
        Nahoda nahoda(soak::seminko() + 20);
        SoakTesteru soak(nahoda, m_uzivatel);
        over(soak);
    }

    void dialogy_data()
    {
        QTest::addColumn<SoakDialogu::Tovarna>("tovarna");
        using U = StavUzivatele;
        QTest::newRow("nastavení") << SoakDialogu::Tovarna([](Interakce& i, U& u) {
            auto d = std::make_unique<TFormNastaveni>(i);
            d->NactiBarvyDoDialogu(u.SouborUzivatele());
            return d;
        });
        QTest::newRow("obtížnost") << SoakDialogu::Tovarna([](Interakce&, U&) {
            auto d = std::make_unique<TFormTestObtiz>();
            d->nastav({100, 20});
            return d;
        });
        QTest::newRow("změna cvičení") << SoakDialogu::Tovarna([](Interakce& i, U&) {
            auto d = std::make_unique<TFormZmenaCviceni>(i);
            d->nastavRozsah(40, 7);
            return d;
        });
        QTest::newRow("změna jména") << SoakDialogu::Tovarna(
            [](Interakce&, U&) { return std::make_unique<TFormZmenaJmena>(); });
        QTest::newRow("výběr uživatele") << SoakDialogu::Tovarna(
            [](Interakce& i, U& u) { return std::make_unique<TFormVyber>(i, u); });
        QTest::newRow("informace o cvičení") << SoakDialogu::Tovarna(
            [](Interakce&, U&) { return std::make_unique<TFormCvicInfo>(); });
        QTest::newRow("o programu")
            << SoakDialogu::Tovarna([](Interakce&, U&) { return std::make_unique<TFormInfo>(); });
        QTest::newRow("klávesnice") << SoakDialogu::Tovarna(
            [](Interakce&, U&) { return std::make_unique<TFormKlavesnice>(); });
        QTest::newRow("vyhodnocení opisu") << SoakDialogu::Tovarna([](Interakce&, U&) {
            VysledekOpisu vysledek;
            vysledek.Parametry = {osnovy::OpakovanyOpisNaRychlost, 120, 60, 5};
            vysledek.Sekundy = 120;
            vysledek.PocetChyb = 3;
            vysledek.Rychlost = -40;
            return std::make_unique<TFormVyhodnocOpis>(vysledek);
        });
        QTest::newRow("výsledek zkoušky") << SoakDialogu::Tovarna([](Interakce& i, U&) {
            return std::make_unique<TFormVysledekZkousky>(
                i, UdajeZkousky{QStringLiteral("Eva"), QStringLiteral("Dopis"),
                                zkouska::vyhodnot(200, 600, 2100, 3), 1797491089, 3600});
        });
        QTest::newRow("vyhodnocení testu") << SoakDialogu::Tovarna(
            [](Interakce&, U&) { return std::make_unique<TFormVyhodnocTest>(); });
    }
    void dialogy()
    {
        QFETCH(SoakDialogu::Tovarna, tovarna);
        // The hash of the row's tag gives each dialog its own stream within the dialog slot.
        Nahoda nahoda(soak::seminko() + 30 +
                      static_cast<quint32>(qHash(QByteArrayView(QTest::currentDataTag()))));
        SoakDialogu soak(nahoda, tovarna);
        over(soak);
    }

private:
    void over(Soak& soak)
    {
        const int pocet = soak::pocetUdalosti();
        QString zprava;
        // On failure the message carries the seed and the event, which is enough to repeat the
        // run.
        QVERIFY2(soak.spust(pocet, zprava), qPrintable(zprava));
        qInfo("%d událostí, %d běhů okna, %d dialogů nad ním, žádné porušení", pocet, soak.behu(),
              soak.dialogu());
    }

    // init verifies it is valid before any folder is touched.
    PracovniSlozka m_slozka;
    // Reloaded in every init. The tester soak keeps a reference to it for its whole run.
    StavUzivatele m_uzivatel;
};

QTEST_MAIN(TestSoak)
#include "tst_soak.moc"
