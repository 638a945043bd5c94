#include "ui/Deska.h"

#include "board/Obrazky.h"
#include "game/TMainForm.h"
#include "ui/KodKlavesy.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace kolvar {

namespace {

Tlacitko Prelozit(Qt::MouseButton b)
{
    switch (b) {
    case Qt::LeftButton: return Tlacitko::Leve;
    case Qt::RightButton: return Tlacitko::Prave;
    case Qt::MiddleButton: return Tlacitko::Prostredni;
    default: return Tlacitko::Jine; // side buttons: they paint nothing, but their release counts
    }
}

} // namespace

Deska::Deska(TMainForm& hra, QWidget* parent)
    : QWidget(parent), hra_(hra),
      obraz_(SIRKA * VELIKOST_DLAZDICE, VYSKA * VELIKOST_DLAZDICE, QImage::Format_RGB32)
{
    obraz_.fill(Qt::black);
    setFixedSize(obraz_.size());
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
}

void Deska::KresliDlazdici(int v, int px, int py)
{
    const auto& d = Obrazky()[v];
    for (int y = 0; y < VELIKOST_DLAZDICE; ++y) {
        auto* radek = reinterpret_cast<QRgb*>(obraz_.scanLine(py + y)) + px;
        for (int x = 0; x < VELIKOST_DLAZDICE; ++x) radek[x] = 0xFF000000u | d.Pixel(x, y);
    }
    if (!celaDeska_)
        update(px * zoom_, py * zoom_, VELIKOST_DLAZDICE * zoom_, VELIKOST_DLAZDICE * zoom_);
}

void Deska::SetZoom(int zoom)
{
    if (zoom < 1 || zoom > 3 || zoom == zoom_) return;
    zoom_ = zoom;
    setFixedSize(obraz_.size() * zoom_);
    update();
}

QPoint Deska::NaDesce(const QPointF& pozice) const
{
    const QPoint p = pozice.toPoint();
    return {p.x() / zoom_, p.y() / zoom_};
}

void Deska::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!vykreslen_) {
        vykreslen_ = true;
        // Thousands of tile rectangles merged one by one into the dirty region cost more than
        // the drawing itself.
        celaDeska_ = true;
        hra_.FormPaint();
        celaDeska_ = false;
        update();
    }
}

void Deska::paintEvent(QPaintEvent* event)
{
    // No smoothing: on a high-density screen every tile pixel stays a block of one colour.
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    // Only the changed tiles, not their bounding box: two snakes far apart would otherwise
    // repaint most of the board. Small blits also stay on this thread, where one tall one is
    // split among Qt's pool threads, waking them every frame.
    for (const QRect& r : event->region()) {
        // The source pixels that cover the rectangle, drawn as whole blocks.
        const QRect zdroj(QPoint(r.left() / zoom_, r.top() / zoom_),
                          QPoint(r.right() / zoom_, r.bottom() / zoom_));
        p.drawImage(QRect(zdroj.topLeft() * zoom_, zdroj.size() * zoom_), obraz_, zdroj);
    }
}

void Deska::keyPressEvent(QKeyEvent* event)
{
    hra_.FormKeyDown(KodKlavesy(event->key()));
    QWidget::keyPressEvent(event);
}

void Deska::mousePressEvent(QMouseEvent* event)
{
    const QPoint p = NaDesce(event->position());
    hra_.FormMouseDown(Prelozit(event->button()), p.x(), p.y());
}

void Deska::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = NaDesce(event->position());
    hra_.FormMouseMove(p.x(), p.y());
}

void Deska::mouseReleaseEvent(QMouseEvent* event)
{
    hra_.FormMouseUp(Prelozit(event->button()));
    // As on the original platform, the pop-up opens when the right button is released.
    if (event->button() == Qt::RightButton && otevriPopup)
        otevriPopup(event->globalPosition().toPoint());
}

void Deska::contextMenuEvent(QContextMenuEvent* event)
{
    event->accept(); // the pop-up is opened on release, above
}

} // namespace kolvar
