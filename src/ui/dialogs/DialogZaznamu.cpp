/*
 * Picks and saves game recordings. UlozZaznamSNavrhem creates the player's folder and has
 * NavrhZaznamu build a name from the recording's day and first player. It passes that name to
 * VyberZaznam's Qt file dialog, which returns the path as file-system bytes. It then writes
 * through UlozNahravku and reports the path or the error in a plain-text box.
 */
#include "ui/dialogs/DialogZaznamu.h"

#include "ui/dialogs/BezStavuDialogu.h"
#include "ui/dialogs/MapovyDialog.h"

#include "replay/Nahravka.h"
#include "replay/NahravkaSoubor.h"
#include "scores/TTopForm.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>

#include <exception>

namespace kolvar {

QString FiltrZaznamu()
{
    return QCoreApplication::translate("DialogZaznamu", "Záznam hry (*.kolvarrec)");
}

std::optional<std::string> VyberZaznam(QWidget* rodic, bool ulozit, const QString& navrh)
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
        // A typed "hra" is saved as "hra.kolvarrec"; a name that already has an extension keeps
        // it.
        dialog.setDefaultSuffix("kolvarrec");
        if (!navrh.isEmpty()) {
            dialog.setDirectory(QFileInfo(navrh).absolutePath());
            // The proposal is split so the dialog opens in its folder with only the file name in
            // the name field.
            dialog.selectFile(QFileInfo(navrh).fileName());
        }
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    // The recordings' filter comes first, so it is the one selected when the dialog opens.
    dialog.setNameFilters({FiltrZaznamu(), MapovyDialog::FiltrVsech()});
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    // Encoded with the file system's encoding, so the caller gets bytes it can open as they are.
    return QFile::encodeName(dialog.selectedFiles().first()).toStdString();
}

QString NavrhZaznamu(const Nahravka& nahravka, const std::string& slozka)
{
    QStringList casti;
    // A date that DenZData turns into no day is left out of the name instead of failing it.
    if (const auto den = DenZData(nahravka.Datum))
        casti << QDate(den->rok, den->mesic, den->den).toString(Qt::ISODate);
    if (!nahravka.Hraci.empty()) {
        // A name may hold what a file name cannot: the folder separator and control characters.
        QString jmeno = QString::fromStdString(nahravka.Hraci.front().Jmeno).simplified();
        for (QChar& z : jmeno)
            if (z == '/' || z == '\\' || z.category() == QChar::Other_Control) z = '_';
        // A leading dot would hide the file: ".ja" becomes "_ja".
        if (jmeno.startsWith('.')) jmeno.replace(0, 1, '_');
        // At most 60 characters; a name that cleans to nothing is dropped, but the points still go
        // in.
        if (!jmeno.isEmpty()) casti << jmeno.left(60);
        casti << QString::number(nahravka.Hraci.front().Body);
    }
    // A recording with no day and no players is proposed as "KOLVAR.kolvarrec".
    if (casti.isEmpty()) casti << QStringLiteral("KOLVAR");
    const QString soubor = casti.join(' ') + QStringLiteral(".kolvarrec");
    const QString adresar = QFile::decodeName(QByteArray::fromStdString(slozka));
    // With no folder the name stays bare, and VyberZaznam's QFileInfo resolves it against the
    // current directory.
    return adresar.isEmpty() ? soubor : QDir(adresar).filePath(soubor);
}

void UlozZaznamSNavrhem(QWidget* rodic, const Nahravka& nahravka, const std::string& slozka)
{
    // The player's folder holds the game's own files; it may not exist before the first save.
    if (!slozka.empty()) QDir().mkpath(QFile::decodeName(QByteArray::fromStdString(slozka)));
    const auto cesta = VyberZaznam(rodic, true, NavrhZaznamu(nahravka, slozka));
    if (!cesta) return;
    QString text;
    try {
        UlozNahravku(*cesta, nahravka);
        text = QCoreApplication::translate("DialogZaznamu", "Záznam hry je uložen v souboru\n%1")
                   .arg(QFile::decodeName(QByteArray::fromStdString(*cesta)));
    } catch (const std::exception& e) {
        // A failed save shows the exception's own message instead of the path.
        text = QString::fromStdString(e.what());
    }
    // The path is the file system's: nothing in it is markup.
    QMessageBox box(QMessageBox::NoIcon, QGuiApplication::applicationName(), text, QMessageBox::Ok,
                    rodic);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace kolvar
