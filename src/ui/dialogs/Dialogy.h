// The game's dialogs and boxes over the main window: the best players, the about box and the rules
// (made when first asked for), plain and error messages, the map file dialogs and the input boxes.
#pragma once

#include "base/Okno.h"

#include <QString>

#include <functional>

#include <optional>
#include <string>
#include <vector>

class QDialog;
class QWidget;

namespace kolvar {

class TMainForm;

// The account's full name from the password database, or its login name when that is empty.
QString JmenoUctu();

class Dialogy {
public:
    Dialogy(TMainForm& hra, QWidget* rodic);

    // The dialog, made when it is first asked for: most games never open one, and building the
    // three costs the start-up several milliseconds.
    QDialog* Okno(Dialog d);
    void Ukaz(Dialog d);
    void Zprava(const std::string& text);
    // Who won and the standings of a game of several.
    void Poradi(const std::string& nadpis, const std::vector<RadekPoradi>& radky);
    // The numbered error box; each "\r" of the text is a line break.
    void Chyba(const std::string& text);
    std::optional<std::string> OtevritSoubor(const std::string& titulek);
    std::optional<std::string> UlozitSoubor(const std::string& pocatecniAdresar);
    std::optional<std::string> Vstup(const std::string& titulek, const std::string& vyzva,
                                     const std::string& hodnota);
    // The name box of the best players: OK stays off while the name is blank.
    std::optional<std::string> Jmeno(const std::string& titulek, const std::string& vyzva,
                                     const std::string& hodnota);
    // Who steers what (Hra → Hráči → Ovládání); the choices accepted are written into rizeni.
    bool Rizeni(class Rizeni& rizeni, int ovladacu);

    // A row's recording chosen in the best players: the dialog has closed, the path follows.
    std::function<void(const std::string&)> PrehratZaznam;

private:
    TMainForm& hra_;
    QWidget* rodic_;
    QDialog* topForm_ = nullptr;
    QDialog* aboutForm_ = nullptr;
    QDialog* popisForm_ = nullptr;
};

} // namespace kolvar
