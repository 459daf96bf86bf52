// SPDX-License-Identifier: GPL-3.0-or-later
#include "Cekani.h"
#include "ui/keyboard/KlavesovyPanel.h"
#include "ui/keyboard/UKlavesnice.h"
#include "ui/platform/ModalniVysledek.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QTest>

namespace {

// The resting message. Tests also compare against it to see that a key left no finger message.
const QString TextVKlidu = QStringLiteral(
    "Stisknete-li některou z kláves, zobrazí se zde, kterým prstem máte tuto klávesu stisknout.");
// A pressed panel is this green and a resting one is VKlidu. zelenePanely flags any other colour.
const QColor Zelena(0, 128, 0);
const QColor VKlidu(224, 227, 157);

// Key events as X11 delivers them: the physical key's code, and the Qt key of the layout.
void posli(QWidget* okno, QEvent::Type typ, quint32 scanKod, Qt::Key klavesa = Qt::Key_unknown,
           bool opakovani = false)
{
    // The scan code goes in as the native scan code, with no native virtual key, no modifiers and
    // no text. sendEvent delivers the event synchronously, so the window's state can be checked
    // right after the call.
    QKeyEvent udalost(typ, klavesa, Qt::NoModifier, scanKod, 0, 0, QString(), opakovani);
    QApplication::sendEvent(okno, &udalost);
}

void stiskni(QWidget* okno, quint32 scanKod, Qt::Key klavesa = Qt::Key_unknown,
             bool opakovani = false)
{
    posli(okno, QEvent::KeyPress, scanKod, klavesa, opakovani);
}

void pust(QWidget* okno, quint32 scanKod, Qt::Key klavesa = Qt::Key_unknown, bool opakovani = false)
{
    posli(okno, QEvent::KeyRelease, scanKod, klavesa, opakovani);
}

// Collects lit panels in tag order, which is why expected lists follow tag order (e.g. pnA,
// pnLCtrl, pnPCtrl). A panel in any third colour adds a marked entry so that the comparison fails
// and names it. Every tag from 1 to 58 is assumed to have a panel.
QStringList zelenePanely(const TFormKlavesnice& okno)
{
    QStringList zelene;
    for (int tag = 1; tag <= 58; ++tag) {
        const KlavesovyPanel* p = okno.panelSTagem(tag);
        if (p->barva() == Zelena)
            zelene << p->objectName();
        else if (p->barva() != VKlidu)
            zelene << p->objectName() + QStringLiteral(" has a foreign colour");
    }
    return zelene;
}

} // namespace

class TestUKlavesnice : public QObject {
    Q_OBJECT

private slots:
    void vychoziStav()
    {
        TFormKlavesnice okno;
        QCOMPARE(okno.windowTitle(), QStringLiteral("Klávesnice"));
        // The window has a fixed pixel size, and the Z panel has a fixed pixel place on it.
        QCOMPARE(okno.size(), QSize(602, 287));
        QCOMPARE(okno.StText->text(), TextVKlidu);
        QVERIFY(zelenePanely(okno).isEmpty());
        const KlavesovyPanel* z = okno.findChild<KlavesovyPanel*>(QStringLiteral("pnZ"));
        QCOMPARE(z->geometry(), QRect(268, 120, 38, 38));
        QCOMPARE(z->accessibleName(), QStringLiteral("Z"));
        QCOMPARE(z->accessibleDescription(), QStringLiteral("nestisknutá"));
        QCOMPARE(okno.findChild<QLabel*>(QStringLiteral("lblCapsLock"))->text(),
                 QStringLiteral("Caps\nLock"));
        // Every legend of the Czech keycap is there, e.g. all four of the ě key.
        QStringList legendy;
        for (const QLabel* l :
             okno.findChild<KlavesovyPanel*>(QStringLiteral("pn2"))->findChildren<QLabel*>())
            legendy << l->text();
        legendy.sort();
        QCOMPARE(legendy, (QStringList{"2", "2", "@", "ě"}));
        QVERIFY(!okno.panelSTagem(14)->findChildren<QLabel*>().isEmpty()); // Backspace glyph
    }

    // A key pressed lights its panel and names its finger; released, it goes back to rest.
    void klavesaAPrst_data()
    {
        // Scan codes are X11 key codes of the physical keys; each row gives the panels that light
        // up and the message shown.
        QTest::addColumn<int>("scanKod");
        QTest::addColumn<QStringList>("zelene");
        QTest::addColumn<QString>("zprava");
        QTest::newRow("Z key, top row")
            << 29 << QStringList{"pnZ"} << "Tuto klávesu stiskněte pravým ukazováčkem.";
        QTest::newRow("Y key, bottom row")
            << 52 << QStringList{"pnY"} << "Tuto klávesu stiskněte levým malíčkem.";
        QTest::newRow("ě key") << 11 << QStringList{"pn2"}
                               << "Tuto klávesu stiskněte levým malíčkem.";
        QTest::newRow("dead-key ´ key")
            << 21 << QStringList{"pnRovno"} << "Tuto klávesu stiskněte pravým malíčkem.";
        QTest::newRow("Tab") << 23 << QStringList{"pnTab"}
                             << "Tuto klávesu stiskněte levým malíčkem.";
        QTest::newRow("left Shift")
            << 50 << QStringList{"pnLShift", "pnPShift"}
            << QStringLiteral("Tuto klávesu stiskněte levým, nebo pravým malíčkem. Vždy "
                              "však opačným prstem, než kterým chcete psát velké "
                              "písmeno. (Např.: Chcete-li napsat písmeno A, Shift "
                              "stiskněte pravým malíčkem.)");
        QTest::newRow("right Shift")
            << 62 << QStringList{"pnLShift", "pnPShift"}
            << QStringLiteral("Tuto klávesu stiskněte levým, nebo pravým malíčkem. Vždy "
                              "však opačným prstem, než kterým chcete psát velké "
                              "písmeno. (Např.: Chcete-li napsat písmeno A, Shift "
                              "stiskněte pravým malíčkem.)");
        QTest::newRow("space")
            << 65 << QStringList{"pnMezernik"}
            << QStringLiteral("Mezerník stiskněte levým, nebo pravým palcem, podle toho, jak "
                              "vám to více vyhovuje. (Pravděpodobně budete psát mezerník "
                              "tím palcem, který vám při sepnutí rukou zůstane nahoře.)");
        // Right Ctrl and AltGr light both panels of their pair but name no finger, so the resting
        // text stays.
        QTest::newRow("right Ctrl keeps the text")
            << 105 << QStringList{"pnLCtrl", "pnPCtrl"} << TextVKlidu;
        QTest::newRow("AltGr keeps the text")
            << 108 << QStringList{"pnLAlt", "pnPAlt"} << TextVKlidu;
        // Keys that have no panel light nothing and leave the resting text.
        QTest::newRow("F1 is not drawn") << 67 << QStringList{} << TextVKlidu;
        QTest::newRow("left arrow") << 113 << QStringList{} << TextVKlidu;
        QTest::newRow("keypad 1") << 87 << QStringList{} << TextVKlidu;
    }

    void klavesaAPrst()
    {
        QFETCH(int, scanKod);
        QFETCH(QStringList, zelene);
        QFETCH(QString, zprava);
        TFormKlavesnice okno;
        // No Qt key is given, so the panel has to be found from the scan code alone.
        stiskni(&okno, scanKod);
        QCOMPARE(zelenePanely(okno), zelene);
        QCOMPARE(okno.StText->text(), zprava);
        // The finger reaches a screen reader on the window, which holds the focus.
        QCOMPARE(okno.accessibleDescription(), zprava == TextVKlidu ? QString() : zprava);
        for (const QString& jmeno : zelene)
            QCOMPARE(okno.findChild<KlavesovyPanel*>(jmeno)->accessibleDescription(),
                     QStringLiteral("stisknutá"));
        pust(&okno, scanKod);
        QVERIFY(zelenePanely(okno).isEmpty());
        QCOMPARE(okno.StText->text(), TextVKlidu);
    }

    void ctrlNechavaPredchoziZpravu()
    {
        TFormKlavesnice okno;
        // A's message stays while Ctrl is added. Releasing Ctrl turns off only the Ctrl panels,
        // yet the text goes back to rest although A is still held.
        stiskni(&okno, 38); // A
        stiskni(&okno, 37); // Ctrl
        QCOMPARE(zelenePanely(okno), (QStringList{"pnA", "pnLCtrl", "pnPCtrl"}));
        QCOMPARE(okno.StText->text(), QStringLiteral("Tuto klávesu stiskněte levým malíčkem."));
        pust(&okno, 37);
        QCOMPARE(zelenePanely(okno), QStringList{"pnA"});
        QCOMPARE(okno.StText->text(), TextVKlidu);
    }

    void uvolneniJineKlavesyVraciTextVKlidu()
    {
        TFormKlavesnice okno;
        stiskni(&okno, 38); // A held
        stiskni(&okno, 39); // S
        QCOMPARE(okno.StText->text(), QStringLiteral("Tuto klávesu stiskněte levým prsteníčkem."));
        // Any release resets the message, even with another key still held and lit.
        pust(&okno, 39);
        QCOMPARE(zelenePanely(okno), QStringList{"pnA"});
        QCOMPARE(okno.StText->text(), TextVKlidu);
    }

    void uvolneniBezStisku()
    {
        TFormKlavesnice okno;
        okno.StText->setText(QStringLiteral("něco"));
        // A release with no earlier press lights nothing but still resets whatever text was shown.
        pust(&okno, 38);
        QVERIFY(zelenePanely(okno).isEmpty());
        QCOMPARE(okno.StText->text(), TextVKlidu);
    }

    // X11 repeats a held key as release + press pairs marked as repeats: the key stays lit
    // and its message stays.
    void drzenaKlavesaSeOpakuje()
    {
        TFormKlavesnice okno;
        stiskni(&okno, 40);
        for (int i = 0; i < 3; ++i) {
            // The repeat flag is what keeps the release in each pair from turning the panel off
            // and resetting the message.
            pust(&okno, 40, Qt::Key_unknown, true);
            stiskni(&okno, 40, Qt::Key_unknown, true);
            QCOMPARE(zelenePanely(okno), QStringList{"pnD"});
            QCOMPARE(okno.StText->text(),
                     QStringLiteral("Tuto klávesu stiskněte levým prostředníčkem."));
        }
    }

    void bezScanKoduPodleKlavesyQt()
    {
        TFormKlavesnice okno;
        // With a zero scan code the panel is found from the Qt key instead: Key_Z gives pnZ, and
        // the key commented as ř gives pn5.
        stiskni(&okno, 0, Qt::Key_Z);
        QCOMPARE(zelenePanely(okno), QStringList{"pnZ"});
        pust(&okno, 0, Qt::Key_Z);
        stiskni(&okno, 0, static_cast<Qt::Key>(0x159)); // ř
        QCOMPARE(zelenePanely(okno), QStringList{"pn5"});
    }

    void escapeZavira()
    {
        TFormKlavesnice okno;
        okno.show();
        // Waits until the window is on screen, so that the Escape is handled by a shown dialog.
        QVERIFY(QTest::qWaitForWindowExposed(&okno, cekani::NejdeleMs));
        stiskni(&okno, 9, Qt::Key_Escape);
        QVERIFY(!okno.isVisible());
        QCOMPARE(okno.result(), modalni::Zrusit);
        // Escape was pressed and never released, yet closing leaves no panel lit.
        QVERIFY(zelenePanely(okno).isEmpty());
    }

    void zaviraciTlacitkoJeZrusit()
    {
        TFormKlavesnice okno;
        okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&okno, cekani::NejdeleMs));
        // Closing the window by its close box gives the same Zrusit result as Escape.
        okno.close();
        QCOMPARE(okno.result(), modalni::Zrusit);
    }
};

QTEST_MAIN(TestUKlavesnice)
#include "tst_uklavesnice.moc"
