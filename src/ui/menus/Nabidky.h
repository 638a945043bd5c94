// The game's menus built from their table: the menu bar, its submenus and the board's pop-up, each
// item with its text, shortcut, handler, mark and enable rules, translated anew on every change of
// language.
#pragma once

#include "ui/menus/RadekNabidky.h"

#include <QObject>

#include <array>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace kolvar {

class Nabidky : public QObject {
    Q_OBJECT
public:
    // Builds the menus of radky into lista (and the pop-up) as children of okno; okno also gets
    // every item, so that shortcuts work wherever the focus is. ulozit runs after a remembered
    // choice has changed.
    Nabidky(std::vector<RadekNabidky> radky, QWidget* okno, QMenuBar* lista,
            std::function<void()> ulozit);

    QAction* Akce(Polozka p) const { return akce_[static_cast<int>(p)]; }
    // The item remembered under klic; for a group, the one standing for hodnota.
    QAction* Akce(const char* klic, const QString& hodnota = {}) const;
    QMenu* Popup() const { return menu_[static_cast<int>(Nabidka::Popup)]; }
    QMenu* MenuOkna(Nabidka m) const { return menu_[static_cast<int>(m)]; }

    // Every text anew in the language now spoken.
    void Prelozit();
    // The items with an enable rule asked again.
    void Povolit();

    // The remembered choices: each item with a key, as the text kept in the settings.
    struct Volba {
        QString klic;
        QString hodnota;
    };
    std::vector<Volba> Volby() const;
    // A remembered value read back: the item it names is chosen, a mark set.
    void Obnov(const QString& klic, const QString& hodnota);

private:
    QAction* Pridej(const RadekNabidky& r, std::size_t index);

    std::vector<RadekNabidky> radky_;
    std::vector<QAction*> akceRadku_;
    std::array<QMenu*, static_cast<int>(Nabidka::Pocet)> menu_{};
    std::array<QAction*, static_cast<int>(Polozka::Pocet)> akce_{};
    QWidget* okno_;
    QMenuBar* lista_;
    std::function<void()> ulozit_;
};

} // namespace kolvar
