// SPDX-License-Identifier: GPL-3.0-or-later
// The floor under Ťukal's start-up: the two windows Ťukal shows first, with their fonts
// and controls, built by a program that does nothing else (no picture, icon, translations,
// profiles or course). Measured beside Ťukal by `make bench` (benchmarks/start.py): what
// Ťukal takes beyond it is what Ťukal itself could still cut.
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>

namespace {

// The size is set in pixels rather than points, so the text takes the same room whatever the
// screen's DPI.
QFont pismo(const char* rodina, int pixely)
{
    QFont f(QString::fromLatin1(rodina));
    f.setPixelSize(pixely);
    return f;
}

void vyber(QWidget* rodic)
{
    // The dialog lives on the stack. Every control below is parented to it or to its group box, so
    // all of them go when the function returns.
    QDialog dialog(rodic);
    dialog.setWindowTitle(QStringLiteral("Výběr uživatele"));
    dialog.setFont(pismo("Liberation Sans", 11));
    dialog.setFixedSize(490, 282);
    auto* skupina = new QGroupBox(QStringLiteral("Vytvoření nového uživatele"), &dialog);
    skupina->setGeometry(20, 5, 177, 175);
    new QLabel(QStringLiteral("Jméno nového uživatele:"), skupina);
    (new QLineEdit(skupina))->setGeometry(8, 45, 160, 22);
    (new QPushButton(QStringLiteral("Vytvořit nového uživatele"), skupina))
        ->setGeometry(20, 73, 137, 25);
    (new QListWidget(&dialog))->setGeometry(203, 5, 286, 228);
    (new QPushButton(QStringLiteral("OK"), &dialog))->setGeometry(203, 246, 185, 33);
    (new QPushButton(QStringLiteral("Zrušit"), &dialog))->setGeometry(403, 246, 83, 33);
    // exec runs a nested event loop and returns only once the dialog is closed.
    dialog.exec();
}

class Hlavni : public QMainWindow {
public:
    Hlavni()
    {
        setWindowTitle(QStringLiteral("Ťukal 1.02"));
        setFont(pismo("Liberation Sans", 11));
        auto* plocha = new QWidget(this);
        plocha->setFixedSize(510, 335);
        plocha->setFont(pismo("Liberation Serif", 13));
        setCentralWidget(plocha);
        // There is no layout, so each label is placed by hand, and adjustSize fits it to its text.
        for (const auto& [text, y] : {std::pair{"Jméno:", 16}, std::pair{"Číslo cvičení:", 40}}) {
            auto* popisek = new QLabel(QString::fromUtf8(text), plocha);
            popisek->move(6, y);
            popisek->adjustSize();
        }
        (new QPushButton(QStringLiteral("Výuka"), plocha))->setGeometry(400, 24, 75, 33);
        QMenu* pokyny = menuBar()->addMenu(QStringLiteral("&Pokyny"));
        pokyny->addAction(QStringLiteral("&Výuka"));
        pokyny->addAction(QStringLiteral("&Test"));
        menuBar()->addMenu(QStringLiteral("&Uživatel"))->addAction(QStringLiteral("Změna &jména..."));
        menuBar()->addAction(QStringLiteral("&Info"));
    }

protected:
    // The selection dialog opens on the main window's first activation, as the measured program
    // shows it. Passing the event to the base class first keeps QMainWindow's own handling.
    void changeEvent(QEvent* udalost) override
    {
        QMainWindow::changeEvent(udalost);
        if (udalost->type() == QEvent::ActivationChange && isActiveWindow() && !m_vyber) {
            m_vyber = true;
            // A zero-delay timer opens the dialog after this event has returned, not inside
            // changeEvent. This keeps the dialog's blocking exec out of the activation handling.
            QTimer::singleShot(0, this, [this] { vyber(this); });
        }
    }

private:
    // This flag is set once and never cleared, so later activations, for example after the dialog
    // closes, open no second dialog.
    bool m_vyber = false;
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication aplikace(argc, argv);
    Hlavni hlavni;
    hlavni.show();
    return QApplication::exec();
}
