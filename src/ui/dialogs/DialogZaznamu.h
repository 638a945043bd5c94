// The file dialog for game recordings: recordings or all files, opening or saving.
#pragma once

#include <QString>

#include <optional>
#include <string>

class QWidget;

namespace kolvar {

struct Nahravka;

// The chosen path as the file system's bytes, or nothing on cancel. A saved name without an
// extension gets the recordings' one. navrh: the path the save dialog proposes.
std::optional<std::string> VyberZaznam(QWidget* rodic, bool ulozit, const QString& navrh = {});

// The name proposed for saving a recording in the folder: its day, its first player's name and
// points, "2026-12-17 Jana 721.kolvarrec".
QString NavrhZaznamu(const Nahravka& nahravka, const std::string& slozka);

// Asks where to save the recording, proposing NavrhZaznamu in the player's folder, saves it and
// says where it went, or why it did not.
void UlozZaznamSNavrhem(QWidget* rodic, const Nahravka& nahravka, const std::string& slozka);

// The recordings' filter, in the language spoken.
QString FiltrZaznamu();

} // namespace kolvar
