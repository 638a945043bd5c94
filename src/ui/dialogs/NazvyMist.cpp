#include "ui/dialogs/NazvyMist.h"

#include <QAbstractItemModel>
#include <QDir>
#include <QFileDialog>
#include <QListView>

namespace kolvar {

namespace {

// The side bar's model keeps each folder's address under this role.
constexpr int RoleAdresy = Qt::UserRole + 1;

void Pojmenuj(QAbstractItemModel& model, const QList<std::pair<QUrl, QString>>& mista)
{
    for (int radek = 0; radek < model.rowCount(); ++radek) {
        const QModelIndex i = model.index(radek, 0);
        // The model keeps the folders' paths cleaned: no trailing slash.
        const QString slozka = QDir::cleanPath(i.data(RoleAdresy).toUrl().toLocalFile());
        for (const auto& [url, nazev] : mista)
            if (slozka == QDir::cleanPath(url.toLocalFile()) &&
                i.data(Qt::DisplayRole).toString() != nazev)
                model.setData(i, nazev, Qt::DisplayRole);
    }
}

} // namespace

void PridejMista(QFileDialog& dialog, const QList<std::pair<QUrl, QString>>& mista)
{
    QList<QUrl> adresy = dialog.sidebarUrls();
    for (const auto& misto : mista) adresy << misto.first;
    dialog.setSidebarUrls(adresy);
    auto* bocni = dialog.findChild<QListView*>("sidebar");
    if (!bocni || !bocni->model()) return;
    QAbstractItemModel* model = bocni->model();
    Pojmenuj(*model, mista);
    // The model renames a folder whenever the file model reports on it.
    auto znovu = [model, mista] { Pojmenuj(*model, mista); };
    QObject::connect(model, &QAbstractItemModel::dataChanged, bocni, znovu);
    QObject::connect(model, &QAbstractItemModel::rowsInserted, bocni, znovu);
}

} // namespace kolvar
