#include "ui/dialogs/Dialogy.h"

#include "game/TMainForm.h"
#include "scores/CisteJmeno.h"
#include "ui/dialogs/AboutForm.h"
#include "ui/dialogs/CisteJmenoVBoxu.h"
#include "ui/dialogs/MapovyDialog.h"
#include "ui/dialogs/NahledJmena.h"
#include "ui/dialogs/NazvyMist.h"
#include "ui/dialogs/PopisForm.h"
#include "ui/dialogs/PoradiBox.h"
#include "ui/dialogs/RizeniDialog.h"
#include "ui/dialogs/TopForm.h"
#include "ui/look/Vzhled.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>

#include <pwd.h>
#include <unistd.h>

namespace kolvar {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

QString Preloz(const char* text) { return QCoreApplication::translate("MainWindow", text); }

// An input box of the game: its texts, and no more than a map name's 255 characters.
void PripravVstup(QInputDialog& d, const std::string& titulek, const std::string& vyzva,
                  const std::string& hodnota)
{
    d.setWindowTitle(Q(titulek));
    d.setLabelText(Q(vyzva));
    // The prompt may name a map or a player: never markup.
    for (auto* popisek : d.findChildren<QLabel*>()) popisek->setTextFormat(Qt::PlainText);
    d.setTextValue(Q(hodnota));
    // Window managers cut a title wider than the box: "Vlastnosti mapy" would lose its end.
    d.setMinimumWidth(SirkaTitulku(d.windowTitle()));
    if (auto* radek = d.findChild<QLineEdit*>()) radek->setMaxLength(255);
}

} // namespace

Dialogy::Dialogy(TMainForm& hra, QWidget* rodic) : hra_(hra), rodic_(rodic) {}

QDialog* Dialogy::Okno(Dialog d)
{
    switch (d) {
    case Dialog::TopForm:
        if (!topForm_) {
            auto* top = new TopForm(hra_, rodic_);
            top->Prehrat = [this](const std::string& cesta) {
                if (PrehratZaznam) PrehratZaznam(cesta);
            };
            topForm_ = top;
        }
        return topForm_;
    case Dialog::AboutForm:
        if (!aboutForm_) aboutForm_ = new AboutForm(hra_, rodic_);
        return aboutForm_;
    case Dialog::PopisForm:
        if (!popisForm_) popisForm_ = new PopisForm(hra_, rodic_);
        return popisForm_;
    }
    return nullptr;
}

void Dialogy::Ukaz(Dialog dialog)
{
    QDialog* d = Okno(dialog);
    if (!d) return;
    // A game can end behind the best players opened from the menu: the open table is read anew
    // instead of being shown a second time.
    if (d->isVisible()) {
        if (auto* top = qobject_cast<TopForm*>(d)) top->Obnov();
        return;
    }
    d->exec();
}

void Dialogy::Zprava(const std::string& text)
{
    QMessageBox box(QMessageBox::NoIcon, QGuiApplication::applicationName(), Q(text),
                    QMessageBox::Ok, rodic_);
    // The text names files and players: never markup.
    box.setTextFormat(Qt::PlainText);
    SirokyNaTitulek(box);
    box.exec();
}

void Dialogy::Poradi(const std::string& nadpis, const std::vector<RadekPoradi>& radky)
{
    PoradiBox box(Q(nadpis), radky, rodic_);
    box.exec();
}

void Dialogy::Chyba(const std::string& text)
{
    QString zprava = Q(text);
    zprava.replace('\r', '\n');
    QMessageBox box(QMessageBox::Critical, Preloz(QT_TRANSLATE_NOOP("MainWindow", "Chyba")), zprava,
                    QMessageBox::Ok, rodic_);
    box.setTextFormat(Qt::PlainText);
    SirokyNaTitulek(box);
    box.exec();
}

std::optional<std::string> Dialogy::OtevritSoubor(const std::string& titulek)
{
    MapovyDialog d(rodic_, MapovyDialog::Rezim::Otevrit, Q(titulek));
    // Maps are looked for in both folders: the dialog starts in the player's (once there is one)
    // and offers both in its side bar.
    QList<std::pair<QUrl, QString>> mista;
    const std::pair<const std::string&, const char*> slozky[] = {
        {hra_.AdresarHrace, QT_TRANSLATE_NOOP("MainWindow", "Moje mapy")},
        {hra_.Adresar, QT_TRANSLATE_NOOP("MainWindow", "Mapy hry")},
    };
    for (const auto& [s, nazev] : slozky) {
        const QString slozka = QFile::decodeName(QByteArray::fromStdString(s));
        if (!s.empty() && QFileInfo(slozka).isDir())
            mista.append({QUrl::fromLocalFile(slozka), Preloz(nazev)});
    }
    if (!mista.isEmpty()) {
        d.setDirectory(mista.first().first.toLocalFile());
        PridejMista(d, mista);
    }
    return d.Vyber();
}

std::optional<std::string> Dialogy::UlozitSoubor(const std::string& pocatecniAdresar)
{
    MapovyDialog d(rodic_, MapovyDialog::Rezim::Ulozit,
                   Preloz(QT_TRANSLATE_NOOP("MainWindow", "Uložit")),
                   QFile::decodeName(QByteArray::fromStdString(pocatecniAdresar)));
    return d.Vyber();
}

std::optional<std::string> Dialogy::Vstup(const std::string& titulek, const std::string& vyzva,
                                          const std::string& hodnota)
{
    QInputDialog d(rodic_);
    PripravVstup(d, titulek, vyzva, hodnota);
    if (d.exec() != QDialog::Accepted) return std::nullopt;
    // A name read from a map file need not be UTF-8: left as it was, it stays byte for byte.
    if (d.textValue() == Q(hodnota)) return hodnota;
    return d.textValue().toStdString();
}

std::optional<std::string> Dialogy::Jmeno(const std::string& titulek, const std::string& vyzva,
                                          const std::string& hodnota)
{
    QInputDialog d(rodic_);
    PripravVstup(d, titulek, vyzva, hodnota);
    CistiJmenoVBoxu(d);
    // The dialog lays itself out, buttons included, when first asked for its size.
    d.sizeHint();
    if (auto* tlacitka = d.findChild<QDialogButtonBox*>()) {
        QPushButton* ok = tlacitka->button(QDialogButtonBox::Ok);
        // Off, and Return with it, while the name is blank.
        auto povol = [ok](const QString& text) { ok->setEnabled(!text.trimmed().isEmpty()); };
        QObject::connect(&d, &QInputDialog::textValueChanged, ok, povol);
        povol(d.textValue());
    }
    PridejNahledJmena(d);
    if (d.exec() != QDialog::Accepted || d.textValue().trimmed().isEmpty()) return std::nullopt;
    return d.textValue().toStdString();
}

bool Dialogy::Rizeni(class Rizeni& rizeni, int ovladacu)
{
    RizeniDialog d(rizeni, ovladacu, rodic_);
    if (d.exec() != QDialog::Accepted) return false;
    rizeni = d.Volby();
    return true;
}

QString JmenoUctu()
{
    const passwd* ucet = getpwuid(getuid());
    if (!ucet) return {};
    // The full name is the first of the comma-separated fields of the account's comment.
    const QString cele =
        QString::fromLocal8Bit(ucet->pw_gecos ? ucet->pw_gecos : "").section(',', 0, 0).trimmed();
    return Q(
        CisteJmeno((cele.isEmpty() ? QString::fromLocal8Bit(ucet->pw_name) : cele).toStdString()));
}

} // namespace kolvar
