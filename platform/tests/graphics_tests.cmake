zel_add_gtest(platform_display_tests
  SOURCES
    application_test.cpp
    frame_timing_test.cpp
  LIBS platform)
