// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/platform/CeskyDialogSouboru.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLocale>

namespace {

// The columns of the dialog's detail view that QFileSystemModel fills.
constexpr int SloupecVelikosti = 1;
constexpr int SloupecData = 3;

class CeskeUdaje : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override
    {
        const auto* soubory = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (role != Qt::DisplayRole || !soubory ||
            (index.column() != SloupecVelikosti && index.column() != SloupecData))
            return QIdentityProxyModel::data(index, role);
        const QModelIndex zdroj = mapToSource(index);
        if (index.column() == SloupecData)
            return QLocale().toString(soubory->lastModified(zdroj), QLocale::ShortFormat);
        if (soubory->isDir(zdroj))
            return QString();
        return QLocale().formattedDataSize(soubory->size(zdroj));
    }
};

} // namespace

void ceskyDialogSouboru(QFileDialog& dialog)
{
    // The platform's own dialog would take its words and numbers from the system.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setProxyModel(new CeskeUdaje(&dialog));
}
