# Tests of the sprite engine, image list and picture decoding.
zel_add_gtest(platform_sprites_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/test_pictures.cpp
    ${CMAKE_CURRENT_LIST_DIR}/picture_decoding_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/image_list_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/image_sprite_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/sprite_engine_test.cpp
  LIBS platform JPEG::JPEG)
