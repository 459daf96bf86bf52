// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/run/KonecBehu.h"

historie::Verdikt verdiktKonce(KonecBehu konec)
{
    // Restartovano is filed as Opakovano; Probiha falls through with Ukonceno, so a run never
    // ended is filed as ended early.
    switch (konec) {
    case KonecBehu::Splneno:
        return historie::Verdikt::Splneno;
    case KonecBehu::Nesplneno:
        return historie::Verdikt::Nesplneno;
    case KonecBehu::Restartovano:
        return historie::Verdikt::Opakovano;
    case KonecBehu::Probiha:
    case KonecBehu::Ukonceno:
        break;
    }
    return historie::Verdikt::Ukonceno;
}
