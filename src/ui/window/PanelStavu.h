// A panel of the status line: a text too wide for it ends in "…", and the whole text shows as a
// tooltip over it, though the status line lets the mouse through to the window.
#pragma once

#include <QColor>
#include <QLabel>

namespace kolvar {

class PanelStavu : public QLabel {
    Q_OBJECT
public:
    // The parent must already belong to the window whose tooltip requests the panel answers.
    PanelStavu(const QString& text, QWidget* parent);

    // The text as painted: whole when it fits, else cut with "…".
    QString ZobrazenyText() const;
    bool Zkraceny() const { return ZobrazenyText() != text(); }
    // A longer text than the one shown, offered as the tooltip whether or not the shown one fits.
    void SetPopis(const QString& popis) { popis_ = popis; }
    QString Popis() const { return popis_; }
    // A square of this colour before the text (a player's colour); none while invalid.
    void SetZnacka(const QColor& barva);
    QColor Znacka() const { return znacka_; }
    // The room the text has beside the square.
    QRect MistoTextu() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* objekt, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QString popis_;
    QColor znacka_;
    // The text as last painted, for which text and room: the points change at every step, and
    // measuring them anew each time cost more than the rest of the frame.
    mutable QString zdroj_;
    mutable QString zobrazeny_;
    mutable int misto_ = -1;
};

} // namespace kolvar
