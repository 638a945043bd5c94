// Game controllers steer and command the game as the keys do. Driven through SDL's virtual
// joysticks, never a device of the machine.
#include "Stderr.h"
#include "TestovaciOkno.h"

#include "base/TicheOkno.h"
#include "net/EnetHra.h"
#include "snakes/TKlavesnice.h"
#include "ui/controllers/Ovladace.h"
#include "ui/net/SitovaHra.h"
#include "ui/sdl/SdlKnihovna.h"

#include <QAction>
#include <QElapsedTimer>
#include <QMenu>
#include <QMessageBox>
#include <QTemporaryFile>
#include <QtTest>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

using namespace kolvar;
using namespace kolvar::test;

namespace {

// One virtual joystick attached to SDL for as long as the object lives.
class VirtualniOvladac {
public:
    VirtualniOvladac(const SdlKnihovna& sdl, const char* jmeno,
                     SDL_JoystickType typ = SDL_JOYSTICK_TYPE_GAMECONTROLLER)
        : sdl_(sdl)
    {
        SDL_VirtualJoystickDesc popis{};
        popis.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        popis.type = static_cast<Uint16>(typ);
        const bool ovladac = typ == SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        popis.naxes = ovladac ? SDL_CONTROLLER_AXIS_MAX : 2;
        popis.nbuttons = ovladac ? SDL_CONTROLLER_BUTTON_MAX : 2;
        popis.name = jmeno;
        const int index = sdl_.SDL_JoystickAttachVirtualEx(&popis);
        if (index >= 0) {
            joystick_ = sdl_.SDL_JoystickOpen(index);
            id_ = sdl_.SDL_JoystickInstanceID(joystick_);
        }
    }
    ~VirtualniOvladac() { Odpoj(); }
    bool Pripojen() const { return joystick_ != nullptr; }
    void Odpoj()
    {
        if (!joystick_) return;
        sdl_.SDL_JoystickClose(joystick_);
        joystick_ = nullptr;
        // Detached by its device index, which other attachments may have moved.
        for (int i = 0; i < sdl_.SDL_NumJoysticks(); ++i)
            if (sdl_.SDL_JoystickGetDeviceInstanceID(i) == id_) sdl_.SDL_JoystickDetachVirtual(i);
    }
    // SDL's identification of its kind, as a mapping names it.
    QByteArray Guid() const
    {
        char text[33] = {};
        for (int i = 0; i < sdl_.SDL_NumJoysticks(); ++i)
            if (sdl_.SDL_JoystickGetDeviceInstanceID(i) == id_)
                sdl_.SDL_JoystickGetGUIDString(sdl_.SDL_JoystickGetDeviceGUID(i), text,
                                               sizeof text);
        return text;
    }
    void Tlacitko(SDL_GameControllerButton b, bool stisk)
    {
        sdl_.SDL_JoystickSetVirtualButton(joystick_, b, stisk ? 1 : 0);
    }
    void Osa(SDL_GameControllerAxis osa, int hodnota)
    {
        sdl_.SDL_JoystickSetVirtualAxis(joystick_, osa, static_cast<Sint16>(hodnota));
    }

private:
    const SdlKnihovna& sdl_;
    SDL_Joystick* joystick_ = nullptr;
    SDL_JoystickID id_ = -1;
};

// The main window with its controllers watched.
struct OknoSOvladaci {
    TestovaciOkno t;
    MainWindow* okno = nullptr;
    std::unique_ptr<Ovladace> ovladace;

    bool Vytvor()
    {
        t.PridejMapy();
        okno = &t.Vytvor();
        if (!QTest::qWaitForWindowExposed(okno)) return false;
        // The attract mode draws nothing the tests look at.
        okno->setTimer(Casovac::DemoTimer, false);
        ovladace = std::make_unique<Ovladace>(*okno);
        return ovladace->Spust();
    }
    const SdlKnihovna& Sdl() const { return *ovladace->Sdl(); }
    // What the controller did reaches the game: read now, carried out from the event loop.
    void Precti()
    {
        ovladace->Prohledej();
        QCoreApplication::processEvents();
    }
    void Stiskni(VirtualniOvladac& o, SDL_GameControllerButton b)
    {
        o.Tlacitko(b, true);
        Precti();
        o.Tlacitko(b, false);
        Precti();
    }
    std::vector<int> Fronta()
    {
        std::vector<int> klavesy;
        while (int k = okno->Hra().Klavesnice->ReadKey()) klavesy.push_back(k);
        return klavesy;
    }
};

} // namespace

// A step of a case: a button set or an axis moved, then SDL's queue read.
struct Krok {
    bool osa;
    int co;
    int hodnota;
};
Q_DECLARE_METATYPE(std::vector<Krok>)
Q_DECLARE_METATYPE(std::vector<int>)

class OvladacTest : public QObject {
    Q_OBJECT
private slots:
    void dpadAndStickTurnTheSnakeOncePerPush_data();
    void dpadAndStickTurnTheSnakeOncePerPush();
    void startAPauseAndCancelAsTheKeysDo();
    void boxesTakeAAsOkAndBAsCancel();
    void controllersComeAndGoUnpluggingPauses();
    void aPressIsReadJustBeforeTheTickAndReachesItsPlayer();
    void everyWayOfSteeringSteersTheOwnSnakeOfANetworkGame();
    void joystickWithoutMappingIsIgnoredAndNamed();
    void theMappingsOfTheEnvironmentAreUsed();
    void aMappingFileIsReadOnlyWhenItIsARegularFile();
};

void OvladacTest::dpadAndStickTurnTheSnakeOncePerPush_data()
{
    QTest::addColumn<std::vector<Krok>>("kroky");
    QTest::addColumn<std::vector<int>>("klavesy");
    const int L = SDL_CONTROLLER_BUTTON_DPAD_LEFT, U = SDL_CONTROLLER_BUTTON_DPAD_UP;
    const int R = SDL_CONTROLLER_BUTTON_DPAD_RIGHT, D = SDL_CONTROLLER_BUTTON_DPAD_DOWN;
    const int X = SDL_CONTROLLER_AXIS_LEFTX, Y = SDL_CONTROLLER_AXIS_LEFTY;
    QTest::newRow("D-pad press") << std::vector<Krok>{{false, U, 1}, {false, U, 0}}
                                 << std::vector<int>{38};
    QTest::newRow("D-pad held is one press")
        << std::vector<Krok>{{false, L, 1}, {false, L, 1}, {false, L, 1}, {false, L, 0}}
        << std::vector<int>{37};
    QTest::newRow("every direction")
        << std::vector<Krok>{{false, L, 1}, {false, L, 0}, {false, U, 1}, {false, U, 0},
                             {false, R, 1}, {false, R, 0}, {false, D, 1}, {false, D, 0}}
        << std::vector<int>{37, 38, 39, 40};
    QTest::newRow("stick past the dead zone and held")
        << std::vector<Krok>{{true, X, 20000}, {true, X, 32767}, {true, X, 25000}}
        << std::vector<int>{39};
    QTest::newRow("stick wobbling between the zones turns once")
        << std::vector<Krok>{{true, Y, 20000},
                             {true, Y, 12000},
                             {true, Y, 20000},
                             {true, Y, 9000},
                             {true, Y, 17000}}
        << std::vector<int>{40};
    QTest::newRow("stick wobbling inside the dead zone turns never")
        << std::vector<Krok>{{true, X, 10000}, {true, X, 16000}, {true, X, -16000}, {true, X, 0}}
        << std::vector<int>{};
    QTest::newRow("stick let go and pushed again")
        << std::vector<Krok>{{true, Y, -20000}, {true, Y, 0}, {true, Y, -20000}}
        << std::vector<int>{38, 38};
    QTest::newRow("stick flicked from one side to the other")
        << std::vector<Krok>{{true, X, 20000}, {true, X, -20000}, {true, X, 0}}
        << std::vector<int>{39, 37};
}

void OvladacTest::dpadAndStickTurnTheSnakeOncePerPush()
{
    QFETCH(std::vector<Krok>, kroky);
    QFETCH(std::vector<int>, klavesy);
    OknoSOvladaci o;
    QVERIFY(o.Vytvor());
    VirtualniOvladac pad(o.Sdl(), "Zkušební ovladač");
    QVERIFY(pad.Pripojen());
    o.Precti();
    QCOMPARE(o.ovladace->Pocet(), 1);
    o.okno->Hra().Klavesnice->SetPovoleno(true);
    for (const Krok& k : kroky) {
        if (k.osa)
            pad.Osa(static_cast<SDL_GameControllerAxis>(k.co), k.hodnota);
        else
            pad.Tlacitko(static_cast<SDL_GameControllerButton>(k.co), k.hodnota != 0);
        o.Precti();
    }
    QCOMPARE(o.Fronta(), klavesy);
}

void OvladacTest::startAPauseAndCancelAsTheKeysDo()
{
    OknoSOvladaci o;
    QVERIFY(o.Vytvor());
    TMainForm& hra = o.okno->Hra();
    VirtualniOvladac pad(o.Sdl(), "Zkušební ovladač");
    o.Precti();

    struct Krok {
        SDL_GameControllerButton tlacitko;
        bool bezi, pauza;
    };
    const Krok kroky[] = {
        {SDL_CONTROLLER_BUTTON_START, true, false}, // no game: Start begins one (F2)
        {SDL_CONTROLLER_BUTTON_START, true, true},  // P
        {SDL_CONTROLLER_BUTTON_START, true, false}, // P again
        {SDL_CONTROLLER_BUTTON_A, true, false},     // a running game goes on
        {SDL_CONTROLLER_BUTTON_B, false, false},    // Esc
        {SDL_CONTROLLER_BUTTON_A, true, false},     // no game: A begins one
        {SDL_CONTROLLER_BUTTON_START, true, true},
        {SDL_CONTROLLER_BUTTON_BACK, false, false}, // Esc, also from the pause
    };
    int n = 0;
    for (const Krok& k : kroky) {
        o.Stiskni(pad, k.tlacitko);
        QVERIFY2(hra.HraBezi() == k.bezi, qPrintable(QString("step %1").arg(n)));
        QVERIFY2(hra.Pauza == k.pauza, qPrintable(QString("step %1").arg(n)));
        ++n;
    }
}

void OvladacTest::boxesTakeAAsOkAndBAsCancel()
{
    OknoSOvladaci o;
    QVERIFY(o.Vytvor());
    VirtualniOvladac pad(o.Sdl(), "Zkušební ovladač");
    o.Precti();
    // Pressed while the box runs its own event loop, where only the controller's timer reads it,
    // and held until the box has closed. A box the press leaves open would hang the test: a
    // watchdog closes it, and the check fails.
    auto vBoxu = [&](SDL_GameControllerButton b, auto otevri) {
        QTimer stisk, hlidac;
        bool hlidacZavrel = false;
        stisk.setSingleShot(true);
        hlidac.setSingleShot(true);
        connect(&stisk, &QTimer::timeout, [&pad, b] { pad.Tlacitko(b, true); });
        connect(&hlidac, &QTimer::timeout, [&hlidacZavrel] {
            if (QWidget* box = QApplication::activeModalWidget()) {
                hlidacZavrel = true;
                box->close();
            }
        });
        stisk.start(100);
        hlidac.start(10000);
        const auto vysledek = otevri();
        pad.Tlacitko(b, false);
        o.Precti();
        return std::pair{vysledek, !hlidacZavrel};
    };
    auto zprava = [&] {
        o.okno->showMessage("Zkouška");
        return true;
    };
    auto jmeno = [&] { return o.okno->inputDialog("Jméno", "Tvé jméno:", "Karel"); };
    QVERIFY(vBoxu(SDL_CONTROLLER_BUTTON_A, zprava).second);
    QCOMPARE(vBoxu(SDL_CONTROLLER_BUTTON_A, jmeno),
             std::pair(std::optional<std::string>("Karel"), true));
    QCOMPARE(vBoxu(SDL_CONTROLLER_BUTTON_B, jmeno), std::pair(std::optional<std::string>(), true));
    // B closes what only informs, as Esc does.
    for (Dialog d : {Dialog::PopisForm, Dialog::AboutForm, Dialog::TopForm})
        QVERIFY(vBoxu(SDL_CONTROLLER_BUTTON_B, [&] {
                    o.okno->showModal(d);
                    return true;
                }).second);
    QVERIFY(vBoxu(SDL_CONTROLLER_BUTTON_B, zprava).second);
    // The box's buttons are not the game's: nothing started or cancelled behind it.
    QVERIFY(!o.okno->Hra().HraBezi());
}

void OvladacTest::controllersComeAndGoUnpluggingPauses()
{
    OknoSOvladaci o;
    QVERIFY(o.Vytvor());
    QCOMPARE(o.ovladace->Pocet(), 0);
    QCOMPARE(o.ovladace->Casovac().interval(), Ovladace::IntervalBezOvladace);
    auto prvni = std::make_unique<VirtualniOvladac>(o.Sdl(), "První");
    VirtualniOvladac druhy(o.Sdl(), "Druhý");
    o.Precti();
    QCOMPARE(o.ovladace->Pocet(), 2);
    QCOMPARE(o.ovladace->Casovac().interval(), Ovladace::IntervalSOvladacem);

    // Both steer, each press once, in the order pressed.
    TMainForm& hra = o.okno->Hra();
    o.Stiskni(*prvni, SDL_CONTROLLER_BUTTON_START);
    QVERIFY(hra.HraBezi());
    o.okno->setTimer(Casovac::GameTimer, false); // the queue is read by no tick meanwhile
    o.Stiskni(*prvni, SDL_CONTROLLER_BUTTON_DPAD_UP);
    o.Stiskni(druhy, SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    QCOMPARE(o.Fronta(), (std::vector<int>{38, 37}));

    // The press reaches the queue through the controller's own timer; how long it takes is only
    // reported (bench/ovladac.sh measures it).
    QElapsedTimer hodiny;
    druhy.Tlacitko(SDL_CONTROLLER_BUTTON_DPAD_DOWN, true);
    hodiny.start();
    while (hra.Klavesnice->Pocet == 0 && hodiny.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    qInfo("a press reached the key queue after %.2f ms", hodiny.nsecsElapsed() / 1e6);
    QCOMPARE(o.Fronta(), std::vector<int>{40});
    druhy.Tlacitko(SDL_CONTROLLER_BUTTON_DPAD_DOWN, false);
    o.okno->setTimer(Casovac::GameTimer, true);

    // Pulled out during play: the game waits, the other one still serves.
    prvni.reset();
    o.Precti();
    QCOMPARE(o.ovladace->Pocet(), 1);
    QVERIFY(hra.HraBezi());
    QVERIFY(hra.Pauza);
    o.Stiskni(druhy, SDL_CONTROLLER_BUTTON_START);
    QVERIFY(!hra.Pauza);

    // Pulled out with no game running: nothing to pause, and the watching slows down again.
    o.Stiskni(druhy, SDL_CONTROLLER_BUTTON_B);
    QVERIFY(!hra.HraBezi());
    druhy.Odpoj();
    o.Precti();
    QCOMPARE(o.ovladace->Pocet(), 0);
    QVERIFY(!hra.Pauza);
    QCOMPARE(o.ovladace->Casovac().interval(), Ovladace::IntervalBezOvladace);

    // Plugged in while the program runs: found without a restart.
    VirtualniOvladac treti(o.Sdl(), "Třetí");
    o.Precti();
    QCOMPARE(o.ovladace->Pocet(), 1);
    o.Stiskni(treti, SDL_CONTROLLER_BUTTON_A);
    QVERIFY(hra.HraBezi());
}

void OvladacTest::aPressIsReadJustBeforeTheTickAndReachesItsPlayer()
{
    OknoSOvladaci o;
    QVERIFY(o.Vytvor());
    VirtualniOvladac prvni(o.Sdl(), "První");
    VirtualniOvladac druhy(o.Sdl(), "Druhý");
    o.Precti();
    QCOMPARE(o.ovladace->Pocet(), 2);
    TMainForm& hra = o.okno->Hra();
    auto fronta = [&hra](int hrac) {
        std::vector<int> klavesy;
        while (int k = hra.KlavesniceHrace(hrac)->ReadKey()) klavesy.push_back(k);
        return klavesy;
    };
    for (QObject* m : o.okno->HraciAkce(3)->associatedObjects())
        if (auto* menu = qobject_cast<QMenu*>(m)) emit menu->aboutToShow();
    QVERIFY(o.okno->HraciAkce(3)->isEnabled());

    for (int hracu : {1, 2, 3}) {
        o.okno->HraciAkce(hracu)->trigger();
        o.okno->Akce(Polozka::menuNova)->trigger();
        o.okno->setTimer(Casovac::GameTimer, false); // the test plays the ticks
        // Pressed after the controllers' last reading: the reading before the tick puts the
        // arrows into the queues at once, with no turn of the event loop between.
        prvni.Tlacitko(SDL_CONTROLLER_BUTTON_DPAD_UP, true);
        druhy.Tlacitko(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
        QVERIFY(o.okno->predTikem);
        o.okno->predTikem();
        // One player: both steer him as always. Two: neither is chosen, so both are player 1's.
        // Three: the first plugged in is player 3's, the other stays with player 1.
        // Pressed at once on two controllers: SDL reports them in either order.
        std::vector<int> prvniho = fronta(0);
        std::sort(prvniho.begin(), prvniho.end());
        QCOMPARE(prvniho, (hracu == 3 ? std::vector<int>{37} : std::vector<int>{37, 38}));
        QCOMPARE(fronta(2), hracu == 3 ? std::vector<int>{38} : std::vector<int>{});
        QVERIFY(fronta(1).empty());
        prvni.Tlacitko(SDL_CONTROLLER_BUTTON_DPAD_UP, false);
        druhy.Tlacitko(SDL_CONTROLLER_BUTTON_DPAD_LEFT, false);
        o.Precti();
        o.okno->Akce(Polozka::menuZrusit)->trigger();
    }
}

namespace {

std::int64_t Ted()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The keys of player hrac in a recording.
int KlavesHrace(const Nahravka& z, int hrac)
{
    const std::size_t hracu = z.Hraci.size();
    int klaves = 0;
    for (std::size_t i = 0; i + 1 < z.Zacatky.size(); ++i)
        if (i % hracu == static_cast<std::size_t>(hrac))
            for (auto j = z.Zacatky[i]; j < z.Zacatky[i + 1]; ++j)
                if (z.Udalosti[j] != Nahravka::Vyprazdneni) ++klaves;
    return klaves;
}

} // namespace

void OvladacTest::everyWayOfSteeringSteersTheOwnSnakeOfANetworkGame()
{
    // The window hosts on loopback; the other machine is a game core in this process.
    OknoSOvladaci o;
    QVERIFY(o.Vytvor());
    VirtualniOvladac pad(o.Sdl(), "Zkušební ovladač");
    QVERIFY(pad.Pripojen());
    o.Precti();
    SitovaHra sit(*o.okno, o.t.zvuk);
    QVERIFY(sit.Zaloz(0));
    TicheOkno tiche;
    TichyPrehravac ticho;
    std::string chyba;
    auto host = net::EnetHra::Pripoj(
        "127.0.0.1", sit.Port(),
        {"Host", SitovaHra::VerzeHry(), QFile::encodeName(o.t.domov.path()).toStdString()}, tiche,
        ticho, chyba);
    QVERIFY2(host, chyba.c_str());
    std::int64_t pristiTik = 0;
    // The other machine served and ticking alongside the window's event loop.
    auto obsluz = [&] {
        host->Obsluz(0, Ted());
        if (host->Hra() && Ted() >= pristiTik) {
            pristiTik = Ted() + 80;
            host->Tik(Ted());
        }
    };
    auto cekej = [&](const std::function<bool()>& podminka) {
        QElapsedTimer hodiny;
        hodiny.start();
        while (!podminka() && hodiny.elapsed() < 20000) {
            obsluz();
            QTest::qWait(5);
        }
        return podminka();
    };
    QVERIFY(cekej([&] { return host->Hraci().size() == 2; }));
    QTest::keyClick(o.okno, Qt::Key_F2);
    QVERIFY(cekej([&] { return host->Hra() != nullptr; }));

    // What the other machine's confirmed game took of player 1's keys, the window's.
    auto klaves = [&] {
        const auto z = host->Hra()->Zaznam();
        return z ? KlavesHrace(*z, 0) : 0;
    };
    struct Cesta {
        const char* co;
        std::function<void()> stiskni;
    };
    const Cesta cesty[] = {
        {"the arrows", [&] { QTest::keyClick(o.okno, Qt::Key_Left); }},
        {"W A S D", [&] { QTest::keyClick(o.okno, Qt::Key_W); }},
        {"the controller's D-pad", [&] { o.Stiskni(pad, SDL_CONTROLLER_BUTTON_DPAD_DOWN); }},
        {"the controller's stick", [&] {
             pad.Osa(SDL_CONTROLLER_AXIS_LEFTX, 32000);
             o.Precti();
             pad.Osa(SDL_CONTROLLER_AXIS_LEFTX, 0);
             o.Precti();
         }}};
    for (const Cesta& c : cesty) {
        const int predtim = klaves();
        c.stiskni();
        QVERIFY2(cekej([&] { return klaves() > predtim; }), c.co);
    }
    QCOMPARE(KlavesHrace(*host->Hra()->Zaznam(), 1), 0);

    // Start pauses everyone, as P does.
    o.Stiskni(pad, SDL_CONTROLLER_BUTTON_START);
    QVERIFY(cekej([&] { return host->Pozastavil() == 0; }));
}

void OvladacTest::joystickWithoutMappingIsIgnoredAndNamed()
{
    OknoSOvladaci o;
    QVERIFY(o.Vytvor());
    // stderr into a file while SDL reports the joystick.
    QTemporaryFile vypis;
    QVERIFY(vypis.open());
    std::fflush(stderr);
    const int puvodni = ::dup(2);
    ::dup2(vypis.handle(), 2);
    VirtualniOvladac volant(o.Sdl(), "Zkušební volant", SDL_JOYSTICK_TYPE_WHEEL);
    o.Precti();
    std::fflush(stderr);
    ::dup2(puvodni, 2);
    ::close(puvodni);
    QVERIFY(volant.Pripojen());
    QCOMPARE(o.ovladace->Pocet(), 0);
    vypis.seek(0);
    const QStringList radky = QString::fromUtf8(vypis.readAll()).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(radky.size(), 1);
    QVERIFY2(radky[0].contains("Zkušební volant"), qPrintable(radky[0]));
}

void OvladacTest::theMappingsOfTheEnvironmentAreUsed()
{
    // The wheel's identification first, from SDL started without the controllers.
    std::string chyba;
    const SdlKnihovna* sdl = NactiSdl(chyba);
    QVERIFY2(sdl, chyba.c_str());
    QCOMPARE(sdl->SDL_InitSubSystem(SDL_INIT_JOYSTICK), 0);
    QByteArray guid = VirtualniOvladac(*sdl, "Volant s mapováním", SDL_JOYSTICK_TYPE_WHEEL).Guid();
    sdl->SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
    QCOMPARE(guid.size(), 32);
    // Mappings name a kind of device without the checksum of its name, as the database does.
    guid.replace(4, 4, "0000");

    // Mapped by the player, the same wheel steers with its first axis.
    qputenv("SDL_GAMECONTROLLERCONFIG", guid + ",Volant s mapováním,a:b0,b:b1,leftx:a0,lefty:a1,");
    OknoSOvladaci o;
    const bool spusteno = o.Vytvor();
    qunsetenv("SDL_GAMECONTROLLERCONFIG");
    QVERIFY(spusteno);
    VirtualniOvladac volant(o.Sdl(), "Volant s mapováním", SDL_JOYSTICK_TYPE_WHEEL);
    o.Precti();
    QCOMPARE(o.ovladace->Pocet(), 1);
    o.okno->Hra().Klavesnice->SetPovoleno(true);
    volant.Osa(SDL_CONTROLLER_AXIS_LEFTX, -30000);
    o.Precti();
    QCOMPARE(o.Fronta(), std::vector<int>{37});
}

// SDL_GAMECONTROLLERCONFIG_FILE naming a FIFO (no writer: opening it would wait for ever) or a
// folder is skipped with one line; a regular file's mappings are used.
void OvladacTest::aMappingFileIsReadOnlyWhenItIsARegularFile()
{
    std::string chyba;
    const SdlKnihovna* sdl = NactiSdl(chyba);
    QVERIFY2(sdl, chyba.c_str());
    QCOMPARE(sdl->SDL_InitSubSystem(SDL_INIT_JOYSTICK), 0);
    QByteArray guid = VirtualniOvladac(*sdl, "Volant ze souboru", SDL_JOYSTICK_TYPE_WHEEL).Guid();
    sdl->SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
    guid.replace(4, 4, "0000");

    QTemporaryDir d;
    const QByteArray roura = QFile::encodeName(d.filePath("roura"));
    QCOMPARE(::mkfifo(roura.constData(), 0600), 0);
    QFile soubor(d.filePath("mapovani.txt"));
    QVERIFY(soubor.open(QIODevice::WriteOnly));
    soubor.write(guid + ",Volant ze souboru,a:b0,b:b1,leftx:a0,lefty:a1,platform:Linux,\n");
    soubor.close();
    const struct {
        QByteArray cesta;
        int radku;
        int ovladacu;
    } pripady[] = {
        {roura, 1, 0},
        {QFile::encodeName(d.path()), 1, 0},
        {QFile::encodeName(soubor.fileName()), 0, 1},
    };
    for (const auto& p : pripady) {
        qputenv("SDL_GAMECONTROLLERCONFIG_FILE", p.cesta);
        // A window that froze on the FIFO ends the test instead of hanging it.
        ::alarm(30);
        std::optional<OknoSOvladaci> o(std::in_place);
        bool spusteno = false;
        QStringList radky;
        {
            test::Stderr chyby;
            spusteno = o->Vytvor();
            radky = chyby.Radky();
        }
        ::alarm(0);
        qunsetenv("SDL_GAMECONTROLLERCONFIG_FILE");
        QVERIFY(spusteno);
        QCOMPARE(radky.size(), p.radku);
        VirtualniOvladac volant(o->Sdl(), "Volant ze souboru", SDL_JOYSTICK_TYPE_WHEEL);
        o->Precti();
        QCOMPARE(o->ovladace->Pocet(), p.ovladacu);
        volant.Odpoj();
        o->Precti();
    }
}

QTEST_MAIN(OvladacTest)
#include "OvladacTest.moc"
