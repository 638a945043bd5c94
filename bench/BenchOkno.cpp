// Drawing into the window: the tiles changed in one tick, a full repaint of the board, and the
// blit of the whole surface to the screen.
#include "Podpora.h"

#include "board/TMapa.h"
#include "ui/Deska.h"
#include "ui/MainWindow.h"
#include "ui/Vzhled.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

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

// A tick of 40 computer snakes and the player: two cells each.
void BM_TileTiku(benchmark::State& state)
{
    MerenaOkna o;
    int i = 0;
    for (auto _ : state) {
        for (int k = 0; k < 82; ++k, ++i)
            o.okno.drawTile(8 + i % 110, 10 * (i % SIRKA), 10 * ((i / SIRKA) % VYSKA));
    }
    state.SetItemsProcessed(state.iterations() * 82);
}
BENCHMARK(BM_TileTiku);

void BM_FormPaint(benchmark::State& state)
{
    MerenaOkna o;
    for (auto _ : state) o.okno.Hra().FormPaint();
}
BENCHMARK(BM_FormPaint);

void BM_BlitDesky(benchmark::State& state)
{
    MerenaOkna o;
    for (auto _ : state) o.okno.DeskaOkna().repaint();
}
BENCHMARK(BM_BlitDesky);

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
