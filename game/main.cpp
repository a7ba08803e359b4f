/*
 * An entry point that only reports on stderr that the game is not built.
 */
#include <cstdio>

int main() {
    std::fputs("Zel: the game is not built yet.\n", stderr);
    return 0;
}
