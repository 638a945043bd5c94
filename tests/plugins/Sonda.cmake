# The program never loads plugins from the current folder, whatever its own folder is called.
find_program(KOLVAR_XVFB Xvfb)
find_program(KOLVAR_XDOTOOL xdotool)
if(TARGET Qt6::GuiPrivate AND KOLVAR_XVFB AND KOLVAR_XDOTOOL)
    foreach(druh platforma motiv)
        add_library(sonda_${druh} MODULE ${CMAKE_CURRENT_LIST_DIR}/Sonda.cpp)
        set_target_properties(sonda_${druh} PROPERTIES AUTOMOC ON
            LIBRARY_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/sondy/${druh})
        target_link_libraries(sonda_${druh} PRIVATE Qt6::Gui Qt6::GuiPrivate)
    endforeach()
    target_compile_definitions(sonda_platforma PRIVATE KOLVAR_SONDA_PLATFORMA)
    add_test(NAME zasuvne_moduly
        COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/zasuvne_moduly.sh ${KOLVAR_BIN_DIR}
            $<TARGET_FILE:sonda_platforma> $<TARGET_FILE:sonda_motiv>)
    set_tests_properties(zasuvne_moduly PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy"
        TIMEOUT 120)
endif()
