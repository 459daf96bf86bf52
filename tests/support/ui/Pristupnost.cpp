// SPDX-License-Identifier: GPL-3.0-or-later
#include "Pristupnost.h"

#include <QAccessible>
#include <QWidget>

#include <functional>

namespace pristupnost {
namespace {

// Depth-first, parent before children; an invisible node is skipped with its whole subtree, and a
// null child is ignored.
void projdi(QAccessibleInterface* uzel, const std::function<void(QAccessibleInterface*)>& akce)
{
    if (!uzel || uzel->state().invisible)
        return;
    akce(uzel);
    for (int i = 0; i < uzel->childCount(); ++i)
        projdi(uzel->child(i), akce);
}

// The roles whose empty name counts as missing; labels and every other role are never reported.
bool potrebujeJmeno(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::EditableText:
    case QAccessible::SpinBox:
    case QAccessible::ComboBox:
    case QAccessible::List:
    case QAccessible::ProgressBar:
    case QAccessible::Slider:
        return true;
    default:
        return false;
    }
}

} // namespace

bool maTextovePole(QWidget& okno)
{
    bool nalezeno = false;
    // A node counts if it has the text-field role or offers an editable-text interface, whatever
    // its role.
    projdi(QAccessible::queryAccessibleInterface(&okno), [&](QAccessibleInterface* uzel) {
        if (uzel->role() == QAccessible::EditableText || uzel->editableTextInterface())
            nalezeno = true;
    });
    return nalezeno;
}

QStringList bezJmena(QWidget& okno)
{
    QStringList chybi;
    projdi(QAccessible::queryAccessibleInterface(&okno), [&](QAccessibleInterface* uzel) {
        // The name is trimmed, so a name of only spaces counts as missing. The entry shows the
        // role as its number and the parent's name, which may itself be empty.
        if (potrebujeJmeno(uzel->role()) && uzel->text(QAccessible::Name).trimmed().isEmpty())
            chybi << QStringLiteral("%1 in %2")
                         .arg(int(uzel->role()))
                         .arg(uzel->parent() ? uzel->parent()->text(QAccessible::Name) : QString());
    });
    return chybi;
}

} // namespace pristupnost
