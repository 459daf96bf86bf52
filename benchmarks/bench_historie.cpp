// SPDX-License-Identifier: GPL-3.0-or-later
#include "RokHistorie.h"
#include "TichaInterakce.h"

#include "core/classroom/PrehledTridy.h"
#include "core/history/RadekHistorie.h"
#include "core/history/SlabaMista.h"
#include "core/history/SouborHistorie.h"
#include "core/history/StatistikaHistorie.h"
#include "core/profile/Profil.h"
#include "ui/statistics/UPrehledTridy.h"
#include "ui/statistics/UStatistika.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int Zaku = 30;
// The last day of the year of results, and its month as the period.
const QDate PosledniDen(2027, 10, 5);

const QByteArray& historieRoku()
{
    static const QByteArray obsah = rokHistorie(1);
    return obsah;
}

// A class folder with 30 learners, each with a year of results.
class Trida {
public:
    Trida()
    {
        QDir::setCurrent(m_slozka.path());
        QDir().mkdir(profily::Slozka);
        for (int i = 0; i < Zaku; ++i) {
            const QString jmeno = QStringLiteral("Žák %1").arg(i + 1);
            profily::vytvorProfil(jmeno);
            QFile his(historie::cestaHistorie(profily::cestaProfilu(jmeno)));
            his.open(QIODevice::WriteOnly);
            his.write(i == 0 ? historieRoku() : rokHistorie(static_cast<unsigned>(i + 1)));
        }
    }

private:
    QTemporaryDir m_slozka;
};

void CteniRokuHistorie(benchmark::State& stav)
{
    for (auto _ : stav)
        benchmark::DoNotOptimize(historie::ctiZaznamy(historieRoku()));
    stav.SetBytesProcessed(stav.iterations() * historieRoku().size());
    stav.counters["zaznamu"] = ZaznamuZaRok;
}
BENCHMARK(CteniRokuHistorie)->Unit(benchmark::kMillisecond);

void StatistikaRoku(benchmark::State& stav)
{
    const std::vector<historie::Zaznam> zaznamy = historie::ctiZaznamy(historieRoku());
    for (auto _ : stav) {
        benchmark::DoNotOptimize(historie::dny(zaznamy));
        benchmark::DoNotOptimize(historie::cviceniKurzu(zaznamy));
        benchmark::DoNotOptimize(historie::nejvicChyb(zaznamy, 15));
        benchmark::DoNotOptimize(historie::chybovostPrstu(zaznamy));
        benchmark::DoNotOptimize(historie::zvolSlabaMista(zaznamy));
    }
}
BENCHMARK(StatistikaRoku)->Unit(benchmark::kMillisecond);

// From the file to the window shown: read, work out, build the tables and charts.
void OknoStatistikyRoku(benchmark::State& stav)
{
    QTemporaryDir slozka;
    const QString cesta = slozka.filePath(QStringLiteral("Eva.his"));
    QFile his(cesta);
    his.open(QIODevice::WriteOnly);
    his.write(historieRoku());
    his.close();
    TichaInterakce interakce;
    for (auto _ : stav) {
        TFormStatistika okno(interakce, QStringLiteral("Eva"), historie::nacti(cesta),
                             TFormStatistika::Pozadavek{200, 4, 150});
        okno.show();
        QApplication::processEvents();
        okno.grab();
    }
}
BENCHMARK(OknoStatistikyRoku)->Unit(benchmark::kMillisecond);

// The overview's data alone: 30 histories of 10 000 results worked out over a period. The
// lines of the period are checked whole, characters too, so that the overview counts the
// results the statistics count; the rest of a history is not read.
void DataPrehleduTridy30Zaku(benchmark::State& stav, trida::Obdobi obdobi)
{
    const QString puvodni = QDir::currentPath();
    Trida trida;
    for (auto _ : stav)
        benchmark::DoNotOptimize(trida::prehledTridy(obdobi));
    QDir::setCurrent(puvodni);
}
BENCHMARK_CAPTURE(DataPrehleduTridy30Zaku, mesic, trida::tentoMesic(PosledniDen))
    ->Unit(benchmark::kMillisecond);
// The whole year chosen: every line read.
BENCHMARK_CAPTURE(DataPrehleduTridy30Zaku, rok, trida::rozsahDni(QDate(2026, 9, 1), PosledniDen))
    ->Unit(benchmark::kMillisecond);

void PrehledTridy30Zaku(benchmark::State& stav)
{
    const QString puvodni = QDir::currentPath();
    Trida trida;
    TichaInterakce interakce;
    for (auto _ : stav) {
        TFormPrehledTridy okno(interakce, PosledniDen);
        okno.show();
        QApplication::processEvents();
    }
    QDir::setCurrent(puvodni);
}
BENCHMARK(PrehledTridy30Zaku)->Unit(benchmark::kMillisecond);

} // namespace
