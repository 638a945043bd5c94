# Every text marked in the sources has a finished translation in each language, and no
# translation is left over from a text that is gone (lupdate's view of src/ against i18n/).
add_test(NAME preklady_uplne COMMAND ${CMAKE_SOURCE_DIR}/scripts/preklady.sh --kontrola)
