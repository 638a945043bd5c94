# Full screen on a real X server with a window manager (Xvfb and openbox), one screen size each.
add_executable(cela_obrazovka_test ${CMAKE_CURRENT_LIST_DIR}/CelaObrazovkaTest.cpp)
set_target_properties(cela_obrazovka_test PROPERTIES AUTOMOC ON)
target_link_libraries(cela_obrazovka_test PRIVATE kolvar_ui Qt6::Test)
target_include_directories(cela_obrazovka_test PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../ui)
# The factor that fits below the 18-pixel menu bar and above the 19-pixel status line.
foreach(obrazovka 1920x1080:2 1280x800:2 3840x2160:5)
    string(REPLACE ":" ";" casti ${obrazovka})
    list(GET casti 0 rozmer)
    list(GET casti 1 zoom)
    add_test(NAME cela_obrazovka_${rozmer}
             COMMAND ${CMAKE_CURRENT_LIST_DIR}/na_obrazovce.sh ${rozmer}
                     $<TARGET_FILE:cela_obrazovka_test>)
    # Alone: a window manager starved by the tests beside it frames and places windows late
    # enough to outlast any wait.
    set_tests_properties(cela_obrazovka_${rozmer} PROPERTIES TIMEOUT 120 RUN_SERIAL TRUE ENVIRONMENT
        "KOLVAR_OCEKAVANY_ZOOM=${zoom};SDL_AUDIODRIVER=dummy;KOLVAR_BIN_DIR=${KOLVAR_BIN_DIR};XDG_CONFIG_HOME=${CMAKE_CURRENT_BINARY_DIR}/xdg-config")
endforeach()
