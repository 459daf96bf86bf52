#pragma once

#include <QDialog>

// A window the learner types into: the copy exercise, the character drill and the
// tester. Every character a key press types, and every character an input method
// commits (the letters made on a dead key), reaches FormKeyPress as a Windows-1250 byte
// (or klavesy::NeznamyZnak). Keys that type nothing go the usual way, so menus and their
// shortcuts keep working; Tab is a typed character, never a move between controls, and
// Escape is typed too: only the close box (or a menu command) ends the window.
class OknoPsani : public QDialog {
    Q_OBJECT

public:
    explicit OknoPsani(QWidget* rodic = nullptr);

    // One typed character.
    virtual void FormKeyPress(int znak) = 0;

    // The close box cancels.
    void reject() override;

protected:
    // Prepares the display once, when the window is first shown; closing a dialog that
    // was opened over it does not run it again.
    virtual void FormActivate() {}

    void showEvent(QShowEvent* udalost) override;
    bool event(QEvent* udalost) override;
    void keyPressEvent(QKeyEvent* udalost) override;
    void inputMethodEvent(QInputMethodEvent* udalost) override;

private:
    bool m_aktivovano = false;
};
