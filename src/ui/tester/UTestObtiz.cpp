#include "ui/tester/UTestObtiz.h"

#include "ui/platform/ModalniVysledek.h"
#include "ui/platform/Okna.h"
#include "ui/platform/Pisma.h"
#include "ui/tester/CiselnePole.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <cstdint>

namespace {

struct Stupen {
    int UhozuNaSplneni;
    int UhozuZaChybu;
};

constexpr Stupen Stupne[5] = {{60, 3}, {90, 7}, {120, 10}, {160, 20}, {200, 50}};

// What an empty or unreadable box reads as, and what leaving it then puts in.
constexpr int PrazdneNaSplneni = -1000;
constexpr int NahradaNaSplneni = 100;
constexpr int PrazdneZaChybu = -1;
constexpr int NahradaZaChybu = 10;

// The tester holds both numbers as unsigned 16-bit values. A negative setting would
// wrap to a huge requirement or penalty, so it means none at all.
std::uint16_t naNastaveni(int hodnota)
{
    return static_cast<std::uint16_t>(hodnota < 0 ? 0 : hodnota);
}

} // namespace

TFormTestObtiz::TFormTestObtiz(QWidget* rodic)
    : QDialog(rodic, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(QStringLiteral("Nastavení obtížnosti"));
    setFont(pismo(QStringLiteral("Arial"), 11));
    setFixedSize(258, 201);

    GBObtiznost = new QGroupBox(QStringLiteral("Obtížnost"), this);
    GBObtiznost->setGeometry(8, 4, 242, 56);
    for (int i = 0; i < 5; ++i) {
        BtnOtiznost[i] = new QPushButton(QString::number(i + 1), GBObtiznost);
        BtnOtiznost[i]->setGeometry(12 + i * 45, 20, 38, 26);
        // A bare digit tells a screen reader (and the pointer's tooltip) nothing.
        const QString coNastavi = QStringLiteral("Obtížnost %1: splnění od %2 úhozů za minutu, "
                                                 "ztráta %3 úhozů za chybu")
                                      .arg(i + 1)
                                      .arg(Stupne[i].UhozuNaSplneni)
                                      .arg(Stupne[i].UhozuZaChybu);
        BtnOtiznost[i]->setAccessibleName(coNastavi);
        BtnOtiznost[i]->setToolTip(coNastavi);
        connect(BtnOtiznost[i], &QPushButton::clicked, this, [this, i] { BtnOtiznostClick(i); });
    }

    const QFont tucne = pismo(QStringLiteral("Arial"), 16, true);
    lblUhozuNaSplneniPopisek =
        new QLabel(QStringLiteral("Minimální počet úhozů pro splnění:"), this);
    lblUhozuNaSplneniPopisek->setGeometry(4, 72, 170, 29);
    lblUhozuNaSplneniPopisek->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    SpinEUhozuNaSplneni = new CiselnePole(PrazdneNaSplneni, 1000, this);
    SpinEUhozuNaSplneni->setGeometry(180, 72, 70, 29);
    SpinEUhozuNaSplneni->setFont(tucne);
    lblUhozuNaSplneniPopisek->setBuddy(SpinEUhozuNaSplneni);

    lblUhozuZaChybuPopisek = new QLabel(QStringLiteral("Ztráta úhozů za chybu"), this);
    lblUhozuZaChybuPopisek->setGeometry(4, 112, 170, 29);
    lblUhozuZaChybuPopisek->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    SpinEUhozuZaChybu = new CiselnePole(PrazdneZaChybu, 1000, this);
    SpinEUhozuZaChybu->setGeometry(180, 112, 70, 29);
    SpinEUhozuZaChybu->setFont(tucne);
    lblUhozuZaChybuPopisek->setBuddy(SpinEUhozuZaChybu);

    // Qt's own buttons, so they read "OK" and "Zrušit" with their usual pictures.
    auto* tlacitka = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    tlacitka->setGeometry(8, 160, 242, 32);
    tlacitka->setCenterButtons(true);
    BitBtn1 = tlacitka->button(QDialogButtonBox::Ok);
    BitBtn2 = tlacitka->button(QDialogButtonBox::Cancel);
    BitBtn1->setDefault(true);
    connect(tlacitka, &QDialogButtonBox::accepted, this, [this] { done(modalni::OK); });
    connect(tlacitka, &QDialogButtonBox::rejected, this, &QDialog::reject);

    connect(SpinEUhozuNaSplneni, &CiselnePole::opusteni, this,
            &TFormTestObtiz::SpinEUhozuNaSplneniExit);
    connect(SpinEUhozuZaChybu, &CiselnePole::opusteni, this,
            &TFormTestObtiz::SpinEUhozuZaChybuExit);

    setTabOrder(SpinEUhozuNaSplneni, SpinEUhozuZaChybu);
    setTabOrder(SpinEUhozuZaChybu, BitBtn1);
    setTabOrder(BitBtn1, BitBtn2);
    setTabOrder(BitBtn2, BtnOtiznost[0]);
    for (int i = 0; i < 4; ++i)
        setTabOrder(BtnOtiznost[i], BtnOtiznost[i + 1]);
    SpinEUhozuNaSplneni->setFocus();

    vycentrujNaObrazovce(*this);
}

void TFormTestObtiz::nastav(const NastaveniTestu& nastaveni)
{
    SpinEUhozuNaSplneni->setValue(nastaveni.UhozuNaSplneni);
    SpinEUhozuZaChybu->setValue(nastaveni.UhozuZaChybu);
}

void TFormTestObtiz::done(int vysledek)
{
    // Read before the dialog hides: hiding moves the focus out of a box, and its exit rule
    // must not change a value confirmed with Enter.
    if (vysledek == modalni::OK)
        m_vysledek = {naNastaveni(SpinEUhozuNaSplneni->value()),
                      naNastaveni(SpinEUhozuZaChybu->value())};
    QDialog::done(vysledek);
}

void TFormTestObtiz::reject()
{
    done(modalni::Zrusit);
}

void TFormTestObtiz::BtnOtiznostClick(int stupen)
{
    SpinEUhozuNaSplneni->setValue(Stupne[stupen].UhozuNaSplneni);
    SpinEUhozuZaChybu->setValue(Stupne[stupen].UhozuZaChybu);
}

void TFormTestObtiz::SpinEUhozuNaSplneniExit()
{
    if (SpinEUhozuNaSplneni->value() == PrazdneNaSplneni)
        SpinEUhozuNaSplneni->setValue(NahradaNaSplneni);
}

void TFormTestObtiz::SpinEUhozuZaChybuExit()
{
    if (SpinEUhozuZaChybu->value() == PrazdneZaChybu)
        SpinEUhozuZaChybu->setValue(NahradaZaChybu);
}
