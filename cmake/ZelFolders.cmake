# zel_add_folder_library(<target> USES <libs...> [PRIVATE_USES <libs...>]):
# the library of one platform folder, made of every .cpp in it. USES names
# the folders below it that it may build on; the layering check holds the
# includes to the same rule.
function(zel_add_folder_library target)
  cmake_parse_arguments(ARG "" "" "USES;PRIVATE_USES" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC ${ARG_USES} PRIVATE ${ARG_PRIVATE_USES})
  if(ZEL_BUILD_TESTS AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/tests/CMakeLists.txt)
    add_subdirectory(tests)
  endif()
endfunction()

# zel_add_game_folder(): adds every .cpp of the calling game folder to the
# game's library, and the folder's tests.
macro(zel_add_game_folder)
  file(GLOB _zel_folder_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  list(REMOVE_ITEM _zel_folder_sources ${CMAKE_CURRENT_SOURCE_DIR}/main.cpp)
  target_sources(zel_game PRIVATE ${_zel_folder_sources})
  if(ZEL_BUILD_TESTS AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/tests/CMakeLists.txt)
    add_subdirectory(tests)
  endif()
endmacro()
