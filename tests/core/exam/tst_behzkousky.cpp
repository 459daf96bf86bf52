// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/exam/BehZkousky.h"
#include "core/history/RadekHistorie.h"

#include "FalesnyPovrch.h"

#include <QTest>

namespace {

ZadaniZkousky zadani(std::uint16_t sekund = 600)
{
    ZadaniZkousky z;
    z.text = {QStringLiteral("Dopis"), QByteArray("Ahoj \x9A" "ero.\r\nDal\x9A\xED.\r\n")};
    z.delkaSekund = sekund;
    return z;
}

struct Zkouska {
    explicit Zkouska(std::uint16_t sekund = 600) : beh(zadani(sekund))
    {
        povrch.obsah = beh.zadani().text.text;
        beh.pripoj(povrch, reakce);
    }
    void napis(QByteArrayView znaky)
    {
        for (char z : znaky)
            beh.stisk(static_cast<unsigned char>(z));
    }

    FalesnyPovrch povrch;
    ReakcePsani reakce;
    BehZkousky beh;
};

} // namespace

// One exam run: its clock, its counting, its end and the record it leaves.
class TestBehZkousky : public QObject {
    Q_OBJECT

private slots:
    void odPrvniKlavesyDoKonceCasu()
    {
        Zkouska z(3);
        z.beh.nastavPozadavek(150);
        z.beh.sekunda();
        QVERIFY(!z.beh.Bezi());
        QCOMPARE(z.beh.ZbyvajiciCas(), 3);
        // "Ahoj " then a wrong key twice (one error) and "š".
        z.napis("Ahoj xx\x9A");
        QVERIFY(z.beh.Bezi());
        z.beh.nastavPozadavek(300); // too late: the exam runs
        for (int i = 0; i < 4; ++i)
            z.beh.sekunda();
        QVERIFY(z.beh.CasVyprsel());
        const zkouska::Vysledek v = z.beh.vyhodnot();
        QCOMPARE(v.pozadavek, 150);
        QCOMPARE(v.sekundy, 3);
        QCOMPARE(v.hrubeUhozy, 7); // the capital takes two strokes
        QCOMPARE(v.chyby, 1);
        QCOMPARE(v.cisteUhozy, -3);
        QCOMPARE(z.beh.konec(), KonecBehu::Nesplneno);
        z.napis("ero");
        QCOMPARE(z.beh.psani().Pozice, 7);

        // The record goes through the history's own line and back unchanged.
        const historie::Zaznam& zaznam = *z.beh.zaznam();
        QCOMPARE(zaznam.druh, historie::Druh::Zkouska);
        QCOMPARE(zaznam.zdroj, QStringLiteral("Dopis"));
        QCOMPARE(zaznam.pozadavek, 150);
        QCOMPARE(zaznam.uhozuZaChybu, 10);
        QCOMPARE(zaznam.verdikt, historie::Verdikt::Nesplneno);
        QCOMPARE(historie::chybovostSetiny(zaznam), v.chybovostSetiny);
        QCOMPARE(historie::ctiRadek(historie::radek(zaznam).chopped(1)), zaznam);
    }

    // No pause rule: a learner who stops for a minute loses time, not strokes.
    void pauzaNeniChybou()
    {
        Zkouska z;
        z.napis("Aho");
        for (int i = 0; i < 60; ++i)
            z.beh.sekunda();
        QCOMPARE(z.beh.psani().PocetChyb, 0);
        QCOMPARE(z.beh.ZbyvajiciCas(), 540);
    }

    void konecTextuUkoncuje()
    {
        Zkouska z;
        z.napis("Ahoj \x9A" "ero.Dal\x9A\xED.");
        QVERIFY(!z.beh.PrijimaKlavesy());
        z.beh.sekunda();
        QCOMPARE(z.beh.vyhodnot().sekundy, 1);
    }

    void ukonceniBezVerdiktu()
    {
        Zkouska z;
        z.napis("A");
        z.beh.ukonci();
        QCOMPARE(z.beh.konec(), KonecBehu::Ukonceno);
        QCOMPARE(z.beh.zaznam()->verdikt, historie::Verdikt::Ukonceno);
        z.beh.vyhodnot();
        QCOMPARE(z.beh.konec(), KonecBehu::Ukonceno);

        Zkouska nic;
        nic.beh.ukonci();
        QVERIFY(!nic.beh.zaznam());
    }
};

QTEST_GUILESS_MAIN(TestBehZkousky)
#include "tst_behzkousky.moc"
