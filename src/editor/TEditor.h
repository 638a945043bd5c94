// Map editor state: paint colour, brush size, editing mode and the held left button.
#pragma once

namespace kolvar {

class Okno;

class TEditor {
public:
    explicit TEditor(Okno& okno);

    int Barva = 1;  // 0 erases, 1-7 wall colours
    int Stetec = 0; // brush of 2 * Stetec + 1 cells per side
    bool Zapnuto = false;
    bool Tlacitko = false;

    void SetBarva(int barva);
    void SetStetec(int stetec);
    void SetTlacitko(bool tlacitko) { Tlacitko = tlacitko; }
    bool Maluje() const { return Zapnuto && Tlacitko; }
    void SetZapnuto(bool zapnuto);

private:
    Okno& okno_;
};

} // namespace kolvar
