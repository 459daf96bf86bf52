// SPDX-License-Identifier: GPL-3.0-or-later
// A profile file on disk, whatever its bytes: it loads, and what the program writes into
// it (colours, test settings, exercise number) reads back while the learner's name stays.

#include "Vlastnost.h"

#include "core/profile/Profil.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// The single profile name every run loads and writes, so each input overwrites the same file.
const QString Jmeno = QStringLiteral("fuzz");

// Reads up to four bytes from `od` as a big-endian unsigned number, stopping at the end of the
// input, so a short tail gives a smaller value: bytes 01 02 with nothing after give 0x0102, and an
// `od` past the end gives 0.
std::uint32_t cislo(const QByteArray& bajty, qsizetype od)
{
    std::uint32_t vysledek = 0;
    for (qsizetype i = od; i < od + 4 && i < bajty.size(); ++i)
        vysledek = vysledek << 8 | static_cast<unsigned char>(bajty[i]);
    return vysledek;
}

// Loads the profile into a fresh state, so the reads before and after the writes do not share
// anything.
StavUzivatele nacteny()
{
    StavUzivatele stav;
    profily::nactiProfil(stav, Jmeno);
    return stav;
}

} // namespace

// The folder is static so it outlives this call and stays the current folder for the whole run;
// the profile subfolder is made once here because every input writes into it.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // In memory where the system offers it: every profile write is synced to disk.
    static QTemporaryDir slozka(QDir(QStringLiteral("/dev/shm")).exists()
                                    ? QStringLiteral("/dev/shm/tukal-fuzz-XXXXXX")
                                    : QDir::tempPath() + QStringLiteral("/tukal-fuzz-XXXXXX"));
    QDir::setCurrent(slozka.path());
    QDir().mkdir(profily::Slozka);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t velikost)
{
    const QByteArray bajty = bajtyVstupu(data, velikost);
    const QString cesta = profily::cestaProfilu(Jmeno);
    {
        // Closed at the end of this block, before anything reads the profile, so the load sees
        // every byte written.
        QFile soubor(cesta);
        vyzaduj(soubor.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                    soubor.write(bajty) == bajty.size(),
                "profil jde připravit");
    }
    // Read before any write, so its learner's name is the one the writes must leave unchanged.
    const StavUzivatele stav = nacteny();
    // Results discarded: these only show that reading arbitrary bytes completes.
    profily::nactiBarvy(cesta);
    profily::nactiNastaveniTestu(cesta);

    // The values written come from the input itself. The 16-bit casts keep the low half of each
    // four-byte read, so the two test settings come from bytes 22–23 and 24–25 when the input is
    // that long.
    const SadaBarev barvy{cislo(bajty, 0), cislo(bajty, 4), cislo(bajty, 8), cislo(bajty, 12),
                          cislo(bajty, 16)};
    const NastaveniTestu nastaveni{static_cast<std::uint16_t>(cislo(bajty, 20)),
                                   static_cast<std::uint16_t>(cislo(bajty, 22))};
    // Values at or above 2^31 become negative numbers, so negative exercise numbers are written
    // too.
    const std::int32_t cviceni = static_cast<std::int32_t>(cislo(bajty, 24));
    profily::zapisBarvy(cesta, barvy);
    profily::zapisNastaveniTestu(cesta, nastaveni);
    profily::zapisCisloCviceni(cesta, cviceni);

    vyzaduj(profily::nactiBarvy(cesta) == barvy, "zapsané barvy se přečtou");
    vyzaduj(profily::nactiNastaveniTestu(cesta) == nastaveni, "zapsané nastavení se přečte");
    const StavUzivatele potom = nacteny();
    vyzaduj(potom.CisloCviceni == cviceni, "zapsané číslo cvičení se přečte");
    vyzaduj(potom.JmenoUzivatele() == stav.JmenoUzivatele(), "jméno žáka zůstane");
    return 0;
}
