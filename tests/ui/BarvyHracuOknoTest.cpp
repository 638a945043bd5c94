// The players' snakes as the window draws them at ×1: each stands apart from every other player,
// every computer snake, every wall colour the editor paints, the border and the rings, for normal
// eyes and for eyes without red, green or blue cones. Apart means a CIEDE2000 difference of 10 or
// more between the mean colours drawn, or, between two players, another pattern of black pixels.
#include "Barvocit.h"
#include "TestovaciOkno.h"

#include "board/Obrazky.h"
#include "ui/window/Deska.h"

#include <QImage>
#include <QTest>

#include <set>
#include <string>
#include <tuple>
#include <vector>

using namespace kolvar;
using namespace kolvar::test;

namespace {

struct Vzhled {
    std::string jmeno;
    int hrac = -1; // 0-3 for a player's snake
    Rgb barva{};
    std::set<std::tuple<int, int, int>> cerne; // (piece, x, y) black within the snake
};

Rgb Svetlo(QRgb c) { return {Linearni(qRed(c)), Linearni(qGreen(c)), Linearni(qBlue(c))}; }

} // namespace

class BarvyHracuOknoTest : public QObject {
    Q_OBJECT
private slots:
    void everyPlayerStandsApartOnTheDrawnBoardForEveryEye();
};

void BarvyHracuOknoTest::everyPlayerStandsApartOnTheDrawnBoardForEveryEye()
{
    TestovaciOkno t;
    MainWindow& w = t.Vytvor();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.setTimer(Casovac::DemoTimer, false); // the attract mode draws nothing meanwhile
    // One row a snake, its eleven pieces side by side; walls and rings one cell each.
    std::vector<std::pair<std::string, int>> hadi{{"player 1", 8}};
    for (int h = 1; h < MAX_HRACU; ++h)
        hadi.push_back({"player " + std::to_string(h + 1), PRVNI_BARVA_HRACU + 11 * (h - 1)});
    for (int p = 1; p <= 9; ++p)
        hadi.push_back({"computer palette " + std::to_string(p), 8 + 11 * p});
    for (std::size_t r = 0; r < hadi.size(); ++r)
        for (int kod = 0; kod < 11; ++kod) w.drawTile(hadi[r].second + kod, 10 * kod, 10 * int(r));
    const int radekZdi = int(hadi.size());
    for (int barva = 1; barva <= 7; ++barva) w.drawTile(barva, 10 * barva, 10 * radekZdi);
    const std::array<int, 3> kolecka{Bonus200, Bonus500, ExtraZivot};
    for (int i = 0; i < 3; ++i) w.drawTile(kolecka[i], 10 * (9 + i), 10 * radekZdi);
    QCoreApplication::processEvents();
    QCOMPARE(w.DeskaOkna().Zoom(), 1);
    const QImage obraz = w.DeskaOkna().grab().toImage();
    const QPoint o = w.DeskaOkna().Posun();
    auto pixel = [&](int x, int y) { return obraz.pixel(o.x() + x, o.y() + y) & 0xFFFFFF; };
    constexpr QRgb Cerna = 0x000000, Mrizka = 0x545454;

    // The snake's pixels are where player 1's pieces draw: he has no black and no grid in them.
    std::vector<Vzhled> vzhledy;
    for (std::size_t r = 0; r < hadi.size(); ++r) {
        Vzhled v{hadi[r].first, r < MAX_HRACU ? int(r) : -1, {}, {}};
        int pocet = 0;
        for (int kod = 0; kod < 11; ++kod)
            for (int y = 0; y < 10; ++y)
                for (int x = 0; x < 10; ++x) {
                    const QRgb maska = pixel(10 * kod + x, y);
                    if (maska == Cerna || maska == Mrizka) continue;
                    const QRgb c = pixel(10 * kod + x, 10 * int(r) + y);
                    if (c == Cerna) v.cerne.insert({kod, x, y});
                    const Rgb s = Svetlo(c);
                    for (int k = 0; k < 3; ++k) v.barva[k] += s[k];
                    ++pocet;
                }
        for (double& k : v.barva) k /= pocet;
        vzhledy.push_back(v);
    }
    // A wall as the whole cell it fills; the border is the dark blue wall.
    const char* zdi[] = {"border and dark blue wall",
                         "green wall",
                         "light blue wall",
                         "red wall",
                         "purple wall",
                         "brown wall",
                         "grey wall"};
    for (int barva = 1; barva <= 7; ++barva) {
        Vzhled v{zdi[barva - 1], -1, {}, {}};
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 10; ++x) {
                const Rgb s = Svetlo(pixel(10 * barva + x, 10 * radekZdi + y));
                for (int k = 0; k < 3; ++k) v.barva[k] += s[k] / 100;
            }
        vzhledy.push_back(v);
    }
    // A ring as its own pixels.
    for (int i = 0; i < 3; ++i) {
        Vzhled v{"ring " + std::to_string(kolecka[i]), -1, {}, {}};
        int pocet = 0;
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 10; ++x) {
                const QRgb c = pixel(10 * (9 + i) + x, 10 * radekZdi + y);
                if (c == Cerna || c == Mrizka) continue;
                const Rgb s = Svetlo(c);
                for (int k = 0; k < 3; ++k) v.barva[k] += s[k];
                ++pocet;
            }
        for (double& k : v.barva) k /= pocet;
        vzhledy.push_back(v);
    }

    constexpr double NejmensiRozdil = 10;
    const std::pair<const char*, Matice> zraky[] = {{"normal", Normalni},
                                                    {"protanopia", Protanopie},
                                                    {"deuteranopia", Deuteranopie},
                                                    {"tritanopia", Tritanopie}};
    for (const auto& [zrak, matice] : zraky)
        for (std::size_t i = 0; i < vzhledy.size(); ++i)
            for (std::size_t j = i + 1; j < vzhledy.size(); ++j) {
                const Vzhled &a = vzhledy[i], &b = vzhledy[j];
                // Players 2-4 under test: player 1 keeps his tiles against the computer snakes.
                if (a.hrac < 1 && b.hrac < 1) continue;
                const double de =
                    DeltaE2000(Lab(Krat(matice, a.barva)), Lab(Krat(matice, b.barva)));
                const bool vzor = a.hrac >= 0 && b.hrac >= 0 && a.cerne != b.cerne;
                QVERIFY2(de >= NejmensiRozdil || vzor,
                         qPrintable(QString("%1: %2 and %3, %4")
                                        .arg(zrak, a.jmeno.c_str(), b.jmeno.c_str())
                                        .arg(de, 0, 'f', 1)));
            }
}

QTEST_MAIN(BarvyHracuOknoTest)
#include "BarvyHracuOknoTest.moc"
