// Names of their own for the folders in a file dialog's side bar: the toolkit names a folder by
// its last part, and the player's maps and the game's maps both lie in a folder called "kolvar".
#pragma once

#include <QList>
#include <QString>
#include <QUrl>

#include <utility>

class QFileDialog;

namespace kolvar {

// Adds the folders to the dialog's side bar under the names given, and keeps the names when
// the dialog's file model would rename them after their folders.
void PridejMista(QFileDialog& dialog, const QList<std::pair<QUrl, QString>>& mista);

} // namespace kolvar
