// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QPointer>
#include <QWidget>

#include <functional>

// Driving nested modal windows: a test asks for the next modal window of a type before
// the command that opens it, and acts on it from a zero-delay timer once it is up.
//
// Every wait is bounded. It ends with the test that asked for it, so a window of a later
// test is never touched. A required window that has not opened after cekani::NejdeleMs
// fails the test; so does a failed check inside the action. Either way every modal window
// is then closed, so the exec() the test is blocked in returns and the test ends with its
// failure instead of hanging.
namespace modalniOkna {

namespace detail {

// `akce` answers whether the widget was the window it waited for (and acted on it).
void cekej(std::function<bool(QWidget*)> akce, bool povinne);

template <typename Okno> std::function<bool(QWidget*)> naOkno(std::function<void(Okno&)> akce)
{
    return [akce = std::move(akce)](QWidget* w) {
        auto* okno = qobject_cast<Okno*>(w);
        if (!okno)
            return false;
        akce(*okno);
        return true;
    };
}

} // namespace detail

// Runs `akce` on the next modal window of type Okno that opens, whatever opens between.
template <typename Okno> void priOknu(std::function<void(Okno&)> akce)
{
    detail::cekej(detail::naOkno<Okno>(std::move(akce)), true);
}

// The same for a window that may not open at all in this test (no failure then).
template <typename Okno> void kdyzSeOtevre(std::function<void(Okno&)> akce)
{
    detail::cekej(detail::naOkno<Okno>(std::move(akce)), false);
}

// How many required windows of the running test have not opened yet; a test's cleanup()
// checks it is 0.
int neotevrenych();

} // namespace modalniOkna
