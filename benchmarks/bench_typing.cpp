// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/typing/StavPsani.h"
#include "ui/keyboard/KlavesnicePriPsani.h"
#include "ui/typing/PlochaPsani.h"

#include "TextyMereni.h"

#include <QApplication>

#include <memory>

#include <benchmark/benchmark.h>

namespace {

// Lines of ordinary words, some wider than the surface, up to `velikost` bytes.
QByteArray textOVelikosti(qsizetype velikost)
{
    const QByteArray radek = "P\xF8\xEDli\x9A_\x9Elu\x9Do\xE8k\xFD_k\xF9\xF2_\xFAp\xECl_\xEF\xE1"
                             "belsk\xE9_\xF3"
                             "dy_"
                             "a_jeste_kousek_dal_za_okraj\r\n";
    return opakujDoVelikosti(radek, velikost);
}

// One correct key on texts of growing size: the rules, colouring the character and
// the repaint that follows, as the copy window and the tester pay for every key; with
// the second argument 1 also the keyboard under the text lighting the next key.
void SpravnaKlavesa(benchmark::State& mereni)
{
    PlochaPsani plocha;
    plocha.resize(632, 319);
    plocha.nastavText(textOVelikosti(mereni.range(0)));
    plocha.show();
    std::unique_ptr<KlavesnicePriPsani> klavesnice;
    if (mereni.range(1)) {
        // Room enough for the guide's full drawing.
        klavesnice = std::make_unique<KlavesnicePriPsani>(632, 1000);
        klavesnice->show();
    }
    QApplication::processEvents();
    ReakcePsani bezReakce;
    StavPsani stav(plocha, bezReakce);
    stav.Pravidla.PocitaUhozy = true;
    const QByteArray& text = plocha.text();
    const std::int32_t stred = static_cast<std::int32_t>(text.size() / 2);
    stav.Pozice = stred;
    plocha.nastavKurzor(stred);
    QApplication::processEvents();

    for (auto _ : mereni) {
        if (stav.KonecTextu()) {
            mereni.PauseTiming();
            stav.Pozice = 1;
            mereni.ResumeTiming();
        }
        stav.ZpracujZnak(static_cast<unsigned char>(text[stav.Pozice - 1]));
        if (klavesnice)
            klavesnice->ukaz(stav.OcekavanyZnak(), nullptr);
        QApplication::processEvents();
    }
    mereni.SetLabel(std::to_string(text.size()) + " B" + (klavesnice ? ", keyboard" : ""));
}

} // namespace

BENCHMARK(SpravnaKlavesa)
    ->ArgsProduct({{1 << 10, 100 << 10, 1 << 20}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

namespace {

// Loading a large imported text into the surface, as the tester does with a 10 MB file.
void NastaveniTextu(benchmark::State& mereni)
{
    const QByteArray text = textOVelikosti(mereni.range(0));
    PlochaPsani plocha;
    plocha.resize(632, 362);
    for (auto _ : mereni)
        plocha.nastavText(text);
}

} // namespace

BENCHMARK(NastaveniTextu)->Arg(1 << 20)->Arg(10 << 20)->Unit(benchmark::kMillisecond);

namespace {

// Loading a large text and laying it out for the surface's width, as the tester's first
// paint after an import does: the rows wrap after "_" and keep words whole.
void ZalomeniTextu(benchmark::State& mereni)
{
    const QByteArray text = textOVelikosti(mereni.range(0));
    PlochaPsani plocha;
    plocha.resize(632, 362);
    for (auto _ : mereni) {
        plocha.nastavText(text);
        benchmark::DoNotOptimize(plocha.obdelnikZnaku(static_cast<std::int32_t>(text.size()) - 1));
    }
}

} // namespace

BENCHMARK(ZalomeniTextu)->Arg(1 << 20)->Arg(10 << 20)->Unit(benchmark::kMillisecond);
