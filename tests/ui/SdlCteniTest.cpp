// The rendered music's stream: what SDL2_mixer's decoders ask of it, read, seek and size, and
// the descriptor it owns.
#include "ui/sdl/SdlCteni.h"
#include "ui/sdl/SdlKnihovna.h"

#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <unistd.h>

using namespace kolvar;

class SdlCteniTest : public QObject {
    Q_OBJECT
private slots:
    void readsSeeksAndClosesLikeAFile();
};

void SdlCteniTest::readsSeeksAndClosesLikeAFile()
{
    std::string chyba;
    const SdlKnihovna* sdl = NactiSdl(chyba);
    QVERIFY2(sdl, chyba.c_str());
    QTemporaryDir adresar;
    const QString cesta = adresar.filePath("hudba.flac");
    {
        QFile f(cesta);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("0123456789");
    }
    const int fd = ::open(QFile::encodeName(cesta).constData(), O_RDONLY | O_CLOEXEC);
    QVERIFY(fd >= 0);
    SDL_RWops* rw = CteniZeSouboru(*sdl, fd, 10);
    QVERIFY(rw);
    QCOMPARE(rw->size(rw), Sint64(10));

    // Each step: a seek (whence, offset) giving a position, or a read of n objects of a size
    // giving how many whole objects and which bytes.
    struct Krok {
        bool cteni;
        int a, b; // seek: whence, offset; read: object size, count
        Sint64 vysledek;
        const char* data;
    };
    const Krok kroky[] = {
        {true, 1, 4, 4, "0123"},
        {false, RW_SEEK_END, 0, 10, nullptr}, // the decoder's question whether the file has ended
        {false, RW_SEEK_SET, 4, 4, nullptr},
        {true, 4, 2, 1, "4567"},               // one whole object of four; the rest is left
        {true, 4, 1, 0, ""},                   // two bytes left: no whole object
        {true, 1, 5, 2, "89"},
        {true, 1, 1, 0, ""},                   // at the end
        {false, RW_SEEK_CUR, -3, 7, nullptr},
        {true, 3, 1, 1, "789"},
        {false, RW_SEEK_SET, -1, -1, nullptr}, // before the start: refused, the position stays
        {false, RW_SEEK_CUR, 0, 10, nullptr},
        {false, RW_SEEK_END, 5, 15, nullptr},  // past the end, as a file allows
        {true, 1, 4, 0, ""},
    };
    for (const Krok& k : kroky) {
        if (k.cteni) {
            char buf[16] = {};
            QCOMPARE(Sint64(rw->read(rw, buf, k.a, k.b)), k.vysledek);
            QCOMPARE(QByteArray(buf), QByteArray(k.data));
        } else {
            QCOMPARE(rw->seek(rw, k.b, k.a), k.vysledek);
        }
    }
    QCOMPARE(rw->write(rw, "x", 1, 1), size_t(0));

    // Closing the stream closes the descriptor it was given.
    QCOMPARE(rw->close(rw), 0);
    QCOMPARE(::fcntl(fd, F_GETFD), -1);
}

QTEST_GUILESS_MAIN(SdlCteniTest)
#include "SdlCteniTest.moc"
