// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

#include <sys/types.h>

// Every file the program and its tools read whole or write goes through here, and every
// failure comes out the same way: ChybaSouboru with the file's name and the system's
// reason ("Nelze zapsat soubor Uzivatele/Pepa.uzi: Na disku není dostatek místa.").
namespace soubory {

// Every file is opened through one door: the folder it lies in first, and where the path
// runs inside the working folder ("Uzivatele/Eva.his") no part of it may be a symbolic
// link, so a folder a classmate replaced by a link leads nowhere. The file itself is
// opened relative to that folder, never following a link and never blocking (a pipe
// planted under a history's name cannot stop the program), and only a regular file is
// taken: a link, a folder, a device or a pipe is refused with its own Czech reason.
// Writing needs more: the file belongs to the user or the system lets them write it.

// What to do when the file itself is a symbolic link. The program refuses one: whatever
// it points at may lie outside the working folder. A command-line tool, given its files
// by name, follows it.
enum class Odkaz { Nasledovat, Odmitnout };

// The whole file.
QByteArray nactiCely(const QString& cesta, Odkaz odkaz = Odkaz::Odmitnout);
// The same, but nothing when there is no such file; every other failure still throws.
std::optional<QByteArray> nactiExistujici(const QString& cesta, Odkaz odkaz = Odkaz::Odmitnout);

// Hands the file to `zpracuj` block by block, so that a file of any size costs no more
// memory than a block. Of a file longer than `nejvice` bytes only the lines that begin in
// its last `nejvice` bytes come. Returns how many bytes at the start were left out,
// nothing when there is no such file.
// Throws ChybaSouboru like nactiExistujici.
std::optional<qint64> ctiPoBlocich(const QString& cesta, qint64 nejvice,
                                   const std::function<void(QByteArrayView)>& zpracuj);

// Whether anything (a link included, never followed) has this path.
bool existuje(const QString& cesta);

// The names in a folder that are no folders, in no particular order; none when the
// folder is a symbolic link or cannot be read. Names that are not UTF-8 are left out.
QStringList nazvySouboru(const QString& slozka);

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

// Renames a file within its folder, never over an existing one. Throws ChybaSouboru.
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

// The system calls the helpers make on files, with the meaning and errno of the POSIX
// calls of the same role; names are relative to the descriptor of their folder. Tests
// install a replacement that fails at a chosen point.
class SystemovaVolani {
public:
    virtual ~SystemovaVolani() = default;
    virtual int otevri(int slozka, const char* nazev, int priznaky, mode_t prava);
    virtual ssize_t cti(int soubor, void* kam, size_t pocet);
    virtual ssize_t zapis(int soubor, const void* co, size_t pocet);
    virtual int synchronizuj(int soubor);
    virtual int zavri(int soubor);
    // Within one folder. `nenahrazovat`: fail with EEXIST when `na` exists.
    virtual int prejmenuj(int slozka, const char* z, const char* na, bool nenahrazovat);
    virtual int smaz(int slozka, const char* nazev);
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
