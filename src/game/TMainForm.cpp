#include "game/TMainForm.h"

#include "base/ErrorMsg.h"
#include "base/MediaPlayer.h"
#include "base/Nahoda.h"
#include "base/TUdaje.h"
#include "board/TMapa.h"
#include "editor/TEditor.h"
#include "game/PozorovatelHry.h"
#include "scores/TTopForm.h"
#include "snakes/Hriste.h"
#include "snakes/THad.h"
#include "snakes/TKlavesnice.h"

#include <exception>

namespace kolvar {

TMainForm::TMainForm(Okno& okno, Nahoda& nahoda, MediaPlayer& hudba, MediaPlayer& zvuk)
    : okno_(okno), nahoda_(nahoda), hudba_(hudba), zvuk_(zvuk)
{
}

// Members go in reverse order of declaration: the chain, then Editor, Mapa, Klavesnice, Udaje.
TMainForm::~TMainForm() = default;

namespace {

std::string SeLomitkem(const std::string& slozka)
{
    return slozka.empty() || slozka.ends_with('/') ? slozka : slozka + '/';
}

} // namespace

void TMainForm::FormCreate(const std::string& slozkaDat, const std::string& slozkaHrace,
                           const std::vector<std::string>& stareTabulky)
{
    // The paths are used whole: cutting a deep install path would lose the folder.
    Adresar = SeLomitkem(slozkaDat);
    AdresarHrace = SeLomitkem(slozkaHrace);
    hudba_.Open(Adresar + "GMNUTRAC.MID");
    zvuk_.Open(Adresar + "CHIMES.WAV");
    try {
        // The player's own maps go before the shipped ones of the same name. Without a player's
        // folder only the shipped ones: an empty folder would be the current one.
        auto slozkyMap =
            AdresarHrace.empty() ? std::vector{Adresar} : std::vector{AdresarHrace, Adresar};
        Udaje = std::make_unique<TUdaje>(okno_, std::move(slozkyMap), [this] { StartUrovne(); });
        Klavesnice = std::make_unique<TKlavesnice>();
        for (auto& k : DalsiKlavesnice) k = std::make_unique<TKlavesnice>();
        // The watcher hears of every key a queue of a game under way takes, by player.
        for (int i = 0; i < 4; ++i) {
            TKlavesnice& k = *KlavesniceHrace(i);
            k.Prijata = [this, i](std::uint16_t klavesa) {
                if (Pozorovatel && hraProbiha_) Pozorovatel->Klavesa(i, klavesa);
                if (klavesa == TKlavesnice::Odchod && hraProbiha_) HracOdesel(i);
            };
            k.Vyprazdnena = [this, i] {
                if (Pozorovatel && hraProbiha_) Pozorovatel->FrontaVyprazdnena(i);
            };
        }
        Mapa = std::make_unique<TMapa>(okno_);
        Editor = std::make_unique<TEditor>(okno_);
        TopForm = std::make_unique<TTopForm>(okno_, AdresarHrace, stareTabulky);
        hriste_.reset(new Hriste{*Mapa, *Udaje, *Klavesnice, nahoda_, [this] { ZvukKolecka(); }});
    } catch (const std::exception& e) {
        ErrorMsg(1000, e.what());
    }
}

void TMainForm::FormShow()
{
    nahoda_.Randomize();
    HudbaNotify();
}

void TMainForm::FormClose()
{
    HraSkoncilaPredKoncem();
    okno_.setTimer(Casovac::GameTimer, false);
    okno_.setTimer(Casovac::DemoTimer, false);
    Hrac.reset();
    hriste_.reset();
    TopForm.reset();
    Editor.reset();
    Mapa.reset();
    for (auto& k : DalsiKlavesnice) k.reset();
    Klavesnice.reset();
    Udaje.reset();
}

void TMainForm::FormPaint()
{
    if (!Mapa) return;
    for (int y = 0; y < VYSKA; ++y)
        for (int x = 0; x < SIRKA; ++x) Mapa->Kresli(x, y);
}

void TMainForm::FormKeyDown(std::uint16_t klavesa)
{
    if (Klavesnice) Klavesnice->AddKey(klavesa);
}

void TMainForm::KlavesaHrace(int hrac, std::uint16_t klavesa)
{
    if (TKlavesnice* k = KlavesniceHrace(hrac)) k->AddKey(klavesa);
}

TKlavesnice* TMainForm::KlavesniceHrace(int hrac) const
{
    if (hrac == 0) return Klavesnice.get();
    if (hrac < 0 || hrac >= MAX_HRACU) return nullptr;
    return DalsiKlavesnice[hrac - 1].get();
}

void TMainForm::PovolKlavesnice(bool povolit)
{
    const int hracu = Udaje ? Udaje->Hracu : 1;
    for (int h = 0; h < MAX_HRACU; ++h)
        if (TKlavesnice* k = KlavesniceHrace(h)) k->SetPovoleno(povolit && h < hracu);
}

void TMainForm::DemoTimerTimer()
{
    // A late frame of the attract mode must not take draws from a game under way: its recording
    // would no longer replay.
    if (!Mapa || hraProbiha_) return;
    for (int i = 0; i < 20; ++i) {
        const int x = nahoda_.Random(SIRKA);
        const int y = nahoda_.Random(VYSKA);
        const int v = nahoda_.Random(8);
        Mapa->Nastav(x, y, static_cast<std::uint8_t>(v));
    }
}

void TMainForm::menuNejlepsiHraciClick()
{
    PauzaProDialog();
    okno_.showModal(Dialog::TopForm);
}

void TMainForm::menuPravidlaHryClick()
{
    PauzaProDialog();
    okno_.showModal(Dialog::PopisForm);
}

void TMainForm::menuOHreKOLVARClick()
{
    PauzaProDialog();
    okno_.showModal(Dialog::AboutForm);
}

void TMainForm::menuKonecClick() { okno_.closeWindow(); }

void TMainForm::ErrorMsg(int kod, const std::string& text) { kolvar::ErrorMsg(okno_, kod, text); }

std::string TMainForm::DirSplit(const std::string& cesta)
{
    const auto konec = cesta.rfind('/');
    return konec == std::string::npos ? std::string() : cesta.substr(0, konec + 1);
}

std::string TMainForm::FileSplit(const std::string& cesta)
{
    // A Windows-style path typed by the player still gives its file name.
    const auto konec = cesta.find_last_of("/\\");
    return konec == std::string::npos ? cesta : cesta.substr(konec + 1);
}

} // namespace kolvar
