/*
 * Places a window's inside so that its framed rectangle lies within the screen area, shifting it
 * no further than needed.
 */
#include "ui/window/NaObrazovce.h"

#include <algorithm>

namespace kolvar {

QRect NaObrazovku(QRect vnitrek, const QMargins& ramecek, const QRect& plocha)
{
    QRect r = vnitrek.marginsAdded(ramecek);
    r.moveRight(std::min(r.right(), plocha.right()));
    r.moveBottom(std::min(r.bottom(), plocha.bottom()));
    // Left and top are clamped last, so they win for a window too wide: a 1200-wide frame on 0-999
    // ends at left 0.
    r.moveLeft(std::max(r.left(), plocha.left()));
    r.moveTop(std::max(r.top(), plocha.top()));
    return r.marginsRemoved(ramecek);
}

} // namespace kolvar
