#include "ui/window/PanelStavu.h"

#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>

namespace kolvar {

PanelStavu::PanelStavu(const QString& text, QWidget* parent) : QLabel(text, parent)
{
    // The status line is transparent for the mouse: the window gets the tooltip requests.
    window()->installEventFilter(this);
}

QString PanelStavu::ZobrazenyText() const
{
    return fontMetrics().elidedText(text(), Qt::ElideRight, contentsRect().width());
}

void PanelStavu::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    drawFrame(&p);
    style()->drawItemText(&p, contentsRect(), int(alignment()), palette(), isEnabled(),
                          ZobrazenyText(), foregroundRole());
}

bool PanelStavu::eventFilter(QObject* objekt, QEvent* event)
{
    if (event->type() == QEvent::ToolTip && isVisible()) {
        const auto* pomoc = static_cast<QHelpEvent*>(event);
        if (rect().contains(mapFromGlobal(pomoc->globalPos()))) {
            if (!popis_.isEmpty() && popis_ != ZobrazenyText())
                QToolTip::showText(pomoc->globalPos(), popis_, this);
            else if (Zkraceny())
                QToolTip::showText(pomoc->globalPos(), text(), this);
            else
                QToolTip::hideText();
            return true;
        }
    }
    return QLabel::eventFilter(objekt, event);
}

} // namespace kolvar
