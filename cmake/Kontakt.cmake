# The contact address stands in the dialogs' fixed 145-pixel contact line: about 25 characters
# fit (the dialog tests measure it).
string(LENGTH "${KOLVAR_KONTAKT}" KOLVAR_KONTAKT_DELKA)
if(KOLVAR_KONTAKT_DELKA GREATER 25)
    message(WARNING "KOLVAR_KONTAKT \"${KOLVAR_KONTAKT}\" is long and may not fit the dialogs")
endif()
