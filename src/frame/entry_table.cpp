// The exported functions. Each is one jump through its slot, N_arraddr, to its implementation, q5_N.
//
// This is assembly because C++ promises neither a jump that leaves every argument where it lies, nor the
// order of the slots. The loader relocates the slots and then makes them read-only.

asm(R"(
    .macro entry name
        .pushsection .data.rel.ro.entry_table, "aw", @progbits
        .balign 8
        \name\()_arraddr: .quad q5_\name
        .popsection

        .pushsection .text.entry_stubs, "ax", @progbits
        .globl \name
        .type \name, @function
        \name: jmp *\name\()_arraddr(%rip)
        .size \name, . - \name
        .popsection
    .endm
)"
#define ZMV_EXPORT(name) "entry " #name "\n"
#include "frame/exports.def"
    ".purgem entry");
