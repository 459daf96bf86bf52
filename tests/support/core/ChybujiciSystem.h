// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/platform/Soubory.h"

#include <QList>
#include <QString>

#include <array>
#include <functional>

// The file layer's system calls, any one of which can be made to fail: the n-th open,
// read, write, sync, close, rename or delete gets an errno instead of its work. A failing
// write first writes half of what it was given, as a disk that fills up does.
// While it lives, every file operation of the program goes through it.
class ChybujiciSystem : public soubory::SystemovaVolani {
public:
    enum Volani {
        Otevreni,
        Cteni,
        Zapis,
        Synchronizace,
        Zavreni,
        Prejmenovani,
        Smazani,
        PocetDruhu
    };

    struct Bod {
        Volani volani;
        int poradi; // 1 for the first call of its kind
        QString popis() const;
    };

    ChybujiciSystem();

    // Fails the given call from now on with `cisloChyby`; counts start afresh.
    void selzi(Bod bod, int cisloChyby);
    // Lets every call through; counts start afresh.
    void nechejProjit();
    // Every write returns after at most this many bytes (0: as many as asked).
    int nejvyseBajtuZapisu = 0;

    // Every call `operace` makes, each a point at which it can be made to fail.
    QList<Bod> bodyOperace(const std::function<void()>& operace);

    int otevri(int slozka, const char* nazev, int priznaky, mode_t prava) override;
    ssize_t cti(int soubor, void* kam, size_t pocet) override;
    ssize_t zapis(int soubor, const void* co, size_t pocet) override;
    int synchronizuj(int soubor) override;
    int zavri(int soubor) override;
    int prejmenuj(int slozka, const char* z, const char* na, bool nenahrazovat) override;
    int smaz(int slozka, const char* nazev) override;

private:
    // True when this call is the one to fail; errno is then set.
    bool selhava(Volani volani);

    soubory::SystemovaVolani m_skutecne;
    soubory::NahradaVolani m_nahrada;
    std::array<int, PocetDruhu> m_pocty{};
    Volani m_volani = PocetDruhu;
    int m_poradi = 0;
    int m_cisloChyby = 0;
};
