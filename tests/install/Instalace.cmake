# Installs the build into a scratch prefix and checks the installed tree and the installed game.
add_test(NAME instalace
    COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/instalace.sh ${CMAKE_BINARY_DIR} ${KOLVAR_BIN_DIR})
set_tests_properties(instalace PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;SDL_AUDIODRIVER=dummy" RESOURCE_LOCK kolvar_instalace)
