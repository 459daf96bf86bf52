// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/keyboard/UKlavesnice.h"

#include "core/keyboard/FyzickeKlavesy.h"
#include "core/keyboard/Klavesnice.h"
#include "ui/keyboard/KlavesovyPanel.h"
#include "ui/platform/Barvy.h"
#include "ui/platform/ModalniVysledek.h"
#include "ui/platform/Okna.h"
#include "ui/platform/Pisma.h"

#include <QKeyEvent>
#include <QLabel>

namespace {

const QString TextVKlidu = QStringLiteral(
    "Stisknete-li některou z kláves, zobrazí se zde, kterým prstem máte tuto klávesu stisknout.");

std::uint16_t kodKlavesy(const QKeyEvent& udalost)
{
    if (udalost.nativeScanCode() != 0)
        return klavesnice::kodFyzickeKlavesy(udalost.nativeScanCode());
    return klavesnice::kodKlavesyQt(udalost.key());
}

} // namespace

TFormKlavesnice::TFormKlavesnice(QWidget* rodic) : Dialog(rodic)
{
    setWindowTitle(QStringLiteral("Klávesnice"));
    setWindowFlags(PevnyRamecSeZavrenim);
    setFixedSize(602, 287);
    setFont(pismo(QStringLiteral("Arial"), 21));
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, barvaZProfilu(14539984));
    setPalette(paleta);
    setAutoFillBackground(true);

    StText = new QLabel(TextVKlidu, this);
    StText->setGeometry(0, 0, 602, 81);
    StText->setAlignment(Qt::AlignCenter);
    StText->setWordWrap(true);
    StText->setAccessibleDescription(QStringLiteral("Zpráva"));

    for (const klavesnice::Panel& p : klavesnice::panely())
        m_panely[static_cast<std::size_t>(p.Tag - 1)] = new KlavesovyPanel(p, this);
    vycentrujNaObrazovce(*this);
}

KlavesovyPanel* TFormKlavesnice::panelSTagem(int tag) const
{
    return m_panely.at(static_cast<std::size_t>(tag - 1));
}

void TFormKlavesnice::rozsvit(KlavesovyPanel* panel, bool stisknuty)
{
    panel->nastavStisknuty(stisknuty);
    if (const klavesnice::Panel* protejsek = klavesnice::pravyProtejsek(panel->panel()))
        panelSTagem(protejsek->Tag)->nastavStisknuty(stisknuty);
}

void TFormKlavesnice::FormKeyDown(std::uint16_t kodKlavesy)
{
    if (kodKlavesy == 27)
        done(modalni::Zrusit);
    const klavesnice::Panel* panel = klavesnice::ZjistiPanel(kodKlavesy);
    if (!panel)
        return;
    rozsvit(panelSTagem(panel->Tag), true);
    if (panel->PrstKlavesy) {
        const QString zprava = klavesnice::zpravaPrstu(*panel->PrstKlavesy);
        StText->setText(zprava);
        // A screen reader speaks what changes on the focused object, and that is the
        // window: the finger is announced there. The message at rest is not, or every
        // key would be followed by it.
        setAccessibleDescription(zprava);
    }
}

void TFormKlavesnice::FormKeyUp(std::uint16_t kodKlavesy)
{
    const klavesnice::Panel* panel = klavesnice::ZjistiPanel(kodKlavesy);
    if (!panel)
        return;
    rozsvit(panelSTagem(panel->Tag), false);
    StText->setText(TextVKlidu);
}

bool TFormKlavesnice::event(QEvent* udalost)
{
    // Every key is the guide's, Tab and Escape included, before the dialog could use it
    // to move the focus or close.
    switch (udalost->type()) {
    case QEvent::KeyPress:
        FormKeyDown(kodKlavesy(*static_cast<QKeyEvent*>(udalost)));
        return true;
    case QEvent::KeyRelease: {
        // X11 repeats a held key as release and press pairs; only the real release counts.
        const auto& klavesa = *static_cast<QKeyEvent*>(udalost);
        if (!klavesa.isAutoRepeat())
            FormKeyUp(kodKlavesy(klavesa));
        return true;
    }
    default:
        return QDialog::event(udalost);
    }
}
