#include "core/keyboard/PostupMrtveKlavesy.h"

#include "core/keyboard/ZnakyKlaves.h"

#include <Qt>

namespace klavesnice {

char16_t PostupMrtveKlavesy::mrtvaKlavesa(int klavesaQt)
{
    switch (klavesaQt) {
    case Qt::Key_Dead_Acute:
        return u'´';
    case Qt::Key_Dead_Caron:
        return u'ˇ';
    case Qt::Key_Dead_Abovering:
        return u'°';
    case Qt::Key_Dead_Diaeresis:
        return u'¨';
    default:
        return 0;
    }
}

void PostupMrtveKlavesy::stisk(int klavesaQt)
{
    if (const char16_t mrtva = mrtvaKlavesa(klavesaQt)) {
        m_cekajici = mrtva;
        m_stisknuta = mrtva;
    }
}

void PostupMrtveKlavesy::uvolneni(int klavesaQt)
{
    const char16_t mrtva = mrtvaKlavesa(klavesaQt);
    if (!mrtva)
        return;
    if (m_stisknuta == mrtva) {
        m_stisknuta = 0;
        return;
    }
    if (m_uvolneniPoZnaku == mrtva) {
        m_uvolneniPoZnaku = 0;
        return;
    }
    m_cekajici = mrtva;
}

void PostupMrtveKlavesy::predpis(QStringView text)
{
    if (text.size() != 1)
        return;
    // Input methods show the mark as itself or as its combining form.
    switch (text[0].unicode()) {
    case u'´':
    case u'\u0301':
        m_cekajici = u'´';
        break;
    case u'ˇ':
    case u'\u030C':
        m_cekajici = u'ˇ';
        break;
    case u'°':
    case u'\u030A':
        m_cekajici = u'°';
        break;
    case u'¨':
    case u'\u0308':
        m_cekajici = u'¨';
        break;
    default:
        break;
    }
}

void PostupMrtveKlavesy::znak(int znak)
{
    const char16_t mrtva =
        znak >= 0 && znak <= 0xFF ? mrtvaKlavesaZnaku(static_cast<unsigned char>(znak)) : 0;
    // A composition with no dead key seen: its release is still to come.
    if (mrtva && !m_cekajici && !m_stisknuta)
        m_uvolneniPoZnaku = mrtva;
    m_cekajici = 0;
}

} // namespace klavesnice
