#include "ui/tester/UTestObtiz.h"

#include "core/tester/ObtiznostTestu.h"
#include "ui/platform/ModalniVysledek.h"
#include "ui/platform/Okna.h"
#include "ui/platform/Pisma.h"
#include "ui/tester/CiselnePole.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace {

// A box keeps its text as typed unless the rule changes its value.
void pouzijPravidloOpusteni(CiselnePole& pole, int (*pravidlo)(int))
{
    const int hodnota = pole.value();
    if (const int nova = pravidlo(hodnota); nova != hodnota)
        pole.setValue(nova);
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
    for (int i = 0; i < static_cast<int>(obtiznost::Stupne.size()); ++i) {
        BtnOtiznost[i] = new QPushButton(QString::number(i + 1), GBObtiznost);
        BtnOtiznost[i]->setGeometry(12 + i * 45, 20, 38, 26);
        BtnOtiznost[i]->setAutoDefault(false);
        connect(BtnOtiznost[i], &QPushButton::clicked, this, [this, i] { BtnOtiznostClick(i); });
    }

    const QFont tucne = pismo(QStringLiteral("Arial"), 16, true);
    lblUhozuNaSplneniPopisek =
        new QLabel(QStringLiteral("Minimální počet úhozů pro splnění:"), this);
    lblUhozuNaSplneniPopisek->setGeometry(4, 72, 170, 29);
    lblUhozuNaSplneniPopisek->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    SpinEUhozuNaSplneni = new CiselnePole(obtiznost::PrazdneNaSplneni, obtiznost::Nejvyssi, this);
    SpinEUhozuNaSplneni->setGeometry(180, 72, 70, 29);
    SpinEUhozuNaSplneni->setFont(tucne);
    lblUhozuNaSplneniPopisek->setBuddy(SpinEUhozuNaSplneni);

    lblUhozuZaChybuPopisek = new QLabel(QStringLiteral("Ztráta úhozů za chybu"), this);
    lblUhozuZaChybuPopisek->setGeometry(4, 112, 170, 29);
    lblUhozuZaChybuPopisek->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    SpinEUhozuZaChybu = new CiselnePole(obtiznost::PrazdneZaChybu, obtiznost::Nejvyssi, this);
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
        m_vysledek = obtiznost::zPoli(SpinEUhozuNaSplneni->value(), SpinEUhozuZaChybu->value());
    QDialog::done(vysledek);
}

void TFormTestObtiz::reject()
{
    done(modalni::Zrusit);
}

void TFormTestObtiz::BtnOtiznostClick(int stupen)
{
    const NastaveniTestu& predvolba = obtiznost::Stupne[static_cast<std::size_t>(stupen)];
    SpinEUhozuNaSplneni->setValue(predvolba.UhozuNaSplneni);
    SpinEUhozuZaChybu->setValue(predvolba.UhozuZaChybu);
}

void TFormTestObtiz::SpinEUhozuNaSplneniExit()
{
    pouzijPravidloOpusteni(*SpinEUhozuNaSplneni, obtiznost::poOpusteniNaSplneni);
}

void TFormTestObtiz::SpinEUhozuZaChybuExit()
{
    pouzijPravidloOpusteni(*SpinEUhozuZaChybu, obtiznost::poOpusteniZaChybu);
}
