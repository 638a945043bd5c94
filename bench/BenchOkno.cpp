// Drawing into the window: the tiles changed in one tick and a full repaint of the board, each
// stored by the board and painted.
#include "Podpora.h"

#include "board/TMapa.h"
#include "ui/window/Deska.h"
#include "ui/window/MainWindow.h"
#include "ui/look/Vzhled.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QRegion>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

using namespace kolvar;

namespace {

struct MerenaOkna {
    QTemporaryDir adresar;
    TichyPrehravac hudba, zvuk;
    MtNahoda nahoda;
    const std::string slozka = QFile::encodeName(adresar.path()).toStdString() + "/";
    MainWindow okno{Slozky{slozka, slozka, {}}, nahoda, hudba, zvuk,
                    adresar.filePath("kolvar.conf")};
    MerenaOkna()
    {
        okno.show();
        okno.setTimer(Casovac::DemoTimer, false);
    }
};

// The board painted into an image of its size, as the window's backing store would receive it.
QImage Plocha(const Deska& deska) { return QImage(deska.size(), QImage::Format_RGB32); }

// A tick of 40 computer snakes and the player: two cells each, stored, then painted as the
// frame's paint event paints them.
void BM_TileTiku(benchmark::State& state)
{
    MerenaOkna o;
    Deska& deska = o.okno.DeskaOkna();
    QImage plocha = Plocha(deska);
    int i = 0;
    for (auto _ : state) {
        QRegion zmenene;
        for (int k = 0; k < 82; ++k, ++i) {
            const int x = 10 * (i % SIRKA), y = 10 * ((i / SIRKA) % VYSKA);
            o.okno.drawTile(8 + i % 110, x, y);
            zmenene += QRect(x, y, 10, 10);
        }
        deska.render(&plocha, QPoint(), zmenene, {});
    }
    state.SetItemsProcessed(state.iterations() * 82);
}
BENCHMARK(BM_TileTiku);

// A frame of the attract mode as the event loop runs it: 18 tiles changed in scattered cells,
// the repaint asked for, painted into the window's backing store and flushed.
void BM_Snimek(benchmark::State& state)
{
    MerenaOkna o;
    QCoreApplication::processEvents();
    int i = 0;
    for (auto _ : state) {
        for (int k = 0; k < 18; ++k, ++i)
            o.okno.drawTile(8 + i % 110, 10 * ((i * 7) % SIRKA), 10 * ((i * 5) % VYSKA));
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_Snimek);

// The message after a crash, from its making to its closing: made, shown, closed by Return.
void BM_Zprava(benchmark::State& state)
{
    MerenaOkna o;
    QCoreApplication::processEvents();
    for (auto _ : state) {
        QTimer::singleShot(0, [] {
            if (QWidget* box = QApplication::activeModalWidget()) box->close();
        });
        o.okno.showMessage("Zbývají ti 4 životy !");
    }
}
BENCHMARK(BM_Zprava)->Unit(benchmark::kMillisecond);

// The whole board drawn by the game and painted, as at the start of a level.
void BM_FormPaint(benchmark::State& state)
{
    MerenaOkna o;
    Deska& deska = o.okno.DeskaOkna();
    QImage plocha = Plocha(deska);
    for (auto _ : state) {
        o.okno.Hra().FormPaint();
        deska.render(&plocha, QPoint(), QRegion(), {});
    }
}
BENCHMARK(BM_FormPaint);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    PripravAplikaci();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
