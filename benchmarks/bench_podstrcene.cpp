// SPDX-License-Identifier: GPL-3.0-or-later
// Histories a classmate could plant in the shared folder, each opened as the teacher and
// the learner would: the statistics window and the class overview. Each row gives its
// time and, as "spicka_MB", the peak memory of the process while it ran.
#include "RokHistorie.h"
#include "TichaInterakce.h"

#include "core/history/SouborHistorie.h"
#include "core/profile/Profil.h"
#include "ui/statistics/UPrehledTridy.h"
#include "ui/statistics/UStatistika.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <random>
#include <string>

namespace {

constexpr qsizetype Megabajt = 1024 * 1024;

QByteArray prazdneRadky()
{
    return QByteArray(100 * Megabajt, '\n');
}

// Valid records, years and years of them.
QByteArray platneZaznamy()
{
    const QByteArray rok = rokHistorie(1);
    QByteArray obsah;
    obsah.reserve(100 * Megabajt + rok.size());
    while (obsah.size() < 100 * Megabajt)
        obsah += rok;
    return obsah;
}

// A few real records, then one whose text mistyped 1.1 million distinct characters.
QByteArray obrovskyZaznam()
{
    QByteArray obsah = rokHistorie(2).left(200 * 1024);
    obsah.truncate(obsah.lastIndexOf('\n') + 1);
    obsah += "H1\t2026-12-17T08:04:49+01:00\tkurz\t1\t4\t60\t300\t1100000\t10\t200\t200\t200\t"
             "splneno\t";
    std::string znaky;
    bool prvni = true;
    for (char32_t c = 0x100; c < 0x100 + 1'100'000; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF)
            continue;
        if (!prvni)
            znaky += ' ';
        prvni = false;
        znaky += QString::fromUcs4(&c, 1).toStdString();
        znaky += ":1:1:x=1";
    }
    obsah += QByteArray::fromStdString(znaky);
    obsah += '\n';
    return obsah;
}

QByteArray nahodneBajty()
{
    std::mt19937_64 nahoda(7);
    QByteArray obsah(50 * Megabajt, Qt::Uninitialized);
    for (qsizetype i = 0; i + 8 <= obsah.size(); i += 8) {
        const std::uint64_t cislo = nahoda();
        std::memcpy(obsah.data() + i, &cislo, 8);
    }
    return obsah;
}

// The peak resident memory since the last reset, in megabytes.
double spickaMB()
{
    std::ifstream stav("/proc/self/status");
    for (std::string radek; std::getline(stav, radek);) {
        if (radek.rfind("VmHWM:", 0) == 0)
            return std::stod(radek.substr(6)) / 1024.0;
    }
    return 0;
}

void vynulujSpicku()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

// A class folder where Eva's history is `obsah`, as the working folder while it lives.
class TridaSPodstrcenym {
public:
    explicit TridaSPodstrcenym(QByteArray (*obsah)()) : m_puvodni(QDir::currentPath())
    {
        QDir::setCurrent(m_slozka.path());
        QDir().mkdir(profily::Slozka);
        profily::vytvorProfil(QStringLiteral("Eva"));
        QFile his(historie::cestaHistorie(profily::cestaProfilu(QStringLiteral("Eva"))));
        his.open(QIODevice::WriteOnly);
        his.write(obsah());
    }
    ~TridaSPodstrcenym() { QDir::setCurrent(m_puvodni); }

private:
    QTemporaryDir m_slozka;
    QString m_puvodni;
};

void StatistikaAPrehled(benchmark::State& stav, QByteArray (*obsah)())
{
    const TridaSPodstrcenym trida(obsah);
    StavUzivatele eva;
    profily::nactiProfil(eva, QStringLiteral("Eva"));
    TichaInterakce interakce;
    double spicka = 0;
    for (auto _ : stav) {
        vynulujSpicku();
        {
            TFormStatistika statistika(interakce, eva, std::nullopt);
            statistika.show();
            QApplication::processEvents();
            TFormPrehledTridy prehled(interakce, QDate::currentDate());
            prehled.show();
            QApplication::processEvents();
        }
        spicka = std::max(spicka, spickaMB());
    }
    stav.counters["spicka_MB"] = spicka;
}

BENCHMARK_CAPTURE(StatistikaAPrehled, 100MB_prazdnych_radku, prazdneRadky)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);
BENCHMARK_CAPTURE(StatistikaAPrehled, 100MB_platnych_zaznamu, platneZaznamy)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);
BENCHMARK_CAPTURE(StatistikaAPrehled, zaznam_13MB, obrovskyZaznam)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);
BENCHMARK_CAPTURE(StatistikaAPrehled, 50MB_nahodnych_bajtu, nahodneBajty)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

} // namespace
