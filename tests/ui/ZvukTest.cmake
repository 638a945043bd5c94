# The audio test plays in real time for a few seconds; a hang in the mixer must not stall ctest.
set_tests_properties(ui_ZvukTest PROPERTIES TIMEOUT 120)
# The music's rendering is made by the build's own tool.
add_dependencies(ui_ZvukTest hudbagen)
target_compile_definitions(ui_ZvukTest PRIVATE KOLVAR_HUDBAGEN="$<TARGET_FILE:hudbagen>")
