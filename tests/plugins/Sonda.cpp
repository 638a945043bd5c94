// A harmless probe plugin: loaded, it appends one line to the file named in KOLVAR_SONDA and
// does nothing else. The same library serves as a platform and as a platform-theme plugin, so
// that a program that searches plugins in the wrong folder is caught whichever kind it loads.
#include <qpa/qplatformintegrationplugin.h>
#include <qpa/qplatformthemeplugin.h>

#include <cstdio>
#include <cstdlib>

namespace {

struct Hlaseni {
    Hlaseni()
    {
        if (const char* soubor = std::getenv("KOLVAR_SONDA"))
            if (std::FILE* f = std::fopen(soubor, "a")) {
                std::fputs("sonda nactena\n", f);
                std::fclose(f);
            }
    }
} hlaseni;

} // namespace

#if defined(KOLVAR_SONDA_PLATFORMA)
class SondaPlatformy : public QPlatformIntegrationPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QPlatformIntegrationFactoryInterface_iid FILE "sonda.json")
public:
    QPlatformIntegration* create(const QString&, const QStringList&) override { return nullptr; }
};
#else
class SondaMotivu : public QPlatformThemePlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QPlatformThemeFactoryInterface_iid FILE "sonda.json")
public:
    QPlatformTheme* create(const QString&, const QStringList&) override { return nullptr; }
};
#endif

#include "Sonda.moc"
