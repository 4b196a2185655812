// The C library's settings for the machine models of models.ml, which
// Frama-C's <__fc_machdep.h> holds only for its own models, and which the
// preprocessor includes first under those models: the settings of Frama-C's
// model of the same word size, with the byte order and the signedness of
// char that the preprocessor predefines for the model, as the targets'
// compilers do. Frama-C's settings undefine __CHAR_UNSIGNED__, which the
// limits of char and any test of it read later.
#ifndef TRIS_PROOF_MODELS_H
#define TRIS_PROOF_MODELS_H

#ifdef __CHAR_UNSIGNED__
#define TRIS_CHAR_UNSIGNED
#endif

#if __SIZEOF_LONG__ == 8
#define __FC_MACHDEP_X86_64
#include <__fc_machdep.h>
#undef __FC_MACHDEP_X86_64
#else
#define __FC_MACHDEP_X86_32
#include <__fc_machdep.h>
#undef __FC_MACHDEP_X86_32
#endif

#undef __FC_BYTE_ORDER
#if __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
#define __FC_BYTE_ORDER __BIG_ENDIAN
#else
#define __FC_BYTE_ORDER __LITTLE_ENDIAN
#endif

#ifdef TRIS_CHAR_UNSIGNED
#define __CHAR_UNSIGNED__ 1
#undef TRIS_CHAR_UNSIGNED
#endif

#endif
