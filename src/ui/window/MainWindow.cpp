#include "ui/window/MainWindow.h"

#include "scores/TTopForm.h"
#include "ui/dialogs/Dialogy.h"
#include "ui/menus/Nabidky.h"
#include "ui/settings/Jazyk.h"
#include "ui/settings/Nastaveni.h"
#include "ui/window/Deska.h"
#include "ui/window/Prehravani.h"
#include "ui/window/StavovyRadek.h"
#include "ui/window/Tikac.h"
#include "ui/window/VelikostOkna.h"

#include "base/Preklad.h"
#include "base/TUdaje.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QEvent>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTimer>

namespace kolvar {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

QString Preloz(const char* text) { return QCoreApplication::translate("MainWindow", text); }

} // namespace

MainWindow::MainWindow(const Slozky& slozky, Nahoda& nahoda, MediaPlayer& hudba, MediaPlayer& zvuk,
                       const QString& souborNastaveni)
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                               Qt::WindowCloseButtonHint),
      hra_(*this, nahoda, hudba, zvuk), souborNastaveni_(souborNastaveni)
{
    // Before the first text: the language is the one thing read from the settings this early.
    jazyk_ = VolbaZTextu(OtevriNastaveni()->value("Jazyk").toString());
    NastavJazyk(KodJazyka(jazyk_));
    jazykTextu_ = Jazyk();
    setWindowTitle(Preloz(QT_TRANSLATE_NOOP("MainWindow", "KOLVAR pro Linux")));
    // The caption of the game's plain messages.
    QApplication::setApplicationName(windowTitle());
    PostavOkno();
    PostavCasovace();
    // F2 starts a game only for as many players as have a way to steer.
    hra_.HracuSRizenim = [this](int hracu) {
        while (hracu > 1 && !HracuLzeRidit(hracu)) --hracu;
        return hracu;
    };
    hra_.FormCreate(slozky.Dat, slozky.Hrace, slozky.StareTabulky);
    // After FormCreate: the recorder ties the best players' games to the table's rows.
    PostavZaznamy();
    // Another program took the focus; the game's own dialogs and boxes leave the program active.
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState s) {
        if (s != Qt::ApplicationActive) hra_.AplikaceNeaktivni();
    });
    demoTimer_->start();
    if (hra_.TopForm) {
        // The name box first offers the account's own name; a name entered is kept for next time.
        hra_.TopForm->Jmeno = JmenoUctu().toStdString();
        hra_.TopForm->JmenoZadano = [this](const std::string&) {
            // Player 1's name; the names of players 2-4 are kept whenever they have one.
            if (hra_.TopForm->HracJmena() == 0) jmenoZadano_ = true;
            UlozNastaveni();
        };
    }

    // The window cannot be resized: menu bar, the 620 x 380 board and a 19-pixel status line.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    nabidky_->Povolit();
    // Before the window is shown: the music starts there only if its mark is on.
    NactiNastaveni();
    deska_->setFocus();
}

MainWindow::~MainWindow()
{
    // The replay's game and the recorder go before the window's game closes.
    delete prehravani_;
    prehravani_ = nullptr;
    if (!zavreno_) {
        zavreno_ = true;
        hra_.FormClose();
    }
}

void MainWindow::PostavOkno()
{
    deska_ = new Deska(hra_, this);
    setCentralWidget(deska_);
    deska_->klavesaHrace = [this](int klavesa) { return KlavesaHrace(klavesa); };
    deska_->otevriPopup = [this](const QPoint& kde) {
        if (popupAuto_) PopupMenu()->exec(kde);
    };
    dialogy_ = std::make_unique<Dialogy>(hra_, this);

    nabidky_ = new Nabidky(TabulkaNabidek(hra_, *this, jazyk_), this, menuBar(),
                           [this] { UlozNastaveni(); });
    // A menu closed by Esc (or an Alt tap) leaves the menu bar holding the keyboard with no
    // visible sign, and the arrows would walk the menu bar instead of steering the snake.
    menuBar()->installEventFilter(this);
    radek_ = new StavovyRadek(this);
    setStatusBar(radek_);
    velikost_ = std::make_unique<VelikostOkna>(*this, *deska_, *radek_, *nabidky_);
    connect(deska_, &Deska::Presazena, this,
            [this] { radek_->Rozmisti(deska_->Zoom(), deska_->Posun().x()); });
}

void MainWindow::PostavCasovace()
{
    // Each tick due at start + n · interval: the toolkit's timers are counted in whole
    // milliseconds from the last firing and wander by several.
    gameTimer_ = new Tikac(80, this);
    connect(gameTimer_, &Tikac::timeout, this, [this] {
        if (predTikem) predTikem();
        deska_->ZacatekTiku();
        hra_.GameTimerTimer();
        deska_->KonecTiku();
    });
    demoTimer_ = new Tikac(50, this);
    connect(demoTimer_, &Tikac::timeout, this, [this] {
        if (predTikem) predTikem();
        deska_->ZacatekTiku();
        hra_.DemoTimerTimer();
        deska_->KonecTiku();
    });
}

void MainWindow::PostavZaznamy()
{
    prehravani_ = new Prehravani(*this, hra_);
    connect(prehravani_, &Prehravani::Zmena, this, [this] {
        const QList<QAction*> rychlosti = nabidky_->MenuOkna(Nabidka::Rychlost)->actions();
        for (int i = 0; i < rychlosti.size(); ++i)
            rychlosti[i]->setChecked((1 << i) == prehravani_->Rychlost());
        nabidky_->Povolit();
    });
    dialogy_->PrehratZaznam = [this](const std::string& cesta) {
        // After the dialog has closed: the replay is not run from inside its event loop.
        QTimer::singleShot(0, this, [this, cesta] { prehravani_->PrehrajSoubor(cesta); });
    };
}

void MainWindow::setPlayerText(int hrac, const std::string& text)
{
    radek_->SetTextHrace(hrac, Q(text));
}

Dialogy& MainWindow::OknaDialogu()
{
    // A box of a tick runs its own event loop: the tick's tiles so far are shown behind it.
    deska_->Ohlas();
    return *dialogy_;
}

QAction* MainWindow::Akce(Polozka p) const { return nabidky_->Akce(p); }

QMenu* MainWindow::PopupMenu() const { return nabidky_->Popup(); }

QLabel* MainWindow::Panel(int n) const { return radek_->Panel(n); }

QLabel* MainWindow::Poznamka() const { return radek_->Poznamka(); }

bool MainWindow::eventFilter(QObject* objekt, QEvent* event)
{
    if (objekt == menuBar() && event->type() == QEvent::FocusIn) {
        // The menu bar takes the focus just after its menu has closed: look once it has settled.
        QTimer::singleShot(0, this, [this] {
            if (menuBar()->hasFocus() && !QApplication::activePopupWidget())
                deska_->setFocus(Qt::OtherFocusReason);
        });
    }
    return QMainWindow::eventFilter(objekt, event);
}

int MainWindow::Velikost() const { return velikost_->Velikost(); }

void MainWindow::SetVelikost(int zoom) { velikost_->SetVelikost(zoom); }

bool MainWindow::VelikostSeVejde(int zoom) const { return velikost_->SeVejde(zoom); }

QAction* MainWindow::VelikostAkce(int zoom) const { return velikost_->VelikostAkce(zoom); }

void MainWindow::SetCelaObrazovka(bool cela) { velikost_->SetCelaObrazovka(cela); }

bool MainWindow::CelaObrazovka() const { return velikost_->CelaObrazovka(); }

QAction* MainWindow::CelaObrazovkaAkce() const { return velikost_->CelaObrazovkaAkce(); }

QAction* MainWindow::JazykAkce(VolbaJazyka volba) const
{
    return nabidky_->Akce("Jazyk", TextVolby(volba));
}

void MainWindow::PrehratZaznam() { prehravani_->PrehratZDialogu(); }

void MainWindow::UlozitZaznam() { prehravani_->UlozitZDialogu(); }

bool MainWindow::MaZaznam() const { return prehravani_ && prehravani_->MaZaznam(); }

bool MainWindow::Prehrava() const { return prehravani_ && prehravani_->Prehrava(); }

void MainWindow::SetRychlostPrehravani(int nasobek) { prehravani_->SetRychlost(nasobek); }

Tikac* MainWindow::Timer(Casovac c) const
{
    return c == Casovac::GameTimer ? gameTimer_ : demoTimer_;
}

QDialog* MainWindow::DialogOkno(Dialog d) { return dialogy_->Okno(d); }

void MainWindow::moveEvent(QMoveEvent* event)
{
    QMainWindow::moveEvent(event);
    // The window manager's frame is known once it has placed the window, perhaps on another
    // screen: the sizes that fit, for their shortcuts too, with it.
    if (isVisible()) nabidky_->Povolit();
    velikost_->Presunuto();
}

void MainWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    if (velikost_) velikost_->Presunuto();
}

void MainWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    nabidky_->Povolit();
    if (zobrazeno_) return;
    zobrazeno_ = true;
    velikost_->PrvniZobrazeni();
    hra_.FormShow();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (!zavreno_) {
        zavreno_ = true;
        hra_.FormClose();
    }
    event->accept();
}

void MainWindow::PredejMysDesce(QMouseEvent* event)
{
    // The whole client area takes part in painting: below the board no cell is hit, yet a press
    // there holds the button and a drag up onto the board paints.
    QMouseEvent naDesce(event->type(), deska_->mapFrom(this, event->position()),
                        event->scenePosition(), event->globalPosition(), event->button(),
                        event->buttons(), event->modifiers(), event->pointingDevice());
    QCoreApplication::sendEvent(deska_, &naDesce);
    event->accept();
}

void MainWindow::mousePressEvent(QMouseEvent* event) { PredejMysDesce(event); }

void MainWindow::mouseMoveEvent(QMouseEvent* event) { PredejMysDesce(event); }

void MainWindow::mouseReleaseEvent(QMouseEvent* event) { PredejMysDesce(event); }

void MainWindow::setPanelText(int panel, const std::string& text)
{
    radek_->SetPanelText(panel, Q(text));
}

void MainWindow::SetJazyk(VolbaJazyka volba)
{
    jazyk_ = volba;
    JazykAkce(volba)->setChecked(true);
    // Every window of the program hears of it and translates its texts (changeEvent).
    NastavJazyk(KodJazyka(volba));
}

void MainWindow::changeEvent(QEvent* event)
{
    // Installing the translators at start-up reports a change to texts already in that language.
    if (event->type() == QEvent::LanguageChange && jazykTextu_ != Jazyk()) Prelozit();
    QMainWindow::changeEvent(event);
}

void MainWindow::Prelozit()
{
    setWindowTitle(Preloz(QT_TRANSLATE_NOOP("MainWindow", "KOLVAR pro Linux")));
    // The caption of the game's plain messages.
    QApplication::setApplicationName(windowTitle());
    nabidky_->Prelozit();
    radek_->Prelozit([this](int n) {
        // During a replay the panels are the replayed game's.
        if (prehravani_ && prehravani_->PisPanel(n)) return;
        if (hra_.Udaje) hra_.Udaje->PisPanel(n);
    });
    if (hra_.Pauza) setStatusNote(Tr("TMainForm", "PAUZA"));
    if (prehravani_ && prehravani_->Prehrava()) prehravani_->PisPoznamku();
    jazykTextu_ = Jazyk();
}

void MainWindow::setStatusNote(const std::string& text) { radek_->SetPoznamka(Q(text)); }

void MainWindow::showMessage(const std::string& text) { OknaDialogu().Zprava(text); }

void MainWindow::showStandings(const std::string& nadpis, const std::vector<RadekPoradi>& radky)
{
    OknaDialogu().Poradi(nadpis, radky);
}

void MainWindow::showErrorBox(const std::string& text) { OknaDialogu().Chyba(text); }

void MainWindow::setTimer(Casovac casovac, bool zapnout)
{
    Tikac* t = Timer(casovac);
    if (!t) return;
    if (!zapnout)
        t->stop();
    else if (!t->isActive())
        t->start();
    if (casovaceZmeneny) casovaceZmeneny();
}

bool MainWindow::TikyBezi() const
{
    return (gameTimer_->isActive() || demoTimer_->isActive()) &&
           !QApplication::activePopupWidget() && !QApplication::activeModalWidget();
}

void MainWindow::setItemEnabled(Polozka polozka, bool povolit)
{
    if (QAction* a = Akce(polozka)) a->setEnabled(povolit);
}

void MainWindow::setItemChecked(Polozka polozka, bool zaskrtnout)
{
    if (QAction* a = Akce(polozka)) a->setChecked(zaskrtnout);
}

bool MainWindow::isItemChecked(Polozka polozka) const
{
    const QAction* a = Akce(polozka);
    return a && a->isChecked();
}

void MainWindow::setPopupAuto(bool zapnout) { popupAuto_ = zapnout; }

void MainWindow::showModal(Dialog dialog) { OknaDialogu().Ukaz(dialog); }

void MainWindow::drawTile(int v, int px, int py) { deska_->KresliDlazdici(v, px, py); }

void MainWindow::closeWindow() { close(); }

std::optional<std::string> MainWindow::openFileDialog(const std::string& titulek)
{
    return OknaDialogu().OtevritSoubor(titulek);
}

std::optional<std::string> MainWindow::saveFileDialog(const std::string& pocatecniAdresar)
{
    return OknaDialogu().UlozitSoubor(pocatecniAdresar);
}

std::optional<std::string> MainWindow::inputDialog(const std::string& titulek,
                                                   const std::string& vyzva,
                                                   const std::string& hodnota)
{
    return OknaDialogu().Vstup(titulek, vyzva, hodnota);
}

std::optional<std::string> MainWindow::nameDialog(const std::string& titulek,
                                                  const std::string& vyzva,
                                                  const std::string& hodnota)
{
    return OknaDialogu().Jmeno(titulek, vyzva, hodnota);
}

double MainWindow::now() const
{
    const QDateTime ted = QDateTime::currentDateTime();
    const QDate pocatek(1899, 12, 30);
    const qint64 dny = pocatek.daysTo(ted.date());
    const double cas = ted.time().msecsSinceStartOfDay() / 86'400'000.0;
    return static_cast<double>(dny) + cas;
}

} // namespace kolvar
