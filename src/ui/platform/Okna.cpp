// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/platform/Okna.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

void vycentrujNaObrazovce(QWidget& okno)
{
    const QScreen* obrazovka = QGuiApplication::primaryScreen();
    // With no primary screen the window stays where it is.
    if (!obrazovka)
        return;
    // The frame, title bar included, is centred on the screen's area left free by task bars.
    QRect misto = okno.frameGeometry();
    misto.moveCenter(obrazovka->availableGeometry().center());
    okno.move(misto.topLeft());
}
