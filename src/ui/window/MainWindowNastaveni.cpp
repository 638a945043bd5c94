// The window's choices kept between runs in kolvar.conf.
#include "ui/window/MainWindow.h"

#include "scores/CisteJmeno.h"
#include "scores/TTopForm.h"
#include "ui/menus/Nabidky.h"
#include "ui/settings/Nastaveni.h"

#include <QAction>
#include <QFile>

namespace kolvar {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

} // namespace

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
    // The full screen last: it leaves the window at the size remembered.
    for (const char* klic : {"Hudba", "Zvuky", "Hracu", "Velikost", "CelaObrazovka"})
        if (nastaveni->contains(klic)) nabidky_->Obnov(klic, nastaveni->value(klic).toString());
    // The number restored is marked as well as set.
    if (QAction* hraci = HraciAkce(hra_.PocetHracu())) hraci->setChecked(true);
    if (nastaveni->contains("Rizeni")) rizeni_.ZTextu(nastaveni->value("Rizeni").toString());
    const QString jmeno = nastaveni->value("Jmeno").toString();
    if (hra_.TopForm && !jmeno.trimmed().isEmpty()) {
        hra_.TopForm->Jmeno = CisteJmeno(jmeno.toStdString());
        jmenoZadano_ = true;
    }
    // Players 2-4 of a game of several each keep the name they entered last.
    for (int h = 1; hra_.TopForm && h < MAX_HRACU; ++h) {
        const QString dalsi = nastaveni->value(QString("Jmeno%1").arg(h + 1)).toString();
        if (!dalsi.trimmed().isEmpty())
            hra_.TopForm->JmenoHrace(h) = CisteJmeno(dalsi.toStdString());
    }
}

void MainWindow::UlozNastaveni() const
{
    const auto nastaveni = OtevriNastaveni();
    for (const Nabidky::Volba& v : nabidky_->Volby()) nastaveni->setValue(v.klic, v.hodnota);
    nastaveni->setValue("Rizeni", rizeni_.Text());
    // The account's name is offered afresh until the player enters one.
    if (hra_.TopForm && jmenoZadano_) nastaveni->setValue("Jmeno", Q(hra_.TopForm->Jmeno));
    for (int h = 1; hra_.TopForm && h < MAX_HRACU; ++h)
        if (!hra_.TopForm->JmenoHrace(h).empty())
            nastaveni->setValue(QString("Jmeno%1").arg(h + 1), Q(hra_.TopForm->JmenoHrace(h)));
}

} // namespace kolvar
