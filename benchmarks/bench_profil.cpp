// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/profile/Profil.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

namespace {

// A hostile profile: the user's section, then megabytes of blank lines. Loading it, as
// the selection and every typing window do, must stay linear in time and memory.
void BM_NacteniProfiluPrazdnychRadku(benchmark::State& stav)
{
    QTemporaryDir slozka;
    const QString puvodni = QDir::currentPath();
    QDir::setCurrent(slozka.path());
    QDir().mkdir(profily::Slozka);
    {
        QFile soubor(profily::cestaProfilu(QStringLiteral("Pepa")));
        soubor.open(QIODevice::WriteOnly);
        soubor.write("[Uzivatel]\r\nJmeno=Pepa\r\n");
        soubor.write(QByteArray("\r\n").repeated(stav.range(0) * 1024 * 1024 / 2));
        soubor.write("[Barvy]\r\nPozadi=1\r\n");
    }
    for (auto _ : stav) {
        StavUzivatele uzivatel;
        profily::nactiProfil(uzivatel, QStringLiteral("Pepa"));
        benchmark::DoNotOptimize(profily::nactiBarvy(uzivatel.SouborUzivatele()));
    }
    rusage vyuziti{};
    getrusage(RUSAGE_SELF, &vyuziti);
    // The peak of the whole benchmark process, in MB (ru_maxrss is in kB on Linux).
    stav.counters["spicka_MB"] = static_cast<double>(vyuziti.ru_maxrss) / 1024.0;
    stav.SetBytesProcessed(stav.iterations() * stav.range(0) * 1024 * 1024);
    QDir::setCurrent(puvodni);
}
BENCHMARK(BM_NacteniProfiluPrazdnychRadku)->Arg(10)->Arg(50)->Unit(benchmark::kMillisecond);

} // namespace
