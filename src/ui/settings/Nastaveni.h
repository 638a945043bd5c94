// The player's settings file (kolvar.conf), read and written with the same care as the table of
// best players. Its text is what QSettings writes (an INI file with a [General] section), so
// files of earlier versions are read and other keys in it are kept; the game reads it itself
// (base/KlicHodnota.h) and takes plain texts only, never an object of the toolkit.
#pragma once

#include <QSettings>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <string>
#include <vector>

namespace kolvar {

// Settings are read once when made; setValue changes only this copy, which goes to the file
// when the object is destroyed (or at sync), as with QSettings.
//
// Only a regular file (or a link to one) of at most NejvetsiSoubor bytes is read, opened without
// blocking; anything else gives status() AccessError, no values, and no save. A save takes the
// file's lock (waiting a second at most), reads the file afresh, changes the keys set here and
// replaces the file atomically, so that keys of other versions and of other games stay, unless the
// file would then exceed NejvetsiSoubor: then they go, and if it still would, nothing is saved.
// Nothing
// in the way (a pipe, a device, a folder, a damaged lock) is ever opened for writing, replaced
// or waited for. A save that is not made says so in one line on stderr.
class Nastaveni {
public:
    static constexpr std::size_t NejvetsiSoubor = 64 * 1024;

    // cesta: the file's path as bytes; empty: no file (no home), nothing read or written.
    // kliceHry: the keys the game itself keeps; a save that would not fit keeps these and the
    // keys it sets alone.
    explicit Nastaveni(std::string cesta, std::vector<std::string> kliceHry = {});
    ~Nastaveni();
    Nastaveni(const Nastaveni&) = delete;
    Nastaveni& operator=(const Nastaveni&) = delete;

    QVariant value(const QString& klic, const QVariant& vychozi = {}) const;
    bool contains(const QString& klic) const { return hodnoty_.contains(klic); }
    void setValue(const QString& klic, const QVariant& hodnota);
    // NoError for a missing file too; AccessError for one that may not be read, FormatError for
    // a damaged one. After a sync, whether that save was made.
    QSettings::Status status() const { return status_; }
    // Writes the keys set so far; false (and one line on stderr) when the save was not made.
    bool sync();

private:
    std::string cesta_;
    std::vector<std::string> kliceHry_;
    QVariantMap hodnoty_;
    QVariantMap zmeny_;
    QSettings::Status status_ = QSettings::NoError;
};

} // namespace kolvar
