#include "ui/window/PanelStavu.h"

#include "ui/look/Vzhled.h"

#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>

namespace kolvar {

PanelStavu::PanelStavu(const QString& text, QWidget* parent) : QLabel(text, parent)
{
    // Names and map names come from files: never markup.
    setTextFormat(Qt::PlainText);
    // The status line is transparent for the mouse: the window gets the tooltip requests.
    window()->installEventFilter(this);
}

namespace {

constexpr int StranaZnacky = 7, MezeraZnacky = 3;

} // namespace

void PanelStavu::SetZnacka(const QColor& barva)
{
    znacka_ = barva;
    update();
}

QRect PanelStavu::MistoTextu() const
{
    return znacka_.isValid() ? contentsRect().adjusted(StranaZnacky + MezeraZnacky, 0, 0, 0)
                             : contentsRect();
}

QString PanelStavu::ZobrazenyText() const
{
    return fontMetrics().elidedText(text(), Qt::ElideRight, MistoTextu().width());
}

void PanelStavu::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    drawFrame(&p);
    if (znacka_.isValid()) {
        const QRect r = contentsRect();
        const QRect ctverec(r.left(), r.top() + (r.height() - StranaZnacky) / 2, StranaZnacky,
                            StranaZnacky);
        p.fillRect(ctverec, znacka_);
        // A dark edge: the lighter colours stand out from the grey line too.
        p.setPen(Qt::black);
        p.drawRect(ctverec.adjusted(0, 0, -1, -1));
    }
    style()->drawItemText(&p, MistoTextu(), int(alignment()), palette(), isEnabled(),
                          ZobrazenyText(), foregroundRole());
}

bool PanelStavu::eventFilter(QObject* objekt, QEvent* event)
{
    if (event->type() == QEvent::ToolTip && isVisible()) {
        const auto* pomoc = static_cast<QHelpEvent*>(event);
        if (rect().contains(mapFromGlobal(pomoc->globalPos()))) {
            if (!popis_.isEmpty() && popis_ != ZobrazenyText())
                QToolTip::showText(pomoc->globalPos(), ProstyTip(popis_), this);
            else if (Zkraceny())
                QToolTip::showText(pomoc->globalPos(), ProstyTip(text()), this);
            else
                QToolTip::hideText();
            return true;
        }
    }
    return QLabel::eventFilter(objekt, event);
}

} // namespace kolvar
