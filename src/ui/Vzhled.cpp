#include "ui/Vzhled.h"

#include <QApplication>
#include <QDialog>

namespace kolvar {

QFont PismoDialogu(bool tucne)
{
    QFont f("MS Sans Serif");
    f.setPixelSize(11);
    f.setBold(tucne);
    return f;
}

void PripravDialog(QDialog& dialog, const QString& titulek, int sirka, int vyska)
{
    dialog.setWindowTitle(titulek);
    dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint);
    dialog.setFixedSize(sirka, vyska);
    dialog.setFont(PismoDialogu());
    dialog.setModal(true);
}

void NastavPisma()
{
    QFont::insertSubstitution("MS Sans Serif", "Liberation Sans");
    QApplication::setFont(PismoDialogu());
}

} // namespace kolvar

namespace kolvar {

void PripravAplikaci()
{
    // Not Qt's display name: X11 would append it to every other window title.
    QApplication::setApplicationName("KOLVAR pro Windows");
    NastavPisma();
}

} // namespace kolvar
