// Media files that are not what they seem: only a regular file of sane size is read, and nothing
// a player can leave under the music's name blocks the reader or fills the memory.
#include "DocasnyAdresar.h"

#include "base/MediaSoubor.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using namespace kolvar;

namespace {

struct Priprava {
    const char* nazev;
    // Makes the file at the path; false when this machine cannot (the case is skipped).
    std::function<bool(const std::string&)> vytvor;
    bool citelny;
};

bool Obycejny(const std::string& cesta, off_t velikost)
{
    const int fd = ::open(cesta.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return false;
    const bool ok = ::write(fd, "MThd", 4) == 4 && ::ftruncate(fd, velikost) == 0;
    ::close(fd);
    return ok;
}

// Reads on a thread of its own, so that a reader that blocks fails the test instead of hanging it.
std::optional<std::optional<std::string>> PrectiSLimitem(const std::string& cesta)
{
    auto slib = std::make_shared<std::promise<std::optional<std::string>>>();
    auto vysledek = slib->get_future();
    std::thread([slib, cesta] {
        std::string chyba;
        slib->set_value(PrectiMediaSoubor(cesta, chyba));
    }).detach();
    if (vysledek.wait_for(std::chrono::seconds(20)) != std::future_status::ready)
        return std::nullopt;
    return vysledek.get();
}

} // namespace

TEST(MediaSoubor, OnlyARegularFileOfSaneSizeIsRead)
{
    const Priprava pripady[] = {
        {"regular file", [](const std::string& c) { return Obycejny(c, 1000); }, true},
        {"file at the limit", [](const std::string& c) { return Obycejny(c, NejvetsiMediaSoubor); },
         true},
        {"file over the limit",
         [](const std::string& c) { return Obycejny(c, NejvetsiMediaSoubor + 1); }, false},
        {"missing", [](const std::string&) { return true; }, false},
        {"directory", [](const std::string& c) { return ::mkdir(c.c_str(), 0755) == 0; }, false},
        {"FIFO without a writer",
         [](const std::string& c) { return ::mkfifo(c.c_str(), 0644) == 0; }, false},
        // An endless device like /dev/zero, made here (only root may).
        {"character device",
         [](const std::string& c) {
             return ::mknod(c.c_str(), S_IFCHR | 0644, makedev(1, 5)) == 0;
         },
         false},
        {"link to a directory",
         [](const std::string& c) {
             return ::mkdir((c + ".d").c_str(), 0755) == 0 &&
                    ::symlink((c + ".d").c_str(), c.c_str()) == 0;
         },
         false},
        {"link to a regular file",
         [](const std::string& c) {
             return Obycejny(c + ".f", 10) && ::symlink((c + ".f").c_str(), c.c_str()) == 0;
         },
         true},
    };
    for (const Priprava& p : pripady) {
        SCOPED_TRACE(p.nazev);
        test::DocasnyAdresar adresar;
        const std::string cesta = adresar / "GMNUTRAC.MID";
        if (!p.vytvor(cesta)) {
            std::printf("skipped (cannot be made here): %s\n", p.nazev);
            continue;
        }
        const auto precteno = PrectiSLimitem(cesta);
        ASSERT_TRUE(precteno.has_value()) << "the reader blocked";
        EXPECT_EQ(precteno->has_value(), p.citelny);
        if (p.citelny) {
            EXPECT_EQ((*precteno)->substr(0, 4), "MThd");
        }
    }
}
