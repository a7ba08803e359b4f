// fontconfig keeps its font cache until the process ends and never frees
// it; tell LeakSanitizer (in sanitizer builds) that this is not our leak.
// Linked into the programs that draw text, not into the library.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
