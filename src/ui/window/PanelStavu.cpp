#include "ui/window/PanelStavu.h"

#include "ui/look/Vzhled.h"

#include <QEvent>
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

// The same text but for other digits in the places of digits: as wide, since a font's digits
// share one width (tabular figures), as in the fonts the game uses.
bool JenJineCislice(const QString& a, const QString& b)
{
    if (a.size() != b.size()) return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (a[i] != b[i] && !(a[i].isDigit() && b[i].isDigit())) return false;
    return true;
}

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
    const int misto = MistoTextu().width();
    if (misto == misto_ && text() == zdroj_) return zobrazeny_;
    // A whole text that fitted still fits with other digits: the score at each step.
    const bool vesel = misto == misto_ && zobrazeny_ == zdroj_ && JenJineCislice(text(), zdroj_);
    zdroj_ = text();
    misto_ = misto;
    zobrazeny_ = vesel ? zdroj_ : fontMetrics().elidedText(zdroj_, Qt::ElideRight, misto);
    return zobrazeny_;
}

void PanelStavu::changeEvent(QEvent* event)
{
    // Another font measures anew.
    if (event->type() == QEvent::FontChange) misto_ = -1;
    QLabel::changeEvent(event);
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
