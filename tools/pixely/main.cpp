// SPDX-License-Identifier: GPL-3.0-or-later
// pixely PICTURE OUTPUT: writes the picture's pixels, row after row, each as Qt's
// QImage::Format_RGB32 holds it (0xffRRGGBB in this machine's byte order), with nothing
// before or after them.
//
// The program shows such pixels straight from its resources, in the format the screen
// takes: the first window waits for no decoder and no copy of the picture.
#include <QImage>
#include <QSaveFile>

#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "pixely PICTURE OUTPUT\n");
        return 2;
    }
    const QImage obraz =
        QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_RGB32);
    if (obraz.isNull()) {
        std::fprintf(stderr, "pixely: %s cannot be read as a picture\n", argv[1]);
        return 1;
    }
    QSaveFile vystup(QString::fromLocal8Bit(argv[2]));
    if (!vystup.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "pixely: %s cannot be written\n", argv[2]);
        return 1;
    }
    const qsizetype radek = static_cast<qsizetype>(obraz.width()) * 4;
    for (int y = 0; y < obraz.height(); ++y)
        vystup.write(reinterpret_cast<const char*>(obraz.constScanLine(y)), radek);
    if (!vystup.commit()) {
        std::fprintf(stderr, "pixely: %s cannot be written\n", argv[2]);
        return 1;
    }
    return 0;
}
