// The file dialog for game recordings: recordings or all files, opening or saving.
#pragma once

#include <QString>

#include <optional>
#include <string>

class QWidget;

namespace kolvar {

// The chosen path as the file system's bytes, or nothing on cancel. A saved name without an
// extension gets the recordings' one.
std::optional<std::string> VyberZaznam(QWidget* rodic, bool ulozit);

// The recordings' filter, in the language spoken.
QString FiltrZaznamu();

} // namespace kolvar
