// The real players on SDL's disk audio driver: the music loop through the window, the ring
// sound, and a game without media files or without a sound device.
#include "Stderr.h"

#include "base/VykreslenaHudba.h"
#include "game/TMainForm.h"
#include "ui/window/MainWindow.h"
#include "ui/sdl/SdlMediaPlayer.h"
#include "ui/startup/SystemNahoda.h"

#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace kolvar;
using kolvar::test::Stderr;

namespace {

// The mixer's output: 16-bit stereo at 44.1 kHz.
constexpr qint64 BajtuZaSekundu = 44100 * 2 * 2;
constexpr qint64 Bajtu(double sekund) { return static_cast<qint64>(sekund * BajtuZaSekundu) & ~3; }

// A test piece of 1 s (120 beats a minute, 96 ticks a beat): 0.4 s of rest, an organ note of
// 0.3 s, and 0.3 s of rest for its release, so that it ends in silence like the game's music.
// Given a shorter rest, the note comes earlier and the piece keeps its length.
QByteArray MalaSkladba(int pauza = 77)
{
    // Tempo 500000 us a beat; church organ (it holds its level, then stops); the rest, A4 on;
    // 58 ticks later off; the end 58 ticks after that.
    const unsigned char a = static_cast<unsigned char>(pauza);
    const unsigned char b = static_cast<unsigned char>(135 - pauza);
    const unsigned char stopa[] = {0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20, 0x00,
                                   0xC0, 19,   a,    0x90, 0x45, 0x64, 0x3A, 0x80,
                                   0x45, 0x40, b,    0xFF, 0x2F, 0x00};
    QByteArray midi("MThd\0\0\0\x06\0\0\0\x01\0\x60MTrk\0\0\0", 21);
    midi.append(static_cast<char>(sizeof stopa));
    midi.append(reinterpret_cast<const char*>(stopa), sizeof stopa);
    return midi;
}

// A 0.25 s tone, 16-bit mono PCM.
QByteArray MalyZvuk()
{
    const int vzorku = 44100 / 4;
    auto slovo = [](QByteArray& b, quint32 v, int bajtu) {
        for (int i = 0; i < bajtu; ++i) b.append(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    QByteArray wav("RIFF");
    slovo(wav, 36 + 2 * vzorku, 4);
    wav.append("WAVEfmt ");
    slovo(wav, 16, 4);
    slovo(wav, 1, 2);
    slovo(wav, 1, 2);
    slovo(wav, 44100, 4);
    slovo(wav, 44100 * 2, 4);
    slovo(wav, 2, 2);
    slovo(wav, 16, 2);
    wav.append("data");
    slovo(wav, 2 * vzorku, 4);
    for (int i = 0; i < vzorku; ++i) {
        const double ton = std::sin(i * 2 * M_PI * 880 / 44100);
        slovo(wav, static_cast<quint16>(static_cast<qint16>(12000 * ton)), 2);
    }
    return wav;
}

// The window with real players in a program directory of its own; every end report of the music
// is recorded with its thread before it reaches HudbaNotify, as main() wires it.
struct Hra {
    explicit Hra(const QTemporaryDir& adresar)
        : okno(Slozky{QFile::encodeName(adresar.path()).toStdString() + "/",
                      QFile::encodeName(adresar.filePath("hrac")).toStdString() + "/",
                      {}},
               nahoda, hudba, zvuk, adresar.filePath("kolvar.conf"))
    {
        hudba.onNotify = [this] {
            vlaknaHlaseni.push_back(QThread::currentThread());
            if (pozice) poziceHlaseni.push_back(pozice());
            okno.Hra().HudbaNotify();
        };
    }
    void Klikni(Polozka p) { okno.Akce(p)->trigger(); }

    SystemNahoda nahoda;
    SdlMediaPlayer hudba;
    SdlMediaPlayer zvuk;
    MainWindow okno;
    std::vector<QThread*> vlaknaHlaseni;
    // Where the output stood at each report, if the test reads it.
    std::function<qint64()> pozice;
    std::vector<qint64> poziceHlaseni;
};

} // namespace

class ZvukTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void endOfTheMusicRestartsItThroughTheGuiThread_data();
    void endOfTheMusicRestartsItThroughTheGuiThread();
    void removingTheMarkStopsAtOnceAndSettingItStartsFromTheBeginning_data();
    void removingTheMarkStopsAtOnceAndSettingItStartsFromTheBeginning();
    void secondRingRestartsTheSoundAndZvukyLetsItFinish();
    void theAudioStartedAfterTheWindowOpensTheFilesAndPlays();
    void missingMediaFilesLeaveTheGameSilent();
    void noSoundDeviceLeavesTheGameSilent();
    void mediaFilesThatAreNoFilesLeaveTheStartSilent_data();
    void mediaFilesThatAreNoFilesLeaveTheStartSilent();
    void musicThatEndsAtOnceIsNotRestartedOverAndOver_data();
    void musicThatEndsAtOnceIsNotRestartedOverAndOver();
    void aDamagedRenderingFallsBackToLiveSynthesis_data();
    void aDamagedRenderingFallsBackToLiveSynthesis();

private:
    void PripravSoubory(bool vykreslena = false);
    void SpustDisk();
    qint64 Pozice() const { return QFileInfo(vystup_).size(); }
    bool Dockej(qint64 pozice) const;
    int Spicka(qint64 od, qint64 po) const;
    qint64 Nastup(qint64 od, qint64 po) const;

    std::unique_ptr<QTemporaryDir> adresar_;
    QString vystup_;
};

// Without sound the switches still toggle, nothing plays, nothing is reported and no box opens.
void HrajeTise(Hra& hra)
{
    hra.okno.show();
    QVERIFY(!hra.hudba.Hraje());
    hra.Klikni(Polozka::menuHudba);
    QVERIFY(!hra.okno.isItemChecked(Polozka::menuHudba));
    hra.Klikni(Polozka::menuHudba);
    QVERIFY(hra.okno.isItemChecked(Polozka::menuHudba));
    QVERIFY(!hra.hudba.Hraje());
    hra.okno.Hra().ZvukKolecka();
    QVERIFY(!hra.zvuk.Hraje());
    hra.Klikni(Polozka::menuZvuky);
    QVERIFY(!hra.okno.isItemChecked(Polozka::menuZvuky));
    QTest::qWait(50);
    QVERIFY(hra.vlaknaHlaseni.empty());
    for (QWidget* w : QApplication::topLevelWidgets()) QVERIFY(!qobject_cast<QMessageBox*>(w));
}

void ZvukTest::init()
{
    adresar_ = std::make_unique<QTemporaryDir>();
    QVERIFY(adresar_->isValid());
    vystup_ = adresar_->filePath("vystup.raw");
}

void ZvukTest::cleanup()
{
    UkonciZvuk();
    adresar_.reset();
}

// The music can come with a rendering. To tell it from live synthesis by ear, it is the rendering
// of the piece with the earlier note, under the name of this piece's rendering.
void ZvukTest::PripravSoubory(bool vykreslena)
{
    QFile midi(adresar_->filePath("GMNUTRAC.MID"));
    QVERIFY(midi.open(QIODevice::WriteOnly));
    midi.write(MalaSkladba());
    midi.close();
    if (vykreslena) {
        QTemporaryDir jinde;
        QFile rana(jinde.filePath("RANA.MID"));
        QVERIFY(rana.open(QIODevice::WriteOnly));
        const QByteArray data = MalaSkladba(38);
        rana.write(data);
        rana.close();
        QCOMPARE(QProcess::execute(KOLVAR_HUDBAGEN, {rana.fileName(), jinde.path()}), 0);
        const std::string vykresleni =
            VykreslenaHudba(jinde.filePath("RANA.MID").toStdString(), data.toStdString());
        const std::string cil =
            VykreslenaHudba(midi.fileName().toStdString(), MalaSkladba().toStdString());
        QVERIFY(QFile::rename(QString::fromStdString(vykresleni), QString::fromStdString(cil)));
    }
    QFile wav(adresar_->filePath("CHIMES.WAV"));
    QVERIFY(wav.open(QIODevice::WriteOnly));
    wav.write(MalyZvuk());
}

void ZvukTest::SpustDisk()
{
    qputenv("SDL_AUDIODRIVER", "disk");
    qputenv("SDL_DISKAUDIOFILE", vystup_.toLocal8Bit());
    QVERIFY(SpustZvuk());
}

// The disk driver writes in real time: waits until the output reaches a position.
bool ZvukTest::Dockej(qint64 pozice) const
{
    QDeadlineTimer limit(10000);
    while (Pozice() < pozice) {
        if (limit.hasExpired()) return false;
        QTest::qWait(10);
    }
    return true;
}

// The loudest sample between two positions of the output.
int ZvukTest::Spicka(qint64 od, qint64 po) const
{
    QFile f(vystup_);
    if (!f.open(QIODevice::ReadOnly) || !f.seek(od)) return -1;
    const QByteArray data = f.read(po - od);
    int spicka = 0;
    for (qsizetype i = 0; i + 1 < data.size(); i += 2) {
        const auto v = static_cast<qint16>(static_cast<quint8>(data[i]) |
                                           (static_cast<quint8>(data[i + 1]) << 8));
        spicka = std::max(spicka, std::abs(static_cast<int>(v)));
    }
    return spicka;
}

// Where the first loud 10 ms begin, or -1.
qint64 ZvukTest::Nastup(qint64 od, qint64 po) const
{
    for (qint64 p = od; p < po; p += Bajtu(0.01))
        if (Spicka(p, p + Bajtu(0.01)) > 2000) return p;
    return -1;
}

void ZvukTest::endOfTheMusicRestartsItThroughTheGuiThread_data()
{
    QTest::addColumn<bool>("vykreslena");
    QTest::newRow("synthesised live") << false;
    QTest::newRow("streamed from its rendering") << true;
}

void ZvukTest::endOfTheMusicRestartsItThroughTheGuiThread()
{
    QFETCH(bool, vykreslena);
    PripravSoubory(vykreslena);
    SpustDisk();
    Hra hra(*adresar_);
    hra.pozice = [this] { return Pozice(); };
    const qint64 zacatek = Pozice();
    hra.okno.show();
    QVERIFY(hra.hudba.Hraje());

    QTRY_COMPARE_WITH_TIMEOUT(hra.vlaknaHlaseni.size(), size_t(1), 5000);
    QCOMPARE(hra.vlaknaHlaseni[0], qApp->thread());
    QVERIFY(hra.hudba.Hraje());
    // At the end of the piece's 1 s, not when FluidSynth reports it two seconds later.
    QVERIFY(hra.poziceHlaseni[0] - zacatek < Bajtu(1.3));

    // The next pass follows without a hole: its note comes one piece's length after the first.
    QVERIFY(Dockej(zacatek + Bajtu(2.5)));
    const qint64 prvni = Nastup(zacatek, zacatek + Bajtu(1.0));
    QVERIFY(prvni > 0);
    // The rendering's note comes at 0.2 s, the synthesised one at 0.4 s.
    QCOMPARE(prvni < zacatek + Bajtu(0.3), vykreslena);
    const qint64 druha = Nastup(prvni + Bajtu(0.5), zacatek + Bajtu(2.5));
    QVERIFY(druha > 0);
    QVERIFY2(druha - prvni >= Bajtu(0.95) && druha - prvni < Bajtu(1.3),
             qPrintable(QString::number(double(druha - prvni) / BajtuZaSekundu)));
}

void ZvukTest::removingTheMarkStopsAtOnceAndSettingItStartsFromTheBeginning_data()
{
    endOfTheMusicRestartsItThroughTheGuiThread_data();
}

void ZvukTest::removingTheMarkStopsAtOnceAndSettingItStartsFromTheBeginning()
{
    QFETCH(bool, vykreslena);
    PripravSoubory(vykreslena);
    SpustDisk();
    Hra hra(*adresar_);
    const qint64 zacatek = Pozice();
    hra.okno.show();
    // Into the note, which comes at 0.4 s (at 0.2 s in the rendering).
    const double nastup = vykreslena ? 0.2 : 0.4;
    QVERIFY(Dockej(zacatek + Bajtu(nastup + 0.15)));

    const qint64 vypnuto = Pozice();
    hra.Klikni(Polozka::menuHudba);
    QVERIFY(!hra.okno.isItemChecked(Polozka::menuHudba));
    QVERIFY(!hra.hudba.Hraje());
    // The report of the cut-off playback arrives and does not start the music again.
    QTRY_COMPARE(hra.vlaknaHlaseni.size(), size_t(1));
    QVERIFY(!hra.hudba.Hraje());
    QVERIFY(Dockej(vypnuto + Bajtu(0.5)));
    QVERIFY(Spicka(vypnuto - Bajtu(0.1), vypnuto) > 2000);
    QCOMPARE(Spicka(vypnuto + Bajtu(0.1), vypnuto + Bajtu(0.5)), 0);

    const qint64 zapnuto = Pozice();
    hra.Klikni(Polozka::menuHudba);
    QVERIFY(hra.okno.isItemChecked(Polozka::menuHudba));
    QVERIFY(hra.hudba.Hraje());
    QTest::qWait(50);
    QCOMPARE(hra.vlaknaHlaseni.size(), size_t(1));
    QVERIFY(Dockej(zapnuto + Bajtu(1.0)));
    // From the beginning: the rest, then the note. Going on from where it stopped, the cut-off
    // note would sound at once; a leftover of it would break the rest.
    const qint64 nota = Nastup(zapnuto, zapnuto + Bajtu(1.0));
    QVERIFY(nota >= zapnuto + Bajtu(nastup - 0.05));
    QVERIFY(Spicka(zapnuto + Bajtu(0.05), nota - Bajtu(0.05)) < 50);
}

void ZvukTest::secondRingRestartsTheSoundAndZvukyLetsItFinish()
{
    PripravSoubory();
    SpustDisk();
    // Not shown: no music under the ring.
    Hra hra(*adresar_);
    TMainForm& form = hra.okno.Hra();

    const qint64 zacatek = Pozice();
    form.ZvukKolecka();
    QVERIFY(hra.zvuk.Hraje());
    QVERIFY(Dockej(Pozice() + Bajtu(0.15)));
    form.ZvukKolecka();
    QTRY_VERIFY(!hra.zvuk.Hraje());
    const qint64 konec = Pozice();
    // Counted in 10 ms steps: a restarted tone sounds longer than its 0.25 s.
    int hlasitych = 0;
    for (qint64 p = zacatek; p + Bajtu(0.01) <= konec; p += Bajtu(0.01))
        hlasitych += Spicka(p, p + Bajtu(0.01)) > 2000;
    QVERIFY2(hlasitych >= 33, qPrintable(QString::number(hlasitych)));

    form.ZvukKolecka();
    hra.Klikni(Polozka::menuZvuky);
    QVERIFY(!hra.okno.isItemChecked(Polozka::menuZvuky));
    QVERIFY(hra.zvuk.Hraje());
    QTRY_VERIFY(!hra.zvuk.Hraje());
    form.ZvukKolecka();
    QVERIFY(!hra.zvuk.Hraje());
}

// As main() starts it: the window first, silent, then the audio with the files opened meanwhile.
void ZvukTest::theAudioStartedAfterTheWindowOpensTheFilesAndPlays()
{
    PripravSoubory();
    qputenv("SDL_AUDIODRIVER", "dummy");
    Stderr chyby;
    Hra hra(*adresar_);
    hra.okno.show();
    QVERIFY(!hra.hudba.Hraje());
    SpustZvukPozdeji(&hra.okno, [&hra] { hra.okno.Hra().HudbaNotify(); });
    QTRY_VERIFY(hra.hudba.Hraje());
    hra.okno.Hra().ZvukKolecka();
    QVERIFY(hra.zvuk.Hraje());
    QVERIFY(chyby.Radky().isEmpty());
}

void ZvukTest::missingMediaFilesLeaveTheGameSilent()
{
    qputenv("SDL_AUDIODRIVER", "dummy");
    QVERIFY(SpustZvuk());
    Stderr chyby;
    {
        Hra hra(*adresar_);
        HrajeTise(hra);
    }
    const QStringList radky = chyby.Radky();
    QCOMPARE(radky.size(), 2);
    QVERIFY(radky[0].contains("GMNUTRAC.MID"));
    QVERIFY(radky[1].contains("CHIMES.WAV"));
}

void ZvukTest::noSoundDeviceLeavesTheGameSilent()
{
    PripravSoubory();
    qputenv("SDL_AUDIODRIVER", "zadne-zarizeni");
    Stderr chyby;
    QVERIFY(!SpustZvuk());
    {
        Hra hra(*adresar_);
        HrajeTise(hra);
    }
    QCOMPARE(chyby.Radky().size(), 1);
}

void ZvukTest::mediaFilesThatAreNoFilesLeaveTheStartSilent_data()
{
    QTest::addColumn<QString>("druh");
    QTest::newRow("directories") << "adresar";
    QTest::newRow("FIFOs without a writer") << "roura";
}

// Started in a child process, so that a start that blocks fails here instead of hanging ctest.
void ZvukTest::mediaFilesThatAreNoFilesLeaveTheStartSilent()
{
    QFETCH(QString, druh);
    for (const char* jmeno : {"GMNUTRAC.MID", "CHIMES.WAV"}) {
        const QByteArray cesta = adresar_->filePath(jmeno).toLocal8Bit();
        QVERIFY(druh == "adresar" ? ::mkdir(cesta, 0755) == 0 : ::mkfifo(cesta, 0644) == 0);
    }
    const QByteArray chyby = adresar_->filePath("stderr.txt").toLocal8Bit();
    qputenv("SDL_AUDIODRIVER", "dummy");
    std::fflush(nullptr);
    const pid_t dite = ::fork();
    QVERIFY(dite >= 0);
    if (dite == 0) {
        const int fd = ::open(chyby, O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ::dup2(fd, 2);
        if (!SpustZvuk()) ::_exit(2);
        {
            Hra hra(*adresar_);
            hra.okno.show();
            hra.Klikni(Polozka::menuHudba);
            hra.Klikni(Polozka::menuHudba);
            hra.okno.Hra().ZvukKolecka();
            std::fflush(stderr);
            ::_exit(hra.hudba.Hraje() || hra.zvuk.Hraje() ? 3 : 0);
        }
    }
    int stav = 0;
    QDeadlineTimer limit(30000);
    while (::waitpid(dite, &stav, WNOHANG) == 0) {
        if (limit.hasExpired()) {
            ::kill(dite, SIGKILL);
            ::waitpid(dite, &stav, 0);
            QFAIL("the start hangs");
        }
        QTest::qWait(20);
    }
    QVERIFY2(WIFEXITED(stav), "the start aborts");
    QCOMPARE(WEXITSTATUS(stav), 0);
    QFile f(QString::fromLocal8Bit(chyby));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QStringList radky =
        QString::fromUtf8(f.readAll()).split('\n').filter(QRegularExpression("^kolvar: "));
    QCOMPARE(radky.size(), 2);
    QVERIFY(radky[0].contains("GMNUTRAC.MID"));
    QVERIFY(radky[1].contains("CHIMES.WAV"));
}

void ZvukTest::musicThatEndsAtOnceIsNotRestartedOverAndOver_data()
{
    QTest::addColumn<QByteArray>("midi");
    const QByteArray skladba = MalaSkladba();
    // Cut inside its note: FluidSynth gives up on it at once ("Unexpected end of file").
    QTest::newRow("truncated") << skladba.left(skladba.size() - 9);
    // A whole file whose only track ends where it begins.
    QTest::newRow("empty piece") << QByteArray("MThd\0\0\0\x06\0\0\0\x01\0\x60"
                                               "MTrk\0\0\0\x04\0\xFF\x2F\0",
                                               26);
}

// Each end report restarts the music; a piece that ends right after its start would loop
// many times a second. It ends once, the game says so once, and the Hudba item still toggles.
void ZvukTest::musicThatEndsAtOnceIsNotRestartedOverAndOver()
{
    QFETCH(QByteArray, midi);
    QFile f(adresar_->filePath("GMNUTRAC.MID"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(midi);
    f.close();
    qputenv("SDL_AUDIODRIVER", "dummy");
    QVERIFY(SpustZvuk());
    Stderr chyby;
    Hra hra(*adresar_);
    hra.okno.show();
    QTest::qWait(1500);
    QVERIFY2(hra.vlaknaHlaseni.size() <= 1, qPrintable(QString::number(hra.vlaknaHlaseni.size())));
    QVERIFY(!hra.hudba.Hraje());
    hra.Klikni(Polozka::menuHudba);
    QVERIFY(!hra.okno.isItemChecked(Polozka::menuHudba));
    hra.Klikni(Polozka::menuHudba);
    QVERIFY(hra.okno.isItemChecked(Polozka::menuHudba));
    QTest::qWait(300);
    QVERIFY(hra.vlaknaHlaseni.size() <= 1);
    // The chime is missing here: its line is another matter.
    QCOMPARE(chyby.Radky().filter("GMNUTRAC.MID").size(), 1);
}

void ZvukTest::aDamagedRenderingFallsBackToLiveSynthesis_data()
{
    QTest::addColumn<QString>("poskozeni");
    QTest::newRow("cut to 100 bytes") << "100";
    QTest::newRow("cut to 8 KiB") << "8k";
    QTest::newRow("cut in half") << "pul";
    QTest::newRow("random bytes") << "nahodne";
    QTest::newRow("its middle half zeroed") << "stred";
    QTest::newRow("its first half, then its last quarter") << "slepena";
    QTest::newRow("a FIFO in its place") << "roura";
    QTest::newRow("a folder in its place") << "slozka";
}

// A rendering that cannot be played through (cut short by a failed copy, or garbage) would play
// nothing or loop early: the piece is synthesised from the MIDI file instead, and the line on
// stderr names the rendering.
void ZvukTest::aDamagedRenderingFallsBackToLiveSynthesis()
{
    QFETCH(QString, poskozeni);
    PripravSoubory(true);
    const QString cesta = QString::fromStdString(VykreslenaHudba(
        adresar_->filePath("GMNUTRAC.MID").toStdString(), MalaSkladba().toStdString()));
    QFile f(cesta);
    QVERIFY(f.open(QIODevice::ReadWrite));
    const qint64 velikost = f.size();
    QVERIFY(velikost > 16 * 1024);
    if (poskozeni == "100") QVERIFY(f.resize(100));
    if (poskozeni == "8k") QVERIFY(f.resize(8 * 1024));
    if (poskozeni == "pul") QVERIFY(f.resize(velikost / 2));
    if (poskozeni == "nahodne") {
        QByteArray nahodne(velikost, '\0');
        quint32 x = 12345;
        for (char& c : nahodne) c = static_cast<char>((x = x * 1103515245 + 12345) >> 24);
        QVERIFY(f.seek(0));
        f.write(nahodne);
    }
    if (poskozeni == "stred") {
        QVERIFY(f.seek(velikost / 4));
        f.write(QByteArray(velikost / 2, '\0'));
    }
    if (poskozeni == "slepena") {
        QVERIFY(f.seek(0));
        const QByteArray cela = f.readAll();
        QVERIFY(f.resize(0) && f.seek(0));
        f.write(cela.left(velikost / 2) + cela.right(velikost / 4));
    }
    f.close();
    if (poskozeni == "roura" || poskozeni == "slozka") {
        QVERIFY(f.remove());
        const QByteArray bajty = QFile::encodeName(cesta);
        QCOMPARE(poskozeni == "roura" ? ::mkfifo(bajty.constData(), 0600)
                                      : ::mkdir(bajty.constData(), 0700),
                 0);
    }

    SpustDisk();
    Stderr chyby;
    Hra hra(*adresar_);
    const qint64 zacatek = Pozice();
    hra.okno.show();
    QVERIFY(hra.hudba.Hraje());
    QVERIFY(Dockej(zacatek + Bajtu(2.5)));
    // The synthesised note at 0.4 s, not the rendering's at 0.2 s, and the loop a whole second.
    const qint64 prvni = Nastup(zacatek, zacatek + Bajtu(1.0));
    QVERIFY(prvni >= zacatek + Bajtu(0.3));
    const qint64 druha = Nastup(prvni + Bajtu(0.5), zacatek + Bajtu(2.5));
    QVERIFY2(druha - prvni >= Bajtu(0.95) && druha - prvni < Bajtu(1.3),
             qPrintable(QString::number(double(druha - prvni) / BajtuZaSekundu)));
    const QStringList radky = chyby.Radky();
    QVERIFY2(radky.filter(QFileInfo(cesta).fileName()).size() == 1, qPrintable(radky.join('\n')));
}

QTEST_MAIN(ZvukTest)
#include "ZvukTest.moc"
