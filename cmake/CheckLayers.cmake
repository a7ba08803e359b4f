# cmake -DROOT=<source dir> -P CheckLayers.cmake
# Fails when a source includes a header of a folder it may not build on.
# Each folder's tests, benchmarks and fuzz targets count as the folder itself.

set(platform_all platform/core platform/pictures platform/sprites platform/input
    platform/sound platform/display platform/forms platform/controls)
set(game_base game ${platform_all} rtl assets)

set(uses_rtl "")
set(uses_settings rtl)
set(uses_assets rtl)
set(uses_platform/core rtl)
set(uses_platform/pictures platform/core rtl)
set(uses_platform/sprites platform/pictures platform/core rtl)
set(uses_platform/input platform/core rtl)
set(uses_platform/sound platform/core rtl)
set(uses_platform/display platform/core rtl)
set(uses_platform/forms platform/display platform/input platform/core rtl)
set(uses_platform/controls platform/forms platform/display platform/input platform/core rtl)
set(uses_platform ${platform_all} rtl)
set(uses_game ${platform_all} rtl assets)
set(uses_game/records ${game_base})
set(uses_game/play game/records ${game_base})
set(uses_game/screens game/play game/records ${game_base})
set(uses_game/startup game/screens game/play game/records ${game_base})

# The folder a file belongs to: its directory without tests/, benchmarks/ or fuzz/;
# the asset generator and its parts count as one folder.
function(folder_of path out)
  get_filename_component(dir "${path}" DIRECTORY)
  string(REGEX REPLACE "/(tests|benchmarks|fuzz)(/.*)?$" "" dir "${dir}")
  string(REGEX REPLACE "^assets/.*$" "assets" dir "${dir}")
  set(${out} "${dir}" PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE sources RELATIVE "${ROOT}"
  "${ROOT}/rtl/*.h" "${ROOT}/rtl/*.cpp"
  "${ROOT}/platform/*.h" "${ROOT}/platform/*.cpp"
  "${ROOT}/game/*.h" "${ROOT}/game/*.cpp"
  "${ROOT}/settings/*.h" "${ROOT}/settings/*.cpp"
  "${ROOT}/assets/*.h" "${ROOT}/assets/*.cpp")

set(faults 0)
foreach(source IN LISTS sources)
  folder_of("${source}" from)
  if(NOT DEFINED uses_${from})
    message(SEND_ERROR "${source}: folder ${from} has no layering rule")
    math(EXPR faults "${faults} + 1")
    continue()
  endif()
  file(STRINGS "${ROOT}/${source}" includes REGEX "^#include \"")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^#include \"([^\"]+)\".*$" "\\1" header "${line}")
    if(NOT header MATCHES "/")
      # A bare name must sit beside its includer, in the same folder.
      get_filename_component(dir "${source}" DIRECTORY)
      if(NOT EXISTS "${ROOT}/${dir}/${header}")
        message(SEND_ERROR "${source}: ${header} is not beside it; include it by its path")
        math(EXPR faults "${faults} + 1")
      endif()
      continue()
    endif()
    folder_of("${header}" to)
    if(to STREQUAL from)
      continue()
    endif()
    list(FIND uses_${from} "${to}" allowed)
    if(allowed EQUAL -1)
      message(SEND_ERROR "${source}: ${from} may not include ${header}")
      math(EXPR faults "${faults} + 1")
    endif()
  endforeach()
endforeach()

list(LENGTH sources count)
if(faults GREATER 0)
  message(FATAL_ERROR "${faults} include(s) break the layering")
endif()
message(STATUS "${count} sources keep to the layering")
