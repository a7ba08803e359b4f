# Sources of the sprite engine, image list and picture decoding: target_sources(platform PRIVATE ...).
