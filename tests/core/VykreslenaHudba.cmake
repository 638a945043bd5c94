# The music's test reads the rendering the build puts into the program directory.
add_dependencies(core_tests kolvar_audio)
