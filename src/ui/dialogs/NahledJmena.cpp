#include "ui/dialogs/NahledJmena.h"

#include "scores/Win1250.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QEvent>
#include <QInputDialog>
#include <QLabel>
#include <QLayout>

namespace kolvar {

namespace {

// Keeps the line's text in the language spoken.
class Nahled : public QLabel {
public:
    explicit Nahled(QInputDialog& dialog) : QLabel(&dialog), dialog_(dialog)
    {
        setObjectName("nahledJmena");
        // One line, and the box grows to show it whole: a wrapped line would be cut to the one
        // line's height the box had made room for.
        setWordWrap(false);
        setTextFormat(Qt::PlainText);
        connect(&dialog, &QInputDialog::textValueChanged, this, [this] { Obnov(); });
        Obnov();
    }

protected:
    void changeEvent(QEvent* event) override
    {
        if (event->type() == QEvent::LanguageChange) Obnov();
        QLabel::changeEvent(event);
    }

private:
    void Obnov()
    {
        const std::string napsano = dialog_.textValue().toStdString();
        const std::string ulozene = PrepisNa1250(napsano);
        setVisible(ulozene != napsano);
        setText(QCoreApplication::translate("NahledJmena", "V tabulce bude: %1")
                    .arg(QString::fromStdString(ulozene)));
        if (!dialog_.layout()) return;
        dialog_.layout()->activate();
        const QSize potreba = dialog_.sizeHint().expandedTo(dialog_.minimumSizeHint());
        if (dialog_.width() < potreba.width() || dialog_.height() < potreba.height())
            dialog_.resize(dialog_.size().expandedTo(potreba));
    }

    QInputDialog& dialog_;
};

} // namespace

void PridejNahledJmena(QInputDialog& dialog)
{
    auto* rozvrzeni = qobject_cast<QBoxLayout*>(dialog.layout());
    if (!rozvrzeni) return;
    // Between the edit line and the buttons.
    rozvrzeni->insertWidget(rozvrzeni->count() - 1, new Nahled(dialog));
}

} // namespace kolvar
