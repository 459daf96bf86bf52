// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/typing/UVyhodnocOpis.h"

#include "ui/platform/Barvy.h"
#include "ui/platform/IkonyTlacitek.h"
#include "ui/platform/Okna.h"
#include "ui/platform/PastNaKlavesy.h"
#include "ui/platform/Pisma.h"
#include "ui/platform/Popisky.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace {

// Builds the copy exercise's evaluation dialog from a VysledekOpisu. vytvorPrvky creates the
// labels in Zelena Comic Sans, hidden or holding placeholder text. FormCreate then fills and shows
// what the parameters ask for: the error box when naChyby holds, the speed box when naRychlost
// holds, the time line only for OpisSLimitem, and always the verdict. Each figure that misses its
// criterion is recoloured Cervena. OK is the default button, takes the focus when the dialog is
// shown, and has a PastNaKlavesy built on it.
constexpr std::uint32_t Zelena = 0x008000;
constexpr std::uint32_t Cervena = 0x0000FF;

QFont comic(int pixely)
{
    return pismo(QStringLiteral("Comic Sans MS"), pixely, true);
}

// Every figure starts in Zelena; FormCreate recolours the ones that miss their criterion.
QLabel* popisek(QWidget* rodic, const QRect& misto, const QString& text, int pixely,
                Qt::Alignment zarovnani)
{
    QLabel* lbl = popisky::popisek(rodic, text, misto, comic(pixely), zarovnani);
    nastavBarvuTextu(*lbl, Zelena);
    return lbl;
}

} // namespace

// FormCreate must follow vytvorPrvky, because it fills and shows the widgets that call creates.
TFormVyhodnocOpis::TFormVyhodnocOpis(const VysledekOpisu& vysledek, QWidget* rodic) : QDialog(rodic)
{
    setWindowTitle(QStringLiteral("Vyhodnocení cvičení"));
    setWindowFlags(PevnyRamecSeZavrenim | Qt::WindowMinimizeButtonHint);
    setFont(pismo(QStringLiteral("Arial"), 11));
    setFixedSize(354, 153);
    vytvorPrvky();
    FormCreate(vysledek);
}

void TFormVyhodnocOpis::vytvorPrvky()
{
    const Qt::Alignment doleUprostred = Qt::AlignHCenter | Qt::AlignBottom;

    GBChyby = new QGroupBox(QStringLiteral("Počet chyb"), this);
    GBChyby->setGeometry(8, 7, 89, 50);
    GBChyby->setToolTip(QStringLiteral("Kolik chyb jste udělal / Povolený počet chyb"));
    // Both boxes sit at (8, 7) and start hidden; FormCreate shows each one by its own test.
    GBChyby->hide();
    lblVyhodChyby = popisek(GBChyby, {2, 13, 85, 35}, QStringLiteral("99/99"), 24, doleUprostred);

    GBUhozy = new QGroupBox(QStringLiteral("Počet dosažených úhozů"), this);
    GBUhozy->setGeometry(8, 7, 137, 50);
    GBUhozy->setToolTip(
        QStringLiteral("Kolika úhozů jste dosáhl / Minimální potřebný počet úhozů"));
    GBUhozy->hide();
    lblVyhodUhozy = popisek(GBUhozy, {2, 13, 133, 35}, QStringLiteral("99/99"), 24, doleUprostred);

    lblVyhodCas = popisek(this, {8, 77, 109, 27}, QStringLiteral("lblVyhodCas"), 19,
                          Qt::AlignLeft | Qt::AlignVCenter);
    lblVyhodCas->setToolTip(QStringLiteral("Zbývající čas / Celkový čas na cvičení"));
    lblVyhodCas->hide();

    lblVysledekVyhodnoceni =
        popisek(this, {8, 112, 338, 35}, QStringLiteral("Cvičení bylo úspěšně splněno."), 24,
                Qt::AlignLeft | Qt::AlignVCenter);

    BitBtnOK = new QPushButton(ikonaOK(), QStringLiteral("OK"), this);
    BitBtnOK->setGeometry(223, 6, 121, 62);
    BitBtnOK->setFont(comic(37));
    BitBtnOK->setIconSize(QSize(18, 18));
    BitBtnOK->setDefault(true);
    // EPom is built on BitBtnOK, the widget that holds the focus once the dialog is shown.
    EPom = new PastNaKlavesy(*BitBtnOK);
    // A click on OK, or Enter on the default button, accepts the dialog.
    connect(BitBtnOK, &QPushButton::clicked, this, &QDialog::accept);
}

void TFormVyhodnocOpis::FormCreate(const VysledekOpisu& v)
{
    const ParametryOpisu& p = v.Parametry;
    if (p.naChyby()) {
        GBChyby->show();
        // For example, 3 errors against a Kriterium of 5 reads "3/5" in green, while 6 reads "6/5"
        // and turns Cervena.
        lblVyhodChyby->setText(QString::number(v.PocetChyb) + QLatin1Char('/') +
                               QString::number(p.Kriterium));
        if (v.PocetChyb > p.Kriterium)
            nastavBarvuTextu(*lblVyhodChyby, Cervena);
        if (p.TypCviceni == osnovy::OpisSLimitem) {
            lblVyhodCas->show();
            // With a CasovyLimit of 300 and 240 seconds used, the line shows "60/300". At 300
            // seconds or more, the out-of-time text shows instead, in Cervena.
            if (v.Sekundy < p.CasovyLimit) {
                lblVyhodCas->setText(QStringLiteral("Zbývající čas na cvičení: ") +
                                     QString::number(p.CasovyLimit - v.Sekundy) + QLatin1Char('/') +
                                     QString::number(p.CasovyLimit));
            } else {
                lblVyhodCas->setText(QStringLiteral("Nestihl jste cvičení opsat."));
                nastavBarvuTextu(*lblVyhodCas, Cervena);
            }
            // The label grows to the right with its text, as the classic auto-sized label did.
            lblVyhodCas->resize(std::max(lblVyhodCas->width(), lblVyhodCas->sizeHint().width()),
                                lblVyhodCas->height());
        }
    }
    if (p.naRychlost()) {
        GBUhozy->show();
        // Here Kriterium is the speed to reach. For example, 120 against 150 reads "120/150" and
        // turns Cervena, since it is below.
        lblVyhodUhozy->setText(QString::number(v.Rychlost) + QLatin1Char('/') +
                               QString::number(p.Kriterium));
        if (v.Rychlost < p.Kriterium)
            nastavBarvuTextu(*lblVyhodUhozy, Cervena);
    }
    // The verdict follows v.Splneno, not the comparisons above.
    if (v.Splneno) {
        lblVysledekVyhodnoceni->setText(QStringLiteral("Cvičení bylo úspěšně splněno."));
    } else {
        lblVysledekVyhodnoceni->setText(QStringLiteral("Cvičení nesplněno."));
        nastavBarvuTextu(*lblVysledekVyhodnoceni, Cervena);
    }
    // OK holds the focus first; a screen reader landing there hears the verdict with it.
    BitBtnOK->setAccessibleDescription(lblVysledekVyhodnoceni->text());
}

// The focus is set after the base showEvent, so OK holds it as the dialog appears.
void TFormVyhodnocOpis::showEvent(QShowEvent* udalost)
{
    QDialog::showEvent(udalost);
    BitBtnOK->setFocus(Qt::OtherFocusReason);
}
