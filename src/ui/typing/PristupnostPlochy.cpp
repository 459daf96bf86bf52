// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/typing/PristupnostPlochy.h"

#include "core/platform/Cp1250.h"
#include "ui/typing/PlochaPsani.h"

#include <QAccessibleWidget>

#include <algorithm>

namespace {

// What a screen reader hears about the error streak: the description changes with it.
// (The state flags Qt passes on to the accessibility bus have none for a wrong entry.)
const QString BezChyby = QStringLiteral("Bez chyby");
// One of these two words starts the Description text. A finger line, when set, follows after a
// comma, e.g. "Chyba, <fingers>".
const QString Chyba = QStringLiteral("Chyba");

// Offsets of the accessible text are positions of the surface: every Windows-1250
// byte is one UTF-16 unit, and a line break stays the two characters CR LF.
class PristupnostPlochy : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    // Presented as editable text so screen readers offer caret reading; state() then marks it
    // read-only and multi-line.
    explicit PristupnostPlochy(PlochaPsani* plocha)
        : QAccessibleWidget(plocha, QAccessible::EditableText)
    {
    }

    // Hands out the text interface. Without it a screen reader would see the surface as a plain
    // widget with no text or caret.
    void* interface_cast(QAccessible::InterfaceType typ) override
    {
        if (typ == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(typ);
    }

    QAccessible::State state() const override
    {
        QAccessible::State stav = QAccessibleWidget::state();
        stav.readOnly = true;
        stav.multiLine = true;
        return stav;
    }

    QString text(QAccessible::Text druh) const override
    {
        if (druh == QAccessible::Value)
            return text(0, characterCount());
        if (druh == QAccessible::Description) {
            const QString& stav = plocha()->chybaTrva() ? Chyba : BezChyby;
            const QString& prsty = plocha()->prsty();
            return prsty.isEmpty() ? stav : stav + QStringLiteral(", ") + prsty;
        }
        return QAccessibleWidget::text(druh);
    }

    // No selection: the learner never selects on the surface.
    void selection(int, int* zacatek, int* konec) const override { *zacatek = *konec = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}

    // The caret reported is dalsiZnak, not the raw cursor, so it never rests on a line break.
    int cursorPosition() const override { return plocha()->dalsiZnak(); }
    void setCursorPosition(int) override {} // read-only: the typing moves it

    // Start is clamped first, then end to at least start. A reversed or out-of-range request
    // yields a shorter or empty string instead of an invalid slice.
    QString text(int zacatek, int konec) const override
    {
        const QByteArray& text = plocha()->text();
        zacatek = std::clamp<int>(zacatek, 0, text.size());
        konec = std::clamp<int>(konec, zacatek, text.size());
        return cp1250::naUnicode(QByteArrayView(text).sliced(zacatek, konec - zacatek));
    }

    int characterCount() const override { return static_cast<int>(plocha()->text().size()); }

    // The surface gives widget coordinates; accessibility expects screen coordinates.
    QRect characterRect(int pozice) const override
    {
        const QRect obdelnik = plocha()->obdelnikZnaku(pozice);
        return QRect(plocha()->mapToGlobal(obdelnik.topLeft()), obdelnik.size());
    }

    // The screen point is mapped into the widget. Points off the text return -1 from poziceNaBode.
    int offsetAtPoint(const QPoint& bod) const override
    {
        return plocha()->poziceNaBode(plocha()->mapFromGlobal(bod));
    }

    // Only the start of the substring is scrolled into view.
    void scrollToSubstring(int zacatek, int) override { plocha()->zobrazPozici(zacatek); }

    QString attributes(int pozice, int* zacatek, int* konec) const override
    {
        *zacatek = pozice;
        *konec = pozice;
        return {};
    }

private:
    PlochaPsani* plocha() const { return static_cast<PlochaPsani*>(widget()); }
};

// The factory matches PlochaPsani by its exact class name. Any other object gets nullptr, leaving
// it to Qt's other factories.
QAccessibleInterface* vytvorPristupnost(const QString& trida, QObject* objekt)
{
    if (trida == QLatin1String(PlochaPsani::staticMetaObject.className()) && objekt->isWidgetType())
        return new PristupnostPlochy(static_cast<PlochaPsani*>(objekt));
    return nullptr;
}

} // namespace

void ohlasPosunKurzoru(PlochaPsani& plocha)
{
    QAccessibleTextCursorEvent posun(&plocha, plocha.dalsiZnak());
    QAccessible::updateAccessibility(&posun);
}

void ohlasZmenuPopisu(PlochaPsani& plocha)
{
    QAccessibleEvent zmena(&plocha, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&zmena);
}

// The function-local static is initialised once (thread-safely, per the language). Every surface's
// constructor can call this, yet the factory is installed a single time.
void zaregistrujPristupnostPlochy()
{
    static const bool zaregistrovano = [] {
        QAccessible::installFactory(vytvorPristupnost);
        return true;
    }();
    (void)zaregistrovano;
}
