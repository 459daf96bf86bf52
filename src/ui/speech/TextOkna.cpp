// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/speech/TextOkna.h"

#include <QGroupBox>
#include <QLabel>
#include <QStringList>

#include <algorithm>
#include <vector>

QString textOkna(const QWidget& okno)
{
    struct Radek {
        QPoint misto;
        QString text;
    };
    std::vector<Radek> radky;
    // findChildren searches the whole tree of children, so labels inside group boxes and frames
    // are found too.
    for (const QLabel* popisek : okno.findChildren<QLabel*>()) {
        QString text = popisek->text().simplified();
        // A figure in a framed group is read with the group's caption: "Počet chyb: 3/5".
        if (const auto* skupina = qobject_cast<const QGroupBox*>(popisek->parentWidget());
            skupina && !skupina->title().isEmpty() && !text.isEmpty())
            text = skupina->title() + QStringLiteral(": ") + text;
        // Visibility is judged relative to okno, so hidden labels are skipped even before okno
        // itself is shown.
        if (popisek->isVisibleTo(&okno) && !text.isEmpty())
            radky.push_back({popisek->mapTo(&okno, QPoint(0, 0)), text});
    }
    // Orders the labels by their top-left corner in okno's coordinates: top first, then left first
    // within the same y. stable_sort keeps findChildren's order for labels that share a point. For
    // example, labels at (10,40) and (200,40) both come before one at (10,41).
    std::stable_sort(radky.begin(), radky.end(), [](const Radek& a, const Radek& b) {
        return a.misto.y() != b.misto.y() ? a.misto.y() < b.misto.y() : a.misto.x() < b.misto.x();
    });
    QStringList vety;
    for (const Radek& radek : radky)
        vety << radek.text;
    // Joining with ". " makes each label its own sentence when read aloud.
    return vety.join(QStringLiteral(". "));
}
