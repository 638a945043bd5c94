# The game's music and ring-pickup sound, made at build time by our own tools:
#   GMNUTRAC.MID  from assets/music/gmnutrac.score by midigen
#   CHIMES.WAV    synthesised by chimegen
#   GMNUTRAC-<fingerprint>.flac  the music rendered by hudbagen through SDL2_mixer and FluidSynth,
#                 which the game streams instead of synthesising the music live
# Expects KOLVAR_BIN_DIR (the program directory) to be set before inclusion. Builds the
# tools into ${CMAKE_BINARY_DIR}/tools and the files into KOLVAR_BIN_DIR (target
# kolvar_audio); KOLVAR_MUSIC_FILE, KOLVAR_CHIME_FILE and KOLVAR_MUSIC_SCORE name them.

if(NOT KOLVAR_BIN_DIR)
    message(FATAL_ERROR "Audio.cmake needs KOLVAR_BIN_DIR set before it is included")
endif()

get_filename_component(KOLVAR_AUDIO_ROOT "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
set(KOLVAR_TOOLS_DIR ${CMAKE_BINARY_DIR}/tools)
set(KOLVAR_MUSIC_SCORE ${KOLVAR_AUDIO_ROOT}/assets/music/gmnutrac.score)
set(KOLVAR_MUSIC_FILE ${KOLVAR_BIN_DIR}/GMNUTRAC.MID)
set(KOLVAR_CHIME_FILE ${KOLVAR_BIN_DIR}/CHIMES.WAV)

add_executable(midigen
    ${KOLVAR_AUDIO_ROOT}/tools/midigen/main.cpp
    ${KOLVAR_AUDIO_ROOT}/tools/midigen/arranger.h
    ${KOLVAR_AUDIO_ROOT}/tools/midigen/pitch.h
    ${KOLVAR_AUDIO_ROOT}/tools/midigen/score.h
    ${KOLVAR_AUDIO_ROOT}/tools/midigen/score_parser.h
    ${KOLVAR_AUDIO_ROOT}/tools/midigen/smf_writer.h)

add_executable(chimegen
    ${KOLVAR_AUDIO_ROOT}/tools/chimegen/main.cpp
    ${KOLVAR_AUDIO_ROOT}/tools/chimegen/chime.h
    ${KOLVAR_AUDIO_ROOT}/tools/chimegen/wav_writer.h)

foreach(tool midigen chimegen)
    target_compile_features(${tool} PRIVATE cxx_std_20)
    set_target_properties(${tool} PROPERTIES
        CXX_EXTENSIONS OFF
        RUNTIME_OUTPUT_DIRECTORY ${KOLVAR_TOOLS_DIR})
endforeach()

# Naming the tool targets in DEPENDS reruns a tool when it is rebuilt, not only when the
# score changes.
add_custom_command(
    OUTPUT ${KOLVAR_MUSIC_FILE}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${KOLVAR_BIN_DIR}
    COMMAND midigen ${KOLVAR_MUSIC_SCORE} ${KOLVAR_MUSIC_FILE}
    DEPENDS midigen ${KOLVAR_MUSIC_SCORE}
    COMMENT "Writing GMNUTRAC.MID from the score"
    VERBATIM)

add_custom_command(
    OUTPUT ${KOLVAR_CHIME_FILE}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${KOLVAR_BIN_DIR}
    COMMAND chimegen ${KOLVAR_CHIME_FILE}
    DEPENDS chimegen
    COMMENT "Synthesising CHIMES.WAV"
    VERBATIM)

# The rendering's name holds a fingerprint of the MIDI file, known only once it is written: a stamp
# stands for it.
pkg_check_modules(SNDFILE REQUIRED IMPORTED_TARGET sndfile)
add_executable(hudbagen ${KOLVAR_AUDIO_ROOT}/tools/hudbagen/main.cpp)
target_link_libraries(hudbagen PRIVATE kolvar_core PkgConfig::SDL2MIXER PkgConfig::SNDFILE)
set_target_properties(hudbagen PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${KOLVAR_TOOLS_DIR})
set(KOLVAR_MUSIC_RENDER_STAMP ${CMAKE_BINARY_DIR}/tools/hudba.stamp)
add_custom_command(
    OUTPUT ${KOLVAR_MUSIC_RENDER_STAMP}
    COMMAND hudbagen ${KOLVAR_MUSIC_FILE} ${KOLVAR_BIN_DIR} ${KOLVAR_TOOLS_DIR}
    COMMAND ${CMAKE_COMMAND} -E touch ${KOLVAR_MUSIC_RENDER_STAMP}
    DEPENDS hudbagen ${KOLVAR_MUSIC_FILE}
    COMMENT "Rendering GMNUTRAC.MID to FLAC"
    VERBATIM)

add_custom_target(kolvar_audio ALL
    DEPENDS ${KOLVAR_MUSIC_FILE} ${KOLVAR_CHIME_FILE} ${KOLVAR_MUSIC_RENDER_STAMP})
