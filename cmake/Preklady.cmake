# The game's translations: i18n/kolvar_<language>.ts compiled by lrelease into .qm files that are
# built into the program (resource prefix :/i18n). `cmake --build build --target kolvar_lupdate`
# (or scripts/preklady.sh) refreshes the .ts files from every text marked in src/.
find_package(Qt6 REQUIRED COMPONENTS LinguistTools)
file(GLOB KOLVAR_TS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/i18n/kolvar_*.ts)
set(KOLVAR_QM)
foreach(ts ${KOLVAR_TS})
    get_filename_component(nazev ${ts} NAME_WE)
    set(qm ${CMAKE_BINARY_DIR}/i18n/${nazev}.qm)
    add_custom_command(OUTPUT ${qm}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/i18n
        COMMAND Qt6::lrelease -silent ${ts} -qm ${qm}
        DEPENDS ${ts} VERBATIM)
    list(APPEND KOLVAR_QM ${qm})
endforeach()
qt_add_resources(kolvar_ui kolvar_preklady PREFIX /i18n BASE ${CMAKE_BINARY_DIR}/i18n
    FILES ${KOLVAR_QM})

add_custom_target(kolvar_lupdate
    COMMAND ${CMAKE_SOURCE_DIR}/scripts/preklady.sh
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    COMMENT "Refreshing i18n/*.ts from the sources" VERBATIM)
