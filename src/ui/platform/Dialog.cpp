// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/platform/Dialog.h"

#include "ui/platform/ModalniVysledek.h"

#include <QPushButton>
#include <QStyle>

Dialog::Dialog(QWidget* rodic, Qt::WindowFlags priznaky) : QDialog(rodic, priznaky) {}

void Dialog::reject()
{
    // Escape and the close box both land here, so exec() returns modalni::Zrusit instead of
    // QDialog's own Rejected.
    done(modalni::Zrusit);
}

std::pair<QPushButton*, QPushButton*> Dialog::pridejOkZrusit(const QRect& mistoOk,
                                                             const QRect& mistoZrusit,
                                                             const QString& textOk,
                                                             const QString& textZrusit)
{
    // Both buttons are children of the dialog, which owns them; their pictures come from the
    // current style.
    auto* ok = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), textOk, this);
    ok->setGeometry(mistoOk);
    auto* zrusit =
        new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), textZrusit, this);
    zrusit->setGeometry(mistoZrusit);
    connect(ok, &QPushButton::clicked, this, [this] { done(modalni::OK); });
    // Cancel goes through reject(), so it ends the dialog exactly as Escape and the close box do.
    connect(zrusit, &QPushButton::clicked, this, &Dialog::reject);
    return {ok, zrusit};
}
