// SPDX-License-Identifier: GPL-3.0-or-later
#include "Cekani.h"
#include "ModalniOkna.h"
#include "Vstup.h"

#include "ui/course/UCvicInfo.h"
#include "ui/keyboard/UKlavesnice.h"
#include "ui/platform/ModalniVysledek.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

// The page as the lesson runner shows it: modal, with `akce` done once it is up.
int spust(const QByteArray& text, std::function<void(TFormCvicInfo&)> akce)
{
    // The page is built and given its text here, but the scripted action is registered before
    // exec(), because exec() blocks until the page closes. The action is copied into the lambda,
    // and it runs while the page is open.
    TFormCvicInfo stranka;
    stranka.nastavText(text);
    modalniOkna::priOknu<TFormCvicInfo>([akce](TFormCvicInfo& s) {
        // The script waits until the page is active, so that the focus changes and key clicks from
        // akce reach this page and not some other window.
        QVERIFY(QTest::qWaitForWindowActive(&s, cekani::NejdeleMs));
        akce(s);
    });
    // The dialog's result code is returned, and the tests compare it with modalni::OK (continue)
    // or modalni::Zrusit (end).
    return stranka.exec();
}

} // namespace

// Checks the information page of one exercise: how its text appears in the memo, its fixed size,
// title and tooltips, and its tab order. It also checks which key, button or close ends the page,
// and with which result.
class TestCvicInfo : public QObject {
    Q_OBJECT

private slots:
    // Every scripted window has opened.
    void cleanup() { QCOMPARE(modalniOkna::neotevrenych(), 0); }

    void stranka()
    {
        TFormCvicInfo stranka;
        // Each CRLF pair in the bytes becomes a single newline in the memo, so the empty middle
        // line survives as "\n\n".
        stranka.nastavText("Prvn\xED \xF8\xE1\x64\x65k\r\n\r\nT\xF8\x65t\xED");
        QCOMPARE(stranka.MemoInfo->toPlainText(), QStringLiteral("První řádek\n\nTřetí"));
        QVERIFY(stranka.MemoInfo->isReadOnly());
        QCOMPARE(stranka.size(), QSize(632, 453));
        QCOMPARE(stranka.windowTitle(), QStringLiteral("Ťukal - Cvičení"));
        QCOMPARE(stranka.BitBtnCviceniSplneno->toolTip(),
                 QStringLiteral("Uzná toto cvičení za zvládnuté"));
        QCOMPARE(stranka.BitBtnNepokracovat->toolTip(),
                 QStringLiteral("Cvičení neuzná a nebudete pokračovat dál"));

        stranka.show();
        QVERIFY(QTest::qWaitForWindowActive(&stranka, cekani::NejdeleMs));
        // Focus starts in the practice box when the page shows. Each Tab must then move it to the
        // next widget in this list, ending at the read-only information memo.
        const QList<QWidget*> poradi = {stranka.MemoZkusebni, stranka.BitBtnCviceniSplneno,
                                        stranka.BitBtnNepokracovat, stranka.BitBtnZobrazKlaves,
                                        stranka.MemoInfo};
        for (QWidget* prvek : poradi) {
            QCOMPARE(QApplication::focusWidget(), prvek);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
    }

    // P and U are the button mnemonics, so they are sent with Alt. Esc and Enter are sent after
    // vysledek has moved focus to the continue button, so they act on the page and not on the
    // practice box.
    void vysledek_data()
    {
        QTest::addColumn<int>("klavesa");
        QTest::addColumn<bool>("veZkusebnimPoli");
        QTest::addColumn<int>("vysledek");
        QTest::newRow("Alt+P continues") << int(Qt::Key_P) << false << modalni::OK;
        QTest::newRow("Alt+U ends") << int(Qt::Key_U) << false << modalni::Zrusit;
        QTest::newRow("Esc outside the practice box ends")
            << int(Qt::Key_Escape) << false << modalni::Zrusit;
        QTest::newRow("Enter on the default button continues")
            << int(Qt::Key_Return) << false << modalni::OK;
    }

    void vysledek()
    {
        QFETCH(int, klavesa);
        QFETCH(int, vysledek);
        // Focus is moved off the practice box first, because Enter and Esc typed there are
        // ordinary input (see zkusebniPoleNicNerozhoduje).
        const int vysledekStranky = spust("Text", [klavesa](TFormCvicInfo& s) {
            s.BitBtnCviceniSplneno->setFocus();
            const Qt::KeyboardModifiers alt =
                klavesa == Qt::Key_P || klavesa == Qt::Key_U ? Qt::AltModifier : Qt::NoModifier;
            QTest::keyClick(&s, static_cast<Qt::Key>(klavesa), alt);
        });
        QCOMPARE(vysledekStranky, vysledek);
    }

    void zkusebniPoleNicNerozhoduje()
    {
        // Enter makes a new line there and Esc does not end the page; what is typed is lost.
        const int vysledek = spust({}, [](TFormCvicInfo& s) {
            // With an empty text the focus still begins in the practice box, and nothing typed
            // there reaches the information memo.
            QCOMPARE(QApplication::focusWidget(), s.MemoZkusebni);
            vstup::pis(s.MemoZkusebni, QStringLiteral("žluť"));
            QTest::keyClick(s.MemoZkusebni, Qt::Key_Return);
            vstup::slozeny(s.MemoZkusebni, QStringLiteral("ď"));
            QTest::keyClick(s.MemoZkusebni, Qt::Key_Escape);
            QVERIFY(s.isVisible());
            QCOMPARE(s.MemoZkusebni->toPlainText(), QStringLiteral("žluť\nď"));
            QVERIFY(s.MemoInfo->toPlainText().isEmpty());
            // In this state only a button ends the page, and continuing gives OK.
            s.BitBtnCviceniSplneno->click();
        });
        QCOMPARE(vysledek, modalni::OK);
    }

    void zavreniOknaKonci()
    {
        // Closing the window by its frame counts as ending the page, just like the end button.
        QCOMPARE(spust("x", [](TFormCvicInfo& s) { s.close(); }), modalni::Zrusit);
    }

    void klavesniceSeOtevreNadStrankou()
    {
        const int vysledek = spust("Text", [](TFormCvicInfo& s) {
            QCOMPARE(s.BitBtnZobrazKlaves->shortcut(), QKeySequence(Qt::ALT | Qt::Key_K));
            // The keyboard is opened twice, so the button must work again after the first keyboard
            // window has closed. Each time the keyboard window is a child of the page, and Esc
            // closes only the keyboard window, not the page.
            for (int i = 0; i < 2; ++i) {
                bool otevrena = false;
                modalniOkna::priOknu<TFormKlavesnice>([&s, &otevrena](TFormKlavesnice& okno) {
                    otevrena = true;
                    QCOMPARE(okno.parentWidget(), &s);
                    QTest::keyClick(&okno, Qt::Key_Escape);
                });
                s.BitBtnZobrazKlaves->click();
                QVERIFY(otevrena);
                QVERIFY(s.isVisible());
                QCOMPARE(s.MemoInfo->toPlainText(), QStringLiteral("Text"));
            }
            s.BitBtnNepokracovat->click();
        });
        QCOMPARE(vysledek, modalni::Zrusit);
    }
};

QTEST_MAIN(TestCvicInfo)
#include "tst_ucvicinfo.moc"
