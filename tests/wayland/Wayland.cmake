# The game on a headless Wayland compositor (weston), found in the compositor's screenshot.
add_executable(najdi_dlazdice ${CMAKE_CURRENT_LIST_DIR}/NajdiDlazdice.cpp)
target_link_libraries(najdi_dlazdice PRIVATE kolvar_core Qt6::Gui)
set_target_properties(najdi_dlazdice PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
add_test(NAME wayland_hra
    COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/wayland.sh $<TARGET_FILE:kolvar> $<TARGET_FILE:najdi_dlazdice>)
set_tests_properties(wayland_hra PROPERTIES TIMEOUT 120)
