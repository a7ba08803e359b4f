# Tests of the display, timers, pictures, sprite engine, text, boxes and forms.
