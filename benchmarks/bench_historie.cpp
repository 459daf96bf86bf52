// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/classroom/PrehledTridy.h"
#include "core/history/RadekHistorie.h"
#include "core/history/SlabaMista.h"
#include "core/history/SouborHistorie.h"
#include "core/history/StatistikaHistorie.h"
#include "core/profile/Profil.h"
#include "ui/platform/Interakce.h"
#include "ui/statistics/UPrehledTridy.h"
#include "ui/statistics/UStatistika.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <random>

namespace {

// A school year of daily practice: 10 000 results.
constexpr int ZaznamuZaRok = 10000;
constexpr int Zaku = 30;

class TichaInterakce : public Interakce {
public:
    void chyba(QWidget*, const QString&) override {}
    bool varovani(QWidget*, const QString&) override { return false; }
    bool potvrzeni(QWidget*, const QString&) override { return false; }
    void zprava(QWidget*, const QString&) override {}
    QString otevriSoubor(QWidget*, const QString&, const QString&) override { return {}; }
    QString ulozSoubor(QWidget*, const QString&, const QString&, const QString&) override
    {
        return {};
    }
    std::optional<QColor> vyberBarvu(QWidget*, const QColor&) override { return std::nullopt; }
    void pipni() override {}
};

// A year of results as a learner makes them: about 35 different characters a text, a few
// of them mistyped, exercises and tests in turn, 25 results a day.
QByteArray rokHistorie(unsigned seminko)
{
    std::mt19937 nahoda(seminko);
    const std::u32string abeceda = U"abcdefghijklmnopqrstuvwxyzěščřžýáíéúůďťňó ĚŠČŘŽÝÁÍÉÚŮ.,";
    QByteArray obsah;
    obsah.reserve(ZaznamuZaRok * 400);
    std::int64_t okamzik = 1788220800; // 2026-09-01
    for (int i = 0; i < ZaznamuZaRok; ++i) {
        okamzik += i % 25 ? 600 : 86400 - 24 * 600;
        historie::Zaznam z;
        z.okamzik = okamzik;
        z.posunUtc = 3600;
        z.typ = static_cast<std::uint8_t>(nahoda() % 6);
        z.druh = z.typ == 0 ? historie::Druh::Test : historie::Druh::Kurz;
        z.zdroj = QStringLiteral("Ukázkový text");
        z.cisloCviceni = 1 + i / 50;
        z.sekundy = 30 + static_cast<std::int32_t>(nahoda() % 270);
        z.uhozy = z.sekundy * 3;
        z.uhozuZaChybu = 10;
        z.cistaRychlost = 100 + static_cast<std::int32_t>(nahoda() % 200);
        z.hrubaRychlost = z.cistaRychlost + 10;
        z.pozadavek = 150;
        z.verdikt =
            z.cistaRychlost >= 150 ? historie::Verdikt::Splneno : historie::Verdikt::Nesplneno;
        std::u32string znaky = abeceda;
        std::shuffle(znaky.begin(), znaky.end(), nahoda);
        znaky.resize(35);
        std::sort(znaky.begin(), znaky.end());
        for (char32_t c : znaky) {
            historie::ZnakZaznamu zn{c, 1 + static_cast<std::int32_t>(nahoda() % 20), 0, {}};
            if (nahoda() % 5 == 0) {
                zn.chyby = 1 + static_cast<std::int32_t>(nahoda() % 2);
                zn.zameny.push_back({U'x', zn.chyby});
            }
            z.chyby += zn.chyby;
            z.znaky.push_back(zn);
        }
        obsah += historie::radek(z);
    }
    return obsah;
}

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

// The overview's data alone: 30 histories read and worked out. Every line is still checked
// whole, characters too, so that the overview counts the results the statistics count;
// that check is most of the time.
void DataPrehleduTridy30Zaku(benchmark::State& stav)
{
    const QString puvodni = QDir::currentPath();
    Trida trida;
    for (auto _ : stav)
        benchmark::DoNotOptimize(trida::prehledTridy(1819756800));
    QDir::setCurrent(puvodni);
}
BENCHMARK(DataPrehleduTridy30Zaku)->Unit(benchmark::kMillisecond);

void PrehledTridy30Zaku(benchmark::State& stav)
{
    const QString puvodni = QDir::currentPath();
    Trida trida;
    TichaInterakce interakce;
    for (auto _ : stav) {
        TFormPrehledTridy okno(interakce);
        okno.show();
        QApplication::processEvents();
    }
    QDir::setCurrent(puvodni);
}
BENCHMARK(PrehledTridy30Zaku)->Unit(benchmark::kMillisecond);

} // namespace
