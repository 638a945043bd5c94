#include "ui/MainWindow.h"

#include "ui/AboutForm.h"
#include "ui/Deska.h"
#include "ui/MapovyDialog.h"
#include "ui/PopisForm.h"
#include "ui/TopForm.h"
#include "ui/Vzhled.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>
#include <QTimer>
#include <QUrl>

namespace kolvar {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

constexpr std::array<int, 4> SirkyPanelu{250, 100, 100, 100};
constexpr int SirkaPanelu = 250 + 100 + 100 + 100;
const std::array<const char*, 4> PocatecniTexty{"ÚROVEŇ - MAPA:", "ŽIVOTŮ:", "HADŮ:", "BODY:"};

const std::array<const char*, 8> NazvyBarev{"Černá (&mazat)", "Tmavě &modrá", "&Zelená",
                                            "&Světle modrá",  "Čer&vená",     "&Fialová",
                                            "&Hnědá",         "Še&dá"};

} // namespace

MainWindow::MainWindow(const Slozky& slozky, Nahoda& nahoda, MediaPlayer& hudba, MediaPlayer& zvuk,
                       const QString& souborNastaveni)
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                               Qt::WindowCloseButtonHint),
      hra_(*this, nahoda, hudba, zvuk), souborNastaveni_(souborNastaveni)
{
    setWindowTitle(" KOLVAR pro Windows");
    deska_ = new Deska(hra_, this);
    setCentralWidget(deska_);
    deska_->otevriPopup = [this](const QPoint& kde) {
        if (popupAuto_) popup_->exec(kde);
    };

    VytvorMenu();
    VytvorStavovyRadek();

    gameTimer_ = new QTimer(this);
    gameTimer_->setInterval(80);
    connect(deska_, &Deska::Presazena, this, [this] { RozmistiStavovyRadek(); });
    connect(gameTimer_, &QTimer::timeout, this, [this] { hra_.GameTimerTimer(); });
    demoTimer_ = new QTimer(this);
    demoTimer_->setInterval(50);
    connect(demoTimer_, &QTimer::timeout, this, [this] { hra_.DemoTimerTimer(); });

    hra_.FormCreate(slozky.Dat, slozky.Hrace, slozky.StareTabulky);
    // Another program took the focus; the game's own dialogs and boxes leave the program active.
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState s) {
        if (s != Qt::ApplicationActive) hra_.AplikaceNeaktivni();
    });
    demoTimer_->start();

    // The window cannot be resized: menu bar, the 620 x 380 board and a 19-pixel status line.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    PovolVelikosti();
    // Before the window is shown: the music starts there only if its mark is on.
    NactiNastaveni();
    deska_->setFocus();
}

MainWindow::~MainWindow()
{
    if (!zavreno_) {
        zavreno_ = true;
        hra_.FormClose();
    }
}

QAction* MainWindow::Polozku(QMenu* menu, Polozka p, const QString& text)
{
    QAction* a = menu->addAction(text);
    akce_[static_cast<int>(p)] = a;
    return a;
}

void MainWindow::VytvorMenu()
{
    QMenuBar* lista = menuBar();

    // Check items whose mark the game itself turns: undo the toolkit's own toggle first.
    auto prepinac = [this](QAction* a, void (TMainForm::*handler)()) {
        a->setCheckable(true);
        connect(a, &QAction::triggered, this, [this, a, handler](bool stav) {
            a->setChecked(!stav);
            (hra_.*handler)();
        });
    };

    QMenu* hra = lista->addMenu("&Hra");
    akce_[static_cast<int>(Polozka::menuHra)] = hra->menuAction();
    QAction* nova = Polozku(hra, Polozka::menuNova, "&Nová");
    nova->setShortcut(Qt::Key_F2);
    hra->setDefaultAction(nova);
    connect(nova, &QAction::triggered, this, [this] { hra_.menuNovaClick(); });
    QAction* zrusit = Polozku(hra, Polozka::menuZrusit, "Z&rušit");
    zrusit->setShortcut(Qt::Key_Escape);
    zrusit->setEnabled(false);
    connect(zrusit, &QAction::triggered, this, [this] { hra_.menuZrusitClick(); });
    QAction* pauza = Polozku(hra, Polozka::menuPauza, "P&auza");
    pauza->setShortcuts({Qt::Key_P, Qt::Key_Pause});
    pauza->setEnabled(false);
    prepinac(pauza, &TMainForm::menuPauzaClick);
    connect(Polozku(hra, Polozka::menuNacistPrvni, "Načíst první..."), &QAction::triggered, this,
            [this] { hra_.menuNacistPrvniClick(); });
    hra->addSeparator();
    QAction* hudba = Polozku(hra, Polozka::menuHudba, "&Hudba");
    prepinac(hudba, &TMainForm::menuHudbaClick);
    hudba->setChecked(true);
    QAction* zvuky = Polozku(hra, Polozka::menuZvuky, "&Zvuky");
    prepinac(zvuky, &TMainForm::menuZvukyClick);
    zvuky->setChecked(true);
    for (QAction* a : {hudba, zvuky})
        connect(a, &QAction::triggered, this, [this] { UlozNastaveni(); });

    // The window's own choice, not the game's: the board drawn two or three times larger.
    QMenu* velikost = hra->addMenu("&Velikost");
    auto* skupinaVelikosti = new QActionGroup(this);
    for (int zoom = 1; zoom <= 3; ++zoom) {
        QAction* a = velikost->addAction(QString("×%1").arg(zoom));
        a->setCheckable(true);
        a->setActionGroup(skupinaVelikosti);
        a->setShortcut(QKeySequence(Qt::CTRL | static_cast<Qt::Key>(Qt::Key_0 + zoom)));
        connect(a, &QAction::triggered, this, [this, zoom] {
            hra_.KonecPauzy();
            SetVelikost(zoom);
            UlozNastaveni();
        });
        velikosti_[zoom - 1] = a;
    }
    velikosti_[0]->setChecked(true);
    celaAkce_ = velikost->addAction(tr("Celá obrazovka"));
    celaAkce_->setCheckable(true);
    celaAkce_->setShortcut(Qt::Key_F11);
    connect(celaAkce_, &QAction::triggered, this, [this](bool cela) {
        hra_.KonecPauzy();
        SetCelaObrazovka(cela);
        UlozNastaveni();
    });
    // The window may have moved to another screen since it was shown.
    connect(hra, &QMenu::aboutToShow, this, [this] { PovolVelikosti(); });
    hra->addSeparator();
    connect(Polozku(hra, Polozka::menuNejlepsiHraci, "Nejle&pší hráči..."), &QAction::triggered,
            this, [this] { hra_.menuNejlepsiHraciClick(); });
    hra->addSeparator();
    QAction* konec = Polozku(hra, Polozka::menuKonec, "&Konec");
    konec->setShortcut(QKeySequence(Qt::ALT | Qt::Key_X));
    connect(konec, &QAction::triggered, this, [this] { hra_.menuKonecClick(); });

    QMenu* editor = lista->addMenu("&Editor");
    akce_[static_cast<int>(Polozka::menuEditor)] = editor->menuAction();
    QAction* editovat = Polozku(editor, Polozka::menuEditovat, "&Editovat");
    prepinac(editovat, &TMainForm::menuEditovatClick);
    editor->setDefaultAction(editovat);
    auto prikaz = [this](QMenu* menu, Polozka p, const QString& text, void (TMainForm::*h)()) {
        QAction* a = Polozku(menu, p, text);
        a->setEnabled(false);
        connect(a, &QAction::triggered, this, [this, h] { (hra_.*h)(); });
    };
    prikaz(editor, Polozka::menuUlozit, "&Uložit...", &TMainForm::menuUlozitClick);
    prikaz(editor, Polozka::menuNacist, "&Načíst...", &TMainForm::menuNacistClick);
    prikaz(editor, Polozka::menuNasledujiciMapa, "Následující m&apa...",
           &TMainForm::menuNasledujiciMapaClick);
    editor->addSeparator();
    prikaz(editor, Polozka::menuSmazat, "&Smazat", &TMainForm::menuSmazatClick);
    editor->addSeparator();

    QMenu* stetec = editor->addMenu("Š&tětec");
    akce_[static_cast<int>(Polozka::menuStetec)] = stetec->menuAction();
    stetec->menuAction()->setEnabled(false);
    auto* skupinaStetcu = new QActionGroup(this);
    const std::array<const char*, 3> stetce{"&Malý", "&Střední", "&Velký"};
    for (int tag = 0; tag < 3; ++tag) {
        QAction* a = Polozku(stetec, StetecVMenu(tag), stetce[tag]);
        a->setCheckable(true);
        a->setActionGroup(skupinaStetcu);
        connect(a, &QAction::triggered, this, [this, tag] { hra_.menuMalyClick(tag); });
    }
    Akce(Polozka::menuMaly)->setChecked(true);

    QMenu* barva = editor->addMenu("&Barva");
    akce_[static_cast<int>(Polozka::menuBarva)] = barva->menuAction();
    barva->menuAction()->setEnabled(false);
    popup_ = new QMenu(this);
    auto* skupinaBarev = new QActionGroup(this);
    auto* skupinaPopupu = new QActionGroup(this);
    for (int tag = 0; tag < 8; ++tag) {
        QAction* a = Polozku(barva, BarvaVMenu(tag), NazvyBarev[tag]);
        QAction* p = Polozku(popup_, BarvaVPopupu(tag), NazvyBarev[tag]);
        for (auto [akce, skupina] : {std::pair{a, skupinaBarev}, std::pair{p, skupinaPopupu}}) {
            akce->setCheckable(true);
            akce->setActionGroup(skupina);
            connect(akce, &QAction::triggered, this, [this, tag] { hra_.pmenuCernaClick(tag); });
        }
        if (tag == 0) {
            barva->addSeparator();
            popup_->addSeparator();
        }
    }
    Akce(Polozka::menuTmaveModra)->setChecked(true);
    Akce(Polozka::pmenuTmaveModra)->setChecked(true);

    QMenu* napoveda = lista->addMenu("Nápo&věda");
    akce_[static_cast<int>(Polozka::menuNapoveda)] = napoveda->menuAction();
    QAction* pravidla = Polozku(napoveda, Polozka::menuPravidlaHry, "P&ravidla hry...");
    pravidla->setShortcut(Qt::Key_F1);
    connect(pravidla, &QAction::triggered, this, [this] { hra_.menuPravidlaHryClick(); });
    napoveda->addSeparator();
    connect(Polozku(napoveda, Polozka::menuOHreKOLVAR, "&O hře KOLVAR..."), &QAction::triggered,
            this, [this] { hra_.menuOHreKOLVARClick(); });

    // Shortcuts work whichever widget has the focus, also while a menu is closed.
    for (QAction* a : akce_)
        if (a) addAction(a);
    for (QAction* a : velikosti_) addAction(a);
    addAction(celaAkce_);

    // A menu closed by Esc (or an Alt tap) leaves the menu bar holding the keyboard with no
    // visible sign, and the arrows would walk the menu bar instead of steering the snake.
    lista->installEventFilter(this);
}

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

void MainWindow::VytvorStavovyRadek()
{
    auto* radek = new QStatusBar(this);
    radek->setSizeGripEnabled(false);
    radek->setFixedHeight(19);
    radek->setContentsMargins(0, 0, 0, 0);
    QPalette pal = radek->palette();
    pal.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    radek->setPalette(pal);
    radek->setAutoFillBackground(true);
    // It takes no part in the game's mouse handling, yet its text stays readable.
    radek->setAttribute(Qt::WA_TransparentForMouseEvents);
    for (int n = 0; n < 4; ++n) {
        auto* panel = new QLabel(PocatecniTexty[n], radek);
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        panel->setContentsMargins(2, 0, 2, 0);
        panely_[n] = panel;
    }
    poznamka_ = new QLabel(radek);
    poznamka_->setAlignment(Qt::AlignCenter);
    RozmistiStavovyRadek();
    setStatusBar(radek);
}

void MainWindow::RozmistiStavovyRadek()
{
    // Placed by hand rather than by the status bar's layout, which would add gaps between them;
    // on a larger board the panels widen with it, and in full screen they stand under it.
    const int zoom = deska_->Zoom();
    const int x0 = deska_->Posun().x();
    int x = x0;
    for (int n = 0; n < 4; x += SirkyPanelu[n] * zoom, ++n)
        panely_[n]->setGeometry(x, 0, SirkyPanelu[n] * zoom, 19);
    poznamka_->setGeometry(x, 0, x0 + 620 * zoom - x, 19);
}

int MainWindow::Velikost() const
{
    for (int zoom = 1; zoom <= 3; ++zoom)
        if (velikosti_[zoom - 1]->isChecked()) return zoom;
    return 1;
}

void MainWindow::SetVelikost(int zoom)
{
    if (zoom < 1 || zoom > 3 || !velikosti_[zoom - 1]->isEnabled()) return;
    velikosti_[zoom - 1]->setChecked(true);
    if (cela_) {
        SetCelaObrazovka(false);
        return;
    }
    if (zoom == deska_->Zoom()) return;
    deska_->SetZoom(zoom);
    RozmistiStavovyRadek();
    layout()->activate();
    adjustSize();
    // Grown to the right and down from where it stood: pulled back inside the screen.
    if (QScreen* obrazovka = screen(); obrazovka && isVisible()) {
        const QRect plocha = obrazovka->availableGeometry();
        QRect r = frameGeometry();
        r.moveRight(std::min(r.right(), plocha.right()));
        r.moveBottom(std::min(r.bottom(), plocha.bottom()));
        r.moveLeft(std::max(r.left(), plocha.left()));
        r.moveTop(std::max(r.top(), plocha.top()));
        move(r.topLeft());
    }
}

void MainWindow::SetCelaObrazovka(bool cela)
{
    celaAkce_->setChecked(cela);
    if (cela == cela_) return;
    cela_ = cela;
    if (cela) {
        if (isVisible()) poziceOkna_ = geometry().topLeft();
        // The fixed size would keep the window manager from growing the window.
        layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
        deska_->SetCelaPlocha(true);
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        setWindowState(windowState() | Qt::WindowFullScreen);
        return;
    }
    setWindowState(windowState() & ~Qt::WindowFullScreen);
    deska_->SetCelaPlocha(false);
    deska_->SetZoom(Velikost());
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    layout()->activate();
    adjustSize();
    // Otherwise it keeps the full screen's corner, its title bar above the screen's edge. The
    // place of its inside, not of its frame: the frame has no size while the screen is full.
    if (poziceOkna_) {
        setGeometry(QRect(*poziceOkna_, size()));
    } else if (QScreen* obrazovka = screen(); obrazovka && isVisible()) {
        QRect r = frameGeometry();
        r.moveCenter(obrazovka->availableGeometry().center());
        move(r.topLeft());
    }
}

std::unique_ptr<QSettings> MainWindow::OtevriNastaveni() const
{
    if (!souborNastaveni_.isEmpty())
        return std::make_unique<QSettings>(souborNastaveni_, QSettings::IniFormat);
    // On Linux the native format is this same text file, named kolvar.conf.
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, "kolvar",
                                       "kolvar");
}

void MainWindow::NactiNastaveni()
{
    const auto nastaveni = OtevriNastaveni();
    // A missing, unreadable or damaged file leaves the defaults: music, sounds, size 1.
    if (nastaveni->status() != QSettings::NoError) return;
    auto znacka = [&](const char* klic, Polozka p) {
        const QVariant v = nastaveni->value(klic);
        // Read back from the file a text; still cached from this run, a bool.
        const QString text = v.toString();
        if (text == "true" || text == "false") Akce(p)->setChecked(text == "true");
    };
    znacka("Hudba", Polozka::menuHudba);
    znacka("Zvuky", Polozka::menuZvuky);
    bool cislo = false;
    const int zoom = nastaveni->value("Velikost").toInt(&cislo);
    if (cislo) SetVelikost(zoom);
    if (nastaveni->value("CelaObrazovka").toString() == "true") SetCelaObrazovka(true);
}

void MainWindow::UlozNastaveni() const
{
    const auto nastaveni = OtevriNastaveni();
    nastaveni->setValue("Hudba", Akce(Polozka::menuHudba)->isChecked());
    nastaveni->setValue("Zvuky", Akce(Polozka::menuZvuky)->isChecked());
    nastaveni->setValue("Velikost", Velikost());
    nastaveni->setValue("CelaObrazovka", cela_);
}

void MainWindow::PovolVelikosti()
{
    QScreen* obrazovka = screen();
    if (!obrazovka) return;
    const QSize plocha = obrazovka->availableGeometry().size();
    const QSize ramecek = frameGeometry().size() - geometry().size();
    const int lista = menuBar()->sizeHint().height();
    for (int zoom = 2; zoom <= 3; ++zoom) {
        const QSize okno = QSize(620 * zoom, lista + 380 * zoom + 19) + ramecek;
        velikosti_[zoom - 1]->setEnabled(okno.width() <= plocha.width() &&
                                         okno.height() <= plocha.height());
    }
}

QTimer* MainWindow::Timer(Casovac c) const
{
    return c == Casovac::GameTimer ? gameTimer_ : demoTimer_;
}

QDialog* MainWindow::DialogOkno(Dialog d)
{
    switch (d) {
    case Dialog::TopForm:
        if (!topForm_) topForm_ = new TopForm(hra_, this);
        return topForm_;
    case Dialog::AboutForm:
        if (!aboutForm_) aboutForm_ = new AboutForm(hra_, this);
        return aboutForm_;
    case Dialog::PopisForm:
        if (!popisForm_) popisForm_ = new PopisForm(hra_, this);
        return popisForm_;
    }
    return nullptr;
}

void MainWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    PovolVelikosti();
    if (zobrazeno_) return;
    zobrazeno_ = true;
    if (QScreen* obrazovka = screen(); obrazovka && !cela_) {
        adjustSize();
        QRect r = frameGeometry();
        r.moveCenter(obrazovka->availableGeometry().center());
        move(r.topLeft());
    }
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
    panely_[panel]->setText(Q(text));
}

void MainWindow::setStatusNote(const std::string& text) { poznamka_->setText(Q(text)); }

void MainWindow::showMessage(const std::string& text)
{
    QMessageBox box(QMessageBox::NoIcon, QGuiApplication::applicationName(), Q(text),
                    QMessageBox::Ok, this);
    SirokyNaTitulek(box);
    box.exec();
}

void MainWindow::showErrorBox(const std::string& text)
{
    QString zprava = Q(text);
    zprava.replace('\r', '\n');
    QMessageBox box(QMessageBox::Critical, "Error", zprava, QMessageBox::Ok, this);
    SirokyNaTitulek(box);
    box.exec();
}

void MainWindow::setTimer(Casovac casovac, bool zapnout)
{
    QTimer* t = Timer(casovac);
    if (!t) return;
    if (!zapnout)
        t->stop();
    else if (!t->isActive())
        t->start();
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

void MainWindow::showModal(Dialog dialog)
{
    QDialog* d = DialogOkno(dialog);
    if (!d) return;
    // A game can end behind the best players opened from the menu: the open table is read anew
    // instead of being shown a second time.
    if (d->isVisible()) {
        if (auto* top = qobject_cast<TopForm*>(d)) top->Obnov();
        return;
    }
    d->exec();
}

void MainWindow::drawTile(int v, int px, int py) { deska_->KresliDlazdici(v, px, py); }

void MainWindow::closeWindow() { close(); }

std::optional<std::string> MainWindow::openFileDialog(const std::string& titulek)
{
    MapovyDialog d(this, MapovyDialog::Rezim::Otevrit, Q(titulek));
    // Maps are looked for in both folders: the dialog starts in the player's (once there is one)
    // and offers both in its side bar.
    QList<QUrl> mista;
    for (const std::string& s : {hra_.AdresarHrace, hra_.Adresar}) {
        const QString slozka = QFile::decodeName(QByteArray::fromStdString(s));
        if (!s.empty() && QFileInfo(slozka).isDir()) mista << QUrl::fromLocalFile(slozka);
    }
    if (!mista.isEmpty()) {
        d.setDirectory(mista.first().toLocalFile());
        d.setSidebarUrls(d.sidebarUrls() + mista);
    }
    return d.Vyber();
}

std::optional<std::string> MainWindow::saveFileDialog(const std::string& pocatecniAdresar)
{
    MapovyDialog d(this, MapovyDialog::Rezim::Ulozit, "Uložit",
                   QFile::decodeName(QByteArray::fromStdString(pocatecniAdresar)));
    return d.Vyber();
}

std::optional<std::string> MainWindow::inputDialog(const std::string& titulek,
                                                   const std::string& vyzva,
                                                   const std::string& hodnota)
{
    QInputDialog d(this);
    d.setWindowTitle(Q(titulek));
    d.setLabelText(Q(vyzva));
    d.setTextValue(Q(hodnota));
    if (auto* radek = d.findChild<QLineEdit*>()) radek->setMaxLength(255);
    if (d.exec() != QDialog::Accepted) return std::nullopt;
    // A name read from a map file need not be UTF-8: left as it was, it stays byte for byte.
    if (d.textValue() == Q(hodnota)) return hodnota;
    return d.textValue().toStdString();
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
