#include "ui/window/Deska.h"

#include "board/Obrazky.h"
#include "game/TMainForm.h"
#include "ui/window/KodKlavesy.h"

#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <QResizeEvent>

#include <algorithm>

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

// The tile set as one strip, tile v at x = 10 v, built on first use: the game's own tiles and
// the snakes of players 2-4; the values between them have no tile and stay black.
const QImage& Sada()
{
    static const QImage sada = [] {
        QImage s(KONEC_BAREV_HRACU * VELIKOST_DLAZDICE, VELIKOST_DLAZDICE, QImage::Format_RGB32);
        s.fill(Qt::black);
        for (int v = 0; v < KONEC_BAREV_HRACU; ++v) {
            const Dlazdice* dlazdice = DlazdiceHodnoty(v);
            if (!dlazdice) continue;
            const Dlazdice& d = *dlazdice;
            for (int y = 0; y < VELIKOST_DLAZDICE; ++y) {
                auto* radek = reinterpret_cast<QRgb*>(s.scanLine(y)) + v * VELIKOST_DLAZDICE;
                for (int x = 0; x < VELIKOST_DLAZDICE; ++x) radek[x] = 0xFF000000u | d.Pixel(x, y);
            }
        }
        return s;
    }();
    return sada;
}

} // namespace

Deska::Deska(TMainForm& hra, QWidget* parent) : QWidget(parent), hra_(hra)
{
    dlazdice_.fill(Nic);
    setFixedSize(SIRKA * VELIKOST_DLAZDICE, VYSKA * VELIKOST_DLAZDICE);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
}

void Deska::KresliDlazdici(int v, int px, int py)
{
    const int x = px / VELIKOST_DLAZDICE, y = py / VELIKOST_DLAZDICE;
    if (!MaDlazdici(v) || px < 0 || py < 0 || x >= SIRKA || y >= VYSKA) return;
    const int index = y * SIRKA + x;
    // The same tile again changes no pixel.
    if (dlazdice_[index] == v) return;
    dlazdice_[index] = static_cast<std::uint8_t>(v);
    if (celaDeska_ || zmenena_[index]) return;
    zmenena_[index] = true;
    zmeny_.push_back(index);
    if (!ohlaseno_ && !vTiku_) {
        ohlaseno_ = true;
        QMetaObject::invokeMethod(this, &Deska::OhlasZmeny, Qt::QueuedConnection);
    }
}

void Deska::KonecTiku()
{
    vTiku_ = false;
    OhlasZmeny();
}

void Deska::OhlasZmeny()
{
    ohlaseno_ = false;
    if (zmeny_.empty()) return;
    std::sort(zmeny_.begin(), zmeny_.end());
    // The region in the toolkit's own form, built at once: each row's changed cells joined into
    // runs, a row's runs one band, and a band that repeats the row above it grown downwards.
    const int strana = VELIKOST_DLAZDICE * zoom_;
    // Kept between ticks with its room: a tick allocates nothing for it.
    std::vector<QRect>& pasy = pasy_;
    pasy.clear();
    std::size_t pasZacina = 0; // where the band of the row above starts in pasy
    int radekPasu = -2;        // the last row of that band
    for (std::size_t i = 0; i < zmeny_.size();) {
        const int radek = zmeny_[i] / SIRKA;
        const std::size_t zacatek = pasy.size();
        while (i < zmeny_.size() && zmeny_[i] / SIRKA == radek) {
            std::size_t j = i + 1;
            while (j < zmeny_.size() && zmeny_[j] == zmeny_[j - 1] + 1 &&
                   zmeny_[j] / SIRKA == radek)
                ++j;
            const int x0 = zmeny_[i] % SIRKA;
            pasy.emplace_back(x0 * strana, radek * strana, int(j - i) * strana, strana);
            i = j;
        }
        const bool stejne = radek == radekPasu + 1 &&
                            pasy.size() - zacatek == zacatek - pasZacina &&
                            std::equal(pasy.begin() + zacatek, pasy.end(), pasy.begin() + pasZacina,
                                       [](const QRect& a, const QRect& b) {
                                           return a.left() == b.left() && a.right() == b.right();
                                       });
        if (stejne) {
            for (std::size_t k = pasZacina; k < zacatek; ++k)
                pasy[k].setBottom(pasy[k].bottom() + strana);
            pasy.resize(zacatek);
        } else {
            pasZacina = zacatek;
        }
        radekPasu = radek;
    }
    for (int index : zmeny_) zmenena_[index] = false;
    zmeny_.clear();
    QRegion oblast;
    oblast.setRects(pasy.data(), static_cast<int>(pasy.size()));
    oblast.translate(posun_);
    update(oblast);
}

void Deska::SetZoom(int zoom)
{
    if (zoom < 1 || cela_) return;
    zoom_ = zoom;
    posun_ = {};
    setFixedSize(SIRKA * VELIKOST_DLAZDICE * zoom_, VYSKA * VELIKOST_DLAZDICE * zoom_);
    update();
    emit Presazena();
}

void Deska::SetCelaPlocha(bool cela)
{
    if (cela == cela_) return;
    cela_ = cela;
    if (cela) {
        setMinimumSize(SIRKA * VELIKOST_DLAZDICE, VYSKA * VELIKOST_DLAZDICE);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    } else {
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    }
}

void Deska::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (!cela_) return;
    const int sirka = SIRKA * VELIKOST_DLAZDICE, vyska = VYSKA * VELIKOST_DLAZDICE;
    zoom_ = std::max(1, std::min(width() / sirka, height() / vyska));
    posun_ = {(width() - sirka * zoom_) / 2, (height() - vyska * zoom_) / 2};
    update();
    emit Presazena();
}

QPoint Deska::NaDesce(const QPointF& pozice) const
{
    const QPoint p = pozice.toPoint() - posun_;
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
    const QImage& sada = Sada();
    const int strana = VELIKOST_DLAZDICE * zoom_;
    const QRect deska(posun_, QSize(SIRKA * strana, VYSKA * strana));
    // Only the changed tiles, not their bounding box: two snakes far apart would otherwise
    // repaint most of the board. Small blits also stay on this thread, where one tall one is
    // split among Qt's pool threads, waking them every frame.
    for (const QRect& r : event->region()) {
        // Around the board in full screen: black.
        if (!deska.contains(r))
            for (const QRect& okraj : QRegion(r).subtracted(deska)) p.fillRect(okraj, Qt::black);
        const QRect naDesce = r.intersected(deska).translated(-posun_);
        if (naDesce.isEmpty()) continue;
        const int x0 = naDesce.left() / strana, x1 = std::min(SIRKA - 1, naDesce.right() / strana);
        const int y0 = naDesce.top() / strana, y1 = std::min(VYSKA - 1, naDesce.bottom() / strana);
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                const QRect cil(posun_.x() + x * strana, posun_.y() + y * strana, strana, strana);
                const std::uint8_t v = dlazdice_[y * SIRKA + x];
                if (v == Nic)
                    p.fillRect(cil, Qt::black);
                else
                    p.drawImage(
                        cil, sada,
                        QRect(v * VELIKOST_DLAZDICE, 0, VELIKOST_DLAZDICE, VELIKOST_DLAZDICE));
            }
    }
}

void Deska::keyPressEvent(QKeyEvent* event)
{
    if (!(klavesaHrace && klavesaHrace(event->key()))) hra_.FormKeyDown(KodKlavesy(event->key()));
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
