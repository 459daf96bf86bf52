#include "ui/typing/AktualizujLblUhozy.h"

#include "ui/platform/Barvy.h"
#include "core/typing/RychlostUhozu.h"
#include "core/typing/StavPsani.h"

#include <QLabel>

void AktualizujLblUhozy(QLabel& lbl, const StavPsani& stav, std::int32_t pozadovanaRychlost,
                        const SadaBarev& barvy)
{
    const std::int32_t rychlost = RychlostUhozu(stav.PocetUhozu, stav.Sekundy);
    lbl.setText(QString::number(rychlost));
    nastavBarvuTextu(lbl, rychlost < pozadovanaRychlost ? barvy.BarvaChybnych : barvy.BarvaSpravnych);
}

void nastavBarvuTextu(QWidget& prvek, std::uint32_t barva)
{
    QPalette paleta = prvek.palette();
    paleta.setColor(QPalette::WindowText, barvaZProfilu(barva));
    prvek.setPalette(paleta);
}

void nastavBarvuPozadi(QWidget& prvek, std::uint32_t barva)
{
    QPalette paleta = prvek.palette();
    paleta.setColor(QPalette::Window, barvaZProfilu(barva));
    prvek.setPalette(paleta);
    prvek.setAutoFillBackground(true);
}
