zel_add_gtest(platform_display_tests
  SOURCES
    application_test.cpp
    display_test.cpp
    forms_test.cpp
    frame_timing_test.cpp
    text_canvas_test.cpp
  LIBS platform)
