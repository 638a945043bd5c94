// Start-up, paint, the attract mode, the path functions and the error report.
#include "HraFixture.h"

#include "base/ErrorMsg.h"

namespace kolvar::test {
namespace {

using MainFormTest = HraFixture;

TEST_F(MainFormTest, CreateTakesBothFoldersAndLeavesTheStatusLineAlone)
{
    Vytvor();
    EXPECT_EQ(hra.Adresar, adresar.Cesta());
    EXPECT_EQ(hra.AdresarHrace, hrac.Cesta());
    EXPECT_EQ(hudba.soubor, adresar / "GMNUTRAC.MID");
    EXPECT_EQ(zvuk.soubor, adresar / "CHIMES.WAV");
    ASSERT_TRUE(hra.Udaje && hra.Klavesnice && hra.Mapa && hra.Editor);
    EXPECT_EQ(okno.panely,
              (std::array<std::string, 4>{"ÚROVEŇ - MAPA:", "ŽIVOTŮ:", "HADŮ:", "BODY:"}));
    EXPECT_TRUE(okno.chyby.empty());
    hra.FormClose();
    EXPECT_FALSE(hra.Udaje || hra.Klavesnice || hra.Mapa || hra.Editor);
}

TEST_F(MainFormTest, ShowSeedsBeforeAnyDraw)
{
    Vytvor();
    hra.FormShow();
    EXPECT_TRUE(nahoda.naseto);
    EXPECT_TRUE(nahoda.dotazy.empty());
}

TEST_F(MainFormTest, PaintRedrawsEveryCellRowByRow)
{
    Vytvor();
    hra.Mapa->Nastav(61, 37, 5);
    const int pred = okno.kresleni;
    hra.FormPaint();
    EXPECT_EQ(okno.kresleni - pred, 2356);
    EXPECT_EQ(okno.Obrazovka(0, 0), 0);
    EXPECT_EQ(okno.Obrazovka(61, 37), 5);
}

TEST_F(MainFormTest, AttractTickDrawsTwentyCellsXThenYThenColour)
{
    Vytvor();
    for (int i = 0; i < 20; ++i) nahoda.Pridej({i, 37 - i, 1 + i % 7});
    hra.DemoTimerTimer();
    ASSERT_EQ(nahoda.dotazy.size(), 60u);
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(nahoda.dotazy[3 * i], 62);
        EXPECT_EQ(nahoda.dotazy[3 * i + 1], 38);
        EXPECT_EQ(nahoda.dotazy[3 * i + 2], 8);
        EXPECT_EQ(hra.Mapa->Data(i, 37 - i), 1 + i % 7);
        EXPECT_EQ(okno.Obrazovka(i, 37 - i), 1 + i % 7);
    }
}

TEST_F(MainFormTest, DialogCommandsAndClose)
{
    Vytvor();
    hra.menuNejlepsiHraciClick();
    hra.menuPravidlaHryClick();
    hra.menuOHreKOLVARClick();
    EXPECT_EQ(okno.dialogy,
              (std::vector<Dialog>{Dialog::TopForm, Dialog::PopisForm, Dialog::AboutForm}));
    hra.menuKonecClick();
    EXPECT_TRUE(okno.zavreno);
}

TEST(PathTest, DirSplitAndFileSplit)
{
    struct Pripad {
        const char* cesta;
        const char* adresar;
        const char* soubor;
    };
    const Pripad pripady[] = {
        {"/hry/kolvar/kolvar", "/hry/kolvar/", "kolvar"},
        {"kolvar", "", "kolvar"},
        {"UROVEN2.MAP", "", "UROVEN2.MAP"},
        {"/home/hrac/mapy/UROVEN2.MAP", "/home/hrac/mapy/", "UROVEN2.MAP"},
        {"C:\\HRY\\UROVEN2.MAP", "", "UROVEN2.MAP"},
        {"/hry/", "/hry/", ""},
        {"mapy\\", "", ""},
        {"", "", ""},
    };
    for (const auto& p : pripady) {
        EXPECT_EQ(TMainForm::DirSplit(p.cesta), p.adresar) << p.cesta;
        EXPECT_EQ(TMainForm::FileSplit(p.cesta), p.soubor) << p.cesta;
    }
}

TEST(ErrorMsgTest, MessageLinesAndCode)
{
    EXPECT_EQ(ErrorMsgText(1008, "Out of memory"),
              "KOLVAR  -  neočekávaná chyba 1008.\rProsím kontaktujte autora na  kolvar@example.org"
              "\r\rOut of memory");
    const std::string dlouhy(300, 'x');
    const std::string zprava = ErrorMsgText(1003, dlouhy);
    EXPECT_EQ(zprava.substr(zprava.rfind('\r') + 1), std::string(255, 'x'));
}

TEST_F(MainFormTest, ErrorBoxGoesThroughTheWindow)
{
    Vytvor();
    hra.ErrorMsg(1004, "Disk je plný  (KOLVAR.TOP)");
    ASSERT_EQ(okno.chyby.size(), 1u);
    EXPECT_EQ(okno.chyby[0], ErrorMsgText(1004, "Disk je plný  (KOLVAR.TOP)"));
}

} // namespace
} // namespace kolvar::test
