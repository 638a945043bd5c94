#include "ui/settings/Nastaveni.h"

#include "base/Cesty.h"
#include "base/ChybaSouboru.h"
#include "base/Preklad.h"
#include "base/Soubor.h"
#include "base/ZamekSouboru.h"

#include <QFile>
#include <QTemporaryDir>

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

// QSettings' own reading and writing of the text, on a private copy in a folder of the game's
// own: QSettings opens the file it is given and blocks on a pipe, and waits for ever on its
// lock file. Only the copy is ever given to it.
class Kopie {
public:
    explicit Kopie(const QByteArray& obsah)
    {
        if (!slozka_.isValid()) return;
        QFile f(Cesta());
        ok_ = f.open(QIODevice::WriteOnly) && f.write(obsah) == obsah.size() && f.flush();
    }
    bool Ok() const { return ok_; }
    QString Cesta() const { return slozka_.filePath("kolvar.conf"); }
    std::optional<QByteArray> Obsah() const
    {
        QFile f(Cesta());
        if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
        return f.readAll();
    }

private:
    QTemporaryDir slozka_;
    bool ok_ = false;
};

// Every key of the text, as QSettings reads it.
QSettings::Status Rozloz(const QByteArray& obsah, QVariantMap& hodnoty)
{
    hodnoty.clear();
    if (obsah.isEmpty()) return QSettings::NoError;
    Kopie kopie(obsah);
    if (!kopie.Ok()) return QSettings::AccessError;
    QSettings ini(kopie.Cesta(), QSettings::IniFormat);
    if (ini.status() != QSettings::NoError) return ini.status();
    for (const QString& klic : ini.allKeys()) hodnoty.insert(klic, ini.value(klic));
    return QSettings::NoError;
}

} // namespace

Nastaveni::Nastaveni(std::string cesta) : cesta_(std::move(cesta))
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
    QVariantMap nyni;
    if (Rozloz(*obsah, nyni) != QSettings::NoError)
        return neulozeno(Tr("Nastaveni", "soubor je poškozen"));

    Kopie kopie(*obsah);
    if (!kopie.Ok()) return neulozeno(Tr("Nastaveni", "nelze vytvořit pracovní kopii"));
    std::optional<QByteArray> novy;
    {
        QSettings ini(kopie.Cesta(), QSettings::IniFormat);
        for (auto i = zmeny.begin(); i != zmeny.end(); ++i) ini.setValue(i.key(), i.value());
        ini.sync();
        if (ini.status() != QSettings::NoError)
            return neulozeno(Tr("Nastaveni", "nelze zapsat pracovní kopii"));
    }
    novy = kopie.Obsah();
    if (!novy) return neulozeno(Tr("Nastaveni", "nelze přečíst pracovní kopii"));
    try {
        ZapisSoubor(cesta_, std::span(reinterpret_cast<const std::uint8_t*>(novy->constData()),
                                      static_cast<std::size_t>(novy->size())));
    } catch (const ChybaSouboru& e) {
        return neulozeno(e.what());
    }
    // What other games saved meanwhile is what this one now holds too.
    Rozloz(*novy, hodnoty_);
    status_ = QSettings::NoError;
    return true;
}

} // namespace kolvar
