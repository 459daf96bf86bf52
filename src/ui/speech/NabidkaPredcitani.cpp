// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/speech/NabidkaPredcitani.h"

#include "ui/speech/Hlas.h"
#include "ui/speech/Predcitani.h"

#include <QActionGroup>
#include <QMenu>

#include <array>
#include <utility>

using profily::TempoDrilu;

QAction* pridejPredcitani(QMenu& nabidka, Predcitani& predcitani, QWidget* okno)
{
    QAction* zapnuto = nabidka.addAction(QStringLiteral("Př&edčítání"));
    zapnuto->setObjectName(QStringLiteral("Predcitani1"));
    zapnuto->setCheckable(true);
    zapnuto->setShortcut(Qt::CTRL | Qt::Key_R);

    QMenu* tempo = nabidka.addMenu(QStringLiteral("Tempo &drilu"));
    tempo->setObjectName(QStringLiteral("TempoDrilu1"));
    // A QActionGroup is exclusive by default, so only one pace is checked at a time. It is
    // parented to the submenu, so the group goes away with it.
    auto* skupina = new QActionGroup(tempo);
    const std::array volby{std::pair{QStringLiteral("&normální"), TempoDrilu::Normalni},
                           std::pair{QStringLiteral("&pomalejší"), TempoDrilu::Pomalejsi},
                           std::pair{QStringLiteral("n&ejpomalejší"), TempoDrilu::Nejpomalejsi}};
    for (const auto& [text, hodnota] : volby) {
        QAction* volba = tempo->addAction(text);
        volba->setCheckable(true);
        // Each item keeps its TempoDrilu as an int in data(). The aboutToShow and triggered
        // handlers compare against it and convert it back.
        volba->setData(static_cast<int>(hodnota));
        skupina->addAction(volba);
    }

    // Without an engine the items stay in the menu but are disabled. setToolTipsVisible makes the
    // menu show the install hint as a tooltip, and the status bar shows it too.
    if (!predcitani.dostupne()) {
        nabidka.setToolTipsVisible(true);
        for (QAction* polozka : {zapnuto, tempo->menuAction()}) {
            polozka->setEnabled(false);
            polozka->setToolTip(Predcitani::coNainstalovat());
            polozka->setStatusTip(Predcitani::coNainstalovat());
        }
    }

    // The profile is the only record of the choice: read it whenever the menu opens.
    QObject::connect(&nabidka, &QMenu::aboutToShow, zapnuto, [&predcitani, zapnuto, skupina] {
        // predcitani is captured by reference, so it must outlive zapnuto, the context object of
        // all three connections. With no learner chosen, nastaveni() gives default settings, and
        // the items show those.
        const profily::NastaveniPredcitani nastaveni = predcitani.nastaveni();
        zapnuto->setChecked(nastaveni.zapnuto);
        for (QAction* volba : skupina->actions())
            volba->setChecked(volba->data().toInt() == static_cast<int>(nastaveni.tempo));
    });
    // Ctrl+R may come without the menu having opened: the profile says what it toggles.
    QObject::connect(zapnuto, &QAction::triggered, zapnuto, [&predcitani, zapnuto, okno] {
        profily::NastaveniPredcitani nastaveni = predcitani.nastaveni();
        // The toggle is based on the stored setting, not on the action's checked state, which Qt
        // has already flipped by the time this runs.
        nastaveni.zapnuto = !nastaveni.zapnuto;
        if (predcitani.uloz(okno, nastaveni))
            // Heard either way, so that a learner who cannot see the menu knows.
            predcitani.hlas().rekni(nastaveni.zapnuto ? QStringLiteral("Předčítání zapnuto")
                                                      : QStringLiteral("Předčítání vypnuto"));
        // The profile is read again after saving, so a refused write sets the check mark back to
        // the stored value and undoes Qt's flip.
        zapnuto->setChecked(predcitani.nastaveni().zapnuto);
    });
    QObject::connect(skupina, &QActionGroup::triggered, zapnuto,
                     [&predcitani, okno](QAction* volba) {
                         profily::NastaveniPredcitani nastaveni = predcitani.nastaveni();
                         nastaveni.tempo = static_cast<TempoDrilu>(volba->data().toInt());
                         // If the write is refused, the new pace stays checked in the group until
                         // the menu next opens and aboutToShow shows the stored pace.
                         predcitani.uloz(okno, nastaveni);
                     });
    return zapnuto;
}
