// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/typing/UkazatelCasu.h"

#include <QAccessibleWidget>
#include <QPainter>
#include <QStyleOptionProgressBar>
#include <QTimer>

namespace {

// Presents the time bar to assistive technology as a progress bar and limits how often it reports.
// PristupnostUkazatele exposes the value, the maximum and a minimum of 0; the first constructor
// installs a factory for it once. setValue repaints on each change but reports to the
// accessibility bus at most once per OdstupOznameniMs. A change that comes sooner arms the
// single-shot m_odlozene, which reports the latest value when it fires.
class PristupnostUkazatele : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit PristupnostUkazatele(UkazatelCasu* ukazatel)
        : QAccessibleWidget(ukazatel, QAccessible::ProgressBar)
    {
    }

    void* interface_cast(QAccessible::InterfaceType typ) override
    {
        if (typ == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(typ);
    }

    QVariant currentValue() const override { return ukazatel()->value(); }
    void setCurrentValue(const QVariant&) override {} // the clock moves it, nobody else
    QVariant maximumValue() const override { return ukazatel()->maximum(); }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }

private:
    UkazatelCasu* ukazatel() const { return static_cast<UkazatelCasu*>(widget()); }
};

// Qt asks this factory about objects; it answers only for UkazatelCasu widgets and returns nullptr
// for everything else.
QAccessibleInterface* vytvorPristupnost(const QString& trida, QObject* objekt)
{
    if (trida == QLatin1String(UkazatelCasu::staticMetaObject.className()) && objekt->isWidgetType())
        return new PristupnostUkazatele(static_cast<UkazatelCasu*>(objekt));
    return nullptr;
}

} // namespace

UkazatelCasu::UkazatelCasu(int maximum, QWidget* rodic)
    : QWidget(rodic), m_maximum(maximum), m_hodnota(maximum), m_odlozene(new QTimer(this))
{
    // A function-local static installs the factory once per process, however many bars are made.
    static const bool zaregistrovano = [] {
        QAccessible::installFactory(vytvorPristupnost);
        return true;
    }();
    (void)zaregistrovano;
    m_odlozene->setSingleShot(true);
    connect(m_odlozene, &QTimer::timeout, this, &UkazatelCasu::oznam);
}

void UkazatelCasu::setValue(int hodnota)
{
    if (hodnota == m_hodnota)
        return;
    m_hodnota = hodnota;
    update();
    // Before any report, m_odOznameni is invalid, so the first change reports at once. After a
    // report at 0 ms, a change at 300 ms arms the timer for 700 ms; changes before it fires only
    // move m_hodnota, and oznam then reports the latest one.
    if (!m_odOznameni.isValid() || m_odOznameni.elapsed() >= OdstupOznameniMs)
        oznam();
    else if (!m_odlozene->isActive())
        m_odlozene->start(static_cast<int>(OdstupOznameniMs - m_odOznameni.elapsed()));
}

void UkazatelCasu::oznam()
{
    m_odlozene->stop();
    m_odOznameni.start();
    QAccessibleValueChangeEvent zmena(this, m_hodnota);
    QAccessible::updateAccessibility(&zmena);
    emit oznameno(m_hodnota);
}

void UkazatelCasu::paintEvent(QPaintEvent*)
{
    QStyleOptionProgressBar volby;
    volby.initFrom(this);
    volby.minimum = 0;
    volby.maximum = m_maximum;
    volby.progress = m_hodnota;
    volby.textVisible = false;
    volby.state |= QStyle::State_Horizontal;
    QPainter malir(this);
    style()->drawControl(QStyle::CE_ProgressBar, &volby, &malir, this);
}
