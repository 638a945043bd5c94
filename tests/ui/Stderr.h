// Collects what the program writes to stderr while it lives.
#pragma once

#include <QByteArray>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <cstdio>

#include <unistd.h>

namespace kolvar::test {

class Stderr {
public:
    Stderr() : soubor_(std::tmpfile())
    {
        // Flushing first sends text already buffered to the real stderr rather than into the file;
        // fd 2 then writes into the temporary file, and puvodni_ keeps the original.
        std::fflush(stderr);
        puvodni_ = ::dup(2);
        ::dup2(::fileno(soubor_), 2);
    }
    ~Stderr()
    {
        Obnov();
        std::fclose(soubor_);
    }
    Stderr(const Stderr&) = delete;
    Stderr& operator=(const Stderr&) = delete;

    // The program's own lines, not those of the libraries.
    QStringList Radky()
    {
        // Restoring flushes stderr into the file; from then on output goes to the real stderr
        // again, so later lines are not collected.
        Obnov();
        std::rewind(soubor_);
        QByteArray text;
        char kus[512];
        for (size_t n; (n = std::fread(kus, 1, sizeof kus, soubor_)) > 0;) text.append(kus, n);
        return QString::fromUtf8(text).split('\n').filter(QRegularExpression("^kolvar: "));
    }

private:
    void Obnov()
    {
        // This guard lets restoring happen once, whether Radky or the destructor calls first.
        if (puvodni_ < 0) return;
        std::fflush(stderr);
        ::dup2(puvodni_, 2);
        ::close(puvodni_);
        puvodni_ = -1;
    }
    FILE* soubor_;
    int puvodni_ = -1;
};

} // namespace kolvar::test
