// The real main window for window tests: folders of its own, silent media players and a
// repeatable random source.
#pragma once

#include "base/MtNahoda.h"
#include "base/TichyPrehravac.h"
#include "ui/window/MainWindow.h"
#include "ui/look/Vzhled.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

namespace kolvar::test {

// Owns everything a MainWindow needs; the window lives as long as this object.
// The folders of a window over scratch folders: the data folder dat, the player's folder
// hrace (which need not exist yet).
inline Slozky SlozkyTestu(const QString& dat, const QString& hrace)
{
    return {QFile::encodeName(dat).toStdString() + "/",
            QFile::encodeName(hrace).toStdString() + "/",
            {}};
}

struct TestovaciOkno {
    QTemporaryDir adresar; // the data folder
    QTemporaryDir domov;   // holds the player's folder, made by the game when it first writes
    TichyPrehravac hudba;
    TichyPrehravac zvuk;
    MtNahoda nahoda;
    std::unique_ptr<MainWindow> okno;

    // The player's remembered choices: a file of the test's own, never the user's.
    QString nastaveni = adresar.filePath("kolvar.conf");

    // Files may be put into the data folder before Vytvor().
    QString Cesta(const QString& jmeno) const { return adresar.filePath(jmeno); }
    QString SlozkaHrace() const { return domov.filePath("kolvar"); }

    // Copies the shipped maps from the build's program directory.
    void PridejMapy()
    {
        const QDir bin(qEnvironmentVariable("KOLVAR_BIN_DIR"));
        for (const QString& m : bin.entryList({"UROVEN*.MAP"}, QDir::Files))
            QFile::copy(bin.filePath(m), adresar.filePath(m));
    }

    MainWindow& Vytvor(bool zobrazit = true)
    {
        PripravAplikaci();
        okno = std::make_unique<MainWindow>(SlozkyTestu(adresar.path(), SlozkaHrace()), nahoda,
                                            hudba, zvuk, nastaveni);
        if (zobrazit) okno->show();
        return *okno;
    }
};

} // namespace kolvar::test
