// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>
#include <optional>

#include <sys/types.h>

// Every file the program and its tools read whole or write goes through here, and every
// failure comes out the same way: ChybaSouboru with the file's name and the system's
// reason ("Nelze zapsat soubor Uzivatele/Pepa.uzi: Na disku není dostatek místa.").
namespace soubory {

// What to do when the file itself is a symbolic link. Profiles refuse one: whatever it
// points at lies outside the working folder.
enum class Odkaz { Nasledovat, Odmitnout };

// The whole file. Refuses a folder, a device or a pipe (without blocking on it).
QByteArray nactiCely(const QString& cesta, Odkaz odkaz = Odkaz::Nasledovat);
// The same, but nothing when there is no such file; every other failure still throws.
std::optional<QByteArray> nactiExistujici(const QString& cesta, Odkaz odkaz = Odkaz::Nasledovat);

// Replaces the file with `obsah`, or leaves it exactly as it was: the bytes go to a
// temporary file in the same folder, each write's result checked, synced to the disk and
// closed, and only then renamed over the file. Any failure removes the temporary file.
// A symbolic link, a folder, a read-only file and a read-only folder are refused before
// anything is written, the last two even for the superuser, as the system the profile
// format comes from does. Throws ChybaSouboru.
void zapisAtomicky(const QString& cesta, QByteArrayView obsah);

// Adds `radek` (a whole line, LF included) at the end of the file, which is made if
// missing: one write to a file opened for appending, then synced to the disk. A crash or a
// full disk can at worst lose this line: a write that falls short is cut off again, and a
// last line torn by an earlier crash is ended first, so that this one starts on a line of
// its own. Refuses anything but a regular file. Throws ChybaSouboru.
void pripojRadek(const QString& cesta, QByteArrayView radek);

// Renames a file, never over an existing one. Throws ChybaSouboru.
void prejmenuj(const QString& z, const QString& na);

// Deletes a file (a symbolic link itself, never what it points at). Throws ChybaSouboru.
void smaz(const QString& cesta);

// A temporary file is named ".tukal-zapis-" and eight hexadecimal digits, a name no
// profile can have. A crash between creating one and renaming it leaves it behind; this
// removes such files from `slozka` once they are older than any write in progress.
void uklidDocasneSoubory(const QString& slozka);

// Renames every file in `slozka` whose name is not UTF-8, which the system's listings
// leave out, to the name `novyNazev` makes of its bytes; an empty name leaves the file.
// A name that is taken is left alone, as is anything the system refuses.
void prejmenujNazvyMimoUtf8(const QString& slozka,
                            const std::function<QString(QByteArrayView)>& novyNazev);

// The system calls the helpers make, with the meaning and errno of the POSIX calls of
// the same role. Tests install a replacement that fails at a chosen point.
class SystemovaVolani {
public:
    virtual ~SystemovaVolani() = default;
    virtual int otevri(const char* cesta, int priznaky, mode_t prava);
    virtual ssize_t cti(int soubor, void* kam, size_t pocet);
    virtual ssize_t zapis(int soubor, const void* co, size_t pocet);
    virtual int synchronizuj(int soubor);
    virtual int zavri(int soubor);
    // `nenahrazovat`: fail with EEXIST when `na` exists.
    virtual int prejmenuj(const char* z, const char* na, bool nenahrazovat);
    virtual int smaz(const char* cesta);
};

// Routes the helpers through `volani` while it lives; for tests.
class NahradaVolani {
public:
    explicit NahradaVolani(SystemovaVolani& volani);
    ~NahradaVolani();
    NahradaVolani(const NahradaVolani&) = delete;
    NahradaVolani& operator=(const NahradaVolani&) = delete;

private:
    SystemovaVolani* m_predchozi;
};

} // namespace soubory
