#include "ui/window/StavovyRadek.h"

#include "board/Obrazky.h"
#include "ui/look/Vzhled.h"
#include "ui/window/PanelStavu.h"

#include <QCoreApplication>
#include <QLabel>
#include <QRegularExpression>

namespace kolvar {

namespace {

constexpr std::array<int, 4> SirkyPanelu{250, 100, 100, 100};
constexpr int Vyska = 19;
const std::array<const char*, 4> PocatecniTexty{
    QT_TRANSLATE_NOOP("MainWindow", "ÚROVEŇ - MAPA:"), QT_TRANSLATE_NOOP("MainWindow", "ŽIVOTŮ:"),
    QT_TRANSLATE_NOOP("MainWindow", "HADŮ:"), QT_TRANSLATE_NOOP("MainWindow", "BODY:")};

QString Preloz(const char* text) { return QCoreApplication::translate("MainWindow", text); }

// A player's lives and score in fewer letters, for a panel too narrow for the game's own words:
// the numbers of the game's text in their order (player, lives, score). The words go first, then
// the lives; the player's number and his square always stay, and the tooltip says it all.
QStringList KratkeTexty(const QString& text)
{
    QStringList cisla;
    static const QRegularExpression cislo("\\d+");
    for (const QRegularExpressionMatch& m : cislo.globalMatch(text)) cisla << m.captured();
    if (cisla.size() != 3) return {};
    return {QString("%1: %3 (%2)").arg(cisla[0], cisla[1], cisla[2]),
            QString("%1: %2").arg(cisla[0], cisla[2])};
}

// Placed at a fixed size: a panel whose size is fixed does not ask the status line to lay
// itself out anew when its text changes, which would repaint every panel at every step.
void Umisti(QWidget* w, const QRect& r)
{
    w->setFixedSize(r.size());
    w->move(r.topLeft());
}

} // namespace

StavovyRadek::StavovyRadek(QWidget* rodic) : QStatusBar(rodic)
{
    setSizeGripEnabled(false);
    setFixedHeight(Vyska);
    setContentsMargins(0, 0, 0, 0);
    PevneBarvy(this, QColor(0xC0, 0xC0, 0xC0));
    // The game's own font, as the widths of the panels were measured for: a desktop theme's label
    // font would not fit them.
    setFont(PismoDialogu());
    // It takes no part in the game's mouse handling, yet its text stays readable.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    for (int n = 0; n < 4; ++n) {
        auto* panel = new PanelStavu(Preloz(PocatecniTexty[n]), this);
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        panel->setContentsMargins(2, 0, 2, 0);
        panely_[n] = panel;
    }
    for (int h = 0; h < int(hraci_.size()); ++h) {
        auto* hrac = new PanelStavu(QString(), this);
        hrac->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        hrac->setContentsMargins(2, 0, 2, 0);
        hrac->SetZnacka(QColor(QRgb(BarvaHrace(h))));
        hrac->hide();
        hraci_[h] = hrac;
    }
    poznamka_ = new QLabel(this);
    poznamka_->setTextFormat(Qt::PlainText);
    poznamka_->setAlignment(Qt::AlignCenter);
    Rozmisti(1, 0);
}

void StavovyRadek::SetPanelText(int panel, const QString& text)
{
    odHry_[panel] = true;
    panely_[panel]->setText(text);
}

void StavovyRadek::SetPoznamka(const QString& text)
{
    const bool byla = !poznamka_->text().isEmpty();
    poznamka_->setText(text);
    if (VicHracu() && byla != !text.isEmpty()) Rozmisti();
}

QLabel* StavovyRadek::PanelHrace(int hrac) const { return hraci_.at(hrac); }

bool StavovyRadek::VicHracu() const
{
    for (const QString& t : textyHracu_)
        if (!t.isEmpty()) return true;
    return false;
}

void StavovyRadek::SetTextHrace(int hrac, const QString& text)
{
    // The same words again, as a network game's ticks played again write them, change nothing.
    if (hrac < 0 || hrac >= int(hraci_.size()) || text == textyHracu_[hrac]) return;
    const bool vic = VicHracu();
    textyHracu_[hrac] = text;
    if (vic != VicHracu() || hraci_[hrac]->isHidden() != text.isEmpty())
        Rozmisti();
    else
        PisHrace(hrac);
}

void StavovyRadek::PisHrace(int hrac)
{
    PanelStavu* panel = hraci_[hrac];
    const QString& cely = textyHracu_[hrac];
    // The game's own words when they fit, else the first shorter form that does; the whole text
    // as the tooltip.
    const int misto = panel->MistoTextu().width();
    QString text = cely;
    for (const QString& kratsi : KratkeTexty(cely)) {
        if (panel->fontMetrics().horizontalAdvance(text) <= misto) break;
        text = kratsi;
    }
    panel->setText(text);
    panel->SetPopis(cely);
}

void StavovyRadek::Rozmisti(int zoom, int x0)
{
    zoom_ = zoom;
    x0_ = x0;
    Rozmisti();
}

void StavovyRadek::Rozmisti()
{
    const int zoom = zoom_, x0 = x0_;
    // Placed by hand rather than by the status bar's layout, which would add gaps between them;
    // on a larger board the panels widen with it, and in full screen they stand under it.
    int x = x0;
    for (int n = 0; n < 4; x += SirkyPanelu[n] * zoom, ++n)
        Umisti(panely_[n], {x, 0, SirkyPanelu[n] * zoom, Vyska});
    const int konec = x0 + 620 * zoom;
    Umisti(poznamka_, {x, 0, konec - x, Vyska});
    const bool vic = VicHracu();
    panely_[1]->setVisible(!vic);
    panely_[3]->setVisible(!vic);
    if (!vic) {
        panely_[2]->show();
        for (PanelStavu* h : hraci_) h->hide();
        return;
    }
    // Several players: the level and the snakes stay, the players share the rest. A note (PAUZA)
    // stands in the snakes' place while it says something: no score is hidden by it.
    const int zacatek = x0 + (SirkyPanelu[0] + SirkyPanelu[2]) * zoom;
    panely_[2]->move(x0 + SirkyPanelu[0] * zoom, 0);
    const bool poznamka = !poznamka_->text().isEmpty();
    panely_[2]->setVisible(!poznamka);
    if (poznamka) Umisti(poznamka_, panely_[2]->geometry());
    const int sirka = konec - zacatek;
    int hracu = 0;
    for (const QString& t : textyHracu_) hracu += !t.isEmpty();
    int kde = zacatek, i = 0;
    for (int h = 0; h < int(hraci_.size()); ++h) {
        if (textyHracu_[h].isEmpty()) {
            hraci_[h]->hide();
            continue;
        }
        const int dalsi = zacatek + sirka * ++i / hracu;
        Umisti(hraci_[h], {kde, 0, dalsi - kde, Vyska});
        hraci_[h]->show();
        kde = dalsi;
        PisHrace(h);
    }
}

void StavovyRadek::Prelozit(const std::function<void(int)>& pisPanel)
{
    for (int n = 0; n < 4; ++n) {
        if (!odHry_[n])
            panely_[n]->setText(Preloz(PocatecniTexty[n]));
        else
            pisPanel(n);
    }
}

} // namespace kolvar
