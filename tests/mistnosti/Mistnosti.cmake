# The rooms of the window layer and of the core include only downwards.
add_test(NAME mistnosti COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/mistnosti.sh ${CMAKE_SOURCE_DIR}/src)
