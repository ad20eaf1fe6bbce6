// What the checks of the estimate instructions share: the count of failures, the report of the first few, and
// the bits of floats.
#pragma once

#include <stdint.h>
#include <stdio.h>
#include <string.h>

// The instruction that a check is about, for its reports.
static const char* checked;
static int failures;

static void fail(const char* what, double input, double result, double expected) {
    if (failures++ < 8) printf("%s %s: %a gives %a, not %a\n", checked, what, input, result, expected);
}

static float f32(uint32_t bits) {
    float value;
    memcpy(&value, &bits, sizeof value);
    return value;
}

static uint32_t bits32(float value) {
    uint32_t bits;
    memcpy(&bits, &value, sizeof bits);
    return bits;
}

static double f64(uint64_t bits) {
    double value;
    memcpy(&value, &bits, sizeof value);
    return value;
}

static uint64_t bits64(double value) {
    uint64_t bits;
    memcpy(&bits, &value, sizeof bits);
    return bits;
}
