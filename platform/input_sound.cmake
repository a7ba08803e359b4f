# Sources of the input states, force feedback, sound effects and music player:
# target_sources(platform PRIVATE ...).
