// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <stdexcept>

// A file operation that the file system refused. `what()`/`text()` is the system's
// explanation in Czech, ready for the general error report.
class ChybaSouboru : public std::runtime_error {
public:
    explicit ChybaSouboru(const QString& text);
    const QString& text() const { return m_text; }

    // "Nelze zapsat soubor X: <reason>", the reason taken from errno.
    static ChybaSouboru zErrno(const QString& cinnost, const QString& soubor, int cisloChyby);
    // The same with a reason the system has no number for.
    static ChybaSouboru sDuvodem(const QString& cinnost, const QString& soubor,
                                 const QString& duvod);

private:
    QString m_text;
};

// The system's reason for an errno value, in Czech.
QString popisSystemoveChyby(int cisloChyby);
