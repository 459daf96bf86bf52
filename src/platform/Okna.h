#pragma once

class QWidget;

// Every window of the program has a fixed client area and opens in the middle of the
// screen. Call once the window's size is set.
void vycentrujNaObrazovce(QWidget& okno);
