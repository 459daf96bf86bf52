// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/platform/KlavesovyVstup.h"

#include "core/platform/Cp1250.h"

#include <QInputMethodEvent>
#include <QKeyEvent>

namespace klavesy {
namespace {

std::vector<int> znakyTextu(const QString& text)
{
    std::vector<int> znaky;
    for (char32_t z : text.toUcs4()) {
        if (z == 0x7F) // Delete types nothing
            continue;
        const int b = cp1250::bajt(z);
        znaky.push_back(b >= 0 ? b : NeznamyZnak);
    }
    return znaky;
}

} // namespace

std::vector<int> znakyZKlavesy(const QKeyEvent& udalost)
{
    // An Alt chord (AltGr is reported differently) selects a menu, it types nothing.
    const auto modifikatory = udalost.modifiers();
    if (modifikatory.testFlag(Qt::AltModifier) && !modifikatory.testFlag(Qt::ControlModifier))
        return {};
    return znakyTextu(udalost.text());
}

std::vector<int> znakyZVstupu(const QInputMethodEvent& udalost)
{
    return znakyTextu(udalost.commitString());
}

} // namespace klavesy
