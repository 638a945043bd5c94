#include "ui/dialogs/MapovyDialog.h"

#include "ui/dialogs/BezStavuDialogu.h"
#include "ui/look/Vzhled.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QMessageBox>

namespace kolvar {

namespace {

constexpr char KontextQt[] = "QFileDialog";

} // namespace

QString MapovyDialog::FiltrMap()
{
    return QCoreApplication::translate("MapovyDialog", "Soubor s mapou (*.map)");
}

QString MapovyDialog::FiltrVsech()
{
    return QCoreApplication::translate("MapovyDialog", "Všechny soubory (*.*)");
}

MapovyDialog::MapovyDialog(QWidget* parent, Rezim rezim, const QString& titulek,
                           const QString& adresar)
    : QFileDialog(parent, titulek, adresar)
{
    // Its state would be saved, when it closes, into the toolkit's file in the player's home.
    BezStavuDialogu();
    // Qt's own dialog on every desktop: the filters below depend on its file model.
    setOption(QFileDialog::DontUseNativeDialog);
    if (rezim == Rezim::Otevrit) {
        setAcceptMode(QFileDialog::AcceptOpen);
        setFileMode(QFileDialog::ExistingFile);
    } else {
        // Asks before overwriting (Qt's default); a new file may be named, so it need not exist.
        setAcceptMode(QFileDialog::AcceptSave);
        setFileMode(QFileDialog::AnyFile);
        setDefaultSuffix("map");
    }
    // The game's own maps are called UROVEN1.MAP: patterns must ignore case.
    setFilter(filter() & ~QDir::CaseSensitive);
    setNameFilters({FiltrMap(), FiltrVsech()});
    connect(this, &QFileDialog::filterSelected, this, &MapovyDialog::PouzijFiltr);
}

void MapovyDialog::PouzijFiltr(const QString& filtr)
{
    // "*.*" means every file, as it did where the game comes from, also names without a dot.
    // The dialog has just given its model the pattern from the text; widen it afterwards.
    if (filtr != FiltrVsech()) return;
    if (auto* model = findChild<QFileSystemModel*>()) model->setNameFilters({"*"});
}

void MapovyDialog::accept()
{
    // A map is saved only into a directory that exists; Qt would let the save fail later.
    const QStringList soubory = selectedFiles();
    if (acceptMode() == QFileDialog::AcceptSave && !soubory.isEmpty()) {
        const QFileInfo soubor(soubory.first());
        if (!soubor.isDir() && !soubor.dir().exists()) {
            QMessageBox box(QMessageBox::Warning, windowTitle(),
                            // The toolkit's own text, translated by its own catalogue.
                            QCoreApplication::translate(
                                KontextQt, "%1\nDirectory not found.\nPlease verify the "
                                           "correct directory name was given.")
                                .arg(QDir::toNativeSeparators(soubor.absolutePath())),
                            QMessageBox::Ok, this);
            box.setTextFormat(Qt::PlainText);
            SirokyNaTitulek(box);
            box.exec();
            return;
        }
    }
    QFileDialog::accept();
}

std::optional<std::string> MapovyDialog::Vyber()
{
    if (exec() != QDialog::Accepted || selectedFiles().isEmpty()) return std::nullopt;
    return QFile::encodeName(selectedFiles().first()).toStdString();
}

} // namespace kolvar
