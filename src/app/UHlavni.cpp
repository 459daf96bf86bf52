/*
 * Constructs the main window around the interaction it is given and sets its title.
 */
#include "app/UHlavni.h"

TFormHlavni::TFormHlavni(Interakce& interakce, QWidget* rodic)
    : QMainWindow(rodic), m_interakce(interakce)
{
    setWindowTitle(QStringLiteral("Ťukal 1.02"));
}
