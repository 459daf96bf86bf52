// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/keyboard/KresbaKlavesnice.h"

#include "ui/keyboard/KlavesovyPanel.h"
#include "ui/platform/Barvy.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// The part of the guide's window that holds the keys, with a small margin.
constexpr int SirkaPruvodce = 602;
constexpr int HorniOkraj = 76;
constexpr int VyskaKlaves = 208;
const QColor Pozadi = barvaZProfilu(14539984); // the guide's window

// The keys the fingers rest on: A S D F and J K L Ů.
constexpr int ZakladniRada[] = {30, 31, 32, 33, 36, 37, 38, 39};

void oznacZakladniRadu(QPainter& malir)
{
    malir.setPen(Qt::NoPen);
    malir.setBrush(QColor(40, 40, 40));
    for (int tag : ZakladniRada) {
        const klavesnice::Panel& p = klavesnice::panely()[static_cast<std::size_t>(tag - 1)];
        malir.drawRoundedRect(QRectF(p.X + p.Sirka / 2.0 - 8, p.Y - HorniOkraj + 33, 16, 2), 1, 1);
    }
}

// The pixels of a pixmap drawn at `dpr` that cover `obdelnik` of the widget.
QRect vPodkladu(const QRect& obdelnik, qreal dpr)
{
    return QRectF(QPointF(obdelnik.topLeft()) * dpr, QSizeF(obdelnik.size()) * dpr).toRect();
}

} // namespace

KresbaKlavesnice::KresbaKlavesnice(QWidget* rodic) : QWidget(rodic)
{
    setAccessibleName(QStringLiteral("Klávesnice"));
    setAttribute(Qt::WA_OpaquePaintEvent);
}

int KresbaKlavesnice::vyskaProSirku(int sirka)
{
    return static_cast<int>(std::lround(double(sirka) * VyskaKlaves / SirkaPruvodce));
}

int KresbaKlavesnice::sirkaVeVysce(int nejsirsi, int nejvyssi)
{
    const int nejuzsi = nejsirsi * 2 / 3;
    // Rounded down, so that the height rounded from it stays within `nejvyssi`.
    const int vejdeSe = static_cast<int>(double(nejvyssi) * SirkaPruvodce / VyskaKlaves);
    return std::clamp(vejdeSe, nejuzsi, nejsirsi);
}

QRegion KresbaKlavesnice::oblast(const klavesnice::Panel& panel) const
{
    const double meritko = double(width()) / SirkaPruvodce;
    QRegion vysledek;
    for (const QRect& cast : KlavesovyPanel::tvar(panel))
        vysledek +=
            QRectF((panel.X + cast.x()) * meritko, (panel.Y - HorniOkraj + cast.y()) * meritko,
                   cast.width() * meritko, cast.height() * meritko)
                .toAlignedRect();
    return vysledek;
}

void KresbaKlavesnice::rozsvit(std::vector<const klavesnice::Panel*> panely)
{
    if (panely == m_svitici)
        return;
    for (const klavesnice::Panel* p : m_svitici)
        update(oblast(*p));
    m_svitici = std::move(panely);
    for (const klavesnice::Panel* p : m_svitici)
        update(oblast(*p));
}

void KresbaKlavesnice::resizeEvent(QResizeEvent* udalost)
{
    QWidget::resizeEvent(udalost);
    vykresliPodklady();
}

void KresbaKlavesnice::vykresliPodklady()
{
    // The guide's own panels, laid out as in its window and never shown.
    QWidget predloha;
    predloha.resize(SirkaPruvodce, VyskaKlaves);
    QPalette paleta = predloha.palette();
    paleta.setColor(QPalette::Window, Pozadi);
    predloha.setPalette(paleta);
    std::vector<KlavesovyPanel*> klavesy;
    for (const klavesnice::Panel& p : klavesnice::panely()) {
        klavesy.push_back(new KlavesovyPanel(p, &predloha));
        klavesy.back()->move(p.X, p.Y - HorniOkraj);
    }

    const qreal dpr = devicePixelRatioF();
    const double meritko = double(width()) / SirkaPruvodce;
    auto vykresli = [&](QPixmap& obraz) {
        obraz = QPixmap(size() * dpr);
        obraz.setDevicePixelRatio(dpr);
        obraz.fill(Pozadi);
        QPainter malir(&obraz);
        malir.setRenderHint(QPainter::Antialiasing);
        malir.setRenderHint(QPainter::SmoothPixmapTransform);
        malir.scale(meritko, meritko);
        predloha.render(&malir, {}, {}, QWidget::DrawWindowBackground | QWidget::DrawChildren);
        oznacZakladniRadu(malir);
    };
    vykresli(m_vKlidu);
    for (KlavesovyPanel* k : klavesy)
        k->nastavStisknuty(true);
    vykresli(m_rozsvicena);
}

void KresbaKlavesnice::paintEvent(QPaintEvent* udalost)
{
    QPainter malir(this);
    const qreal dpr = m_vKlidu.devicePixelRatio();
    // Key by key: the keys that changed may lie far apart, and their bounding rectangle
    // would be most of the keyboard.
    for (const QRect& kde : udalost->region()) {
        malir.drawPixmap(kde, m_vKlidu, vPodkladu(kde, dpr));
        for (const klavesnice::Panel* p : m_svitici)
            for (const QRect& klavesa : oblast(*p) & kde)
                malir.drawPixmap(klavesa, m_rozsvicena, vPodkladu(klavesa, dpr));
    }
}
