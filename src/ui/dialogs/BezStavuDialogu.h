// The toolkit's file dialog keeps its state (folders visited, column widths) in the player's
// ~/.config/QtProject.conf, and reads it back, whatever the program: the game writes nowhere
// but its own folders, so its dialogs keep no state at all.
#pragma once

namespace kolvar {

// Points the toolkit's per-user settings at a place that holds nothing and where nothing can be
// made. Once per process; before the first dialog.
void BezStavuDialogu();

} // namespace kolvar
