// The real players on SDL's disk audio driver: the music loop through the window, the ring
// sound, and a game without media files or without a sound device.
#include "game/TMainForm.h"
#include "ui/MainWindow.h"
#include "ui/SdlMediaPlayer.h"
#include "ui/SystemNahoda.h"

#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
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
#include <unistd.h>

using namespace kolvar;

namespace {

// The mixer's output: 16-bit stereo at 44.1 kHz.
constexpr qint64 BajtuZaSekundu = 44100 * 2 * 2;
constexpr qint64 Bajtu(double sekund) { return static_cast<qint64>(sekund * BajtuZaSekundu) & ~3; }

// A test piece of 1 s (120 beats a minute, 96 ticks a beat): 0.4 s of rest, an organ note of
// 0.3 s, and 0.3 s of rest for its release, so that it ends in silence like the game's music.
QByteArray MalaSkladba()
{
    const unsigned char stopa[] = {0x00, 0xFF, 0x51, 0x03,
                                   0x07, 0xA1, 0x20, // tempo: 500000 us a beat
                                   0x00, 0xC0, 19,   // church organ: it holds its level, then stops
                                   0x4D, 0x90, 0x45, 0x64,  // 77 ticks of rest, A4 on
                                   0x3A, 0x80, 0x45, 0x40,  // 58 ticks later off
                                   0x3A, 0xFF, 0x2F, 0x00}; // the end 58 ticks after that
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

// Collects what the program writes to stderr while it lives.
class Stderr {
public:
    Stderr() : soubor_(std::tmpfile())
    {
        std::fflush(stderr);
        puvodni_ = ::dup(2);
        ::dup2(::fileno(soubor_), 2);
    }
    ~Stderr()
    {
        Obnov();
        std::fclose(soubor_);
    }
    // The program's own lines, not those of the libraries.
    QStringList Radky()
    {
        Obnov();
        std::rewind(soubor_);
        QByteArray text;
        char kus[512];
        for (size_t n; (n = std::fread(kus, 1, sizeof kus, soubor_)) > 0;) text.append(kus, n);
        return QString::fromUtf8(text).split('\n').filter(QRegularExpression("^kolvar: "));
    }

private:
    void Obnov()
    {
        if (puvodni_ < 0) return;
        std::fflush(stderr);
        ::dup2(puvodni_, 2);
        ::close(puvodni_);
        puvodni_ = -1;
    }
    FILE* soubor_;
    int puvodni_ = -1;
};

// The window with real players in a program directory of its own; every end report of the music
// is recorded with its thread before it reaches HudbaNotify, as main() wires it.
struct Hra {
    explicit Hra(const QTemporaryDir& adresar)
        : okno(adresar.filePath("kolvar"), nahoda, hudba, zvuk, adresar.filePath("kolvar.conf"))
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
    void endOfTheMusicRestartsItThroughTheGuiThread();
    void removingTheMarkStopsAtOnceAndSettingItStartsFromTheBeginning();
    void secondRingRestartsTheSoundAndZvukyLetsItFinish();
    void missingMediaFilesLeaveTheGameSilent();
    void noSoundDeviceLeavesTheGameSilent();

private:
    void PripravSoubory();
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

void ZvukTest::PripravSoubory()
{
    QFile midi(adresar_->filePath("GMNUTRAC.MID"));
    QVERIFY(midi.open(QIODevice::WriteOnly));
    midi.write(MalaSkladba());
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

void ZvukTest::endOfTheMusicRestartsItThroughTheGuiThread()
{
    PripravSoubory();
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
    const qint64 druha = Nastup(prvni + Bajtu(0.5), zacatek + Bajtu(2.5));
    QVERIFY(druha > 0);
    QVERIFY2(druha - prvni >= Bajtu(0.95) && druha - prvni < Bajtu(1.3),
             qPrintable(QString::number(double(druha - prvni) / BajtuZaSekundu)));
}

void ZvukTest::removingTheMarkStopsAtOnceAndSettingItStartsFromTheBeginning()
{
    PripravSoubory();
    SpustDisk();
    Hra hra(*adresar_);
    const qint64 zacatek = Pozice();
    hra.okno.show();
    // Into the note.
    QVERIFY(Dockej(zacatek + Bajtu(0.55)));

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
    QVERIFY(nota >= zapnuto + Bajtu(0.35));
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

QTEST_MAIN(ZvukTest)
#include "ZvukTest.moc"
