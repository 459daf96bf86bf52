// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/exam/UVysledekZkousky.h"

#include "ui/platform/DokumentPdf.h"
#include "ui/platform/HlaseniChyb.h"
#include "ui/platform/Interakce.h"
#include "ui/platform/Okna.h"
#include "ui/platform/PastNaKlavesy.h"
#include "ui/platform/Pisma.h"
#include "ui/platform/ZapisDoSouboru.h"

#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextDocument>
#include <QVBoxLayout>

namespace {

// Builds one grid or header label with plain-text format, so markup characters in a name or text
// title show literally; `tucne` only bolds the label's own font. The label has no parent until it
// is added to a layout.
QLabel* bunka(const QString& text, bool tucne = false)
{
    auto* lbl = new QLabel(text);
    lbl->setTextFormat(Qt::PlainText);
    if (tucne) {
        QFont f = lbl->font();
        f.setBold(true);
        lbl->setFont(f);
    }
    return lbl;
}

// One style serves both each criterion's verdict and the overall verdict, so a met requirement is
// always green and an unmet one red in both places.
QString barvaVerdiktu(bool splneno)
{
    return splneno ? QStringLiteral("color: #1a6b1a") : QStringLiteral("color: #b00000");
}

} // namespace

TFormVysledekZkousky::TFormVysledekZkousky(Interakce& interakce, UdajeZkousky udaje,
                                           QWidget* rodic)
    : Dialog(rodic), m_interakce(interakce), m_udaje(std::move(udaje))
{
    setWindowTitle(QStringLiteral("Výsledek zkoušky"));
    setWindowFlags(PevnyRamecSeZavrenim);
    setFont(pismo(QStringLiteral("Arial"), 13));
    // A reference into `m_udaje`, which the dialog owns, so it stays valid for the whole
    // constructor.
    const zkouska::Vysledek& v = m_udaje.vysledek;

    auto* rozvrzeni = new QVBoxLayout(this);
    auto* nadpis = bunka(QStringLiteral("%1, text „%2“, %3")
                             .arg(m_udaje.jmeno, m_udaje.nazevTextu, osvedceni::textOkamziku(m_udaje)));
    nadpis->setWordWrap(true);
    rozvrzeni->addWidget(nadpis);

    auto* mrizka = new QGridLayout;
    mrizka->setHorizontalSpacing(18);
    const QStringList zahlavi{QStringLiteral("Kritérium"), QStringLiteral("Výsledek"),
                              QStringLiteral("Požadavek"), QStringLiteral("Hodnocení")};
    // Row 0 holds the column headings; criteria rows start at `r = 1` and `r` rises by one per
    // criterion.
    for (int s = 0; s < zahlavi.size(); ++s)
        mrizka->addWidget(bunka(zahlavi[s], true), 0, s);
    int r = 1;
    for (const osvedceni::Kriterium& k : osvedceni::kriteria(v)) {
        mrizka->addWidget(bunka(k.nazev), r, 0);
        QLabel* lblHodnota = bunka(k.hodnota, true);
        lblHodnota->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // A screen reader names the figure by its criterion.
        lblHodnota->setAccessibleDescription(k.nazev);
        mrizka->addWidget(lblHodnota, r, 1);
        mrizka->addWidget(bunka(k.pozadavek), r, 2);
        // A criterion whose `splneno` is empty gets no verdict label, and its fourth column stays
        // blank.
        if (k.splneno) {
            QLabel* lbl = bunka(osvedceni::textHodnoceni(*k.splneno));
            lbl->setStyleSheet(barvaVerdiktu(*k.splneno));
            mrizka->addWidget(lbl, r, 3);
        }
        ++r;
    }
    rozvrzeni->addLayout(mrizka);

    // The overall verdict comes from `v.splneno()`. The object name lets the label be found by
    // name.
    lblVerdikt = bunka(osvedceni::textVerdiktu(v.splneno()));
    lblVerdikt->setObjectName(QStringLiteral("lblVerdikt"));
    lblVerdikt->setFont(pismo(QStringLiteral("Comic Sans MS"), 30, true));
    lblVerdikt->setStyleSheet(barvaVerdiktu(v.splneno()));
    lblVerdikt->setAlignment(Qt::AlignCenter);
    rozvrzeni->addWidget(lblVerdikt);

    auto* tlacitka = new QHBoxLayout;
    BtnUlozit = new QPushButton(QStringLiteral("Uložit &osvědčení..."), this);
    BtnTisk = new QPushButton(QStringLiteral("&Tisk..."), this);
    BtnZavrit = new QPushButton(QStringLiteral("Zavřít"), this);
    // As the default button, Close is what Enter triggers.
    BtnZavrit->setDefault(true);
    tlacitka->addWidget(BtnUlozit);
    tlacitka->addWidget(BtnTisk);
    tlacitka->addStretch(1);
    tlacitka->addWidget(BtnZavrit);
    rozvrzeni->addLayout(tlacitka);
    // The dialog takes its contents' size and cannot be resized.
    rozvrzeni->setSizeConstraint(QLayout::SetFixedSize);

    // The focused button carries the whole result, so that a screen reader reads it out.
    const QString souhrn = osvedceni::souhrn(m_udaje);
    setAccessibleDescription(souhrn);
    BtnZavrit->setAccessibleDescription(souhrn);
    // The key trap is attached to Close, the button that `showEvent` focuses.
    EPom = new PastNaKlavesy(*BtnZavrit);
    connect(BtnZavrit, &QPushButton::clicked, this, &QDialog::accept);
    connect(BtnUlozit, &QPushButton::clicked, this, &TFormVysledekZkousky::BtnUlozitClick);
    connect(BtnTisk, &QPushButton::clicked, this, &TFormVysledekZkousky::BtnTiskClick);
}

void TFormVysledekZkousky::showEvent(QShowEvent* udalost)
{
    Dialog::showEvent(udalost);
    // Runs after the base class's show handling, each time the dialog is shown, so Close holds
    // focus and stray keys reach it rather than Save or Print.
    BtnZavrit->setFocus(Qt::OtherFocusReason);
}

void TFormVysledekZkousky::BtnUlozitClick()
{
    // The picker opens in the current directory, filters to PDF and supplies "pdf" as the default
    // suffix.
    const QString cesta = m_interakce.ulozSoubor(this, QDir::currentPath(),
                                                 QStringLiteral("PDF (*.pdf)"), QStringLiteral("pdf"));
    // An empty path means the picker was cancelled. If `smiZapsat` refuses the path, nothing is
    // written either.
    if (cesta.isEmpty() || !smiZapsat(m_interakce, this, cesta))
        return;
    // The certificate document is built afresh from `m_udaje`, and the write runs through
    // `provedPrikaz` with this dialog as parent.
    provedPrikaz(m_interakce, this, [&] { dokument::ulozPdf(*osvedceni::dokument(m_udaje), cesta); });
}

void TFormVysledekZkousky::BtnTiskClick()
{
    // Printing builds its own fresh document from the same data, so Save and Print never share
    // one.
    m_interakce.tiskni(this, *osvedceni::dokument(m_udaje));
}
