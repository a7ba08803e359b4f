# Tests of the input states, force feedback, sound effects and music player.
zel_add_gtest(platform_input_tests
  SOURCES axis_scale_test.cpp dx_input_test.cpp force_feedback_effect_test.cpp
  LIBS platform)

# Generated waves and music files, for these tests and the game's.
add_library(platform_test_sounds STATIC sound_fixtures.cpp)
target_link_libraries(platform_test_sounds PUBLIC platform mp3lame)

zel_add_gtest(platform_sound_tests
  SOURCES wave_list_test.cpp media_player_test.cpp no_sound_device_test.cpp
  LIBS platform_test_sounds)
