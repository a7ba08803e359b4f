# Sources of the display, timers, text canvas, message boxes and forms.
target_sources(platform PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/application.cpp
  ${CMAKE_CURRENT_LIST_DIR}/clock.cpp
  ${CMAKE_CURRENT_LIST_DIR}/control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dx_draw.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dx_timer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/edit.cpp
  ${CMAKE_CURRENT_LIST_DIR}/font_resolver.cpp
  ${CMAKE_CURRENT_LIST_DIR}/form.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frame_pacer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frame_rate_meter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/gauge.cpp
  ${CMAKE_CURRENT_LIST_DIR}/graphics_device.cpp
  ${CMAKE_CURRENT_LIST_DIR}/headless_guard.cpp
  ${CMAKE_CURRENT_LIST_DIR}/image_control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/label.cpp
  ${CMAKE_CURRENT_LIST_DIR}/message_boxes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/screen.cpp
  ${CMAKE_CURRENT_LIST_DIR}/static_text.cpp
  ${CMAKE_CURRENT_LIST_DIR}/text_canvas.cpp
  ${CMAKE_CURRENT_LIST_DIR}/timer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/utf8.cpp
  ${CMAKE_CURRENT_LIST_DIR}/visible_text.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window_manager.cpp)
# Xlib only to ask whether a window manager runs (see window_manager.h).
find_package(X11 REQUIRED)
target_link_libraries(platform PUBLIC SDL2_ttf::SDL2_ttf PkgConfig::FONTCONFIG PRIVATE X11::X11)
