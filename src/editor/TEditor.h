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
    // The cell last painted in the stroke of the held button; a stroke starts without one.
    bool MaPosledni = false;
    int PosledniX = 0;
    int PosledniY = 0;

    void SetBarva(int barva);
    void SetStetec(int stetec);
    void SetTlacitko(bool tlacitko)
    {
        Tlacitko = tlacitko;
        MaPosledni = false;
    }
    bool Maluje() const { return Zapnuto && Tlacitko; }
    void SetZapnuto(bool zapnuto);

private:
    Okno& okno_;
};

} // namespace kolvar
