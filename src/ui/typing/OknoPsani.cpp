// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/typing/OknoPsani.h"

#include "core/typing/MluvenePokyny.h"
#include "ui/keyboard/KlavesnicePriPsani.h"
#include "ui/platform/KlavesovyVstup.h"
#include "ui/platform/ModalniVysledek.h"
#include "ui/platform/Okna.h"
#include "ui/speech/Hlas.h"
#include "ui/speech/Predcitani.h"
#include "ui/speech/TextOkna.h"
#include "ui/typing/NapovedaKlaves.h"
#include "ui/typing/PlochaPsani.h"

#include <QAction>
#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>

namespace {

// How long the learner may wait before the next character is said with its fingers.
constexpr int ZavahaniMs = 1000;

} // namespace

OknoPsani::OknoPsani(QWidget* rodic) : Dialog(rodic)
{
    // Dead-key letters (ď, ó, Ě …) arrive only as input-method commits.
    setAttribute(Qt::WA_InputMethodEnabled);
}

QAction* OknoPsani::pridejPrikaz(const QString& text, QKeyCombination zkratka)
{
    if (!m_nabidka) {
        m_nabidka = new QMenuBar(this);
        m_nabidka->setNativeMenuBar(false);
    }
    QAction* prikaz = m_nabidka->addAction(text);
    prikaz->setShortcut(QKeySequence(zkratka));
    return prikaz;
}

QWidget* OknoPsani::vytvorKlienta(QSize velikost)
{
    const int vyskaNabidky = m_nabidka->sizeHint().height();
    m_nabidka->setGeometry(0, 0, velikost.width(), vyskaNabidky);
    auto* klient = new QWidget(this);
    klient->setGeometry(0, vyskaNabidky, velikost.width(), velikost.height());
    setFixedSize(velikost.width(), vyskaNabidky + velikost.height());
    return klient;
}

void OknoPsani::nastavCilPsani(QWidget* cil)
{
    m_cilPsani = cil;
    // A click may put the focus back; Tab is typed, so it never moves the focus away.
    cil->setFocusPolicy(Qt::ClickFocus);
    cil->setAttribute(Qt::WA_InputMethodEnabled);
    cil->installEventFilter(this);
}

void OknoPsani::pripojNapovedu(NapovedaKlaves& napoveda)
{
    m_napoveda = &napoveda;
    m_predcitani = napoveda.predcitani();
    m_velikostBezKlavesnice = size();
    // On a short screen (a 1366×768 laptop with its task bar) the keyboard is drawn
    // smaller, so that the window with its title bar still fits on the screen.
    const int vyskaBezKlavesnice = layout() ? sizeHint().height() : height();
    const int volno = screen()->availableGeometry().height() - RezervaNaRam - vyskaBezKlavesnice;
    m_klavesnice = new KlavesnicePriPsani(width(), volno, this);
    m_klavesnice->hide();
    // Below everything: the last item of a window laid out by a layout, else under the
    // window's fixed client area.
    if (layout()) {
        // Right under the text; with the keyboard hidden the spacing shows nowhere.
        layout()->setSpacing(0);
        layout()->addWidget(m_klavesnice);
    } else
        m_klavesnice->move(0, height());

    auto* nabidka = findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly);
    KlavesnicePriPsani1 = nabidka->addAction(QStringLiteral("Klávesnice při &psaní"));
    KlavesnicePriPsani1->setCheckable(true);
    const bool zapnuta = napoveda.zapnuta();
    KlavesnicePriPsani1->setChecked(zapnuta);
    connect(KlavesnicePriPsani1, &QAction::triggered, this, &OknoPsani::KlavesnicePriPsani1Click);
    zobrazKlavesnici(zapnuta);
}

void OknoPsani::KlavesnicePriPsani1Click(bool zapnuta)
{
    if (!m_napoveda->prepni(this, zapnuta)) {
        KlavesnicePriPsani1->setChecked(!zapnuta);
        return;
    }
    zobrazKlavesnici(zapnuta);
}

void OknoPsani::zobrazKlavesnici(bool zobrazit)
{
    m_klavesnice->setVisible(zobrazit);
    if (layout())
        layout()->activate();
    else
        setFixedSize(m_velikostBezKlavesnice + QSize(0, zobrazit ? m_klavesnice->height() : 0));
    // A window that placed itself in the middle of the screen stays there as it grows.
    if (!isVisible() && testAttribute(Qt::WA_Moved))
        vycentrujNaObrazovce(*this);
    obnovKlavesnici();
}

void OknoPsani::obnovKlavesnici()
{
    const bool zobrazena = m_klavesnice && !m_klavesnice->isHidden();
    if (zobrazena)
        m_klavesnice->ukaz(ocekavanyZnak(), m_mrtva.cekajici());
    ukazPrstyNaCili(zobrazena ? m_klavesnice->lblPrsty->text() : QString());
}

void OknoPsani::ukazPrstyNaCili(const QString& prsty)
{
    if (auto* plocha = qobject_cast<PlochaPsani*>(m_cilPsani))
        plocha->nastavPrsty(prsty);
}

void OknoPsani::showEvent(QShowEvent* udalost)
{
    QDialog::showEvent(udalost);
    if (m_cilPsani)
        m_cilPsani->setFocus(Qt::ActiveWindowFocusReason);
    else
        setFocus(Qt::ActiveWindowFocusReason);
    if (!m_aktivovano) {
        m_aktivovano = true;
        if (m_predcitani && m_predcitani->mluvit()) {
            m_hlas = &m_predcitani->hlas();
            m_vahani = new QTimer(this);
            m_vahani->setSingleShot(true);
            m_vahani->setInterval(ZavahaniMs);
            connect(m_vahani, &QTimer::timeout, this, &OknoPsani::zavahani);
            m_vahani->start();
        }
        FormActivate();
        obnovKlavesnici();
    }
}

bool OknoPsani::event(QEvent* udalost)
{
    // Qt would move the focus on Tab before any key handler sees it.
    if (udalost->type() == QEvent::KeyPress) {
        auto* klavesa = static_cast<QKeyEvent*>(udalost);
        if (klavesa->key() == Qt::Key_Tab || klavesa->key() == Qt::Key_Backtab) {
            keyPressEvent(klavesa);
            return true;
        }
    }
    return QDialog::event(udalost);
}

void OknoPsani::napis(int znak)
{
    if (m_vahani)
        m_vahani->start();
    FormKeyPress(znak);
    m_mrtva.znak(znak);
}

void OknoPsani::predcitej(const QString& text)
{
    // Line breaks of a message read as a pause, never as "\r\n".
    if (m_hlas && !text.isEmpty())
        m_hlas->rekni(text.simplified());
}

void OknoPsani::predcitejSlovo(const QByteArray& text1250, std::int32_t pozice)
{
    // Nothing is looked for on every key while nobody listens.
    if (!m_hlas)
        return;
    if (const auto slovo = mluvene_pokyny::slovoNaZacatku(text1250, pozice))
        predcitej(*slovo);
}

void OknoPsani::predcitejChybu()
{
    predcitej(mluvene_pokyny::chyba(ocekavanyZnak()));
}

void OknoPsani::predcitejVysledek(const QWidget& dialog)
{
    predcitej(textOkna(dialog));
}

void OknoPsani::zavahani()
{
    // Only while a window is in front: a result dialog over it speaks for itself.
    if (const QWidget* nahore = QApplication::activeModalWidget(); !nahore || nahore == this)
        predcitej(mluvene_pokyny::znakSPrsty(ocekavanyZnak()));
}

void OknoPsani::keyPressEvent(QKeyEvent* udalost)
{
    m_mrtva.stisk(udalost->key(), udalost->nativeScanCode());
    const std::vector<int> znaky = klavesy::znakyZKlavesy(*udalost);
    if (znaky.empty()) {
        obnovKlavesnici();
        udalost->ignore();
        return;
    }
    for (int znak : znaky)
        napis(znak);
    obnovKlavesnici();
    if (m_napoveda && isVisible())
        m_napoveda->zkontrolujRozlozeni(this, *udalost);
}

void OknoPsani::keyReleaseEvent(QKeyEvent* udalost)
{
    m_mrtva.uvolneni(udalost->key(), udalost->nativeScanCode());
    obnovKlavesnici();
    QDialog::keyReleaseEvent(udalost);
}

bool OknoPsani::eventFilter(QObject* objekt, QEvent* udalost)
{
    if (objekt == m_cilPsani) {
        switch (udalost->type()) {
        case QEvent::KeyPress:
            event(udalost);
            return true;
        case QEvent::InputMethod:
            inputMethodEvent(static_cast<QInputMethodEvent*>(udalost));
            return true;
        default:
            break;
        }
    }
    return QDialog::eventFilter(objekt, udalost);
}

void OknoPsani::inputMethodEvent(QInputMethodEvent* udalost)
{
    m_mrtva.predpis(udalost->preeditString());
    for (int znak : klavesy::znakyZVstupu(*udalost))
        napis(znak);
    obnovKlavesnici();
    udalost->accept();
}
