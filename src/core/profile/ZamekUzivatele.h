// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QLockFile>
#include <QString>
#include <QTimer>

#include <chrono>
#include <optional>

// One learner practises in one program at a time: "Uzivatele/<name>.lock" beside the
// profile, holding the machine's name and the process id. In a school the folder is
// shared by many machines, and a program on another machine cannot be asked whether it
// still runs: the holder touches the lock every while, and a lock left untouched for
// longer than `dobaZastarani` belonged to a machine that is gone. On the same machine a
// lock whose process has ended is taken over at once.
class ZamekUzivatele {
public:
    // Who holds the lock of a learner the program could not lock.
    struct Drzitel {
        QString pocitac;
        QDateTime obnoven; // when the holder last touched the lock
        bool zastaraly = false;
    };

    explicit ZamekUzivatele(const QString& polozka);
    ~ZamekUzivatele();
    ZamekUzivatele(const ZamekUzivatele&) = delete;
    ZamekUzivatele& operator=(const ZamekUzivatele&) = delete;

    enum class Vysledek {
        Zamceno,
        Drzen, // another program holds it; drzitel() says who
        // The folder takes no lock (read-only, say): nothing can be written there either,
        // so the learner goes on unlocked.
        Nelze,
    };
    Vysledek zamkni();
    std::optional<Drzitel> drzitel() const;
    // Removes an old lock of a machine that is gone and takes it; false when the lock is
    // no longer old (its holder came back) or could not be taken.
    bool prevezmi();

    const QString& polozka() const { return m_polozka; }

    // How long a lock may stay untouched before it counts as a machine's that is gone. Five
    // minutes; the variable TUKAL_ZAMEK_ZASTARA_S (seconds) sets it for the tests.
    static std::chrono::seconds dobaZastarani();

private:
    void obnov();

    QString m_polozka;
    QString m_cesta;
    QLockFile m_zamek;
    QTimer m_obnova;
};
