# Network games between processes on loopback, through a relay written for the test that delays,
# jitters and drops datagrams.
add_executable(sitovy_hrac sit/SitovyHrac.cpp)
target_link_libraries(sitovy_hrac PRIVATE kolvar_sit)
add_executable(rele sit/Rele.cpp)
add_test(NAME sit_smycka COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/sit/sit.sh
         $<TARGET_FILE:sitovy_hrac> $<TARGET_FILE:rele>)
set_tests_properties(sit_smycka PROPERTIES TIMEOUT 400)

# Finding the host's game through a real avahi-daemon in a network namespace of the test's own.
add_executable(hledani sit/Hledani.cpp)
target_link_libraries(hledani PRIVATE kolvar_sit)
add_test(NAME sit_avahi COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/sit/avahi.sh $<TARGET_FILE:hledani>)
set_tests_properties(sit_avahi PROPERTIES TIMEOUT 120 SKIP_RETURN_CODE 77)

# Two game windows playing over loopback on a virtual X screen with a window manager.
add_test(NAME sit_okna COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/sit/okna.sh $<TARGET_FILE:kolvar>)
set_tests_properties(sit_okna PROPERTIES TIMEOUT 240)
