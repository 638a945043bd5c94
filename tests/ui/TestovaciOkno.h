// The real main window for window tests: a program directory of its own, silent media players
// and a repeatable random source.
#pragma once

#include "base/MtNahoda.h"
#include "base/TichyPrehravac.h"
#include "ui/MainWindow.h"
#include "ui/Vzhled.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

namespace kolvar::test {

// Owns everything a MainWindow needs; the window lives as long as this object.
struct TestovaciOkno {
    QTemporaryDir adresar;
    TichyPrehravac hudba;
    TichyPrehravac zvuk;
    MtNahoda nahoda;
    std::unique_ptr<MainWindow> okno;

    // The player's remembered choices: a file of the test's own, never the user's.
    QString nastaveni = adresar.filePath("kolvar.conf");

    // Files may be put into the program directory before Vytvor().
    QString Cesta(const QString& jmeno) const { return adresar.filePath(jmeno); }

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
        okno = std::make_unique<MainWindow>(adresar.filePath("kolvar"), nahoda, hudba, zvuk,
                                            nastaveni);
        if (zobrazit) okno->show();
        okno->VytvorDialogy();
        return *okno;
    }
};

} // namespace kolvar::test
