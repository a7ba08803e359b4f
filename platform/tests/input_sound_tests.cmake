# Tests of the input states, force feedback, sound effects and music player.
