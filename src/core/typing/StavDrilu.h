// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/typing/PrubehPsani.h"

#include <QByteArray>

#include <cstdint>
#include <functional>

// The rules of the character drill (exercise type 1): one character at a time, drawn at
// random from the exercise's set, to be typed within a time that follows its stroke
// weight. Fourteen right in a row pass; a wrong key on a timed character, or its time
// running out, starts a new attempt. The first character, and the one that replaces a
// missed one, wait untimed; after a correct key a pause shows no character.
//
// The window owns the two timers: it runs the per-character clock while CasBezi() and
// the pause while Pauza(), calls tik() and konecPauzy() from them, and shows the state.
class StavDrilu {
public:
    static constexpr std::uint16_t PotrebnychSpravnych = 14;
    // Ticks of the per-character clock when it is full.
    static constexpr int PlnyCas = 10;
    static constexpr int DelkaPauzy = 500; // ms

    // An index drawn uniformly from 0 to pocet − 1.
    using ZdrojNahody = std::function<int(int pocet)>;
    // A generator seeded from the clock: what the program draws with.
    static ZdrojNahody nahodaSeminkemZHodin();

    // What a key or a tick did.
    enum class Udalost {
        Nic,     // nothing counted
        Spravne, // the shown character was typed; the pause follows
        Chyba,   // a new attempt: the window sounds the alert
        Splneno, // the fourteenth in a row: the drill is passed
    };

    explicit StavDrilu(ZdrojNahody nahoda = nahodaSeminkemZHodin());
    void nastavZdrojNahody(ZdrojNahody nahoda);
    // How many times the usual time each character gets (1 to 3), for a learner who
    // listens to the character before typing it.
    void nastavNasobekCasu(int nasobek) { m_nasobekCasu = nasobek; }

    // Windows-1250 bytes to draw from; a space stands for the space bar (shown as "_"), an
    // "_" for itself. Shows the first character, untimed. An empty set shows nothing.
    void zacni(const QByteArray& znaky);

    // One typed character (a Windows-1250 byte, anything else never matches).
    Udalost stisk(int znak);
    // One tick of the per-character clock: at the last one the character is missed and
    // a new one replaces it, untimed.
    Udalost tik();
    // The pause is over: a new character, timed.
    void konecPauzy();

    // The character to type now (Windows-1250), or -1 during the pause: the key a
    // keyboard guide would light.
    int OcekavanyZnak() const { return m_znak; }
    std::uint16_t PocetSpravnych() const { return m_pocetSpravnych; }
    std::int32_t CisloPokusu() const { return m_cisloPokusu; }
    // Ticks left of the per-character clock, PlnyCas down to 0.
    int ZbyvajiciCas() const { return m_zbyvajiciCas; }
    // Milliseconds per tick for the character shown (or the last one that weighed).
    int IntervalTiku() const { return m_intervalTiku; }
    bool CasBezi() const { return m_casBezi; }
    bool Pauza() const { return m_pauza; }
    // Every character shown and every counted error, for the learner's history.
    const PrubehPsani& prubeh() const { return m_prubeh; }

private:
    void zvolNovyZnak();
    Udalost chyba();

    ZdrojNahody m_nahoda;
    QByteArray m_znaky;
    int m_znak = -1;
    std::uint16_t m_pocetSpravnych = 0;
    std::int32_t m_cisloPokusu = 1;
    int m_zbyvajiciCas = PlnyCas;
    int m_intervalTiku = 100;
    int m_nasobekCasu = 1;
    bool m_casBezi = false;
    bool m_pauza = false;
    PrubehPsani m_prubeh;
};
