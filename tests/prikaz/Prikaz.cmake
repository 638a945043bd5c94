# The command line and a start without a display, run as the player would from a terminal.
add_executable(falesny_soket ${CMAKE_CURRENT_LIST_DIR}/FalesnySoket.cpp)
add_test(NAME prikazovy_radek COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/prikaz.sh $<TARGET_FILE:kolvar>
                                      $<TARGET_FILE:falesny_soket>)
set_tests_properties(prikazovy_radek PROPERTIES TIMEOUT 120)
# The X server lost under the running game: idle, in a dialog, in play.
add_test(NAME ztraceny_displej
         COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/ztraceny_displej.sh $<TARGET_FILE:kolvar>
                 $<TARGET_FILE:falesny_soket>)
set_tests_properties(ztraceny_displej PROPERTIES TIMEOUT 120)
