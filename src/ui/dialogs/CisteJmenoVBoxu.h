// The name box keeps its text clean as it is typed or pasted: a direction override would
// reorder what the player sees, a control character would go into the table.
#pragma once

class QInputDialog;

namespace kolvar {

// Cleans the box's text now and after every change (scores/CisteJmeno.h).
void CistiJmenoVBoxu(QInputDialog& box);

} // namespace kolvar
