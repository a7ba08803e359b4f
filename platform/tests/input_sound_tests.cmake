# Tests of the input states, force feedback, sound effects and music player.
zel_add_gtest(platform_input_tests
  SOURCES axis_scale_test.cpp dx_input_test.cpp force_feedback_effect_test.cpp
  LIBS platform)

zel_add_gtest(platform_sound_tests
  SOURCES sound_fixtures.cpp wave_list_test.cpp media_player_test.cpp no_sound_device_test.cpp
  LIBS platform mp3lame)
