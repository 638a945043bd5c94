// The file dialog of the map editor: map files or all files, opening or saving.
#pragma once

#include <QFileDialog>

#include <optional>
#include <string>

namespace kolvar {

class MapovyDialog : public QFileDialog {
    Q_OBJECT
public:
    enum class Rezim { Otevrit, Ulozit };

    // adresar: where the dialog starts; empty leaves the toolkit's choice (the last one visited).
    MapovyDialog(QWidget* parent, Rezim rezim, const QString& titulek, const QString& adresar = {});

    // Runs the dialog; the chosen path as the file system's bytes, or nothing on cancel.
    std::optional<std::string> Vyber();

    // The two filters, in the language spoken.
    static QString FiltrMap();
    static QString FiltrVsech();

protected:
    void accept() override;

private:
    void PouzijFiltr(const QString& filtr);
};

} // namespace kolvar
