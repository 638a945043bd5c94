// The board surface of the main window: a 620 x 380 image that tiles are drawn into, blitted on
// paint, and the place where the mouse and the keyboard meet the game.
#pragma once

#include <QImage>
#include <QWidget>

#include <functional>

namespace kolvar {

class TMainForm;

class Deska : public QWidget {
    Q_OBJECT
public:
    Deska(TMainForm& hra, QWidget* parent = nullptr);

    void KresliDlazdici(int v, int px, int py);
    const QImage& Obraz() const { return obraz_; }
    // Called when the right button is released while the colour pop-up is switched on.
    std::function<void(const QPoint&)> otevriPopup;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool focusNextPrevChild(bool) override { return false; } // Tab is a key like any other

private:
    TMainForm& hra_;
    QImage obraz_;
    bool vykreslen_ = false;
};

} // namespace kolvar
