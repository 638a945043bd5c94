// The command line as the game reads it, and the first map it names handed to the game.
#include "TestovaciOkno.h"

#include "base/TUdaje.h"
#include "ui/net/AdresaHry.h"
#include "ui/startup/Spusteni.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

#include <filesystem>
#include <string>

using namespace kolvar;

// Checks how CtiPrikaz reads the arguments and the network options, and how PrvniMapaPozdeji hands
// a map named on the command line to a window that is already open.
class PrikazTest : public QObject {
    Q_OBJECT
private slots:
    // Each row gives the arguments without the program name, because cteni puts "kolvar" in front
    // of them. The other columns say whether help or version was asked for, the first unknown
    // option, and the map that was read.
    void cteni_data()
    {
        QTest::addColumn<QStringList>("argumenty");
        QTest::addColumn<bool>("napoveda");
        QTest::addColumn<bool>("verze");
        QTest::addColumn<QString>("neznama");
        QTest::addColumn<QString>("mapa"); // empty: none
        QTest::newRow("nothing") << QStringList{} << false << false << ""
                                 << "";
        QTest::newRow("a map") << QStringList{"mapy/MOJE.MAP"} << false << false << ""
                               << "mapy/MOJE.MAP";
        QTest::newRow("the first of two") << QStringList{"A.MAP", "B.MAP"} << false << false << ""
                                          << "A.MAP";
        QTest::newRow("--help") << QStringList{"--help"} << true << false << ""
                                << "";
        QTest::newRow("-h") << QStringList{"-h"} << true << false << ""
                            << "";
        QTest::newRow("--version") << QStringList{"--version"} << false << true << ""
                                   << "";
        // -platform and -style each take the next argument as their value, so offscreen and fusion
        // are never read as maps. X.MAP, the fifth argument, becomes the map.
        QTest::newRow("the toolkit's value is no map")
            << QStringList{"-platform", "offscreen", "-style", "fusion", "X.MAP"} << false << false
            << ""
            << "X.MAP";
        // When the value is joined with =, the option takes up only its own argument, so the next
        // argument is read as the map.
        QTest::newRow("the toolkit's value after =")
            << QStringList{"-style=fusion", "X.MAP"} << false << false << ""
            << "X.MAP";
        // -reverse takes no value, so the argument right after it is still read as the map.
        QTest::newRow("the toolkit's switch")
            << QStringList{"-reverse", "X.MAP"} << false << false << ""
            << "X.MAP";
        QTest::newRow("unknown") << QStringList{"--hlasite"} << false << false << "--hlasite"
                                 << "";
        // An unknown option is recorded in neznama, but reading goes on, so a map after it is
        // still found.
        QTest::newRow("an unknown single dash")
            << QStringList{"-v", "X.MAP"} << false << false << "-v"
            << "X.MAP";
        // A leading dash makes this an option and not a map: it lands in neznama and no map is
        // set.
        QTest::newRow("a map named like an option, without --")
            << QStringList{"-dash.map"} << false << false << "-dash.map"
            << "";
        QTest::newRow("-version is no --version")
            << QStringList{"-version"} << false << false << "-version"
            << "";
        // After "--", every argument is a map, even one that starts with a dash.
        QTest::newRow("a map named like an option after --")
            << QStringList{"--", "-X.MAP"} << false << false << ""
            << "-X.MAP";
    }

    void cteni()
    {
        QFETCH(QStringList, argumenty);
        QFETCH(bool, napoveda);
        QFETCH(bool, verze);
        QFETCH(QString, neznama);
        QFETCH(QString, mapa);
        // poradiMapy counts from the program name at index 0, so the check below reads argumenty
        // at poradiMapy - 1. For example, in the -platform row poradiMapy is 5 and argumenty[4] is
        // X.MAP.
        const Prikaz p = CtiPrikaz(QStringList{"kolvar"} + argumenty);
        QCOMPARE(p.napoveda, napoveda);
        QCOMPARE(p.verze, verze);
        QCOMPARE(p.neznama, neznama);
        // A missing map becomes an empty string, so it matches the empty mapa column.
        QCOMPARE(p.mapa.value_or(QString()), mapa);
        // Where the map stands, so that its own bytes can be taken.
        if (p.mapa) QCOMPARE(argumenty.value(p.poradiMapy - 1), mapa);
    }

    // --host [PORT] and --join HOST[:PORT]: the port is optional, a map may follow --host, and a
    // value that is no port or address is refused before any window opens.
    void sitovaVolba_data()
    {
        QTest::addColumn<QStringList>("argumenty");
        QTest::addColumn<int>("hostPort"); // -1: no --host
        QTest::addColumn<QString>("host"); // the host joined, empty: no --join
        QTest::addColumn<int>("port");
        QTest::addColumn<bool>("spatna");
        QTest::addColumn<QString>("mapa");
        // --host with no value gets port 47300, the same default that the check below passes to
        // CtiAdresuHry.
        QTest::newRow("--host") << QStringList{"--host"} << 47300 << "" << 0 << false << "";
        QTest::newRow("--host PORT")
            << QStringList{"--host", "5000"} << 5000 << "" << 0 << false << "";
        // A value that is not a number is not taken as the port: A.MAP is read as the map and the
        // port stays at 47300.
        QTest::newRow("--host, then a map")
            << QStringList{"--host", "A.MAP"} << 47300 << "" << 0 << false << "A.MAP";
        // Port 0 and port 65536 fall outside 1 to 65535, so spatnaAdresa is set, while p.host
        // still holds the default port.
        QTest::newRow("--host 0") << QStringList{"--host", "0"} << 47300 << "" << 0 << true << "";
        QTest::newRow("--host 65536")
            << QStringList{"--host", "65536"} << 47300 << "" << 0 << true << "";
        QTest::newRow("--join HOST")
            << QStringList{"--join", "localhost"} << -1 << "localhost" << 47300 << false << "";
        QTest::newRow("--join HOST:PORT")
            << QStringList{"--join", "127.0.0.1:5000"} << -1 << "127.0.0.1" << 5000 << false << "";
        // The brackets separate an IPv6 address from its port. A bare "::1", as in the next row,
        // is read whole as the host and gets the default port.
        QTest::newRow("--join [IPv6]:PORT")
            << QStringList{"--join", "[::1]:5000"} << -1 << "::1" << 5000 << false << "";
        QTest::newRow("--join IPv6")
            << QStringList{"--join", "::1"} << -1 << "::1" << 47300 << false << "";
        // A trailing colon with no port, a signed port, an empty host, an unclosed bracket and a
        // --join with no value are all refused.
        QTest::newRow("--join HOST:") << QStringList{"--join", "h:"} << -1 << "" << 0 << true << "";
        QTest::newRow("--join HOST:+5")
            << QStringList{"--join", "h:+5"} << -1 << "" << 0 << true << "";
        QTest::newRow("--join :PORT")
            << QStringList{"--join", ":5000"} << -1 << "" << 0 << true << "";
        QTest::newRow("--join [::1")
            << QStringList{"--join", "[::1"} << -1 << "" << 0 << true << "";
        QTest::newRow("--join alone") << QStringList{"--join"} << -1 << "" << 0 << true << "";
    }

    void sitovaVolba()
    {
        QFETCH(QStringList, argumenty);
        QFETCH(int, hostPort);
        QFETCH(QString, host);
        QFETCH(int, port);
        QFETCH(bool, spatna);
        QFETCH(QString, mapa);
        const Prikaz p = CtiPrikaz(QStringList{"kolvar"} + argumenty);
        QCOMPARE(p.spatnaAdresa.has_value(), spatna);
        QVERIFY(p.neznama.isEmpty());
        QCOMPARE(p.mapa.value_or(QString()), mapa);
        // A missing p.host is mapped to -1, the column's value for "no --host".
        QCOMPARE(p.host ? int(*p.host) : -1, hostPort);
        // Refused rows and rows without --join end here. pripojit keeps the raw text, which is
        // parsed again with the same default of 47300.
        if (spatna || host.isEmpty()) return;
        const auto a = CtiAdresuHry(p.pripojit.value_or(QString()), 47300);
        QVERIFY(a);
        QCOMPARE(QString::fromStdString(a->Host), host);
        QCOMPARE(int(a->Port), port);
    }

    // A readable map becomes the first map; anything else gets the map's error box over the
    // window and the game's own first map stays.
    void prvniMapaZPrikazu()
    {
        test::TestovaciOkno t;
        t.PridejMapy();
        QTemporaryDir jinde;
        // MOJE.MAP is a valid map, but it sits outside the folder the test window reads its maps
        // from.
        QFile::copy(t.Cesta("UROVEN3.MAP"), jinde.filePath("MOJE.MAP"));
        // KRATKA.MAP holds six bytes of text, which the game refuses as not one of its maps.
        QFile kratka(jinde.filePath("KRATKA.MAP"));
        QVERIFY(kratka.open(QIODevice::WriteOnly));
        kratka.write("kratka");
        kratka.close();
        MainWindow& w = t.Vytvor();
        QVERIFY(QTest::qWaitForWindowExposed(&w));

        // The player named the file: a plain sentence naming it, not the numbered error box.
        const std::pair<QString, QString> spatne[] = {
            {jinde.filePath("KRATKA.MAP"),
             QString("„%1“ není mapa hry KOLVAR.").arg(jinde.filePath("KRATKA.MAP"))},
            {jinde.filePath("NENI.MAP"),
             QString("Soubor s mapou „%1“ nebyl nalezen.").arg(jinde.filePath("NENI.MAP"))},
        };
        for (const auto& [spatna, zprava] : spatne) {
            QString box;
            // The single shot fires 50 ms later, while the error box is modal: it takes the box's
            // text and accepts the box. If no box is up at that moment, box stays empty and the
            // QTRY_VERIFY below fails once it times out.
            QTimer::singleShot(50, [&] {
                if (auto* b = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                    box = b->text();
                    b->accept();
                }
            });
            PrvniMapaPozdeji(w, spatna);
            QTRY_VERIFY(!box.isEmpty());
            QCOMPARE(box, zprava);
            // After each refused file, the game's own first map is still UROVEN1.MAP.
            QCOMPARE(QString::fromStdString(w.Hra().Udaje->PrvniMapa), QString("UROVEN1.MAP"));
        }
        // A name that is not UTF-8 is the file of those bytes.
        const std::string bajty = QFile::encodeName(jinde.path()).toStdString() + "/M\xe9\xff.MAP";
        // The copy goes through std::filesystem on the raw bytes, so the name never passes through
        // a QString conversion that could change it.
        std::filesystem::copy_file(QFile::encodeName(t.Cesta("UROVEN2.MAP")).toStdString(), bajty);
        PrvniMapaPozdeji(w, bajty);
        // PrvniMapa keeps only the file name, without its folder, byte for byte.
        QTRY_COMPARE(w.Hra().Udaje->PrvniMapa, std::string("M\xe9\xff.MAP"));
        PrvniMapaPozdeji(w, jinde.filePath("MOJE.MAP"));
        QTRY_COMPARE(QString::fromStdString(w.Hra().Udaje->PrvniMapa), QString("MOJE.MAP"));
        // A new game shows in panel 0 the map that was named, even though it comes from outside
        // the game's maps.
        w.Akce(Polozka::menuNova)->trigger();
        QCOMPARE(w.Panel(0)->text(), QString("ÚROVEŇ - MAPA:  0 - MOJE.MAP"));
    }
};

QTEST_MAIN(PrikazTest)
#include "PrikazTest.moc"
