#pragma once

#include "profile/Profil.h"

#include <QMainWindow>

#include <cstdint>

class Interakce;

// The program's home: who is learning, which exercise comes next, and every command.
class TFormHlavni : public QMainWindow {
    Q_OBJECT

public:
    explicit TFormHlavni(Interakce& interakce, QWidget* rodic = nullptr);

    StavUzivatele& uzivatel() { return m_uzivatel; }

private:
    Interakce& m_interakce;
    StavUzivatele m_uzivatel;
    // Type byte of the course record the lesson runner read last.
    std::uint8_t TypCviceni = 0;
};
