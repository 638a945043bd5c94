# The Debian package: one test packs it with cpack, the others check what it holds, run the
# unpacked game as an ordinary player, and ask lintian (when installed; it takes a while).
set(KOLVAR_PAKET_DIR ${CMAKE_BINARY_DIR}/tests/paket)
set(KOLVAR_PAKET_SKRIPT ${CMAKE_CURRENT_LIST_DIR}/paket.sh)

add_test(NAME paket_sestaveni
    COMMAND bash ${KOLVAR_PAKET_SKRIPT} sestav ${CMAKE_BINARY_DIR} ${KOLVAR_PAKET_DIR})
set_tests_properties(paket_sestaveni PROPERTIES FIXTURES_SETUP kolvar_paket
    RESOURCE_LOCK kolvar_instalace)

add_test(NAME paket_obsah
    COMMAND bash ${KOLVAR_PAKET_SKRIPT} obsah ${KOLVAR_PAKET_DIR} ${KOLVAR_BIN_DIR} ${PROJECT_VERSION})
add_test(NAME paket_hra
    COMMAND bash ${KOLVAR_PAKET_SKRIPT} hra ${KOLVAR_PAKET_DIR})
set(KOLVAR_PAKET_TESTY paket_obsah paket_hra)

find_program(KOLVAR_LINTIAN lintian)
if(KOLVAR_LINTIAN)
    add_test(NAME paket_lintian COMMAND bash ${KOLVAR_PAKET_SKRIPT} lintian ${KOLVAR_PAKET_DIR})
    list(APPEND KOLVAR_PAKET_TESTY paket_lintian)
endif()
set_tests_properties(${KOLVAR_PAKET_TESTY} PROPERTIES FIXTURES_REQUIRED kolvar_paket TIMEOUT 120)
