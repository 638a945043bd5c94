// The map editor: switching editing, brushes and colours, painting with the mouse, the dialogs.
#include "HraFixture.h"
#include "SkriptHry.h"

#include "base/ErrorMsg.h"
#include "editor/TEditor.h"

#include <filesystem>
#include <functional>
#include <sstream>

namespace kolvar::test {
namespace {

// Each test starts from a directory holding a zero-filled UROVEN1.MAP, a game created over it and
// one window paint, with editing off.
class EditorTest : public HraFixture {
protected:
    EditorTest()
    {
        adresar.Zapis("UROVEN1.MAP", std::vector<unsigned char>(2612, 0));
        Vytvor();
        hra.FormPaint(); // the window's first paint: from here the fake screen shows every cell
    }

    // Editing on, the board cleared; returns with a fresh count of drawn tiles.
    void Edituj()
    {
        // menuEditovatClick toggles editing, so Edituj must be called while editing is off; called
        // a second time it would switch editing back off and the assertion would fail.
        hra.menuEditovatClick();
        ASSERT_TRUE(hra.Editor->Zapnuto);
        // Resets the drawn-tile count, so a test can count only what is drawn after entering.
        okno.kresleni = 0;
    }

    // Runs a command that asks for a name, answering with what was typed (nothing: Cancel), and
    // checks the box it opened: its caption, prompt and the value it offered.
    void Napis(void (TMainForm::*prikaz)(), const std::optional<std::string>& napsano,
               const std::string& titulek, const std::string& vyzva, std::string nabidnuto)
    {
        okno.vstupy.clear();
        // A nullopt answer stands for Cancel; the queue is replaced, so answers left over from an
        // earlier call are dropped.
        okno.odpovediVstupu = {napsano};
        (hra.*prikaz)();
        // A fatal assertion here returns from Napis only, so the calling test goes on with its
        // remaining checks.
        ASSERT_EQ(okno.vstupy.size(), 1u);
        EXPECT_EQ(okno.vstupy[0].titulek, titulek);
        EXPECT_EQ(okno.vstupy[0].vyzva, vyzva);
        // nabidnuto is taken by value because callers pass the very field the command then
        // changes; the copy holds what was offered before the command ran.
        EXPECT_EQ(okno.vstupy[0].hodnota, nabidnuto);
    }

    // Every cell of the board and of the drawn screen against what it should hold.
    void OcekavejDesku(const std::function<int(int, int)>& ocekavano, const std::string& pripad)
    {
        // Up to ten mismatches are listed as (x,y)=board/screen want expected; ++chyb runs only on
        // a mismatch, so it counts wrong cells.
        std::ostringstream spatne;
        int chyb = 0;
        for (int x = 0; x < SIRKA; ++x)
            for (int y = 0; y < VYSKA; ++y) {
                const int v = ocekavano(x, y);
                // A cell fails when either the model or the fake screen differs, so a board change
                // that was never redrawn is caught too; undrawn screen cells read -1.
                if ((hra.Mapa->Data(x, y) != v || okno.Obrazovka(x, y) != v) && ++chyb <= 10)
                    spatne << " (" << x << "," << y << ")=" << int(hra.Mapa->Data(x, y)) << "/"
                           << okno.Obrazovka(x, y) << " want " << v;
            }
        // Comparing with an empty string prints the whole list on failure, labelled with pripad.
        EXPECT_EQ(spatne.str(), "") << pripad;
    }

    static bool Okraj(int x, int y) { return x == 0 || y == 0 || x == SIRKA - 1 || y == VYSKA - 1; }
};

TEST_F(EditorTest, BrushPaintsItsSquareOnInteriorCellsOnly)
{
    struct Pripad {
        const char* popis;
        int stetec;
        int px, py;         // pressed pixel
        int x1, x2, y1, y2; // cells painted, inclusive; none when x1 > x2
    };
    // The cases follow cell = pixel / 10, truncated toward zero (-9 gives column 0, -10 column
    // -1), with brushes 0, 1 and 2 covering 1x1, 3x3 and 5x5 squares centred on that cell, clipped
    // to columns 1 to 60 and rows 1 to 36. Example: pixel (615, 375) is cell (61, 37); the large
    // square spans 59..63 by 35..39 and keeps 59..60 by 35..36.
    const Pripad pripady[] = {
        {"large brush at cell (1, 1)", 2, 15, 15, 1, 3, 1, 3},
        {"large brush on the left border", 2, 5, 205, 1, 2, 18, 22},
        {"large brush on the bottom-right corner", 2, 615, 375, 59, 60, 35, 36},
        {"small brush on the border", 0, 5, 5, 1, 0, 1, 0},
        {"middle brush at pixel (5, 5)", 1, 5, 5, 1, 1, 1, 1},
        {"small brush inside", 0, 309, 190, 30, 30, 19, 19},
        {"up to 9 pixels left of the board still means column 0", 1, -9, 15, 1, 1, 1, 2},
        {"up to 9 pixels above and left means cell (0, 0)", 2, -5, -5, 1, 2, 1, 2},
        {"10 pixels left of the board is column -1", 2, -10, 15, 1, 1, 1, 3},
        {"far outside on the left", 2, -35, 100, 1, 0, 1, 0},
        {"just right of and below the board", 2, 625, 385, 60, 60, 36, 36},
        {"far outside on the right", 2, 640, 100, 1, 0, 1, 0},
    };
    Edituj();
    // Colour 4, so painted cells can be told apart from the border's 1.
    hra.pmenuCernaClick(4);
    for (const auto& p : pripady) {
        // Clearing between cases keeps each case's square from mixing with the previous one's.
        hra.menuSmazatClick();
        hra.menuMalyClick(p.stetec);
        hra.FormMouseDown(Tlacitko::Leve, p.px, p.py);
        // Releasing ends the stroke, so the next press does not draw a line from this cell.
        hra.FormMouseUp(Tlacitko::Leve);
        OcekavejDesku(
            [&](int x, int y) {
                if (Okraj(x, y)) return 1;
                return x >= p.x1 && x <= p.x2 && y >= p.y1 && y <= p.y2 ? 4 : 0;
            },
            p.popis);
    }
}

TEST_F(EditorTest, DragPaintsTheLineBetweenPositionsUntilAnyButtonIsReleased)
{
    Edituj();
    // With the brush and colour editing starts with, the stroke paints single cells holding 1, the
    // same value as the border.
    hra.FormMouseDown(Tlacitko::Leve, 15, 15);
    hra.FormMouseMove(45, 15);        // the cells in between are filled
    hra.FormMouseUp(Tlacitko::Prave); // the right button ends painting, the left one still held
    hra.FormMouseMove(75, 15);
    hra.FormMouseDown(Tlacitko::Prostredni, 105, 15);
    hra.FormMouseDown(Tlacitko::Prave, 135, 15);
    hra.FormMouseMove(165, 15);
    // Only cells 1 to 4 of row 1 (pixels 15 to 45) are painted; neither the move to pixel 75 after
    // the release nor the middle and right presses and the move after them add anything.
    OcekavejDesku([](int x, int y) { return Okraj(x, y) || (y == 1 && x <= 4) ? 1 : 0; },
                  "the stroke from the press to the one move before the right button's release");
    // No button counts as held at the end, even though the middle and right buttons were pressed
    // last.
    EXPECT_FALSE(hra.Editor->Tlacitko);
}

TEST_F(EditorTest, AFarMoveLeavesNoGapAndANewPressStartsANewStroke)
{
    Edituj();
    hra.FormMouseDown(Tlacitko::Leve, 15, 15);
    hra.FormMouseMove(605, 205); // from cell (1, 1) to (60, 20) in one report
    hra.FormMouseUp(Tlacitko::Leve);
    hra.FormMouseDown(Tlacitko::Leve, 305, 355); // a new stroke does not join the old one
    hra.FormMouseUp(Tlacitko::Leve);

    // One cell in each column, the rows climbing by at most one: no gap, not even a diagonal
    // one a snake could pass, and nothing off the line.
    int radek = 0;
    for (int x = 1; x <= 60; ++x) {
        SCOPED_TRACE(x);
        std::vector<int> radky;
        for (int y = 1; y < VYSKA - 1; ++y)
            if (hra.Mapa->Data(x, y) == 1 && !(x == 30 && y == 35)) radky.push_back(y);
        ASSERT_EQ(radky.size(), 1u);
        // Column 1 has no predecessor, so only the step check is skipped; radek starting at 0 lets
        // the EXPECT_GE pass for it.
        if (x > 1) {
            EXPECT_LE(radky[0] - radek, 1);
        }
        EXPECT_GE(radky[0], radek);
        radek = radky[0];
    }
    EXPECT_EQ(hra.Mapa->Data(1, 1), 1);
    EXPECT_EQ(hra.Mapa->Data(60, 20), 1);
    EXPECT_EQ(hra.Mapa->Data(30, 35), 1);
    // The cell just above the second stroke stays empty: that press painted only its own cell.
    EXPECT_EQ(hra.Mapa->Data(30, 34), 0);

    // A large brush along a line that leaves the board: the border stays.
    hra.menuSmazatClick();
    // Brush 2 and colour 3; the press lands on cell (30, 18), so the 5x5 square reaches columns
    // 28..32 and rows 16..20.
    hra.menuMalyClick(2);
    hra.pmenuCernaClick(3);
    hra.FormMouseDown(Tlacitko::Leve, 305, 185);
    hra.FormMouseMove(1305, 185); // far right of the window, the button held
    hra.FormMouseUp(Tlacitko::Leve);
    OcekavejDesku(
        [](int x, int y) {
            if (Okraj(x, y)) return 1;
            // The band starts two columns left of the pressed cell and runs to column 60; cells
            // the line reaches past the board are not written, and the border keeps 1.
            return x >= 28 && y >= 16 && y <= 20 ? 3 : 0;
        },
        "a band from the press to the right border");
}

TEST_F(EditorTest, ColourZeroErasesButNotTheBorder)
{
    Edituj();
    // Colour 3 with the large brush at cell (2, 2) covers 0..4 each way, clipped to 1..4.
    hra.pmenuCernaClick(3);
    hra.menuMalyClick(2);
    hra.FormMouseDown(Tlacitko::Leve, 25, 25);
    hra.FormMouseUp(Tlacitko::Leve);
    hra.pmenuCernaClick(0);
    // Colour 0 with the large brush at cell (0, 0) covers -2..2, so only 1..2 by 1..2 is erased;
    // the board is checked right after the press, since the press alone paints.
    hra.FormMouseDown(Tlacitko::Leve, 5, 5);
    OcekavejDesku(
        [](int x, int y) {
            if (Okraj(x, y)) return 1;
            // What remains is the 4x4 block 1..4 minus its erased 2x2 corner.
            return x <= 4 && y <= 4 && (x > 2 || y > 2) ? 3 : 0;
        },
        "the 2 x 2 corner erased, the border kept");
}

TEST_F(EditorTest, NothingIsPaintedWhileEditingIsOff)
{
    // Editing is off here, as the fixture leaves it.
    okno.kresleni = 0;
    hra.FormMouseDown(Tlacitko::Leve, 300, 200);
    hra.FormMouseMove(310, 200);
    EXPECT_EQ(okno.kresleni, 0);
    // The held button is remembered all the same, as the press happened.
    EXPECT_TRUE(hra.Editor->Tlacitko);
    // Releasing the middle button clears the held state, though it was the left button that was
    // pressed.
    hra.FormMouseUp(Tlacitko::Prostredni);
    EXPECT_FALSE(hra.Editor->Tlacitko);
}

TEST_F(EditorTest, ColourRadioGroupsOfMenuAndPopupMoveTogether)
{
    Edituj();
    // pmenuCernaClick(t) sets Barva to t and must mark item t in both the menu group and the
    // pop-up group; both groups are checked after every click, so updating only one of them fails.
    for (int tag : {5, 0, 7, 1}) {
        hra.pmenuCernaClick(tag);
        EXPECT_EQ(hra.Editor->Barva, tag);
        for (int t = 0; t < 8; ++t) {
            EXPECT_EQ(okno.Zaskrtnuto(BarvaVMenu(t)), t == tag)
                << "menu item " << t << " after " << tag;
            EXPECT_EQ(okno.Zaskrtnuto(BarvaVPopupu(t)), t == tag)
                << "pop-up item " << t << " after " << tag;
        }
    }
    for (int tag : {2, 1, 0}) {
        // The same for the three brushes, 0 to 2.
        hra.menuMalyClick(tag);
        EXPECT_EQ(hra.Editor->Stetec, tag);
        for (int t = 0; t < 3; ++t) EXPECT_EQ(okno.Zaskrtnuto(StetecVMenu(t)), t == tag);
    }
}

TEST_F(EditorTest, MenuStatesInAndOutOfEditing)
{
    struct Stav {
        Polozka polozka;
        bool povolenoPri;  // enabled while editing
        bool povolenoMimo; // enabled while not editing
    };
    // menuNova is the one item disabled only while editing; menuEditovat and menuNacistPrvni stay
    // enabled in both states.
    const Stav stavy[] = {
        {Polozka::menuEditovat, true, true},    {Polozka::menuUlozit, true, false},
        {Polozka::menuNacist, true, false},     {Polozka::menuNasledujiciMapa, true, false},
        {Polozka::menuSmazat, true, false},     {Polozka::menuStetec, true, false},
        {Polozka::menuBarva, true, false},      {Polozka::menuNova, false, true},
        {Polozka::menuNacistPrvni, true, true},
    };
    auto over = [&](bool edituje, const char* kdy) {
        for (const auto& s : stavy)
            EXPECT_EQ(okno.Povoleno(s.polozka), edituje ? s.povolenoPri : s.povolenoMimo)
                << "item " << static_cast<int>(s.polozka) << " " << kdy;
        EXPECT_EQ(okno.Zaskrtnuto(Polozka::menuEditovat), edituje) << kdy;
        EXPECT_EQ(okno.popupAuto, edituje) << kdy;
        // While editing, popupAuto is on and the demo timer is stopped; leaving starts the timer
        // again.
        EXPECT_EQ(okno.Timer(Casovac::DemoTimer), !edituje) << kdy;
        EXPECT_EQ(hra.Editor->Zapnuto, edituje) << kdy;
    };
    over(false, "at start");
    hra.menuEditovatClick();
    over(true, "editing");
    // Two more toggles check that leaving restores every state and that a second entry sets them
    // all again.
    hra.menuEditovatClick();
    over(false, "after editing");
    hra.menuEditovatClick();
    over(true, "editing again");
}

TEST_F(EditorTest, EnteringEditingClearsToABorderedBoardAndKeepsTheNextMap)
{
    hra.Mapa->DalsiMapa = "UROVEN7.MAP";
    // The border at (0, 5) is overwritten and interior cells are filled; entering must give back a
    // border of 1 with an empty interior.
    hra.Mapa->Nastav(0, 5, 3);    // a broken border
    hra.Mapa->Nastav(20, 20, 50); // a snake piece
    hra.Mapa->Nastav(30, 10, 119);
    hra.menuEditovatClick();
    OcekavejDesku([](int x, int y) { return Okraj(x, y) ? 1 : 0; }, "on entering");
    // The next map's name survives both entering editing and Smazat.
    EXPECT_EQ(hra.Mapa->DalsiMapa, "UROVEN7.MAP");

    // A drawn cell, so that Smazat has something to clear.
    hra.FormMouseDown(Tlacitko::Leve, 300, 200);
    hra.FormMouseUp(Tlacitko::Leve);
    hra.menuSmazatClick();
    OcekavejDesku([](int x, int y) { return Okraj(x, y) ? 1 : 0; }, "after Smazat");
    EXPECT_EQ(hra.Mapa->DalsiMapa, "UROVEN7.MAP");
}

TEST_F(EditorTest, LeavingKeepsTheDrawingAndBrushAndColourSurvive)
{
    Edituj();
    hra.pmenuCernaClick(6);
    hra.menuMalyClick(1);
    hra.FormMouseDown(Tlacitko::Leve, 100, 100);
    hra.FormMouseUp(Tlacitko::Leve);
    // A copy of the whole board, taken before leaving.
    const auto nakresleno = hra.Mapa->Pole;
    hra.menuEditovatClick();
    EXPECT_EQ(hra.Mapa->Pole, nakresleno);
    hra.menuEditovatClick();
    EXPECT_EQ(hra.Editor->Barva, 6);
    EXPECT_EQ(hra.Editor->Stetec, 1);
    // The test expects colour 6 to mark menuHneda and brush 1 to mark menuStredni after
    // re-entering.
    EXPECT_TRUE(okno.Zaskrtnuto(Polozka::menuHneda));
    EXPECT_TRUE(okno.Zaskrtnuto(Polozka::menuStredni));
}

TEST_F(EditorTest, NextMapDialogStoresTheFileNameOfWhatWasTyped)
{
    struct Pripad {
        std::optional<std::string> napsano;
        std::string dalsi;
        std::optional<std::string> zprava; // a name that names no file is told, not taken
    };
    // Over 255 bytes in total, but only its last part, KONEC.MAP, is kept.
    const std::string dlouhaCesta = "/" + std::string(300, 'd') + "/KONEC.MAP";
    std::string dlouheJmeno;
    // Each "ž" is two bytes in UTF-8, so a cut at 255 bytes would split one; 254 bytes keep 127
    // whole characters.
    for (int i = 0; i < 130; ++i) dlouheJmeno += "ž"; // 260 bytes
    // Cases run in order and each is offered what the one before left: once the third stores
    // MOJE3.MAP, Cancel and the two rejected names keep it.
    const Pripad pripady[] = {
        {"MOJE.MAP", "MOJE.MAP", std::nullopt},
        {"/home/hrac/mapy/MOJE2.MAP", "MOJE2.MAP", std::nullopt},
        {"C:\\HRY\\MOJE3.MAP", "MOJE3.MAP", std::nullopt},
        {std::nullopt, "MOJE3.MAP", std::nullopt}, // cancel
        {"mapy/", "MOJE3.MAP", "„mapy/“ není jméno souboru s mapou."},
        {"..", "MOJE3.MAP", "„..“ není jméno souboru s mapou."},
        {dlouhaCesta, "KONEC.MAP", std::nullopt},
        {std::string(300, 'a'), std::string(255, 'a'), std::nullopt},
        {dlouheJmeno, dlouheJmeno.substr(0, 254), std::nullopt}, // never half a character
        {"", "", std::nullopt},                                  // no next map
    };
    Edituj();
    hra.Mapa->DalsiMapa = "UROVEN2.MAP";
    for (const auto& p : pripady) {
        okno.zpravy.clear();
        // The value offered is the current DalsiMapa.
        Napis(&TMainForm::menuNasledujiciMapaClick, p.napsano, "Vlastnosti mapy",
              "Zadejte jméno souboru s následující mapou:", hra.Mapa->DalsiMapa);
        EXPECT_EQ(hra.Mapa->DalsiMapa, p.dalsi) << p.napsano.value_or("(cancel)");
        EXPECT_EQ(okno.zpravy, p.zprava ? std::vector{*p.zprava} : std::vector<std::string>{})
            << p.napsano.value_or("(cancel)");
    }
    // Rejected names produce plain messages, never error boxes.
    EXPECT_TRUE(okno.chyby.empty());
}

TEST_F(EditorTest, FirstMapDialogTakesOnlyAnExistingMapAndSaysPlainlyWhatIsMissing)
{
    // A second map next to UROVEN1.MAP, so a typed path can be cut down to a name that exists
    // here.
    adresar.Zapis("MOJE.MAP", std::vector<unsigned char>(2612, 0));
    struct Pripad {
        std::optional<std::string> napsano;
        std::string prvni;
        std::optional<std::string> zprava;
    };
    const Pripad pripady[] = {
        {"/jinde/MOJE.MAP", "MOJE.MAP", std::nullopt},
        {"NENI.MAP", "MOJE.MAP", "Soubor s mapou „NENI.MAP“ nebyl nalezen."},
        {std::nullopt, "MOJE.MAP", std::nullopt},
        {"", "MOJE.MAP", std::nullopt}, // blank: as Cancel
        {"   ", "MOJE.MAP", std::nullopt},
        {"C:\\HRY\\UROVEN1.MAP", "UROVEN1.MAP", std::nullopt},
        {"..", "UROVEN1.MAP", "Soubor s mapou „..“ nebyl nalezen."},
        {"/tmp/", "UROVEN1.MAP", "Soubor s mapou „/tmp/“ nebyl nalezen."},
    };
    // The cases start from the first map the game was created with.
    ASSERT_EQ(hra.Udaje->PrvniMapa, "UROVEN1.MAP");
    for (const auto& p : pripady) {
        okno.zpravy.clear();
        Napis(&TMainForm::menuNacistPrvniClick, p.napsano, "První mapa",
              "Zadejte jméno souboru s první mapou:", hra.Udaje->PrvniMapa);
        EXPECT_EQ(hra.Udaje->PrvniMapa, p.prvni) << p.napsano.value_or("(cancel)");
        EXPECT_EQ(okno.zpravy, p.zprava ? std::vector{*p.zprava} : std::vector<std::string>{})
            << p.napsano.value_or("(cancel)");
    }
    // A slip of the player's is no error of the game's.
    EXPECT_TRUE(okno.chyby.empty());
}

TEST_F(EditorTest, FirstMapFromAPathIsPlayedWithTheMapsBesideIt)
{
    const std::string slozka = adresar / "jinde";
    std::filesystem::create_directory(slozka);
    // A first map naming its successor, which lies beside it only.
    std::vector<unsigned char> mapa(2612, 0);
    const std::string dalsi = "DRUHA.MAP";
    // Index POCET_BUNEK holds the length of the next map's name, 9 here, and its characters
    // follow.
    mapa[POCET_BUNEK] = static_cast<unsigned char>(dalsi.size());
    std::copy(dalsi.begin(), dalsi.end(), mapa.begin() + POCET_BUNEK + 1);
    adresar.Zapis("jinde/PRVNI.MAP", mapa);
    adresar.Zapis("jinde/DRUHA.MAP", std::vector<unsigned char>(2612, 0));
    // 100 bytes here and 3000 bytes of 'x' below: files that exist but are rejected as not being
    // maps.
    adresar.Zapis("jinde/KRATKA.MAP", std::vector<unsigned char>(100, 0));

    adresar.Zapis("jinde/TEXT.MAP", std::vector<unsigned char>(3000, 'x'));
    struct Pripad {
        std::string cesta;
        std::string prvni;
        std::optional<std::string> zprava; // none: taken
    };
    // Every case but the last fails and leaves UROVEN1.MAP, with the whole path quoted; a missing
    // directory and the directory itself give different messages.
    const Pripad pripady[] = {
        {slozka + "/KRATKA.MAP", "UROVEN1.MAP",
         "„" + slozka + "/KRATKA.MAP“ není mapa hry KOLVAR."},
        {slozka + "/TEXT.MAP", "UROVEN1.MAP", "„" + slozka + "/TEXT.MAP“ není mapa hry KOLVAR."},
        {slozka + "/NENI.MAP", "UROVEN1.MAP",
         "Soubor s mapou „" + slozka + "/NENI.MAP“ nebyl nalezen."},
        {slozka + "/neni/X.MAP", "UROVEN1.MAP",
         "Mapu „" + slozka + "/neni/X.MAP“ nelze načíst: Neplatné jméno souboru."},
        {slozka, "UROVEN1.MAP", "Mapu „" + slozka + "“ nelze načíst: Přístup k souboru odepřen."},
        {slozka + "/PRVNI.MAP", "PRVNI.MAP", std::nullopt},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.cesta);
        okno.zpravy.clear();
        // PrvniMapaZCesty returns true exactly when the map was taken.
        EXPECT_EQ(hra.PrvniMapaZCesty(p.cesta), !p.zprava);
        EXPECT_EQ(hra.Udaje->PrvniMapa, p.prvni);
        EXPECT_EQ(okno.zpravy, p.zprava ? std::vector{*p.zprava} : std::vector<std::string>{});
    }
    EXPECT_TRUE(okno.chyby.empty());
    SkriptUrovne(nahoda, {3, 30}, {{30, 10}, {30, 20}});
    // The new game plays PRVNI.MAP at level 0.
    hra.menuNovaClick();
    EXPECT_EQ(okno.panely[0], "ÚROVEŇ - MAPA:  0 - PRVNI.MAP");
    EXPECT_EQ(hra.Mapa->DalsiMapa, dalsi);
    // DRUHA.MAP exists only in jinde, so finding it shows that the game keeps looking beside the
    // first map it was given.
    EXPECT_TRUE(hra.Udaje->MapaExistuje(dalsi));
}

TEST_F(EditorTest, FileDialogsOpenWhereTheyShouldAndCancelChangesNothing)
{
    Edituj();
    hra.Mapa->DalsiMapa = "UROVEN2.MAP";
    hra.FormMouseDown(Tlacitko::Leve, 100, 100);
    hra.FormMouseUp(Tlacitko::Leve);
    const auto nakresleno = hra.Mapa->Pole;

    // With no answers queued, both dialogs answer Cancel.
    hra.menuNacistClick();
    hra.menuUlozitClick();
    EXPECT_EQ(okno.titulkyOtevrit, std::vector<std::string>{"Otevřít"});
    // The save dialog opens in hrac.Cesta(), and cancelling leaves the board and the next map
    // untouched.
    EXPECT_EQ(okno.adresareUlozit, std::vector<std::string>{hrac.Cesta()});
    EXPECT_EQ(hra.Mapa->Pole, nakresleno);
    EXPECT_EQ(hra.Mapa->DalsiMapa, "UROVEN2.MAP");
    EXPECT_TRUE(okno.chyby.empty());
    EXPECT_TRUE(okno.zpravy.empty());
}

// Draw a level, name its successor, save it, make it the first map, leave the editor (the attract
// mode paints over the board), and a new game plays on what was drawn.
TEST_F(EditorTest, ANewLevelDrawnSavedAndChosenIsPlayedByTheNextGame)
{
    Edituj();
    // Colour 7 with brush 2, pressed at cell (10, 10): the square 8..12 by 8..12 that the end of
    // the test looks for.
    hra.pmenuCernaClick(7);
    hra.menuMalyClick(2);
    hra.FormMouseDown(Tlacitko::Leve, 105, 105);
    hra.FormMouseUp(Tlacitko::Leve);
    // menuNasledujiciMapaClick takes the first answer and keeps only UROVEN2.MAP; the second
    // answer stays queued for menuNacistPrvniClick below.
    okno.odpovediVstupu = {"/home/hrac/mapy/UROVEN2.MAP", "NOVA.MAP"};
    hra.menuNasledujiciMapaClick();
    okno.odpovediUlozit = {adresar / "NOVA.MAP"};
    hra.menuUlozitClick();
    // The save wrote a whole map file.
    ASSERT_EQ(adresar.Precti("NOVA.MAP").size(), 2612u);
    hra.menuNacistPrvniClick();
    EXPECT_EQ(hra.Udaje->PrvniMapa, "NOVA.MAP");
    // Leaving editing starts the demo timer, and its tick below is given twenty scripted draws.
    hra.menuEditovatClick();
    ASSERT_TRUE(okno.Povoleno(Polozka::menuNova));
    ASSERT_TRUE(okno.Timer(Casovac::DemoTimer));
    for (int i = 0; i < 20; ++i) nahoda.Pridej({20 + i, 25, 5});
    hra.DemoTimerTimer();

    SkriptUrovne(nahoda, {3, 30}, {{30, 10}, {30, 20}});
    hra.menuNovaClick();
    EXPECT_TRUE(hra.Udaje->Hraje);
    EXPECT_EQ(hra.Udaje->MapaUrovne, "NOVA.MAP");
    EXPECT_EQ(okno.panely[0], "ÚROVEŇ - MAPA:  0 - NOVA.MAP");
    EXPECT_EQ(hra.Mapa->DalsiMapa, "UROVEN2.MAP");
    EXPECT_FALSE(okno.Povoleno(Polozka::menuEditor));
    EXPECT_FALSE(okno.Timer(Casovac::DemoTimer));
    EXPECT_TRUE(okno.Timer(Casovac::GameTimer));
    EXPECT_TRUE(okno.chyby.empty());
    // Only the interior is checked: the drawn square must hold 7 and every other cell 0 or 8 and
    // up, so a leftover value of 1 to 7 outside the square fails.
    for (int x = 1; x < SIRKA - 1; ++x)
        for (int y = 1; y < VYSKA - 1; ++y) {
            const bool zed = x >= 8 && x <= 12 && y >= 8 && y <= 12;
            const int v = hra.Mapa->Data(x, y);
            if (zed)
                EXPECT_EQ(v, 7) << x << "," << y;
            else
                EXPECT_TRUE(v == 0 || v >= 8) << x << "," << y << " holds " << v;
        }
}

// A path longer than 255 bytes is used whole: cut short it would name another file.
TEST_F(EditorTest, SaveAndLoadUseTheWholeChosenPath)
{
    // One 250-character directory name pushes the full path past 255 bytes.
    const std::string hluboko = adresar / std::string(250, 'm');
    std::filesystem::create_directory(hluboko);
    const std::string cesta = hluboko + "/DLOUHA.MAP";
    ASSERT_GT(cesta.size(), 255u);

    Edituj();
    hra.Mapa->DalsiMapa = "UROVEN3.MAP";
    hra.FormMouseDown(Tlacitko::Leve, 305, 205);
    hra.FormMouseUp(Tlacitko::Leve);
    const auto nakresleno = hra.Mapa->Pole;
    okno.odpovediUlozit = {cesta};
    hra.menuUlozitClick();
    EXPECT_TRUE(okno.chyby.empty());
    EXPECT_EQ(std::filesystem::file_size(cesta), 2612u);

    hra.menuSmazatClick();
    // Cleared, so the name can only come back from the loaded file.
    hra.Mapa->DalsiMapa.clear();
    okno.odpovediOtevrit = {cesta};
    hra.menuNacistClick();
    EXPECT_TRUE(okno.chyby.empty());
    EXPECT_EQ(hra.Mapa->Pole, nakresleno);
    // The next map's name comes back with the board, so it is stored in the map file.
    EXPECT_EQ(hra.Mapa->DalsiMapa, "UROVEN3.MAP");
}

// The editor's files are the player's choice: their failures are told plainly, the board and the
// next map's name as a failed load or save leaves them.
TEST_F(EditorTest, LoadAndSaveTellTheirFailuresPlainly)
{
    // 3000 bytes of 'x' and 2356 zero bytes: files that exist but are not maps.
    adresar.Zapis("TEXT.MAP", std::vector<unsigned char>(3000, 'x'));
    adresar.Zapis("KRATKA.MAP", std::vector<unsigned char>(2356, 0));
    Edituj();
    struct Pripad {
        std::string cesta;
        std::string zprava;
    };
    const Pripad nacteni[] = {
        {adresar / "NENI.MAP", "Soubor s mapou „" + (adresar / "NENI.MAP") + "“ nebyl nalezen."},
        {adresar / "TEXT.MAP", "„" + (adresar / "TEXT.MAP") + "“ není mapa hry KOLVAR."},
        {adresar / "KRATKA.MAP", "„" + (adresar / "KRATKA.MAP") + "“ není mapa hry KOLVAR."},
    };
    for (const auto& p : nacteni) {
        okno.zpravy.clear();
        // Set again for each case, so every failed load is checked against the same starting
        // state.
        hra.Mapa->DalsiMapa = "UROVEN2.MAP";
        okno.odpovediOtevrit = {p.cesta};
        hra.menuNacistClick();
        EXPECT_EQ(okno.zpravy, std::vector{p.zprava});
        EXPECT_EQ(hra.Mapa->DalsiMapa, "UROVEN2.MAP");
        // The cell stays empty: a failed load leaves the cleared board as it was.
        EXPECT_EQ(hra.Mapa->Data(10, 10), Prazdno);
    }
    okno.zpravy.clear();
    // A directory that does not exist, so the save must fail.
    const std::string kam = adresar / "neni/NOVA.MAP";
    okno.odpovediUlozit = {kam};
    hra.menuUlozitClick();
    EXPECT_EQ(okno.zpravy, std::vector<std::string>{"Mapu nelze uložit do „" + kam +
                                                    "“: Neplatné jméno souboru."});
    EXPECT_TRUE(okno.chyby.empty());
}

} // namespace
} // namespace kolvar::test
