#include "ui/typing/OknoPsani.h"

#include "ui/platform/KlavesovyVstup.h"
#include "ui/platform/ModalniVysledek.h"

#include <QInputMethodEvent>
#include <QKeyEvent>

OknoPsani::OknoPsani(QWidget* rodic) : QDialog(rodic)
{
    // Dead-key letters (ď, ó, Ě …) arrive only as input-method commits.
    setAttribute(Qt::WA_InputMethodEnabled);
}

void OknoPsani::reject()
{
    done(modalni::Zrusit);
}

void OknoPsani::showEvent(QShowEvent* udalost)
{
    QDialog::showEvent(udalost);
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

void OknoPsani::inputMethodEvent(QInputMethodEvent* udalost)
{
    for (int znak : klavesy::znakyZVstupu(*udalost))
        FormKeyPress(znak);
    udalost->accept();
}
