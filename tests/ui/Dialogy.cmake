# The dialog tests compare against the build's contact address and the icon files drawn for
# installation.
target_compile_definitions(ui_DialogyTest PRIVATE KOLVAR_KONTAKT="${KOLVAR_KONTAKT}")
add_dependencies(ui_DialogyTest kolvar_ikony)
set_property(TEST ui_DialogyTest APPEND PROPERTY ENVIRONMENT "KOLVAR_IKONY_DIR=${KOLVAR_IKONY_DIR}")
