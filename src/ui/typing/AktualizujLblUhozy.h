#pragma once

#include "core/profile/Profil.h"

#include <cstdint>

class QLabel;
class QWidget;
class StavPsani;

// Shows RychlostUhozu of the state in `lbl` as a signed decimal number, in
// BarvaChybnych when it is below `pozadovanaRychlost` and in BarvaSpravnych when it
// reaches it. The label's text is the speed later evaluation reads back.
void AktualizujLblUhozy(QLabel& lbl, const StavPsani& stav, std::int32_t pozadovanaRychlost,
                        const SadaBarev& barvy);

// Text and background colours of a label or other plain widget, as profile values.
void nastavBarvuTextu(QWidget& prvek, std::uint32_t barva);
void nastavBarvuPozadi(QWidget& prvek, std::uint32_t barva);
