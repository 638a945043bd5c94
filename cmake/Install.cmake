# The program's icon as PNG files, and the installation: a self-contained program folder
# <prefix>/lib/kolvar (the executable and every file of the build's program directory), the
# launcher <prefix>/bin/kolvar, a desktop entry and the icon in the hicolor theme.

add_executable(kolvar_ikona ${CMAKE_SOURCE_DIR}/tools/ikona/main.cpp
                            ${CMAKE_SOURCE_DIR}/src/ui/Ikona.cpp)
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

# The program folder. The game writes KOLVAR.TOP beside itself, so the folder must stay writable
# for its user; a best-players file left in the build folder is not shipped (nor does it
# overwrite the installed one on a re-install).
set(KOLVAR_PROGRAM_DIR lib/kolvar)
install(TARGETS kolvar RUNTIME DESTINATION ${KOLVAR_PROGRAM_DIR})
# With the data goes the music's rendering GMNUTRAC-<fingerprint>.flac (cmake/Audio.cmake), beside
# GMNUTRAC.MID. SDL2_mixer is opened at run time by its soname (src/ui/SdlKnihovna.h), so a
# package must depend on libsdl2-mixer-2.0-0 explicitly: the linker no longer records it.
install(DIRECTORY ${KOLVAR_BIN_DIR}/ DESTINATION ${KOLVAR_PROGRAM_DIR}
    USE_SOURCE_PERMISSIONS
    REGEX "/kolvar$" EXCLUDE
    PATTERN "KOLVAR.TOP" EXCLUDE)

# The launcher finds the program folder relative to itself, so the tree can be moved whole.
set(KOLVAR_BIN_TO_PROGRAM ../${KOLVAR_PROGRAM_DIR})
configure_file(${CMAKE_SOURCE_DIR}/cmake/kolvar.sh.in ${CMAKE_BINARY_DIR}/spoustec/kolvar @ONLY)
install(PROGRAMS ${CMAKE_BINARY_DIR}/spoustec/kolvar DESTINATION bin)

# The desktop entry names the launcher by its absolute path, known only when installing
# (cmake --install --prefix may differ from the configured prefix).
install(CODE "
    set(KOLVAR_SPUSTENI \"\${CMAKE_INSTALL_PREFIX}/bin/kolvar\")
    configure_file(\"${CMAKE_SOURCE_DIR}/cmake/kolvar.desktop.in\"
                   \"${CMAKE_BINARY_DIR}/spoustec/kolvar.desktop\" @ONLY)
    file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}/share/applications\" TYPE FILE
         FILES \"${CMAKE_BINARY_DIR}/spoustec/kolvar.desktop\")
")
install(DIRECTORY ${KOLVAR_IKONY_DIR}/ DESTINATION share/icons/hicolor)
