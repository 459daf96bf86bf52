#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// A fresh, empty working folder for one test: the program addresses every file relative
// to its working folder, so tests run in one of these and the previous folder comes back
// when it goes out of scope.
class PracovniSlozka {
public:
    PracovniSlozka();
    ~PracovniSlozka();
    PracovniSlozka(const PracovniSlozka&) = delete;
    PracovniSlozka& operator=(const PracovniSlozka&) = delete;

    bool jePlatna() const { return m_platna; }
    QString cesta() const { return m_slozka.path(); }

    // Writes a file (folders created as needed), relative to the working folder.
    void zapis(const QString& soubor, const QByteArray& obsah);
    // The bytes of a file, or "<chybí>" when there is none.
    static QByteArray obsah(const QString& soubor);

private:
    QTemporaryDir m_slozka;
    QString m_puvodni;
    bool m_platna = false;
};
