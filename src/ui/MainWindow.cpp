#include "ui/MainWindow.h"

#include "scores/TTopForm.h"
#include "ui/AboutForm.h"
#include "ui/Deska.h"
#include "ui/Jazyk.h"
#include "ui/MapovyDialog.h"
#include "ui/NaObrazovce.h"
#include "ui/NahledJmena.h"
#include "ui/Nastaveni.h"
#include "ui/NazvyMist.h"
#include "ui/PanelStavu.h"
#include "ui/PopisForm.h"
#include "ui/Tikac.h"
#include "ui/TopForm.h"
#include "ui/Vzhled.h"

#include "base/Preklad.h"
#include "base/TUdaje.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QDialog>
#include <QDialogButtonBox>
#include <QEvent>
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
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QUrl>

#include <pwd.h>
#include <unistd.h>

namespace kolvar {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

constexpr std::array<int, 4> SirkyPanelu{250, 100, 100, 100};
constexpr int SirkaPanelu = 250 + 100 + 100 + 100;
const std::array<const char*, 4> PocatecniTexty{
    QT_TRANSLATE_NOOP("MainWindow", "ÚROVEŇ - MAPA:"), QT_TRANSLATE_NOOP("MainWindow", "ŽIVOTŮ:"),
    QT_TRANSLATE_NOOP("MainWindow", "HADŮ:"), QT_TRANSLATE_NOOP("MainWindow", "BODY:")};

const std::array<const char*, 8> NazvyBarev{QT_TRANSLATE_NOOP("MainWindow", "Černá (&mazat)"),
                                            QT_TRANSLATE_NOOP("MainWindow", "&Tmavě modrá"),
                                            QT_TRANSLATE_NOOP("MainWindow", "&Zelená"),
                                            QT_TRANSLATE_NOOP("MainWindow", "&Světle modrá"),
                                            QT_TRANSLATE_NOOP("MainWindow", "Čer&vená"),
                                            QT_TRANSLATE_NOOP("MainWindow", "&Fialová"),
                                            QT_TRANSLATE_NOOP("MainWindow", "&Hnědá"),
                                            QT_TRANSLATE_NOOP("MainWindow", "Še&dá")};

QString Preloz(const char* text) { return QCoreApplication::translate("MainWindow", text); }

// Menus and items keep their Czech text, to be translated anew whenever the language changes.
constexpr const char* Zdroj = "kolvarZdroj";

void Oznac(QAction* a, const char* text)
{
    a->setProperty(Zdroj, QByteArray(text));
    a->setText(Preloz(text));
}

QMenu* Podmenu(QWidget* rodic, const char* text)
{
    auto* menu = new QMenu(rodic);
    Oznac(menu->menuAction(), text);
    return menu;
}

// An input box of the game: its texts, and no more than a map name's 255 characters.
void PripravVstup(QInputDialog& d, const std::string& titulek, const std::string& vyzva,
                  const std::string& hodnota)
{
    d.setWindowTitle(Q(titulek));
    d.setLabelText(Q(vyzva));
    d.setTextValue(Q(hodnota));
    // Window managers cut a title wider than the box: "Vlastnosti mapy" would lose its end.
    d.setMinimumWidth(SirkaTitulku(d.windowTitle()));
    if (auto* radek = d.findChild<QLineEdit*>()) radek->setMaxLength(255);
}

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
    deska_ = new Deska(hra_, this);
    setCentralWidget(deska_);
    deska_->otevriPopup = [this](const QPoint& kde) {
        if (popupAuto_) popup_->exec(kde);
    };

    VytvorMenu();
    VytvorStavovyRadek();

    // Each tick due at start + n · interval: the toolkit's timers are counted in whole
    // milliseconds from the last firing and wander by several.
    gameTimer_ = new Tikac(80, this);
    connect(deska_, &Deska::Presazena, this, [this] { RozmistiStavovyRadek(); });
    connect(gameTimer_, &Tikac::timeout, this, [this] { hra_.GameTimerTimer(); });
    demoTimer_ = new Tikac(50, this);
    connect(demoTimer_, &Tikac::timeout, this, [this] { hra_.DemoTimerTimer(); });

    hra_.FormCreate(slozky.Dat, slozky.Hrace, slozky.StareTabulky);
    // Another program took the focus; the game's own dialogs and boxes leave the program active.
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState s) {
        if (s != Qt::ApplicationActive) hra_.AplikaceNeaktivni();
    });
    demoTimer_->start();
    if (hra_.TopForm) {
        // The name box first offers the account's own name; a name entered is kept for next time.
        hra_.TopForm->Jmeno = JmenoUctu().toStdString();
        hra_.TopForm->JmenoZadano = [this](const std::string&) {
            jmenoZadano_ = true;
            UlozNastaveni();
        };
    }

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

QAction* MainWindow::Polozku(QMenu* menu, Polozka p, const char* text)
{
    QAction* a = menu->addAction(QString());
    Oznac(a, text);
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

    QMenu* hra = Podmenu(this, QT_TRANSLATE_NOOP("MainWindow", "&Hra"));
    lista->addMenu(hra);
    akce_[static_cast<int>(Polozka::menuHra)] = hra->menuAction();
    QAction* nova = Polozku(hra, Polozka::menuNova, QT_TRANSLATE_NOOP("MainWindow", "&Nová"));
    nova->setShortcut(Qt::Key_F2);
    hra->setDefaultAction(nova);
    connect(nova, &QAction::triggered, this, [this] { hra_.menuNovaClick(); });
    QAction* zrusit = Polozku(hra, Polozka::menuZrusit, QT_TRANSLATE_NOOP("MainWindow", "Z&rušit"));
    zrusit->setShortcut(Qt::Key_Escape);
    zrusit->setEnabled(false);
    connect(zrusit, &QAction::triggered, this, [this] { hra_.menuZrusitClick(); });
    QAction* pauza = Polozku(hra, Polozka::menuPauza, QT_TRANSLATE_NOOP("MainWindow", "P&auza"));
    pauza->setShortcuts({Qt::Key_P, Qt::Key_Pause});
    pauza->setEnabled(false);
    prepinac(pauza, &TMainForm::menuPauzaClick);
    connect(
        Polozku(hra, Polozka::menuNacistPrvni, QT_TRANSLATE_NOOP("MainWindow", "Načíst první...")),
        &QAction::triggered, this, [this] { hra_.menuNacistPrvniClick(); });
    hra->addSeparator();
    QAction* hudba = Polozku(hra, Polozka::menuHudba, QT_TRANSLATE_NOOP("MainWindow", "&Hudba"));
    prepinac(hudba, &TMainForm::menuHudbaClick);
    hudba->setChecked(true);
    QAction* zvuky = Polozku(hra, Polozka::menuZvuky, QT_TRANSLATE_NOOP("MainWindow", "&Zvuky"));
    prepinac(zvuky, &TMainForm::menuZvukyClick);
    zvuky->setChecked(true);
    for (QAction* a : {hudba, zvuky})
        connect(a, &QAction::triggered, this, [this] { UlozNastaveni(); });

    // The window's own choice, not the game's: the board drawn two or three times larger.
    QMenu* velikost = Podmenu(this, QT_TRANSLATE_NOOP("MainWindow", "&Velikost"));
    hra->addMenu(velikost);
    auto* skupinaVelikosti = new QActionGroup(this);
    for (int zoom = 1; zoom <= 3; ++zoom) {
        QAction* a = velikost->addAction(QString("×&%1").arg(zoom));
        a->setCheckable(true);
        a->setActionGroup(skupinaVelikosti);
        a->setShortcut(QKeySequence(Qt::CTRL | static_cast<Qt::Key>(Qt::Key_0 + zoom)));
        // A paused game stays paused: the new size is no reason to run on.
        connect(a, &QAction::triggered, this, [this, zoom] {
            SetVelikost(zoom);
            UlozNastaveni();
        });
        velikosti_[zoom - 1] = a;
    }
    velikosti_[0]->setChecked(true);
    celaAkce_ = velikost->addAction(QString());
    Oznac(celaAkce_, QT_TRANSLATE_NOOP("MainWindow", "&Celá obrazovka"));
    celaAkce_->setCheckable(true);
    celaAkce_->setShortcut(Qt::Key_F11);
    // Like the sizes, it leaves a paused game paused and a running one running.
    connect(celaAkce_, &QAction::triggered, this, [this](bool cela) {
        SetCelaObrazovka(cela);
        UlozNastaveni();
    });
    // Each language named in itself, so that a player finds his own whatever the game speaks.
    QMenu* jazyk = Podmenu(this, QT_TRANSLATE_NOOP("MainWindow", "&Jazyk"));
    hra->addMenu(jazyk);
    auto* skupinaJazyku = new QActionGroup(this);
    const std::array<std::pair<VolbaJazyka, const char*>, 5> jazyky{{
        {VolbaJazyka::PodleSystemu, QT_TRANSLATE_NOOP("MainWindow", "&Podle systému")},
        {VolbaJazyka::Cestina, "&Čeština"},
        {VolbaJazyka::Slovenstina, "Sl&ovenčina"},
        {VolbaJazyka::Anglictina, "&English"},
        {VolbaJazyka::Nemcina, "&Deutsch"},
    }};
    for (const auto& [volba, text] : jazyky) {
        QAction* a = jazyk->addAction(QString::fromUtf8(text));
        if (volba == VolbaJazyka::PodleSystemu) Oznac(a, text);
        a->setCheckable(true);
        a->setActionGroup(skupinaJazyku);
        a->setChecked(volba == jazyk_);
        // A paused game stays paused, a running one runs on: the player only changed the words.
        connect(a, &QAction::triggered, this, [this, volba = volba] {
            SetJazyk(volba);
            UlozNastaveni();
        });
        jazyky_[static_cast<int>(volba)] = a;
    }
    // The window may have moved to another screen since it was shown.
    connect(hra, &QMenu::aboutToShow, this, [this] { PovolVelikosti(); });
    hra->addSeparator();
    connect(Polozku(hra, Polozka::menuNejlepsiHraci,
                    QT_TRANSLATE_NOOP("MainWindow", "Nejle&pší hráči...")),
            &QAction::triggered, this, [this] { hra_.menuNejlepsiHraciClick(); });
    hra->addSeparator();
    QAction* konec = Polozku(hra, Polozka::menuKonec, QT_TRANSLATE_NOOP("MainWindow", "&Konec"));
    konec->setShortcut(QKeySequence(Qt::ALT | Qt::Key_X));
    connect(konec, &QAction::triggered, this, [this] { hra_.menuKonecClick(); });

    QMenu* editor = Podmenu(this, QT_TRANSLATE_NOOP("MainWindow", "&Editor"));
    lista->addMenu(editor);
    akce_[static_cast<int>(Polozka::menuEditor)] = editor->menuAction();
    QAction* editovat =
        Polozku(editor, Polozka::menuEditovat, QT_TRANSLATE_NOOP("MainWindow", "&Editovat"));
    prepinac(editovat, &TMainForm::menuEditovatClick);
    editor->setDefaultAction(editovat);
    auto prikaz = [this](QMenu* menu, Polozka p, const char* text, void (TMainForm::*h)()) {
        QAction* a = Polozku(menu, p, text);
        a->setEnabled(false);
        connect(a, &QAction::triggered, this, [this, h] { (hra_.*h)(); });
    };
    prikaz(editor, Polozka::menuUlozit, QT_TRANSLATE_NOOP("MainWindow", "&Uložit..."),
           &TMainForm::menuUlozitClick);
    prikaz(editor, Polozka::menuNacist, QT_TRANSLATE_NOOP("MainWindow", "&Načíst..."),
           &TMainForm::menuNacistClick);
    prikaz(editor, Polozka::menuNasledujiciMapa,
           QT_TRANSLATE_NOOP("MainWindow", "Následující m&apa..."),
           &TMainForm::menuNasledujiciMapaClick);
    editor->addSeparator();
    prikaz(editor, Polozka::menuSmazat, QT_TRANSLATE_NOOP("MainWindow", "&Smazat"),
           &TMainForm::menuSmazatClick);
    editor->addSeparator();

    QMenu* stetec = Podmenu(this, QT_TRANSLATE_NOOP("MainWindow", "Š&tětec"));
    editor->addMenu(stetec);
    akce_[static_cast<int>(Polozka::menuStetec)] = stetec->menuAction();
    stetec->menuAction()->setEnabled(false);
    auto* skupinaStetcu = new QActionGroup(this);
    const std::array<const char*, 3> stetce{QT_TRANSLATE_NOOP("MainWindow", "&Malý"),
                                            QT_TRANSLATE_NOOP("MainWindow", "&Střední"),
                                            QT_TRANSLATE_NOOP("MainWindow", "&Velký")};
    for (int tag = 0; tag < 3; ++tag) {
        QAction* a = Polozku(stetec, StetecVMenu(tag), stetce[tag]);
        a->setCheckable(true);
        a->setActionGroup(skupinaStetcu);
        connect(a, &QAction::triggered, this, [this, tag] { hra_.menuMalyClick(tag); });
    }
    Akce(Polozka::menuMaly)->setChecked(true);

    QMenu* barva = Podmenu(this, QT_TRANSLATE_NOOP("MainWindow", "&Barva"));
    editor->addMenu(barva);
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

    QMenu* napoveda = Podmenu(this, QT_TRANSLATE_NOOP("MainWindow", "Nápo&věda"));
    lista->addMenu(napoveda);
    akce_[static_cast<int>(Polozka::menuNapoveda)] = napoveda->menuAction();
    QAction* pravidla = Polozku(napoveda, Polozka::menuPravidlaHry,
                                QT_TRANSLATE_NOOP("MainWindow", "P&ravidla hry..."));
    pravidla->setShortcut(Qt::Key_F1);
    connect(pravidla, &QAction::triggered, this, [this] { hra_.menuPravidlaHryClick(); });
    napoveda->addSeparator();
    connect(Polozku(napoveda, Polozka::menuOHreKOLVAR,
                    QT_TRANSLATE_NOOP("MainWindow", "&O hře KOLVAR...")),
            &QAction::triggered, this, [this] { hra_.menuOHreKOLVARClick(); });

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
    PevneBarvy(radek, QColor(0xC0, 0xC0, 0xC0));
    // The game's own font, as the widths of the panels were measured for: a desktop theme's label
    // font would not fit them.
    radek->setFont(PismoDialogu());
    // It takes no part in the game's mouse handling, yet its text stays readable.
    radek->setAttribute(Qt::WA_TransparentForMouseEvents);
    for (int n = 0; n < 4; ++n) {
        auto* panel = new PanelStavu(Preloz(PocatecniTexty[n]), radek);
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
        if (isVisible()) {
            poziceOkna_ = geometry().topLeft();
            const QRect g = geometry();
            const QRect f = frameGeometry();
            ramecekOkna_ = QMargins(g.left() - f.left(), g.top() - f.top(), f.right() - g.right(),
                                    f.bottom() - g.bottom());
        }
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
        // A larger size than before the full screen may not fit where the window stood.
        QRect r(*poziceOkna_, size());
        if (QScreen* obrazovka = screen())
            r = NaObrazovku(r, ramecekOkna_, obrazovka->availableGeometry());
        setGeometry(r);
    } else if (QScreen* obrazovka = screen(); obrazovka && isVisible()) {
        QRect r = frameGeometry();
        r.moveCenter(obrazovka->availableGeometry().center());
        move(r.topLeft());
    }
}

std::unique_ptr<Nastaveni> MainWindow::OtevriNastaveni() const
{
    // The same text file that QSettings kept, read and written by the game's own safe means.
    return std::make_unique<Nastaveni>(souborNastaveni_.isEmpty()
                                           ? SouborNastaveni()
                                           : QFile::encodeName(souborNastaveni_).toStdString());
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
    const QString jmeno = nastaveni->value("Jmeno").toString();
    if (hra_.TopForm && !jmeno.trimmed().isEmpty()) {
        hra_.TopForm->Jmeno = jmeno.toStdString();
        jmenoZadano_ = true;
    }
    if (nastaveni->value("CelaObrazovka").toString() == "true") SetCelaObrazovka(true);
}

void MainWindow::UlozNastaveni() const
{
    const auto nastaveni = OtevriNastaveni();
    nastaveni->setValue("Hudba", Akce(Polozka::menuHudba)->isChecked());
    nastaveni->setValue("Zvuky", Akce(Polozka::menuZvuky)->isChecked());
    nastaveni->setValue("Velikost", Velikost());
    nastaveni->setValue("Jazyk", TextVolby(jazyk_));
    // The account's name is offered afresh until the player enters one.
    if (hra_.TopForm && jmenoZadano_) nastaveni->setValue("Jmeno", Q(hra_.TopForm->Jmeno));
    nastaveni->setValue("CelaObrazovka", cela_);
}

void MainWindow::PovolVelikosti()
{
    QScreen* obrazovka = screen();
    if (!obrazovka) return;
    const QSize plocha = obrazovka->availableGeometry().size();
    // A full screen has no frame; the window will have its old one again.
    const QSize ramecek = cela_ ? QSize(ramecekOkna_.left() + ramecekOkna_.right(),
                                        ramecekOkna_.top() + ramecekOkna_.bottom())
                                : frameGeometry().size() - geometry().size();
    const int lista = menuBar()->sizeHint().height();
    for (int zoom = 2; zoom <= 3; ++zoom) {
        const QSize okno = QSize(620 * zoom, lista + 380 * zoom + 19) + ramecek;
        velikosti_[zoom - 1]->setEnabled(okno.width() <= plocha.width() &&
                                         okno.height() <= plocha.height());
    }
}

Tikac* MainWindow::Timer(Casovac c) const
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

void MainWindow::moveEvent(QMoveEvent* event)
{
    QMainWindow::moveEvent(event);
    // The window manager's frame is known once it has placed the window, perhaps on another
    // screen: the sizes that fit, for their shortcuts too, with it.
    if (isVisible()) PovolVelikosti();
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
    panelOdHry_[panel] = true;
    panely_[panel]->setText(Q(text));
}

void MainWindow::SetJazyk(VolbaJazyka volba)
{
    jazyk_ = volba;
    jazyky_[static_cast<int>(volba)]->setChecked(true);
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
    for (QAction* a : findChildren<QAction*>()) {
        const QByteArray zdroj = a->property(Zdroj).toByteArray();
        if (!zdroj.isEmpty()) a->setText(Preloz(zdroj.constData()));
    }
    for (int n = 0; n < 4; ++n) {
        if (!panelOdHry_[n])
            panely_[n]->setText(Preloz(PocatecniTexty[n]));
        else if (hra_.Udaje)
            hra_.Udaje->PisPanel(n);
    }
    if (hra_.Pauza) setStatusNote(Tr("TMainForm", "PAUZA"));
    jazykTextu_ = Jazyk();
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
    QMessageBox box(QMessageBox::Critical, Preloz(QT_TRANSLATE_NOOP("MainWindow", "Chyba")), zprava,
                    QMessageBox::Ok, this);
    SirokyNaTitulek(box);
    box.exec();
}

void MainWindow::setTimer(Casovac casovac, bool zapnout)
{
    Tikac* t = Timer(casovac);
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
    QList<std::pair<QUrl, QString>> mista;
    const std::pair<const std::string&, const char*> slozky[] = {
        {hra_.AdresarHrace, QT_TRANSLATE_NOOP("MainWindow", "Moje mapy")},
        {hra_.Adresar, QT_TRANSLATE_NOOP("MainWindow", "Mapy hry")},
    };
    for (const auto& [s, nazev] : slozky) {
        const QString slozka = QFile::decodeName(QByteArray::fromStdString(s));
        if (!s.empty() && QFileInfo(slozka).isDir())
            mista.append({QUrl::fromLocalFile(slozka), Preloz(nazev)});
    }
    if (!mista.isEmpty()) {
        d.setDirectory(mista.first().first.toLocalFile());
        PridejMista(d, mista);
    }
    return d.Vyber();
}

std::optional<std::string> MainWindow::saveFileDialog(const std::string& pocatecniAdresar)
{
    MapovyDialog d(this, MapovyDialog::Rezim::Ulozit,
                   Preloz(QT_TRANSLATE_NOOP("MainWindow", "Uložit")),
                   QFile::decodeName(QByteArray::fromStdString(pocatecniAdresar)));
    return d.Vyber();
}

std::optional<std::string> MainWindow::inputDialog(const std::string& titulek,
                                                   const std::string& vyzva,
                                                   const std::string& hodnota)
{
    QInputDialog d(this);
    PripravVstup(d, titulek, vyzva, hodnota);
    if (d.exec() != QDialog::Accepted) return std::nullopt;
    // A name read from a map file need not be UTF-8: left as it was, it stays byte for byte.
    if (d.textValue() == Q(hodnota)) return hodnota;
    return d.textValue().toStdString();
}

std::optional<std::string> MainWindow::nameDialog(const std::string& titulek,
                                                  const std::string& vyzva,
                                                  const std::string& hodnota)
{
    QInputDialog d(this);
    PripravVstup(d, titulek, vyzva, hodnota);
    // The dialog lays itself out, buttons included, when first asked for its size.
    d.sizeHint();
    if (auto* tlacitka = d.findChild<QDialogButtonBox*>()) {
        QPushButton* ok = tlacitka->button(QDialogButtonBox::Ok);
        // Off, and Return with it, while the name is blank.
        auto povol = [ok](const QString& text) { ok->setEnabled(!text.trimmed().isEmpty()); };
        connect(&d, &QInputDialog::textValueChanged, ok, povol);
        povol(d.textValue());
    }
    PridejNahledJmena(d);
    if (d.exec() != QDialog::Accepted || d.textValue().trimmed().isEmpty()) return std::nullopt;
    return d.textValue().toStdString();
}

QString JmenoUctu()
{
    const passwd* ucet = getpwuid(getuid());
    if (!ucet) return {};
    // The full name is the first of the comma-separated fields of the account's comment.
    const QString cele =
        QString::fromLocal8Bit(ucet->pw_gecos ? ucet->pw_gecos : "").section(',', 0, 0).trimmed();
    return cele.isEmpty() ? QString::fromLocal8Bit(ucet->pw_name) : cele;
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
