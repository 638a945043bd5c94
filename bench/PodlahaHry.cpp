// The floor of the game's own work for bench/okno.sh: a Qt 6 window with a menu bar, a board of
// 62 x 38 tiles and a status line of four panels, and the game's music streamed through
// SDL2_mixer. It draws what the game draws and no more, each tile copied from a strip of tiles:
// in the attract mode 20 random tiles every 50 ms; after F2, as in play, three snakes (the
// player's and the first level's two) each moving one cell every 80 ms (its new head, the old
// head turned body, the tail cleared) and the points panel written anew each step. Whatever the
// game costs above this is the game's own.
//
//   podlaha_hry MUSIC_FILE
#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPainter>
#include <QRandomGenerator>
#include <QStatusBar>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <array>
#include <deque>
#include <vector>

namespace {

constexpr int Sirka = 62;
constexpr int Vyska = 38;
constexpr int Bunka = 10;
constexpr int Hadu = 3;
constexpr int DelkaHada = 8;

class Deska : public QWidget {
public:
    Deska()
    {
        setFixedSize(Sirka * Bunka, Vyska * Bunka);
        setAttribute(Qt::WA_OpaquePaintEvent);
        for (auto& radek : bunky_) radek.fill(0);
    }

    // A cell takes a colour (0: empty); the changed cells are repainted together.
    void Nastav(int x, int y, int v)
    {
        if (bunky_[y][x] == v) return;
        bunky_[y][x] = static_cast<std::uint8_t>(v);
        zmeny_.push_back(y * Sirka + x);
    }
    // The changed cells as one region in the toolkit's banded form, built at once: sorted by
    // row and column, each cell its own rectangle, a row one band.
    void Prekresli()
    {
        std::sort(zmeny_.begin(), zmeny_.end());
        zmeny_.erase(std::unique(zmeny_.begin(), zmeny_.end()), zmeny_.end());
        obdelniky_.clear();
        for (int i : zmeny_)
            obdelniky_.emplace_back(i % Sirka * Bunka, i / Sirka * Bunka, Bunka, Bunka);
        zmeny_.clear();
        QRegion oblast;
        oblast.setRects(obdelniky_.data(), static_cast<int>(obdelniky_.size()));
        update(oblast);
    }

protected:
    // Each tile copied from a strip of eight patterned tiles, as the game draws its tiles.
    void paintEvent(QPaintEvent* event) override
    {
        static const QImage sada = [] {
            static const std::array<QColor, 8> barvy = {Qt::black,   Qt::red,    Qt::green,
                                                        Qt::blue,    Qt::yellow, Qt::cyan,
                                                        Qt::magenta, Qt::white};
            QImage s(8 * Bunka, Bunka, QImage::Format_RGB32);
            for (int v = 0; v < 8; ++v)
                for (int y = 0; y < Bunka; ++y)
                    for (int x = 0; x < Bunka; ++x)
                        s.setPixel(v * Bunka + x, y,
                                   ((x + y) % 4 ? barvy[v] : barvy[v].darker()).rgb());
            return s;
        }();
        QPainter p(this);
        for (const QRect& r : event->region())
            for (int y = r.top() / Bunka; y <= r.bottom() / Bunka; ++y)
                for (int x = r.left() / Bunka; x <= r.right() / Bunka; ++x)
                    p.drawImage(QRect(x * Bunka, y * Bunka, Bunka, Bunka), sada,
                                QRect(bunky_[y][x] * Bunka, 0, Bunka, Bunka));
    }

private:
    std::array<std::array<std::uint8_t, Sirka>, Vyska> bunky_{};
    std::vector<int> zmeny_;
    std::vector<QRect> obdelniky_;
};

struct Had {
    std::deque<QPoint> telo;
    int barva = 1;
};

class Okno : public QMainWindow {
public:
    Okno()
    {
        setWindowTitle("Podlaha hry");
        for (const char* nazev : {"&Hra", "&Mapa", "&Nápověda"}) {
            QMenu* menu = menuBar()->addMenu(nazev);
            for (const char* polozka : {"&Nová", "&Pauza", "&Konec"}) menu->addAction(polozka);
        }
        setCentralWidget(&deska_);
        for (int i = 0; i < 4; ++i) {
            panely_[i] = new QLabel(i == 3 ? "Body: 0" : "Panel", this);
            panely_[i]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
            // A fixed size: a new text repaints the panel and lays out nothing.
            panely_[i]->setFixedSize(120, 19);
            statusBar()->addWidget(panely_[i]);
        }
        statusBar()->setSizeGripEnabled(false);
        casovac_.setTimerType(Qt::PreciseTimer);
        connect(&casovac_, &QTimer::timeout, this, [this] { hraje_ ? Krok() : Snimek(); });
        casovac_.start(50);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() != Qt::Key_F2 || hraje_) return;
        hraje_ = true;
        for (int y = 0; y < Vyska; ++y)
            for (int x = 0; x < Sirka; ++x) deska_.Nastav(x, y, 0);
        for (int i = 0; i < Hadu; ++i) {
            hadi_[i].barva = i + 1;
            for (int k = 0; k < DelkaHada; ++k) hadi_[i].telo.push_front({k, 5 + 12 * i});
        }
        deska_.Prekresli();
        casovac_.start(80);
    }

private:
    // The attract mode's frame.
    void Snimek()
    {
        auto* nahoda = QRandomGenerator::global();
        for (int i = 0; i < 20; ++i)
            deska_.Nastav(nahoda->bounded(Sirka), nahoda->bounded(Vyska), nahoda->bounded(8));
        deska_.Prekresli();
    }

    // A step of play: each snake's head on, its old head a body cell, its tail off.
    void Krok()
    {
        for (Had& h : hadi_) {
            const QPoint hlava = h.telo.front();
            const QPoint nova((hlava.x() + 1) % Sirka, hlava.y());
            deska_.Nastav(hlava.x(), hlava.y(), h.barva + 3);
            deska_.Nastav(nova.x(), nova.y(), h.barva);
            h.telo.push_front(nova);
            deska_.Nastav(h.telo.back().x(), h.telo.back().y(), 0);
            h.telo.pop_back();
        }
        deska_.Prekresli();
        panely_[3]->setText(QString("Body: %1").arg(++body_));
    }

    Deska deska_;
    std::array<QLabel*, 4> panely_{};
    std::array<Had, Hadu> hadi_;
    QTimer casovac_;
    bool hraje_ = false;
    int body_ = 0;
};

// The music looped for as long as the program runs, started after the window is shown.
void SpustHudbu(const char* soubor)
{
    if (SDL_Init(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0)
        return;
    if (Mix_Music* hudba = Mix_LoadMUS(soubor)) Mix_PlayMusic(hudba, -1);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    Okno okno;
    okno.show();
    const char* hudba = argc > 1 ? argv[1] : nullptr;
    if (hudba) QTimer::singleShot(0, &okno, [hudba] { SpustHudbu(hudba); });
    const int vysledek = app.exec();
    Mix_CloseAudio();
    SDL_Quit();
    return vysledek;
}
