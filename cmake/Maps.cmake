# The game's own levels: text sources in assets/maps/ turned into map files in the program
# directory by mapc, which saves them with the game's own TMapa::Save.
add_executable(mapc tools/mapc/main.cpp)
target_link_libraries(mapc PRIVATE kolvar_core)
set_target_properties(mapc PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)

file(GLOB KOLVAR_MAP_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/maps/*.txt)
set(KOLVAR_MAPS)
foreach(source ${KOLVAR_MAP_SOURCES})
    get_filename_component(name ${source} NAME_WE)
    set(map ${KOLVAR_BIN_DIR}/${name}.MAP)
    add_custom_command(OUTPUT ${map}
        COMMAND mapc ${source} ${map}
        DEPENDS mapc ${source}
        COMMENT "Map ${name}.MAP"
        VERBATIM)
    list(APPEND KOLVAR_MAPS ${map})
endforeach()
add_custom_target(kolvar_maps ALL DEPENDS ${KOLVAR_MAPS})
