#include <cstdio>

int main() {
    std::fputs("Zelconf: the settings tool is not built yet.\n", stderr);
    return 0;
}
