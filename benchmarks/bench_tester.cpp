// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/platform/Cp1250.h"
#include "core/profile/Profil.h"
#include "core/platform/Cp1250.h"
#include "ui/platform/Interakce.h"
#include "ui/tester/UTester.h"
#include "ui/typing/NapovedaKlaves.h"
#include "ui/typing/PlochaPsani.h"

#include "TextyMereni.h"
#include "TichaInterakce.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Answers every file dialog with one file and asks nothing else.
class JedenSoubor : public TichaInterakce {
public:
    explicit JedenSoubor(QString soubor) : m_soubor(std::move(soubor)) {}
    QString otevriSoubor(QWidget*, const QString&, const QString&) override { return m_soubor; }
    QString ulozSoubor(QWidget*, const QString&, const QString&, const QString&) override
    {
        return m_soubor;
    }

private:
    QString m_soubor;
};

// A plain Czech text file of `velikost` bytes: words, spaces, paragraphs.
QByteArray textovySoubor(qsizetype velikost)
{
    const QByteArray odstavec = "P\xF8\xEDli\x9A \x9Elu\x9Do\xE8k\xFD k\xF9\xF2 \xFAp\xECl \xEF\xE1"
                                "belsk\xE9 \xF3"
                                "dy, nejneobhospoda\xF8ov\xE1vateln\xECj\x9A\xED "
                                "pozemky a kr\xE1tk\xE1 slova.\r\n";
    return opakujDoVelikosti(odstavec, velikost);
}

// A learner whose profile does not exist yet: every setting is the default.
const StavUzivatele& bezProfilu()
{
    static const StavUzivatele uzivatel = [] {
        StavUzivatele u;
        u.nastavSoubor(QStringLiteral("Uzivatele/Nikdo.uzi"));
        return u;
    }();
    return uzivatel;
}

// "Načtení textu ze souboru..." on a file of the given size: reading it in blocks, the
// re-flow, the spaces, the surface and the first paint. A UTF-8 file is converted to
// Windows-1250 first. Each size is measured after a few imports of its own: the first
// ones take every page of their buffers fresh from the system, and the allocator keeps
// such large blocks for reuse only once it has seen them freed. A small file's many
// iterations hide those first imports, a large file's few would not, and the two sizes
// would then not compare.
void importuj(benchmark::State& mereni, const QByteArray& obsah)
{
    QTemporaryDir slozka;
    const QString cesta = slozka.filePath(QStringLiteral("text.txt"));
    QFile soubor(cesta);
    if (!soubor.open(QIODevice::WriteOnly) || soubor.write(obsah) < 0) {
        mereni.SkipWithError("cannot write the text file");
        return;
    }
    soubor.close();
    JedenSoubor interakce(cesta);
    TFormTester tester(interakce, bezProfilu());
    tester.show();
    QApplication::processEvents();
    const auto importujAZobraz = [&tester] {
        tester.Natitextzesouboru1Click();
        tester.RichEdit->repaint();
    };
    for (int i = 0; i < 3; ++i)
        importujAZobraz();
    for (auto _ : mereni)
        importujAZobraz();
    mereni.SetBytesProcessed(mereni.iterations() * obsah.size());
}

void ImportTextu(benchmark::State& mereni)
{
    importuj(mereni, textovySoubor(mereni.range(0)));
}

void ImportTextuUtf8(benchmark::State& mereni)
{
    importuj(mereni, cp1250::naUnicode(textovySoubor(mereni.range(0))).toUtf8());
}

// One correct key press in a run of the tester, delivered as the keyboard delivers it:
// the typing rules, the look-ahead scroll, the progress bar and percentage, with the
// second argument 1 the keyboard under the text lighting the next key, and the repaint
// that follows.
void SpravnaKlavesaVTesteru(benchmark::State& mereni)
{
    JedenSoubor interakce({});
    TFormTester tester(interakce, bezProfilu());
    NapovedaKlaves napoveda(interakce, bezProfilu()); // no profile: the keyboard is on
    if (mereni.range(1))
        tester.pripojNapovedu(napoveda);
    tester.nactiImportovanyText(textovySoubor(mereni.range(0)));
    tester.show();
    QApplication::processEvents();
    const QByteArray& text = tester.RichEdit->text();
    // Far enough from the end that the result dialog never opens.
    const std::int32_t posledni = static_cast<std::int32_t>(text.size()) - 40;

    for (auto _ : mereni) {
        if (tester.stav().psani().Pozice > posledni) {
            mereni.PauseTiming();
            tester.Restartovat1Click();
            QApplication::processEvents();
            mereni.ResumeTiming();
        }
        QChar znak = cp1250::znak(static_cast<unsigned char>(text[tester.stav().psani().Pozice - 1]));
        if (znak == u'_')
            znak = u' ';
        QKeyEvent stisk(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(znak));
        QApplication::sendEvent(&tester, &stisk);
        QApplication::processEvents();
    }
    mereni.SetLabel(std::to_string(text.size()) + " B" + (mereni.range(1) ? ", keyboard" : ""));
}

} // namespace

BENCHMARK(ImportTextu)->Arg(1 << 20)->Arg(10 << 20)->Unit(benchmark::kMillisecond);
BENCHMARK(ImportTextuUtf8)->Arg(1 << 20)->Arg(10 << 20)->Unit(benchmark::kMillisecond);
BENCHMARK(SpravnaKlavesaVTesteru)
    ->ArgsProduct({{1 << 10, 1 << 20}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);
