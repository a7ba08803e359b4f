# libFuzzer targets (ZEL_FUZZ=ON), for the readers of files that come from
# outside the program: pictures, the records file, the options file. They
# need clang; scripts/fuzz configures them in a build tree of their
# own (build/fuzz) and builds only them and the libraries they link.
#
# Every source of this tree is built with ASan, UBSan and libFuzzer's
# coverage. The system's libraries are not: SDL2 (its bitmap loader and
# surface conversions), SDL2_mixer, SDL2_ttf and libjpeg. The fuzzer gets
# no coverage from inside them, so it steers their branches only through
# what our code sees of the outcome, and the sanitizers stop at their
# boundary: ASan notices their allocations (and the memory limits count
# them), but a bad read or write inside them is found only when it crashes.
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "ZEL_FUZZ needs clang (-DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang)")
endif()
add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
                    -fno-sanitize-recover=undefined)
add_link_options(-fsanitize=address,undefined)

# zel_add_fuzz_target(<target> SOURCES <files...> LIBS <libs...>)
function(zel_add_fuzz_target target)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${target} ${ARG_SOURCES})
  target_link_libraries(${target} PRIVATE ${ARG_LIBS})
  target_link_options(${target} PRIVATE -fsanitize=fuzzer)
endfunction()
