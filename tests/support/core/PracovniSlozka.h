// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A fresh, empty working folder for one test: the program addresses every file relative
// to its working folder, so tests run in one of these and the previous folder comes back
// when it goes out of scope. It is "prace" inside a temporary folder, so that a file
// written beside the working folder shows, too.
class PracovniSlozka {
public:
    PracovniSlozka();
    ~PracovniSlozka();
    PracovniSlozka(const PracovniSlozka&) = delete;
    PracovniSlozka& operator=(const PracovniSlozka&) = delete;

    bool jePlatna() const { return m_platna; }
    QString cesta() const { return m_slozka.filePath(QStringLiteral("prace")); }

    // Writes a file (folders created as needed), relative to the working folder.
    void zapis(const QString& soubor, const QByteArray& obsah);
    // The bytes of a file, or "<chybí>" when there is none.
    static QByteArray obsah(const QString& soubor);
    // Every file in the temporary folder and below, relative to it and sorted: what the
    // working folder holds reads "prace/…".
    QStringList vsechnySoubory() const;

private:
    QTemporaryDir m_slozka;
    QString m_puvodni;
    bool m_platna = false;
};
