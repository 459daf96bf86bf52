// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/keyboard/KlavesnicePriPsani.h"

#include "core/keyboard/DalsiStisk.h"
#include "ui/keyboard/KresbaKlavesnice.h"
#include "ui/platform/Barvy.h"
#include "ui/platform/Pisma.h"

#include <QLabel>

KlavesnicePriPsani::KlavesnicePriPsani(int sirka, int nejvyssi, QWidget* rodic) : QWidget(rodic)
{
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, barvaZProfilu(14539984)); // the guide's background
    paleta.setColor(QPalette::WindowText, Qt::black);
    setPalette(paleta);
    setAutoFillBackground(true);

    lblPrsty = new QLabel(this);
    lblPrsty->setFont(pismo(QStringLiteral("Arial"), 14, true));
    lblPrsty->setAlignment(Qt::AlignCenter);
    lblPrsty->setWordWrap(true);
    lblPrsty->setTextFormat(Qt::PlainText);
    // Tells the line apart without hiding its text, which is what a screen reader reads.
    lblPrsty->setAccessibleDescription(QStringLiteral("Prsty"));
    const int vyskaRadku = 2 * lblPrsty->fontMetrics().lineSpacing() + 4;
    lblPrsty->setGeometry(4, 0, sirka - 8, vyskaRadku);

    kresba = new KresbaKlavesnice(this);
    const int sirkaKresby = KresbaKlavesnice::sirkaVeVysce(sirka, nejvyssi - vyskaRadku);
    kresba->setGeometry((sirka - sirkaKresby) / 2, vyskaRadku, sirkaKresby,
                        KresbaKlavesnice::vyskaProSirku(sirkaKresby));
    setFixedSize(sirka, vyskaRadku + kresba->height());
}

void KlavesnicePriPsani::ukaz(int znak, const klavesnice::Panel* stisknutaMrtva)
{
    if (znak == m_znak && stisknutaMrtva == m_mrtva)
        return;
    m_znak = znak;
    m_mrtva = stisknutaMrtva;
    klavesnice::DalsiStisk dalsi = klavesnice::dalsiStisk(znak, stisknutaMrtva);
    kresba->rozsvit(std::move(dalsi.panely));
    // Only a change: QLabel tells screen readers of every new text as a new name, and
    // so does a new description.
    if (lblPrsty->text() != dalsi.prsty)
        lblPrsty->setText(dalsi.prsty);
    if (kresba->accessibleDescription() != dalsi.klavesy)
        kresba->setAccessibleDescription(dalsi.klavesy);
}
