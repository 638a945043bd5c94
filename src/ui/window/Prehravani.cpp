#include "ui/window/Prehravani.h"

#include "base/NecinneOkno.h"
#include "base/Preklad.h"
#include "base/Soubor.h"
#include "base/TUdaje.h"
#include "board/Bunky.h"
#include "editor/TEditor.h"
#include "game/Poradi.h"
#include "game/TMainForm.h"
#include "replay/NahravkaSoubor.h"
#include "replay/TNahravac.h"
#include "replay/TPrehravac.h"
#include "scores/CisteJmeno.h"
#include "scores/TTopForm.h"
#include "ui/dialogs/DialogZaznamu.h"
#include "ui/look/Vzhled.h"
#include "ui/window/Deska.h"
#include "ui/window/MainWindow.h"
#include "ui/window/Tikac.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>

#include <array>
#include <cstdio>
#include <exception>
#include <utility>

namespace kolvar {

namespace {

constexpr int TIK_HRY = 80;

// The menu items a replay must not meet: they would start, cancel or edit the window's own game
// on the board the replay draws on.
constexpr std::array ZakazanePolozky{Polozka::menuNova, Polozka::menuZrusit, Polozka::menuPauza,
                                     Polozka::menuNacistPrvni, Polozka::menuEditor};

// The window as the replayed game sees it: it draws on the board and writes the panels; its
// timers, menus and dialogs are the replay's own business. Its boxes between rounds ("get ready
// for the next level", the lives left) are skipped: nobody is there to close them, and the panels
// show the level and the lives as they change.
class OknoPrehravani : public NecinneOkno {
public:
    OknoPrehravani(MainWindow& okno, std::function<void(const std::string&)> chyba)
        : okno_(okno), chyba_(std::move(chyba))
    {
    }
    void setPanelText(int panel, const std::string& text) override
    {
        okno_.setPanelText(panel, text);
    }
    void setPlayerText(int hrac, const std::string& text) override
    {
        okno_.setPlayerText(hrac, text);
    }
    void showErrorBox(const std::string& text) override { chyba_(text); }
    // No music and no chime of its own: the window's music plays on.
    bool isItemChecked(Polozka) const override { return false; }
    void drawTile(int v, int px, int py) override { okno_.drawTile(v, px, py); }
    double now() const override { return okno_.now(); }

private:
    MainWindow& okno_;
    std::function<void(const std::string&)> chyba_;
};

QString Q(const std::string& s) { return QString::fromStdString(s); }

} // namespace

struct Prehravani::Sezeni {
    Sezeni(MainWindow& okno_, std::function<void(const std::string&)> chyba, Nahravka nahravka,
           const std::string& jmeno)
        : okno(okno_, std::move(chyba)), prehravac(okno, std::move(nahravka), jmeno)
    {
    }
    OknoPrehravani okno;
    TPrehravac prehravac;
    // The menu items' states before the replay, given back after it.
    std::array<bool, ZakazanePolozky.size()> povoleno{};
};

Prehravani::Prehravani(MainWindow& okno, TMainForm& hra) : QObject(&okno), okno_(okno), hra_(hra)
{
    if (hra_.Udaje) nahravac_ = std::make_unique<TNahravac>(hra_);
    tikac_ = new Tikac(TIK_HRY, this);
    connect(tikac_, &Tikac::timeout, this, &Prehravani::Krok);
    // The status line's note has room for a few letters at ×1: the board's corner names the
    // replay whole. Fixed colours, as the board's own: white on black reads on any theme.
    Deska& deska = okno_.DeskaOkna();
    stitek_ = new QLabel(&deska);
    stitek_->setObjectName("stitekPrehravani");
    // It shows the recorded players' names: text from a file, never markup.
    stitek_->setTextFormat(Qt::PlainText);
    PevneBarvy(stitek_, Qt::black);
    QPalette barvy = stitek_->palette();
    barvy.setColor(QPalette::WindowText, Qt::white);
    stitek_->setPalette(barvy);
    stitek_->setContentsMargins(3, 0, 3, 0);
    stitek_->setAttribute(Qt::WA_TransparentForMouseEvents);
    stitek_->hide();
    connect(&deska, &Deska::Presazena, this, [this] {
        if (sezeni_) PisPoznamku();
    });
}

Prehravani::~Prehravani()
{
    qApp->removeEventFilter(this);
    tikac_->stop();
    sezeni_.reset();
}

std::optional<Nahravka> Prehravani::Zaznam() const
{
    if (nahravac_)
        if (auto bezici = nahravac_->Probihajici(okno_.now())) return bezici;
    const auto& posledni = nahravac_ ? nahravac_->Posledni() : std::optional<Nahravka>();
    // The later of the window's own last game and the network game.
    if (sitovy_ && (!posledni || posledni->Datum <= sitovy_->Datum)) return sitovy_;
    return posledni;
}

void Prehravani::SitovaHraDohrana(Nahravka nahravka, int hrac, std::int32_t body)
{
    if (!nahravac_) {
        if (hra_.TopForm) hra_.TopForm->ZadejJmeno(body);
        sitovy_ = std::move(nahravka);
        return;
    }
    nahravac_->CiziHra(std::move(nahravka), hrac);
    if (hra_.TopForm) hra_.TopForm->ZadejJmeno(body);
    // Kept with the name typed, if one was.
    sitovy_ = nahravac_->CiziHra(std::nullopt);
}

bool Prehravani::MaZaznam() const
{
    return sitovy_ || (nahravac_ && (nahravac_->Nahrava() || nahravac_->Posledni().has_value()));
}

namespace {

// What is wrong with a recording: in its box, and in one line on stderr.
void Nahlas(MainWindow& okno, const std::string& text)
{
    std::fprintf(stderr, "kolvar: %s\n", text.c_str());
    std::fflush(stderr);
    okno.showMessage(text);
}

} // namespace

bool Prehravani::PrehrajSoubor(const std::string& cesta)
{
    std::optional<Nahravka> nahravka;
    try {
        nahravka = NactiNahravku(cesta);
    } catch (const ChybaNahravky& e) {
        Nahlas(okno_, e.what());
        return false;
    }
    return Prehraj(std::move(*nahravka), cesta);
}

bool Prehravani::Prehraj(Nahravka nahravka, const std::string& jmeno)
{
    if (sezeni_) Ukonci();
    if (!hra_.Udaje) return false;
    // The recording of the game cancelled here stays the last one, to be saved.
    if (hra_.HraBezi()) hra_.menuZrusitClick();
    // The names are the file's: cleaned as the table's are before anything shows them.
    for (auto& hrac : nahravka.Hraci) hrac.Jmeno = CisteJmeno(hrac.Jmeno);
    try {
        auto chyba = [this](const std::string& text) {
            // The game's own error box, as when the game was played; the replay waits for it.
            const bool bezel = tikac_->isActive();
            tikac_->stop();
            okno_.showErrorBox(text);
            if (bezel && sezeni_ && !pauza_) tikac_->start();
        };
        sezeni_ = std::make_unique<Sezeni>(okno_, chyba, std::move(nahravka), jmeno);
    } catch (const ChybaNahravky& e) {
        Nahlas(okno_, e.what());
        return false;
    } catch (const std::exception& e) {
        // The maps could not be laid out: the file is fine, the machine is not.
        Nahlas(okno_, Arg(Tr("Prehravani", "Záznam hry %1 nelze přehrát: %2"), {jmeno, e.what()}));
        return false;
    }
    okno_.setTimer(Casovac::DemoTimer, false);
    for (std::size_t i = 0; i < ZakazanePolozky.size(); ++i) {
        QAction* a = okno_.Akce(ZakazanePolozky[i]);
        sezeni_->povoleno[i] = a && a->isEnabled();
        if (a) a->setEnabled(false);
    }
    pauza_ = false;
    rychlost_ = 1;
    tikac_->setInterval(TIK_HRY);
    qApp->installEventFilter(this);
    sezeni_->prehravac.Zacni();
    // The board as F2 lays it out: every cell of the map, none of the attract mode's tiles.
    sezeni_->prehravac.Hra().FormPaint();
    PisPoznamku();
    tikac_->start();
    emit Zmena();
    return true;
}

void Prehravani::Krok()
{
    // Nothing plays on while the player reads a dialog (the rules, the best players, a file).
    if (!sezeni_ || QApplication::activeModalWidget()) return;
    if (!sezeni_->prehravac.Krok()) return Konec(true);
    // The wait for the first key of a round passes at once: the ticks are played, not shown.
    while (sezeni_->prehravac.CekaNaKlavesu())
        if (!sezeni_->prehravac.Krok()) return Konec(true);
}

void Prehravani::Ukonci() { Konec(false); }

void Prehravani::Konec(bool dohrano)
{
    if (!sezeni_) return;
    tikac_->stop();
    qApp->removeEventFilter(this);
    // The board stays as the replay left it while its box is open.
    const VysledekPrehrani vysledek = sezeni_->prehravac.Vysledek();
    if (dohrano) {
        // A game of several names its players with their points, as its own end did.
        if (vysledek.BodyHracu.size() > 1)
            okno_.showStandings(vysledek.Text, Poradi(vysledek.BodyHracu));
        else
            okno_.showMessage(vysledek.Text);
    }
    const auto povoleno = sezeni_->povoleno;
    sezeni_.reset();
    for (std::size_t i = 0; i < ZakazanePolozky.size(); ++i)
        if (QAction* a = okno_.Akce(ZakazanePolozky[i])) a->setEnabled(povoleno[i]);
    pauza_ = false;
    // The window's own board, panels and attract mode, as they were.
    hra_.FormPaint();
    // The status line as the window's game left it: the replay's players go with it.
    for (int h = 0; h < MAX_HRACU; ++h) okno_.setPlayerText(h, "");
    if (hra_.Udaje)
        for (int panel = 0; panel < 4; ++panel) hra_.Udaje->PisPanel(panel);
    PisPoznamku();
    if (!hra_.Editor || !hra_.Editor->Zapnuto) okno_.setTimer(Casovac::DemoTimer, true);
    emit Zmena();
}

void Prehravani::PrepniPauzu()
{
    if (!sezeni_) return;
    pauza_ = !pauza_;
    if (pauza_)
        tikac_->stop();
    else
        tikac_->start();
    PisPoznamku();
    emit Zmena();
}

void Prehravani::SetRychlost(int nasobek)
{
    if (nasobek != 1 && nasobek != 2 && nasobek != 4) return;
    rychlost_ = nasobek;
    tikac_->setInterval(TIK_HRY / nasobek);
    PisPoznamku();
    emit Zmena();
}

QString Prehravani::Poznamka() const
{
    if (!sezeni_) return {};
    const auto& hraci = sezeni_->prehravac.Zaznam().Hraci;
    QString jmeno = hraci.empty() ? QString() : Q(hraci.front().Jmeno);
    for (std::size_t h = 1; h < hraci.size(); ++h)
        jmeno += QStringLiteral(", ") + Q(hraci[h].Jmeno);
    QString text = jmeno.trimmed().isEmpty()
                       ? QCoreApplication::translate("Prehravani", "ZÁZNAM")
                       : QCoreApplication::translate("Prehravani", "ZÁZNAM: %1").arg(jmeno);
    if (rychlost_ != 1) text += QStringLiteral(" ×%1").arg(rychlost_);
    if (pauza_) text += QStringLiteral(" ") + QString::fromStdString(Tr("TMainForm", "PAUZA"));
    return text;
}

const TMapa* Prehravani::MapaPrehravani() const
{
    return sezeni_ ? sezeni_->prehravac.Hra().Mapa.get() : nullptr;
}

std::size_t Prehravani::TikPrehravani() const
{
    return sezeni_ ? std::as_const(sezeni_->prehravac).Tik() : 0;
}

void Prehravani::PisPoznamku()
{
    const QString text = Poznamka();
    QLabel* poznamka = okno_.Poznamka();
    // The start of the note, "ZÁZNAM", is what must show where the whole does not fit.
    poznamka->setAlignment(text.isEmpty() ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
    okno_.setStatusNote(poznamka->fontMetrics()
                            .elidedText(text, Qt::ElideRight, poznamka->width() - 4)
                            .toStdString());
    stitek_->setText(text);
    stitek_->setVisible(!text.isEmpty());
    if (text.isEmpty()) return;
    stitek_->adjustSize();
    const Deska& deska = okno_.DeskaOkna();
    stitek_->move(deska.Posun() + QPoint(deska.Zoom() * 10, deska.Zoom() * 10));
    stitek_->raise();
}

bool Prehravani::PisPanel(int panel)
{
    if (!sezeni_) return false;
    if (TUdaje* udaje = sezeni_->prehravac.Hra().Udaje.get()) udaje->PisPanel(panel);
    return true;
}

void Prehravani::PrehratZDialogu()
{
    // A running game waits behind the dialog, as behind the game's other dialogs.
    hra_.PauzaProDialog();
    if (sezeni_ && !pauza_) PrepniPauzu();
    const auto cesta = VyberZaznam(&okno_, false);
    if (cesta) PrehrajSoubor(*cesta);
}

void Prehravani::UlozitZDialogu()
{
    hra_.PauzaProDialog();
    // Taken before the dialog: the game it names is the one the player chose to save.
    const auto nahravka = Zaznam();
    if (!nahravka) return;
    UlozZaznamSNavrhem(&okno_, *nahravka, hra_.AdresarHrace);
}

bool Prehravani::eventFilter(QObject* objekt, QEvent* event)
{
    const auto typ = event->type();
    if (!sezeni_ || QApplication::activeModalWidget() || QApplication::activePopupWidget())
        return QObject::eventFilter(objekt, event);
    auto* widget = qobject_cast<QWidget*>(objekt);
    if (!widget || widget->window() != &okno_) return QObject::eventFilter(objekt, event);
    if (typ == QEvent::MouseButtonPress || typ == QEvent::MouseButtonRelease ||
        typ == QEvent::MouseMove) {
        // The map editor must not paint on a board the replay draws; the menu bar stays usable.
        if (widget == &okno_.DeskaOkna() || widget == &okno_) return true;
        return false;
    }
    if (typ != QEvent::KeyPress) return QObject::eventFilter(objekt, event);
    auto* klavesa = static_cast<QKeyEvent*>(event);
    // Shortcuts with a modifier (Alt+X, Ctrl+2) and the function keys keep their meaning.
    if (klavesa->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    switch (klavesa->key()) {
    case Qt::Key_Escape: Ukonci(); return true;
    case Qt::Key_F2:
        // A new game ends the replay and starts on its board.
        if (klavesa->isAutoRepeat()) return true;
        Ukonci();
        if (QAction* nova = okno_.Akce(Polozka::menuNova); nova && nova->isEnabled())
            nova->trigger();
        return true;
    case Qt::Key_P:
    case Qt::Key_Pause:
        if (!klavesa->isAutoRepeat()) PrepniPauzu();
        return true;
    case Qt::Key_1: SetRychlost(1); return true;
    case Qt::Key_2: SetRychlost(2); return true;
    case Qt::Key_4: SetRychlost(4); return true;
    default: break;
    }
    if (klavesa->key() >= Qt::Key_F1 && klavesa->key() <= Qt::Key_F35) return false;
    // Nothing the player presses steers the replayed snakes, nor the window's own game.
    return true;
}

} // namespace kolvar
