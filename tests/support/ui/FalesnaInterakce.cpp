// SPDX-License-Identifier: GPL-3.0-or-later
#include "FalesnaInterakce.h"

#include <QTextDocument>

int FalesnaInterakce::pocet(Druh druh) const
{
    // Counts the recorded calls of one kind.
    return static_cast<int>(std::count_if(volani.begin(), volani.end(),
                                          [druh](const Volani& v) { return v.druh == druh; }));
}

QStringList FalesnaInterakce::texty(Druh druh) const
{
    QStringList vysledek;
    for (const Volani& v : volani)
        if (v.druh == druh)
            vysledek.append(v.text);
    return vysledek;
}

QStringList FalesnaInterakce::zpravy() const
{
    QStringList vysledek;
    for (const Volani& v : volani)
        if (v.druh <= Druh::Zprava)
            vysledek.append(v.text);
    return vysledek;
}

bool FalesnaInterakce::odpoved()
{
    // Answers are taken in queue order; once the queue is empty every question gets false.
    if (odpovedi.empty())
        return false;
    const bool ano = odpovedi.front();
    odpovedi.pop_front();
    return ano;
}

void FalesnaInterakce::chyba(QWidget*, const QString& text)
{
    volani.append({Druh::Chyba, text});
}

bool FalesnaInterakce::varovani(QWidget*, const QString& text)
{
    volani.append({Druh::Varovani, text});
    return odpoved();
}

bool FalesnaInterakce::varovaniVychoziNe(QWidget* rodic, const QString& text)
{
    // Recorded as a plain Varovani, so a test cannot tell the two calls apart.
    return varovani(rodic, text);
}

bool FalesnaInterakce::potvrzeni(QWidget*, const QString& text)
{
    volani.append({Druh::Potvrzeni, text});
    return odpoved();
}

void FalesnaInterakce::zprava(QWidget*, const QString& text)
{
    volani.append({Druh::Zprava, text});
}

QString FalesnaInterakce::otevriSoubor(QWidget*, const QString& slozka, const QString&)
{
    // Records the folder offered, not the file. Files are handed out in queue order, and an empty
    // queue gives an empty string.
    volani.append({Druh::Otevri, slozka});
    if (soubory.empty())
        return {};
    const QString s = soubory.front();
    soubory.pop_front();
    return s;
}

QString FalesnaInterakce::ulozSoubor(QWidget*, const QString& slozka, const QString&,
                                     const QString&)
{
    volani.append({Druh::Uloz, slozka});
    if (soubory.empty())
        return {};
    const QString s = soubory.front();
    soubory.pop_front();
    return s;
}

std::optional<QColor> FalesnaInterakce::vyberBarvu(QWidget*, const QColor& vychozi)
{
    // Keeps the default colour itself as well as its name, for checks on the offered colour.
    volani.append({Druh::Barva, vychozi.name()});
    vychoziBarvy.append(vychozi);
    if (barvy.empty())
        return std::nullopt;
    const QColor b = barvy.front();
    barvy.pop_front();
    return b;
}

bool FalesnaInterakce::tiskni(QWidget*, const QTextDocument& dokument)
{
    // Records the document's plain text; the result is the tisknout flag.
    volani.append({Druh::Tisk, dokument.toPlainText()});
    return tisknout;
}

std::optional<QString> FalesnaInterakce::heslo(QWidget*, const QString& text)
{
    volani.append({Druh::Heslo, text});
    // Passwords are handed out in queue order; an empty queue gives no password.
    if (hesla.empty())
        return std::nullopt;
    const QString h = hesla.front();
    hesla.pop_front();
    return h;
}

void FalesnaInterakce::pipni()
{
    // A beep has no text; only the number of beeps can be checked.
    volani.append({Druh::Pipnuti, {}});
}
