# The level tests read the maps the build puts into the program directory.
if(TARGET core_tests)
    add_dependencies(core_tests kolvar_maps)
endif()
