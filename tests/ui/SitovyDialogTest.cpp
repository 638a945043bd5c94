// Hra → Hra po síti…: the host's port, the join field that takes only an address it can use,
// and the note that always says something of the local network's list.
#include "ui/net/SitovyDialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QtTest>

using namespace kolvar;

class SitovyDialogTest : public QObject {
    Q_OBJECT
private slots:
    void zalozit()
    {
        SitovyDialog d(47300, nullptr);
        auto* port = d.findChild<QSpinBox*>("port");
        QVERIFY(port);
        QCOMPARE(port->value(), 47300);
        port->setValue(5000);
        QTimer::singleShot(0, &d, [&d] { d.findChild<QPushButton*>("zalozit")->click(); });
        QCOMPARE(d.exec(), int(QDialog::Accepted));
        QCOMPARE(d.Zalozit().value_or(0), 5000);
        QVERIFY(!d.Pripojit());
    }

    void pripojit_data()
    {
        QTest::addColumn<QString>("adresa");
        QTest::addColumn<QString>("host"); // empty: the button stays off
        QTest::addColumn<int>("port");
        QTest::newRow("host:port") << "127.0.0.7:5000"
                                   << "127.0.0.7" << 5000;
        QTest::newRow("host alone") << " localhost "
                                    << "localhost" << 47300;
        QTest::newRow("[IPv6]:port") << "[::1]:6000"
                                     << "::1" << 6000;
        QTest::newRow("empty") << ""
                               << "" << 0;
        QTest::newRow("port 0") << "h:0"
                                << "" << 0;
        QTest::newRow("a space inside") << "a b:5000"
                                        << "" << 0;
    }

    void pripojit()
    {
        QFETCH(QString, adresa);
        QFETCH(QString, host);
        QFETCH(int, port);
        SitovyDialog d(47300, nullptr);
        auto* pole = d.findChild<QLineEdit*>("adresa");
        auto* tlacitko = d.findChild<QPushButton*>("pripojit");
        QVERIFY(pole && tlacitko);
        pole->setText(adresa);
        QCOMPARE(tlacitko->isEnabled(), !host.isEmpty());
        if (host.isEmpty()) return;
        QTimer::singleShot(0, tlacitko, &QPushButton::click);
        QCOMPARE(d.exec(), int(QDialog::Accepted));
        QVERIFY(d.Pripojit());
        QCOMPARE(QString::fromStdString(d.Pripojit()->Host), host);
        QCOMPARE(int(d.Pripojit()->Port), port);
        QVERIFY(!d.Zalozit());
    }

    // Searching, or why the list stays empty (no Avahi daemon); the address field works either way.
    void poznamka()
    {
        SitovyDialog d(47300, nullptr);
        auto* poznamka = d.findChild<QLabel*>("poznamka");
        QVERIFY(poznamka);
        QVERIFY(!poznamka->text().isEmpty());
        QCOMPARE(poznamka->textFormat(), Qt::PlainText);
    }
};

QTEST_MAIN(SitovyDialogTest)
#include "SitovyDialogTest.moc"
