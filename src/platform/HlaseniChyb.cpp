/*
 * Runs a command and shows any ChybaSouboru it throws as an error message with that exception's
 * text; other exceptions pass on.
 */
#include "platform/HlaseniChyb.h"

#include "platform/ChybaSouboru.h"
#include "platform/Interakce.h"

void provedPrikaz(Interakce& interakce, QWidget* rodic, const std::function<void()>& prikaz)
{
    try {
        prikaz();
    } catch (const ChybaSouboru& chyba) {
        interakce.chyba(rodic, chyba.text());
    }
}
