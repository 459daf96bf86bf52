// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPixmap>
#include <QString>

// One of the program's own pictures (src/ui/app/obrazky), by its name without ".png".
//
// Read as the PNG it is: left to guess, Qt's image reader asks every image format plugin
// about the file first, which loads them all (the SVG module with them) before the first
// window shows.
QPixmap obrazekAplikace(const QString& jmeno);
