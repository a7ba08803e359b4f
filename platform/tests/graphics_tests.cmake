# Tests of the display, timers, text, boxes and forms.
