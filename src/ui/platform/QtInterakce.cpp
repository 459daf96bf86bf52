// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/platform/QtInterakce.h"

#include "ui/platform/CeskyDialogSouboru.h"
#include "ui/platform/DokumentPdf.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocument>

namespace {

// Every message box goes through here: it builds a modal box over rodic, runs it and returns the
// clicked button as a StandardButton. With vychozi left as NoButton, Qt picks the default button
// itself.
QMessageBox::StandardButton zeptejSe(QWidget* rodic, QMessageBox::Icon ikona,
                                     const QString& titulek, const QString& text,
                                     QMessageBox::StandardButtons tlacitka,
                                     QMessageBox::StandardButton vychozi = QMessageBox::NoButton)
{
    // Messages keep the CR LF line breaks they always had; a screen reader should get
    // a line break, never the "\r" before it.
    QMessageBox box(ikona, titulek,
                    QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")), tlacitka,
                    rodic);
    // Plain text, so a name containing "<" or "&" shows exactly as typed instead of being read as
    // rich text.
    box.setTextFormat(Qt::PlainText);
    if (vychozi != QMessageBox::NoButton)
        box.setDefaultButton(vychozi);
    // For standard buttons, exec returns the button's StandardButton value, so the cast yields
    // Yes, No or Ok. The callers treat every answer other than Yes as a refusal.
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

// On Windows "*.*" means every file; a Unix dialog would hide names without a dot.
QString filtrProSystem(const QString& filtr)
{
    // Every occurrence is replaced, so "Texty (*.txt);;Všechny soubory (*.*)" becomes "Texty
    // (*.txt);;Všechny soubory (*)".
    return QString(filtr).replace(QStringLiteral("*.*"), QStringLiteral("*"));
}

} // namespace

// An error with only OK; nothing is returned because there is nothing to choose.
void QtInterakce::chyba(QWidget* rodic, const QString& text)
{
    zeptejSe(rodic, QMessageBox::Critical, QStringLiteral("Chyba"), text, QMessageBox::Ok);
}

// True only when Yes is clicked; Qt chooses which button Enter presses.
bool QtInterakce::varovani(QWidget* rodic, const QString& text)
{
    return zeptejSe(rodic, QMessageBox::Warning, QStringLiteral("Varování"), text,
                    QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

// The same question as varovani, but No is the default, so Enter declines. It is used before
// anything is replaced or deleted.
bool QtInterakce::varovaniVychoziNe(QWidget* rodic, const QString& text)
{
    return zeptejSe(rodic, QMessageBox::Warning, QStringLiteral("Varování"), text,
                    QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

// A question box; true only for Yes.
bool QtInterakce::potvrzeni(QWidget* rodic, const QString& text)
{
    return zeptejSe(rodic, QMessageBox::Question, QStringLiteral("Potvrzení"), text,
                    QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

// No icon, captioned with the program's name.
void QtInterakce::zprava(QWidget* rodic, const QString& text)
{
    zeptejSe(rodic, QMessageBox::NoIcon, NazevProgramu, text, QMessageBox::Ok);
}

// ExistingFile lets only an existing file be chosen. Cancelling gives an empty string, which
// callers treat as "nothing chosen".
QString QtInterakce::otevriSoubor(QWidget* rodic, const QString& slozka, const QString& filtr)
{
    QFileDialog dialog(rodic, QStringLiteral("Otevřít"), slozka, filtrProSystem(filtr));
    dialog.setFileMode(QFileDialog::ExistingFile);
    ceskyDialogSouboru(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

// A name typed without a suffix gets pripona, so "prace" with "txt" becomes "prace.txt".
// Cancelling gives an empty string. The caller then decides about replacing through smiZapsat.
QString QtInterakce::ulozSoubor(QWidget* rodic, const QString& slozka, const QString& filtr,
                                const QString& pripona)
{
    QFileDialog dialog(rodic, QStringLiteral("Uložit jako"), slozka, filtrProSystem(filtr));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(pripona);
    // The window that asked asks about replacing, and refuses the program's own files.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    ceskyDialogSouboru(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

// getColor gives an invalid colour when the dialog is cancelled; that becomes nullopt.
std::optional<QColor> QtInterakce::vyberBarvu(QWidget* rodic, const QColor& vychozi)
{
    // Qt's own dialog speaks the Czech of its translation; a platform one, the system's.
    const QColor barva = QColorDialog::getColor(vychozi, rodic, QStringLiteral("Barva"),
                                                QColorDialog::DontUseNativeDialog);
    if (!barva.isValid())
        return std::nullopt;
    return barva;
}

// Prints on A4 in the orientation dokument::orientace gives, with the document's title as the job
// name. False means the print dialog was cancelled; true is returned once the document has been
// handed to the printer.
bool QtInterakce::tiskni(QWidget* rodic, const QTextDocument& dokument)
{
    QPrinter tiskarna(QPrinter::HighResolution);
    tiskarna.setPageSize(QPageSize(QPageSize::A4));
    tiskarna.setPageOrientation(dokument::orientace(dokument));
    tiskarna.setDocName(dokument.metaInformation(QTextDocument::DocumentTitle));
    QPrintDialog dialog(&tiskarna, rodic);
    dialog.setWindowTitle(QStringLiteral("Tisk"));
    if (dialog.exec() != QDialog::Accepted)
        return false;
    dokument.print(&tiskarna);
    return true;
}

// An empty password confirmed with OK is returned as an empty string, distinct from nullopt for
// Cancel; nastavHeslo relies on that difference to remove the password.
std::optional<QString> QtInterakce::heslo(QWidget* rodic, const QString& text)
{
    bool potvrzeno = false;
    const QString heslo = QInputDialog::getText(rodic, QStringLiteral("Heslo"), text,
                                                QLineEdit::Password, {}, &potvrzeno);
    if (!potvrzeno)
        return std::nullopt;
    return heslo;
}

void QtInterakce::pipni()
{
    QApplication::beep();
}
