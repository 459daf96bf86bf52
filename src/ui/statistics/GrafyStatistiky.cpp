// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/statistics/GrafyStatistiky.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QLineSeries>
#include <QLocale>
#include <QPen>
#include <QValueAxis>

#include <algorithm>

using namespace historie;

namespace {

// The number of most recent entries of dny that grafCasu shows.
constexpr int DnuVGrafuCasu = 30;

// A day is plotted at its local noon, in milliseconds as QDateTimeAxis expects, so the point sits
// in the middle of its date.
qint64 poledne(std::int64_t den)
{
    return QDateTime(datum(den), QTime(12, 0)).toMSecsSinceEpoch();
}

QLineSeries* rada(const QString& nazev, const QColor& barva, qreal sirka)
{
    auto* r = new QLineSeries;
    r->setName(nazev);
    QPen pero(barva);
    pero.setWidthF(sirka);
    r->setPen(pero);
    return r;
}

// Takes graf, gives it its legend, locale and accessible texts, and returns the view that holds
// it; QChartView takes ownership of the chart.
QChartView* zobrazeni(QChart* graf, const QString& nazev, const QString& popis)
{
    graf->legend()->setAlignment(Qt::AlignBottom);
    // An entry the legend has to shorten shows its whole name on hover.
    graf->legend()->setShowToolTips(true);
    // Axis numbers as the tables write them: "2,5", not "2.5" (Qt localizes the "%.Nf"
    // formats only; "%d" would leave an axis without numbers).
    graf->setLocalizeNumbers(true);
    graf->setLocale(QLocale(QLocale::Czech, QLocale::CzechRepublic));
    auto* v = new QChartView(graf);
    v->setRenderHint(QPainter::Antialiasing);
    v->setMinimumHeight(280);
    v->setAccessibleName(nazev);
    v->setAccessibleDescription(popis);
    return v;
}

} // namespace

QChartView* grafRychlostiAChybovosti(const std::vector<Zaznam>& zaznamy,
                                     const std::vector<Den>& dny,
                                     std::optional<std::int32_t> pozadovanaRychlost)
{
    auto* graf = new QChart;
    graf->setTitle(QStringLiteral("Čistá rychlost a chybovost"));

    QLineSeries* rychlosti =
        rada(QStringLiteral("Čistá rychlost, každý výsledek"), QColor(120, 160, 220), 1);
    QLineSeries* chybovosti =
        rada(QStringLiteral("Chybovost, každý výsledek"), QColor(235, 160, 160), 1);
    QList<QPointF> bodyRychlosti, bodyChybovosti;
    bodyRychlosti.reserve(static_cast<qsizetype>(zaznamy.size()));
    bodyChybovosti.reserve(static_cast<qsizetype>(zaznamy.size()));
    for (const Zaznam& z : zaznamy) {
        // okamzik is scaled by 1000 to the epoch milliseconds that the time axis uses.
        const qreal x = static_cast<qreal>(z.okamzik) * 1000;
        // A record without a speed adds no speed point but still adds an error-rate point, so the
        // two series can differ in length.
        if (maRychlost(z))
            bodyRychlosti.append({x, static_cast<qreal>(z.cistaRychlost)});
        // The error rate is stored in hundredths of a percent: 250 becomes 2.5 %.
        bodyChybovosti.append({x, static_cast<qreal>(chybovostSetiny(z)) / 100});
    }
    // replace() sets all points at once instead of appending them one record at a time.
    rychlosti->replace(bodyRychlosti);
    chybovosti->replace(bodyChybovosti);

    QLineSeries* denniRychlost =
        rada(QStringLiteral("Čistá rychlost, denní průměr"), QColor(20, 60, 160), 3);
    QLineSeries* denniChybovost = rada(QStringLiteral("Chybovost, denní"), QColor(180, 20, 20), 3);
    for (const Den& d : dny) {
        // Days without an average speed leave a gap in the daily speed line, but they still add an
        // error-rate point.
        if (d.prumernaCista)
            denniRychlost->append(static_cast<qreal>(poledne(d.den)), *d.prumernaCista);
        denniChybovost->append(static_cast<qreal>(poledne(d.den)),
                               static_cast<qreal>(d.chybovostSetiny) / 100);
    }

    // A line needs two points: a single day or result is drawn as a point of its own.
    for (QLineSeries* r : {rychlosti, denniRychlost, chybovosti, denniChybovost}) {
        // A series with exactly one point draws no line, so its point is shown as a marker; an
        // empty series is added as it is.
        if (r->count() == 1) {
            r->setPointsVisible(true);
            r->setMarkerSize(9);
        }
        graf->addSeries(r);
    }

    auto* osaCasu = new QDateTimeAxis;
    osaCasu->setFormat(QStringLiteral("d.M.yyyy"));
    osaCasu->setTitleText(QStringLiteral("Den"));
    auto* osaRychlosti = new QValueAxis;
    osaRychlosti->setTitleText(QStringLiteral("Čisté úhozy za minutu"));
    osaRychlosti->setLabelFormat(QStringLiteral("%.0f"));
    auto* osaChybovosti = new QValueAxis;
    osaChybovosti->setTitleText(QStringLiteral("Chybovost (%)"));
    graf->addAxis(osaCasu, Qt::AlignBottom);
    graf->addAxis(osaRychlosti, Qt::AlignLeft);
    graf->addAxis(osaChybovosti, Qt::AlignRight);

    // With no records, the time axis spans the 24 hours up to now.
    qint64 od = QDateTime::currentMSecsSinceEpoch() - 86400000LL,
           po = QDateTime::currentMSecsSinceEpoch();
    // The floors keep the speed axis at least to 100 and the error axis at least to 5 %, even when
    // every value is lower.
    qreal nejvyssiRychlost = 100, nejvyssiChybovost = 5;
    if (!zaznamy.empty()) {
        // Each record widens the span by 12 hours on both sides, so the end points do not sit on
        // the axis edges. The loop takes the minimum and maximum over all records, so their order
        // does not matter.
        od = zaznamy.front().okamzik * 1000 - 43200000LL;
        po = zaznamy.back().okamzik * 1000 + 43200000LL;
        for (const Zaznam& z : zaznamy) {
            od = std::min<qint64>(od, z.okamzik * 1000 - 43200000LL);
            po = std::max<qint64>(po, z.okamzik * 1000 + 43200000LL);
        }
    }
    for (const QPointF& b : bodyRychlosti)
        nejvyssiRychlost = std::max(nejvyssiRychlost, b.y());
    for (const QPointF& b : bodyChybovosti)
        nejvyssiChybovost = std::max(nejvyssiChybovost, b.y());

    if (pozadovanaRychlost) {
        QLineSeries* pozadavek =
            rada(QStringLiteral("Požadavek aktuálního cvičení"), QColor(0, 140, 0), 2);
        QPen pero = pozadavek->pen();
        pero.setStyle(Qt::DashLine);
        pozadavek->setPen(pero);
        // Two points at the ends of the span as computed here make a flat dashed line at the
        // required speed.
        pozadavek->append(static_cast<qreal>(od), *pozadovanaRychlost);
        pozadavek->append(static_cast<qreal>(po), *pozadovanaRychlost);
        graf->addSeries(pozadavek);
        pozadavek->attachAxis(osaCasu);
        pozadavek->attachAxis(osaRychlosti);
        // The requirement counts toward the axis maximum, so its line always falls inside the
        // chart.
        nejvyssiRychlost = std::max<qreal>(nejvyssiRychlost, *pozadovanaRychlost);
    }
    for (QLineSeries* r : {rychlosti, denniRychlost}) {
        r->attachAxis(osaCasu);
        r->attachAxis(osaRychlosti);
    }
    for (QLineSeries* r : {chybovosti, denniChybovost}) {
        r->attachAxis(osaCasu);
        r->attachAxis(osaChybovosti);
    }
    // Results of a single day would put its date under every tick: the axis spans three
    // days then, one tick a day.
    constexpr qint64 Den = 86400000LL;
    // For example, a single record at noon gives a span from midnight to the next midnight, one
    // day long. It is recentred to run from noon the day before to noon the day after, with three
    // ticks one day apart.
    if (po - od < 2 * Den) {
        const qint64 stred = od + (po - od) / 2;
        od = stred - Den;
        po = stred + Den;
        osaCasu->setTickCount(3);
    }
    osaCasu->setRange(QDateTime::fromMSecsSinceEpoch(od), QDateTime::fromMSecsSinceEpoch(po));
    // The speed axis starts at 0 unless some speed is negative; then it starts at the lowest
    // speed.
    const qreal nejnizsiRychlost = std::min<qreal>(
        0, bodyRychlosti.isEmpty()
               ? 0
               : std::min_element(bodyRychlosti.begin(), bodyRychlosti.end(),
                                  [](const QPointF& a, const QPointF& b) { return a.y() < b.y(); })
                     ->y());
    // Adds 10 % headroom above the highest value before applyNiceNumbers rounds the range and the
    // ticks; a highest speed of 230 gives 253 before rounding.
    osaRychlosti->setRange(nejnizsiRychlost, nejvyssiRychlost * 1.1);
    osaRychlosti->applyNiceNumbers();
    osaChybovosti->setRange(0, nejvyssiChybovost * 1.1);
    osaChybovosti->applyNiceNumbers();

    return zobrazeni(graf, QStringLiteral("Graf čisté rychlosti a chybovosti"),
                     QStringLiteral("Stejné hodnoty jsou v tabulkách Výsledky (každý výsledek) "
                                    "a Dny (denní průměry) na záložkách Výsledky a Čas."));
}

QChartView* grafCasu(const std::vector<Den>& dny)
{
    auto* graf = new QChart;
    graf->setTitle(QStringLiteral("Čas procvičování za den (posledních %1 dní s výsledky)")
                       .arg(DnuVGrafuCasu));
    auto* minuty = new QBarSet(QStringLiteral("Minut"));
    QStringList popisky;
    // Only the last 30 entries of dny are shown: with 45 entries, od is 15, and indices 15 to 44
    // are drawn.
    const std::size_t od = dny.size() > DnuVGrafuCasu ? dny.size() - DnuVGrafuCasu : 0;
    // The floor of 10 minutes keeps a few short days from filling the whole height of the chart.
    qreal nejvic = 10;
    for (std::size_t i = od; i < dny.size(); ++i) {
        // Seconds become fractional minutes: 90 s is plotted as 1.5.
        const qreal m = static_cast<qreal>(dny[i].sekund) / 60;
        minuty->append(m);
        nejvic = std::max(nejvic, m);
        popisky.append(datum(dny[i].den).toString(QStringLiteral("d.M.")));
    }
    auto* serie = new QBarSeries;
    serie->append(minuty);
    graf->addSeries(serie);
    auto* osaDnu = new QBarCategoryAxis;
    osaDnu->append(popisky);
    osaDnu->setLabelsAngle(-90);
    auto* osaMinut = new QValueAxis;
    osaMinut->setTitleText(QStringLiteral("Minut"));
    osaMinut->setRange(0, nejvic * 1.1);
    osaMinut->applyNiceNumbers();
    osaMinut->setLabelFormat(QStringLiteral("%.0f"));
    graf->addAxis(osaDnu, Qt::AlignBottom);
    graf->addAxis(osaMinut, Qt::AlignLeft);
    serie->attachAxis(osaDnu);
    serie->attachAxis(osaMinut);
    // With a single bar set, whose name already titles the minute axis, the legend is hidden.
    graf->legend()->setVisible(false);
    return zobrazeni(graf, QStringLiteral("Graf času procvičování"),
                     QStringLiteral("Stejné hodnoty jsou v tabulce Dny pod grafem."));
}
