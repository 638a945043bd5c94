# The program's icon as PNG files, and the installation in the places Linux expects: the
# executable in <prefix>/games, the data it reads in <prefix>/share/games/kolvar (the game finds
# it relative to itself), the desktop entry, icons, AppStream metadata, the manual page and the
# copyright file under <prefix>/share. The same tree serves `cmake --install --prefix ~/.local`
# and the Debian package (cmake/Balicek.cmake).

add_executable(kolvar_ikona ${CMAKE_SOURCE_DIR}/tools/ikona/main.cpp
                            ${CMAKE_SOURCE_DIR}/src/ui/look/Ikona.cpp)
target_include_directories(kolvar_ikona PRIVATE ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(kolvar_ikona PRIVATE Qt6::Gui)

set(KOLVAR_IKONY_DIR ${CMAKE_BINARY_DIR}/ikony/hicolor)
set(KOLVAR_IKONY)
foreach(strana 32 64 128 256)
    list(APPEND KOLVAR_IKONY ${KOLVAR_IKONY_DIR}/${strana}x${strana}/apps/kolvar.png)
endforeach()
add_custom_command(OUTPUT ${KOLVAR_IKONY}
    COMMAND kolvar_ikona ${KOLVAR_IKONY_DIR}
    DEPENDS kolvar_ikona
    COMMENT "Drawing the program's icon"
    VERBATIM)
add_custom_target(kolvar_ikony ALL DEPENDS ${KOLVAR_IKONY})

# Debian wants manual pages and changelogs compressed with gzip -9n (no name, no time stamp), so
# that the package is reproducible.
set(KOLVAR_BALENI_DIR ${CMAKE_BINARY_DIR}/baleni)
set(KOLVAR_MANUAL ${KOLVAR_BALENI_DIR}/kolvar.6.gz)
set(KOLVAR_MANUAL_CS ${KOLVAR_BALENI_DIR}/cs/kolvar.6.gz)
set(KOLVAR_CHANGELOG ${KOLVAR_BALENI_DIR}/changelog.gz)
foreach(dvojice "packaging/kolvar.6|${KOLVAR_MANUAL}" "packaging/cs/kolvar.6|${KOLVAR_MANUAL_CS}"
        "packaging/changelog|${KOLVAR_CHANGELOG}")
    string(REPLACE "|" ";" dvojice "${dvojice}")
    list(GET dvojice 0 zdroj)
    list(GET dvojice 1 cil)
    add_custom_command(OUTPUT ${cil}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${KOLVAR_BALENI_DIR}/cs
        COMMAND sh -c "gzip -9n -c \"$0\" > \"$1\"" ${CMAKE_SOURCE_DIR}/${zdroj} ${cil}
        DEPENDS ${CMAKE_SOURCE_DIR}/${zdroj}
        COMMENT "Compressing ${zdroj}"
        VERBATIM)
endforeach()
add_custom_target(kolvar_baleni ALL DEPENDS ${KOLVAR_MANUAL} ${KOLVAR_MANUAL_CS} ${KOLVAR_CHANGELOG})

# The AppStream component: the id in reverse-DNS form of the project's domain, the release from
# the project's version. The screenshot is referenced by its address on the project's pages.
set(KOLVAR_APPSTREAM_ID org.example.kolvar)
set(KOLVAR_VYDANI_DATUM 2026-12-17)
set(KOLVAR_METAINFO ${KOLVAR_BALENI_DIR}/${KOLVAR_APPSTREAM_ID}.metainfo.xml)
configure_file(${CMAKE_SOURCE_DIR}/packaging/kolvar.metainfo.xml.in ${KOLVAR_METAINFO} @ONLY)

# Directories the install creates are world-readable, whatever the umask of the one installing.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

install(TARGETS kolvar RUNTIME DESTINATION games)

# The data the game reads, named one by one: whatever else lies in the build's program folder
# (a best-players file, maps saved while trying the game) is not shipped.
file(GLOB KOLVAR_MAPY_ZDROJE CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/maps/*.txt)
set(KOLVAR_DATA ${KOLVAR_BIN_DIR}/GMNUTRAC.MID ${KOLVAR_BIN_DIR}/CHIMES.WAV)
foreach(zdroj ${KOLVAR_MAPY_ZDROJE})
    get_filename_component(jmeno ${zdroj} NAME_WE)
    list(APPEND KOLVAR_DATA ${KOLVAR_BIN_DIR}/${jmeno}.MAP)
endforeach()
install(FILES ${KOLVAR_DATA} DESTINATION share/games/kolvar)
# The music rendered at build time (cmake/Audio.cmake): its name holds the MIDI file's fingerprint.
install(DIRECTORY ${KOLVAR_BIN_DIR}/ DESTINATION share/games/kolvar
    FILES_MATCHING PATTERN "GMNUTRAC-*.flac")

# The desktop entry names the executable by its absolute path, known only when installing
# (cmake --install --prefix may differ from the configured prefix; ~/.local/games is on no PATH).
# It is written straight into its place, so that installs into several prefixes at once do not
# share a file in the build tree.
install(CODE "
    set(KOLVAR_SPUSTENI \"\${CMAKE_INSTALL_PREFIX}/games/kolvar\")
    set(cil \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/share/applications\")
    message(STATUS \"Installing: \${cil}/kolvar.desktop\")
    file(MAKE_DIRECTORY \"\${cil}\")
    configure_file(\"${CMAKE_SOURCE_DIR}/packaging/kolvar.desktop.in\" \"\${cil}/kolvar.desktop\" @ONLY)
    file(CHMOD \"\${cil}/kolvar.desktop\" FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
    list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${cil}/kolvar.desktop\")
")
install(DIRECTORY ${KOLVAR_IKONY_DIR}/ DESTINATION share/icons/hicolor)
install(FILES ${KOLVAR_METAINFO} DESTINATION share/metainfo)
# The recordings' file type, so that the desktop opens them with the game.
install(FILES ${CMAKE_SOURCE_DIR}/packaging/kolvar-mime.xml DESTINATION share/mime/packages
    RENAME kolvar.xml)
install(FILES ${KOLVAR_MANUAL} DESTINATION share/man/man6)
install(FILES ${KOLVAR_MANUAL_CS} DESTINATION share/man/cs/man6)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/copyright ${KOLVAR_CHANGELOG} DESTINATION share/doc/kolvar)
