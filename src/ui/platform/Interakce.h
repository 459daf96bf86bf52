// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QString>

#include <optional>

class QTextDocument;
class QWidget;

// Everything that would block on a real user or disturb one: message boxes, file and
// colour dialogs, the alert sound. Windows get it at construction; tests hand them a
// scripted fake instead of the real dialogs.
class Interakce {
public:
    virtual ~Interakce() = default;

    // Error box: error icon, OK.
    virtual void chyba(QWidget* rodic, const QString& text) = 0;
    // Warning box: warning icon, Yes and No. True for Yes.
    virtual bool varovani(QWidget* rodic, const QString& text) = 0;
    // Warning box whose Enter answers No: for a question where a careless Yes destroys
    // something (replacing a file). True for Yes.
    virtual bool varovaniVychoziNe(QWidget* rodic, const QString& text) = 0;
    // Confirmation box: question icon, Yes and No. True for Yes.
    virtual bool potvrzeni(QWidget* rodic, const QString& text) = 0;
    // Plain box: no icon, OK, the program's title as caption.
    virtual void zprava(QWidget* rodic, const QString& text) = 0;

    // A file to open or to save to; empty when the user cancels. `filtr` is in Qt's
    // "Popis (*.tst)" form, `slozka` the folder the dialog starts in.
    virtual QString otevriSoubor(QWidget* rodic, const QString& slozka, const QString& filtr) = 0;
    virtual QString ulozSoubor(QWidget* rodic, const QString& slozka, const QString& filtr,
                               const QString& pripona) = 0;

    // The standard colour dialog, opened on `vychozi`; nothing when cancelled.
    virtual std::optional<QColor> vyberBarvu(QWidget* rodic, const QColor& vychozi) = 0;

    // The system's print dialog for a finished document; true when it was printed.
    virtual bool tiskni(QWidget* rodic, const QTextDocument& dokument) = 0;

    // A password typed in hidden; nothing when cancelled.
    virtual std::optional<QString> heslo(QWidget* rodic, const QString& text) = 0;

    // The system's default alert sound.
    virtual void pipni() = 0;
};
