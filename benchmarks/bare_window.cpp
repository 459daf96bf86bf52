// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for Ťukal's start-up: a bare Qt Widgets window and nothing else, started
// and measured beside Ťukal by `make bench` (benchmarks/start.py).
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication aplikace(argc, argv);
    QWidget okno;
    okno.setWindowTitle(QStringLiteral("Holé okno"));
    okno.resize(510, 354);
    okno.show();
    return QApplication::exec();
}
