// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/keyboard/Klavesnice.h"
#include "ui/platform/Dialog.h"

#include <array>
#include <cstdint>

class KlavesovyPanel;
class QLabel;

// The keyboard finger guide: draws the Czech keyboard, lights the key the learner holds
// and says which finger presses it. It takes raw key events (no input method), so dead
// keys light their key like any other. Callers create it for one showing; Escape and the
// close box end it with Cancel.
class TFormKlavesnice : public Dialog {
    Q_OBJECT

public:
    explicit TFormKlavesnice(QWidget* rodic = nullptr);

    // The guide's message, at rest until a key is pressed.
    QLabel* StText;

    KlavesovyPanel* panelSTagem(int tag) const;

    // Key handlers on virtual-key codes; the window's own key events come through here
    // after their physical key has been mapped to the code.
    void FormKeyDown(std::uint16_t kodKlavesy);
    void FormKeyUp(std::uint16_t kodKlavesy);

protected:
    bool event(QEvent* udalost) override;

private:
    // Lights or clears a panel, and with the left Shift, Ctrl or Alt its right partner.
    void rozsvit(KlavesovyPanel* panel, bool stisknuty);

    std::array<KlavesovyPanel*, klavesnice::PocetPanelu> m_panely{};
};
