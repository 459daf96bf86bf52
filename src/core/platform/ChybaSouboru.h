#pragma once

#include <QString>

#include <stdexcept>

// A file operation that the file system refused. `what()`/`text()` is the system's
// explanation in Czech, ready for the general error report.
class ChybaSouboru : public std::runtime_error {
public:
    explicit ChybaSouboru(const QString& text);
    const QString& text() const { return m_text; }

    // "Soubor X nelze zapsat: <reason>" built from errno.
    static ChybaSouboru zErrno(const QString& cinnost, const QString& soubor, int cisloChyby);

private:
    QString m_text;
};

// The system's reason for an errno value, in Czech.
QString popisSystemoveChyby(int cisloChyby);
