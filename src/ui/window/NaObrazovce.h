// Where a window goes so that the whole of it, frame included, lies on its screen.
#pragma once

#include <QMargins>
#include <QRect>

namespace kolvar {

// The window's inside, vnitrek, moved as little as it takes for the frame around it (ramecek)
// to lie within plocha; a window larger than plocha keeps its frame's top-left corner on it.
QRect NaObrazovku(QRect vnitrek, const QMargins& ramecek, const QRect& plocha);

} // namespace kolvar
