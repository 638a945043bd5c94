# The command line and a start without a display, run as the player would from a terminal.
add_test(NAME prikazovy_radek COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/prikaz.sh $<TARGET_FILE:kolvar>)
