// The lobby of a network game: who is in (number, colour, name), and for the host the addresses
// and port to give to friends and the Start button (F2) once a guest has joined.
#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

#include <functional>
#include <string>
#include <utility>
#include <vector>

class QLabel;
class QListWidget;
class QPushButton;

namespace kolvar {

class Salonek : public QDialog {
    Q_OBJECT
public:
    Salonek(bool host, QWidget* rodic);
    // The players as (number from 0, name); names come from the network and are shown plain.
    void SetHraci(const std::vector<std::pair<int, std::string>>& hraci, bool muzeZacit);
    // The host's addresses and port, or the host a guest waits for.
    void SetAdresy(const QString& text);
    // The host pressed Start or F2.
    std::function<void()> zacit;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool host_;
    QLabel* adresy_ = nullptr;
    QListWidget* seznam_ = nullptr;
    QPushButton* start_ = nullptr;
};

// This machine's addresses, IPv4 and IPv6, without loopback and link-local ones.
QStringList AdresyStroje();

} // namespace kolvar
