// Where the toolkit may load its plugins from: absolute folders only, never the current folder.
#pragma once

#include <QStringList>

namespace kolvar {

// The toolkit's own plugin folder, then the absolute folders of QT_PLUGIN_PATH in their order,
// as the toolkit itself lists them; empty and relative entries are dropped.
QStringList CestyModulu(const QByteArray& qtPluginPath);

// Sets CestyModulu() as the plugin search path. Made before the application object, kept while
// it is constructed, released right after.
//
// The toolkit adds the program's folder to the list while the application object is made, and
// when that folder's name is not valid UTF-8 it cannot express it: the empty name it is left
// with stands for the current folder, and the platform and theme plugins are looked for there.
// So while the application object is made (and connects to the display) the current folder is
// the root, which nobody but the administrator can write to: no plugin of anyone's is found there,
// and a crash meanwhile leaves no core file in a folder of the player's or the program's.
// Afterwards it is the player's again and the list is set anew, without the program's folder (the
// game ships no plugins).
class BezModuluZAktualniSlozky {
public:
    BezModuluZAktualniSlozky();
    ~BezModuluZAktualniSlozky();
    BezModuluZAktualniSlozky(const BezModuluZAktualniSlozky&) = delete;
    BezModuluZAktualniSlozky& operator=(const BezModuluZAktualniSlozky&) = delete;

private:
    int puvodni_ = -1; // the player's current folder, to go back to
};

} // namespace kolvar
