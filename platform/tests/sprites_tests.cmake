# Tests of the sprite engine, image list and picture decoding.
# Generated pictures and picture files, for these tests and the game's.
add_library(platform_test_pictures STATIC ${CMAKE_CURRENT_LIST_DIR}/test_pictures.cpp)
target_link_libraries(platform_test_pictures PUBLIC platform JPEG::JPEG)

zel_add_gtest(platform_sprites_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/picture_batch_decoder_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/picture_decoding_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/image_list_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/image_sprite_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/sprite_engine_test.cpp
  LIBS platform_test_pictures)
