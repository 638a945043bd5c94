/*
 * Runs every edit of the box's line through CisteJmeno and writes the cleaned text back only when
 * it differs.
 */
#include "ui/dialogs/CisteJmenoVBoxu.h"

#include "scores/CisteJmeno.h"

#include <QInputDialog>
#include <QLineEdit>

namespace kolvar {

void CistiJmenoVBoxu(QInputDialog& box)
{
    auto* radek = box.findChild<QLineEdit*>();
    if (!radek) return;
    auto cisti = [radek] {
        const QString text = radek->text();
        const QString ciste = QString::fromStdString(CisteJmeno(text.toStdString()));
        // setText below emits textChanged again, so this check ends that second pass once cleaning
        // leaves the text as it is.
        if (ciste == text) return;
        // The cursor stays where it was, less what went before it.
        const int pred = radek->cursorPosition();
        const QString predKurzorem =
            QString::fromStdString(CisteJmeno(text.left(pred).toStdString()));
        radek->setText(ciste);
        radek->setCursorPosition(int(predKurzorem.size()));
    };
    QObject::connect(radek, &QLineEdit::textChanged, radek, cisti);
    cisti();
}

} // namespace kolvar
