// The line of the name box that shows how the best players' table will keep a name whose letters
// its code page lacks, before the player confirms it.
#pragma once

class QInputDialog;

namespace kolvar {

// Adds the line under the name's edit line of an input box that has laid itself out; it is
// hidden while the name is stored as typed.
void PridejNahledJmena(QInputDialog& dialog);

} // namespace kolvar
