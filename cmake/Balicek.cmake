# The Debian package: `cpack -G DEB` in the build folder packs the install rules of
# cmake/Install.cmake under /usr into kolvar_<version>_<arch>.deb.

set(CPACK_PACKAGE_NAME kolvar)
set(CPACK_PACKAGE_VENDOR "The KOLVAR for Linux developers")
set(CPACK_PACKAGE_CONTACT "The KOLVAR for Linux developers <${KOLVAR_KONTAKT}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "arcade snake game with computer snakes and a map editor")
# The extended description under the summary line; CPack indents it and writes "." for an
# empty line as dpkg wants.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "KOLVAR is a single-player snake game that speaks Czech, English, Slovak and
German. You steer a striped snake over a board of walls with the arrow keys;
it grows at every step. Computer snakes of three temperaments roam the same
board, and whoever runs into a wall or a body crashes. Rings give points and
extra lives.
.
The game has a map editor, a table of the five best players, looping music
and a chime for every ring.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY kolvar)
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)

set(CPACK_GENERATOR DEB)
# Packing installs with CMAKE_INSTALL_PREFIX /usr and the files going under DESTDIR, so the
# desktop entry names /usr/games/kolvar and not the packing folder.
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${KOLVAR_DOMOVSKA_STRANKA})
# The libraries come from dpkg-shlibdeps, except SDL2_mixer, which the game opens at run time; the music needs a General MIDI soundfont for
# FluidSynth and the dialogs a font with Czech glyphs of the width the layout was measured with.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libsdl2-mixer-2.0-0 (>= 2.6.0), timgm6mb-soundfont | fluid-soundfont-gm, fonts-liberation2, qt6-translations-l10n, qt6-wayland")

include(CPack)

# Relocations read-only once the game has started, as Debian builds its programs.
target_link_options(kolvar PRIVATE LINKER:-z,relro,-z,now)
