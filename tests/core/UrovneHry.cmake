# The level tests read the maps the build puts into the program directory.
add_dependencies(core_tests kolvar_maps)
