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

// The remembered choices that are no menu item's (the menu table names the others): the
// steering, player 1's name and the names of players 2-4.
constexpr const char* KlicRizeni = "Rizeni";
constexpr const char* KlicJmena = "Jmeno";

QString KlicJmenaHrace(int hrac) { return QString("%1%2").arg(KlicJmena).arg(hrac + 1); }

std::vector<std::string> KliceOkna()
{
    std::vector<std::string> klice{KlicRizeni, KlicJmena};
    for (int h = 1; h < MAX_HRACU; ++h) klice.push_back(KlicJmenaHrace(h).toStdString());
    return klice;
}

} // namespace

std::unique_ptr<Nastaveni> MainWindow::OtevriNastaveni() const
{
    // The game's keys, kept by a save that must shrink: every remembered row of the menu table's
    // and the window's own.
    std::vector<std::string> klice = KliceOkna();
    if (nabidky_)
        for (const Nabidky::Volba& v : nabidky_->Volby()) klice.push_back(v.klic.toStdString());
    // The same text file that QSettings kept, read and written by the game's own safe means.
    return std::make_unique<Nastaveni>(souborNastaveni_.isEmpty()
                                           ? SouborNastaveni()
                                           : QFile::encodeName(souborNastaveni_).toStdString(),
                                       std::move(klice));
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
    if (nastaveni->contains(KlicRizeni)) rizeni_.ZTextu(nastaveni->value(KlicRizeni).toString());
    const QString jmeno = nastaveni->value(KlicJmena).toString();
    if (hra_.TopForm && !jmeno.trimmed().isEmpty()) {
        hra_.TopForm->Jmeno = CisteJmeno(jmeno.toStdString());
        jmenoZadano_ = true;
    }
    // Players 2-4 of a game of several each keep the name they entered last.
    for (int h = 1; hra_.TopForm && h < MAX_HRACU; ++h) {
        const QString dalsi = nastaveni->value(KlicJmenaHrace(h)).toString();
        if (!dalsi.trimmed().isEmpty())
            hra_.TopForm->JmenoHrace(h) = CisteJmeno(dalsi.toStdString());
    }
}

void MainWindow::UlozNastaveni() const
{
    const auto nastaveni = OtevriNastaveni();
    for (const Nabidky::Volba& v : nabidky_->Volby()) nastaveni->setValue(v.klic, v.hodnota);
    nastaveni->setValue(KlicRizeni, rizeni_.Text());
    // The account's name is offered afresh until the player enters one.
    if (hra_.TopForm && jmenoZadano_) nastaveni->setValue(KlicJmena, Q(hra_.TopForm->Jmeno));
    for (int h = 1; hra_.TopForm && h < MAX_HRACU; ++h)
        if (!hra_.TopForm->JmenoHrace(h).empty())
            nastaveni->setValue(KlicJmenaHrace(h), Q(hra_.TopForm->JmenoHrace(h)));
}

} // namespace kolvar
