#include "ui/typing/UCvicPismen.h"

#include "core/platform/Cp1250.h"
#include "ui/platform/Interakce.h"
#include "ui/platform/ModalniVysledek.h"
#include "ui/platform/Okna.h"
#include "ui/platform/Pisma.h"
#include "core/platform/Zaokrouhleni.h"
#include "core/typing/UhozyZnaku.h"

#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QProgressBar>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <memory>
#include <random>

namespace {

constexpr int PlnyCas = 10; // ticks of the per-character clock
constexpr int HorniOkrajSloupce = 131;
constexpr int VyskaSloupce = 150;

const QString Arial = QStringLiteral("Arial");

TFormCvicPismen::ZdrojNahody nahodaSeminkemZHodin()
{
    auto generator = std::make_shared<std::mt19937>(static_cast<std::mt19937::result_type>(
        std::chrono::system_clock::now().time_since_epoch().count()));
    return [generator](int pocet) {
        return std::uniform_int_distribution<int>(0, pocet - 1)(*generator);
    };
}

QFrame* obdelnik(QWidget* rodic, const QRect& misto, const QColor& vypln)
{
    auto* tvar = new QFrame(rodic);
    tvar->setFrameStyle(QFrame::Box | QFrame::Plain);
    tvar->setLineWidth(1);
    QPalette paleta = tvar->palette();
    paleta.setColor(QPalette::Window, vypln);
    paleta.setColor(QPalette::WindowText, Qt::black);
    tvar->setPalette(paleta);
    tvar->setAutoFillBackground(true);
    tvar->setGeometry(misto);
    return tvar;
}

QLabel* popisek(QWidget* rodic, const QString& text, QPoint kde, const QFont& pismo)
{
    auto* lbl = new QLabel(text, rodic);
    lbl->setFont(pismo);
    lbl->move(kde);
    lbl->adjustSize();
    return lbl;
}

} // namespace

TFormCvicPismen::TFormCvicPismen(Interakce& interakce, QWidget* rodic)
    : OknoPsani(rodic), m_interakce(interakce), m_nahoda(nahodaSeminkemZHodin())
{
    setWindowTitle(QStringLiteral("Ťukal - Cvičení"));
    setWindowFlags(PevnyRamecSeZavrenim);
    setFont(pismo(Arial, 11));
    vytvorPrvky();
    vycentrujNaObrazovce(*this);
}

void TFormCvicPismen::vytvorPrvky()
{
    auto* menu = new QMenuBar(this);
    menu->setNativeMenuBar(false);
    Ukoncvien1 = menu->addAction(QStringLiteral("&Ukončit cvičení (CTRL+K)"));
    Ukoncvien1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
    connect(Ukoncvien1, &QAction::triggered, this, &TFormCvicPismen::Ukoncvien1Click);
    const int vyskaMenu = menu->sizeHint().height();
    menu->setGeometry(0, 0, 393, vyskaMenu);

    // The controls are placed in a client area of 393 × 337 below the menu bar.
    auto* klient = new QWidget(this);
    klient->setGeometry(0, vyskaMenu, 393, 337);
    setFixedSize(393, vyskaMenu + 337);

    MemoInfo =
        new QLabel(QStringLiteral("Opisujte zobrazující se znaky.\n"
                                  "Při každém správně opsaném znaku se zvětší zelený sloupec. "
                                  "Jestliže zelený \n"
                                  "sloupec dosáhne vrcholu červeného sloupece, pak úspěšně "
                                  "splníte cvičení.\n"
                                  "Jestliže při opisování uděláte chybu, nebo nestihnete znak "
                                  "opsat, pak musíte \n"
                                  "začít opisovat znovu."),
                   klient);
    MemoInfo->setGeometry(0, 0, 393, 81);
    MemoInfo->setTextFormat(Qt::PlainText);
    MemoInfo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    MemoInfo->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    QPalette bilaCerna = MemoInfo->palette();
    bilaCerna.setColor(QPalette::Window, Qt::white);
    bilaCerna.setColor(QPalette::WindowText, Qt::black);
    MemoInfo->setPalette(bilaCerna);
    MemoInfo->setAutoFillBackground(true);

    lblPopisekCisloPokusu =
        popisek(klient, QStringLiteral("Číslo pokusu:"), {11, 96}, pismo(Arial, 16));
    lblCisloPokusu = popisek(klient, QStringLiteral("1"), {111, 88}, pismo(Arial, 27));
    lblCisloPokusu->setAccessibleDescription(QStringLiteral("Číslo pokusu"));

    lblZnak = new QLabel(klient);
    lblZnak->setGeometry(87, 128, 209, 169);
    lblZnak->setFont(pismo(QStringLiteral("Times New Roman"), 147));
    lblZnak->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblZnak->setTextFormat(Qt::PlainText);
    lblZnak->setAccessibleDescription(QStringLiteral("Znak k opsání"));

    const QColor cervena(255, 0, 0), zelena(0, 255, 0);
    ShProcentPozadi2 = obdelnik(klient, {39, HorniOkrajSloupce, 33, VyskaSloupce}, cervena);
    ShProcent2 = obdelnik(klient, {39, 281, 33, 1}, zelena);
    ShProcentPozadi1 = obdelnik(klient, {317, HorniOkrajSloupce, 33, VyskaSloupce}, cervena);
    ShProcent1 = obdelnik(klient, {317, 281, 33, 1}, zelena);
    for (QFrame* sloupec : {ShProcentPozadi1, ShProcentPozadi2})
        sloupec->setAccessibleName(QStringLiteral("Správně za sebou"));

    PBCasNaNapsani = new QProgressBar(klient);
    PBCasNaNapsani->setGeometry(91, 305, 202, 16);
    PBCasNaNapsani->setRange(0, PlnyCas);
    PBCasNaNapsani->setValue(PlnyCas);
    PBCasNaNapsani->setTextVisible(false);
    PBCasNaNapsani->setAccessibleName(QStringLiteral("Čas na napsání"));

    TimCasNaNapsani = new QTimer(this);
    TimCasNaNapsani->setInterval(100);
    connect(TimCasNaNapsani, &QTimer::timeout, this, &TFormCvicPismen::TimCasNaNapsaniTimer);
    TimPauza = new QTimer(this);
    TimPauza->setInterval(500);
    connect(TimPauza, &QTimer::timeout, this, &TFormCvicPismen::TimPauzaTimer);

    AktualizujMerice();
}

void TFormCvicPismen::nastavZdrojNahody(ZdrojNahody zdroj)
{
    m_nahoda = std::move(zdroj);
}

void TFormCvicPismen::FormActivate()
{
    if (ZnakyCviceni.isEmpty()) {
        // Queued: exec() must be waiting before the window can close.
        QMetaObject::invokeMethod(this, &TFormCvicPismen::odmitniPrazdneCviceni,
                                  Qt::QueuedConnection);
        return;
    }
    // The first character waits without a time limit.
    ZvolNovyZnakKOpsani();
}

void TFormCvicPismen::odmitniPrazdneCviceni()
{
    m_interakce.chyba(this, QStringLiteral("Toto cvičení neobsahuje žádné znaky k opisování."));
    done(modalni::Zrusit);
}

void TFormCvicPismen::zobrazZnak(int znak)
{
    m_zobrazenyZnak = znak;
    lblZnak->setText(znak < 0 ? QString()
                              : QString(cp1250::znak(static_cast<unsigned char>(znak))));
}

void TFormCvicPismen::ZvolNovyZnakKOpsani()
{
    if (ZnakyCviceni.isEmpty())
        return;
    int znak = static_cast<unsigned char>(
        ZnakyCviceni.at(m_nahoda(static_cast<int>(ZnakyCviceni.size()))));
    if (znak == ' ')
        znak = '_';
    zobrazZnak(znak);
    // A character that costs no stroke keeps the time of the one before it.
    if (const int vaha = UhozyZnaku(static_cast<unsigned char>(znak)); vaha > 0)
        TimCasNaNapsani->setInterval(50 * (1 + vaha));
}

void TFormCvicPismen::FormKeyPress(int znak)
{
    // Nothing matches during the pause, when no character is shown.
    const bool shoda = m_zobrazenyZnak >= 0 &&
                       (znak == m_zobrazenyZnak || (znak == ' ' && m_zobrazenyZnak == '_'));
    if (shoda)
        m_prubeh.spravne(static_cast<unsigned char>(m_zobrazenyZnak));
    else if (TimCasNaNapsani->isActive())
        m_prubeh.chyba(static_cast<unsigned char>(m_zobrazenyZnak), znak);
    if (shoda) {
        TimCasNaNapsani->stop();
        PBCasNaNapsani->setValue(PlnyCas);
        zobrazZnak(-1);
        ++m_pocetSpravnych;
        if (m_pocetSpravnych == PotrebnychSpravnych) {
            AktualizujMerice();
            m_interakce.zprava(
                this, QStringLiteral("Cvičení jste úspěšně zvládl.\r\n\r\nPočet pokusů: ") +
                          lblCisloPokusu->text());
            done(modalni::OK);
            return;
        }
        TimPauza->start();
    } else {
        Chyba();
    }
    AktualizujMerice();
}

void TFormCvicPismen::Chyba()
{
    // Only a timed character counts an error; once it is counted the character waits
    // untimed, and more wrong keys on it are neither counted nor sounded.
    if (!TimCasNaNapsani->isActive())
        return;
    TimCasNaNapsani->stop();
    lblCisloPokusu->setText(QString::number(lblCisloPokusu->text().toInt() + 1));
    lblCisloPokusu->adjustSize();
    m_interakce.pipni();
    m_pocetSpravnych = 0;
}

void TFormCvicPismen::TimCasNaNapsaniTimer()
{
    PBCasNaNapsani->setValue(PBCasNaNapsani->value() - 1);
    if (PBCasNaNapsani->value() > 0)
        return;
    // Time is out: a new character replaces the missed one, and waits untimed.
    m_prubeh.zmeskano(static_cast<unsigned char>(m_zobrazenyZnak));
    ZvolNovyZnakKOpsani();
    Chyba();
    AktualizujMerice();
}

void TFormCvicPismen::TimPauzaTimer()
{
    TimPauza->stop();
    ZvolNovyZnakKOpsani();
    TimCasNaNapsani->start();
    PBCasNaNapsani->setValue(std::min(PBCasNaNapsani->value() + PlnyCas, PlnyCas));
}

void TFormCvicPismen::AktualizujMerice()
{
    const int vyska = static_cast<int>(zaokrouhli(static_cast<long double>(m_pocetSpravnych) /
                                                  PotrebnychSpravnych * VyskaSloupce));
    const int horni = HorniOkrajSloupce + VyskaSloupce - vyska;
    ShProcent1->setGeometry(ShProcent1->x(), horni, ShProcent1->width(), vyska);
    ShProcent2->setGeometry(ShProcent2->x(), horni, ShProcent2->width(), vyska);
    const QString stav = QStringLiteral("%1 ze %2").arg(m_pocetSpravnych).arg(PotrebnychSpravnych);
    ShProcentPozadi1->setAccessibleDescription(stav);
    ShProcentPozadi2->setAccessibleDescription(stav);
}

void TFormCvicPismen::Ukoncvien1Click()
{
    done(modalni::Zrusit);
}

void TFormCvicPismen::done(int vysledek)
{
    // A closed drill counts no more ticks, even while its owner still holds it.
    TimCasNaNapsani->stop();
    TimPauza->stop();
    QDialog::done(vysledek);
}
