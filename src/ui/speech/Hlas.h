// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The voice that spoken guidance speaks with: the system's speech engine in the
// program, a recording fake in the tests.
class Hlas {
public:
    virtual ~Hlas() = default;

    // Whether there is an engine to speak with; a message says what to install if not.
    virtual bool dostupny() const = 0;
    // Says `text`, cutting off whatever was being said: guidance that lags behind the
    // learner's keys is worse than none.
    virtual void rekni(const QString& text) = 0;
    // Stops speaking.
    virtual void zastav() = 0;
};
