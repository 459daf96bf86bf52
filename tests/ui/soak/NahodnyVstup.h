// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the soak sends a window: random keys, dead-key commits and close requests drawn
// from one seeded generator, so a failing run repeats exactly with the same seed.

#include "Vstup.h"
#include "core/platform/Cp1250.h"

#include <QApplication>
#include <QDialog>
#include <QInputMethodEvent>
#include <QString>
#include <QTest>
#include <QTimer>

#include <random>
#include <vector>

namespace soak {

// SOAK_EVENTS (2 000 unless set) events per window; SOAK_SEED picks the run.
inline int pocetUdalosti()
{
    const int pocet = qEnvironmentVariableIntValue("SOAK_EVENTS");
    return pocet > 0 ? pocet : 2000;
}

inline quint32 seminko()
{
    bool ok = false;
    const quint32 semeno = qEnvironmentVariable("SOAK_SEED").toUInt(&ok);
    return ok ? semeno : 20261217;
}

class Nahoda {
public:
    explicit Nahoda(quint32 semeno) : m_generator(semeno) {}

    // 0 to pocet − 1.
    int cislo(int pocet) { return std::uniform_int_distribution<int>(0, pocet - 1)(m_generator); }
    int mezi(int od, int po) { return std::uniform_int_distribution<int>(od, po)(m_generator); }
    bool sance(int procent) { return cislo(100) < procent; }
    template <typename T> const T& z(const std::vector<T>& moznosti)
    {
        return moznosti[static_cast<std::size_t>(cislo(static_cast<int>(moznosti.size())))];
    }
    QByteArray bajty(int pocet)
    {
        QByteArray vysledek(pocet, Qt::Uninitialized);
        for (char& b : vysledek)
            b = static_cast<char>(cislo(256));
        return vysledek;
    }

private:
    std::mt19937 m_generator;
};

// Czech letters, the rest of what a Czech keyboard types, and characters Windows-1250
// cannot hold at all.
inline const QString& znakyKlavesnice()
{
    static const QString znaky =
        QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"
                       "ěščřžýáíéúůťďňóĚŠČŘŽÝÁÍÉÚŮŤĎŇÓ"
                       " _.,;:-?!\"'()/§+=%<>*@#&|\\[]{}~^`$€ßäöüÄÖÜ°¨´ˇ"
                       "Ωñ😀");
    return znaky;
}

// The characters a dead key makes, and what an input method may commit besides.
inline const std::vector<QString>& slozeneZnaky()
{
    static const std::vector<QString> znaky = {
        QStringLiteral("ě"), QStringLiteral("č"),  QStringLiteral("ř"),  QStringLiteral("ů"),
        QStringLiteral("Ť"), QStringLiteral("ó"),  QStringLiteral("Ď"),  QStringLiteral("ˇ"),
        QStringLiteral("´"), QStringLiteral("ˇe"), QStringLiteral("ˇˇ"), QStringLiteral("e\u030C"),
        QString(),           QStringLiteral("ñ"),  QStringLiteral("ǎ")};
    return znaky;
}

// One character typed as a keyboard delivers it: control characters on their own keys,
// letters with a diacritic sometimes as a dead-key commit.
inline void napisZnak(QWidget* cil, QChar znak, Nahoda& nahoda)
{
    switch (znak.unicode()) {
    case '\b':
        return vstup::klavesa(cil, Qt::Key_Backspace, QStringLiteral("\b"));
    case '\r':
    case '\n':
        return vstup::klavesa(cil, Qt::Key_Return, QStringLiteral("\r"));
    case '\t':
        return vstup::klavesa(cil, Qt::Key_Tab, QStringLiteral("\t"));
    case 0x1B:
        return vstup::klavesa(cil, Qt::Key_Escape, QStringLiteral("\x1b"));
    default:
        break;
    }
    if (znak.unicode() > 0x7F && znak.isLetter() && nahoda.sance(50))
        return vstup::slozeny(cil, QString(znak));
    vstup::pis(cil, QString(znak));
}

// A random key: a character, a key that types nothing, or a dead key's commit.
inline QString posliNahodnouKlavesu(QWidget* cil, Nahoda& nahoda)
{
    const int druh = nahoda.cislo(100);
    if (druh < 70) {
        const QString& znaky = znakyKlavesnice();
        qsizetype i = nahoda.cislo(static_cast<int>(znaky.size()));
        if (znaky[i].isLowSurrogate())
            --i;
        const QString znak = znaky.mid(i, znaky[i].isHighSurrogate() ? 2 : 1);
        if (znak.size() == 2)
            vstup::klavesa(cil, Qt::Key_unknown, znak); // one key, two UTF-16 units
        else
            napisZnak(cil, znak[0], nahoda);
        return QStringLiteral("znak „%1“").arg(znak);
    }
    if (druh < 80) {
        const QChar ridici = nahoda.z(std::vector<QChar>{u'\b', u'\r', u'\t', QChar(0x1B)});
        napisZnak(cil, ridici, nahoda);
        return QStringLiteral("řídicí znak %1").arg(ridici.unicode());
    }
    if (druh < 90) {
        const QString& text = nahoda.z(slozeneZnaky());
        if (nahoda.sance(20)) {
            // A dead key pressed and still waiting: only a preedit, nothing committed.
            QInputMethodEvent predbezny(text, {});
            QApplication::sendEvent(cil, &predbezny);
            return QStringLiteral("předběžný text „%1“").arg(text);
        }
        vstup::slozeny(cil, text);
        return QStringLiteral("složený znak „%1“").arg(text);
    }
    const Qt::Key klavesa =
        nahoda.z(std::vector<Qt::Key>{Qt::Key_Left, Qt::Key_Down, Qt::Key_F1, Qt::Key_Shift,
                                      Qt::Key_Alt, Qt::Key_PageDown, Qt::Key_Home});
    if (nahoda.sance(30)) {
        vstup::klavesa(cil, Qt::Key_X, QStringLiteral("x"), Qt::AltModifier);
        return QStringLiteral("Alt+X");
    }
    vstup::klavesa(cil, klavesa);
    return QStringLiteral("klávesa %1").arg(klavesa, 0, 16);
}

// A Ctrl chord through the shortcut map, as a menu shortcut is pressed.
inline QString posliZkratku(QWidget* cil, Nahoda& nahoda)
{
    const Qt::Key klavesa = nahoda.z(
        std::vector<Qt::Key>{Qt::Key_R, Qt::Key_U, Qt::Key_K, Qt::Key_S, Qt::Key_O, Qt::Key_A});
    QTest::keyClick(cil, klavesa, Qt::ControlModifier);
    return QStringLiteral("Ctrl+%1").arg(QChar(klavesa));
}

// Answers every modal dialog that opens over the soaked window (the results, the
// difficulty), OK or Cancel at random, from inside the dialog's own event loop.
class ZaviracDialogu {
public:
    explicit ZaviracDialogu(Nahoda& nahoda)
    {
        m_casovac.setInterval(0);
        QObject::connect(&m_casovac, &QTimer::timeout, [this, &nahoda] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                ++m_zavreno;
                dialog->done(nahoda.sance(60) ? QDialog::Accepted : QDialog::Rejected);
            }
        });
        m_casovac.start();
    }

    int zavreno() const { return m_zavreno; }

private:
    QTimer m_casovac;
    int m_zavreno = 0;
};

} // namespace soak
