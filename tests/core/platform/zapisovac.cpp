// SPDX-License-Identifier: GPL-3.0-or-later
// Writes two contents over one file, by turns, until it is killed: the other half of
// tst_preruseni. The contents are what that test expects to find, one or the other.
#include "core/platform/Soubory.h"

#include <QByteArray>
#include <QString>

#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc != 2)
        return 2;
    const QString cesta = QString::fromLocal8Bit(argv[1]);
    const QByteArray obsahy[] = {QByteArray(256 * 1024, 'a'), QByteArray(300 * 1024, 'b')};
    std::fputs("pisu\n", stdout);
    std::fflush(stdout);
    for (unsigned i = 0;; ++i)
        soubory::zapisAtomicky(cesta, obsahy[i % 2]);
}
