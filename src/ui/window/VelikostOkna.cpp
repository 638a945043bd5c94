#include "ui/window/VelikostOkna.h"

#include "ui/menus/Nabidky.h"
#include "ui/window/Deska.h"
#include "ui/window/NaObrazovce.h"
#include "ui/window/StavovyRadek.h"

#include <QAction>
#include <QDeadlineTimer>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>

namespace kolvar {

namespace {

// The window's frame moved as little as it takes to lie on its screen's available area.
void PritahniNaObrazovku(QMainWindow& okno)
{
    QScreen* obrazovka = okno.screen();
    if (!obrazovka || !okno.isVisible()) return;
    const QRect plocha = obrazovka->availableGeometry();
    QRect r = okno.frameGeometry();
    if (plocha.contains(r)) return;
    r.moveRight(std::min(r.right(), plocha.right()));
    r.moveBottom(std::min(r.bottom(), plocha.bottom()));
    r.moveLeft(std::max(r.left(), plocha.left()));
    r.moveTop(std::max(r.top(), plocha.top()));
    okno.move(r.topLeft());
}

} // namespace

VelikostOkna::VelikostOkna(QMainWindow& okno, Deska& deska, StavovyRadek& radek, Nabidky& nabidky)
    : okno_(okno), deska_(deska), radek_(radek), nabidky_(nabidky)
{
}

QAction* VelikostOkna::VelikostAkce(int zoom) const
{
    return nabidky_.Akce("Velikost", QString::number(zoom));
}

QAction* VelikostOkna::CelaObrazovkaAkce() const { return nabidky_.Akce("CelaObrazovka"); }

int VelikostOkna::Velikost() const
{
    for (int zoom = 1; zoom <= 3; ++zoom)
        if (VelikostAkce(zoom)->isChecked()) return zoom;
    return 1;
}

bool VelikostOkna::SeVejde(int zoom) const
{
    QScreen* obrazovka = okno_.screen();
    if (!obrazovka || zoom == 1) return true;
    const QSize plocha = obrazovka->availableGeometry().size();
    // A full screen has no frame; the window will have its old one again.
    const QSize ramecek = cela_ ? QSize(ramecekOkna_.left() + ramecekOkna_.right(),
                                        ramecekOkna_.top() + ramecekOkna_.bottom())
                                : okno_.frameGeometry().size() - okno_.geometry().size();
    const int lista = okno_.menuBar()->sizeHint().height();
    const QSize okno = QSize(620 * zoom, lista + 380 * zoom + 19) + ramecek;
    return okno.width() <= plocha.width() && okno.height() <= plocha.height();
}

void VelikostOkna::SetVelikost(int zoom)
{
    if (zoom < 1 || zoom > 3 || !VelikostAkce(zoom)->isEnabled()) return;
    VelikostAkce(zoom)->setChecked(true);
    if (cela_) {
        SetCelaObrazovka(false);
        return;
    }
    if (zoom == deska_.Zoom()) return;
    deska_.SetZoom(zoom);
    radek_.Rozmisti(deska_.Zoom(), deska_.Posun().x());
    okno_.layout()->activate();
    okno_.adjustSize();
    // Grown to the right and down from where it stood: pulled back inside the screen, now and
    // again once the window manager has framed it at the new size.
    PritahniNaObrazovku(okno_);
    Hlidej();
}

void VelikostOkna::Hlidej()
{
    cil_.reset();
    hlidana_ = okno_.size();
    hlidatDo_ = QDeadlineTimer::current().deadline() + 2000;
    // Also when the window manager sends no move: its frame may differ from the one kept.
    QTimer::singleShot(300, &okno_, [this] { Presunuto(); });
}

void VelikostOkna::SetCelaObrazovka(bool cela)
{
    CelaObrazovkaAkce()->setChecked(cela);
    if (cela == cela_) return;
    cela_ = cela;
    if (cela) {
        if (okno_.isVisible()) {
            poziceOkna_ = okno_.geometry().topLeft();
            const QRect g = okno_.geometry();
            const QRect f = okno_.frameGeometry();
            ramecekOkna_ = QMargins(g.left() - f.left(), g.top() - f.top(), f.right() - g.right(),
                                    f.bottom() - g.bottom());
        }
        // The fixed size would keep the window manager from growing the window.
        okno_.layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
        deska_.SetCelaPlocha(true);
        okno_.setMinimumSize(0, 0);
        okno_.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        okno_.setWindowState(okno_.windowState() | Qt::WindowFullScreen);
        return;
    }
    okno_.setWindowState(okno_.windowState() & ~Qt::WindowFullScreen);
    deska_.SetCelaPlocha(false);
    deska_.SetZoom(Velikost());
    okno_.layout()->setSizeConstraint(QLayout::SetFixedSize);
    okno_.layout()->activate();
    okno_.adjustSize();
    // Otherwise it keeps the full screen's corner, its title bar above the screen's edge. The
    // place of its inside, not of its frame: the frame has no size while the screen is full.
    if (poziceOkna_) {
        // A larger size than before the full screen may not fit where the window stood.
        QRect r(*poziceOkna_, okno_.size());
        if (QScreen* obrazovka = okno_.screen())
            r = NaObrazovku(r, ramecekOkna_, obrazovka->availableGeometry());
        okno_.setGeometry(r);
        Hlidej();
        cil_ = r;
    } else if (QScreen* obrazovka = okno_.screen(); obrazovka && okno_.isVisible()) {
        QRect r = okno_.frameGeometry();
        r.moveCenter(obrazovka->availableGeometry().center());
        okno_.move(r.topLeft());
    }
}

void VelikostOkna::Presunuto()
{
    if (cela_ || !hlidana_) return;
    const qint64 ted = QDeadlineTimer::current().deadline();
    // A busy window manager frames the window at its new size late: the watch lasts until it
    // has, and a while after.
    if (okno_.size() != *hlidana_) {
        hlidatDo_ = ted + 2000;
    } else if (ted > hlidatDo_) {
        cil_.reset();
        return hlidana_.reset();
    }
    // A window manager that, late, puts the window back where it remembers it from before the full
    // screen (seen: its corner) is overruled: it goes where it stood. A shift by a border's width
    // as it frames the window again is its own.
    if (cil_ && !okno_.isFullScreen() && okno_.size() == cil_->size() &&
        (okno_.geometry().topLeft() - cil_->topLeft()).manhattanLength() > 16)
        okno_.setGeometry(*cil_);
    PritahniNaObrazovku(okno_);
}

void VelikostOkna::PrvniZobrazeni()
{
    if (QScreen* obrazovka = okno_.screen(); obrazovka && !cela_) {
        okno_.adjustSize();
        QRect r = okno_.frameGeometry();
        r.moveCenter(obrazovka->availableGeometry().center());
        okno_.move(r.topLeft());
    }
}

} // namespace kolvar
