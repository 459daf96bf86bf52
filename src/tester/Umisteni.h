#pragma once

#include <QScreen>
#include <QWidget>

// Puts a window of fixed size in the middle of the screen it is on.
inline void vystredNaObrazovce(QWidget* okno)
{
    const QRect plocha = okno->screen()->availableGeometry();
    okno->move(plocha.center() - okno->rect().center());
}
