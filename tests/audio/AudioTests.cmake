# Checks of the generated music and chime, played through SDL_mixer on SDL's disk audio
# driver (real time: the test takes about 20 s). Include after cmake/Audio.cmake, with
# testing enabled. Also builds loop_gap_probe, a tool for measuring loop seams by hand.

if(NOT TARGET midigen OR NOT KOLVAR_MUSIC_FILE)
    message(FATAL_ERROR "AudioTests.cmake needs cmake/Audio.cmake included first")
endif()
if(NOT TARGET PkgConfig::SDL2MIXER)
    find_package(PkgConfig REQUIRED)
    pkg_check_modules(SDL2MIXER REQUIRED IMPORTED_TARGET SDL2_mixer)
endif()

set(KOLVAR_AUDIO_TEST_DIR ${CMAKE_BINARY_DIR}/tests/audio)

# The music's last two bars on their own: it ends exactly like the full piece, so looping it
# measures the real loop seam in seconds instead of minutes.
set(KOLVAR_LOOPSEAM_FILE ${KOLVAR_AUDIO_TEST_DIR}/LOOPSEAM.MID)
add_custom_command(
    OUTPUT ${KOLVAR_LOOPSEAM_FILE}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${KOLVAR_AUDIO_TEST_DIR}
    COMMAND midigen --last-bars 2 ${KOLVAR_MUSIC_SCORE} ${KOLVAR_LOOPSEAM_FILE}
    DEPENDS midigen ${KOLVAR_MUSIC_SCORE}
    COMMENT "Writing LOOPSEAM.MID, the music's last two bars"
    VERBATIM)
add_custom_target(kolvar_audio_loopseam DEPENDS ${KOLVAR_LOOPSEAM_FILE})

set(KOLVAR_AUDIO_TEST_HEADERS
    ${CMAKE_CURRENT_LIST_DIR}/disk_audio.h
    ${CMAKE_CURRENT_LIST_DIR}/loop_seams.h
    ${CMAKE_CURRENT_LIST_DIR}/music_looper.h
    ${CMAKE_CURRENT_LIST_DIR}/pcm_analysis.h
    ${CMAKE_CURRENT_LIST_DIR}/smf_info.h
    ${CMAKE_CURRENT_LIST_DIR}/wav_file.h)

foreach(program audio_assets_test loop_gap_probe)
    add_executable(${program} ${CMAKE_CURRENT_LIST_DIR}/${program}.cpp ${KOLVAR_AUDIO_TEST_HEADERS})
    target_link_libraries(${program} PRIVATE PkgConfig::SDL2MIXER)
    target_compile_features(${program} PRIVATE cxx_std_20)
    set_target_properties(${program} PROPERTIES
        CXX_EXTENSIONS OFF
        RUNTIME_OUTPUT_DIRECTORY ${KOLVAR_AUDIO_TEST_DIR})
endforeach()
add_dependencies(audio_assets_test kolvar_audio kolvar_audio_loopseam)

add_test(NAME audio_assets_test
    COMMAND audio_assets_test ${KOLVAR_MUSIC_FILE} ${KOLVAR_CHIME_FILE} ${KOLVAR_LOOPSEAM_FILE})
set_tests_properties(audio_assets_test PROPERTIES TIMEOUT 120 LABELS audio)

# hudbagen's scratch file cannot be hijacked by a link planted under a foreseeable name.
add_test(NAME hudbagen_scratch
    COMMAND ${CMAKE_CURRENT_LIST_DIR}/hudbagen_scratch.sh $<TARGET_FILE:hudbagen>
            ${KOLVAR_LOOPSEAM_FILE})
set_tests_properties(hudbagen_scratch PROPERTIES TIMEOUT 120 LABELS audio)
