# Sprite engine, image list and picture decoding.
target_sources(platform PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/bmp_decoder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/decoded_picture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/image_sprite.cpp
  ${CMAKE_CURRENT_LIST_DIR}/jpeg_decoder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/picture_collection.cpp
  ${CMAKE_CURRENT_LIST_DIR}/picture_collection_item.cpp
  ${CMAKE_CURRENT_LIST_DIR}/picture_batch_decoder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/picture_file.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pixel_conversion.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pixel_mask.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sprite.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sprite_engine.cpp)
target_link_libraries(platform PRIVATE JPEG::JPEG Threads::Threads)
