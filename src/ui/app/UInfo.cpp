// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/app/UInfo.h"

#include "ui/platform/ObrazekProMeritko.h"
#include "ui/platform/Okna.h"
#include "ui/platform/Pisma.h"
#include "ui/platform/Popisky.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>

#include <utility>

namespace {

const QString MsSansSerif = QStringLiteral("MS Sans Serif");

QLabel* popisek(QWidget* okno, const QString& text, int x, int y, const QFont& pismo)
{
    return popisky::popisek(okno, text, QPoint(x, y), pismo);
}

void ramecek(QWidget* okno, const QRect& misto)
{
    auto* r = new QFrame(okno);
    r->setFrameStyle(QFrame::Box | QFrame::Plain);
    r->setGeometry(misto);
}

} // namespace

// Every child is placed at fixed pixel positions on a fixed window whose size matches the size the
// background picture is scaled to, so nothing reflows when a text changes.
TFormInfo::TFormInfo(QWidget* rodic) : QDialog(rodic)
{
    setWindowTitle(QStringLiteral("Info"));
    setWindowFlags(PevnyRamecSeZavrenim);
    setFont(pismo(MsSansSerif, 11));
    // This is the same 510 by 341 that is handed to ObrazekProMeritko below; changing one without
    // the other leaves a bare strip or clips the picture.
    setFixedSize(510, 341);
    // Labels take no focus and there are no buttons, so the dialog itself must accept focus for
    // keyPressEvent to receive Esc.
    setFocusPolicy(Qt::StrongFocus);

    // Created before any label, so as an earlier sibling it is drawn beneath all of them.
    auto* obrazek = new ObrazekProMeritko(QStringLiteral(":/obrazky/klavesnice"), {510, 341}, this);
    obrazek->setAccessibleName(QStringLiteral("Obrázek"));
    obrazek->setAccessibleDescription(
        QStringLiteral("Počítačová klávesnice vyražená v jednom mořsky zeleném odstínu"));

    QFont nadpis = pismo(QStringLiteral("Times New Roman"), 32, true);
    nadpis.setUnderline(true);
    // Placed at x 0 only so its width is known. The next line centres it on x 251 (184 plus 135/2,
    // which integer division makes 67), so a title 300 pixels wide starts at 101.
    QLabel* titulek = popisek(this, QStringLiteral("Ťukal " TUKAL_VERZE), 0, 8, nadpis);
    // Centred where the title box stands, wide enough for the whole title.
    titulek->move(184 + 135 / 2 - titulek->width() / 2, 8);

    const QFont vetsi = pismo(MsSansSerif, 16);
    // The two boxes span 4 to 249 and 257 to 506, splitting the window's width with an 8-pixel
    // gap; each box's labels sit just inside its top edge.
    ramecek(this, {4, 62, 245, 53});
    popisek(this, QStringLiteral("Verze: " TUKAL_VERZE), 93, 64, vetsi);
    popisek(this, QStringLiteral("Datum dokončení: 17. 12. 2026"), 8, 88, vetsi);

    ramecek(this, {257, 62, 249, 53});
    popisek(this, QStringLiteral("Autor: vývojáři Ťukalu"), 272, 64, vetsi);
    popisek(this, QStringLiteral("Kontakt: https://tukal.cz/"), 272, 88, vetsi);

    const QFont mensi = pismo(MsSansSerif, 11);
    ramecek(this, {5, 152, 500, 81});
    // The free fonts run wider than the old bitmap font: a line that no longer fits its
    // box breaks inside it instead of running off the window.
    for (const auto& [text, y] :
         {std::pair{QStringLiteral("Program je určen pro výuku psaní na počítači "
                                   "všemi deseti prsty. Veškeré připomínky pište autorovi."),
                    168},
          std::pair{QStringLiteral("Vaše připomínky a náměty na zlepšení budou dle "
                                   "možností promítnuty do dalších verzí tohoto programu."),
                    192}}) {
        // Wrapping needs a fixed width: 494 keeps the text inside the 500-wide box that starts at
        // x 5. adjustSize then grows the height to fit however many lines the wrap produces.
        QLabel* radek = popisek(this, text, 8, y, mensi);
        radek->setWordWrap(true);
        radek->setFixedWidth(494);
        radek->adjustSize();
    }
    popisek(this, QStringLiteral("Vyvinuto v Česku jako svobodný program pro Linux."), 8, 280,
            mensi);
    QLabel* licence =
        popisek(this,
                QStringLiteral("Licence GPL-3.0-or-later: program smíte šířit a upravovat podle "
                               "GNU GPL verze 3 nebo novější. Je bez jakékoli záruky."),
                8, 298, mensi);
    licence->setWordWrap(true);
    licence->setFixedWidth(494);
    licence->adjustSize();

    vycentrujNaObrazovce(*this);
}

// Keys are never handed on to QDialog::keyPressEvent, so its own Enter and Esc handling does not
// run; close() serves Esc here instead.
void TFormInfo::keyPressEvent(QKeyEvent* udalost)
{
    // Esc closes; no other key does anything, Enter included.
    if (udalost->key() == Qt::Key_Escape)
        close();
}
