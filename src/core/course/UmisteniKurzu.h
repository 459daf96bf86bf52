// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// Where the course comes from. A course a teacher put into the working folder wins; the
// learner's own folder normally holds none and runs the course installed with the program.
namespace osnovy {

// The folders a course may be installed in: the "share" folder beside the program's own
// "bin" folder (so a program installed anywhere, or a staged install, finds its own course
// first), then the XDG data folders.
QStringList slozkyInstalovanehoKurzu();

// `nazev` of the working folder when it is a file there, else the first "tukal/<nazev>"
// in `slozkyDat` that is a file; empty when there is none. The exam's texts are found
// the same way as the course.
QString najdiDatovySoubor(const QString& nazev, const QStringList& slozkyDat);
// najdiDatovySoubor() of "Osnovy.dat".
QString najdiKurz(const QStringList& slozkyDat);

// najdiKurz() over slozkyInstalovanehoKurzu(), looked up anew at every read, so a course
// put into the working folder while the program runs is used from the next exercise on.
QString cestaKurzu();

} // namespace osnovy
