// Common look of the game's dialogs and fonts.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>

#include <thread>

class QDialog;
class QMessageBox;
class QLabel;
class QPushButton;
class QWidget;

namespace kolvar {

// The dialog font: "MS Sans Serif", 11 pixels, served by Liberation Sans.
QFont PismoDialogu(bool tucne = false);

// The face of the game's own dialogs, whatever the desktop's theme.
inline const QColor PlochaDialogu{0xEF, 0xEF, 0xEF};

// Gives a surface of the game's own look its fixed colours, text and background together, so that
// a dark desktop theme can neither take its text colour nor its background alone.
void PevneBarvy(QWidget* plocha, const QColor& pozadi);

// Caption, fixed client size, fixed colours, the program's icon, a title bar with only the close box, centred
// on the screen whenever shown.
void PripravDialog(QDialog& dialog, const QString& titulek, int sirka, int vyska);

// Maps "MS Sans Serif" to Liberation Sans and makes it the application font.
void NastavPisma();

// Reads the system's font configuration on a thread of its own while the toolkit starts, so the
// first text of the window does not wait for it. Joined on destruction; made before QApplication.
class PismaPredem {
public:
    PismaPredem();
    ~PismaPredem();
    PismaPredem(const PismaPredem&) = delete;
    PismaPredem& operator=(const PismaPredem&) = delete;
    // Waits until the configuration is read.
    void Pockej();

private:
    std::thread vlakno_;
};

// The application's title (the caption of plain messages), desktop entry, fonts and icon.
void PripravAplikaci();

// Makes the program's icon the icon of every window of the application.
void NastavIkonu();
// A tooltip that shows the text as it is, never as markup (tooltips take rich text on a guess).
QString ProstyTip(const QString& text);

// The width a window needs for the window manager to show its whole caption: the text in the
// title-bar font plus room for the icon and the buttons of the frame.
int SirkaTitulku(const QString& titulek);

// Widens a message box to SirkaTitulku of its caption: a short text would leave it so narrow
// that the caption is cut.
void SirokyNaTitulek(QMessageBox& box);

// A single-line label at (x, y), sized to its text; an invalid colour keeps the window text's.
QLabel* Popisek(QWidget* rodic, const char* jmeno, const QString& text, int x, int y,
                const QColor& barva = QColor());

// A label of fixed size with its text centred and no background of its own.
QLabel* PevnyPopisek(QWidget* rodic, const char* jmeno, const QString& text, int x, int y,
                     int sirka, int vyska, const QColor& barva = QColor());

// The OK button that closes the dialog: the default button and the only control with focus.
QPushButton* TlacitkoOK(QDialog& dialog, int x, int y, int sirka, int vyska);

// A text of the widget in the player's language: the Czech text and its context are kept with the
// widget, and PrelozOkno translates them anew. A label's text, a button's, or a window's caption;
// with arg, the text's %1. Returns the widget.
QWidget* Prekladany(QWidget* w, const char* kontext, const char* text, const QString& arg = {});

// Every text marked with Prekladany in the window, its own caption included, in the language now
// spoken; labels sized to their text are sized anew.
void PrelozOkno(QWidget* okno);

// The heading of both information dialogs: icon, "KOLVAR", "pro Linux" and the etched rule
// under them, sirkaCary pixels wide.
void Zahlavi(QDialog& dialog, int sirkaCary);

} // namespace kolvar
