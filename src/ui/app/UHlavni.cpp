// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/app/UHlavni.h"

#include "core/history/NovyZaznam.h"
#include "core/run/ZapisVysledku.h"
#include "ui/app/UInfo.h"
#include "ui/course/PrikazZmenyCviceni.h"
#include "ui/course/Vyuka.h"
#include "ui/exam/SpusteniZkousky.h"
#include "ui/keyboard/UKlavesnice.h"
#include "ui/platform/HlaseniChyb.h"
#include "ui/platform/Interakce.h"
#include "ui/platform/ModalniVysledek.h"
#include "ui/platform/ObrazekProMeritko.h"
#include "ui/platform/Okna.h"
#include "ui/platform/Pisma.h"
#include "ui/platform/Popisky.h"
#include "ui/profile/HesloUcitele.h"
#include "ui/profile/UVyber.h"
#include "ui/profile/UZmenaJmena.h"
#include "ui/profile/ZamceniUzivatele.h"
#include "ui/settings/UNastaveni.h"
#include "ui/speech/HlasQt.h"
#include "ui/speech/NabidkaPredcitani.h"
#include "ui/statistics/ProcviceniSlabychMist.h"
#include "ui/statistics/UPrehledTridy.h"
#include "ui/statistics/UStatistika.h"
#include "ui/tester/UTester.h"

#include <QAction>
#include <QDate>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>

#include <optional>

namespace {

// Size of the client area below the menu bar. The bar's height is added on top of it when the
// window is sized.
constexpr int Sirka = 510;
constexpr int Vyska = 335;

} // namespace

// When no voice is passed in, the window makes and owns a HlasQt. Otherwise the caller's voice is
// used and must outlive the window.
TFormHlavni::TFormHlavni(Interakce& interakce, QWidget* rodic, Hlas* hlas)
    : QMainWindow(rodic), m_interakce(interakce)
{
    if (!hlas) {
        m_vlastniHlas = std::make_unique<HlasQt>();
        hlas = m_vlastniHlas.get();
    }
    m_predcitani = std::make_unique<Predcitani>(m_interakce, m_uzivatel, *hlas);
    m_napoveda.pripojPredcitani(*m_predcitani);
    setWindowTitle(QStringLiteral("Ťukal " TUKAL_VERZE));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    // This font is for the window and its menus. The central area sets its own font in
    // vytvorPlochu.
    setFont(pismo(QStringLiteral("MS Sans Serif"), 11));
    vytvorPlochu();
    vytvorNabidku();
    // This has to come after vytvorNabidku, so the menu bar's height is known. The central area
    // then keeps its full 510×335.
    setFixedSize(Sirka, Vyska + menuBar()->sizeHint().height());
    // The size is fixed by now, which centring needs.
    vycentrujNaObrazovce(*this);
}

TFormHlavni::~TFormHlavni() = default;

void TFormHlavni::vytvorPlochu()
{
    auto* plocha = new QWidget(this);
    plocha->setFixedSize(Sirka, Vyska);
    plocha->setFont(pismo(QStringLiteral("Times New Roman"), 13));
    setCentralWidget(plocha);

    // The background picture fills the whole central area; the labels and the button are placed
    // over it.
    ImagePozadi =
        new ObrazekProMeritko(QStringLiteral(":/obrazky/psaci-stroj"), {Sirka, Vyska}, plocha);
    // A picture has no text of its own; name it so a screen reader can say what it shows.
    ImagePozadi->setAccessibleName(QStringLiteral("Obrázek"));
    ImagePozadi->setAccessibleDescription(
        QStringLiteral("Starý mechanický psací stroj zepředu na světle šedém pozadí"));

    // Positions are fixed pixel coordinates in the 510×335 area. The captions are right-aligned so
    // they end next to the values at x 84 and 85.
    LblPopisekJmenaUzivatele = popisky::popisek(plocha, QStringLiteral("Jméno:"), QPoint(39, 16),
                                                {}, Qt::AlignRight | Qt::AlignVCenter);
    lblJmenoUzivatele = popisky::popisek(plocha, {}, QPoint(84, 16));
    lblPopisekCislaCviceni = popisky::popisek(plocha, QStringLiteral("Číslo cvičení:"),
                                              QPoint(6, 40), {}, Qt::AlignRight | Qt::AlignVCenter);
    lblCisloCviceni = popisky::popisek(plocha, {}, QPoint(85, 40));
    lblJmenoUzivatele->setAccessibleDescription(QStringLiteral("Jméno uživatele"));
    lblCisloCviceni->setAccessibleDescription(QStringLiteral("Číslo cvičení"));

    BtnLekce = new QPushButton(QStringLiteral("Výuka"), plocha);
    BtnLekce->setGeometry(400, 24, 75, 33);
    // Outside a dialog a button answers Space only; Enter should press it too.
    BtnLekce->setAutoDefault(true);
    // The button starts with focus, so a key pressed straight after start-up reaches it.
    BtnLekce->setFocus();
}

void TFormHlavni::vytvorNabidku()
{
    // The F2, F3, F4 and F5 shortcuts and Ctrl+K work from anywhere in the window, through these
    // actions.
    QMenu* pokyny = menuBar()->addMenu(QStringLiteral("&Pokyny"));
    Lekce1 = pokyny->addAction(QStringLiteral("&Výuka"));
    Lekce1->setShortcut(Qt::Key_F2);
    est1 = pokyny->addAction(QStringLiteral("&Test"));
    est1->setShortcut(Qt::Key_F3);
    Klvesnice1 = pokyny->addAction(QStringLiteral("K&lávesnice"));
    Klvesnice1->setShortcut(Qt::CTRL | Qt::Key_K);
    KlavesnicePriPsani1 = pokyny->addAction(QStringLiteral("Klávesnice při &psaní"));
    KlavesnicePriPsani1->setCheckable(true);
    // The profile is the only record of the choice: read it whenever the menu opens.
    connect(pokyny, &QMenu::aboutToShow, this,
            [this] { KlavesnicePriPsani1->setChecked(m_napoveda.zapnuta()); });
    Predcitani1 = pridejPredcitani(*pokyny, *m_predcitani, this);
    SlabaMista1 = pokyny->addAction(QStringLiteral("Procvičit &slabá místa"));
    Zkouska1 = pokyny->addAction(QStringLiteral("Zk&ouška..."));
    Zkouska1->setShortcut(Qt::Key_F5);
    pokyny->addSeparator();
    Zmnauivatele1 = pokyny->addAction(QStringLiteral("&Změna uživatele..."));
    pokyny->addSeparator();
    Konec1 = pokyny->addAction(QStringLiteral("&Konec"));

    QMenu* uzivatel = menuBar()->addMenu(QStringLiteral("&Uživatel"));
    Pejmenujuivatele1 = uzivatel->addAction(QStringLiteral("Změna &jména..."));
    Zmnacvien1 = uzivatel->addAction(QStringLiteral("Změna &cvičení..."));
    Nastaven1 = uzivatel->addAction(QStringLiteral("&Nastavení barev..."));
    uzivatel->addSeparator();
    Statistika1 = uzivatel->addAction(QStringLiteral("&Statistika..."));
    Statistika1->setShortcut(Qt::Key_F4);
    PrehledTridy1 = uzivatel->addAction(QStringLiteral("&Přehled třídy..."));

    // Info is a plain action in the menu bar with no menu under it.
    Info1 = menuBar()->addAction(QStringLiteral("&Info"));

    connect(Zmnauivatele1, &QAction::triggered, this, &TFormHlavni::Zmnauivatele1Click);
    connect(Konec1, &QAction::triggered, this, &TFormHlavni::Konec1Click);
    connect(Info1, &QAction::triggered, this, &TFormHlavni::Info1Click);
    connect(Klvesnice1, &QAction::triggered, this, &TFormHlavni::Klvesnice1Click);
    connect(KlavesnicePriPsani1, &QAction::triggered, this, &TFormHlavni::KlavesnicePriPsani1Click);
    connect(Nastaven1, &QAction::triggered, this, &TFormHlavni::Nastaven1Click);
    connect(est1, &QAction::triggered, this, &TFormHlavni::est1Click);
    // The menu item and the button both start the lesson through the same slot.
    connect(Lekce1, &QAction::triggered, this, &TFormHlavni::BtnLekceClick);
    connect(BtnLekce, &QPushButton::clicked, this, &TFormHlavni::BtnLekceClick);
    connect(Pejmenujuivatele1, &QAction::triggered, this, &TFormHlavni::Pejmenujuivatele1Click);
    connect(Zmnacvien1, &QAction::triggered, this, &TFormHlavni::Zmnacvien1Click);
    connect(Statistika1, &QAction::triggered, this, &TFormHlavni::Statistika1Click);
    connect(SlabaMista1, &QAction::triggered, this, &TFormHlavni::SlabaMista1Click);
    connect(Zkouska1, &QAction::triggered, this, &TFormHlavni::Zkouska1Click);
    connect(PrehledTridy1, &QAction::triggered, this, &TFormHlavni::PrehledTridy1Click);
}

// The dialog is opened through a zero-delay timer. Opening it inside the event handler would nest
// a modal loop in the activation.
void TFormHlavni::changeEvent(QEvent* udalost)
{
    QMainWindow::changeEvent(udalost);
    // Only the first activation asks for a user; coming back from a dialog or from
    // another program must not. Queued, so the dialog opens outside the activation.
    if (udalost->type() == QEvent::ActivationChange && isActiveWindow() && !m_vyberProbehl) {
        m_vyberProbehl = true;
        QTimer::singleShot(0, this, &TFormHlavni::FormActivate);
    }
}

// Repeats the user choice until a profile is chosen and locked, or until the person declines and
// the window closes. The flag is set here too, so that calling this from the menu first still
// stops the first activation from asking again.
void TFormHlavni::FormActivate()
{
    m_vyberProbehl = true;
    for (;;) {
        TFormVyber vyber(m_interakce, m_uzivatel, this);
        // If the profile in use is deleted inside the dialog, its lock is released and the labels
        // are emptied.
        connect(&vyber, &TFormVyber::aktualniUzivatelSmazan, this, [this] {
            m_zamek.reset();
            VyprazdniPopisky();
        });
        if (vyber.exec() == modalni::OK) {
            const QString polozka = vyber.zvolenaPolozka();
            // A new lock is taken only when the chosen entry differs from the one already held. If
            // locking fails, the dialog is shown again.
            if (!m_zamek || m_zamek->polozka() != polozka) {
                std::unique_ptr<ZamekUzivatele> zamek = zamkniUzivatele(m_interakce, this, polozka);
                if (!zamek)
                    continue;
                m_zamek = std::move(zamek);
            }
            profily::nactiProfil(m_uzivatel, polozka);
            break;
        }
        // If the dialog is cancelled while a user is already loaded (say, from "Změna uživatele"),
        // that user stays on.
        if (m_uzivatel.jeZvolen())
            break;
        // If the person declines to choose, the window closes and the labels are left as they are.
        if (!m_interakce.varovani(this,
                                  QStringLiteral("Jestliže nezvolíte uživatele, pak se program "
                                                 "ukončí. Chcete zvolit uživatele?"))) {
            close();
            return;
        }
    }
    ObnovPopisky();
}

void TFormHlavni::Zmnauivatele1Click()
{
    FormActivate();
}

void TFormHlavni::Konec1Click()
{
    // Nothing to save: every setting was written when it changed.
    close();
}

// The number that profily::posunCisloCviceni gives for the user's file and `cislo` becomes the
// current exercise and is shown.
void TFormHlavni::ZmenCisloCviceni(std::int32_t cislo)
{
    zobrazCisloCviceni(profily::posunCisloCviceni(m_uzivatel.SouborUzivatele(), cislo));
}

// adjustSize makes the label as wide as the new number.
void TFormHlavni::zobrazCisloCviceni(std::int32_t cislo)
{
    m_uzivatel.CisloCviceni = cislo;
    lblCisloCviceni->setText(QString::number(cislo));
    lblCisloCviceni->adjustSize();
}

void TFormHlavni::ObnovPopisky()
{
    lblJmenoUzivatele->setText(m_uzivatel.JmenoUzivatele());
    lblJmenoUzivatele->adjustSize();
    lblCisloCviceni->setText(QString::number(m_uzivatel.CisloCviceni));
    lblCisloCviceni->adjustSize();
}

void TFormHlavni::VyprazdniPopisky()
{
    lblJmenoUzivatele->clear();
    lblCisloCviceni->clear();
}

void TFormHlavni::Info1Click()
{
    TFormInfo info(this);
    info.exec();
}

void TFormHlavni::Klvesnice1Click()
{
    TFormKlavesnice klavesnice(this);
    klavesnice.exec();
}

// When switching is refused, the check mark goes back to its state before the click.
void TFormHlavni::KlavesnicePriPsani1Click(bool zapnuta)
{
    if (!m_napoveda.prepni(this, zapnuta))
        KlavesnicePriPsani1->setChecked(!zapnuta);
}

// The colours are loaded from the profile before the dialog opens and saved only on OK. A file
// error from saving is reported, not thrown.
void TFormHlavni::Nastaven1Click()
{
    TFormNastaveni nastaveni(m_interakce, this);
    nastaveni.NactiBarvyDoDialogu(m_uzivatel.SouborUzivatele());
    if (nastaveni.exec() == modalni::OK)
        provedPrikaz(m_interakce, this,
                     [&] { nastaveni.UlozBarvyZDialogu(m_uzivatel.SouborUzivatele()); });
}

void TFormHlavni::est1Click()
{
    TFormTester tester(m_interakce, m_uzivatel, this);
    tester.pripojNapovedu(m_napoveda);
    tester.exec();
}

// A fresh Vyuka object is built for each lesson. Its callback moves the exercise number shown
// here, and file errors from the lesson are reported as messages.
void TFormHlavni::BtnLekceClick()
{
    Vyuka vyuka(
        this, m_interakce, m_uzivatel, m_typCviceni,
        [this](std::int32_t cislo) { ZmenCisloCviceni(cislo); }, &m_napoveda);
    provedPrikaz(m_interakce, this, [&] { vyuka.BtnLekceClick(); });
}

void TFormHlavni::Pejmenujuivatele1Click()
{
    TFormZmenaJmena dialog(this);
    if (dialog.exec() != modalni::OK)
        return;
    // The typed name is passed through profily::upravJmeno before it is checked, locked or used.
    const QString noveJmeno = profily::upravJmeno(dialog.ENoveJmeno->text());
    // The new name is locked too, so that no other program takes it up meanwhile.
    std::unique_ptr<ZamekUzivatele> zamek;
    // The new name is locked only when it is a valid file name and not already the locked profile.
    // If that lock fails, nothing is renamed.
    if (profily::jePlatneJmenoSouboru(noveJmeno) && !(m_zamek && m_zamek->polozka() == noveJmeno)) {
        zamek = zamkniUzivatele(m_interakce, this, noveJmeno);
        if (!zamek)
            return;
    }
    bool prejmenovano = true;
    provedPrikaz(m_interakce, this,
                 [&] { prejmenovano = profily::prejmenujProfil(m_uzivatel, noveJmeno); });
    // prejmenovano stays true when prejmenujProfil throws. In that case provedPrikaz shows the
    // file error, and the labels are refreshed below.
    if (!prejmenovano) {
        m_interakce.chyba(this, QStringLiteral("Uživatele se nepovedlo přejmenovat"));
        return;
    }
    // The new lock replaces the old one, whose object is destroyed here.
    if (zamek)
        m_zamek = std::move(zamek);
    // Also when the new name could not be written into the renamed file: the file and
    // the user carry the new name already.
    ObnovPopisky();
}

void TFormHlavni::Zmnacvien1Click()
{
    const std::optional<std::int32_t> cislo =
        zvolCisloCviceni(m_interakce, this, m_uzivatel.CisloCviceni);
    if (!cislo)
        return;
    // In 64 bits: a profile may hold the largest number there is.
    if (std::int64_t{*cislo} > std::int64_t{m_uzivatel.CisloCviceni} + 1 &&
        !ucitel::povol(m_interakce, this, QStringLiteral("Přeskočení cvičení")))
        return;
    provedPrikaz(m_interakce, this, [&] { nastavZvoleneCviceni(*cislo); });
}

// If zapisCisloCviceni throws, nothing below runs: the old number stays shown and no history
// record is written.
void TFormHlavni::nastavZvoleneCviceni(std::int32_t cislo)
{
    const std::int32_t stare = m_uzivatel.CisloCviceni;
    profily::zapisCisloCviceni(m_uzivatel.SouborUzivatele(), cislo);
    zobrazCisloCviceni(cislo);
    // Choosing the current number again rewrites and redisplays it but adds no history record.
    if (cislo == stare)
        return;
    // The history writer returns an error text instead of throwing. An empty text means success.
    if (const QString chyba = historie::zapisVysledek(m_uzivatel.SouborUzivatele(),
                                                      historie::zaznamZmenyCviceni(stare, cislo));
        !chyba.isEmpty())
        m_interakce.chyba(this, chyba);
}

void TFormHlavni::Statistika1Click()
{
    TFormStatistika statistika(m_interakce, m_uzivatel, vyuka::pozadavekCviceni(m_uzivatel.CisloCviceni),
                               this);
    // When the statistics dialog ends with Procvicit, weak-spot practice starts right after it
    // closes.
    if (statistika.exec() == TFormStatistika::Procvicit)
        SlabaMista1Click();
}

void TFormHlavni::SlabaMista1Click()
{
    // The practice is given a callback that starts the lesson, the same way the button does.
    procvicSlabaMista(m_interakce, m_uzivatel, this, [this] { BtnLekceClick(); });
}

void TFormHlavni::Zkouska1Click()
{
    spustZkousku(m_interakce, m_uzivatel, this, m_predcitani.get());
}

void TFormHlavni::PrehledTridy1Click()
{
    // The class overview opens only with the teacher's permission, and shows data as of today's
    // date.
    if (!ucitel::povol(m_interakce, this, QStringLiteral("Přehled třídy")))
        return;
    TFormPrehledTridy prehled(m_interakce, QDate::currentDate(), this);
    prehled.exec();
}
