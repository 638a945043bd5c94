// Every text of the game's own surfaces readable (contrast 4.5 : 1) on its rendered pixels, in a
// light and in a dark desktop theme; those surfaces look alike in both, the toolkit's boxes follow
// the theme.
#include "TestovaciOkno.h"

#include "ui/dialogs/TopForm.h"

#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QMap>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>
#include <QtTest>

#include <cmath>

using namespace kolvar;

namespace {

double Jas(QRgb barva)
{
    auto slozka = [](int c) {
        const double v = c / 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * slozka(qRed(barva)) + 0.7152 * slozka(qGreen(barva)) +
           0.0722 * slozka(qBlue(barva));
}

double Kontrast(QRgb a, QRgb b)
{
    const double ja = Jas(a), jb = Jas(b);
    return (std::max(ja, jb) + 0.05) / (std::min(ja, jb) + 0.05);
}

// A dark theme as GTK's Adwaita dark hands it to the toolkit.
QPalette TmavaPaleta()
{
    QPalette p;
    const QColor text(0xE8, 0xE8, 0xE8);
    for (auto [role, barva] : {std::pair{QPalette::Window, QColor(0x32, 0x32, 0x32)},
                               {QPalette::WindowText, text},
                               {QPalette::Base, QColor(0x2D, 0x2D, 0x2D)},
                               {QPalette::AlternateBase, QColor(0x35, 0x35, 0x35)},
                               {QPalette::Text, text},
                               {QPalette::Button, QColor(0x35, 0x35, 0x35)},
                               {QPalette::ButtonText, text},
                               {QPalette::Light, QColor(0x45, 0x45, 0x45)},
                               {QPalette::Midlight, QColor(0x3C, 0x3C, 0x3C)},
                               {QPalette::Mid, QColor(0x28, 0x28, 0x28)},
                               {QPalette::Dark, QColor(0x1E, 0x1E, 0x1E)},
                               {QPalette::Shadow, QColor(0x10, 0x10, 0x10)},
                               {QPalette::ToolTipBase, QColor(0x20, 0x20, 0x20)},
                               {QPalette::ToolTipText, text}})
        p.setColor(role, barva);
    return p;
}

// The text's colour and its background as painted in one rectangle: the background is the most
// common pixel, the text its pixel that stands out most (smoothed edges only come closer).
struct Pixely {
    QRgb pozadi = 0;
    QRgb text = 0;
    double kontrast = 0;
};

Pixely Zmer(const QImage& obraz, const QRect& misto)
{
    QMap<QRgb, int> cetnost;
    const QRect r = misto.intersected(obraz.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) ++cetnost[obraz.pixel(x, y) & 0xFFFFFF];
    Pixely p;
    int nejvic = 0;
    for (auto i = cetnost.cbegin(); i != cetnost.cend(); ++i)
        if (i.value() > nejvic) {
            nejvic = i.value();
            p.pozadi = i.key();
        }
    for (auto i = cetnost.cbegin(); i != cetnost.cend(); ++i)
        if (const double k = Kontrast(i.key(), p.pozadi); k > p.kontrast) {
            p.kontrast = k;
            p.text = i.key();
        }
    return p;
}

} // namespace

class KontrastTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        PripravAplikaci();
        svetla_ = QApplication::style()->standardPalette();
    }

    void cleanup() { QApplication::setPalette(svetla_); }

    void textyHryVeSvetleATmave_data()
    {
        QTest::addColumn<bool>("tmava");
        QTest::newRow("light theme") << false;
        QTest::newRow("dark theme") << true;
    }

    // Every label and button of the status line, the table and both information dialogs.
    void textyHryVeSvetleATmave()
    {
        QFETCH(bool, tmava);
        QApplication::setPalette(tmava ? TmavaPaleta() : svetla_);
        test::TestovaciOkno t;
        MainWindow& w = t.Vytvor();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.setTimer(Casovac::DemoTimer, false);
        w.setStatusNote("PAUZA");
        w.setPanelText(1, "ŽIVOTŮ:  5");
        w.setPanelText(3, "BODŮ:  1200");

        const QList<QWidget*> plochy{w.statusBar(), w.DialogOkno(Dialog::TopForm),
                                     w.DialogOkno(Dialog::PopisForm),
                                     w.DialogOkno(Dialog::AboutForm)};
        int textu = 0;
        for (QWidget* plocha : plochy) {
            if (auto* dialog = qobject_cast<QDialog*>(plocha)) {
                dialog->show();
                QVERIFY(QTest::qWaitForWindowExposed(dialog));
            }
            const QImage obraz = plocha->grab().toImage().convertToFormat(QImage::Format_RGB32);
            QList<QWidget*> prvky;
            for (QLabel* l : plocha->findChildren<QLabel*>())
                if (!l->text().isEmpty()) prvky << l;
            // A button that cannot be pressed wears the style's greyed look on purpose: contrast
            // rules leave inactive controls out (WCAG 1.4.3), and the table's greys its replay
            // buttons for a row without a recording.
            for (QPushButton* b : plocha->findChildren<QPushButton*>())
                if (b->isEnabled()) prvky << b;
            for (QWidget* prvek : prvky) {
                const QRect misto(prvek->mapTo(plocha, QPoint(0, 0)), prvek->size());
                const Pixely p = Zmer(obraz, misto);
                const QString text = qobject_cast<QLabel*>(prvek)
                                         ? qobject_cast<QLabel*>(prvek)->text()
                                         : qobject_cast<QPushButton*>(prvek)->text();
                QVERIFY2(p.kontrast >= 4.5, qPrintable(QString("%1 \"%2\": #%3 on #%4, %5 : 1")
                                                           .arg(prvek->objectName(), text)
                                                           .arg(p.text, 6, 16, QChar('0'))
                                                           .arg(p.pozadi, 6, 16, QChar('0'))
                                                           .arg(p.kontrast, 0, 'f', 2)));
                ++textu;
            }
            // The game's own look whatever the theme: the light one's pixels exactly.
            const QString jmeno = plocha->metaObject()->className();
            if (!tmava)
                vzhled_[jmeno] = obraz;
            else if (vzhled_.contains(jmeno))
                QVERIFY2(obraz == vzhled_[jmeno], qPrintable(jmeno + " differs in a dark theme"));
            if (auto* dialog = qobject_cast<QDialog*>(plocha)) dialog->close();
        }
        QVERIFY(textu > 30);
    }

    // The toolkit's own boxes take text and background from the theme.
    void boxyTypuVeTmave()
    {
        QApplication::setPalette(TmavaPaleta());
        test::TestovaciOkno t;
        MainWindow& w = t.Vytvor();
        QMessageBox box(QMessageBox::NoIcon, "KOLVAR", "Zbývají ti 4 životy !", QMessageBox::Ok,
                        &w);
        QInputDialog vstup(&w);
        vstup.setLabelText("Zadejte své jméno:");
        for (QDialog* d : std::initializer_list<QDialog*>{&box, &vstup}) {
            d->show();
            QVERIFY(QTest::qWaitForWindowExposed(d));
            const QImage obraz = d->grab().toImage().convertToFormat(QImage::Format_RGB32);
            const Pixely p = Zmer(obraz, obraz.rect());
            QCOMPARE(QColor(p.pozadi), QColor(0x32, 0x32, 0x32));
            for (QLabel* l : d->findChildren<QLabel*>()) {
                if (l->text().isEmpty()) continue;
                const Pixely t = Zmer(obraz, QRect(l->mapTo(d, QPoint(0, 0)), l->size()));
                QCOMPARE(QColor(t.pozadi), QColor(0x32, 0x32, 0x32));
                QVERIFY2(t.kontrast >= 4.5, qPrintable(l->text()));
            }
            d->close();
        }
    }

private:
    QPalette svetla_;
    QMap<QString, QImage> vzhled_;
};

QTEST_MAIN(KontrastTest)
#include "KontrastTest.moc"
