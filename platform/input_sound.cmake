# Input states, force feedback, sound effects and the music player.
target_sources(platform PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/audio_device.cpp
  ${CMAKE_CURRENT_LIST_DIR}/axis_scale.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dx_sound.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dx_input.cpp
  ${CMAKE_CURRENT_LIST_DIR}/force_feedback_effect.cpp
  ${CMAKE_CURRENT_LIST_DIR}/joystick.cpp
  ${CMAKE_CURRENT_LIST_DIR}/keyboard.cpp
  ${CMAKE_CURRENT_LIST_DIR}/media_player.cpp
  ${CMAKE_CURRENT_LIST_DIR}/same_name.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sdl_joystick_device.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sdl_subsystem.cpp
  ${CMAKE_CURRENT_LIST_DIR}/wave_list.cpp)
target_link_libraries(platform PUBLIC SDL2_mixer::SDL2_mixer)
