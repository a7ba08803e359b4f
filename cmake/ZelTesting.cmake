# Test helpers shared by every folder's tests/ directory.
if(ZEL_BUILD_TESTS)
  enable_testing()
  find_package(GTest REQUIRED)
  include(GoogleTest)
endif()
if(ZEL_BUILD_BENCHMARKS)
  find_package(benchmark REQUIRED)
endif()

# Every test runs headless: SDL's dummy drivers, Qt's offscreen platform.
set(ZEL_TEST_ENVIRONMENT
  "SDL_VIDEODRIVER=dummy"
  "SDL_AUDIODRIVER=dummy"
  "QT_QPA_PLATFORM=offscreen")

# zel_add_gtest(<target> SOURCES <files...> LIBS <libs...>)
function(zel_add_gtest target)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${target} ${ARG_SOURCES})
  target_link_libraries(${target} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  # gtest_discover_tests passes only the first entry of a list-valued
  # property on to the tests, so the environment is set by a launcher that
  # runs both the discovery and every test.
  set_target_properties(${target} PROPERTIES
    CROSSCOMPILING_EMULATOR "${CMAKE_COMMAND};-E;env;${ZEL_TEST_ENVIRONMENT}")
  gtest_discover_tests(${target}
    DISCOVERY_MODE PRE_TEST
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
endfunction()

# zel_add_benchmark(<target> SOURCES <files...> LIBS <libs...>)
function(zel_add_benchmark target)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  if(ZEL_BUILD_BENCHMARKS)
    add_executable(${target} ${ARG_SOURCES})
    target_link_libraries(${target} PRIVATE ${ARG_LIBS} benchmark::benchmark benchmark::benchmark_main)
  endif()
endfunction()

# zel_add_folder_gtest(<target> LIBS <libs...>): one test program of every
# *_test.cpp in the calling tests/ folder, so a folder adds a test by adding
# a file.
function(zel_add_folder_gtest target)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  zel_add_gtest(${target} SOURCES ${sources} LIBS ${ARG_LIBS})
endfunction()
