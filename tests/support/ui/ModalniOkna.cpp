// SPDX-License-Identifier: GPL-3.0-or-later
#include "ModalniOkna.h"

#include "Cekani.h"

#include <QDeadlineTimer>
#include <QDialog>
#include <QHash>
#include <QTest>
#include <QTimer>

namespace modalniOkna {
namespace {

// The running test function and its data row.
QByteArray tentoTest()
{
    // The key joins the test function with its data row, so each row such as
    // "enterStiskneVyuku/Enter" keeps its own count of awaited windows and a wait set up in one
    // row is dropped in the next.
    return QByteArray(QTest::currentTestFunction()) + '/' + QTest::currentDataTag();
}

// Counts of required windows not yet opened, keyed by tentoTest(). The local static is built on
// first use, and value() on a missing key gives 0.
QHash<QByteArray, int>& cekajici()
{
    static QHash<QByteArray, int> pocty;
    return pocty;
}

// Closes every modal window, innermost first, so that every exec() returns.
void zavriModalniOkna()
{
    // Each pass rejects the active modal dialog and, if it is still visible, hides it too. The
    // loop stops at the first active modal widget that is not a QDialog (or at none). The bound of
    // 32 keeps a window that stays modal from looping forever.
    for (int i = 0; i < 32; ++i) {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        dialog->reject();
        if (dialog->isVisible())
            dialog->hide();
    }
}

// State of one wait, shared through a shared_ptr by every timer callback in the chain. `predchozi`
// is the modal window that was active when the wait began; it is skipped so that a dialog already
// open is not mistaken for the next one. `konec` is the deadline.
struct Cekani {
    std::function<bool(QWidget*)> akce;
    bool povinne;
    QByteArray test;
    QPointer<QWidget> predchozi;
    QDeadlineTimer konec;
};

void dalsiPokus(std::shared_ptr<Cekani> c);

void pokus(const std::shared_ptr<Cekani>& c)
{
    if (tentoTest() != c->test) {
        if (c->povinne)
            --cekajici()[c->test];
        return; // the test has ended; its window is no longer awaited
    }
    QWidget* okno = QApplication::activeModalWidget();
    // A window of the wrong type makes akce return false, so polling goes on until the deadline.
    if (okno && okno != c->predchozi) {
        if (c->akce(okno)) {
            if (c->povinne)
                --cekajici()[c->test];
            // A failed check inside akce returns early and leaves the window open; closing it lets
            // the test's exec() return.
            if (QTest::currentTestFailed() && okno->isVisible())
                zavriModalniOkna();
            return;
        }
    }
    if (c->konec.hasExpired()) {
        if (c->povinne) {
            --cekajici()[c->test];
            QTest::qFail("A scripted modal window did not open in time", __FILE__, __LINE__);
            zavriModalniOkna();
        }
        return;
    }
    dalsiPokus(c);
}

void dalsiPokus(std::shared_ptr<Cekani> c)
{
    // A zero-delay timer also fires inside the nested event loop of a dialog's exec(), so each try
    // runs while the test is blocked in that exec().
    QTimer::singleShot(0, [c = std::move(c)] { pokus(c); });
}

} // namespace

namespace detail {

void cekej(std::function<bool(QWidget*)> akce, bool povinne)
{
    auto c = std::make_shared<Cekani>(Cekani{std::move(akce), povinne, tentoTest(),
                                             QApplication::activeModalWidget(),
                                             QDeadlineTimer(cekani::NejdeleMs)});
    if (povinne)
        ++cekajici()[c->test];
    dalsiPokus(std::move(c));
}

} // namespace detail

int neotevrenych()
{
    return cekajici().value(tentoTest());
}

} // namespace modalniOkna
