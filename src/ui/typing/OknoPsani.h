// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/keyboard/PostupMrtveKlavesy.h"
#include "ui/platform/Dialog.h"

#include <QByteArray>

#include <cstdint>

class QMenuBar;

class Hlas;
class KlavesnicePriPsani;
class NapovedaKlaves;
class Predcitani;
class QAction;
class QTimer;

// A window the learner types into: the copy exercise, the character drill and the
// tester. Every character a key press types, and every character an input method
// commits (the letters made on a dead key), reaches FormKeyPress as a Windows-1250 byte
// (or klavesy::NeznamyZnak). Keys that type nothing go the usual way, so menus and their
// shortcuts keep working; Tab is a typed character, never a move between controls, and
// Escape is typed too: only the close box (or a menu command) ends the window.
//
// Given the program's NapovedaKlaves, the window shows the keyboard under its text with
// the keys of the next character lit, has the menu command that switches it on and
// off, and has the key presses checked for a foreign layout. A window never given one
// looks and behaves as it always did.
//
// When the learner has chosen spoken guidance, the window says the next character with
// its fingers whenever the learner hesitates, and whatever the window itself says
// through predcitej(): the next word, the error, the result.
class OknoPsani : public Dialog {
    Q_OBJECT

public:
    explicit OknoPsani(QWidget* rodic = nullptr);

    // One typed character.
    virtual void FormKeyPress(int znak) = 0;

    // Call once the window is built, before it is shown.
    void pripojNapovedu(NapovedaKlaves& napoveda);
    // Spoken guidance alone, for a window that shows no keyboard (pripojNapovedu
    // brings both). Call before the window is shown.
    void pripojPredcitani(Predcitani& predcitani) { m_predcitani = &predcitani; }
    KlavesnicePriPsani* klavesnice() const { return m_klavesnice; }
    // What a window manager's title bar and frame take, at most, beside the window.
    static constexpr int RezervaNaRam = 40;
    // "Klávesnice při &psaní", on the menu bar once pripojNapovedu has run.
    QAction* KlavesnicePriPsani1 = nullptr;

protected:
    // A menu command with its shortcut on the window's own menu bar (never the desktop's).
    QAction* pridejPrikaz(const QString& text, QKeyCombination zkratka);
    // The client area of `velikost` below the menu bar, where the window places its
    // controls; the window takes the size of both.
    QWidget* vytvorKlienta(QSize velikost);
    // The control that holds the focus while the learner types, so that a screen reader
    // reads it (the typing surface, the drill's character). It gets the focus when the
    // window is shown, and every key and commit that reaches it is handled here as if it
    // had come to the window.
    void nastavCilPsani(QWidget* cil);

    // Prepares the display once, when the window is first shown; closing a dialog that
    // was opened over it does not run it again.
    virtual void FormActivate() {}

    // The byte the learner is to type next, or -1 while nothing is to be typed.
    virtual int ocekavanyZnak() const { return -1; }
    // Lights the keys of the character expected now. Keys and the window's first
    // showing do it by themselves; a window calls it where the expected character
    // changes without a key (a new text, a restart, the drill's next character).
    void obnovKlavesnici();
    // Gives a screen reader the keyboard's line of fingers on the control with the focus
    // (empty while the keyboard is hidden). The typing surface takes it by itself; a
    // window typed on another control says it there.
    virtual void ukazPrstyNaCili(const QString& prsty);

    // Says `text` when the learner has chosen spoken guidance; nothing otherwise.
    void predcitej(const QString& text);
    // Says the word of `text1250` that begins at `pozice` (1-based), if one does.
    void predcitejSlovo(const QByteArray& text1250, std::int32_t pozice);
    // Says what the wrong key should have been, with the fingers that type it.
    void predcitejChybu();
    // Says the figures and the verdict a result dialog shows.
    void predcitejVysledek(const QWidget& dialog);
    bool predcita() const { return m_hlas != nullptr; }

    void showEvent(QShowEvent* udalost) override;
    bool event(QEvent* udalost) override;
    void keyPressEvent(QKeyEvent* udalost) override;
    void keyReleaseEvent(QKeyEvent* udalost) override;
    void inputMethodEvent(QInputMethodEvent* udalost) override;
    bool eventFilter(QObject* objekt, QEvent* udalost) override;

private:
    void KlavesnicePriPsani1Click(bool zapnuta);
    void zobrazKlavesnici(bool zobrazit);
    void napis(int znak);
    void zavahani();

    bool m_aktivovano = false;
    QMenuBar* m_nabidka = nullptr;
    QWidget* m_cilPsani = nullptr;
    NapovedaKlaves* m_napoveda = nullptr;
    KlavesnicePriPsani* m_klavesnice = nullptr;
    QSize m_velikostBezKlavesnice;
    klavesnice::PostupMrtveKlavesy m_mrtva;
    Predcitani* m_predcitani = nullptr;
    Hlas* m_hlas = nullptr;
    QTimer* m_vahani = nullptr;
};
