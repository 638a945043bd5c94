// The floor for bench/okno.sh: a bare Qt 6 window of the game's size (620 x 417) with a 10 Hz
// animation of a few 10 x 10 tiles, painted the cheapest way Qt offers. Whatever the game costs
// above this is the game's own.
#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include <array>

namespace {

class HoleOkno : public QWidget {
public:
    HoleOkno()
    {
        setWindowTitle("Holé okno");
        setFixedSize(620, 417);
        setAttribute(Qt::WA_OpaquePaintEvent);
        casovac_.setInterval(100);
        connect(&casovac_, &QTimer::timeout, this, [this] { Krok(); });
        casovac_.start();
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter p(this);
        for (const QRect& r : event->region()) p.fillRect(r, Qt::black);
        for (int i = 0; i < Pocet; ++i)
            p.fillRect(Dlazdice(i, krok_), QColor::fromHsv(i * 360 / Pocet, 255, 255));
    }

private:
    static constexpr int Pocet = 6;

    // Tile i runs along its own row, one tile width per step, and wraps at the right edge.
    static QRect Dlazdice(int i, int krok)
    {
        return {(krok + 7 * i) % 62 * 10, 40 + i * 60, 10, 10};
    }

    void Krok()
    {
        for (int i = 0; i < Pocet; ++i) update(Dlazdice(i, krok_));
        ++krok_;
        for (int i = 0; i < Pocet; ++i) update(Dlazdice(i, krok_));
    }

    QTimer casovac_;
    int krok_ = 0;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    HoleOkno okno;
    okno.show();
    return app.exec();
}
