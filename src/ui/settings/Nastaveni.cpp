#include "ui/settings/Nastaveni.h"

#include "base/Cesty.h"
#include "base/ChybaSouboru.h"
#include "base/KlicHodnota.h"
#include "base/Preklad.h"
#include "base/Soubor.h"
#include "base/ZamekSouboru.h"

#include <cerrno>
#include <cstdio>
#include <optional>
#include <span>
#include <sys/stat.h>
#include <utility>

namespace kolvar {

namespace {

// A settings save happens on a menu click: the game must not stand still for long.
constexpr auto CekaniNaZamek = std::chrono::seconds(1);

void Vypis(const std::string& cesta, const std::string& text)
{
    std::fprintf(stderr, "kolvar: %s: %s\n", cesta.c_str(), text.c_str());
}

// The bytes of the file; empty for a missing one, nothing when it may not be read.
std::optional<QByteArray> Precti(const std::string& cesta, std::string& chyba)
{
    struct stat st {};
    if (::stat(cesta.c_str(), &st) != 0 && errno == ENOENT) return QByteArray();
    try {
        const auto data = PrectiCelySoubor(cesta, Nastaveni::NejvetsiSoubor);
        return QByteArray(reinterpret_cast<const char*>(data.data()),
                          static_cast<qsizetype>(data.size()));
    } catch (const ChybaSouboru& e) {
        chyba = e.what();
        return std::nullopt;
    }
}

// Every key of the text, each plain text as a string; a key of another kind (a list, an object
// of the toolkit) is there but has no value.
QSettings::Status Rozloz(const QByteArray& obsah, QVariantMap& hodnoty)
{
    hodnoty.clear();
    const auto text = KlicHodnota::Rozloz(std::string_view(obsah.constData(), obsah.size()));
    if (!text) return QSettings::FormatError;
    for (const std::string& klic : text->Klice()) {
        const auto hodnota = text->Text(klic);
        hodnoty.insert(QString::fromStdString(klic),
                       hodnota ? QVariant(QString::fromStdString(*hodnota)) : QVariant());
    }
    return QSettings::NoError;
}

// A value as the file keeps it: true/false, a number, a text.
std::string TextHodnoty(const QVariant& hodnota)
{
    if (hodnota.typeId() == QMetaType::Bool) return hodnota.toBool() ? "true" : "false";
    return hodnota.toString().toStdString();
}

} // namespace

Nastaveni::Nastaveni(std::string cesta, std::vector<std::string> kliceHry)
    : cesta_(std::move(cesta)), kliceHry_(std::move(kliceHry))
{
    if (cesta_.empty()) return;
    std::string chyba;
    const auto obsah = Precti(cesta_, chyba);
    // Said when a save is skipped: the game opens its settings for every save.
    if (!obsah) {
        status_ = QSettings::AccessError;
        return;
    }
    status_ = Rozloz(*obsah, hodnoty_);
    if (status_ != QSettings::NoError) hodnoty_.clear();
}

Nastaveni::~Nastaveni()
{
    if (!zmeny_.isEmpty()) sync();
}

QVariant Nastaveni::value(const QString& klic, const QVariant& vychozi) const
{
    return hodnoty_.value(klic, vychozi);
}

void Nastaveni::setValue(const QString& klic, const QVariant& hodnota)
{
    hodnoty_.insert(klic, hodnota);
    zmeny_.insert(klic, hodnota);
}

bool Nastaveni::sync()
{
    if (cesta_.empty()) return false; // no home: nothing is kept, as was said at the start
    if (zmeny_.isEmpty()) return true;
    const QVariantMap zmeny = std::exchange(zmeny_, {});
    auto neulozeno = [&](const std::string& proc) {
        Vypis(cesta_, Arg(Tr("Nastaveni", "nastavení se neukládá (%1)"), {proc}));
        status_ = QSettings::AccessError;
        return false;
    };
    const auto lomitko = cesta_.rfind('/');
    try {
        if (lomitko != std::string::npos) VytvorSlozku(cesta_.substr(0, lomitko + 1));
    } catch (const ChybaSouboru& e) {
        return neulozeno(e.what());
    }
    // Another game may save its settings at the same moment: each keeps the other's keys.
    const ZamekSouboru zamek(cesta_, CekaniNaZamek);
    if (zamek.Obsazen()) return neulozeno(Tr("Nastaveni", "soubor drží jiný program"));
    if (!zamek.Drzen()) return neulozeno(TextChyby(zamek.Chyba(), cesta_));
    std::string chyba;
    const auto obsah = Precti(cesta_, chyba);
    if (!obsah) return neulozeno(chyba);
    // A damaged file is not overwritten: what else it held would be lost without a word.
    auto text = KlicHodnota::Rozloz(std::string_view(obsah->constData(), obsah->size()));
    if (!text) return neulozeno(Tr("Nastaveni", "soubor je poškozen"));
    for (auto i = zmeny.begin(); i != zmeny.end(); ++i)
        text->Nastav(i.key().toStdString(), TextHodnoty(i.value()));
    // A file this game would refuse to read is never written: the keys of others go first.
    std::string novy = text->Obsah();
    if (novy.size() > NejvetsiSoubor) {
        std::vector<std::string> klice = kliceHry_;
        for (auto i = zmeny.begin(); i != zmeny.end(); ++i) klice.push_back(i.key().toStdString());
        text->Ponech(klice);
        novy = text->Obsah();
    }
    if (novy.size() > NejvetsiSoubor)
        return neulozeno(Arg(Tr("Nastaveni", "nastavení by bylo větší než %1 bajtů"),
                             {std::to_string(NejvetsiSoubor)}));
    try {
        ZapisSoubor(cesta_,
                    std::span(reinterpret_cast<const std::uint8_t*>(novy.data()), novy.size()));
    } catch (const ChybaSouboru& e) {
        return neulozeno(e.what());
    }
    // What other games saved meanwhile is what this one now holds too.
    Rozloz(QByteArray(novy.data(), static_cast<qsizetype>(novy.size())), hodnoty_);
    status_ = QSettings::NoError;
    return true;
}

} // namespace kolvar
