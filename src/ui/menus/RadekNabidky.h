// One item of the game's menus, described as data: where it stands, its text and shortcut, what it
// does, how its mark and its enabled state behave, and whether its choice is remembered.
#pragma once

#include "base/Okno.h"

#include <QKeySequence>
#include <QList>
#include <QString>

#include <functional>

namespace kolvar {

// The menus an item can stand in: the menu bar, its menus and submenus, and the board's pop-up.
enum class Nabidka {
    Lista,
    Hra,
    Hraci,
    Velikost,
    Jazyk,
    Editor,
    Stetec,
    Barva,
    Napoveda,
    Popup,
    Rychlost,
    Pocet
};

enum class Druh {
    Prikaz,   // an item that does something
    Podmenu,  // opens the menu named in RadekNabidky::podmenu
    Oddelovac // a line between groups
};

enum class Znacka {
    Zadna,
    // The game turns the mark itself (Pauza, Hudba, Zvuky, Editovat): the toolkit's own toggle is
    // undone before the handler runs.
    Hry,
    // The toolkit turns it (full screen).
    Prepinac,
    // One of a group of choices, the group being every such item of the same menu.
    Volba
};

struct RadekNabidky {
    Nabidka kde = Nabidka::Hra;
    Druh druh = Druh::Prikaz;
    // The Czech text with its mnemonic; translated in the "MainWindow" context unless vlastni.
    const char* text = nullptr;
    // The text stays as it is in every language: a language named in itself, "×2".
    bool vlastni = false;
    // The core's name for the item, when the game enables, checks or reads it.
    Polozka polozka = Polozka::Pocet;
    Nabidka podmenu = Nabidka::Pocet;
    QList<QKeySequence> zkratky{};
    Znacka znacka = Znacka::Zadna;
    bool povoleno = true;
    bool zaskrtnuto = false;
    // Shown bold as the default item of its menu.
    bool vychozi = false;
    // Checked again whenever its menu opens (a size the screen has no room for is greyed out).
    std::function<bool()> povolitKdyz{};
    // Why a greyed-out item cannot be chosen, shown as its tooltip.
    std::function<QString()> procNe{};
    // The key under which the choice is remembered, and for a choice of a group the value that
    // stands for it; a change of a remembered item saves the settings.
    const char* klic = nullptr;
    QString hodnota{};
    // What the item does; for a checkable item, with its new mark.
    std::function<void(bool)> akce{};
    // Restores a remembered mark at start-up; without it the mark is only set.
    std::function<void(bool)> obnov{};
};

} // namespace kolvar
