/*
 * Turns a table of RadekNabidky rows into menus and actions, keeping one action per row in
 * akceRadku_ at the row's own index. Later passes walk the rows and their actions side by side:
 * translation, enable rules, reading choices and restoring them. The constructor builds everything
 * once through Pridej. Prelozit, Povolit, Volby and Obnov only read the rows and update the
 * actions. A triggered item calls its row's handler and, for a remembered item, the save callback.
 */
#include "ui/menus/Nabidky.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

namespace kolvar {

namespace {

QString Preloz(const char* text) { return QCoreApplication::translate("MainWindow", text); }

} // namespace

Nabidky::Nabidky(std::vector<RadekNabidky> radky, QWidget* okno, QMenuBar* lista,
                 std::function<void()> ulozit)
    : QObject(okno), radky_(std::move(radky)), okno_(okno), lista_(lista),
      ulozit_(std::move(ulozit))
{
    // Only the pop-up is made up front; every other menu is made by its Podmenu row. A submenu's
    // row must therefore come before its items in the table, or kde is null when they are added.
    menu_[static_cast<int>(Nabidka::Popup)] = new QMenu(okno);
    // Each menu gets one exclusive group, made when its first Volba item appears; every Volba item
    // of that menu joins it.
    std::array<QActionGroup*, static_cast<int>(Nabidka::Pocet)> skupiny{};
    akceRadku_.resize(radky_.size(), nullptr);
    for (std::size_t i = 0; i < radky_.size(); ++i) {
        const RadekNabidky& r = radky_[i];
        QAction* a = Pridej(r, i);
        if (!a) continue;
        if (r.znacka == Znacka::Volba) {
            QActionGroup*& skupina = skupiny[static_cast<int>(r.kde)];
            if (!skupina) skupina = new QActionGroup(this);
            a->setActionGroup(skupina);
        }
    }
    // An opening menu asks its enable rules anew: the window may have moved to another screen,
    // with room for other sizes, since it was shown.
    for (QMenu* m : menu_)
        if (m) connect(m, &QMenu::aboutToShow, this, [this] { Povolit(); });
    // Shortcuts work whichever widget has the focus, also while a menu is closed.
    for (QAction* a : akceRadku_)
        if (a && !a->isSeparator() && !a->menu()) okno->addAction(a);
    for (int m = 0; m < static_cast<int>(Nabidka::Pocet); ++m)
        if (menu_[m] && m != static_cast<int>(Nabidka::Popup))
            okno->addAction(menu_[m]->menuAction());
}

QAction* Nabidky::Pridej(const RadekNabidky& r, std::size_t index)
{
    QMenu* kde = menu_[static_cast<int>(r.kde)];
    // A separator gets an action but no text, handler or key; returning null keeps it out of any
    // group.
    if (r.druh == Druh::Oddelovac) {
        if (kde) akceRadku_[index] = kde->addSeparator();
        return nullptr;
    }
    QAction* a = nullptr;
    if (r.druh == Druh::Podmenu) {
        auto* menu = new QMenu(okno_);
        menu_[static_cast<int>(r.podmenu)] = menu;
        a = menu->menuAction();
        if (r.kde == Nabidka::Lista)
            lista_->addMenu(menu);
        else
            kde->addMenu(menu);
    } else {
        a = kde->addAction(QString());
    }
    // An own text is read as UTF-8 (a literal such as "×2"); any other text is looked up in the
    // MainWindow context, as Prelozit does later.
    a->setText(r.vlastni ? QString::fromUtf8(r.text) : Preloz(r.text));
    akceRadku_[index] = a;
    if (r.polozka != Polozka::Pocet) akce_[static_cast<int>(r.polozka)] = a;
    a->setShortcuts(r.zkratky);
    a->setEnabled(r.povoleno);
    if (r.znacka != Znacka::Zadna) {
        a->setCheckable(true);
        a->setChecked(r.zaskrtnuto);
    }
    if (r.vychozi && kde) kde->setDefaultAction(a);
    // A greyed-out item says why in its tooltip.
    if (r.procNe && kde) kde->setToolTipsVisible(true);
    if (!r.akce && r.klic == nullptr) return a;
    const bool pamatuje = r.klic != nullptr;
    // The lambda keeps the index, not the row; radky_ is not resized after construction, so
    // radky_[index] stays valid. For a Hry mark, clicking a checked Pauza makes the toolkit
    // uncheck it (stav false). This code checks it again, and the handler gets false to act on.
    // The save runs after the handler, so it sees the state the handler left.
    connect(a, &QAction::triggered, this, [this, a, index, pamatuje](bool stav) {
        const RadekNabidky& radek = radky_[index];
        // The game turns such a mark itself, after its own rules.
        if (radek.znacka == Znacka::Hry) a->setChecked(!stav);
        if (radek.akce) radek.akce(stav);
        if (pamatuje) ulozit_();
    });
    return a;
}

QAction* Nabidky::Akce(const char* klic, const QString& hodnota) const
{
    // The first row with this key and value wins. The default empty value matches an item outside
    // a group.
    for (std::size_t i = 0; i < radky_.size(); ++i)
        if (radky_[i].klic && qstrcmp(radky_[i].klic, klic) == 0 && radky_[i].hodnota == hodnota)
            return akceRadku_[i];
    return nullptr;
}

void Nabidky::Prelozit()
{
    for (std::size_t i = 0; i < radky_.size(); ++i)
        if (akceRadku_[i] && radky_[i].text && !radky_[i].vlastni)
            akceRadku_[i]->setText(Preloz(radky_[i].text));
}

void Nabidky::Povolit()
{
    for (std::size_t i = 0; i < radky_.size(); ++i)
        if (radky_[i].povolitKdyz && akceRadku_[i]) {
            const bool povolit = radky_[i].povolitKdyz();
            akceRadku_[i]->setEnabled(povolit);
            if (radky_[i].procNe)
                akceRadku_[i]->setToolTip(povolit ? QString() : radky_[i].procNe());
        }
}

std::vector<Nabidky::Volba> Nabidky::Volby() const
{
    std::vector<Volba> volby;
    for (std::size_t i = 0; i < radky_.size(); ++i) {
        const RadekNabidky& r = radky_[i];
        if (!r.klic) continue;
        const QAction* a = akceRadku_[i];
        // A group yields only its checked item, e.g. {"Hracu", "2"}. A plain mark yields "true" or
        // "false" every time.
        if (r.znacka == Znacka::Volba) {
            if (a->isChecked()) volby.push_back({r.klic, r.hodnota});
        } else {
            volby.push_back({r.klic, a->isChecked() ? "true" : "false"});
        }
    }
    return volby;
}

void Nabidky::Obnov(const QString& klic, const QString& hodnota)
{
    for (std::size_t i = 0; i < radky_.size(); ++i) {
        const RadekNabidky& r = radky_[i];
        if (!r.klic || klic != QLatin1String(r.klic)) continue;
        const bool volba = r.znacka == Znacka::Volba;
        // A mark reads back "true" or "false"; anything else leaves it as it is.
        if (!volba && hodnota != "true" && hodnota != "false") return;
        // For a group the search goes on to the row whose value matches; e.g. Velikost "2" skips
        // row "1". A value that no row has changes nothing.
        if (volba && hodnota != r.hodnota) continue;
        const bool zaskrtnout = volba || hodnota == "true";
        // A row with obnov gets the mark itself, and setChecked is not called for it.
        if (r.obnov)
            r.obnov(zaskrtnout);
        else
            akceRadku_[i]->setChecked(zaskrtnout);
        return;
    }
}

} // namespace kolvar
