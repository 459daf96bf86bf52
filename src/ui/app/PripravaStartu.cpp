// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/app/PripravaStartu.h"

#include <fontconfig/fontconfig.h>

// The thread starts as the object is built and runs FcInit once. dokonci and the destructor wait
// for it.
PripravaStartu::PripravaStartu() : m_vlakno([] { FcInit(); }) {}

PripravaStartu::~PripravaStartu()
{
    dokonci();
}

void PripravaStartu::dokonci()
{
    if (m_vlakno.joinable())
        m_vlakno.join();
}
