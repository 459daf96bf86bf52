// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/tester/UTester.h"

#include "core/platform/Soubory.h"
#include "core/profile/Profil.h"
#include "core/run/ZapisVysledku.h"
#include "core/tester/TestovySoubor.h"
#include "core/tester/TextZeSouboru.h"
#include "ui/platform/Barvy.h"
#include "ui/platform/ChybaZapisu.h"
#include "ui/platform/HlaseniChyb.h"
#include "ui/platform/Interakce.h"
#include "ui/platform/ModalniVysledek.h"
#include "ui/platform/Okna.h"
#include "ui/platform/Pisma.h"
#include "ui/platform/Popisky.h"
#include "ui/platform/ZapisDoSouboru.h"
#include "ui/tester/UTestObtiz.h"
#include "ui/tester/UVyhodnocTest.h"
#include "ui/typing/AktualizujLblUhozy.h"
#include "ui/typing/PlochaPsani.h"
#include "ui/typing/ZaoblenyObdelnik.h"

#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QVBoxLayout>

namespace {

// The fixed window size. The typing surface fills the lowest VyskaPlochy pixels, which leaves a
// 72-pixel strip above it for the counters.
constexpr int SirkaOkna = 632;
constexpr int VyskaOkna = 434;
constexpr int VyskaPlochy = 362;
// SirkaPostupu is the full width of the progress bar in pixels, and it is also the scale passed to
// podilHotovo for that width.
constexpr int SirkaPostupu = 250;
// The surface shows this many characters beyond the one just typed.
constexpr std::int32_t Predstih = 16;
// The speed number after a restart, whatever the learner's colours.
constexpr std::uint32_t CervenaPoRestartu = 0x0000FF;

// This is a raw byte array, not a QString; zobrazText hands it to the surface's nastavText as it
// stands. It is the text shown until a test or a file is loaded.
const QByteArray UkazkovyText = "Do tohoto okna si m\xF9\x9E"
                                "ete nahr\xE1t vlastn\xED test \r\n"
                                "a vyzkou\x9A"
                                "et si na n\xECm rychlost a chybovost sv\xE9ho \r\n"
                                "psan\xED.\r\n";

// The numeric argument is passed to pismo as the font size, with Arial as the family for every
// label made here.
QLabel* stitek(QWidget* rodic, const QString& text, QRect misto, int pixely = 11,
               bool tucne = false, Qt::Alignment zarovnani = Qt::AlignLeft | Qt::AlignVCenter)
{
    return popisky::popisek(rodic, text, misto, pismo(QStringLiteral("Arial"), pixely, tucne),
                            zarovnani);
}

} // namespace

TFormTester::TFormTester(Interakce& interakce, const StavUzivatele& uzivatel, QWidget* rodic)
    : OknoPsani(rodic), RichEdit(new PlochaPsani), m_interakce(interakce), m_uzivatel(uzivatel),
      m_beh(*RichEdit, *this), m_stav(m_beh.stav())
{
    setWindowTitle(QStringLiteral("Ťukal - Tester"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFont(pismo(QStringLiteral("Arial"), 11));

    // The top strip is built first. The surface is then placed inside the same widget, starting at
    // y = 434 − 362 = 72.
    auto* plocha = new QWidget;
    plocha->setFixedSize(SirkaOkna, VyskaOkna);
    vytvorHorniCast(plocha);
    RichEdit->setParent(plocha);
    RichEdit->setGeometry(0, VyskaOkna - VyskaPlochy, SirkaOkna, VyskaPlochy);
    nastavCilPsani(RichEdit);

    auto* rozvrzeni = new QVBoxLayout(this);
    rozvrzeni->setContentsMargins(0, 0, 0, 0);
    // SetFixedSize makes the dialog take the size of `plocha` plus the menu bar, so it cannot be
    // resized.
    rozvrzeni->setSizeConstraint(QLayout::SetFixedSize);
    rozvrzeni->addWidget(plocha);
    rozvrzeni->setMenuBar(vytvorNabidku());

    // The timer ticks once a second but does not run until the first key is typed (zacatekBehu).
    m_casovac.setInterval(1000);
    connect(&m_casovac, &QTimer::timeout, this, &TFormTester::TimCelkCasTimer);

    // FormCreate.
    m_stav.nastavBarvy(profily::nactiBarvy(m_uzivatel.SouborUzivatele()));
    const SadaBarev& barvy = m_stav.barvy();
    // Loading the difficulty also fills in the two numbers at the top of the window.
    nastavObtiznost(profily::nactiNastaveniTestu(m_uzivatel.SouborUzivatele()));
    RichEdit->nastavBarvuPisma(barvy.BarvaPisma);
    RichEdit->nastavPozadi(barvy.BarvaPozadi);
    zobrazText(UkazkovyText);
    // The front bar is filled with the correct-keys colour and the bar behind it with the error
    // colour. So the part still to type shows in the error colour.
    ShPozice->nastavVypln(barvaZProfilu(barvy.BarvaSpravnych));
    ShPozicePozadi->nastavVypln(barvaZProfilu(barvy.BarvaChybnych));
    nastavBarvuTextu(*lblUhozy, barvy.BarvaChybnych);

    // The window is sized before it is centred, so centring uses its final size.
    adjustSize();
    vycentrujNaObrazovce(*this);
}

void TFormTester::vytvorHorniCast(QWidget* plocha)
{
    lblUhozuNaPostupPopisek =
        stitek(plocha, QStringLiteral("Úhozů na splnění cvičení:"), {8, 2, 136, 20});
    lblUhozuNaPostup = stitek(plocha, QStringLiteral("0"), {146, 2, 60, 20}, 16, true);
    lblUhozuZaChybuPopisek =
        stitek(plocha, QStringLiteral("Za chybu se odečte úhozů:"), {330, 2, 138, 20});
    lblUhozuZaChybu = stitek(plocha, QStringLiteral("0"), {470, 2, 60, 20}, 16, true);

    Bevel1 = new QFrame(plocha);
    Bevel1->setFrameShape(QFrame::HLine);
    Bevel1->setFrameShadow(QFrame::Sunken);
    // A sunken line at y 23 separates the row of required values from the counters below it.
    Bevel1->setGeometry(0, 23, SirkaOkna, 3);

    PanelUhozy = new QFrame(plocha);
    PanelUhozy->setFrameShape(QFrame::Panel);
    PanelUhozy->setFrameShadow(QFrame::Raised);
    PanelUhozy->setGeometry(4, 28, 172, 42);
    lblUhozy = stitek(PanelUhozy, QStringLiteral("0"), {4, 2, 84, 38}, 27, true,
                      Qt::AlignRight | Qt::AlignVCenter);
    lblUhozyPopisek = stitek(PanelUhozy, QStringLiteral("úhozů za min."), {92, 12, 78, 20});

    // The number sits in the gap that the caption leaves between its word and "%".
    const QString slovo = QStringLiteral("Hotovo");
    // The number label sits in the gap made by these eight spaces. It starts at 186 plus the width
    // of "Hotovo" and is two pixels narrower than the spaces. Right alignment puts its digits just
    // before "%".
    const QString mezera = QStringLiteral("        ");
    lblProcentPopisek =
        stitek(plocha, slovo + mezera + QStringLiteral("%"), {186, 27, 180, 24}, 19);
    const QFontMetrics metriky(lblProcentPopisek->font());
    lblProcent = stitek(
        plocha, QStringLiteral("0"),
        {186 + metriky.horizontalAdvance(slovo), 27, metriky.horizontalAdvance(mezera) - 2, 24}, 19,
        false, Qt::AlignRight | Qt::AlignVCenter);
    ShPozicePozadi = new ZaoblenyObdelnik(Qt::red, plocha);
    ShPozicePozadi->setGeometry(186, 56, SirkaPostupu, 9);
    ShPozicePozadi->setAccessibleName(QStringLiteral("Postup textem"));
    // The front bar is created after the back bar at the same place, so it is drawn on top. It
    // starts at width 0 and grows up to SirkaPostupu.
    ShPozice = new ZaoblenyObdelnik(Qt::green, plocha);
    ShPozice->setGeometry(186, 56, 0, 9);
    ShPozice->setAccessibleName(slovo);
    ShPozice->setAccessibleDescription(QStringLiteral("0 %"));

    GBCas = new QGroupBox(QStringLiteral("Čas"), plocha);
    GBCas->setGeometry(444, 24, 86, 47);
    lblCas = stitek(GBCas, QStringLiteral("0"), {4, 12, 58, 32}, 27, false,
                    Qt::AlignRight | Qt::AlignVCenter);
    lblCasPopisek = stitek(GBCas, QStringLiteral("s"), {66, 24, 16, 16});

    lblPocetChybPopisek = stitek(plocha, QStringLiteral("Počet chyb:"), {538, 26, 90, 16});
    lblPocetChyb = stitek(plocha, QStringLiteral("0"), {538, 40, 90, 32}, 27, false,
                          Qt::AlignRight | Qt::AlignVCenter);

    // A screen reader names each number by its caption.
    const std::pair<QLabel*, QString> cisla[] = {
        {lblUhozuNaPostup, lblUhozuNaPostupPopisek->text()},
        {lblUhozuZaChybu, lblUhozuZaChybuPopisek->text()},
        {lblUhozy, lblUhozyPopisek->text()},
        {lblProcent, lblProcentPopisek->text()},
        {lblCas, GBCas->title()},
        {lblPocetChyb, lblPocetChybPopisek->text()}};
    // Each number gets its caption text as its accessible description.
    for (const auto& [cislo, popisek] : cisla)
        cislo->setAccessibleDescription(popisek);
}

QMenuBar* TFormTester::vytvorNabidku()
{
    auto* nabidka = new QMenuBar(this);
    est1 = nabidka->addMenu(QStringLiteral("&Test"));
    Restartovat1 =
        est1->addAction(QStringLiteral("Restartovat"), this, &TFormTester::Restartovat1Click);
    Restartovat1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    est1->addSeparator();
    Uloittestjako1 = est1->addAction(QStringLiteral("&Uložit test jako..."), this,
                                     &TFormTester::Uloittestjako1Click);
    Uloittestjako1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    Nsthotovtest1 = est1->addAction(QStringLiteral("&Otevřít připravený test..."), this,
                                    &TFormTester::Nsthotovtest1Click);
    Nsthotovtest1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    est1->addSeparator();
    // Konec closes the dialog the same way the close box does.
    Konec1 = est1->addAction(QStringLiteral("&Konec"), this, &QDialog::close);

    Pokyny1 = nabidka->addMenu(QStringLiteral("Tvorba &vlastního testu"));
    Natitextzesouboru1 = Pokyny1->addAction(QStringLiteral("&Načtení textu ze souboru..."), this,
                                            &TFormTester::Natitextzesouboru1Click);
    Nastavenobtnosti1 = Pokyny1->addAction(QStringLiteral("Nastavení &obtížnosti..."), this,
                                           &TFormTester::Nastavenobtnosti1Click);
    return nabidka;
}

void TFormTester::keyPressEvent(QKeyEvent* udalost)
{
    // The shortcut of a locked menu item does nothing; it is no typed character either.
    const QKeySequence klavesa(udalost->keyCombination());
    // Only the two items that StartStopOpisovani can lock are swallowed here. Restartovat is never
    // disabled, so its shortcut always acts.
    if (klavesa == Uloittestjako1->shortcut() || klavesa == Nsthotovtest1->shortcut())
        return;
    OknoPsani::keyPressEvent(udalost);
}

void TFormTester::FormKeyPress(int znak)
{
    const std::int32_t pozice = m_stav.psani().Pozice;
    m_stav.stisk(znak);
    // A wrong key leaves the position where it was, and nothing is read aloud. At the end of the
    // text there is no next word to read.
    if (m_stav.psani().Pozice != pozice && !m_stav.psani().KonecTextu())
        predcitejSlovo(RichEdit->text(), m_stav.psani().Pozice);
}

void TFormTester::zacatekBehu()
{
    // The first key of a run starts the clock and locks the file and difficulty menus.
    StartStopOpisovani(false);
}

void TFormTester::chybaZapoctena()
{
    lblPocetChyb->setText(QString::number(m_stav.psani().PocetChyb));
}

void TFormTester::pipni()
{
    // A wrong key beeps first and is then announced.
    m_interakce.pipni();
    predcitejChybu();
}

void TFormTester::predPosunemKurzoru(std::int32_t pozice)
{
    // Keeps the next sixteen characters in sight while the learner types.
    RichEdit->zobrazPozici(pozice - 1 + Predstih);
}

void TFormTester::znakOpsan()
{
    zobrazPostup();
}

void TFormTester::zobrazPostup()
{
    // The same progress comes from m_stav.podilHotovo at two scales: pixels of bar width out of
    // SirkaPostupu, and a percentage out of 100.
    ukazPostup(static_cast<int>(m_stav.podilHotovo(SirkaPostupu)), m_stav.podilHotovo(100));
}

void TFormTester::ukazPostup(int sirka, std::int64_t procent)
{
    // The bar is resized only when its width changes. The label and the accessible description
    // change only when the percentage text does, not on every key.
    if (sirka != ShPozice->width())
        ShPozice->resize(sirka, ShPozice->height());
    const QString text = QString::number(procent);
    if (text != lblProcent->text()) {
        lblProcent->setText(text);
        ShPozice->setAccessibleDescription(text + QStringLiteral(" %"));
    }
}

void TFormTester::konecTextu()
{
    VyhodnotCviceni();
}

void TFormTester::TimCelkCasTimer()
{
    // The state counts the second, and the clock label shows its total. The speed label is then
    // redrawn and coloured against the required speed.
    m_stav.sekunda();
    lblCas->setText(QString::number(m_stav.psani().Sekundy));
    AktualizujLblUhozy(*lblUhozy, m_stav.ZobrazenaRychlost(), nastaveni().UhozuNaSplneni,
                       m_stav.barvy());
}

void TFormTester::StartStopOpisovani(bool zastavit)
{
    if (zastavit)
        m_casovac.stop();
    else
        m_casovac.start();
    // The file and difficulty menus are usable only while the clock is stopped, that is, between
    // runs.
    Pokyny1->menuAction()->setEnabled(zastavit);
    Uloittestjako1->setEnabled(zastavit);
    Nsthotovtest1->setEnabled(zastavit);
}

void TFormTester::VyhodnotCviceni()
{
    // The clock stops before evaluating, so no tick changes the numbers while the result dialog is
    // open.
    m_casovac.stop();
    const auto [vysledek, zaznam] = m_beh.vyhodnot();
    // A failed history write comes back as text rather than an exception. That text is passed to
    // the result dialog through pridejChybuZapisu.
    const QString chyba = historie::zapisVysledek(m_uzivatel.SouborUzivatele(), zaznam);
    lblCas->setText(QString::number(vysledek.Sekundy));
    AktualizujLblUhozy(*lblUhozy, m_stav.ZobrazenaRychlost(), nastaveni().UhozuNaSplneni,
                       m_stav.barvy());

    TFormVyhodnocTest dialog(this);
    dialog.vypln(vysledek);
    pridejChybuZapisu(dialog, chyba);
    predcitejVysledek(dialog);
    dialog.exec();
    // Every evaluation ends in a restart, so the same text is ready to be typed again once the
    // dialog closes.
    Restartovat1Click();
}

void TFormTester::Restartovat1Click()
{
    // Stopping also unlocks the menus for the time before the next run.
    StartStopOpisovani(true);
    m_stav.restart();
    obnovKlavesnici();
    const SadaBarev& barvy = m_stav.barvy();
    // The whole text, from 0 to its length, is repainted in the font colour, which clears the
    // marks of correct and wrong characters.
    RichEdit->obarvi(0, static_cast<std::int32_t>(RichEdit->text().size()), barvy.BarvaPisma);
    RichEdit->nastavPozadi(barvy.BarvaPozadi);
    RichEdit->nastavKurzor(0);
    lblUhozy->setText(QStringLiteral("0"));
    nastavBarvuTextu(*lblUhozy, CervenaPoRestartu);
    lblPocetChyb->setText(QStringLiteral("0"));
    lblCas->setText(QStringLiteral("0"));
    // The bar returns to width 0 and the percentage to "0".
    ukazPostup(0, 0);
}

void TFormTester::zobrazText(QByteArrayView text)
{
    RichEdit->nastavText(text);
    // A new text always restarts from its first character; the clock and the counters are left to
    // Restartovat.
    m_stav.naPrvniZnak();
    obnovKlavesnici();
}

void TFormTester::nastavObtiznost(const NastaveniTestu& nastaveni)
{
    m_stav.nastavObtiznost(nastaveni);
    // The two labels show the values as given here, without checking them against any range.
    lblUhozuNaPostup->setText(QString::number(nastaveni.UhozuNaSplneni));
    lblUhozuZaChybu->setText(QString::number(nastaveni.UhozuZaChybu));
}

void TFormTester::Uloittestjako1Click()
{
    const QString cesta =
        m_interakce.ulozSoubor(this, testovySoubor::slozkaTestu(),
                               QStringLiteral("Testové (*.tst)"), QStringLiteral("tst"));
    // A cancelled save dialog, or a path that smiZapsat turns down, writes nothing.
    if (cesta.isEmpty() || !smiZapsat(m_interakce, this, cesta))
        return;
    provedPrikaz(m_interakce, this, [&] {
        // The file holds the current difficulty together with the surface's text, and it is
        // written in one atomic step.
        soubory::zapisAtomicky(cesta, textTestu::doTestu(nastaveni(), RichEdit->text()));
    });
}

void TFormTester::Nsthotovtest1Click()
{
    const QString cesta = m_interakce.otevriSoubor(this, testovySoubor::slozkaTestu(),
                                                   QStringLiteral("Testové (*.tst);;Vše(*.*)"));
    if (cesta.isEmpty())
        return;
    provedPrikaz(m_interakce, this, [&] {
        const std::optional<testovySoubor::Test> test =
            textTestu::zTestu(soubory::nactiCely(cesta));
        // A file that does not parse as a test shows a format message and leaves the text, the
        // source and the difficulty unchanged.
        if (!test) {
            m_interakce.chyba(this, testovySoubor::zpravaOFormatu(cesta));
            return;
        }
        zobrazText(test->text);
        m_beh.nastavZdroj(QFileInfo(cesta).fileName());
        // A test's difficulty applies only to this window. Unlike the difficulty dialog, it is not
        // saved to the profile.
        nastavObtiznost(test->nastaveni);
    });
}

void TFormTester::Natitextzesouboru1Click()
{
    const QString cesta = m_interakce.otevriSoubor(this, testovySoubor::slozkaTestu(),
                                                   QStringLiteral("Textové (*.txt);;Vše (*.*)"));
    if (cesta.isEmpty())
        return;
    provedPrikaz(m_interakce, this, [&] {
        nactiImportovanyText(soubory::nactiCely(cesta));
        // The source is named after the file only once the text has been imported.
        m_beh.nastavZdroj(QFileInfo(cesta).fileName());
    });
}

void TFormTester::nactiImportovanyText(QByteArrayView obsahSouboru)
{
    const textTestu::Import import = textTestu::zeSouboru(obsahSouboru);
    zobrazText(import.text);
    // A message from the import is shown only when it is not empty.
    if (!import.zprava.isEmpty())
        m_interakce.zprava(this, import.zprava);
}

void TFormTester::Nastavenobtnosti1Click()
{
    TFormTestObtiz dialog(this);
    // The dialog opens with the current values; only OK applies the new ones.
    dialog.nastav(nastaveni());
    if (dialog.exec() != modalni::OK)
        return;
    nastavObtiznost(dialog.vysledek());
    // The new values are applied first and then saved to the profile, which is where the
    // constructor loads them from next time.
    provedPrikaz(m_interakce, this,
                 [&] { profily::zapisNastaveniTestu(m_uzivatel.SouborUzivatele(), nastaveni()); });
}
