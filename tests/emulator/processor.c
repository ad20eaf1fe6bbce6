// Usage: processor vbmi|no-vbmi
// Prints the processor's name, what the core library's VBMI query answers there and so which path the AVX-512
// build takes, and fails unless the answer is the one that the processor should give (an emulated machine's
// model, or the host's flags): the build then takes the path that such a processor takes.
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
    printf("%s: the core library's VBMI query answers %d, so the AVX-512 build takes its path %s VBMI\n",
           name, answer, answer ? "with" : "without");
    if ((answer != 0) == expected) return 0;
    printf("A processor %s VBMI should have it answer %s.\n", expected ? "with" : "without",
           expected ? "nonzero" : "0");
    return 1;
}
