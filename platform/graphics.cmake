# Sources of the display, timers, text canvas, message boxes
# and forms: target_sources(platform PRIVATE ...).
