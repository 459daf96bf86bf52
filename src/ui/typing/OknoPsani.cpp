#include "ui/typing/OknoPsani.h"

#include "ui/platform/KlavesovyVstup.h"
#include "ui/platform/ModalniVysledek.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenuBar>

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

void OknoPsani::showEvent(QShowEvent* udalost)
{
    QDialog::showEvent(udalost);
    if (m_cilPsani)
        m_cilPsani->setFocus(Qt::ActiveWindowFocusReason);
    else
        setFocus(Qt::ActiveWindowFocusReason);
    if (!m_aktivovano) {
        m_aktivovano = true;
        FormActivate();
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

void OknoPsani::keyPressEvent(QKeyEvent* udalost)
{
    const std::vector<int> znaky = klavesy::znakyZKlavesy(*udalost);
    if (znaky.empty()) {
        udalost->ignore();
        return;
    }
    for (int znak : znaky)
        FormKeyPress(znak);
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
    for (int znak : klavesy::znakyZVstupu(*udalost))
        FormKeyPress(znak);
    udalost->accept();
}
