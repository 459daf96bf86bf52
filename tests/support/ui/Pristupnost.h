// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

class QWidget;

// What a screen reader finds in a window, read through Qt's accessibility interfaces.
namespace pristupnost {

// Whether any visible part of the window offers a text field to read or type into.
bool maTextovePole(QWidget& okno);

// The visible buttons, fields, lists, progress bars and check boxes that have no name:
// each as its role and the text of its nearest named neighbour in the widget tree.
QStringList bezJmena(QWidget& okno);

} // namespace pristupnost
