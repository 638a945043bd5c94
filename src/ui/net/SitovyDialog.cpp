/*
 * Builds the dialog for a network game: one group hosts on a port chosen in a spin box, the other
 * joins a game picked from a list of games found on the local network or typed as an address. Each
 * button fills its own result and then accepts. The host button stores the spin box's port. The
 * join button parses the address line with CtiAdresuHry, using the port given to the constructor,
 * and accepts only when that parse succeeds. A timer polls the Avahi browser every 250 ms.
 * Choosing a row copies that row's host:port into the address line, and the line's textChanged
 * signal then re-enables the join button.
 */
#include "ui/net/SitovyDialog.h"

#include "net/AvahiOznameni.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

namespace kolvar {

namespace {

// The context matches the one QT_TRANSLATE_NOOP marks each string with, so the strings extracted
// for translation are the ones looked up here.
QString Preloz(const char* text) { return QCoreApplication::translate("SitovyDialog", text); }

// An address containing a colon, as an IPv6 one does, is bracketed so the port stays separable:
// a:b with port 47300 gives [a:b]:47300, while a plain host name gives host:47300.
QString AdresaSPortem(const std::string& adresa, std::uint16_t port)
{
    const QString a = QString::fromStdString(adresa);
    return (a.contains(':') ? QStringLiteral("[%1]:%2") : QStringLiteral("%1:%2")).arg(a).arg(port);
}

} // namespace

// vychozi_ keeps the constructor's port, which is handed to CtiAdresuHry with every typed address,
// both when checking the button and when joining.
SitovyDialog::SitovyDialog(std::uint16_t port, QWidget* rodic) : QDialog(rodic), vychozi_(port)
{
    setObjectName("sitovyDialog");
    setWindowTitle(Preloz(QT_TRANSLATE_NOOP("SitovyDialog", "Hra po síti")));
    auto* sloupec = new QVBoxLayout(this);

    auto* zalozit = new QGroupBox(Preloz(QT_TRANSLATE_NOOP("SitovyDialog", "Založit hru")), this);
    auto* radekZalozit = new QHBoxLayout(zalozit);
    radekZalozit->addWidget(
        new QLabel(Preloz(QT_TRANSLATE_NOOP("SitovyDialog", "Port:")), zalozit));
    port_ = new QSpinBox(zalozit);
    port_->setObjectName("port");
    // Port 0 is excluded; the spin box's range fits std::uint16_t, so the cast on a click cannot
    // overflow.
    port_->setRange(1, 65535);
    port_->setValue(port);
    radekZalozit->addWidget(port_);
    auto* tlacitkoZalozit =
        new QPushButton(Preloz(QT_TRANSLATE_NOOP("SitovyDialog", "Založit hru")), zalozit);
    tlacitkoZalozit->setObjectName("zalozit");
    radekZalozit->addWidget(tlacitkoZalozit);
    // The value is read at click time, so Zalozit() returns the port shown then, not the one the
    // dialog opened with.
    connect(tlacitkoZalozit, &QPushButton::clicked, this, [this] {
        zalozit_ = static_cast<std::uint16_t>(port_->value());
        accept();
    });
    sloupec->addWidget(zalozit);

    auto* pripojit = new QGroupBox(Preloz(QT_TRANSLATE_NOOP("SitovyDialog", "Připojit se")), this);
    auto* sloupecPripojit = new QVBoxLayout(pripojit);
    sloupecPripojit->addWidget(
        new QLabel(Preloz(QT_TRANSLATE_NOOP("SitovyDialog", "Hry v místní síti:")), pripojit));
    hry_ = new QListWidget(pripojit);
    hry_->setObjectName("hry");
    hry_->setMinimumHeight(80);
    sloupecPripojit->addWidget(hry_);
    poznamka_ = new QLabel(pripojit);
    poznamka_->setObjectName("poznamka");
    poznamka_->setTextFormat(Qt::PlainText);
    poznamka_->setWordWrap(true);
    sloupecPripojit->addWidget(poznamka_);
    auto* radekAdresy = new QHBoxLayout;
    radekAdresy->addWidget(
        new QLabel(Preloz(QT_TRANSLATE_NOOP("SitovyDialog", "Adresa (hostitel:port):")), pripojit));
    adresa_ = new QLineEdit(pripojit);
    adresa_->setObjectName("adresa");
    radekAdresy->addWidget(adresa_);
    pripojit_tlacitko_ =
        new QPushButton(Preloz(QT_TRANSLATE_NOOP("SitovyDialog", "Připojit se")), pripojit);
    pripojit_tlacitko_->setObjectName("pripojit");
    radekAdresy->addWidget(pripojit_tlacitko_);
    sloupecPripojit->addLayout(radekAdresy);
    sloupec->addWidget(pripojit);
    // The row is -1 when Hledej clears the list, hence the guard. The address comes from the
    // item's UserRole data, not its text, which also holds the game's name.
    connect(hry_, &QListWidget::currentRowChanged, this, [this](int radek) {
        if (radek >= 0) adresa_->setText(hry_->item(radek)->data(Qt::UserRole).toString());
    });
    // A double-click and Enter both go through the join button's click, so they are parsed and
    // accepted by the same lambda and do nothing while the button is disabled.
    connect(hry_, &QListWidget::itemDoubleClicked, pripojit_tlacitko_, &QPushButton::click);
    connect(adresa_, &QLineEdit::textChanged, this, &SitovyDialog::PrepniPripojeni);
    connect(adresa_, &QLineEdit::returnPressed, pripojit_tlacitko_, &QPushButton::click);
    connect(pripojit_tlacitko_, &QPushButton::clicked, this, [this] {
        // A failed parse leaves pripojit_ empty and the dialog open.
        pripojit_ = CtiAdresuHry(adresa_->text(), vychozi_);
        if (pripojit_) accept();
    });
    // Run once so the button's state matches the empty address line before any edit.
    PrepniPripojeni();

    auto* tlacitka = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    connect(tlacitka, &QDialogButtonBox::rejected, this, &QDialog::reject);
    sloupec->addWidget(tlacitka);

    // The games announced on the local network, as the daemon finds them.
    avahi_ = std::make_unique<net::AvahiOznameni>(std::string(), 0);
    hledani_ = new QTimer(this);
    hledani_->setInterval(250);
    connect(hledani_, &QTimer::timeout, this, &SitovyDialog::Hledej);
    hledani_->start();
    // Called at once so the list and note are filled without waiting for the first 250 ms tick.
    Hledej();
    setMinimumWidth(420);
}

SitovyDialog::~SitovyDialog() = default;

void SitovyDialog::PrepniPripojeni()
{
    // The button is enabled exactly when the current text parses, with the same default port the
    // click will use.
    pripojit_tlacitko_->setEnabled(CtiAdresuHry(adresa_->text(), vychozi_).has_value());
}

void SitovyDialog::Hledej()
{
    // Pending discovery events are processed first, so Chyba() and Hry() below reflect the latest
    // state.
    avahi_->Obsluz();
    if (!avahi_->Chyba().empty()) {
        poznamka_->setText(
            Preloz(QT_TRANSLATE_NOOP("SitovyDialog",
                                     "Avahi neběží, hry v místní síti nelze hledat (%1). "
                                     "Adresa hostitele funguje vždy."))
                .arg(QString::fromStdString(avahi_->Chyba())));
    } else {
        // The searching note shows only while no game has been found; it is cleared once any game
        // appears.
        poznamka_->setText(avahi_->Hry().empty()
                               ? Preloz(QT_TRANSLATE_NOOP("SitovyDialog", "Hledá se…"))
                               : QString());
    }
    // The list anew only when it changed: a choice made stays.
    QStringList nove;
    for (const auto& h : avahi_->Hry())
        nove << QString::fromStdString(h.Jmeno) + QStringLiteral("  —  ") +
                    AdresaSPortem(h.Adresa, h.Port);
    QStringList stare;
    for (int i = 0; i < hry_->count(); ++i) stare << hry_->item(i)->text();
    // The display text includes the address, so equal texts mean equal games, and keeping the list
    // untouched keeps the user's selection.
    if (nove == stare) return;
    // Clearing resets the current row to -1, which the currentRowChanged lambda ignores, so the
    // address line keeps whatever it held.
    hry_->clear();
    for (std::size_t i = 0; i < avahi_->Hry().size(); ++i) {
        // Names from the network: plain text in a list item.
        auto* radek = new QListWidgetItem(nove[static_cast<int>(i)], hry_);
        radek->setData(Qt::UserRole, AdresaSPortem(avahi_->Hry()[i].Adresa, avahi_->Hry()[i].Port));
    }
}

} // namespace kolvar
