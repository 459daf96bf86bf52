// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/keyboard/Klavesnice.h"

#include <QStringView>

#include <bitset>
#include <cstdint>

// Whether the learner has pressed a dead key (´ ˇ °) that still waits for its letter,
// told by the key that carries it.
//
// Where an input method composes (the usual case), neither the dead key's press nor the
// letter's reaches the window: only their releases do, and the composed letter comes
// as a commit. A release whose press never came is therefore the dead key's, and its
// key says which: ´ and ˇ share one key, and Shift may be let go before the key, so the
// key is all that is certain. Where nothing composes, the press comes as a
// Qt::Key_Dead_* key; some input methods show the waiting mark as preedit text.
//
// A quick typist may let the dead key go only after the letter: the composition then
// arrives first, and the release that follows belongs to it.
namespace klavesnice {

class PostupMrtveKlavesy {
public:
    // Key events that reached the window: their Qt::Key and X11/Wayland key code.
    void stisk(int klavesaQt, std::uint32_t scanKod);
    void uvolneni(int klavesaQt, std::uint32_t scanKod);
    // The preedit text of an input-method event; a lone dead-key mark waits.
    void predpis(QStringView text);
    // A character typed or committed (a Windows-1250 byte, or anything else for one
    // the code page lacks); it ends any wait.
    void znak(int znak);

    // The key of the dead key that waits, or none.
    const Panel* cekajici() const { return m_cekajici; }

private:
    const Panel* m_cekajici = nullptr;
    const Panel* m_uvolneniPoZnaku = nullptr; // composed before its release came
    std::bitset<256> m_stisknute;             // key codes whose press came as a key
};

} // namespace klavesnice
