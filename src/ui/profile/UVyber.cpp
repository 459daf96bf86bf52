// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/profile/UVyber.h"

#include "core/platform/ChybaSouboru.h"
#include "core/profile/Profil.h"
#include "ui/platform/Interakce.h"
#include "ui/platform/ModalniVysledek.h"
#include "ui/platform/Okna.h"
#include "ui/platform/Pisma.h"
#include "ui/profile/HesloUcitele.h"
#include "ui/profile/ZamceniUzivatele.h"

#include <QCollator>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QSignalBlocker>

#include <algorithm>
#include <tuple>

namespace {

// The family name of the list and group box fonts.
const QString Arial = QStringLiteral("Arial");

// Users are listed as a Czech reader expects: "Čeněk" after "Cyril", regardless of case
// and of the order the file system happens to give.
void seradPoCesku(QStringList& jmena)
{
    // Setting up the Czech collation costs more than the rest of the dialog: not for the
    // empty list of a first start.
    if (jmena.size() < 2)
        return;
    // The Czech locale is given explicitly, so the order does not depend on the system's language.
    QCollator razeni{QLocale(QLocale::Czech, QLocale::CzechRepublic)};
    razeni.setCaseSensitivity(Qt::CaseInsensitive);
    // A stable sort keeps names that differ only in case, such as "pepa" and "Pepa", in the order
    // the file system listed them.
    std::stable_sort(jmena.begin(), jmena.end(),
                     [&](const QString& a, const QString& b) { return razeni.compare(a, b) < 0; });
}

} // namespace

// The list must be filled by FormCreate before nastavPocatecniFokus, which looks at its count and
// entries.
TFormVyber::TFormVyber(Interakce& interakce, StavUzivatele& uzivatel, QWidget* rodic)
    : Dialog(rodic), m_interakce(interakce), m_uzivatel(uzivatel)
{
    setWindowTitle(QStringLiteral("Výběr uživatele"));
    setWindowFlags(PevnyRamecSeZavrenim);
    setFont(pismo(QStringLiteral("MS Sans Serif"), 11));
    setFixedSize(472, 214);
    vytvorOvladace();
    vycentrujNaObrazovce(*this);
    FormCreate();
    nastavPocatecniFokus();
}

void TFormVyber::vytvorOvladace()
{
    // Created in the tab order: the list first, so it has the focus when the dialog opens.
    LbUzivatele = new QListWidget(this);
    LbUzivatele->setGeometry(184, 3, 286, 161);
    LbUzivatele->setFont(pismo(Arial, 13));
    LbUzivatele->setUniformItemSizes(true);
    // Together with uniform item sizes, every row is 16 pixels high whatever the font.
    LbUzivatele->setStyleSheet(QStringLiteral("QListWidget::item { height: 16px; }"));
    LbUzivatele->setSelectionMode(QAbstractItemView::SingleSelection);
    LbUzivatele->setAccessibleName(QStringLiteral("Uživatelé"));

    // OK stays disabled until an entry is selected; nastavTlacitkaVyberu switches it together with
    // the delete button.
    std::tie(BitBtnOK, BitBtnCancel) = pridejOkZrusit({184, 176, 185, 33}, {384, 176, 83, 33});
    BitBtnOK->setEnabled(false);

    GBNovyUz = new QGroupBox(QStringLiteral("Vytvoření nového uživatele"), this);
    GBNovyUz->setGeometry(1, 5, 177, 105);
    GBNovyUz->setFont(pismo(Arial, 11));

    auto* popisek = new QLabel(QStringLiteral("Jméno nového uživatele:"), GBNovyUz);
    popisek->move(8, 24);
    popisek->adjustSize();

    EJmenoNovehoUzivatele = new QLineEdit(GBNovyUz);
    EJmenoNovehoUzivatele->setGeometry(8, 40, 161, 22);
    // The name cannot be longer than StavUzivatele::DelkaJmena.
    EJmenoNovehoUzivatele->setMaxLength(StavUzivatele::DelkaJmena);
    popisek->setBuddy(EJmenoNovehoUzivatele);

    BtnNovy = new QPushButton(QStringLiteral("Vytvořit nového uživatele"), GBNovyUz);
    BtnNovy->setGeometry(20, 73, 137, 25);
    // EJmenoNovehoUzivateleChange enables it once a name is entered.
    BtnNovy->setEnabled(false);

    BtnOdstran = new QPushButton(QStringLiteral("Vymazat označeného uživatele"), this);
    BtnOdstran->setGeometry(2, 125, 177, 33);
    BtnOdstran->setEnabled(false);

    // The tab order goes list, OK, Cancel, name, create, delete, which matches the layout rather
    // than the order of creation.
    setTabOrder(LbUzivatele, BitBtnOK);
    setTabOrder(BitBtnOK, BitBtnCancel);
    setTabOrder(BitBtnCancel, EJmenoNovehoUzivatele);
    setTabOrder(EJmenoNovehoUzivatele, BtnNovy);
    setTabOrder(BtnNovy, BtnOdstran);

    // Each change of selection sets OK and delete through LbUzivateleClick.
    connect(LbUzivatele, &QListWidget::itemSelectionChanged, this, &TFormVyber::LbUzivateleClick);
    LbUzivatele->installEventFilter(this);
    // Double clicks arrive at the viewport, not at the list widget itself, so the viewport needs
    // its own filter.
    LbUzivatele->viewport()->installEventFilter(this);
    EJmenoNovehoUzivatele->installEventFilter(this);
    connect(EJmenoNovehoUzivatele, &QLineEdit::textChanged, this,
            &TFormVyber::EJmenoNovehoUzivateleChange);
    connect(BtnNovy, &QPushButton::clicked, this, &TFormVyber::BtnNovyClick);
    connect(BtnOdstran, &QPushButton::clicked, this, &TFormVyber::BtnOdstranClick);
}

QString TFormVyber::zvolenaPolozka() const
{
    const QList<QListWidgetItem*> vybrane = LbUzivatele->selectedItems();
    return vybrane.isEmpty() ? QString() : vybrane.constFirst()->text();
}

bool TFormVyber::eventFilter(QObject* objekt, QEvent* udalost)
{
    // Gaining focus moves the default button to the part the user is in: OK for the list, create
    // for the name field, so Enter acts on that part.
    if (udalost->type() == QEvent::FocusIn) {
        if (objekt == LbUzivatele)
            LbUzivateleEnter();
        else if (objekt == EJmenoNovehoUzivatele)
            EJmenoNovehoUzivateleEnter();
    } else if (udalost->type() == QEvent::KeyPress && objekt == LbUzivatele) {
        // With nothing selected, the first arrow selects the first entry. The list has
        // already made that entry current, so left alone it would move on to the second.
        const int klavesa = static_cast<QKeyEvent*>(udalost)->key();
        if ((klavesa == Qt::Key_Down || klavesa == Qt::Key_Up) && zvolenaPolozka().isEmpty() &&
            LbUzivatele->count() > 0) {
            LbUzivatele->setCurrentRow(0);
            return true;
        }
    } else if (udalost->type() == QEvent::MouseButtonDblClick &&
               objekt == LbUzivatele->viewport()) {
        // The event is consumed, so the list does not handle the double click as well. Only a
        // selected entry closes the dialog.
        LbUzivateleDblClick();
        return true;
    }
    return QDialog::eventFilter(objekt, udalost);
}

// The signals are blocked, so itemSelectionChanged does not fire and the buttons keep their state
// until the caller sets them: true after creating a user, false after deleting one.
void TFormVyber::FormCreate()
{
    QStringList jmena = profily::seznamUzivatelu();
    seradPoCesku(jmena);
    // Refilling leaves the buttons to the caller.
    const QSignalBlocker ticho(LbUzivatele);
    LbUzivatele->clear();
    LbUzivatele->addItems(jmena);
}

void TFormVyber::LbUzivateleClick()
{
    nastavTlacitkaVyberu(!LbUzivatele->selectedItems().isEmpty());
}

void TFormVyber::LbUzivateleDblClick()
{
    // Closes with modalni::OK; the main window then reads zvolenaPolozka.
    if (!zvolenaPolozka().isEmpty())
        done(modalni::OK);
}

void TFormVyber::LbUzivateleEnter()
{
    BitBtnOK->setDefault(true);
    BtnNovy->setDefault(false);
}

void TFormVyber::EJmenoNovehoUzivateleEnter()
{
    BtnNovy->setDefault(true);
    BitBtnOK->setDefault(false);
}

void TFormVyber::EJmenoNovehoUzivateleChange()
{
    // profily::jeJmenoZadano decides whether the typed text is a name.
    BtnNovy->setEnabled(profily::jeJmenoZadano(EJmenoNovehoUzivatele->text()));
}

void TFormVyber::nastavTlacitkaVyberu(bool povolit)
{
    BitBtnOK->setEnabled(povolit);
    BtnOdstran->setEnabled(povolit);
}

// In single selection mode setCurrentItem also selects the entry, and the selection signal then
// enables OK and delete.
void TFormVyber::vyberPolozku(const QString& jmeno)
{
    // Where the file system tells case apart, "pepa" and "Pepa" are two users: the one
    // just created is the one spelt exactly so.
    QList<QListWidgetItem*> polozky =
        LbUzivatele->findItems(jmeno, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    if (polozky.isEmpty())
        polozky = LbUzivatele->findItems(jmeno, Qt::MatchFixedString);
    if (!polozky.isEmpty())
        LbUzivatele->setCurrentItem(polozky.constFirst());
}

void TFormVyber::nastavPocatecniFokus()
{
    // With no users, the name field gets the focus, so typing and Enter create the first one.
    if (LbUzivatele->count() == 0) {
        EJmenoNovehoUzivatele->setFocus();
        return;
    }
    // The current user is selected if listed. A lone user is selected even when no user is
    // current. Otherwise nothing is selected.
    if (m_uzivatel.jeZvolen())
        vyberPolozku(m_uzivatel.JmenoUzivatele());
    else if (LbUzivatele->count() == 1)
        LbUzivatele->setCurrentRow(0);
    LbUzivatele->setFocus();
}

// Compared through the current user's profile file, not the displayed name. False whenever no user
// is chosen.
bool TFormVyber::jeAktualni(const QString& polozka) const
{
    return m_uzivatel.jeZvolen() &&
           profily::polozkaProfilu(m_uzivatel.SouborUzivatele()) == polozka;
}

// Deleting the current user's own profile needs neither the password nor the lock. The lock is
// stored in the caller's zamek, so it is held until the caller returns; in BtnNovyClick that
// covers creating the new profile.
std::optional<QString> TFormVyber::odstranUzivatele(const QString& polozka,
                                                    std::unique_ptr<ZamekUzivatele>& zamek)
{
    if (!jeAktualni(polozka)) {
        if (!ucitel::povol(m_interakce, this, QStringLiteral("Smazání jiného uživatele")))
            return std::nullopt;
        // Nobody may be practising as the learner whose files go.
        zamek = zamkniUzivatele(m_interakce, this, polozka);
        if (!zamek)
            return std::nullopt;
    }
    const QString slozka = profily::smazProfil(polozka);
    // An empty folder name means the files went to the recycle bin.
    return slozka.isEmpty()
               ? QStringLiteral("Soubory uživatele %1 jsou v koši.").arg(polozka)
               : QStringLiteral("Soubory uživatele %1 jsou ve složce %2.").arg(polozka, slozka);
}

void TFormVyber::BtnNovyClick()
{
    const QString jmeno = profily::upravJmeno(EJmenoNovehoUzivatele->text());
    // Without the folder no profile can be written: one message, not two.
    if (!profily::vytvorSlozku()) {
        m_interakce.chyba(this, QStringLiteral("Nemohu vytvořit adresář Uzivatele"));
        return;
    }

    // An existing profile is replaced only after Yes to a question whose default is No. Declining
    // returns the focus to the name field.
    const bool existuje = profily::existujeProfil(jmeno);
    if (existuje &&
        !m_interakce.varovaniVychoziNe(
            this,
            QStringLiteral("Uživatel ") + jmeno + QStringLiteral(" již existuje.") +
                QStringLiteral(" Vytvoříte-li nového uživatele, existující uživatel bude smazán.") +
                QStringLiteral("\r\nPřejete si přesto vytvořit nového uživatele?"))) {
        EJmenoNovehoUzivatele->setFocus();
        return;
    }

    // Declared outside the try, so a lock taken while deleting is still held when the new profile
    // is written.
    std::unique_ptr<ZamekUzivatele> zamek;
    try {
        if (existuje) {
            const std::optional<QString> kam = odstranUzivatele(jmeno, zamek);
            if (!kam) {
                EJmenoNovehoUzivatele->setFocus();
                return;
            }
            m_interakce.zprava(this, *kam);
        }
        profily::vytvorProfil(jmeno);
    } catch (const ChybaSouboru&) {
        m_interakce.chyba(this, QStringLiteral("Nemohu vytvořit uživatelský soubor ") + jmeno +
                                    profily::Pripona);
        return;
    }
    // The list is refilled and the new user selected. The buttons are set here because FormCreate
    // kept the selection signal quiet. Clearing the field ends with the create button's state set
    // by EJmenoNovehoUzivateleChange.
    FormCreate();
    vyberPolozku(jmeno);
    LbUzivatele->setFocus();
    nastavTlacitkaVyberu(true);
    EJmenoNovehoUzivatele->clear();
}

void TFormVyber::BtnOdstranClick()
{
    // Nothing happens without a selection, or when the user declines; No is the default.
    const QString polozka = zvolenaPolozka();
    if (polozka.isEmpty() || !m_interakce.varovaniVychoziNe(
                                 this, QStringLiteral("Opravdu si přejete vymazat uživatele ") +
                                           polozka + QLatin1Char('?')))
        return;
    // Deleted first: a profile that stays must not leave its user half gone.
    std::unique_ptr<ZamekUzivatele> zamek;
    std::optional<QString> kam;
    try {
        kam = odstranUzivatele(polozka, zamek);
    } catch (const ChybaSouboru& chyba) {
        m_interakce.chyba(this, QStringLiteral("Uživatele ") + polozka +
                                    QStringLiteral(" se nepovedlo vymazat. ") + chyba.text());
        return;
    }
    if (!kam)
        return;
    m_interakce.zprava(this, *kam);
    // jeAktualni still compares against the current user's unchanged file, so a deleted current
    // user is detected here. The name is cleared and the main window notified.
    if (jeAktualni(polozka)) {
        m_uzivatel.nastavJmeno({});
        emit aktualniUzivatelSmazan();
    }
    // After refilling nothing is selected, so OK and delete go off.
    FormCreate();
    nastavTlacitkaVyberu(false);
}
