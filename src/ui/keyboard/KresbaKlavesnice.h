// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/keyboard/Klavesnice.h"

#include <QPixmap>
#include <QWidget>

#include <vector>

// The finger guide's keyboard, drawn to the width of a typing window with the home-row
// keys marked and some keys lit. The guide's own key panels are rendered once per size,
// idle and lit; lighting a key then only copies its rectangle, so a key press costs the
// same whatever the text.
class KresbaKlavesnice : public QWidget {
    Q_OBJECT

public:
    explicit KresbaKlavesnice(QWidget* rodic = nullptr);

    // The height that keeps the guide's proportions at `sirka`.
    static int vyskaProSirku(int sirka);
    // The widest drawing up to `nejsirsi` whose height stays within `nejvyssi`; never
    // narrower than two thirds of `nejsirsi`, below which the key labels are too small to
    // read.
    static int sirkaVeVysce(int nejsirsi, int nejvyssi);

    void rozsvit(std::vector<const klavesnice::Panel*> panely);
    const std::vector<const klavesnice::Panel*>& rozsvicene() const { return m_svitici; }

protected:
    void paintEvent(QPaintEvent* udalost) override;
    void resizeEvent(QResizeEvent* udalost) override;

private:
    QRegion oblast(const klavesnice::Panel& panel) const;
    void vykresliPodklady();

    QPixmap m_vKlidu;
    QPixmap m_rozsvicena;
    std::vector<const klavesnice::Panel*> m_svitici;
};
