# Tests of the sprite engine, image list and picture decoding.
