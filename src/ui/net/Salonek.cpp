/*
 * Builds the lobby dialog of a network game and lists this machine's addresses for the host to
 * pass on. The dialog holds a selectable address label, a read-only player list and Leave. Only
 * for the host there is also a Start button, which stays disabled until SetHraci allows starting.
 * Start and F2 both call the zacit callback the owner sets, and Leave rejects the dialog.
 * AdresyStroje walks the system's interface list to make the address strings.
 */
#include "ui/net/Salonek.h"

#include "board/Obrazky.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

namespace kolvar {

namespace {

QString Preloz(const char* text) { return QCoreApplication::translate("Salonek", text); }

QPixmap Ctverec(int hrac)
{
    // A 12×12 swatch in the player's colour; the default pen outlines it, and drawRect to 11,11
    // puts the frame on the pixmap's outermost pixels.
    QPixmap p(12, 12);
    p.fill(QColor(QRgb(BarvaHrace(hrac))));
    QPainter(&p).drawRect(0, 0, 11, 11);
    return p;
}

} // namespace

Salonek::Salonek(bool host, QWidget* rodic) : QDialog(rodic), host_(host)
{
    setObjectName("salonek");
    setWindowTitle(Preloz(QT_TRANSLATE_NOOP("Salonek", "Hra po síti")));
    auto* sloupec = new QVBoxLayout(this);
    adresy_ = new QLabel(this);
    adresy_->setTextFormat(Qt::PlainText);
    adresy_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    sloupec->addWidget(adresy_);
    sloupec->addWidget(new QLabel(Preloz(QT_TRANSLATE_NOOP("Salonek", "Hráči:")), this));
    seznam_ = new QListWidget(this);
    seznam_->setObjectName("hraci");
    seznam_->setFocusPolicy(Qt::NoFocus);
    seznam_->setMinimumHeight(90);
    sloupec->addWidget(seznam_);
    auto* tlacitka = new QDialogButtonBox(this);
    if (host_) {
        start_ = tlacitka->addButton(Preloz(QT_TRANSLATE_NOOP("Salonek", "Začít (F2)")),
                                     QDialogButtonBox::AcceptRole);
        start_->setEnabled(false);
        connect(start_, &QPushButton::clicked, this, [this] {
            if (zacit) zacit();
        });
    }
    tlacitka->addButton(Preloz(QT_TRANSLATE_NOOP("Salonek", "Odejít")),
                        QDialogButtonBox::RejectRole);
    connect(tlacitka, &QDialogButtonBox::rejected, this, &QDialog::reject);
    sloupec->addWidget(tlacitka);
    setMinimumWidth(320);
}

void Salonek::SetHraci(const std::vector<std::pair<int, std::string>>& hraci, bool muzeZacit)
{
    // The list is rebuilt whole on each call, so the caller passes the full roster and not
    // changes.
    seznam_->clear();
    for (const auto& [n, jmeno] : hraci) {
        // Plain text: a list item never reads markup.
        auto* radek = new QListWidgetItem(
            QIcon(Ctverec(n)),
            QStringLiteral("%1  %2").arg(n + 1).arg(QString::fromStdString(jmeno)), seznam_);
        // Enabled but neither selectable nor focusable: rows are shown and never picked.
        radek->setFlags(Qt::ItemIsEnabled);
    }
    if (start_) start_->setEnabled(muzeZacit);
}

void Salonek::SetAdresy(const QString& text) { adresy_->setText(text); }

void Salonek::keyPressEvent(QKeyEvent* event)
{
    // F2 acts only where the Start button exists and is enabled, so a guest's F2, or one pressed
    // before starting is allowed, goes on to QDialog as usual.
    if (event->key() == Qt::Key_F2 && host_ && start_ && start_->isEnabled()) {
        if (zacit) zacit();
        return;
    }
    QDialog::keyPressEvent(event);
}

QStringList AdresyStroje()
{
    QStringList adresy;
    ifaddrs* seznam = nullptr;
    // On failure an empty list comes back and nothing is freed.
    if (::getifaddrs(&seznam) != 0) return adresy;
    for (const ifaddrs* a = seznam; a; a = a->ifa_next) {
        // Interfaces without an address, loopback ones and those that are down are skipped.
        if (!a->ifa_addr || (a->ifa_flags & IFF_LOOPBACK) || !(a->ifa_flags & IFF_UP)) continue;
        char text[INET6_ADDRSTRLEN] = {};
        if (a->ifa_addr->sa_family == AF_INET) {
            const auto* v4 = reinterpret_cast<const sockaddr_in*>(a->ifa_addr);
            ::inet_ntop(AF_INET, &v4->sin_addr, text, sizeof text);
        } else if (a->ifa_addr->sa_family == AF_INET6) {
            const auto* v6 = reinterpret_cast<const sockaddr_in6*>(a->ifa_addr);
            if (IN6_IS_ADDR_LINKLOCAL(&v6->sin6_addr)) continue;
            ::inet_ntop(AF_INET6, &v6->sin6_addr, text, sizeof text);
        } else {
            continue;
        }
        // An address that several entries report appears only once.
        if (!adresy.contains(text)) adresy << text;
    }
    ::freeifaddrs(seznam);
    return adresy;
}

} // namespace kolvar
