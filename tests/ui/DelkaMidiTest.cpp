// The length of a MIDI file, by which the music player knows where a piece ends.
#include "base/DelkaMidi.h"

#include <QTest>

#include <initializer_list>
#include <string>

using namespace kolvar;

namespace {

std::string Bajty(std::initializer_list<int> b)
{
    std::string s;
    for (int v : b) s.push_back(static_cast<char>(v));
    return s;
}

std::string Hlavicka(int format, int stop, int deleni)
{
    return "MThd" + Bajty({0, 0, 0, 6, 0, format, 0, stop, deleni >> 8, deleni & 0xFF});
}

std::string Stopa(const std::string& udalosti)
{
    const auto n = udalosti.size();
    return "MTrk" + Bajty({int(n >> 24), int(n >> 16) & 0xFF, int(n >> 8) & 0xFF, int(n) & 0xFF}) +
           udalosti;
}

const std::string Konec = Bajty({0xFF, 0x2F, 0x00});

} // namespace

class DelkaMidiTest : public QObject {
    Q_OBJECT

private slots:
    void length_data();
    void length();
    void unreadableDataHasNoLength();
};

void DelkaMidiTest::length_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<double>("sekund");

    // Default tempo, 96 ticks a beat: 192 ticks are one second.
    const std::string jednaNota = Bajty({0x00, 0x90, 60, 100, 0x81, 0x40, 0x80, 60, 0, 0x00});
    QTest::newRow("one track, no tempo")
        << QByteArray::fromStdString(Hlavicka(0, 1, 96) + Stopa(jednaNota + Konec)) << 1.0;

    // The tempo doubles after one beat; the second track ends last. It holds a program change
    // (one data byte), running status, a system exclusive message and a text.
    const std::string tempa = Bajty({0x00, 0xFF, 0x51, 3, 0x07, 0xA1, 0x20, 0x60, 0xFF, 0x51, 3,
                                     0x03, 0xD0, 0x90, 0x00}) +
                              Konec;
    const std::string noty =
        Bajty({0x00, 0xC1, 19,  0x00, 0x91, 60,   100, 0x00, 0xF0, 3,    0x7E, 0x09, 0xF7,
               0x60, 64,   100, 0x00, 0xFF, 0x01, 2,   'h',  'i',  0x60, 0x81, 60,   0}) +
        Bajty({0x00}) + Konec;
    QTest::newRow("tempo change, two tracks")
        << QByteArray::fromStdString(Hlavicka(1, 2, 96) + Stopa(tempa) + Stopa(noty)) << 0.75;

    // An unknown chunk between the tracks is passed over; a tempo after the end changes nothing.
    QTest::newRow("foreign chunk, late tempo")
        << QByteArray::fromStdString(
               Hlavicka(1, 1, 96) + "XTRA" + Bajty({0, 0, 0, 2, 1, 2}) +
               Stopa(Bajty({0x83, 0x60}) + Konec) +
               Stopa(Bajty({0x83, 0x60, 0xFF, 0x51, 3, 0x01, 0x00, 0x00, 0x00}) + Konec))
        << 2.5;

    // 25 frames a second, 40 ticks a frame: 1000 ticks a second, whatever the tempo.
    const std::string tempoAKonec = Bajty({0x00, 0xFF, 0x51, 3, 0x01, 0x00, 0x00, 0x83, 0x74});
    QTest::newRow("time code") << QByteArray::fromStdString(Hlavicka(0, 1, 0xE728) +
                                                            Stopa(tempoAKonec + Konec))
                               << 0.5;

    // A track without its end marker ends with its last event.
    QTest::newRow("no end marker")
        << QByteArray::fromStdString(Hlavicka(0, 1, 96) +
                                     Stopa(Bajty({0x60, 0x90, 60, 100, 0x60, 0x80, 60, 0})))
        << 1.0;
}

void DelkaMidiTest::length()
{
    QFETCH(QByteArray, data);
    QFETCH(double, sekund);
    QCOMPARE(DelkaMidi(data.toStdString()), sekund);
}

void DelkaMidiTest::unreadableDataHasNoLength()
{
    const std::string pisen = Stopa(Bajty({0x60, 0x90, 60, 100}) + Konec);
    QVERIFY(DelkaMidi("") < 0);
    QVERIFY(DelkaMidi("RIFF" + pisen) < 0);
    QVERIFY(DelkaMidi(Hlavicka(0, 1, 96)) < 0);
    QVERIFY(DelkaMidi(Hlavicka(0, 1, 0) + pisen) < 0);
    // Cut short inside the track, inside an event, or a data byte with no status before it.
    QVERIFY(DelkaMidi(Hlavicka(0, 1, 96) + pisen.substr(0, pisen.size() - 2)) < 0);
    QVERIFY(DelkaMidi(Hlavicka(0, 1, 96) + Stopa(Bajty({0x60, 0x90, 60}))) < 0);
    QVERIFY(DelkaMidi(Hlavicka(0, 1, 96) + Stopa(Bajty({0x00, 60, 100}) + Konec)) < 0);
    const std::string dlouhaDelta = Bajty({0xFF, 0xFF, 0xFF, 0xFF, 0x7F});
    QVERIFY(DelkaMidi(Hlavicka(0, 1, 96) + Stopa(dlouhaDelta + Konec)) < 0);
}

QTEST_MAIN(DelkaMidiTest)
#include "DelkaMidiTest.moc"
