// SPDX-License-Identifier: GPL-3.0-or-later
#include "Cekani.h"
#include "FalesnaInterakce.h"
#include "ModalniOkna.h"
#include "Vstup.h"
#include "ui/app/UHlavni.h"
#include "ui/platform/Barvy.h"
#include "ui/platform/ModalniVysledek.h"
#include "ui/settings/KlikaciPopisek.h"
#include "ui/settings/UNastaveni.h"

#include <QAction>
#include <QFile>
#include <QFocusEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>

namespace {

// The colours the tests compare against. The profile stores a colour as an integer with red in the
// lowest byte. So Ruzova (255,170,170), the default error background, is saved as 11184895
// (0xAAAAFF), and Limetka is saved as 65280 (0x00FF00).
const QColor Cerna(0, 0, 0), Limetka(0, 255, 0), Cervena(255, 0, 0), Bila(255, 255, 255),
    Ruzova(255, 170, 170);
const QColor Modra(0, 0, 255), Zluta(255, 255, 0);

// The colour of each of the sample's 14 characters.
QList<QColor> barvyZnaku(const TFormNastaveni& dialog)
{
    QList<QColor> barvy;
    QTextCursor kurzor(dialog.RichEdit->document());
    // QTextCursor::charFormat gives the format of the character before the cursor. Positions 1 to
    // 14 therefore read characters 0 to 13 of the sample.
    for (int i = 1; i <= 14; ++i) {
        kurzor.setPosition(i);
        barvy << kurzor.charFormat().foreground().color();
    }
    return barvy;
}

QList<QColor> ocekavaneZnaky(QColor chybne, QColor spravne, QColor pismo)
{
    // The sample's layout from its start: 2 characters in the error colour, then 3 in the correct
    // colour, then 9 in the plain text colour. That adds up to the 14 that barvyZnaku reads, and
    // the argument order follows the sample, not the profile keys.
    return QList<QColor>(2, chybne) + QList<QColor>(3, spravne) + QList<QColor>(9, pismo);
}

QColor pozadiUkazky(const TFormNastaveni& dialog)
{
    // The sample's background is read from the palette's Base role, not from a character format. A
    // row that changes the background therefore shows up only here.
    return dialog.RichEdit->palette().color(QPalette::Base);
}

void posli(QObject* cil, QEvent::Type typ)
{
    // Delivers a bare event synchronously to one widget. Enter and Leave can then be tested
    // without moving a real pointer.
    QEvent udalost(typ);
    QApplication::sendEvent(cil, &udalost);
}

void posliFokus(QObject* cil, QEvent::Type typ, Qt::FocusReason duvod = Qt::TabFocusReason)
{
    // The focus reason matters to the dialog: a FocusOut with ActiveWindowFocusReason keeps the
    // error background, while the default Tab reason clears it.
    QFocusEvent udalost(typ, duvod);
    QApplication::sendEvent(cil, &udalost);
}

QByteArray obsah(const QString& cesta)
{
    QFile f(cesta);
    // A file that cannot be opened reads as an empty array, so a missing profile compares as empty
    // rather than failing here.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void zapis(const QString& cesta, const QByteArray& text)
{
    // The file is opened without text mode, so the CRLF line endings in the profiles reach the
    // disk byte for byte.
    QFile f(cesta);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(text);
}

// A profile with only a [Uzivatel] section. Saving colours appends a [Barvy] section after these
// lines and leaves them unchanged.
const QByteArray ProfilBezBarev = "[Uzivatel]\r\nJmeno=Jana\r\nCislo cviceni=3\r\n";

} // namespace

// Each slot builds its own dialog over a FalesnaInterakce. That object answers colour pickers from
// its `barvy` list, and once the list runs out the picker counts as cancelled. It also counts
// calls by kind.
class TestUNastaveni : public QObject {
    Q_OBJECT

private slots:
    // Every scripted window has opened.
    void cleanup() { QCOMPARE(modalniOkna::neotevrenych(), 0); }

    void profilBezBarevDavaStandardniBarvy()
    {
        QTemporaryDir slozka;
        const QString profil = slozka.filePath("Jana.uzi");
        zapis(profil, ProfilBezBarev);
        FalesnaInterakce interakce;
        TFormNastaveni dialog(interakce);
        dialog.NactiBarvyDoDialogu(profil);
        // With no [Barvy] section the dialog holds the same values as a default-constructed
        // SadaBarev.
        QCOMPARE(dialog.barvy(), SadaBarev{});
        dialog.show();
        QCOMPARE(barvyZnaku(dialog), ocekavaneZnaky(Cervena, Limetka, Cerna));
        QCOMPARE(pozadiUkazky(dialog), Bila);

        // Saving writes all five keys in a fixed order, each as an integer with red in the low
        // byte. For example, black is 0, green is 65280, red is 255 and white is 16777215.
        dialog.UlozBarvyZDialogu(profil);
        QCOMPARE(obsah(profil), ProfilBezBarev +
                                    "[Barvy]\r\nNormalni pismo=0\r\nSpravne znaky=65280\r\n"
                                    "Chybne pismo=255\r\nPozadi=16777215\r\n"
                                    "Pozadi pri chybe=11184895\r\n");
    }

    void barvyZProfiluVUkazce()
    {
        QTemporaryDir slozka;
        const QString profil = slozka.filePath("Jana.uzi");
        // 16711680 is 0xFF0000, which reads as blue (high byte), and 65535 is 0x00FFFF, red plus
        // green, which shows as yellow. Pozadi=0 gives black.
        zapis(profil, ProfilBezBarev +
                          "[Barvy]\r\nNormalni pismo=16711680\r\nSpravne znaky=65535\r\n"
                          "Chybne pismo=x\r\nPozadi=0\r\n");
        FalesnaInterakce interakce;
        TFormNastaveni dialog(interakce);
        dialog.NactiBarvyDoDialogu(profil);
        dialog.show();
        // "Chybne pismo" is no number and "Pozadi pri chybe" is missing: both read as defaults.
        QCOMPARE(barvyZnaku(dialog), ocekavaneZnaky(Cervena, Zluta, Modra));
        QCOMPARE(pozadiUkazky(dialog), Cerna);
        // The error background is not visible in the sample until row 5 is hovered, so its default
        // value is checked in the set itself.
        QCOMPARE(dialog.barvy().BarvaPozadiPriChybe, 11184895u);
        // The swatch spells out its components so a screen reader can tell the colour. Here the
        // plain text colour 16711680 reads as blue 255.
        QCOMPARE(dialog.lblBarvaPisma->accessibleDescription(),
                 QStringLiteral("červená 0, zelená 0, modrá 255"));
    }

    // Each row picks its colour and shows it where the sample uses it.
    void radek_data()
    {
        // Rows are numbered 1 to 5 in button order. Each row lists which of the sample's three
        // colour groups, or its background, turns blue. Row 5 leaves everything unchanged, because
        // its colour shows only on hover or focus.
        QTest::addColumn<int>("radek");
        QTest::addColumn<QList<QColor>>("znaky");
        QTest::addColumn<QColor>("pozadi");
        QTest::newRow("letters not yet typed")
            << 1 << ocekavaneZnaky(Cervena, Limetka, Modra) << Bila;
        QTest::newRow("typed correctly") << 2 << ocekavaneZnaky(Cervena, Modra, Cerna) << Bila;
        QTest::newRow("typed after an error") << 3 << ocekavaneZnaky(Modra, Limetka, Cerna) << Bila;
        QTest::newRow("background") << 4 << ocekavaneZnaky(Cervena, Limetka, Cerna) << Modra;
        QTest::newRow("error background waits for the pointer")
            << 5 << ocekavaneZnaky(Cervena, Limetka, Cerna) << Bila;
    }

    void radek()
    {
        QFETCH(int, radek);
        QFETCH(QList<QColor>, znaky);
        QFETCH(QColor, pozadi);
        FalesnaInterakce interakce;
        TFormNastaveni dialog(interakce);
        dialog.show();
        const QList<KlikaciPopisek*> vzorky = {dialog.lblBarvaPisma, dialog.lblBarvaSpravnychZnaku,
                                               dialog.lblBarvaSpatnychZnaku, dialog.lblBarvaPozadi,
                                               dialog.lblBarvaPozPriChybe};
        const QList<KlikaciPopisek*> popisky = {
            dialog.lblBarvaPismaPopisek, dialog.lblBarvaSpravnychZnakuPopisek,
            dialog.lblBarvaSpatnychZnakuPopisek, dialog.lblBarvaPozadiPopisek,
            dialog.lblBarvaPozPriChybePopisek};
        const QList<QPushButton*> tlacitka = {dialog.Button1, dialog.Button2, dialog.Button3,
                                              dialog.Button4, dialog.Button5};
        // Snapshot of the colours before any pick, so the expected set differs from it in exactly
        // one field.
        const SadaBarev pred = dialog.barvy();

        // The button, the caption and the swatch all pick the colour; the picker may be
        // cancelled, which changes nothing.
        interakce.barvy = {Modra};
        // The rows are 1-based, the lists 0-based.
        tlacitka[radek - 1]->click();
        QCOMPARE(barvyZnaku(dialog), znaky);
        QCOMPARE(pozadiUkazky(dialog), pozadi);
        QTest::mouseClick(vzorky[radek - 1], Qt::LeftButton);
        QTest::mouseClick(popisky[radek - 1], Qt::LeftButton);
        // The button, the swatch and the caption each opened the picker once.
        QCOMPARE(interakce.pocet(FalesnaInterakce::Druh::Barva), 3);
        QCOMPARE(barvyZnaku(dialog), znaky);
        QCOMPARE(pozadiUkazky(dialog), pozadi);

        SadaBarev po = pred;
        // These pointers are in row order, so index radek − 1 picks the one field the row changes.
        std::uint32_t* zmenena[] = {&po.BarvaPisma, &po.BarvaSpravnych, &po.BarvaChybnych,
                                    &po.BarvaPozadi, &po.BarvaPozadiPriChybe};
        *zmenena[radek - 1] = barvaDoProfilu(Modra);
        QCOMPARE(dialog.barvy(), po);
    }

    // Five "Nastavte" buttons and five swatches without text: each is named after its row.
    void jmenaProCtecku()
    {
        FalesnaInterakce interakce;
        TFormNastaveni dialog(interakce);
        const QList<QPushButton*> tlacitka = {dialog.Button1, dialog.Button2, dialog.Button3,
                                              dialog.Button4, dialog.Button5};
        const QList<KlikaciPopisek*> vzorky = {dialog.lblBarvaPisma, dialog.lblBarvaSpravnychZnaku,
                                               dialog.lblBarvaSpatnychZnaku, dialog.lblBarvaPozadi,
                                               dialog.lblBarvaPozPriChybe};
        // The suffixes are in row order. A button and its swatch share a suffix, and only the
        // prefix differs.
        const QStringList ceho = {"písma", "správně opsaných písmen", "chybně opsaných písmen",
                                  "pozadí", "pozadí při chybě"};
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(tlacitka[i]->text(), QStringLiteral("Nastavte"));
            QCOMPARE(tlacitka[i]->accessibleName(), QStringLiteral("Nastavit barvu ") + ceho[i]);
            QCOMPARE(vzorky[i]->accessibleName(), QStringLiteral("Barva ") + ceho[i]);
        }
        QCOMPARE(dialog.lblBarvaSpravnychZnakuPopisek->text(), QStringLiteral("Správně opsaná písmena:"));
        QCOMPARE(dialog.BitBtnCancel->text(), QStringLiteral("Zrušit"));
    }

    void vyberBarvyZacinaPosledniPotvrzenou()
    {
        FalesnaInterakce interakce;
        TFormNastaveni dialog(interakce);
        interakce.barvy = {Modra, Zluta};
        // The first picker opens on black. After that, each one opens on the last colour that was
        // confirmed.
        dialog.lblBarvaPozadiClick();         // opens on black, takes blue
        dialog.lblBarvaPismaClick();          // opens on blue, takes yellow
        dialog.lblBarvaSpravnychZnakuClick(); // opens on yellow, cancelled
        dialog.lblBarvaPozPriChybeClick();    // still yellow: only a confirmed colour counts
        QCOMPARE(interakce.vychoziBarvy, (QList<QColor>{Cerna, Modra, Zluta, Zluta}));
        // A fresh dialog starts on black again.
        TFormNastaveni dalsi(interakce);
        dalsi.lblBarvaPismaClick();
        QCOMPARE(interakce.vychoziBarvy.last(), Cerna);
    }

    void pozadiPriChybeJenNaRadku5()
    {
        FalesnaInterakce interakce;
        TFormNastaveni dialog(interakce);
        dialog.show();
        // Both the caption and the swatch of row 5 make the sample preview the error background.
        for (QWidget* cast : {static_cast<QWidget*>(dialog.lblBarvaPozPriChybePopisek),
                              static_cast<QWidget*>(dialog.lblBarvaPozPriChybe)}) {
            posli(cast, QEvent::Enter);
            QCOMPARE(pozadiUkazky(dialog), Ruzova);
            // While previewing, the sample's accessible description names what it shows.
            QCOMPARE(dialog.RichEdit->accessibleDescription(), QStringLiteral("Pozadí při chybě"));
            posli(cast, QEvent::Leave);
            QCOMPARE(pozadiUkazky(dialog), Bila);
        }
        // Keyboard focus on row 5's button previews the error background just as the pointer does.
        posliFokus(dialog.Button5, QEvent::FocusIn);
        QCOMPARE(pozadiUkazky(dialog), Ruzova);
        // The pointer passing over the row leaves the focus there.
        posli(dialog.lblBarvaPozPriChybe, QEvent::Enter);
        posli(dialog.lblBarvaPozPriChybe, QEvent::Leave);
        QCOMPARE(pozadiUkazky(dialog), Ruzova);
        // Another window taking the focus (the colour picker) is not the focus leaving the row.
        posliFokus(dialog.Button5, QEvent::FocusOut, Qt::ActiveWindowFocusReason);
        QCOMPARE(pozadiUkazky(dialog), Ruzova);
        // A plain focus-out, with Tab as the reason, ends the preview.
        posliFokus(dialog.Button5, QEvent::FocusOut);
        QCOMPARE(pozadiUkazky(dialog), Bila);
    }

    void novePozadiPriChybeAzPriDalsimVstupu()
    {
        FalesnaInterakce interakce;
        TFormNastaveni dialog(interakce);
        dialog.show();
        // The preview is already showing when the colour is picked.
        posli(dialog.lblBarvaPozPriChybePopisek, QEvent::Enter);
        interakce.barvy = {Zluta};
        dialog.lblBarvaPozPriChybeClick();
        // A colour confirmed during a hover does not change the preview that is already showing.
        // It appears at the next Enter.
        QCOMPARE(pozadiUkazky(dialog), Ruzova);
        posli(dialog.lblBarvaPozPriChybePopisek, QEvent::Leave);
        QCOMPARE(pozadiUkazky(dialog), Bila);
        posli(dialog.lblBarvaPozPriChybe, QEvent::Enter);
        QCOMPARE(pozadiUkazky(dialog), Zluta);
    }

    void standardniBarvy()
    {
        FalesnaInterakce interakce;
        TFormNastaveni dialog(interakce);
        dialog.show();
        // Five answers, one for each of the five clicks below, in order.
        interakce.barvy = {Modra, Modra, Modra, Modra, Modra};
        dialog.lblBarvaPismaClick();
        dialog.lblBarvaSpravnychZnakuClick();
        dialog.lblBarvaSpatnychZnakuClick();
        dialog.lblBarvaPozadiClick();
        dialog.lblBarvaPozPriChybeClick();
        QCOMPARE(barvyZnaku(dialog), ocekavaneZnaky(Modra, Modra, Modra));
        // The standard-colours button resets the whole set to the defaults and repaints the sample
        // at once.
        dialog.BtnStandBarvy->click();
        QCOMPARE(dialog.barvy(), SadaBarev{});
        QCOMPARE(barvyZnaku(dialog), ocekavaneZnaky(Cervena, Limetka, Cerna));
        QCOMPARE(pozadiUkazky(dialog), Bila);
    }

    // The whole command of the main window: the profile is written on OK only.
    void prikazHlavnihoOkna_data()
    {
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QByteArray>("profilPo");
        // On Cancel the file keeps its single [Barvy] key, although the dialog had already
        // switched to the standard colours.
        QTest::newRow("standard colours, Cancel")
            << false << ProfilBezBarev + "[Barvy]\r\nNormalni pismo=16711680\r\n";
        // On OK the [Barvy] section is rewritten with all five keys, and the old key's value is
        // replaced.
        QTest::newRow("standard colours, OK")
            << true
            << ProfilBezBarev +
                   "[Barvy]\r\nNormalni pismo=0\r\nSpravne znaky=65280\r\n"
                   "Chybne pismo=255\r\nPozadi=16777215\r\nPozadi pri chybe=11184895\r\n";
    }

    void prikazHlavnihoOkna()
    {
        QFETCH(bool, ok);
        QFETCH(QByteArray, profilPo);
        QTemporaryDir slozka;
        const QString profil = slozka.filePath("Jana.uzi");
        zapis(profil, ProfilBezBarev + "[Barvy]\r\nNormalni pismo=16711680\r\n");
        FalesnaInterakce interakce;
        TFormHlavni hlavni(interakce);
        hlavni.uzivatel().nastavSoubor(profil);
        bool videlModre = false;
        // Registers a handler that runs when the modal settings dialog opens. The cleanup slot
        // checks that it did open.
        modalniOkna::priOknu<TFormNastaveni>([&](TFormNastaveni& dialog) {
            // 16711680 is the blue from the profile, so this confirms the dialog loaded the
            // profile before it was reset.
            videlModre = dialog.barvy().BarvaPisma == 16711680;
            dialog.BtnStandBarvy->click();
            (ok ? dialog.BitBtnOK : dialog.BitBtnCancel)->click();
        });
        // The command runs the modal dialog and returns only after the handler has closed it.
        hlavni.Nastaven1->trigger();
        QVERIFY(videlModre);
        QCOMPARE(obsah(profil), profilPo);
        // A successful save shows no message.
        QVERIFY(interakce.zpravy().isEmpty());
    }

    void neuspesnyZapisHlasiChybu()
    {
        QTemporaryDir slozka;
        const QString profil = slozka.filePath("Jana.uzi");
        zapis(profil, ProfilBezBarev);
        // A read-only profile makes the save on OK fail.
        QFile::setPermissions(profil, QFileDevice::ReadOwner | QFileDevice::ReadUser);
        FalesnaInterakce interakce;
        TFormHlavni hlavni(interakce);
        hlavni.uzivatel().nastavSoubor(profil);
        modalniOkna::priOknu<TFormNastaveni>(
            [](TFormNastaveni& dialog) { dialog.BitBtnOK->click(); });
        hlavni.Nastaven1->trigger();
        // The main window reports exactly one error, with some text, and the file stays as it was.
        QCOMPARE(interakce.pocet(FalesnaInterakce::Druh::Chyba), 1);
        QVERIFY(!interakce.texty(FalesnaInterakce::Druh::Chyba).constFirst().isEmpty());
        QCOMPARE(obsah(profil), ProfilBezBarev);
    }

    void escapeJeZrusit()
    {
        FalesnaInterakce interakce;
        TFormNastaveni dialog(interakce);
        dialog.show();
        // Waiting for exposure lets the key reach the shown window.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog, cekani::NejdeleMs));
        QTest::keyClick(&dialog, Qt::Key_Escape);
        // Escape ends the dialog with the same result as the Cancel button.
        QCOMPARE(dialog.result(), modalni::Zrusit);
    }
};

QTEST_MAIN(TestUNastaveni)
#include "tst_unastaveni.moc"
