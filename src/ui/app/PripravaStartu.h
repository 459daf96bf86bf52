// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <thread>

// Work the first window waits for and that needs no display, done on a second processor
// core while the application connects to the display: reading the font configuration.
// Before it can measure the first label, fontconfig parses dozens of XML files, a third of
// the time from start to the first window.
class PripravaStartu {
public:
    PripravaStartu();
    ~PripravaStartu();
    PripravaStartu(const PripravaStartu&) = delete;
    PripravaStartu& operator=(const PripravaStartu&) = delete;

    // Waits until the work is done; Qt's own font set-up then finds it done instead of
    // doing it a second time beside it.
    void dokonci();

private:
    std::thread m_vlakno;
};
