# Sources of the display, timers, pictures, sprite engine, text, message boxes
# and forms: target_sources(platform PRIVATE ...).
