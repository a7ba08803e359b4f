zel_add_gtest(platform_display_tests
  SOURCES
    application_test.cpp
    display_test.cpp
    forms_test.cpp
    frame_timing_test.cpp
    text_canvas_test.cpp
  LIBS platform)

# The display on a real X server, for a look by eye (xvfb-run); not a test.
if(ZEL_BUILD_TESTS)
  add_executable(platform_display_demo display_demo.cpp)
  target_link_libraries(platform_display_demo PRIVATE platform)
endif()

zel_add_benchmark(platform_text_benchmark
  SOURCES text_layer_benchmark.cpp
  LIBS platform)

zel_add_gtest(platform_controls_tests
  SOURCES controls_test.cpp
  LIBS platform)
