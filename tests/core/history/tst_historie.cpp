// SPDX-License-Identifier: GPL-3.0-or-later
#include "PracovniSlozka.h"

#include "core/classroom/PrehledTridy.h"
#include "core/history/CsvHistorie.h"
#include "core/history/NovyZaznam.h"
#include "core/history/RadekHistorie.h"
#include "core/history/SlabaMista.h"
#include "core/history/SouborHistorie.h"
#include "core/history/StatistikaHistorie.h"
#include "core/platform/ChybaSouboru.h"
#include "core/platform/Cp1250.h"
#include "core/profile/Profil.h"
#include "core/typing/StavPsani.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <unistd.h>

using namespace historie;
using namespace trida;

namespace {

// 2026-12-17 08:04:49 at UTC+1.
constexpr std::int64_t Okamzik = 1797491089;
// The offset from UTC is in seconds; 3600 appears in the line as +01:00.
constexpr std::int32_t Posun = 3600;

// This builds a course record of 60 seconds and 300 strokes with 10 strokes per error and a
// requirement of 200. The raw speed equals the net speed, and the verdict is passed when the net
// speed is 200 or more. The error count is the sum of the characters' errors, so it always agrees
// with the character list that ctiRadek checks against.
Zaznam opis(std::int32_t cislo, std::int32_t cista, std::vector<ZnakZaznamu> znaky = {},
            std::int64_t okamzik = Okamzik)
{
    Zaznam z;
    z.okamzik = okamzik;
    z.posunUtc = Posun;
    z.druh = Druh::Kurz;
    z.cisloCviceni = cislo;
    z.typ = 4;
    z.sekundy = 60;
    z.uhozy = 300;
    z.chyby = 0;
    z.uhozuZaChybu = 10;
    z.cistaRychlost = cista;
    z.hrubaRychlost = cista;
    z.pozadavek = 200;
    z.verdikt = cista >= 200 ? Verdikt::Splneno : Verdikt::Nesplneno;
    for (const ZnakZaznamu& znak : znaky)
        z.chyby += znak.chyby;
    z.znaky = std::move(znaky);
    return z;
}

// A character met `vyskyty` times, mistyped as `napsany` `chyby` times.
ZnakZaznamu znak(char32_t znak, std::int32_t vyskyty, std::int32_t chyby = 0,
                 char32_t napsany = U'x')
{
    // The mistyping is added only when there are errors. A character typed without error thus
    // keeps an empty list, because a reader rejects errors without mistypings.
    ZnakZaznamu z{znak, vyskyty, chyby, {}};
    if (chyby > 0)
        z.zameny.push_back({napsany, chyby});
    return z;
}

// Each line from radek already ends in its LF, so simple concatenation yields a well-formed file.
QByteArray radky(const std::vector<Zaznam>& zaznamy)
{
    QByteArray obsah;
    for (const Zaznam& z : zaznamy)
        obsah += radek(z);
    return obsah;
}

// StavPsani reads only the text through text(); every drawing call is ignored here.
struct FalesnyPovrch : PovrchPsani {
    QByteArray obsah;
    const QByteArray& text() const override { return obsah; }
    void obarvi(std::int32_t, std::int32_t, std::uint32_t) override {}
    void nastavKurzor(std::int32_t) override {}
    void zobrazPozici(std::int32_t) override {}
    void nastavPozadi(std::uint32_t) override {}
};

// Lines a reader must skip, each a good line spoilt in one way.
std::vector<std::pair<const char*, QByteArray>> spatneRadky()
{
    // The LF is removed so that each spoilt line can be fed to ctiRadek or joined with a chosen
    // ending.
    const QByteArray dobry = radek(opis(5, 210, {znak(U'ř', 9, 2, U'r')})).chopped(1);
    // This replaces the first occurrence only. The assertion makes sure the pattern exists, so
    // each case really differs from the good line.
    auto s = [&](const char* z, const char* na) {
        QByteArray r = dobry;
        const qsizetype i = r.indexOf(z);
        Q_ASSERT(i >= 0);
        return r.replace(i, qsizetype(qstrlen(z)), na);
    };
    return {
        {"newer version", s("H1", "H2")},
        {"no version", s("H1", "X1")},
        {"a field short", s("\tsplneno", "")},
        {"a field more", dobry + "\tnavic"},
        {"truncated in the characters", dobry.chopped(4)},
        {"30 February", s("2026-12-17", "2026-02-30")},
        {"hour 24", s("T08:", "T24:")},
        {"number with a plus", s("\t60\t", "\t+60\t")},
        {"negative seconds", s("\t60\t", "\t-60\t")},
        {"number beyond 32 bits", s("\t300\t", "\t99999999999\t")},
        {"number just beyond 32 bits", s("\t300\t", "\t2147483648\t")},
        {"minus without digits", s("\t210\t", "\t-\t")},
        {"type 6", s("\t4\t", "\t6\t")},
        {"unknown verdict", s("splneno", "hotovo")},
        {"mistypings do not add up to the errors", s("r=2", "r=1")},
        {"errors without mistypings", s(":2:r=2", ":2")},
        {"character twice", s("\xC5\x99:9", "a:1:0 a:9")},
        {"raw control character", s("kurz", "ku\x01rz")},
        {"bad escape", s("\xC5\x99:9", "\\u{D800}:9")},
        {"unclosed escape", s("\xC5\x99:9", "\\u{159:9")},
        {"invalid UTF-8", s("\xC5\x99:9", "\xC5:9")},
        {"overlong UTF-8", s("\xC5\x99:9", "\xC0\xB1:9")},
        {"Windows-1250 instead of UTF-8", s("\xC5\x99:9", "\xF8:9")},
    };
}

// StavPsani, textZeSlov and the weak-point characters all work in Windows-1250 bytes, not QString.
QByteArray z1250(const QString& text)
{
    return cp1250::zUnicode(text);
}

} // namespace

// These tests cover the history's line format and how it is read from and appended to files, how
// histories follow profile renames and deletions, the statistics and weak points drawn from
// records, the class overview, and the CSV export.
class TestHistorie : public QObject {
    Q_OBJECT

private slots:
    // The fields are tab-separated in this order: the H1 mark, the local time with its offset, the
    // kind, then the exercise number for a course or change record and the source otherwise. After
    // those come the type, seconds, strokes, errors, strokes per error, net, raw, requirement,
    // verdict, and the characters. Characters are separated by spaces as
    // "character:occurrences:errors:mistyping=count,…".
    void radekTamAZpet_data()
    {
        QTest::addColumn<Zaznam>("zaznam");
        QTest::addColumn<QByteArray>("ocekavany");

        // The pause mistyping, ZadnaKlavesa, is written with nothing before its "=", which is why
        // the line reads "=1".
        Zaznam kurz = opis(12, 228, {znak(U'a', 40), {U'ó', 6, 2, {{U'é', 1}, {ZadnaKlavesa, 1}}}});
        QTest::newRow("course exercise, dead-key character with a pause")
            << kurz
            << QByteArray("H1\t2026-12-17T08:04:49+01:00\tkurz\t12\t4\t60\t300\t2\t10\t228\t228\t"
                          "200\tsplneno\ta:40:0 \xC3\xB3:6:2:\xC3\xA9=1,=1\n");

        Zaznam test = opis(0, -12, {{U' ', 3, 1, {{U':', 1}}}, {U'\\', 1, 1, {{U',', 1}}}});
        test.druh = Druh::Test;
        test.zdroj = QStringLiteral("a\tb\\c\r\nd 😀");
        test.typ = 0;
        // The offset changes only the written clock: 08:04:49 at +01:00 is 07:04:49 UTC, which is
        // 01:34:49 at −05:30.
        test.posunUtc = -5 * 3600 - 30 * 60;
        QTest::newRow("test, every reserved character escaped")
            << test
            << QByteArray("H1\t2026-12-17T01:34:49-05:30\ttest\ta\\u{9}b\\u{5C}c\\u{D}\\u{A}d "
                          "\xF0\x9F\x98\x80\t0\t60\t300\t2\t10\t-12\t-12\t200\tnesplneno\t"
                          "\\u{20}:3:1:\\u{3A}=1 \\u{5C}:1:1:\\u{2C}=1\n");

        // With no characters the last field is empty, so the line ends in a TAB before its LF.
        Zaznam bezZnaku = opis(0, 0);
        bezZnaku.druh = Druh::Procviceni;
        bezZnaku.zdroj = QStringLiteral("Slabá místa");
        bezZnaku.verdikt = Verdikt::Ukonceno;
        QTest::newRow("practice without characters")
            << bezZnaku
            << QByteArray(
                   "H1\t2026-12-17T08:04:49+01:00\tprocviceni\tSlab\xC3\xA1 m\xC3\xADsta\t4\t"
                   "60\t300\t0\t10\t0\t0\t200\tukonceno\t\n");

        Zaznam zkouska = opis(0, 212, {znak(U'a', 40)});
        zkouska.druh = Druh::Zkouska;
        zkouska.zdroj = QStringLiteral("Výroční zpráva");
        zkouska.typ = 0;
        QTest::newRow("exam, by its text's title")
            << zkouska
            << QByteArray("H1\t2026-12-17T08:04:49+01:00\tzkouska\tV\xC3\xBDro\xC4\x8Dn\xC3\xAD "
                          "zpr\xC3\xA1va\t0\t60\t300\t0\t10\t212\t212\t200\tsplneno\ta:40:0\n");

        // For a change record, the number field holds the new exercise 40 and the requirement
        // field holds the old 17. Every count is zero.
        Zaznam zmena = opis(0, 0);
        zmena.druh = Druh::ZmenaCviceni;
        zmena.cisloCviceni = 40;
        zmena.pozadavek = 17;
        zmena.typ = 0;
        zmena.verdikt = Verdikt::Splneno;
        zmena.sekundy = zmena.uhozy = zmena.chyby = zmena.uhozuZaChybu = 0;
        QTest::newRow("exercise number set by hand, from 17 to 40")
            << zmena
            << QByteArray("H1\t2026-12-17T08:04:49+01:00\tzmena\t40\t0\t0\t0\t0\t0\t0\t0\t17\t"
                          "splneno\t\n");
    }
    // Writing must give the exact bytes, and reading those bytes back without the LF must give an
    // equal record.
    void radekTamAZpet()
    {
        QFETCH(Zaznam, zaznam);
        QFETCH(QByteArray, ocekavany);
        const QByteArray r = radek(zaznam);
        QCOMPARE(r, ocekavany);
        const std::optional<Zaznam> zpet = ctiRadek(QByteArrayView(r).chopped(1));
        QVERIFY(zpet);
        QVERIFY(*zpet == zaznam);
    }

    void spatneRadkySePreskoci_data()
    {
        QTest::addColumn<QByteArray>("radek");
        for (const auto& [nazev, radek] : spatneRadky())
            QTest::newRow(nazev) << radek;
    }
    // Each spoilt line is rejected on its own. Put between two good lines, it loses no neighbour.
    void spatneRadkySePreskoci()
    {
        QFETCH(QByteArray, radek);
        QVERIFY(!ctiRadek(radek));
        // Between good lines it costs nothing but itself.
        const QByteArray dobry = historie::radek(opis(1, 100));
        // The last dobry keeps the LF from radek, so both good lines are complete.
        const std::vector<Zaznam> z = ctiZaznamy(dobry + radek + "\n" + dobry);
        QCOMPARE(z.size(), std::size_t(2));
    }

    void neuplnyPosledniRadekSeNecte()
    {
        const QByteArray cely = radky({opis(1, 100), opis(2, 150)});
        // Even a cut that leaves a well-formed line is no record until its LF is written.
        const QByteArray utrzeny = radek(opis(3, 180, {znak(U'a', 5), znak(U'b', 2)}));
        // Cutting at the last space drops the final character entry, which leaves a line that
        // still parses as a record with only "a".
        const qsizetype pred = utrzeny.lastIndexOf(' ');
        // ctiRadek itself accepts the cut line, so it is the missing LF alone that keeps
        // ctiZaznamy from counting it.
        QVERIFY(ctiRadek(utrzeny.left(pred)));
        QCOMPARE(ctiZaznamy(cely + utrzeny.left(pred)).size(), std::size_t(2));
        // An empty line and a bare CR LF add no record.
        QCOMPARE(ctiZaznamy(cely + "\r\n\n").size(), std::size_t(2));
        // CR LF line endings are read the same as LF.
        QCOMPARE(ctiZaznamy(QByteArray(cely).replace('\n', "\r\n")).size(), std::size_t(2));
    }

    // Reading only the recent records' characters takes exactly the lines a full read
    // takes, whatever the file holds; checked against reading line by line.
    void znakyJenPoslednichStejneRadky_data()
    {
        QTest::addColumn<QByteArray>("obsah");
        Zaznam test = opis(0, 150, {znak(U'b', 3)});
        test.druh = Druh::Test;
        test.zdroj = QStringLiteral("Testy/a.tst");
        test.typ = 0;
        const QByteArray dlouhy =
            radek(opis(1, 100, {znak(U'a', 40, 3, U's'), znak(U' ', 20), znak(U'ř', 9, 2, U'r')}));
        const QByteArray kratsi = radek(test) + radek(opis(2, 120));
        for (const auto& [nazev, spatny] : spatneRadky())
            QTest::newRow(nazev) << dlouhy + spatny + "\n" + kratsi + spatny + "\n" + dlouhy;

        // This line lists "z" before "a". Whatever the reader makes of it, the same result is
        // required from both ways of reading.
        const QByteArray neserazeny = "H1\t2026-12-17T08:04:49+01:00\tkurz\t3\t4\t60\t300\t1\t10\t"
                                      "200\t200\t200\tsplneno\tz:4:0 a:2:1:s=1\n";
        QTest::newRow("characters not in order") << kratsi + neserazeny + dlouhy;
        QTest::newRow("torn last line") << dlouhy + kratsi + dlouhy.chopped(5);
        QTest::newRow("well-formed last line without its LF") << kratsi + dlouhy.chopped(1);
        QTest::newRow("CR LF and empty lines")
            << QByteArray(dlouhy + "\n" + kratsi + "\n").replace("\n", "\r\n");
        QTest::newRow("no LF at all") << dlouhy.chopped(1);
        QTest::newRow("empty") << QByteArray();
        // The content has nothing to read but rejected lines and an empty one, so both reads must
        // come back empty.
        QTest::newRow("only bad lines") << QByteArray("x\n\n") + spatneRadky()[0].second + "\n";
    }
    void znakyJenPoslednichStejneRadky()
    {
        QFETCH(QByteArray, obsah);
        std::vector<Zaznam> poRadcich;
        // Splitting on LF always leaves a final piece after the last LF. That piece has no ending,
        // so it is dropped, just as ctiZaznamy drops it.
        QList<QByteArray> radky = obsah.split('\n');
        radky.removeLast(); // no LF after it
        for (const QByteArray& r : radky) {
            if (std::optional<Zaznam> z = ctiRadek(r))
                poRadcich.push_back(*z);
        }
        QVERIFY(ctiZaznamy(obsah) == poRadcich);
        // With seZnaky = k, only the last k records keep their characters. With five records and k
        // = 2, records 0 to 2 lose theirs; 0 strips every record, and 30 exceeds the count and
        // keeps them all.
        constexpr std::size_t Poslednich[] = {0, 1, 2, 3, 30};
        for (std::size_t seZnaky : Poslednich) {
            std::vector<Zaznam> ocekavane = poRadcich;
            for (std::size_t i = 0; i + seZnaky < ocekavane.size(); ++i)
                ocekavane[i].znaky.clear();
            QVERIFY2(ctiZaznamy(obsah, seZnaky) == ocekavane, qPrintable(QString::number(seZnaky)));
        }
    }

    // However the content comes in pieces, the same records; an overlong line is passed
    // over without being kept, and every line that is no record is counted once.
    void cteniPoKusech()
    {
        const QByteArray dobry = radek(opis(1, 100, {znak(U'a', 40, 3, U's')}));
        // This line is one byte longer than NejdelsiRadek allows.
        const QByteArray obsah = dobry + "\n\n" + QByteArray(NejdelsiRadek + 1, 'x') + "\n" +
                                 "nesmysl\n" + dobry + "H1\tutrzeny\n" + "H7\tbudouci\n" +
                                 dobry.chopped(1);
        // Chunks of 1, 7 and 4096 bytes and the whole content split lines at different points
        // across pridej calls. Each size must give the same result.
        for (qsizetype kus : {qsizetype(1), qsizetype(7), qsizetype(4096), obsah.size()}) {
            CteniZaznamu cteni;
            // std::min shortens the last chunk to the bytes that remain.
            for (qsizetype i = 0; i < obsah.size(); i += kus)
                cteni.pridej(QByteArrayView(obsah).sliced(i, std::min(kus, obsah.size() - i)));
            // Two empty lines, the overlong one, "nesmysl"; neither the torn record, nor the
            // later version's, nor the unfinished last line.
            QCOMPARE(cteni.vynechanychRadku(), std::size_t(4));
            // zaznamy() is called on an rvalue, so the reader is consumed and cannot be used
            // again.
            QCOMPARE(std::move(cteni).zaznamy().size(), std::size_t(2));
        }
    }

    // A planted file is read within bounds: of a huge one only the last part, and the
    // learner is told once what was left out.
    void poskozenaAObrovskaHistorie()
    {
        PracovniSlozka slozka;
        const QString cesta = QStringLiteral("Uzivatele/Eva.his");
        const QByteArray dobry = radek(opis(1, 100));
        // The lines are dobry, an empty line, another empty line, "x" and dobry. That gives 2
        // records and 3 skipped lines.
        slozka.zapis(cesta, dobry + "\n\nx\n" + dobry);
        NactenaHistorie h = nacti(cesta);
        QCOMPARE(h.zaznamy.size(), std::size_t(2));
        QCOMPARE(h.varovani, QStringLiteral("Historie je poškozená: vynechány 3 řádky."));
        QVERIFY(!h.nectena);

        // The first record lies before the last NejvetsiCteni bytes and is never read. Only the
        // record after the LFs is found.
        QByteArray obrovska(NejvetsiCteni, '\n');
        obrovska += dobry;
        slozka.zapis(cesta, dobry + obrovska);
        h = nacti(cesta);
        QCOMPARE(h.zaznamy.size(), std::size_t(1));
        QVERIFY2(h.varovani->startsWith(QStringLiteral("Historie je poškozená: vynecháno ")) &&
                     h.varovani->contains(QStringLiteral("jen výsledky z jejích posledních 8 MB")),
                 qPrintable(*h.varovani));

        // A link in its place is not read, and the overview lists the learner as unreadable.
        QFile::remove(cesta);
        // The path is a symbolic link: nacti reads nothing, marks the history unread, and names
        // the link as the cause in the warning.
        QVERIFY(QFile::link(QStringLiteral("/etc/passwd"), cesta));
        h = nacti(cesta);
        QVERIFY(h.nectena && h.zaznamy.empty());
        QVERIFY2(h.varovani->contains(QStringLiteral("Soubor je symbolický odkaz.")),
                 qPrintable(*h.varovani));
    }

    // Tallies that fit a record overflow no sum of them.
    void soucty64Bitu()
    {
        // Two billion fits into 32 bits, but two such records sum to four billion, which does not.
        // The summary therefore counts in 64 bits.
        ZnakZaznamu a = znak(U'a', 2'000'000'000, 2'000'000'000, U's');
        const std::vector<Zaznam> z = {opis(1, 100, {a}), opis(2, 100, {a})};
        const std::vector<SouhrnZnaku> s = souhrnZnaku(z.data(), z.data() + z.size());
        QCOMPARE(s.size(), std::size_t(1));
        QCOMPARE(s[0].vyskyty, std::int64_t{4'000'000'000});
        QCOMPARE(s[0].zameny, (std::vector<SouctZameny>{{U's', 4'000'000'000}}));
        QCOMPARE(popisZamen(s[0].zameny), QStringLiteral("s 4000000000×"));
    }

    // A label lists a few and counts the rest.
    void zkracenySeznam()
    {
        // Each of the 26 letters is recorded once as a mistyping.
        std::vector<Zamena> zameny;
        for (char32_t c = U'a'; c <= U'z'; ++c)
            zameny.push_back({c, 1});
        // With a limit of 2, the list shows a and b and counts the 24 that remain, using the Czech
        // plural form for that count.
        QCOMPARE(popisZamen(zameny, 2), QStringLiteral("a 1×, b 1× …a 24 dalších"));
        // Only the tail is checked here, against the list's own head. Three leftovers take the
        // other plural form, "další".
        QCOMPARE(popisZamen(zameny, 23),
                 popisZamen(zameny, 23).section(u'…', 0, 0) + QStringLiteral("…a 3 další"));
        // Without a limit, NejviceVPopisku entries are listed.
        QCOMPARE(popisZamen(zameny).count(u'×'), NejviceVPopisku);
        QCOMPARE(popisZamen(zameny, BezZkraceni).count(u'×'), 26);
    }

    void pridavaniNaKonec()
    {
        PracovniSlozka slozka;
        QDir().mkdir(profily::Slozka);
        // The profile path for Eva becomes the history path Uzivatele/Eva.his.
        const QString cesta = cestaHistorie(profily::cestaProfilu(QStringLiteral("Eva")));
        QCOMPARE(cesta, QStringLiteral("Uzivatele/Eva.his"));

        pridej(cesta, opis(1, 100));
        pridej(cesta, opis(2, 120));
        // Each appended record lands as exactly its own line, in the order appended.
        QCOMPARE(PracovniSlozka::obsah(cesta), radky({opis(1, 100), opis(2, 120)}));

        // A crash tore the last line: the next record starts on a line of its own and
        // every earlier record stays.
        QFile soubor(cesta);
        QVERIFY(soubor.open(QIODevice::Append));
        // The first 20 bytes of a line, with no LF, stand for a write cut short.
        soubor.write(radek(opis(3, 130)).left(20));
        soubor.close();
        pridej(cesta, opis(4, 140));
        const NactenaHistorie h = nacti(cesta);
        // The fragment starts with the version mark and gets a line of its own. Like the torn "H1"
        // line read in pieces, it is dropped without counting as damage, so no warning appears.
        QVERIFY(!h.varovani);
        QCOMPARE(h.zaznamy.size(), std::size_t(3));
        QCOMPARE(h.zaznamy.back().cisloCviceni, 4);
    }

    void historieKterouNelzeCist()
    {
        PracovniSlozka slozka;
        // A folder stands where the history file belongs, so reading it warns and appending to it
        // throws.
        QDir().mkpath(QStringLiteral("Uzivatele/Eva.his"));
        const QString cesta = QStringLiteral("Uzivatele/Eva.his");
        const NactenaHistorie h = nacti(cesta);
        QVERIFY(h.zaznamy.empty());
        QVERIFY(h.varovani);
        QVERIFY2(h.varovani->startsWith(QStringLiteral("Historii výsledků")),
                 qPrintable(*h.varovani));
        QVERIFY_THROWS_EXCEPTION(ChybaSouboru, pridej(cesta, opis(1, 100)));

        // Missing: simply empty.
        const NactenaHistorie zadna = nacti(QStringLiteral("Uzivatele/Jan.his"));
        QVERIFY(zadna.zaznamy.empty() && !zadna.varovani);
        // A profile path cut short names no history at all.
        QVERIFY(cestaHistorie(QStringLiteral("Uzivatele/Abcdefghijklmnopqrstuvw")).isEmpty());

        // Permissions do not stop the superuser, so the unreadable-file case below cannot occur
        // when running as root.
        if (::geteuid() == 0)
            QSKIP("the superuser reads every file");
        slozka.zapis(QStringLiteral("Uzivatele/Jan.his"), radek(opis(1, 100)));
        // With write permission only, the file exists but cannot be read, and that gives a warning
        // instead of an empty history.
        QFile::setPermissions(QStringLiteral("Uzivatele/Jan.his"), QFileDevice::WriteOwner);
        QVERIFY(nacti(QStringLiteral("Uzivatele/Jan.his")).varovani);
    }

    void prejmenovaniASmazaniSUzivatelem()
    {
        PracovniSlozka slozka;
        QDir().mkdir(profily::Slozka);
        profily::vytvorProfil(QStringLiteral("Eva"));
        const QByteArray profil = PracovniSlozka::obsah(QStringLiteral("Uzivatele/Eva.uzi"));
        pridej(QStringLiteral("Uzivatele/Eva.his"), opis(1, 100));
        // Recording leaves the profile byte for byte as it was.
        QCOMPARE(PracovniSlozka::obsah(QStringLiteral("Uzivatele/Eva.uzi")), profil);

        // A history left by nobody under the new name is not inherited.
        slozka.zapis(QStringLiteral("Uzivatele/Iva.his"), radek(opis(9, 999)));
        StavUzivatele stav;
        profily::nactiProfil(stav, QStringLiteral("Eva"));
        QVERIFY(profily::prejmenujProfil(stav, QStringLiteral("Iva")));
        QVERIFY(!QFile::exists(QStringLiteral("Uzivatele/Eva.his")));
        const NactenaHistorie h = nacti(QStringLiteral("Uzivatele/Iva.his"));
        QCOMPARE(h.zaznamy.size(), std::size_t(1));
        QCOMPARE(h.zaznamy[0].cisloCviceni, 1);

        // A refused rename leaves the history where it was.
        profily::vytvorProfil(QStringLiteral("Ota"));
        // Ota already exists, so the rename is refused and returns false.
        QVERIFY(!profily::prejmenujProfil(stav, QStringLiteral("Ota")));
        QVERIFY(QFile::exists(QStringLiteral("Uzivatele/Iva.his")));

        // Deleting a profile removes its history as well.
        profily::smazProfil(QStringLiteral("Iva"));
        QVERIFY(!QFile::exists(QStringLiteral("Uzivatele/Iva.uzi")));
        QVERIFY(!QFile::exists(QStringLiteral("Uzivatele/Iva.his")));
        // A name a path cannot hold reaches no file outside the folder.
        slozka.zapis(QStringLiteral("x.his"), "zustane");
        // "../x" is refused with an exception, and x.his outside the profile folder keeps its
        // content.
        QVERIFY_THROWS_EXCEPTION(ChybaSouboru, profily::smazProfil(QStringLiteral("../x")));
        QCOMPARE(PracovniSlozka::obsah(QStringLiteral("x.his")), QByteArray("zustane"));
    }

    void tabulkaChybMrtveKlavesyAVelkaPismena()
    {
        FalesnyPovrch povrch;
        // The surface holds the Windows-1250 text that the typing is checked against.
        povrch.obsah = z1250(QStringLiteral("Čó ťÉ\r\n"));
        ReakcePsani reakce;
        StavPsani stav(povrch, reakce);
        auto pis = [&](const QString& text) {
            for (char b : z1250(text))
                stav.ZpracujZnak(static_cast<unsigned char>(b));
        };
        pis(QStringLiteral("čČ"));  // a capital typed small: one error on Č
        pis(QStringLiteral("éeó")); // a dead-key character mistyped twice in one streak
        stav.ChybaPriOpisovani();   // a pause before the space
        pis(QStringLiteral(" "));
        // 0x1234 does not fit in a byte of the code page. It is recorded as NeznamyZnak against ť,
        // the character expected there.
        stav.ZpracujZnak(0x1234); // a character the code page cannot hold
        pis(QStringLiteral("ťÉ"));

        const std::vector<ZnakZaznamu> znaky = znakyZPrubehu(stav.Prubeh);
        // The characters come in ascending code-point order: space, É, ó, Č, ť. É was typed
        // without error and is still listed.
        const std::vector<ZnakZaznamu> ocekavane = {
            {U' ', 1, 1, {{ZadnaKlavesa, 1}}}, {U'É', 1, 0, {}},
            {U'ó', 1, 1, {{U'é', 1}}},         {U'Č', 1, 1, {{U'č', 1}}},
            {U'ť', 1, 1, {{NeznamyZnak, 1}}},
        };
        QCOMPARE(znaky.size(), ocekavane.size());
        for (std::size_t i = 0; i < znaky.size(); ++i)
            QVERIFY2(znaky[i] == ocekavane[i], qPrintable(nazevZnaku(znaky[i].znak)));
        QCOMPARE(stav.Prubeh.hrubeUhozy(), 4 + 2 + 1 + 3 + 3);
        // There are four errors: Č, ó, the space and ť. é then e on ó form one streak, so they
        // count once and record only é.
        QCOMPARE(stav.PocetChyb, 4);

        // The record keeps them through the file.
        const Zaznam z = zaznamOpisu(7, 2, 3, 0, 0, stav.PocetChyb, stav.Prubeh, std::nullopt,
                                     Verdikt::Nesplneno);
        QVERIFY(ctiRadek(QByteArrayView(radek(z)).chopped(1)) == z);
        // The record's strokes equal the course's 13 raw strokes.
        QCOMPARE(z.uhozy, 13);
        // Starting over clears the course, so no characters are left to record.
        stav.ZacniZnovu();
        QVERIFY(znakyZPrubehu(stav.Prubeh).empty());
    }

    void volbaSlabychMist_data()
    {
        QTest::addColumn<std::vector<Zaznam>>("zaznamy");
        QTest::addColumn<int>("stav");
        QTest::addColumn<QString>("znaky");
        using S = SlabaMista::Stav;

        // With no records there is too little history, and no characters are chosen.
        QTest::newRow("no history") << std::vector<Zaznam>{} << int(S::MaloHistorie) << QString();
        // Only 150 occurrences in all count as too little history, even with errors among them.
        QTest::newRow("too few characters")
            << std::vector<Zaznam>{opis(1, 100, {znak(U'a', 150, 20)})} << int(S::MaloHistorie)
            << QString();
        // 300 occurrences are enough history, but without errors there is no weak point.
        QTest::newRow("no errors") << std::vector<Zaznam>{opis(1, 100, {znak(U'a', 300)})}
                                   << int(S::ZadnaSlabaMista) << QString();
        // ř, with 5 errors in 20 (25 %), comes first. a (2 %) and e (1 %) stay below the average
        // of 32 errors in 434 occurrences, about 7.4 %. q occurs only 4 times.
        QTest::newRow("highest rate first; a slip, a rare character or one better than the "
                      "average is no weak point")
            << std::vector<Zaznam>{opis(1, 100,
                                        {znak(U'a', 200, 4), znak(U'ř', 20, 5), znak(U'Ů', 40, 4),
                                         znak(U'e', 100, 1), znak(U'q', 4, 3), znak(U' ', 50, 5),
                                         znak(U'#', 20, 10)})}
            << int(S::Zvolena) << QStringLiteral("ř Ů");
        // ž has its errors only in the ten oldest of forty records. k has an error in each of the
        // thirty most recent ones.
        std::vector<Zaznam> staraAVcerejsi; // ž long ago, k lately
        for (int i = 0; i < 40; ++i)
            staraAVcerejsi.push_back(
                opis(1, 100, {znak(i < 10 ? U'ž' : U'k', 20, i < 10 ? 10 : 1)}));
        QTest::newRow("only the recent results count")
            << staraAVcerejsi << int(S::Zvolena) << QStringLiteral("k");
        // The average is 42 errors in 1350 occurrences, about 3.1 %. g's 6 % is above it, yet it
        // is cut as the seventh when the limit is six.
        QTest::newRow("at most six")
            << std::vector<Zaznam>{opis(1, 100,
                                        {znak(U'a', 50, 9), znak(U'b', 50, 8), znak(U'c', 50, 7),
                                         znak(U'd', 50, 6), znak(U'e', 50, 5), znak(U'f', 50, 4),
                                         znak(U'g', 50, 3), znak(U'h', 1000)})}
            << int(S::Zvolena) << QStringLiteral("abcdef");
    }
    void volbaSlabychMist()
    {
        QFETCH(std::vector<Zaznam>, zaznamy);
        QFETCH(int, stav);
        QFETCH(QString, znaky);
        const SlabaMista s = zvolSlabaMista(zaznamy);
        QCOMPARE(int(s.stav), stav);
        // The chosen characters come as Windows-1250 bytes, so they are converted before
        // comparing.
        QCOMPARE(cp1250::naUnicode(s.znaky), znaky);
    }

    // Words that contain one of the given characters are taken from the texts without their
    // punctuation. Matching is by exact character, so "Řekl" never matches ř.
    void textZeSlovKurzu()
    {
        const std::vector<QByteArray> texty = {
            z1250(QStringLiteral("Řekl, že moře řve. Pes a kočka.")),
            z1250(QStringLiteral("Dřevo hoří; řeka teče. Moře"))};
        QCOMPARE(cp1250::naUnicode(textZeSlov(texty, z1250(QStringLiteral("ř")), 3, 60)),
                 QStringLiteral("řve moře hoří"));
        // Lines break with CR LF at the last argument, 12: "že řve moře" has 11 characters, and
        // adding " hoří" would pass 12. Only 7 words match, fewer than the 10 allowed.
        QCOMPARE(cp1250::naUnicode(textZeSlov(texty, z1250(QStringLiteral("řž")), 10, 12)),
                 QStringLiteral("že řve moře\r\nhoří řeka\r\nMoře Dřevo"));
        // When no word contains q, the result is empty.
        QVERIFY(textZeSlov(texty, "q").isEmpty());
    }

    void statistikaCviceniDnuAPrstu()
    {
        Zaznam dril = opis(1, 40);
        dril.typ = 1;
        Zaznam test = opis(0, 300);
        test.druh = Druh::Test;
        const std::int64_t den1 = Okamzik, den2 = Okamzik + 86400;
        // This gives three exercises. The drill (type 1) is exercise 1, there are two attempts at
        // exercise 2 on the first day, and the test counts toward no exercise.
        std::vector<Zaznam> z = {dril, opis(2, 150, {znak(U'ř', 10, 2, U'r')}, den1),
                                 opis(2, 210, {znak(U'Ř', 10, 1, U'ř')}, den1 + 60), test,
                                 opis(3, 90, {znak(U'a', 100, 3, U's'), znak(U' ', 50, 1)}, den2)};
        const std::vector<CviceniKurzu> c = cviceniKurzu(z);
        QCOMPARE(c.size(), std::size_t(3));
        QCOMPARE(c[0].cislo, 1);
        QVERIFY(!c[0].maRychlost);
        // Exercise 2 has the best and last speed of 210. Passed takes 200, so it is passed, while
        // exercise 3's 90 is not.
        QCOMPARE(c[1].pokusu, 2);
        QCOMPARE(c[1].nejlepsiCista, 210);
        QCOMPARE(c[1].posledniCista, 210);
        QVERIFY(c[1].splneno);
        QVERIFY(!c[2].splneno);

        const std::vector<Den> d = dny(z);
        QCOMPARE(d.size(), std::size_t(2));
        QCOMPARE(datum(d[0].den), QDate(2026, 12, 17));
        // The drill and the test carry the default moment, so the first day holds 4 results of 60
        // seconds each.
        QCOMPARE(d[0].vysledku, 4);
        QCOMPARE(d[0].sekund, 240);
        QCOMPARE(*d[0].prumernaCista, (150 + 210 + 300 + 1) / 3); // the drill left out
        // The first day has 2 + 1 errors and 4 × 300 = 1200 strokes, which is 0.25 %.
        QCOMPARE(d[0].chybovostSetiny, 25);                       // 3 errors in 1200 strokes
        // The learner's own day: 23:30 at UTC+1 is still the 17th, not the 18th.
        Zaznam pozde = opis(1, 100, {}, Okamzik + 15 * 3600 + 25 * 60);
        QCOMPARE(datum(den(pozde)), QDate(2026, 12, 17));

        const ChybovostPrstu p = chybovostPrstu(z);
        using enum klavesnice::Prst;
        QCOMPARE(p.prsty[size_t(LevyUkazovacek)].vyskyty, 20); // ř and Ř on the key 5 and R
        QCOMPARE(p.prsty[size_t(LevyUkazovacek)].chyby, 3);
        // a has 3 errors in 100, which is 300 hundredths.
        QCOMPARE(p.prsty[size_t(LevyMalicek)].chybovostSetiny(), 300);
        QCOMPARE(p.prsty[size_t(Mezernik)].chyby, 1);
        // The left hand counts 100 for a plus 10 each for ř and Ř. The space bar's 50 are not
        // added to either hand.
        QCOMPARE(p.levaRuka.vyskyty, 120);
        QCOMPARE(p.levaRuka.chyby, 6);
        QCOMPARE(p.pravaRuka.vyskyty, 0);

        // a, with 3 errors, comes before ř with 2. Ř is summed apart from ř, with 1 error.
        const std::vector<SouhrnZnaku> nejvic = nejvicChyb(z, 2);
        QCOMPARE(nejvic.size(), std::size_t(2));
        QCOMPARE(nejvic[0].znak, U'a');
        QCOMPARE(nejvic[1].znak, U'ř');
        QCOMPARE(popisZamen(nejvic[1].zameny), QStringLiteral("r 2×"));
    }

    void prehledTridyCisla()
    {
        const std::int64_t ted = Okamzik + 10 * 86400;
        // The period runs from seven days back up to one second past now, with its end excluded.
        const trida::Obdobi tyden{ted - 7 * 86400, ted + 1};
        Zaznam dril = opis(1, 500, {}, ted - 3600);
        dril.typ = 1;
        Zaznam zkouska = opis(0, 250, {}, ted - 5000);
        zkouska.druh = Druh::Zkouska;
        // Fast enough, but failed on its error rate: never the best passed exam.
        Zaznam nesplnenaZkouska = opis(0, 240, {}, ted - 4000);
        nesplnenaZkouska.verdikt = Verdikt::Nesplneno;
        nesplnenaZkouska.druh = Druh::Zkouska;
        Zaznam skok = zaznamZmenyCviceni(3, 7);
        skok.okamzik = ted - 3000;
        Zaznam zpet = zaznamZmenyCviceni(7, 2);
        zpet.okamzik = ted - 2000;
        NactenaHistorie h;
        h.zaznamy = {opis(1, 400, {}, ted - 8 * 86400),
                     zkouska,
                     nesplnenaZkouska,
                     opis(2, 180, {znak(U'ů', 250, 30, U'ú')}, ted - 86400),
                     dril,
                     skok,
                     zpet,
                     opis(2, 170, {}, ted - 7200)};
        // In the period there are two exams, the drill and two attempts at exercise 2, each of 60
        // seconds, which makes 300. The change records add no time.
        const RadekPrehledu r = radekPrehledu(QStringLiteral("Eva"), 3, h, tyden);
        QCOMPARE(r.cisloCviceni, 3);
        QCOMPARE(*r.posledni, ted - 2000);
        QCOMPARE(r.sekund, 5 * 60); // the results and exams of the week; a jump takes none
        QCOMPARE(r.splneno, 1);     // the drill; exams count on their own
        // The attempts at 180 and 170 fail the requirement of 200.
        QCOMPARE(r.nesplneno, 2);
        QCOMPARE(*r.nejlepsiRychlost, 250); // 400 is older than the period, 500 is a drill
        QCOMPARE(*r.posledniRychlost, 170);
        // The five timed results have 1500 strokes, and 30 errors in them is 2 %.
        QCOMPARE(*r.chybovostSetiny, 200); // 30 errors in 1500 strokes
        // Of the two exams, only the one that passed is counted.
        QCOMPARE(r.zkousek, 1);
        QCOMPARE(*r.nejlepsiZkouska, 250);
        QCOMPARE(textyRadku(r)[9], QStringLiteral("1 (250)"));
        // The jump from 3 to 7 skips 4, 5 and 6.
        QCOMPARE(r.preskoceno, 3); // 4, 5 and 6; going back skips nothing
        QCOMPARE(r.slabeZnaky, QStringLiteral("ů"));

        // An empty history yields no optional value and zero seconds.
        const RadekPrehledu prazdny = radekPrehledu(QStringLiteral("Jan"), 1, {}, tyden);
        QVERIFY(!prazdny.posledni && !prazdny.nejlepsiRychlost && !prazdny.chybovostSetiny &&
                !prazdny.nejlepsiZkouska);
        QCOMPARE(prazdny.sekund, 0);

        // From the folder: read only, one damaged history and one missing.
        PracovniSlozka slozka;
        QDir().mkdir(profily::Slozka);
        profily::vytvorProfil(QStringLiteral("Eva"));
        profily::vytvorProfil(QStringLiteral("Jan"));
        // Jan gets exercise 7 but no history file, and Ota a folder where his history belongs.
        profily::zapisCisloCviceni(QStringLiteral("Uzivatele/Jan.uzi"), 7);
        slozka.zapis(QStringLiteral("Uzivatele/Eva.his"), radky(h.zaznamy) + "rozbity radek\n");
        QDir().mkdir(QStringLiteral("Uzivatele/Ota.his"));
        slozka.zapis(QStringLiteral("Uzivatele/Ota.uzi"), "[Uzivatel]\r\n");
        const QByteArray predtim = PracovniSlozka::obsah(QStringLiteral("Uzivatele/Eva.uzi"));
        std::vector<RadekPrehledu> trida = prehledTridy(tyden);
        // The rows are sorted by name, so the checks below do not depend on the order that
        // prehledTridy returns.
        std::sort(trida.begin(), trida.end(),
                  [](const RadekPrehledu& a, const RadekPrehledu& b) { return a.jmeno < b.jmeno; });
        QCOMPARE(trida.size(), std::size_t(3));
        QCOMPARE(trida[0].sekund, 5 * 60);
        QCOMPARE(trida[0].polozka, QStringLiteral("Eva"));
        QCOMPARE(trida[1].cisloCviceni, 7);
        QCOMPARE(trida[2].jmeno, QStringLiteral("Ota"));
        QVERIFY(trida[2].historieNectena);
        // The overview only reads, so Eva's profile stays byte for byte as it was.
        QCOMPARE(PracovniSlozka::obsah(QStringLiteral("Uzivatele/Eva.uzi")), predtim);

        // The weak characters come from the recent results alone, as a full read shows.
        NactenaHistorie dlouha;
        // The ů errors sit only in the first 5 records, which fall outside the last
        // NedavnychVysledku records, so only ř is chosen.
        for (std::size_t i = 0; i < NedavnychVysledku + 5; ++i)
            dlouha.zaznamy.push_back(i < 5 ? opis(1, 100, {znak(U'ů', 250, 30, U'ú')})
                                           : opis(1, 100, {znak(U'ř', 250, 30, U'r')}));
        slozka.zapis(QStringLiteral("Uzivatele/Jan.his"), radky(dlouha.zaznamy));
        QCOMPARE(radekPrehledu(QStringLiteral("Jan"), 7, dlouha, tyden).slabeZnaky,
                 QStringLiteral("ř"));
        // Read from the file through prehledTridy, the weak characters are the same as from the
        // records in memory.
        for (const RadekPrehledu& r : prehledTridy(tyden)) {
            if (r.jmeno == QStringLiteral("Jan"))
                QCOMPARE(r.slabeZnaky, QStringLiteral("ř"));
        }

        const QByteArray csv = csvPrehledu(trida);
        QVERIFY(csv.startsWith("\xEF\xBB\xBF"
                               "Jméno;Cvičení;Naposledy;"));
        // Jan's row has exercise 7, an empty last-session column, zeros for the counts, and empty
        // columns for values that do not exist.
        QVERIFY(csv.contains("\r\nJan;7;;0;0;0;;;;0;0;\r\n"));
    }

    // The overview reads a long history from its end only, as far back as its period and
    // the recent results reach: the same records a whole read gives from there on.
    void konecHistorie_data()
    {
        QTest::addColumn<int>("od"); // the index of the first record of the period
        QTest::newRow("the last few") << 3990;
        QTest::newRow("half of it") << 2000;
        QTest::newRow("all of it") << 0;
    }

    void konecHistorie()
    {
        QFETCH(int, od);
        PracovniSlozka slozka;
        std::vector<Zaznam> zaznamy;
        // 4000 records are spaced 600 seconds apart, so the period starts exactly at record od.
        for (int i = 0; i < 4000; ++i)
            zaznamy.push_back(opis(1, 150 + i % 100,
                                   {znak(U'a', 20), znak(U'ř', 5, i % 2, U'r'), znak(U'ů', 3)},
                                   Okamzik + i * 600));
        const QByteArray obsah = radky(zaznamy);
        QVERIFY(obsah.size() > 256 * 1024); // more than the first part read
        slozka.zapis(QStringLiteral("Eva.his"), obsah);

        const NactenaHistorie konec =
            nactiOd(QStringLiteral("Eva.his"), Okamzik + od * 600, NedavnychVysledku);
        const std::vector<Zaznam> cela = nacti(QStringLiteral("Eva.his"), NedavnychVysledku).zaznamy;
        // The tail must hold at least the records from od on plus one more, capped at 4000; od =
        // 3990 needs at least 11.
        QVERIFY(konec.zaznamy.size() >= std::min<std::size_t>(4000 - od + 1, 4000));
        // The tail must match the end of a full read record for record, including which records
        // keep their characters.
        QVERIFY(std::equal(konec.zaznamy.begin(), konec.zaznamy.end(),
                           cela.end() - static_cast<std::ptrdiff_t>(konec.zaznamy.size())));
        QVERIFY(!konec.varovani);
    }

    // The periods the overview offers, in local days.
    void obdobiPrehledu_data()
    {
        // Kind 0 is this week, kind 1 this month, and kind 2 a chosen range. dalsi is the first
        // day after the period, whose end is excluded.
        QTest::addColumn<int>("druh");
        QTest::addColumn<QDate>("prvni");
        QTest::addColumn<QDate>("dalsi");
        // Thursday 17 December 2026.
        QTest::newRow("this week from Monday") << 0 << QDate(2026, 12, 14) << QDate(2026, 12, 18);
        QTest::newRow("this month") << 1 << QDate(2026, 12, 1) << QDate(2026, 12, 18);
        QTest::newRow("chosen days, both whole") << 2 << QDate(2026, 11, 30) << QDate(2026, 12, 3);
    }

    void obdobiPrehledu()
    {
        QFETCH(int, druh);
        QFETCH(QDate, prvni);
        QFETCH(QDate, dalsi);
        const QDate dnes(2026, 12, 17);
        const trida::Obdobi o = druh == 0   ? trida::tentoTyden(dnes)
                                : druh == 1 ? trida::tentoMesic(dnes)
                                            : trida::rozsahDni(prvni, dalsi.addDays(-1));
        // Both bounds must fall on local midnight.
        QCOMPARE(QDateTime::fromSecsSinceEpoch(o.od), QDateTime(prvni, QTime(0, 0)));
        QCOMPARE(QDateTime::fromSecsSinceEpoch(o.po), QDateTime(dalsi, QTime(0, 0)));
    }

    // A field is quoted when it holds ";", a quote, CR, LF, TAB or ",". An apostrophe goes before
    // a leading "=", "@" or "+", and before a "-" that does not start a number. A TAB ahead of a
    // formula sign still triggers the apostrophe.
    void csvUvozovkyAVzorce_data()
    {
        QTest::addColumn<QString>("pole");
        QTest::addColumn<QByteArray>("csv");
        QTest::newRow("plain") << QStringLiteral("Ukázka") << QByteArray("Ukázka");
        QTest::newRow("separator") << QStringLiteral("a;b") << QByteArray("\"a;b\"");
        QTest::newRow("quote") << QStringLiteral("řekl \"ne\"")
                               << QByteArray("\"řekl \"\"ne\"\"\"");
        QTest::newRow("line break") << QStringLiteral("a\nb") << QByteArray("\"a\nb\"");
        QTest::newRow("formula") << QStringLiteral("=HYPERLINK(1)") << QByteArray("'=HYPERLINK(1)");
        QTest::newRow("formula with a separator")
            << QStringLiteral("@a;b") << QByteArray("\"'@a;b\"");
        QTest::newRow("negative number") << QStringLiteral("-12") << QByteArray("-12");
        // Quoted, so that a spreadsheet expecting "," between fields keeps it whole.
        QTest::newRow("decimal") << QStringLiteral("-1,5") << QByteArray("\"-1,5\"");
        QTest::newRow("list") << QStringLiteral("+, ž, =") << QByteArray("\"'+, ž, =\"");
        QTest::newRow("TAB in a name")
            << QStringLiteral("Eva\tNováková") << QByteArray("\"Eva\tNováková\"");
        QTest::newRow("TAB before a formula")
            << QStringLiteral("\t=1+1") << QByteArray("\"'\t=1+1\"");
        QTest::newRow("CR") << QStringLiteral("a\rb") << QByteArray("\"a\rb\"");
    }
    void csvUvozovkyAVzorce()
    {
        QFETCH(QString, pole);
        QFETCH(QByteArray, csv);
        // Fields are joined by ";", and the row ends with CR LF.
        QCOMPARE(csvRadek({pole, QStringLiteral("x")}), csv + ";x\r\n");
    }

    void csvCeleHistorie()
    {
        Zaznam test = opis(0, 240, {{U'ó', 6, 2, {{U'é', 1}, {ZadnaKlavesa, 1}}}});
        test.druh = Druh::Test;
        test.zdroj = QStringLiteral("Testy/moje;1.tst");
        test.uhozy = 240;
        test.chyby = 4;
        // Splitting on LF gives the header, the one record, and the empty piece after the last LF.
        const QList<QByteArray> radky = csvHistorie({test}).split('\n');
        QCOMPARE(radky.size(), 3);
        QVERIFY(radky[0].startsWith("\xEF\xBB\xBF"
                                    "Datum a čas;Cvičení nebo test;Typ;"));
        // The source gets a "Test: " prefix and is quoted for its ";". Tests leave the type empty
        // even with typ set. 4 errors in 240 strokes give "1,67" with a decimal comma, and the
        // pause mistyping shows as "nic". Each row keeps its CR after the split.
        QCOMPARE(radky[1],
                 QByteArray("17.12.2026 08:04;\"Test: Testy/moje;1.tst\";;60;240;4;10;240;240;"
                            "\"1,67\";200;splněno;\"ó 2× (é 1×, nic 1×)\"\r"));
    }
};

QTEST_GUILESS_MAIN(TestHistorie)
#include "tst_historie.moc"
