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
    // The control that holds the focus while the learner types, so that a screen reader
    // reads it (the typing surface, the drill's character). It gets the focus when the
    // window is shown, and every key and commit that reaches it is handled here as if it
    // had come to the window.
    void nastavCilPsani(QWidget* cil);

    // Prepares the display once, when the window is first shown; closing a dialog that
    // was opened over it does not run it again.
    virtual void FormActivate() {}

    void showEvent(QShowEvent* udalost) override;
    bool event(QEvent* udalost) override;
    void keyPressEvent(QKeyEvent* udalost) override;
    void inputMethodEvent(QInputMethodEvent* udalost) override;
    bool eventFilter(QObject* objekt, QEvent* udalost) override;

private:
    bool m_aktivovano = false;
    QWidget* m_cilPsani = nullptr;
};
