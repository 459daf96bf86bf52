// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/profile/HesloUcitele.h"

#include "core/classroom/HesloUcitele.h"
#include "core/platform/ChybaSouboru.h"
#include "ui/platform/Interakce.h"

#include <sodium.h>

#include <optional>

namespace ucitel {
namespace {

// The typed text as bytes, wiped when done.
class HesloVPameti {
public:
    // The password is held as UTF-8 bytes, so the same text gives the same hash. This copy is the
    // one the destructor clears.
    explicit HesloVPameti(const QString& heslo) : m_bajty(heslo.toUtf8()) {}
    // sodium_memzero clears the bytes in a way the compiler may not optimise away as a dead store.
    ~HesloVPameti() { sodium_memzero(m_bajty.data(), static_cast<std::size_t>(m_bajty.size())); }
    // Without copies there is one holder of the bytes, cleared once.
    HesloVPameti(const HesloVPameti&) = delete;
    HesloVPameti& operator=(const HesloVPameti&) = delete;

    const char* data() const { return m_bajty.constData(); }
    unsigned long long size() const { return static_cast<unsigned long long>(m_bajty.size()); }

private:
    QByteArray m_bajty;
};

// sodium_init returns 0 the first time, 1 when already initialised and -1 on failure, so any value
// of 0 or more means libsodium is ready. It must succeed before any hashing or verifying.
bool pripravKnihovnu(Interakce& interakce, QWidget* rodic)
{
    if (sodium_init() >= 0)
        return true;
    interakce.chyba(rodic, QStringLiteral("Heslo učitele nelze ověřit: knihovna libsodium "
                                          "se nespustila."));
    return false;
}

// A file error becomes an error box and nullopt, so povol refuses. An empty result means no
// password is set.
std::optional<QByteArray> nactiOtisk(Interakce& interakce, QWidget* rodic)
{
    try {
        return ucitel::nactiOtisk();
    } catch (const ChybaSouboru& chyba) {
        interakce.chyba(rodic, chyba.text());
        return std::nullopt;
    }
}

// Returns 0 only when the password matches. The cost settings are read from the stored string
// itself, so a hash made with other limits still verifies.
bool jeSpravne(const QByteArray& otisk, const QString& heslo)
{
    const HesloVPameti bajty(heslo);
    return crypto_pwhash_str_verify(otisk.constData(), bajty.data(), bajty.size()) == 0;
}

std::optional<QByteArray> zahashuj(const QString& heslo)
{
    const HesloVPameti bajty(heslo);
    // crypto_pwhash_STRBYTES has room for the whole NUL-terminated hash string, which QByteArray
    // copies up to the NUL.
    char otisk[crypto_pwhash_STRBYTES];
    // The interactive limits keep the wait short. A nonzero return is reported by the caller as
    // lack of memory.
    if (crypto_pwhash_str(otisk, bajty.data(), bajty.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        return std::nullopt;
    return QByteArray(otisk);
}

} // namespace

// The stored hash is read before libsodium is touched, so a folder without a password needs
// neither the library nor a prompt. A prompt reads, for example, "Smazání jiného uživatele
// vyžaduje heslo učitele:".
bool povol(Interakce& interakce, QWidget* rodic, const QString& cinnost)
{
    const std::optional<QByteArray> otisk = nactiOtisk(interakce, rodic);
    if (!otisk)
        return false;
    if (otisk->isEmpty())
        return true;
    if (!pripravKnihovnu(interakce, rodic))
        return false;
    const std::optional<QString> heslo =
        interakce.heslo(rodic, cinnost + QStringLiteral(" vyžaduje heslo učitele:"));
    if (!heslo)
        return false;
    if (jeSpravne(*otisk, *heslo))
        return true;
    interakce.chyba(rodic, QStringLiteral("Heslo učitele není správné."));
    return false;
}

// Cancelling either prompt leaves the stored hash as it was, and no message is shown.
void nastavHeslo(Interakce& interakce, QWidget* rodic)
{
    if (!pripravKnihovnu(interakce, rodic))
        return;
    const std::optional<QString> nove = interakce.heslo(
        rodic, QStringLiteral("Heslo učitele chrání tuto složku třídy před žerty spolužáků:\n"
                              "mazáním a nahrazováním cizích uživatelů, přeskakováním cvičení\n"
                              "a přehledem třídy. Nechrání před tím, kdo může soubory ve složce\n"
                              "měnit přímo.\n\nNové heslo učitele (prázdné heslo ochranu zruší):"));
    if (!nove)
        return;
    const std::optional<QString> znovu =
        interakce.heslo(rodic, QStringLiteral("Nové heslo učitele ještě jednou:"));
    if (!znovu)
        return;
    if (*nove != *znovu) {
        interakce.chyba(rodic, QStringLiteral("Hesla se neshodují, heslo učitele se nezměnilo."));
        return;
    }
    // An empty password is stored as an empty hash, which povol reads as "no password".
    const std::optional<QByteArray> otisk = nove->isEmpty() ? QByteArray() : zahashuj(*nove);
    if (!otisk) {
        interakce.chyba(rodic, QStringLiteral("Na heslo učitele není dost paměti."));
        return;
    }
    try {
        // Written only after both entries match and hashing has succeeded.
        zapisOtisk(*otisk);
    } catch (const ChybaSouboru& chyba) {
        interakce.chyba(rodic, chyba.text());
        return;
    }
    interakce.zprava(rodic, nove->isEmpty() ? QStringLiteral("Heslo učitele je zrušeno.")
                                            : QStringLiteral("Heslo učitele je nastaveno."));
}

} // namespace ucitel
