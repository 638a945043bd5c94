#include "ui/dialogs/NahledJmena.h"

#include "scores/Win1250.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QEvent>
#include <QInputDialog>
#include <QLabel>

namespace kolvar {

namespace {

// Keeps the line's text in the language spoken.
class Nahled : public QLabel {
public:
    explicit Nahled(QInputDialog& dialog) : QLabel(&dialog), dialog_(dialog)
    {
        setObjectName("nahledJmena");
        setWordWrap(true);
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
