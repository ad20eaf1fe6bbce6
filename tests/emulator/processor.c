// Usage: processor vbmi|no-vbmi
// Prints the emulated processor's name and what the core library's VBMI query answers there, and fails unless
// the answer is the one that the machine's model should give: the AVX-512 build then takes the path that
// such a processor takes.
#include <cpuid.h>
#include <stdio.h>
#include <string.h>

#include "zmvcore.h"

int main(int argc, char** argv) {
    if (argc != 2 || (strcmp(argv[1], "vbmi") != 0 && strcmp(argv[1], "no-vbmi") != 0)) {
        fprintf(stderr, "Usage: %s vbmi|no-vbmi\n", argv[0]);
        return 2;
    }
    // The brand string: 48 bytes in three leaves, padded with spaces or ended by a zero.
    unsigned words[12] = {0};
    for (unsigned leaf = 0; leaf < 3; ++leaf) {
        __get_cpuid(0x80000002 + leaf, &words[4 * leaf], &words[4 * leaf + 1], &words[4 * leaf + 2],
                    &words[4 * leaf + 3]);
    }
    char brand[49] = {0};
    memcpy(brand, words, 48);
    const char* name = brand;
    while (*name == ' ') ++name;

    const int answer = ownGetFeature(FeatureVbmi);
    const int expected = strcmp(argv[1], "vbmi") == 0;
    printf("%s: the core library's VBMI query answers %d\n", name, answer);
    if ((answer != 0) == expected) return 0;
    printf("A processor %s VBMI should have it answer %s.\n", expected ? "with" : "without",
           expected ? "nonzero" : "0");
    return 1;
}
