# The audio test plays in real time for a few seconds; a hang in the mixer must not stall ctest.
set_tests_properties(ui_ZvukTest PROPERTIES TIMEOUT 60)
