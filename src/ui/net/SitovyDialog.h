// Hra → Hra po síti…: host a game on a port, or join one, found on the local network (Avahi) or
// written as host:port, which always works.
#pragma once

#include "ui/net/AdresaHry.h"

#include <QDialog>

#include <cstdint>
#include <memory>
#include <optional>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class QTimer;

namespace kolvar {

namespace net {
class AvahiOznameni;
}

class SitovyDialog : public QDialog {
    Q_OBJECT
public:
    SitovyDialog(std::uint16_t port, QWidget* rodic);
    ~SitovyDialog() override;

    // After exec(): the port to host on, or the game to join.
    std::optional<std::uint16_t> Zalozit() const { return zalozit_; }
    std::optional<AdresaHry> Pripojit() const { return pripojit_; }

private:
    void Hledej();
    void PrepniPripojeni();

    QSpinBox* port_ = nullptr;
    QListWidget* hry_ = nullptr;
    QLabel* poznamka_ = nullptr;
    QLineEdit* adresa_ = nullptr;
    QPushButton* pripojit_tlacitko_ = nullptr;
    QTimer* hledani_ = nullptr;
    std::unique_ptr<net::AvahiOznameni> avahi_;
    std::uint16_t vychozi_;
    std::optional<std::uint16_t> zalozit_;
    std::optional<AdresaHry> pripojit_;
};

} // namespace kolvar
