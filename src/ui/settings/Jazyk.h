// The game's language: Czech (its own), English, Slovak or German, chosen in Hra → Jazyk or taken
// from the player's locale. The game's texts come from i18n/kolvar_<code>.ts, built into the
// program; the toolkit's own (buttons, file dialogs) from Qt's translations for the same language.
#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>

namespace kolvar {

enum class VolbaJazyka { PodleSystemu, Cestina, Anglictina, Slovenstina, Nemcina };

// The value kept under "Jazyk" in kolvar.conf, and back; anything unknown is PodleSystemu.
QString TextVolby(VolbaJazyka volba);
VolbaJazyka VolbaZTextu(const QString& text);

// The player's UI languages in the order the toolkit reads them: the list in LANGUAGE, else the
// first set of LC_ALL, LC_MESSAGES and LANG. The first the game has wins ("cs", "en", "sk" or
// "de"); the C or POSIX locale, or none at all, means Czech; languages the game lacks mean English.
QString JazykProstredi(const QByteArray& language, const QByteArray& lcAll,
                       const QByteArray& lcMessages, const QByteArray& lang);
// The same read from this process's environment.
QString JazykSystemu();

// The language's code for the choice: "cs", "en", "sk" or "de".
QString KodJazyka(VolbaJazyka volba);

// Makes the game speak the language: its own and the toolkit's translators replaced (every
// widget gets a LanguageChange event), the rules' texts through the same catalogue.
void NastavJazyk(const QString& kod);
// The language now spoken, "cs" until NastavJazyk is called.
QString Jazyk();

// A text of the game before QApplication exists (the command line's help), in the language of
// the environment.
QString PrelozPredem(const char* kontext, const char* text);

// A date of the best players' table in the language spoken: Czech and Slovak "17. 12. 2026",
// German "17.12.2026", English the short date of the player's English locale, "2026-12-17"
// without one.
QString TextData(const QDate& datum);

} // namespace kolvar
