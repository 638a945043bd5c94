#include "ui/dialogs/DialogZaznamu.h"

#include "ui/dialogs/BezStavuDialogu.h"
#include "ui/dialogs/MapovyDialog.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>

namespace kolvar {

QString FiltrZaznamu()
{
    return QCoreApplication::translate("DialogZaznamu", "Záznam hry (*.kolvarrec)");
}

std::optional<std::string> VyberZaznam(QWidget* rodic, bool ulozit)
{
    // Its state would be saved, when it closes, into the toolkit's file in the player's home.
    BezStavuDialogu();
    QFileDialog dialog(rodic, ulozit
                                  ? QCoreApplication::translate("DialogZaznamu", "Uložit záznam")
                                  : QCoreApplication::translate("DialogZaznamu", "Přehrát záznam"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    if (ulozit) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setDefaultSuffix("kolvarrec");
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    dialog.setNameFilters({FiltrZaznamu(), MapovyDialog::FiltrVsech()});
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return QFile::encodeName(dialog.selectedFiles().first()).toStdString();
}

} // namespace kolvar
