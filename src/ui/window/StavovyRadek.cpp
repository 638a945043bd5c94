#include "ui/window/StavovyRadek.h"

#include "ui/look/Vzhled.h"
#include "ui/window/PanelStavu.h"

#include <QCoreApplication>
#include <QLabel>

namespace kolvar {

namespace {

constexpr std::array<int, 4> SirkyPanelu{250, 100, 100, 100};
constexpr int Vyska = 19;
const std::array<const char*, 4> PocatecniTexty{
    QT_TRANSLATE_NOOP("MainWindow", "ÚROVEŇ - MAPA:"), QT_TRANSLATE_NOOP("MainWindow", "ŽIVOTŮ:"),
    QT_TRANSLATE_NOOP("MainWindow", "HADŮ:"), QT_TRANSLATE_NOOP("MainWindow", "BODY:")};

QString Preloz(const char* text) { return QCoreApplication::translate("MainWindow", text); }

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
    poznamka_ = new QLabel(this);
    poznamka_->setAlignment(Qt::AlignCenter);
    Rozmisti(1, 0);
}

void StavovyRadek::SetPanelText(int panel, const QString& text)
{
    odHry_[panel] = true;
    panely_[panel]->setText(text);
}

void StavovyRadek::SetPoznamka(const QString& text) { poznamka_->setText(text); }

void StavovyRadek::Rozmisti(int zoom, int x0)
{
    // Placed by hand rather than by the status bar's layout, which would add gaps between them;
    // on a larger board the panels widen with it, and in full screen they stand under it.
    int x = x0;
    for (int n = 0; n < 4; x += SirkyPanelu[n] * zoom, ++n)
        panely_[n]->setGeometry(x, 0, SirkyPanelu[n] * zoom, Vyska);
    poznamka_->setGeometry(x, 0, x0 + 620 * zoom - x, Vyska);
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
