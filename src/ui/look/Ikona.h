// The program's icon: a black integrated-circuit chip with yellow pins lying diagonally from the
// top left to the bottom right, 32 x 32 pixels in the classic 16 colours on a transparent ground.
#pragma once

#include <QIcon>
#include <QImage>

namespace kolvar {

constexpr int VELIKOST_IKONY = 32;

// The icon as drawn, 32 x 32, ARGB with a transparent background.
QImage IkonaObrazek();

// The icon enlarged n times without smoothing, so every pixel stays a sharp square.
QImage IkonaObrazek(int nasobek);

// The window icon: the drawing and its 2x enlargement for denser displays.
QIcon Ikona();

} // namespace kolvar
